#pragma once
#include "social/friends/FriendsProfile_CellView.h"
#include "social/friends/FriendsProfile_ScrollerData.h"
#include "ui/scroll/ScrollerController.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class Club;
class Friends_Slide;

// The friends list: the own club among the friends by world rank, then a "show more" row while the
// server has more friends than are listed.
class FriendsProfile_ScrollerController
    : public ScrollerController<FriendsProfile_ScrollerData, FriendsProfile_CellView> {
public:
    static constexpr char ROW_KIND[] = "FriendsProfile_CellView";

    std::vector<FriendsProfile_ScrollerData> rows;
    bool ownDataBool = false;
    Friends_Slide* friendsSlide = nullptr;
    platform::RecyclingListView* scroller = nullptr;

    void FillFriendsProfile(const std::vector<std::shared_ptr<Club>>& data, const std::string& filter,
                            bool reloadAll, const std::shared_ptr<Club>& ownClub);
    void AddShowMoreButton();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(rows.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return FriendsProfile_CellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    FriendsProfile_ScrollerData OwnRow(const std::shared_ptr<Club>& ownClub) const;
    void DropTrailingShowMore();
};

} // namespace Quorvela
