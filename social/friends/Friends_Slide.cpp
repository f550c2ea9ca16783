/*
 * Loads the friends list page by page and keeps what the search and the row controller need. Each
 * reply goes through Read, which parses it, to OnData, which stores the page and passes it to the
 * controller. friendData holds the latest page, while loadedFriends gathers pages for the search,
 * which runs without a request. Removing a friend sets friendRemoved and loads the first page
 * again, and that flag makes the next stored page replace the list instead of extending it.
 */
#include "social/friends/Friends_Slide.h"

#include "core/APICallManager.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "social/friends/FriendsProfile_ScrollerController.h"
#include "ui/scroll/MagicScroll.h"

#include "platform/engine/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Json;

std::string Friends_Slide::GetSlideName() {
    return LocalizeHelper::Get("Users/Friends");
}

// Subscribes before loading; OnDisable drops the subscription, so typing reaches the slide only
// between the two calls.
void Friends_Slide::OnEnable() {
    // The list loads once on enabling; it does not follow the page's data events.
    if (inputField)
        searchChanged_ =
            inputField->OnValueChanged.Subscribe([this](const std::string&) { UpdateFriendsList(); });
    LoadData(0, true);
}

void Friends_Slide::OnDisable() {
    searchChanged_ = {};
}

// The overlay shown here is hidden by Read when a reply is unusable and otherwise at the end of
// OnData, so a new exit from either has to hide it too.
void Friends_Slide::LoadData(int offset, bool firstLoad) {
    ShowLoadingOverlay();
    // The social token travels only in this form; the API client masks it in every log line.
    platform::HttpFields fields{{"offset", std::to_string(offset)},
                                {"facebook_token", DataManager::Instance().FacebookToken}};
    APICallManager::Instance().Post(std::move(fields), GET_CALL,
                                    APICallManager::SuccessCallback(WeakThis<Friends_Slide>(),
                                                                    [this, firstLoad](const Json& reply) {
                                                                        // Both branches end in Read, so firstLoad does not
                                                                        // decide whether the list restarts; friendRemoved
                                                                        // does.
                                                                        if (firstLoad)
                                                                            OnDataSuccess(reply);
                                                                        else
                                                                            OnUpdateData(reply);
                                                                    }),
                                    nullptr);
}

void Friends_Slide::OnDataSuccess(const Json& reply) {
    Read(reply);
}

void Friends_Slide::OnUpdateData(const Json& reply) {
    Read(reply);
}

void Friends_Slide::Read(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    // An unusable reply leaves the stored friends and the rows as they were.
    if (JsonRead::Present(reply, "error") || !data || !data->is_object()) {
        HideLoadingOverlay();
        return;
    }
    // Everything is parsed into locals first. If a club throws halfway through, no member has
    // changed yet and the old list stays whole.
    int total = 0;
    std::shared_ptr<Club> own;
    std::vector<std::shared_ptr<Club>> friends;
    try {
        FieldInRange(JsonRead::View(*data), "total", total, 0, kMostCount);
        // A reply without own_club leaves the pointer null, and the own row then gets rank 0. A
        // missing friends list counts as an empty page.
        if (const Json* club = JsonRead::Present(*data, "own_club"))
            own = Club::ClubFromToken(*club);
        if (const Json* list = JsonRead::Present(*data, "friends"))
            friends = Club::ClubsFromToken(*list);
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("the friends could not be read: ") + failure.what());
        HideLoadingOverlay();
        return;
    }
    OnData(std::move(own), std::move(friends), total);
}

void Friends_Slide::OnData(std::shared_ptr<Club> own, std::vector<std::shared_ptr<Club>> friends, int total) {
    if (searchPlaceholderText)
        searchPlaceholderText->SetText(LocalizeHelper::Get("Users/FriendsCenter/Search friends"));
    if (infoBarTeamManager)
        infoBarTeamManager->SetText(LocalizeHelper::Get("Users/Manager"));
    if (infoBarClubRank)
        infoBarClubRank->SetText(LocalizeHelper::Get("Clubs/World Rank"));
    if (infoBarLeagueLevel)
        infoBarLeagueLevel->SetText(LocalizeHelper::Get("Misc/Stats/League Level"));
    // Has to be set before FillFriendsProfile runs, because the controller reads it through its
    // friendsSlide pointer to choose between friends and the notice and to decide on the show-more
    // row.
    numberOfFriends = total;
    ownClub = std::move(own);
    friendData = std::move(friends);
    bool reloadAll = false;
    if (friendRemoved) {
        // After a removal the count starts over: the page's friends plus one for the own club. The
        // flag is cleared here, so later pages extend the list again, and loadedFriends is emptied
        // so the search cannot find the removed friend.
        clubsGotten = static_cast<int>(friendData.size()) + 1;
        friendRemoved = false;
        reloadAll = true;
        loadedFriends.clear();
    } else {
        clubsGotten += static_cast<int>(friendData.size());
    }
    loadedFriends.insert(loadedFriends.end(), friendData.begin(), friendData.end());
    if (scrollerToFill)
        scrollerToFill->FillFriendsProfile(friendData, "", reloadAll, ownClub);
    if (magicScroller) {
        // After a removal, 3 friends make a count of 4 and unset the scroller, while 4 friends
        // make 5 and set it.
        if (clubsGotten < 5)
            magicScroller->UnSet();
        else
            magicScroller->Set();
    }
    HideLoadingOverlay();
}

// Passes reloadAll as true because the rows must be rebuilt from loadedFriends on each change;
// extending them would list the same friends twice.
void Friends_Slide::UpdateFriendsList() {
    if (!scrollerToFill)
        return;
    // The search looks through every friend loaded in this visit, so clearing it lists them all again.
    const std::string text = inputField ? inputField->GetText() : std::string();
    scrollerToFill->FillFriendsProfile(loadedFriends, text, true, ownClub);
}

void Friends_Slide::ShowMoreFriends() {
    // The offset is the number of pages already requested times PAGE. At iteration 1 it is PAGE,
    // just past the first page, and the next tap asks from 2 * PAGE.
    LoadData(showMoreIteration * PAGE, false);
    ++showMoreIteration;
}

// Takes the user id of the friend, not the club id. The row is not taken out locally; it goes when
// the first page has been loaded again.
void Friends_Slide::DeleteFriend(std::int64_t userID) {
    ShowLoadingOverlay();
    APICallManager::Instance()
        // A lost reply rebuilds the list as a removal does: the friend may be gone already.
        .AfterLostReply({WeakThis<Friends_Slide>(), [this] { OnDeleteSuccess(Json()); }})
        .Post(platform::HttpFields{{"user_id", std::to_string(userID)}}, DELETE_CALL,
              APICallManager::SuccessCallback(WeakThis<Friends_Slide>(),
                                              [this](const Json& reply) { OnDeleteSuccess(reply); }),
              nullptr);
}

// Serves both the normal reply and the lost one, which passes an empty Json; the argument is not
// read.
void Friends_Slide::OnDeleteSuccess(const Json&) {
    // Clearing without notifying matters: a change event would run UpdateFriendsList, which would
    // rebuild the rows from loadedFriends while it still holds the removed friend.
    if (inputField)
        inputField->SetTextWithoutNotify("");
    // Set before the load, since OnData reads the flag when the reply arrives. The iteration
    // returns to 1 because the first page is fetched below, so the next show-more tap has to start
    // at the second.
    friendRemoved = true;
    showMoreIteration = 1;
    if (scrollerToFill && scrollerToFill->scroller)
        scrollerToFill->scroller->JumpToDataIndex(0);
    LoadData(0, false);
}

} // namespace Quorvela
