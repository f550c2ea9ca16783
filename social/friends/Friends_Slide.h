#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class FriendsProfile_ScrollerController;
class MagicScroll;

// The friends centre's list (FANZONE_FRIENDS): the own club and the friends by world rank, twenty more
// at each "show more", searched by manager name; a friend is removed with a second tap.
class Friends_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "user/get-friends";
    static constexpr char DELETE_CALL[] = "user/delete-friend";
    static constexpr int PAGE = 20;

    // --- Layout ---
    platform::InputField* inputField = nullptr;
    platform::Text* searchPlaceholderText = nullptr;
    platform::Text* infoBarTeamManager = nullptr;
    platform::Text* infoBarClubRank = nullptr;
    platform::Text* infoBarLeagueLevel = nullptr;
    FriendsProfile_ScrollerController* scrollerToFill = nullptr;
    MagicScroll* magicScroller = nullptr;

    // --- State ---
    int numberOfFriends = 0;
    std::shared_ptr<Club> ownClub;
    // The last reply's friends, and every friend loaded in this visit (what the search looks through).
    std::vector<std::shared_ptr<Club>> friendData;
    std::vector<std::shared_ptr<Club>> loadedFriends;
    bool friendRemoved = false;
    int showMoreIteration = 1;
    int clubsGotten = 1;

    std::string GetSlideName() override;

    void LoadData(int offset, bool firstLoad);
    void OnDataSuccess(const platform::Json& reply);
    void OnUpdateData(const platform::Json& reply);
    void OnData(std::shared_ptr<Club> own, std::vector<std::shared_ptr<Club>> friends, int total);
    void UpdateFriendsList();
    void DeleteFriend(std::int64_t userID);
    void OnDeleteSuccess(const platform::Json& reply);
    void ShowMoreFriends();
    void OpenInviteFriendsModal() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Read(const platform::Json& reply);

    platform::ScopedSubscription searchChanged_;
};

} // namespace Quorvela
