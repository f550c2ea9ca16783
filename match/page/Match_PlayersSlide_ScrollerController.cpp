/*
 * Pairs the two clubs' players into rows and serves those rows to a recycling list. FillData
 * builds the pairs and registers this object as the list's data source, after which the list takes
 * its count and cells from listData. UpdateListMatchStatus rewrites only the stored rows and does
 * not ask the list to redraw.
 */
#include "match/page/Match_PlayersSlide_ScrollerController.h"

#include "match/controller/MatchController.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

void Match_PlayersSlide_ScrollerController::FillData(const Match& match, MatchController* controller) {
    matchController =
        controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    listData.clear();
    if (!myReportScroller)
        return;
    if (match.clubs && match.clubs->home) {
        const auto& homeList = match.clubs->home->players;
        static const std::vector<std::shared_ptr<MatchPlayer>> none;
        const auto& awayList = match.clubs->away ? match.clubs->away->players : none;
        // The home list sets the count: 11 home and 9 away players give 11 rows, the last two with
        // a null awayPlayer.
        for (std::size_t i = 0; i < homeList.size(); ++i)
            listData.push_back({.homePlayer = homeList[i],
                                .awayPlayer = i < awayList.size() ? awayList[i] : nullptr,
                                .matchEndStatus = false,
                                .cellIndex = static_cast<int>(i)});
    }
    myReportScroller->SetDataSource(this);
}

void Match_PlayersSlide_ScrollerController::UpdateListMatchStatus(bool matchEnded) {
    for (auto& row : listData)
        row.matchEndStatus = matchEnded;
}

platform::RecyclingCellView*
Match_PlayersSlide_ScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    auto* view =
        list.GetCellView<Match_PlayersSlide_RowCellView>(ROW_KIND, [](platform::SceneObject* parent) {
            return &Match_PlayersSlide_RowCellView::Create(parent)->GetSceneObject();
        });
    // An index outside listData still returns the cell, but without new data.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()))
        view->SetData(listData[static_cast<std::size_t>(dataIndex)], matchController.Get());
    return view;
}

} // namespace Quorvela
