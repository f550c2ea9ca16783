/*
 * Declares the controller that keeps the club search's rows and answers the list's questions about
 * their count, height and content.
 */
#pragma once
#include "social/search/FindClubCellView.h"
#include "social/search/FindClubScrollerData.h"
#include "ui/scroll/ScrollerController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class Club;

// The club search's result list, in the server's order; a tapped row raises OnCellClick with its club id.
class FindClubScrollerController : public ScrollerController<FindClubScrollerData, FindClubCellView> {
public:
    static constexpr char ROW_KIND[] = "FindClubCellView";

    // A row's position here is the dataIndex the list passes to GetCellView.
    std::vector<FindClubScrollerData> rows;
    std::function<void(const std::string&)> OnCellClick;
    // Set by whoever builds the modal. While it is null, FillClubs adds nothing, but ClearList
    // still empties the rows.
    platform::RecyclingListView* scroller = nullptr;

    void FillClubs(const std::vector<std::shared_ptr<Club>>& data);
    void ClearList();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(rows.size()); }
    // The same height for each row, so the index is ignored.
    float GetCellViewSize(platform::RecyclingListView&, int) override { return FindClubCellView::ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
