#pragma once
#include "competitions/ladder/LadderRanksCellView.h"
#include "competitions/ladder/LadderRanksScrollerData.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <functional>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The ranks list: a short top and the own club's surroundings on the first load of a scope, then pages
// of twenty ranks added at each "Show More", with the own rows kept at the end until the own club is
// reached in the list.
class LadderRanksScrollerController
    : public ScrollerController<LadderRanksScrollerData, LadderRanksCellView> {
public:
    static constexpr char ROW_KIND[] = "LadderRanksCellViewNew";
    // The most ranks one page shows (the server is asked for one more).
    static constexpr int PAGE_ROWS = 20;

    std::vector<LadderRanksScrollerData> listData;
    platform::RecyclingListView* ladderRanksScroller = nullptr;
    bool showOwnLadder = true;
    int ladderCount = 0;
    int savedRank = 0;
    // The slide's "Show More" step, handed to the "Show More" row.
    std::function<void()> onShowMore;

    // Rebuilds or extends the rows from a reply's ranks and own rows (arrays, possibly empty) and reloads
    // the list. True when the first page already holds the own club, so that the next "Show More" asks
    // for the next page at once.
    bool FillData(const platform::Json& rows, const platform::Json& ownRows, bool firstLoad, int offset,
                  int ownLadderCount, bool firstShowMore, int rankPos);
    void AddShowMoreButton();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return LadderRanksCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    void Reload();
};

} // namespace Quorvela
