// The match page and the redirect page: routing of a fetched match, the options, the intro roads, the
// stall check and the message strip.
#include "MatchPageFixture.h"

#include "match/controller/MatchFinalePreparation.h"
#include "match/page/MatchInfo_Slide.h"
#include "match/page/Match_Players_Slide.h"
#include "match/page/Match_Stats_Slide.h"
#include "presentation/PlayerModel.h"
#include "presentation/effects/MatchPreAnimation.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "ui/topbar/TopBar.h"

#include "platform/i18n/Localization.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quorvela::match_page_test {
namespace {

using Route = MatchRedirectPage::Route;

TEST(MatchRedirectRouteTest, EachReplyLeadsWhereTheFetchedMatchBelongs) {
    const auto match = PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
    const auto prematch = PageState::MATCHES_NEXTMATCH_PREMATCH;
    struct Case {
        const char* reply;
        Route route;
    };
    const Case cases[] = {
        {R"({"data":{"prematch":{},"prep_status":true}})", {.page = match, .playPreMatchMusic = true}},
        {R"({"data":{"prematch":{},"prep_status":false}})", {.page = prematch}},
        {R"({"data":{"prematch":{}}})", {.page = prematch}},
        {R"({"data":{"prematch":{},"match":{},"home_team":{}}})", {.page = prematch}},
        {R"({"data":{"match":{},"is_live":false}})", {.page = match, .playPreMatchMusic = true}},
        {R"({"data":{"match":{},"is_live":true}})", {.page = match}},
        {R"({"data":{"match":{}}})", {.page = match}},
        {R"({"data":{"home_team":{},"away_team":{}}})", {.page = match, .playPreMatchMusic = true}},
        {R"({"data":{"prematch":null,"home_team":{}}})", {.page = match, .playPreMatchMusic = true}},
        {R"({"data":null,"error":"match_not_found"})", {.matchNotFound = true}},
        {R"({"data":{},"error":"match_not_found"})", {.matchNotFound = true}},
        {R"({"error":"match_not_found"})", {.matchNotFound = true}},
        {R"({"data":{}})", {}},
        {R"({})", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchRedirectPage::RouteFor(Json::parse(c.reply)), c.route) << c.reply;
}

TEST(MatchIntroRulesTest, WorldTourLadderAndFriendlyMatchesHaveNoIntro) {
    for (const char* type : {"wt", "wt2", "ld", "f"})
        EXPECT_FALSE(Match_Page::ShowIntro(type)) << type;
    for (const char* type : {"", "l", "c", "cl", "fl"})
        EXPECT_TRUE(Match_Page::ShowIntro(type)) << type;
}

TEST(MatchIntroRulesTest, IntroClipsNeedMoreThanTenPlayersOnEachSide) {
    auto squad = [](int players) {
        MatchClub club;
        for (int i = 0; i < players; ++i)
            club.players.push_back(std::make_shared<MatchPlayer>());
        return club;
    };
    const MatchClub eleven = squad(11), ten = squad(10);
    EXPECT_TRUE(Match_Page::IntroClipsAllowed(&eleven, &eleven, "l"));
    EXPECT_FALSE(Match_Page::IntroClipsAllowed(&ten, &eleven, "l"));
    EXPECT_FALSE(Match_Page::IntroClipsAllowed(&eleven, &ten, "l"));
    EXPECT_FALSE(Match_Page::IntroClipsAllowed(&eleven, nullptr, "l"));
    EXPECT_FALSE(Match_Page::IntroClipsAllowed(&eleven, &eleven, "wt2"));
}

TEST(MatchStallReportTest, TheReportNamesTheLoadTheFeedAndTheMatch) {
    EXPECT_EQ(Match_Page::StallReportText(true, "Connecting", "", RunType::LIVEMATCH, 700001),
              "API call returned success: True\nWebSocket state: Connecting\nWS subscribe : \nRunning type : "
              "LIVEMATCH\nMatch id: 700001");
}

class MatchPageTest : public MatchPageScene {};

TEST_F(MatchPageTest, TheRedirectPageFetchesOnceAndTheMatchPageStartsFromTheAttachedReply) {
    Answer("match/get-match", NotStartedReply());
    Answer("match/play-match-live", StartedReply());
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);

    ASSERT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
    ASSERT_EQ(Calls("match/get-match").size(), 1u);
    EXPECT_EQ(Field(Calls("match/get-match")[0], "match_id"), "700001");
    EXPECT_EQ(Field(Calls("match/get-match")[0], "empty_bots"), "true");
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700001);
    ASSERT_TRUE(pages->GetPageOptions()->Data().has_value());
    EXPECT_EQ(Calls("match/play-match-live").size(), 1u);
    // The pre-match animation names the managers of the attached reply.
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->preAnimation->homeManagerLabel->GetText(), "Manager DCF");

    // No clip of the intro can be prepared: the no-intro road builds the match at once and the match
    // starts after the controller's start delay.
    world.ExpectLog("clip viewer: no clip template Clips/intro", platform::LogLevel::Warning);
    Run(4);
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->matchActive);
    EXPECT_EQ(controller->matchRunningType, RunType::LIVEMATCH);
    // The sides of the started match, by which the report marks each event with its club's logo.
    EXPECT_EQ(controller->homeTeamId, controller->HomeClub()->ID);
    EXPECT_EQ(controller->awayTeamId, controller->AwayClub()->ID);
    EXPECT_NE(controller->homeTeamId, controller->awayTeamId);
    EXPECT_EQ(Calls("match/get-match").size(), 1u);
    ASSERT_FALSE(sockets.empty());
}

