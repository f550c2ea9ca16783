// The friends centre as the client builds it: pages of friends around the own club, the search over
// every friend loaded, the two-tap removal, profile pictures, and the bonus and gift slides when fed.
#include "core/APICallManager.h"
#include "model/Club.h"
#include "model/User.h"
#include "session/DataManager.h"
#include "social/friends/FriendBonus.h"
#include "social/friends/FriendBox.h"
#include "social/friends/FriendsCenter_Page.h"
#include "social/friends/FriendsProfile_CellView.h"
#include "social/friends/FriendsProfile_ScrollerController.h"
#include "social/friends/Friends_Bonuses_Slide.h"
#include "social/friends/Friends_Gifts_Slide.h"
#include "social/friends/Friends_Slide.h"
#include "social/pictures/FacebookPicture.h"
#include "ui/buttons/CustomButton.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingListView.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;

// Marks that Rows() puts in place of a rank. Friends' ranks are positive multiples of ten and the
// own row is -5001, so neither mark can be mistaken for a real row.
constexpr int kShowMore = -1;
constexpr int kNoFriends = -2;

// Builds friend number i with every value derived from i, so a test can work out what a row must
// hold. Friend 1 has club id 5501, user id 105501, rank 10 and the name "Anna 1"; odd numbers are
// Anna, even ones Bruno.
Json Friend(int i) {
    return {{"id", 5500 + i},          {"user_id", 105500 + i},
            {"franchise_id", 3},       {"manager_name", (i % 2 ? "Anna " : "Bruno ") + std::to_string(i)},
            {"manager_country", "gb"}, {"name_medium", "Friendly " + std::to_string(i)},
            {"division", 2},           {"league_type", "ll"},
            {"rank", 10 * i}};
}

// Forty-five friends, ranked 10 to 450, paged by twenty as the server pages them.
FakeHttpClient::Reply Friends(const platform::HttpRequest& request, int total, int ownRank) {
    // A request without an offset counts as one for the first page.
    const int offset = std::stoi(FakeHttpClient::Field(request, "offset").value_or("0"));
    Json page = Json::array();
    // Friend numbers start at 1, so offset 20 gives friends 21 to 40, and offset 40 with a total
    // of 45 gives the last five. An offset at or past the total gives an empty list.
    for (int i = offset + 1; i <= total && i <= offset + 20; ++i)
        page.push_back(Friend(i));
    Json data{{"total", total}, {"friends", page}};
    // A negative rank leaves "own_club" out of the reply altogether, which is how the tests ask
    // for a reply without the own club.
    if (ownRank >= 0)
        data["own_club"] = {{"id", 5001}, {"rank", ownRank}};
    return FakeHttpClient::Reply::With(200, Json{{"data", data}, {"error", nullptr}}.dump());
}

