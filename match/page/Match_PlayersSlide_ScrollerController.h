#pragma once
#include "match/page/Match_PlayersSlide_RowCellView.h"
#include "match/page/PlayerSlideCellData.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Weak.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class Match;
class MatchController;

// The players slide's data source: one row per player of the home club's list, beside the away player
// of the same place; rows 70 high.
class Match_PlayersSlide_ScrollerController
    : public ScrollerController<PlayerSlideCellData, Match_PlayersSlide_RowCellView> {
public:
    static constexpr char ROW_KIND[] = "Match_PlayersSlide_RowCellView";

    platform::RecyclingListView* myReportScroller = nullptr;
    std::vector<PlayerSlideCellData> listData;

    void FillData(const Match& match, MatchController* controller);
    void UpdateListMatchStatus(bool matchEnded);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return Match_PlayersSlide_RowCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex,
                                             int cellIndex) override;

private:
    platform::Weak<MatchController> matchController;
};

} // namespace Quorvela