TEST_F(MatchPageTest, AFinaleThatStartsLaterCountsDownOverBothClubsShirts) {
    PlayerModelTemplate::Register();
    Json reply = NotStartedReply();
    reply["data"]["play_now"] = false;
    reply["data"]["play_in"] = 125;
    Answer("match/get-match", reply);
    Answer("match/play-match-live", StartedReply());
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 700001);
    Run(0.5);
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->FinalePrepared->ActiveInHierarchy());
    auto* finale = page->FinalePrepared->GetComponent<MatchFinalePreparation>();
    EXPECT_EQ(finale->timerLabel->GetText(), "2:04");
    // Each club's shirt: a model in its kit, before the panel's camera, whose picture the panel shows.
    auto* controller = Controller();
    const std::pair<PlayerModel*, std::shared_ptr<Club>> shirts[] = {
        {finale->club1tShirtModel, controller->HomeClub()},
        {finale->club2tShirtModel, controller->AwayClub()}};
    for (const auto& [model, club] : shirts) {
        ASSERT_NE(model, nullptr);
        ASSERT_TRUE(model->Kit());
        EXPECT_EQ(model->Kit()->shirt_color_1, club->Kit->shirt_color_1);
        EXPECT_EQ(model->GetSceneObject().Layer(), MatchFinalePreparation::RENDER_LAYER);
    }
    EXPECT_NE(finale->club1tShirtModel->Kit()->shirt_color_1, finale->club2tShirtModel->Kit()->shirt_color_1);
    auto* picture = page->FinalePrepared->Find("shirtsPicture");
    ASSERT_NE(picture, nullptr);
    auto* camera = page->FinalePrepared->Find("shirtStage/shirtCamera")->GetComponent<platform::Camera>();
    EXPECT_EQ(picture->GetComponent<platform::RawImage>()->GetTexture(), camera->TargetTexture());
    EXPECT_NE(camera->cullingMask & platform::Layers::Mask(MatchFinalePreparation::RENDER_LAYER), 0u);
    EXPECT_EQ(Calls("match/get-match").size(), 1u) << "loaded again only when the countdown ends";
    // The shirts turn to and fro: the left one to 160 degrees, the right one to 200, in 5 s.
    Run(5);
    EXPECT_NEAR(finale->club1Holder->GetTransform().LocalEulerAngles().y, 160, 1);
    EXPECT_NEAR(finale->club2Holder->GetTransform().LocalEulerAngles().y, 200, 1);
    Run(5);
    EXPECT_NEAR(finale->club1Holder->GetTransform().LocalEulerAngles().y, 180, 1) << "and back";
}

TEST_F(MatchPageTest, WithoutAttachedDataTheMatchPageFetchesTheMatchItself) {
    Answer("match/get-match", RunningReply(Json{{"half1", match_test::Period(1, 10)}}));
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 700006);
    Run(0.5);
    ASSERT_EQ(Calls("match/get-match").size(), 1u);
    EXPECT_EQ(Field(Calls("match/get-match")[0], "match_id"), "700006");
    EXPECT_TRUE(Calls("match/play-match-live").empty());
    // A running match skips the animation and starts at once.
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->matchActive);
}