// Serves the friends page from a fake server and reduces the slide's rows to plain numbers. Open()
// shows the page, Rows() reads what the scroller holds, and Ranks() builds the list to compare it
// with. SetUp() routes a default reply, which a test may replace through Route() before it opens
// the page.
class FriendsCenterTest : public OverlayScene {
protected:
    static constexpr char kGet[] = "/api/v1/user/get-friends";
    static constexpr char kDelete[] = "/api/v1/user/delete-friend";

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        FriendsCenter_Page::RegisterTemplate();
        ServePage(PageState::FANZONE_FRIENDS, FriendsCenter_Page::LOAD_PATH, true);
        // The own club has the id that Friends() sends as "own_club", and its name is what the own
        // row must show. Replies without "own_club" still need this club for the own row.
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        club->SetNameMed("Dev Circuit");
        DataManager::Instance().SetClub(club);
        DataManager::Instance().User()->managerName = "Dev Manager";
        // With the token cleared, the request must carry an empty "facebook_token", which the
        // paging test checks.
        DataManager::Instance().FacebookToken.clear();
        // Rank 235 lies between friend 23 (230) and friend 24 (240), so the own row belongs in the
        // middle of the second page.
        Route(45, 235);
    }
    // Both numbers are captured by value because the handler runs on later requests, after this
    // call has returned. Tests call this again to replace the reply set in SetUp().
    void Route(int total, int ownRank) {
        http->Route(HttpMethod::Post, kGet, [total, ownRank](const platform::HttpRequest& request) {
            return Friends(request, total, ownRank);
        });
    }
    // Shows the page and gives the reply time to arrive before handing out the slide. The result
    // can be null, so each test asserts it before use.
    Friends_Slide* Open() {
        pages->ShowPage(PageState::FANZONE_FRIENDS, false);
        world.Advance(0.1);
        return ShownSlide<Friends_Slide>();
    }
    // The rows by rank; the own row as its negative club id, show-more and no-friends rows as marks.
    static std::vector<int> Rows(const Friends_Slide* slide) {
        std::vector<int> rows;
        // The first matching kind wins: the show-more and no-friends marks are tested before the
        // own club and the rank, so those rows are not read as clubs.
        for (const auto& row : slide->scrollerToFill->rows)
            rows.push_back(row.isShowMore          ? kShowMore
                           : !row.friendsAvailable ? kNoFriends
                           : row.ownClub           ? -static_cast<int>(row.id)
                                                   : row.rank);
        return rows;
    }
    // Lists friends from and to, given as friend numbers, by rank, with the own row before the
    // first friend whose rank is above own. Ranks(1, 40, 235) is 10 to 230, then -5001, then 240
    // to 400. An own of 0 leaves the own row out.
    static std::vector<int> Ranks(int from, int to, int own = 0) {
        std::vector<int> rows;
        for (int r = from; r <= to; ++r) {
            // The comparison is strict, so a friend of equal rank stays ahead of the own row. The
            // search through the rows keeps the own row from being added again at each later
            // friend.
            if (own && r * 10 > own && (rows.empty() || rows.back() != -5001) &&
                std::find(rows.begin(), rows.end(), -5001) == rows.end())
                rows.push_back(-5001);
            rows.push_back(r * 10);
        }
        // When no listed friend ranks beyond the own club, the own row ends the list: Ranks(1, 20,
        // 235) is 10 to 200 and then -5001.
        if (own && std::find(rows.begin(), rows.end(), -5001) == rows.end())
            rows.push_back(-5001);
        return rows;
    }
    // Offset of the latest list request. The two marks keep "nothing was sent" apart from "sent
    // without an offset" when an expectation fails.
    std::string LastOffset() const {
        const auto sent = http->RequestsTo(kGet);
        return sent.empty() ? "<none>"
                            : FakeHttpClient::Field(sent.back().request, "offset").value_or("<absent>");
    }

    // Created with the fixture object, so it exists before SetUp() hands it to the fake game
    // server.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(FriendsCenterTest, FriendsComeTwentyAPageAroundTheOwnClub) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    const auto sent = http->RequestsTo(kGet);
    // Opening the page must ask for the list once; the assertion also guards the sent[0] reads
    // below.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "offset"), "0");
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "facebook_token"), "");
    auto expected = Ranks(1, 20, 235);
    // Rank 235 is beyond all of the first twenty, so the own row follows rank 200 and the
    // show-more row comes last.
    expected.push_back(kShowMore);
    EXPECT_EQ(Rows(slide), expected);

    slide->ShowMoreFriends();
    world.Advance(0.1);
    EXPECT_EQ(LastOffset(), "20");
    // The own row has to move with the second page: it now stands between 230 and 240 and no
    // longer after 200.
    expected = Ranks(1, 40, 235);
    expected.push_back(kShowMore);
    EXPECT_EQ(Rows(slide), expected);
    slide->ShowMoreFriends();
    world.Advance(0.1);
    EXPECT_EQ(LastOffset(), "40");
    // The third page brings friends 41 to 45. All 45 are then loaded, so the show-more row is
    // gone.
    EXPECT_EQ(Rows(slide), Ranks(1, 45, 235));
    // The scroller's own count must agree with the row data: 45 friends and the own row.
    EXPECT_EQ(slide->scrollerToFill->scroller->NumberOfCells(), 46);
}

TEST_F(FriendsCenterTest, WithoutFriendsTheOwnRowAndANoticeShowAndTheListStays) {
    Route(0, -1);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The reply names no own club, yet the own row is there, followed by the notice in place of
    // friends.
    EXPECT_EQ(Rows(slide), (std::vector<int>{-5001, kNoFriends}));
    auto* cell =
        dynamic_cast<FriendsProfile_CellView*>(slide->scrollerToFill->scroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->noFriendsLabel->GetText(), "Add managers as friends from their club pages.");
}

