/*
 * Feeds a recycling list from listData, which holds player rows and, after a full batch, one
 * show-more row at the end. AddData takes that last row off, appends the new players and adds a
 * new one if the batch was full again. GetCellView picks the view by the row's class.
 */
#include "squad/transfer/PlayerTransferAttributesScrollerController.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/scroll/PagedRows.h"
#include "ui/scroll/ShowMoreCellView.h"

#include "platform/ui/RecyclingListView.h"

#include <typeinfo>

namespace Quorvela {

void PlayerTransferAttributesScrollerController::RemoveShowMoreButton() {
    // The flag tells that the last entry is the show-more row and not a player. It is cleared
    // below, so a second call removes nothing.
    if (showMoreButtonAdded && !listData.empty())
        listData.pop_back();
    showMoreButtonAdded = false;
}

void PlayerTransferAttributesScrollerController::AddData(
    const std::vector<std::shared_ptr<Player>>& players) {
    const bool first = listData.empty();
    RemoveShowMoreButton();
    for (const auto& player : players)
        listData.push_back(std::make_shared<PlayerTransferAttributesScrollerData>(player));
    // 16 players or more may mean that further ones exist, while 15 or fewer end the list. If
    // exactly 32 exist, the second batch still adds the row, and the empty third batch just
    // removes it.
    if (static_cast<int>(players.size()) > resultsPerLoad - 1) {
        listData.push_back(
            std::make_shared<ShowMoreScrollerData>(LocalizeHelper::Get("Misc/Buttons/Show More")));
        showMoreButtonAdded = true;
    }
    PagedRows::Reload(enhancedScroller, this, first);
}

platform::RecyclingCellView*
PlayerTransferAttributesScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex,
                                                        int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return nullptr;
    const auto& row = listData[static_cast<std::size_t>(dataIndex)];
    if (!row)
        return nullptr;
    // By the row's exact class.
    const auto& data = *row;
    // An exact match makes the cast below valid. A class derived from either row type would match
    // neither branch and get null.
    if (typeid(data) == typeid(PlayerTransferAttributesScrollerData)) {
        const auto& player = static_cast<const PlayerTransferAttributesScrollerData&>(*row);
        auto* view = list.GetCellView<PlayerTransferAttributesCellView>(
            PlayerTransferAttributesCellView::ROW_KIND, [](platform::SceneObject* parent) {
                return &PlayerTransferAttributesCellView::Create(parent)->GetSceneObject();
            });
        if (view)
            view->SetData(player, {});
        return view;
    }
    if (typeid(data) == typeid(ShowMoreScrollerData)) {
        const auto& more = static_cast<const ShowMoreScrollerData&>(*row);
        auto* view =
            list.GetCellView<ShowMoreCellView>(ShowMoreCellView::ROW_KIND, [](platform::SceneObject* parent) {
                return &ShowMoreCellView::Create(parent, 1040, PlayerTransferAttributesCellView::ROW_HEIGHT)
                            ->GetSceneObject();
            });
        // This controller owns the list view, which owns its rows and their callbacks.
        if (view)
            view->SetData(more, [this] {
                // Raised before the callback, which thus gets the start of the next batch: 16 on
                // the first press, 32 on the second.
                currentOffset += resultsPerLoad;
                if (OnShowMoreButtonPressed)
                    OnShowMoreButtonPressed(currentOffset);
            });
        return view;
    }
    return nullptr;
}

} // namespace Quorvela
