#pragma once
#include "club/info/AchievementCellData.h"
#include "club/info/AchievementCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <set>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
} // namespace platform

namespace Quorvela {

// The data source of the achievements list: builds the rows of one "club/get-achievements" reply,
// orders them (claimable first, then the header, then by progress) and opens the completed modal for
// newly completed achievements of the own club.
class AchievementScrollerController : public ScrollerController<AchievementCellData, AchievementCellView> {
public:
    static constexpr char ROW_KIND[] = "AchievementCellView";
    static constexpr float ROW_HEIGHT = 150;
    static constexpr float HEADER_HEIGHT = 100;

    std::vector<AchievementCellData> listData;
    platform::RecyclingListView* myReportScroller = nullptr;
    bool firstCellIsHeader = false;

    void FillData(const platform::Json& data, bool ownClub);
    // The ordering of FillData: by percentage and place, then ascending ids inside every run of one place.
    static void Order(std::vector<AchievementCellData>& rows);
    // Every key whose completed modal opened during this run.
    static std::set<std::string>& PoppedKeys();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    AchievementCellData RowOf(const platform::Json& element, const platform::Json* club, bool ownClub);
};

} // namespace Quorvela