TEST_F(FriendsCenterTest, WithoutOwnClubInTheReplyTheOwnRowComesFirst) {
    Route(45, -1);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Without a rank in the reply there is nothing to place the own row by, so it goes to the top.
    EXPECT_EQ(Rows(slide).front(), -5001);
    // An empty further page adds nothing and no show-more row.
    http->Route(HttpMethod::Post, kGet,
                FakeHttpClient::Reply::With(200, R"({"data":{"total":45,"friends":[]},"error":null})"));
    slide->ShowMoreFriends();
    world.Advance(0.1);
    // Twenty friends and the own row remain. The reply still claims a total of 45 with 20 loaded,
    // so the show-more row cannot depend on the total alone: an empty page has to end the paging
    // too.
    EXPECT_EQ(Rows(slide).size(), 21u);
    EXPECT_NE(Rows(slide).back(), kShowMore);
}

TEST_F(FriendsCenterTest, TheSearchLooksThroughEveryFriendLoadedInThisVisit) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->ShowMoreFriends();
    world.Advance(0.1);
    // "anna 3" matches 3 and 30 to 39 of the two pages loaded, in any case.
    slide->inputField->SetText("ANNA 3");
    // Odd numbers alone are called Anna, so 3, 31, 33, 35, 37 and 39 match while 30 and 32 are
    // Brunos. "Anna 13" does not hold "anna 3". The own row and the show-more row are left out
    // while a search is on.
    EXPECT_EQ(Rows(slide), (std::vector<int>{30, 310, 330, 350, 370, 390}));
    slide->inputField->SetText("");
    // Clearing the text brings back the whole list without a new visit: 40 friends, the own row
    // and the show-more row.
    EXPECT_EQ(Rows(slide).size(), 42u);
    EXPECT_EQ(Rows(slide).back(), kShowMore);
}

TEST_F(FriendsCenterTest, AFriendIsRemovedOnlyWithASecondTapWithinTheConfirmTime) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Index 0 is friend 1, because the own club's rank of 235 puts it further down.
    auto* cell =
        dynamic_cast<FriendsProfile_CellView*>(slide->scrollerToFill->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->removeFriend->GetSceneObject().ActiveSelf());
    Click(cell->removeFriend);
    world.Advance(0.05);
    // The button is not armed at once: 0.05 seconds after the tap it is still off, and by 0.15
    // seconds it is on. A test that taps twice must therefore wait in between.
    EXPECT_FALSE(cell->canDeleteFriend);
    world.Advance(0.1);
    EXPECT_TRUE(cell->canDeleteFriend);
    // The confirming word stands on the button itself (it was blank, the word beside it).
    ASSERT_NE(cell->removeFriend->buttonLabel, nullptr);
    EXPECT_EQ(cell->removeFriend->buttonLabel->GetText(), "Okay");
    EXPECT_FALSE(cell->confirm->GetSceneObject().ActiveSelf());
    // Untouched, it flips back after its four seconds.
    world.Advance(4.5);
    // By now 4.65 seconds have passed since the tap, so the confirm time is over and no delete
    // request may have gone out.
    EXPECT_FALSE(cell->canDeleteFriend);
    EXPECT_TRUE(http->RequestsTo(kDelete).empty());
    world.Advance(0.5);

    http->Route(HttpMethod::Post, kDelete,
                FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
    // The 0.2 seconds between the taps are longer than the arming delay and well inside the
    // confirm time, so the second tap confirms.
    Click(cell->removeFriend);
    world.Advance(0.2);
    Click(cell->removeFriend);
    world.Advance(0.2);
    const auto sent = http->RequestsTo(kDelete);
    // One request for two taps: the first one arms the button and sends nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "user_id"), "105501");
    // The list is built again from the first page.
    EXPECT_EQ(LastOffset(), "0");
    // Back at one page loaded, so the next show-more asks for the second page again.
    EXPECT_EQ(slide->showMoreIteration, 1);
    // The fake server still holds all 45 friends, so the rebuilt list is 20 friends, the own row
    // and the show-more row.
    EXPECT_EQ(Rows(slide).size(), 22u);
}

