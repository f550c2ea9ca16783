// The cup and the champions league against the local game server: what a push opening them asks of the
// server in the real client, the cup's two brackets swiped across, and the finals club's group.
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "competitions/knockout/ChampionsLeagueKnockOut_Page.h"
#include "competitions/knockout/ChampionsLeaguePages.h"
#include "competitions/knockout/CupScheduleScrollerController.h"
#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupViewScroller.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupView_Page.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/ui/PointerEventData.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

namespace fs = std::filesystem;

// Belongs to club 5004. The page test below sets the two together, as token and id have to name
// the same club.
constexpr char kFinalsToken[] = "d0d0f1f1-0000-4000-8000-000000000004";

// Runs the real client as a process of its own, so the tests judge it by its exit code, its log
// and the requests the server logged. The runs of one test share the data folder, and what one run
// stores is there for the next.
class KnockOutPushIntegrationTest : public ::testing::Test {
protected:
    KnockOutPushIntegrationTest() : folder(integration::ClubDataFolder("quorvela-knockout")) {}
    // Also runs after a failed assertion, so the logs are gone by then. This is why the tests
    // print them in their failure messages.
    ~KnockOutPushIntegrationTest() override { fs::remove_all(folder); }

    // Opens one page and returns the client's exit code. The name is pasted into the JSON
    // unescaped, so it must hold no quotes or backslashes: "TOURNAMENTS_CUP" gives
    // {"clicked":true,"data":{"p":"TOURNAMENTS_CUP"}}.
    int Run(const std::string& page, const std::string& logName) {
        const std::string push = R"({"clicked":true,"data":{"p":")" + page + R"("}})";
        return integration::RunClientOnPush(server, folder, "4", push, folder / logName);
    }
    // Replaces the whole settings file, dropping whatever an earlier run stored, so that the next
    // run signs in as the finals club. The stream does not create directories, so the "data"
    // folder has to exist already.
    void UseFinalsClub() {
        std::ofstream(folder / "data" / "settings.json")
            << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":")" << kFinalsToken
            << R"("}}})";
    }

    integration::DevServerProcess server;
    fs::path folder;
};

TEST_F(KnockOutPushIntegrationTest, EachPushAsksForItsCompetitionOnce) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    struct Case {
        const char* page;
        const char* endpoint;
        bool finals;
    };
    // The sample club's case has to come first, since nothing puts its settings back once the
    // finals club's have replaced them.
    for (const Case& c : {Case{"TOURNAMENTS_CUP", "tournament/get-cup", false},
                          Case{"TOURNAMENTS_CHAMPIONS_LEAGUE", "tournament/get-international-cup", true}}) {
        if (c.finals)
            UseFinalsClub();
        // The server's log keeps growing across the runs. Its length before this run marks where
        // the run's own requests begin.
        const std::string before = server.LogText();
        const std::string log = std::string(c.page) + ".log";
        ASSERT_EQ(Run(c.page, log), 0) << integration::ReadFile(folder / log);
        const std::string requests = server.LogText().substr(before.size());
        // The first count rules out other tournament requests, the second names the one expected.
        // The space after the endpoint keeps a longer name with the same beginning from matching.
        EXPECT_EQ(integration::Occurrences(requests, "/api/v1/tournament/"), 1u) << requests;
        EXPECT_EQ(integration::Occurrences(requests, std::string("/api/v1/") + c.endpoint + " "), 1u)
            << requests;
        const std::string client = integration::ReadFile(folder / log);
        EXPECT_EQ(client.find("Page definition doesnt exist"), std::string::npos) << client;
        EXPECT_EQ(client.find("has no template"), std::string::npos) << client;
    }
}

class KnockOutIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so this one has to check
        // for it and stop by itself.
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        TournamentsCup_Page::RegisterTemplate();
        // The hub leads on to another page that depends on the club, so the pages it can end on
        // are served along with it.
        TournamentsChampionsLeagueHub_Page::RegisterTemplate();
        TournamentsChampionsLeagueGroupView_Page::RegisterTemplate();
        TournamentsChampionsLeagueDNQ_Page::RegisterTemplate();
        ChampionsLeagueKnockOut_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_CUP, TournamentsCup_Page::LOAD_PATH, true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, TournamentsChampionsLeagueHub_Page::LOAD_PATH,
                  true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW,
                  TournamentsChampionsLeagueGroupView_Page::LOAD_PATH, true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ, TournamentsChampionsLeagueDNQ_Page::LOAD_PATH,
                  true);
        ServePage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT, ChampionsLeagueKnockOut_Page::LOAD_PATH,
                  true);
    }
    // A short sideways swipe on the bracket's leftmost visible column.
    void Swipe(KnockOutScroller* bracket, float dx) {
        // Makes the calls of a whole drag, with all its travel in a single move. The column is
        // read from the current anchor, which changes from swipe to swipe, so the closing second
        // of frames lets one movement finish before the next begins. A negative dx goes on to
        // later rounds, a positive one back.
        platform::PointerEventData event;
        bracket->OnPointerDown(event);
        bracket->StartSyncDrag(bracket->divisionScrollRects[bracket->currentDivisionAnchor]);
        event.delta = {dx, 0};
        bracket->OnDrag(event);
        bracket->OnEndDrag(event);
        world.Advance(1);
    }
};

TEST_F(KnockOutIntegrationTest, TheCupsBracketsAreSwipedAcross) {
    pages->ShowPage(PageState::TOURNAMENTS_CUP, false);
    ASSERT_TRUE(Settle(0.5));
    // The bracket fades in after the reply.
    world.Advance(0.5);
    auto* cup = ShownSlide<Cup_Schedule_Slide>();
    ASSERT_NE(cup, nullptr);
    auto* first = cup->knockoutView1;
    ASSERT_TRUE(first->GetSceneObject().ActiveInHierarchy());
    // Round 2 of the first phase in the middle.
    EXPECT_EQ(first->currentDivisionAnchor, 0);
    EXPECT_EQ(cup->scrollerControllersView1[1]->listOfCellData.size(), 8u);
    // One unit beyond the trigger distance, so that each drag counts as a swipe.
    const float t = first->swipeTriggerDistance + 1;
    // Two swipes leave the first bracket for the second, which then takes two more from anchor 0
    // to 2.
    Swipe(first, -t);
    Swipe(first, -t);
    ASSERT_TRUE(Settle(0.5));
    ASSERT_TRUE(cup->knockoutView2->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(cup->knockoutView2->currentDivisionAnchor, 0);
    Swipe(cup->knockoutView2, -t);
    Swipe(cup->knockoutView2, -t);
    EXPECT_EQ(cup->knockoutView2->currentDivisionAnchor, 2);
    // On the way back two swipes undo the steps from 2 to 0, and the third crosses over to the
    // first bracket.
    Swipe(cup->knockoutView2, t);
    Swipe(cup->knockoutView2, t);
    Swipe(cup->knockoutView2, t);
    ASSERT_TRUE(Settle(0.5));
    EXPECT_TRUE(first->GetSceneObject().ActiveInHierarchy());
    // One request for the whole test: crossing between the brackets must not load the cup again.
    EXPECT_EQ(integration::Occurrences(server.LogText(), "/api/v1/tournament/get-cup "), 1u);
}

TEST_F(KnockOutIntegrationTest, TheFinalsClubsGroupAndBackPastTheHub) {
    DataManager::Instance().ApiToken = kFinalsToken;
    DataManager::Instance().Club()->ID = 5004;
    // Gives the history a page to return to. Going back from the group must land here and not on
    // the champions-league hub, which would lead on to the group again.
    pages->ShowPage(PageState::MANAGER_HUB);
    ASSERT_TRUE(Settle(0.3));
    pages->ShowPage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE);
    ASSERT_TRUE(Settle(0.5));
    // The first wait covers the hub's reply, the second the page that the hub then opens.
    ASSERT_TRUE(Settle(0.5));
    ASSERT_EQ(ShownPage(), PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW);
    auto* group = ShownSlide<TournamentsChampionsLeagueGroupViewScroller>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetSceneObject().Parent()->Name(), "GroupD");
    EXPECT_EQ(group->clubStandingIDs[1], 5004);
    pages->HistoryGoBack();
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
    // The sample club did not qualify.
    integration::SignInSampleClub();
    // The same hub must now lead elsewhere, so the finals club's answer may not be reused.
    pages->ShowPage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE);
    ASSERT_TRUE(Settle(0.5));
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(ShownPage(), PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ);
}

} // namespace
} // namespace Quorvela::testing_overlays
