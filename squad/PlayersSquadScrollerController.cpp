#include "squad/PlayersSquadScrollerController.h"

#include "model/Player.h"

#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

void PlayersSquadScrollerController::AddPlayers(const std::vector<std::shared_ptr<Player>>& players,
                                                bool refreshCells) {
    listData.clear();
    for (const auto& player : players)
        listData.push_back({player});
    listData.push_back({Player::GetLockedBot()});
    if (!myReportScroller)
        return;
    if (refreshCells)
        myReportScroller->RefreshActiveCellViews();
    else
        myReportScroller->SetDataSource(this);
}

platform::RecyclingCellView* PlayersSquadScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                         int dataIndex, int) {
    auto* view = list.GetCellView<PlayersSquadCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &PlayersSquadCellView::Create(parent)->GetSceneObject();
    });
    if (!view || dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return view;
    view->SetData(listData[static_cast<std::size_t>(dataIndex)]);
    // A row redrawn from the 3D card keeps its new record when it is recycled or scrolled back. This
    // controller owns the list view, which owns the rows.
    view->OnDataChanged = [this, dataIndex](const PlayersSquadData& row) {
        if (dataIndex < static_cast<int>(listData.size()))
            listData[static_cast<std::size_t>(dataIndex)] = row;
    };
    return view;
}

} // namespace Quorvela
