#include "ui/scroll/PagedRows.h"

#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

void PagedRows::Reload(platform::RecyclingListView* list, platform::RecyclingListDataSource* source,
                       bool firstLoad) {
    if (!list)
        return;
    if (firstLoad) {
        // Setting the source lays the list out from the top.
        list->SetDataSource(source);
        return;
    }
    const float at = list->ScrollPosition();
    list->ReloadData();
    list->SetScrollPosition(at);
}

} // namespace Quorvela
