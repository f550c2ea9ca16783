/*
 * Turns pages of clubs into the rows of the friends list and serves them to the recycling list.
 * FillFriendsProfile rebuilds or extends the rows: the own row from the session, a row for each
 * matching club, a sort by rank, then a show-more row, or a notice when the total is zero. That
 * total is read from the slide's numberOfFriends, so the slide has to set it before the call. The
 * list then asks back through GetCellView, which fills a cell from the row at its index.
 */
#include "social/friends/FriendsProfile_ScrollerController.h"

#include "model/Club.h"
#include "model/User.h"
#include "session/DataManager.h"
#include "social/friends/Friends_Slide.h"

#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cctype>

namespace Quorvela {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes of non-ASCII names.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Leaves ownClub false and facebook_id empty; of the two row builders, only OwnRow sets these.
FriendsProfile_ScrollerData FriendRow(const Club& club, Friends_Slide* slide) {
    FriendsProfile_ScrollerData row;
    row.friendsAvailable = true;
    row.leagueDivision = club.league_division;
    row.leagueType = club.LeagueLevelTypeAbbr;
    row.managerName = club.ManagerName;
    row.teamName = club.NameMed();
    row.franchiseID = club.FranchiseID;
    row.id = club.ID;
    row.userID = club.UserID;
    row.nationality = club.ManagerCountry;
    row.rank = club.listRank;
    row.friendsSlideRef = slide;
    return row;
}

} // namespace

// The session supplies the names, ids and picture id; ownClub contributes the rank alone. Without
// it the rank is 0, which sorts ahead of positive ranks.
FriendsProfile_ScrollerData
FriendsProfile_ScrollerController::OwnRow(const std::shared_ptr<Club>& ownClub) const {
    auto& session = DataManager::Instance();
    FriendsProfile_ScrollerData row;
    row.ownClub = true;
    row.friendsAvailable = true;
    // A session without a club keeps the row's defaults, division 0 and an empty league type.
    if (auto club = session.Club()) {
        row.leagueDivision = club->league_division;
        row.leagueType = club->LeagueLevelTypeAbbr;
    }
    row.managerName = session.User()->managerName;
    row.userID = session.User()->id;
    row.teamName = session.CLUBNAMEMED();
    row.id = session.CLUBID();
    row.franchiseID = session.CLUBFRANCHISEID();
    row.facebook_id = session.FACEBOOK_ID();
    row.nationality = session.NATIONALITY();
    row.rank = ownClub ? ownClub->listRank : 0;
    row.friendsSlideRef = friendsSlide;
    return row;
}

void FriendsProfile_ScrollerController::DropTrailingShowMore() {
    if (!rows.empty() && rows.back().isShowMore)
        rows.pop_back();
}

void FriendsProfile_ScrollerController::FillFriendsProfile(const std::vector<std::shared_ptr<Club>>& data,
                                                           const std::string& filter, bool reloadAll,
                                                           const std::shared_ptr<Club>& ownClub) {
    if (!scroller)
        return;
    if (reloadAll) {
        rows.clear();
        ownDataBool = false;
    } else {
        // An extending call removes the old show-more row first, so the new page follows the
        // friends already listed.
        DropTrailingShowMore();
    }
    // The own row is left out of a filtered list. ownDataBool then stays false, so the next call
    // without a filter adds it.
    if ((reloadAll || !ownDataBool) && filter.empty()) {
        auto own = OwnRow(ownClub);
        if (!ownDataBool)
            rows.push_back(std::move(own));
        ownDataBool = true;
    }
    const int total = friendsSlide ? friendsSlide->numberOfFriends : 0;
    if (total != 0) {
        // Only the manager name is matched, ignoring case as far as Lower does. An empty filter is
        // found at position 0 of any name, so it keeps each non-null club.
        const std::string wanted = Lower(filter);
        for (const auto& club : data)
            if (club && Lower(club->ManagerName).find(wanted) != std::string::npos)
                rows.push_back(FriendRow(*club, friendsSlide));
        std::stable_sort(rows.begin(), rows.end(),
                         [](const FriendsProfile_ScrollerData& a, const FriendsProfile_ScrollerData& b) {
                             // The show-more row stays last; it is appended again below.
                             if (a.isShowMore != b.isShowMore)
                                 return b.isShowMore;
                             // Equal ranks keep their insertion order, because the sort is stable.
                             return a.rank < b.rank;
                         });
        if (filter.empty()) {
            DropTrailingShowMore();
            // The extra 1 is the own row. With a total of 25 and 10 friends loaded, 11 rows are
            // below 26 and the button appears; with all 25 loaded, 26 is not below 26. An empty
            // page adds no button, whatever the total says.
            if (static_cast<int>(rows.size()) < total + 1 && !data.empty())
                AddShowMoreButton();
        }
    } else {
        // This row keeps friendsAvailable false, which sets the notice apart from a friend or the
        // own club.
        FriendsProfile_ScrollerData none;
        none.friendsSlideRef = friendsSlide;
        rows.push_back(none);
    }
    // Comes last because the list reads the row count and contents back from rows.
    scroller->SetDataSource(this);
}

void FriendsProfile_ScrollerController::AddShowMoreButton() {
    FriendsProfile_ScrollerData more;
    more.isShowMore = true;
    more.friendsSlideRef = friendsSlide;
    rows.push_back(more);
}

platform::RecyclingCellView* FriendsProfile_ScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                            int dataIndex, int) {
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &FriendsProfile_CellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<FriendsProfile_CellView*>(cell);
    // The index is checked before the cast to size_t, which would turn a negative index into a
    // huge one.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(rows.size()))
        view->SetData(rows[static_cast<std::size_t>(dataIndex)]);
    return view;
}

} // namespace Quorvela
