#pragma once
#include "club/info/ClubRankingRows.h"
#include "ui/scroll/ScrollerController.h"
#include "ui/scroll/ScrollerData.h"

#include "platform/engine/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
} // namespace platform

namespace Quorvela {

// Shared by both ranking lists: one page of rows from a reply's array, the own club's extra row while
// it is not among them (global view or its own region), and a trailing "Show more" row while the server
// has more.
class ClubManagerRanksScrollerController
    : public ScrollerController<ClubManagerRanksScrollerData, ClubManagerRanksCellView> {
public:
    static constexpr float ROW_HEIGHT = 80;

    std::vector<ClubManagerRanksScrollerData> listData;
    platform::RecyclingListView* scroller = nullptr;
    std::function<void(const std::string&)> OnCellClick;
    bool isClubManagerRanking = false;
    bool playerClubIsOnList = false, showMoreButtonAdded = false, extraOwnCellAdded = false;

    void FillData(const platform::Json& reply, bool firstLoad, int resultsToShow,
                  const std::string& regionSuffix);
    void AddShowMoreButton();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

class ManagerReputationScrollerController
    : public ScrollerController<ScrollerData, ScrollerCellView<ScrollerData>> {
public:
    static constexpr float ROW_HEIGHT = 80;

    std::vector<std::shared_ptr<ScrollerData>> listData;
    platform::RecyclingListView* managerReputationScroller = nullptr;
    std::function<void()> OnShowMoreButtonPressed;
    bool playerClubIsOnList = false, showMoreButtonAdded = false, extraOwnCellAdded = false;

    void FillData(const platform::Json& reply, int resultsToShow, bool firstLoad,
                  const std::string& regionSuffix);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
