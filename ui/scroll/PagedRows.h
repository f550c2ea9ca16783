#pragma once
#include <vector>

namespace platform {
class RecyclingListDataSource;
class RecyclingListView;
} // namespace platform

namespace Quorvela {

// What the paged ranking lists do alike: each page is appended below the rows already shown, after the
// rows that only trailed the last page (its "Show more" row, the own club's extra row) are taken off.
struct PagedRows {
    // Takes off the last page's trailing rows, the show-more row first, and clears both marks.
    template <class Row>
    static void DropTrailingRows(std::vector<Row>& rows, bool& showMoreAdded, bool& extraOwnAdded) {
        if (showMoreAdded && !rows.empty())
            rows.pop_back();
        if (extraOwnAdded && !rows.empty())
            rows.pop_back();
        showMoreAdded = extraOwnAdded = false;
    }
    // Shows the rows of source: a first page from the top, a later one where the player had scrolled to.
    static void Reload(platform::RecyclingListView* list, platform::RecyclingListDataSource* source,
                       bool firstLoad);
};

} // namespace Quorvela