TEST_F(MatchPageTest, TheSlidesJoiningAfterKickOffAreNeverDrawnOverTheLiveSlide) {
    Answer("match/get-match", RunningReply(Json{{"half1", match_test::Period(1, 10)}}));
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 700006);
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    // Over the screen: active, not faded out, and placed where the container shows its current slide.
    auto covers = [page](Slide* slide) {
        if (!slide || !slide->GetSceneObject().ActiveInHierarchy())
            return false;
        if (slide->CanvasGroup() && slide->CanvasGroup()->Alpha() <= 0)
            return false;
        const float x = page->slideContainer->GetTransform().LocalPosition().x +
                        slide->GetSceneObject().GetTransform().LocalPosition().x;
        return std::abs(x) < 1;
    };
    bool joined = false;
    for (int frame = 0; frame < 45; ++frame) {
        world.Step();
        for (Slide* later :
             {static_cast<Slide*>(page->playersSlide), static_cast<Slide*>(page->matchInfoSlide),
              static_cast<Slide*>(page->statsSlide)}) {
            joined = joined || (later && later->GetSceneObject().ActiveSelf());
            EXPECT_FALSE(covers(later)) << "frame " << frame << ": " << later->GetSceneObject().Name();
        }
    }
    EXPECT_TRUE(joined) << "the three slides joined";
    EXPECT_TRUE(covers(page->matchSlide));
}

// The redirect only hands on to the match: a page opened over the match (as the main menu's Club does)
// leads back by the device's back key to the page that opened the match, not to the redirect, which
// would fetch and replay it.
TEST_F(MatchPageTest, BackFromAPageOpenedOverTheMatchSkipsTheRedirect) {
    testing_overlays::RegisterPageTemplate("InboxTestPage", PageState::INBOX);
    ServePage(PageState::INBOX, "InboxTestPage", true);
    testing_overlays::RegisterPageTemplate("ClubTestPage", PageState::CLUB);
    ServePage(PageState::CLUB, "ClubTestPage", true);
    pages->ShowPage(PageState::INBOX);
    Run(0.5);
    Answer("match/get-match", NotStartedReply());
    Answer("match/play-match-live", StartedReply());
    world.ExpectLog("clip viewer: no clip template Clips/intro", platform::LogLevel::Warning);
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);
    ASSERT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
    pages->ShowPage(PageState::CLUB);
    Run(0.5);
    ASSERT_EQ(ShownPage(), PageState::CLUB);
    platform::Input::PressKey(platform::Key::Escape);
    Run(0.5);
    EXPECT_EQ(ShownPage(), PageState::INBOX);
    EXPECT_EQ(Calls("match/get-match").size(), 1u) << "the match is not fetched again";
}

TEST_F(MatchPageTest, AnUnknownMatchShowsTheErrorAndGoesHome) {
    Answer("match/get-match", Json{{"data", nullptr}, {"error", "match_not_found"}});
    Open(PageState::MATCHES_REDIRECT, 1);
    Run(0.5);
    EXPECT_NE(ShownPage(), PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
    EXPECT_TRUE(Calls("match/play-match-live").empty());
}

TEST_F(MatchPageTest, TheTutorialOptionWithoutTheTutorialMatchLogsAndLoadsNothing) {
    for (int value : {0, 1, 3}) {
        world.ClearLogs();
        http->ClearRequests();
        Answer("match/get-match", RunningReply(Json{{"half1", match_test::Period(1, 5)}}));
        auto options = PageOptions::GetInstance(Match_Page::OPTS_MATCH_ID_LONG, std::int64_t{42});
        options->Add(Match_Page::OPTS_MATCH_IS_TUT, value);
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, options);
        Run(0.5);
        if (value > 0) {
            // Expected error line: the tutorial match is not in this build.
            EXPECT_TRUE(world.Logged("tutorial match is not available")) << value;
            EXPECT_TRUE(Calls("match/get-match").empty()) << value;
        } else {
            EXPECT_EQ(Calls("match/get-match").size(), 1u);
        }
    }
    TopBar::BlockMainMenuOpen = false;
}

TEST_F(MatchPageTest, WithLiveClipsTheIntroPlaysAndTheMatchDataArriveAtTheThirdClip) {
    ProvideClips({"intro1", "intro2", "intro3", "intro5"});
    Answer("match/get-match", NotStartedReply());
    Answer("match/play-match-live", StartedReply());
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    auto* page = Page();
    // 1 s before the clips; three intro clips of 2 s take the match to its data.
    Run(1.2);
    EXPECT_TRUE(page->matchSlide->rendertexture->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(controller->loadAPICallReturned);
    Run(4.5);
    EXPECT_FALSE(controller->loadAPICallReturned);
    Run(1.5);
    EXPECT_TRUE(controller->loadAPICallReturned);
    // The fourth clip ends the intro.
    Run(2.5);
    EXPECT_FALSE(page->matchSlide->rendertexture->GetSceneObject().ActiveSelf());
}

TEST_F(MatchPageTest, WithLiveClipsOffByTheServerTheIntroIsSkipped) {
    ProvideClips({"intro1", "intro2", "intro3", "intro5"});
    Answer("match/get-match", NotStartedReply(false));
    Answer("match/play-match-live", StartedReply(false));
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->loadAPICallReturned);
    EXPECT_FALSE(Page()->matchSlide->rendertexture->GetSceneObject().ActiveSelf());
    // The pre-match animation ends 4 s later: the versus sign shrinks away.
    auto* versus = Page()->preAnimation->versus;
    EXPECT_TRUE(versus->ActiveSelf());
    Run(4.6);
    EXPECT_FALSE(versus->ActiveSelf());
}

