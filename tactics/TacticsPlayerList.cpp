#include "tactics/TacticsPlayerList.h"

#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

int TacticsPlayerList::GetOnFieldCount() const {
    int count = 0;
    for (const auto& player : players)
        if (player && player->onField && !player->IsSub(false))
            ++count;
    return count;
}

void TacticsPlayerList::RefreshListData() {
    if (listView)
        listView->RefreshActiveCellViews();
}

} // namespace Quorvela
