#pragma once
#include "competitions/league/TopPlayersCellView.h"
#include "competitions/league/TopPlayersData.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class TopPlayers_Slide;

// The top-player ranking: every page loaded so far, sorted by amount (highest first), with a show-more
// row at the end while the last page came back full.
class TopPlayersScrollerController : public ScrollerController<TopPlayersData, TopPlayersCellView> {
public:
    static constexpr char ROW_KIND[] = "TopPlayersCellView";

    platform::RecyclingListView* myReportScroller = nullptr;
    TopPlayers_Slide* TopPlayersSlide = nullptr;
    std::vector<TopPlayersData> listData;
    // 0 none, 1 goals, 2 assists, 3 rating; fixed by the first page.
    int amountType = 0;
    bool firstPageAlreadySpawned = false;
    bool showMoreButtonSpawned = false;

    // Adds the players of "data"."stats"[type] and hands the rows to the list.
    void FillData(const platform::Json& reply, const std::string& type);
    void AddShowMoreButton();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    void RemoveShowMoreButton();
    // Reloads the list where it stands.
    void Refresh();
};

} // namespace Quorvela