// A removal whose reply is cut short may still have been carried out by the server. The client
// cannot tell, so the list must be fetched again in both cases, and once only: a second reload
// could add the same friends twice.
TEST_F(FriendsCenterTest, AfterARemovalTheListIsBuiltAgainOnceWhetherOrNotItsReplyCame) {
    struct Case {
        const char* name;
        FakeHttpClient::Reply reply;
    };
    const Case cases[] = {
        {"answered", FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})")},
        {"reply lost", FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated, "cut short")},
    };
    // The failure handler's part: it calls the caller's failure callback, after which the reload runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            // Without this call the caller's failure callback would not run in this test, and the
            // "reply lost" case would not reach its reload.
            request->CallOnFail(request->error);
        });
    for (const auto& c : cases) {
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        slide->ShowMoreFriends();
        world.Advance(0.2);
        // Two pages are loaded first, so a reload that kept the old rows would show up in the
        // count of 22 below.
        ASSERT_EQ(Rows(slide).size(), 42u) << c.name;
        http->Route(HttpMethod::Post, kDelete, c.reply);
        auto* cell = dynamic_cast<FriendsProfile_CellView*>(
            slide->scrollerToFill->scroller->GetCellViewAtDataIndex(0));
        ASSERT_NE(cell, nullptr);
        Click(cell->removeFriend);
        world.Advance(0.2);
        Click(cell->removeFriend);
        // A full second in two steps leaves time for a surplus reload to be answered before the
        // rows are counted.
        world.Advance(0.5);
        world.Advance(0.5);
        EXPECT_EQ(LastOffset(), "0") << c.name;
        auto rows = Rows(slide);
        EXPECT_EQ(rows.size(), 22u) << c.name << ": the first page alone, each friend once";
        // adjacent_find sees equal neighbours only, so the copied rows are sorted first. This also
        // catches a doubled friend when the count happens to be right.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << c.name;
    }
    // OnApiError is shared by the whole program, so a handler left in place would also run in
    // later tests.
    APICallManager::OnApiError.Remove(handler);
}

