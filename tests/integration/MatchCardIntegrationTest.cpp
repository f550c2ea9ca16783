/*
 * Sends orders into the running match 700007 and reads their effects back from the feed. Each test
 * first opens the match and waits for the feed subscription, then orders either through the slide
 * or with a plain form, and steps frames until the controller or the slide shows the change. The
 * reply to an order is not taken as proof of its effect; that has to arrive with the feed.
 */
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "LiveClientTest.h"

#include "client/AppManager.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"
#include "model/Club.h"
#include "model/MatchCard.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "session/DataManager.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"
#include "ui/navigation/PageManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// A match card played in the running live match with the real clients against the local game server:
// the order goes out, and a later minute of the feed reports the card's use.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;

class MatchCardIntegrationTest : public integration::LiveClientTest {
protected:
    MatchCardIntegrationTest() : LiveClientTest({"--pace-ms", "300"}) {}

    void SetUp() override {
        LiveClientTest::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        // The shared managers of a real start: the sound and, on the page manager, the widget pool.
        testing_support::RegisterStartTemplates();
        platform::SceneObject::Create("PageManager")->AddComponent<PageManager>();
        AppManager::Instance();
        controller = integration::NewMatchController(object);
        slide = Match_Slide::Build(object);
        integration::PlayOnSlide(controller, slide);
    }

    // The running match 700007, past its pre-match screen (the club has prepared for it), live on the feed.
    void OpenRunningMatch() {
        // The reply is awaited before the match ID is set, because the match must load with the
        // club already prepared. A failed call leaves the flag false, and the wait then fails at
        // its time-out.
        bool prepared = false;
        APICallManager::Instance().Post(
            {{"match_id", "700007"}}, "match/set-match-prepped",
            [&prepared](const platform::Json&) { prepared = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return prepared; }));
        controller->SetMatchID(700007);
        ASSERT_TRUE(
            RunUntil([&] { return controller->matchActive && controller->webSocketConnectedAndSubscribed; }));
        EXPECT_EQ(controller->matchRunningType, MatchControllerData::MatchRunningType::LIVEMATCH);
    }
    // Sends the form the live tactics editor and the match page send.
    void SendOrders(platform::HttpFields orders) {
        // Puts the match and the current minute in front of the orders, in that order, so callers
        // pass the orders alone. The list is the method's own copy and is moved into the call
        // afterwards.
        orders.insert(orders.begin(),
                      {{"match_id", "700007"}, {"min", std::to_string(controller->currentMinute)}});
        // Set by any successful reply, whatever it contains. The effects of the orders may come
        // only later, so callers wait for those separately.
        bool answered = false;
        APICallManager::Instance().Post(
            std::move(orders), "match/run-live-orders",
            [&answered](const platform::Json&) { answered = true; }, nullptr);
        ASSERT_TRUE(RunUntil([&] { return answered; }));
    }

    // The feed sends a minute every 0.3 s.
    platform::SceneObject* object = nullptr;
    MatchController* controller = nullptr;
    Match_Slide* slide = nullptr;
};

TEST_F(MatchCardIntegrationTest, AnOrderedCardIsReportedByALaterMinuteOfTheRunningMatch) {
    OpenRunningMatch();
    ASSERT_FALSE(HasFatalFailure());
    const auto home = controller->HomeClub();
    ASSERT_TRUE(home);
    // Stays null when the club has no such card, which the assertion after the loop catches. Among
    // several, the last one is taken.
    std::shared_ptr<MatchCard> card;
    for (const auto& candidate : home->availableMatchCards)
        if (candidate->Type == MatchCardType::CRYO_CUBE)
            card = candidate;
    ASSERT_TRUE(card);

    // The test makes both calls itself, one for the choice of the card and one for the end of its
    // animation, so no animation has to play.
    slide->OnMatchCardActivation(*card);
    slide->OnMatchCardAnimationDone(*card);
    // No frame has run since the two calls, so this is the minute the order carries; the log check
    // below depends on that.
    const int ordered = controller->currentMinute;
    ASSERT_TRUE(RunUntil([&] { return slide->activeCardInfoHome.has_value(); }));
    EXPECT_TRUE(card->UsedInMatch);
    EXPECT_EQ(controller->matchCardUsed, 1);
    // The effect counts from the minute of use, which may be later than the order: ordered in
    // minute 4, it ends at 14 or after.
    EXPECT_GE(slide->activeCardInfoHome->TimerEnd, ordered + 10);
    EXPECT_TRUE(slide->OwnBoosterActive());
    const std::string log = server.LogText();
    // The text after the minute pins the whole number, so that an order in minute 4 is not
    // confused with one in minute 40.
    EXPECT_NE(log.find("/api/v1/match/run-live-orders match_id=700007 min=" + std::to_string(ordered) +
                       " orders[0][command]=match_card orders[0][par1]=6"),
              std::string::npos)
        << log;
}

TEST_F(MatchCardIntegrationTest, ASubstitutionAndAStyleChangeComeBackOnTheFeed) {
    OpenRunningMatch();
    ASSERT_FALSE(HasFatalFailure());
    // The starting count is checked first, so that the fall to 2 below can be put down to this one
    // substitution.
    ASSERT_EQ(controller->subs, 3);
    // Two orders travel in one form, with the index in brackets tying each command to its
    // parameters. In the substitution, 9010 goes off and 9012 comes on.
    SendOrders({{"orders[0][command]", "sub"},
                {"orders[0][par1]", "9010"},
                {"orders[0][par2]", "9012"},
                {"orders[1][command]", "att"},
                {"orders[1][par1]", "5"}});
    ASSERT_FALSE(HasFatalFailure());
    // Only the substitution is awaited. The style is checked straight after it, so it must have
    // arrived by the same time.
    ASSERT_TRUE(RunUntil([&] { return controller->subs == 2; })) << server.LogText();
    const auto home = controller->HomeClub();
    ASSERT_TRUE(home && home->matchData);
    EXPECT_EQ(home->matchData->attackingStyle, 5);
    for (const auto& player : home->players) {
        if (player->id == 9012) {
            EXPECT_EQ(player->matchPositionEnum, MatchPlayer::FieldPositions::FCL);
        }
        if (player->id == 9010) {
            EXPECT_TRUE(player->subbedOut);
        }
    }
}

TEST_F(MatchCardIntegrationTest, AnOwnHellFireIsReportedWithTheDamageItDid) {
    OpenRunningMatch();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<MatchReport::Condition> reported;
    bool used = false;
    // Subscribed before the order goes out, because the report may arrive while SendOrders() is
    // still waiting for its reply.
    auto subscription = controller->OnBoostUsed.Subscribe(
        [&](int, std::shared_ptr<MatchReport::MatchCardParams> params, bool) {
            used = true;
            // The conditions are copied by value, so the checks below do not depend on how long
            // the reported parameters live.
            for (const auto& condition : params->conditions)
                reported.push_back(*condition);
        });
    SendOrders({{"orders[0][command]", "match_card"}, {"orders[0][par1]", "2"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] { return used; }));
    ASSERT_EQ(reported.size(), 1u);
    // The own club plays at home here, so the damage has to fall on the away club. A negative
    // amount is a loss; its size is left open.
    EXPECT_EQ(reported[0].teamID, controller->AwayClub()->ID);
    EXPECT_LT(reported[0].amount, 0);
}

} // namespace
