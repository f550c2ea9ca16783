/*
 * Turns the squad into rows of two robots and feeds them to the recycling list view. FillData
 * orders the robots through DisplayOrder, pairs them into dataList and then names itself as the
 * data source. From then on the list asks for cells by index, and GetCellView fills each one from
 * dataList, so that vector must be complete before the source is set.
 */
#include "research/recharger/RechargerSelectPlayer_ScrollerController.h"

#include "model/Player.h"

#include "platform/ui/RecyclingListView.h"

#include <algorithm>

namespace Quorvela {

std::vector<std::shared_ptr<Player>>
RechargerSelectPlayer_ScrollerController::DisplayOrder(const std::vector<std::shared_ptr<Player>>& players) {
    std::vector<std::shared_ptr<Player>> kept;
    // Null entries are dropped here, which lets the comparator below dereference its arguments
    // unchecked.
    for (const auto& player : players)
        if (player && !player->is_charging)
            kept.push_back(player);
    // A robot with no status is treated like one with charge 0.
    const auto noCharge = [](const Player& p) { return !p.status || p.status->charge == 0; };
    // This sorts into the exact opposite of the wanted order: charged robots first, then rising
    // skill. Skills 50 and 70 with charge and 60 without give 50, 70, 60, which the reverse below
    // turns into 60, 70, 50. Robots that tie end up in the opposite of their incoming order.
    std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) {
        if (noCharge(*a) != noCharge(*b))
            return !noCharge(*a);
        return a->topSkillValue < b->topSkillValue;
    });
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void RechargerSelectPlayer_ScrollerController::FillData(const std::vector<std::shared_ptr<Player>>& players) {
    if (!enhancedScroller)
        return;
    const auto order = DisplayOrder(players);
    // Steps by two and fills the missing partner with null: five robots give the rows (0, 1), (2,
    // 3) and (4, null).
    for (std::size_t k = 0; k < order.size(); k += 2)
        dataList.push_back({order[k], k + 1 < order.size() ? order[k + 1] : nullptr});
    enhancedScroller->SetDataSource(this);
}

platform::RecyclingCellView*
RechargerSelectPlayer_ScrollerController::GetCellView(platform::RecyclingListView& list, int dataIndex, int) {
    // Row kind and builder are passed together, and the kind must be the name that Create gives
    // its root, here ROW_KIND in both places.
    auto* view = list.GetCellView<RechargerSelectPlayer_CellView>(RechargerSelectPlayer_CellView::ROW_KIND,
                                                                  RechargerSelectPlayer_CellView::Create);
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(dataList.size()))
        // The row asks for the action when tapped, so a row made before OnClick was set still works;
        // the list view holding the rows lives on this object, so the rows never outlive it.
        view->SetData(dataList[dataIndex], [this](std::shared_ptr<Player> player) {
            if (OnClick)
                OnClick(std::move(player));
        });
    return view;
}

} // namespace Quorvela
