/*
 * Opens a live match through the redirect page, has the server cut its feed, and follows the
 * client through the connection-lost panel to a second page that plays on. The fixture runs its
 * own paced server, and its helpers find the page currently shown and that page's controller. The
 * test compares the controller from before the cut with the one after the refresh, using the
 * minute reached at the cut as its mark.
 */
#include "ServerOverlayScene.h"
#include "tests/integration/ClientProcess.h"

#include "match/controller/MatchController.h"
#include "match/feed/LiveMatchConnection.h"
#include "match/page/MatchRedirectPage.h"
#include "match/page/Match_Page.h"
#include "model/User.h"
#include "presentation/clips/ClipTemplates.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "session/DataManager.h"
#include "tests/support/SceneQueries.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

// The match page as the app builds it, following a live match of the local game server whose feed is cut
// mid-match: the connection-lost panel shows, and its refresh button opens the match again, which catches
// up and plays on.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class MatchReconnectIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        // Cleared before the registrations below, which a later clearing would drop again.
        platform::Resources::ClearTemplates();
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(paced.Started()) << paced.StartError();
        // The client is pointed at the paced server before the sign-in and before a page opens,
        // because the cut is posted to this server and its log is the one read.
        integration::UseServer(paced);
        VornicConnection::LiveMatchConnection::InstallSocketFactory(nullptr);
        BadgeTemplates::RegisterAll();
        ClipTemplates::Register();
        MatchEffectsPresenter::RegisterTemplate();
        Match_Page::RegisterTemplate();
        MatchRedirectPage::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, Match_Page::LOAD_PATH, false);
        ServePage(PageState::MATCHES_REDIRECT, MatchRedirectPage::LOAD_PATH, false);
        integration::SignInSampleClub();
        auto user = std::make_shared<User>();
        user->id = 100001;
        DataManager::Instance().SetUser(user);
    }

    // Finds the page in the holder, passing over children already marked for destruction: after a
    // refresh the old page may still hang there, and its controller would be taken for the new
    // one. Gives null when no page is up.
    Match_Page* Page() const {
        for (auto& child : pageHolder->Children())
            if (!child->DestroyPending())
                if (auto* page = child->GetComponent<Match_Page>())
                    return page;
        return nullptr;
    }
    // Looked up anew on each call, since a refresh replaces the page and its controller. Null
    // while no page is shown, so conditions passed to RunUntil have to allow for that.
    MatchController* Controller() const {
        auto* page = Page();
        return page ? page->Controller() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done) {
        return integration::StepUntil(world, *http, done, std::chrono::seconds(40));
    }
    bool Following(MatchController* c) const {
        return c && c->matchActive && c->webSocketConnectedAndSubscribed && c->lastMinute >= 1;
    }
    // Posts to the server's test route with an HTTP client of its own, apart from the scene's. The
    // server must report exactly one feed cut; a fatal failure here ends only this helper.
    void CutTheFeed() {
        platform::CurlHttpClient control;
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Post;
        request.url = paced.HttpBase() + "/test/feed/cut";
        auto reply = integration::Fetch(control, request);
        ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->Text() : "no reply");
        EXPECT_EQ(Json::parse(reply->Text())["data"]["cut"], 1);
    }

    // Paced so that the match is still running when the feed is cut.
    integration::DevServerProcess paced{{"--test-routes", "--pace-ms", "150"}};
};

TEST_F(MatchReconnectIntegrationTest, ACutFeedShowsTheConnectionLostPanelAndRefreshCatchesUpAndPlaysOn) {
    pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", std::int64_t{700001}));
    ASSERT_TRUE(RunUntil([&] { return Following(Controller()); })) << paced.LogText();
    MatchController* first = Controller();
    platform::SceneObject* panel = Page()->GetSceneObject().Find("reconnectPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(first->reconnectPanel, panel);
    EXPECT_FALSE(panel->ActiveSelf());

    // Set from inside the lock event and kept once true, so it proves that the buttons were locked
    // while the panel was already up, which a look at both afterwards could not tell.
    bool lockedUnderThePanel = false;
    first->OnMatchButtonsLocked.Add(
        [&] { lockedUnderThePanel |= panel->ActiveSelf() && first->MatchButtonsLocked(); });
    CutTheFeed();
    ASSERT_TRUE(RunUntil([&] { return panel->ActiveSelf(); })) << paced.LogText();
    EXPECT_TRUE(lockedUnderThePanel);
    EXPECT_EQ(panel->Find("reconnectText")->GetComponent<platform::Text>()->GetText(),
              "Connection to the match lost");
    ASSERT_NE(first->reconnectButton->PlacedPrefab(), nullptr);
    EXPECT_EQ(first->reconnectButton->PlacedPrefab()->buttonLabel->GetText(), "Refresh");
    // What had arrived before the cut still plays; then nothing more comes.
    ASSERT_TRUE(RunUntil([&] { return first->liveStack.empty(); }));
    // Read only once the stack is empty. With minute 7 played and 8 still waiting, the mark would
    // be 7 and the two seconds below could raise it to 8 without any feed.
    const int minuteAtTheCut = first->lastMinute;
    world.Advance(2);
    EXPECT_EQ(first->lastMinute, minuteAtTheCut) << "no minute arrives on a cut feed";

    Click(first->reconnectButton);
    // The page opened again catches up (the waiting panel shows) and plays on from the next minute.
    MatchController* second = nullptr;
    // The old controller now serves only as an address to compare with; neither it nor the old
    // panel is read after the click.
    ASSERT_TRUE(RunUntil([&] {
        second = Controller();
        return second && second != first && second->waitingOnBroadcastPanel->ActiveSelf();
    })) << paced.LogText();
    EXPECT_GE(second->currentMinute, minuteAtTheCut) << "the catch-up holds the minutes so far";
    const int caughtUp = second->lastMinute;
    ASSERT_TRUE(RunUntil([&] { return second->lastMinute > caughtUp; })) << paced.LogText();
    EXPECT_FALSE(second->waitingOnBroadcastPanel->ActiveSelf());
    EXPECT_FALSE(second->reconnectPanel->ActiveSelf());
    // One subscription for each opening of the page: a single one would mean the second page never
    // joined the feed, a third that something subscribed again.
    EXPECT_EQ(integration::Occurrences(paced.LogText(), "live feed: subscribe match=700001"), 2u)
        << paced.LogText();
}

} // namespace
} // namespace Quorvela::testing_overlays