TEST_F(MatchPageTest, AStalledLiveStartIsReportedAndReopenedThroughTheRedirectPage) {
    ProvideClips({"intro1", "intro2", "intro3", "intro5"});
    Answer("match/get-match", NotStartedReply());
    Answer("match/play-match-live", StartedReply());
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);
    ASSERT_NE(Controller(), nullptr);
    // The first caption is due at the end of the first 2 s intro clip, 3 s after the start reply, and
    // starts the check; the match data are in by its 20 s, but the feed never subscribes within the 8 s
    // more.
    Run(30);
    EXPECT_TRUE(Calls("public/log-error").empty());
    Run(2);
    const auto reports = Calls("public/log-error");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(Field(reports.front(), "type"), "MATCH RELOAD- WebSocket connect slow");
    const std::string text = Field(reports.front(), "error_message");
    EXPECT_NE(text.find("API call returned success: True\nWebSocket state: "), std::string::npos) << text;
    EXPECT_NE(text.find("Running type : LIVEMATCH\nMatch id: 700001"), std::string::npos) << text;
    // The redirect page has loaded the match again.
    EXPECT_EQ(Calls("match/get-match").size(), 2u);
}

// The stall's reload is no step of the history: the back key after it leaves to where the history says
// (here, opened from the first page after login, the quit question) rather than fetching and replaying
// the match once more.
TEST_F(MatchPageTest, BackAfterAStallsReloadDoesNotReplayTheMatch) {
    ProvideClips({"intro1", "intro2", "intro3", "intro5"});
    Answer("match/get-match", NotStartedReply());
    Answer("match/play-match-live", StartedReply());
    int quitQuestions = 0;
    pages->showQuitConfirmation = [&quitQuestions] { ++quitQuestions; };
    pages->ShowPage(PageState::MANAGER_HUB, false);
    Run(0.5);
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);
    ASSERT_NE(Controller(), nullptr);
    Run(32);
    ASSERT_EQ(Calls("match/get-match").size(), 2u) << "the stall reloaded the match";
    Run(1);
    platform::Input::PressKey(platform::Key::Escape);
    Run(1);
    EXPECT_EQ(Calls("match/get-match").size(), 2u) << "back fetched the match again";
    EXPECT_EQ(quitQuestions, 1);
}

TEST_F(MatchPageTest, AHealthyLiveStartIsLeftAloneByTheStallCheck) {
    ProvideClips({"intro1", "intro2", "intro3", "intro5"});
    Answer("match/get-match", NotStartedReply());
    Answer("match/play-match-live", StartedReply());
    Open(PageState::MATCHES_REDIRECT, 700001);
    Run(0.5);
    ASSERT_NE(Controller(), nullptr);
    for (int i = 0; i < 200 && sockets.empty(); ++i)
        Run(0.1);
    ASSERT_FALSE(sockets.empty()) << "the feed connects";
    sockets[0]->RaiseOpen();
    sockets[0]->RaiseMessage(R"({"subscribed":"700001"})");
    Run(32);
    EXPECT_TRUE(Controller() && Controller()->webSocketConnectedAndSubscribed);
    EXPECT_TRUE(Calls("public/log-error").empty());
    EXPECT_EQ(Calls("match/get-match").size(), 1u) << "no reload of the intro";
}

TEST_F(MatchPageTest, ANewerMessageReplacesTheStripAndStaysItsOwnFiveSeconds) {
    Answer("match/get-match", RunningReply(Json{{"half1", match_test::Period(1, 45)}}));
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 700006);
    Run(0.5);
    auto* page = Page();
    ASSERT_NE(page, nullptr);
    using Skip = MatchControllerData::MatchSkip;
    page->Controller()->OnLiveActionError.Invoke(Skip::BOTHONLINE);
    Run(3);
    page->Controller()->OnLiveActionError.Invoke(Skip::ORDERINPROGRESS);
    EXPECT_EQ(page->labelErrorMessage->GetText(),
              platform::Localization::Instance().TranslateOrEmpty("Matches/liveorder_errortxt"));
    Run(4);
    EXPECT_TRUE(page->errorMessageHolder->ActiveSelf());
    Run(1.2);
    EXPECT_FALSE(page->errorMessageHolder->ActiveSelf());
    page->Controller()->OnLiveActionError.Invoke(static_cast<Skip>(9));
    EXPECT_EQ(page->labelErrorMessage->GetText(), "");
}

} // namespace
} // namespace Quorvela::match_page_test