TEST_F(FriendsCenterTest, RowsShowTheirClubsAndOpenThem) {
    // Set before the page opens, so that the own row finds it when it is filled.
    DataManager::Instance().SetFacebookId("fb-own-1");
    // The social network has no picture for the manager: nothing shows, with a warning.
    world.ExpectLog("profile picture not shown", platform::LogLevel::Warning);
    // Rank 5 puts the own club ahead of friend 1 with rank 10, so index 0 is the own row and index
    // 1 the first friend.
    Route(45, 5);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto cellAt = [slide](int index) {
        return dynamic_cast<FriendsProfile_CellView*>(
            slide->scrollerToFill->scroller->GetCellViewAtDataIndex(index));
    };
    auto* own = cellAt(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->teamName->GetText(), "Dev Circuit");
    // The own club cannot be removed, so its row has no remove button.
    EXPECT_FALSE(own->removeFriend->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(own->socialIcon->ActiveSelf());
    EXPECT_EQ(own->facebookPic->facebook_id, "fb-own-1");
    auto* friendRow = cellAt(1);
    EXPECT_EQ(friendRow->worldRank->GetText(), "10");
    // Friend() sends no social network id, so a friend's row has no icon and an empty id, and must
    // not take over the own one.
    EXPECT_FALSE(friendRow->socialIcon->ActiveSelf());
    EXPECT_EQ(friendRow->facebookPic->facebook_id, "");
    // The club page needs a template and a served page here, or the click would have nowhere to
    // lead.
    RegisterPageTemplate("Club", PageState::CLUB);
    ServePage(PageState::CLUB, "Club", true);
    Click(friendRow->buttonClickClub);
    world.Advance(0.1);
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    // The option holds the friend's club id, 5500 + 1, and not the user id 105501 that a removal
    // sends.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("club_id"), 5501);
}

TEST_F(FriendsCenterTest, AProfilePictureComesFromTheCacheOrOverHttpsOnly) {
    auto* object = SceneObject::Create("Picture", pageHolder);
    object->AddComponent<platform::RectTransform>();
    // The picture and the image sit on the same scene object; the image is where the downloaded
    // sprite has to appear.
    auto* image = object->AddComponent<platform::Image>();
    auto* picture = object->AddComponent<FacebookPicture>();
    // The id is percent-encoded into the default address, so the space becomes %20. An address
    // handed in is used as it stands.
    EXPECT_EQ(FacebookPicture::PictureAddress("a b", ""),
              "https://graph.social.example/a%20b/picture?width=75&height=75&type=square&redirect=true");
    EXPECT_EQ(FacebookPicture::PictureAddress("7", "https://pics.example/7.png"),
              "https://pics.example/7.png");

    // A picture fetched once is shown from the cache the next time, without a download.
    std::ifstream file(std::string(testing_support::ResourcesDir()) + "/pictures/items/hyper_helmet.png",
                       std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as an empty string; stopping here keeps that apart from a
    // failed download.
    ASSERT_FALSE(png.empty());
    http->Route(HttpMethod::Get, "/7.png", FakeHttpClient::Reply::With(200, png));
    picture->SetFacebookPicture("7", "https://pics.example/7.png");
    world.Advance(0.5);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->name, "fb_pic7");
    // Requests and sprite are both cleared, so a sprite that appears afterwards can come from the
    // cache alone.
    http->ClearRequests();
    image->SetSprite(nullptr);
    picture->SetFacebookPicture("7", "https://pics.example/7.png");
    // No time is advanced before this check: a cached picture must be there as soon as the call
    // returns.
    EXPECT_NE(image->GetSprite(), nullptr);
    EXPECT_TRUE(http->Requests().empty());

    // A failed download or a plain-http address shows and caches nothing.
    http->Route(HttpMethod::Get, "/8.png", FakeHttpClient::Reply::With(404, "gone"));
    world.ExpectLog("profile picture not shown", platform::LogLevel::Warning);
    picture->SetFacebookPicture("8", "https://pics.example/8.png");
    world.Advance(0.5);
    // Nothing may be stored under the id of a failed download, or later calls would find it in the
    // cache.
    EXPECT_EQ(DataManager::Instance().FacebookPictures().Get("8"), nullptr);
    world.ExpectLog("its address is not https", platform::LogLevel::Warning);
    picture->SetFacebookPicture("9", "http://pics.example/9.png");
    world.Advance(0.5);
    // The address is refused before any request is made, so the plain-http server is not contacted
    // at all.
    EXPECT_TRUE(http->RequestsTo("/9.png").empty());
}

TEST_F(FriendsCenterTest, TheBonusAndGiftSlidesShowWhatTheyAreFed) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The bonus and gift slides belong to the same page, so opening the friends slide is enough to
    // reach them.
    auto* bonuses = ShownSlide<Friends_Bonuses_Slide>();
    ASSERT_NE(bonuses, nullptr);
    // The array counts from 0, so index 2 is the box labelled "Bonus 3".
    auto* box3 = bonuses->bonuses[2];
    box3->SetBonus("A booster", 3, 2);
    EXPECT_TRUE(box3->locked->ActiveSelf());
    // With 3 as the second number, a third number of 2 leaves the box locked and 3 opens it:
    // reaching the number is enough.
    box3->SetBonus("A booster", 3, 3);
    EXPECT_FALSE(box3->locked->ActiveSelf());
    EXPECT_TRUE(box3->unlocked->ActiveSelf());
    EXPECT_EQ(box3->boxNum->GetText(), "Bonus 3");
    auto* box5 = bonuses->bonuses[4];
    box5->SetBonus("", 6, 10);
    // The third number is above the second, 10 to 6, and the box stays locked, so the numbers
    // alone do not open one.
    EXPECT_TRUE(box5->locked->ActiveSelf());

    auto* gifts = ShownSlide<Friends_Gifts_Slide>();
    ASSERT_NE(gifts, nullptr);
    auto friends = Club::ClubsFromToken(Json::array({Friend(1), Friend(2), Friend(3)}));
    gifts->OnData(friends, 0, 50);
    // Nothing has been received, the 0 in the call, so there is nothing to claim; the 50 goes into
    // the send text.
    EXPECT_FALSE(gifts->ClaimObj->ActiveSelf());
    EXPECT_EQ(gifts->sendText->GetText(), "Send 50 to your friends and hope they send you <sprite=5> back!");
    // A hidden box must not be picked by the select button, which the check on boxList[1] proves.
    gifts->boxList[1]->GetSceneObject().SetActive(false);
    Click(gifts->selectMaximum);
    world.Advance(0.5);
    EXPECT_TRUE(gifts->boxList[0]->active);
    EXPECT_FALSE(gifts->boxList[1]->active);
    // The same button works as a toggle: a second click takes the selection back.
    Click(gifts->selectMaximum);
    world.Advance(0.5);
    EXPECT_FALSE(gifts->boxList[0]->active);
    gifts->OnData({}, 5, 50);
    // With 5 received the claim part appears, even though the list of friends is empty.
    EXPECT_TRUE(gifts->ClaimObj->ActiveSelf());
    EXPECT_EQ(gifts->claimText->GetText(), "You have received 5 from your friends.");
}

} // namespace
} // namespace Quorvela::testing_overlays
