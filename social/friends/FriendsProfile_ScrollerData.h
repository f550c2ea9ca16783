#pragma once
#include <cstdint>
#include <string>

namespace Quorvela {

class Friends_Slide;

// One row of the friends list: the own club, a friend, the notice that there are no friends, or the
// "show more" row.
struct FriendsProfile_ScrollerData {
    bool ownClub = false;
    bool friendsAvailable = false;
    int leagueDivision = 0;
    std::string leagueType;
    std::string managerName;
    std::string teamName;
    std::int64_t franchiseID = 0;
    std::int64_t id = 0;
    std::int64_t userID = 0;
    Friends_Slide* friendsSlideRef = nullptr;
    std::string nationality;
    bool isShowMore = false;
    std::string facebook_id;
    int rank = 0;
};

} // namespace Quorvela
