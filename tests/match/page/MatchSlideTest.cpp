// The live slide: waits between actions, the order of texts and clips, zones, scorer rows and the
// reopening of live tactics.
#include "MatchPageFixture.h"

#include "match/page/PlayerScoredRow.h"
#include "tactics/live/LiveTactics_Modal.h"

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

using Action = MatchControllerData::MatchAction;

// Makes an action with a text and, if a clip id is given, a video for it. The video must also be
// marked as not empty to count as a clip; without an id the action keeps its default and is a
// plain text.
Action Text(const std::string& text, const std::string& clip = "") {
    Action action;
    action.text = text;
    if (!clip.empty()) {
        action.vid = std::make_shared<MatchReport::MatchVideo>();
        action.vid->id = clip;
        action.vid->empty = false;
    }
    return action;
}

// A live slide wired to a controller of the sample match (no feed).
class MatchSlideTest : public MatchPageScene {
protected:
    // Builds a new page, controller and slide. The listener is added to the new controller after
    // the slide has its data, and notes each action with its time. The list of shown texts is not
    // cleared here, so a test that starts twice and reads it would find the texts of both matches.
    void Start(RunType type, Json report = Json{{"half1", match_test::Period(1, 45)}}) {
        page = platform::SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, type, std::move(report));
        // No feed runs in these tests, so the match is marked as active by hand.
        controller->matchActive = true;
        slide = Match_Slide::Build(page);
        world.Step();
        slide->OnData(controller);
        controller->OnMatchAction.Add([this](const Action& action) {
            shown.push_back({action.text, platform::Time::TimeSinceStart()});
        });
    }
    // Plays one minute of these lists and returns when the slide is done with it.
    void PlayMinute(MatchControllerData::ActionLists lists) {
        // The start time is taken before the minute is handed over, so the times from At count
        // from there. The slide reports that it is done by clearing sequenceActive, which is why
        // the flag is raised before the event. The loop gives up after 1800 steps without failing
        // by itself; the tests notice a stuck minute by the texts or the flag.
        start = platform::Time::TimeSinceStart();
        controller->sequenceActive = true;
        controller->OnMatchSequenceMin.Invoke(lists, controller->currentMinute);
        for (int i = 0; i < 30 * 60 && controller->sequenceActive; ++i)
            world.Step();
    }
    // Seconds from the start of the last played minute to the text at this index. An index past
    // the end throws, so tests check the number of texts first.
    double At(std::size_t i) const { return shown.at(i).second - start; }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    Match_Slide* slide = nullptr;
    std::vector<std::pair<std::string, double>> shown;
    double start = 0;
};

TEST_F(MatchSlideTest, WaitsFollowTheRunningTypeTheTextAndTheCard) {
    struct Case {
        RunType type;
        bool text;
        bool card;
        int animation;
        // Expected wait in seconds, while the animation above is given in milliseconds.
        float wait;
    };
    // The sample match paces live texts at 4000 ms and text-less ones at 1500 ms.
    const Case cases[] = {
        {RunType::LIVEMATCH, true, false, 0, 4},
        {RunType::LIVEMATCH, false, false, 0, 1},
        {RunType::LIVEMATCH, false, true, 2500, 2},
        {RunType::LIVEMATCH, true, true, 800, 0},
        {RunType::RELIVE, false, false, 0, 1},
        {RunType::RELIVE, true, true, 2500, 2},
        {RunType::TUTORIALMATCH, false, true, 2500, 0.2f},
        {RunType::TUTORIALMATCH, true, false, 0, 1},
    };
    for (const auto& c : cases) {
        Start(c.type);
        Action action = Text(c.text ? "a text" : "");
        action.matchcard = c.card;
        action.matchcardAnimation = c.animation;
        // A card outranks the text: live, the wait is the animation in whole seconds, so 2500
        // gives 2 and 800 gives 0 even with a text. Without a card the live paces apply, 4000
        // giving 4 and 1500 giving 1. A replay waits 1 second without a card and follows the
        // animation with one. The tutorial match ignores the animation's length and gives a card
        // 0.2 seconds.
        EXPECT_FLOAT_EQ(slide->TextActionWait(action), c.wait)
            << static_cast<int>(c.type) << c.text << c.card;
        page->Destroy();
        world.Step();
    }
}

// The fraction is cut off, not rounded: 1500 ms become 1 second and 600 ms become 0, where
// rounding would give 2 and 1.
TEST_F(MatchSlideTest, LiveMillisecondsBecomeWholeSeconds) {
    Start(RunType::LIVEMATCH);
    controller->match->settings->timeout = 1500;
    controller->match->settings->timeout_empty = 600;
    // Start has already passed the sample's settings to the slide. The changed values take effect
    // only through another OnData, which reads them anew.
    slide->OnData(controller);
    EXPECT_FLOAT_EQ(slide->_clipsTextSpeed, 1);
    EXPECT_FLOAT_EQ(slide->_clipsEmptyTextSpeed, 0);
}

TEST_F(MatchSlideTest, TextsUntilTheClipThenTheClipsThenTheRestAsTexts) {
    ProvideClips({"save3"});
    Start(RunType::RELIVE);
    // Worked through for the 3 second clip: "one" comes at 0, "two" at 1, and the clip starts at
    // 2. Its caption is due 0.4 seconds before the end, at 4.6. The clip ends at 5, and after one
    // more text wait "after" follows at 6.
    PlayMinute({{Text("one"), Text("two"), Text("save", "save3"), Text("after")}});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].first, "one");
    EXPECT_EQ(shown[1].first, "two");
    EXPECT_EQ(shown[2].first, "save");
    EXPECT_EQ(shown[3].first, "after");
    // A replay text waits 1 s; the 3 s save clip's caption is due 0.4 s before its end; the rest follows
    // the clip's end and one more text wait.
    const float length = 3;
    EXPECT_NEAR(At(1), 1, 0.1);
    EXPECT_NEAR(At(2), 2 + length + ClipViewer::GetClipTiming("save3", length).textStart, 0.15);
    EXPECT_NEAR(At(3), 2 + length + 1, 0.2);
    EXPECT_FALSE(controller->runningListActions);
}

TEST_F(MatchSlideTest, AListWhoseClipIsNotPreparedIsShownAsTexts) {
    Start(RunType::RELIVE);
    // The warning has to be announced before the minute is played, since the missing template is
    // reported while the slide works through the list.
    world.ExpectLog("no clip template Clips/no_such_clip", platform::LogLevel::Warning);
    // The second list shows that a missing clip holds up neither the rest of its own list nor the
    // lists after it.
    PlayMinute({{Text("kick", "no_such_clip"), Text("then")}, {Text("next list")}});
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].first, "kick");
    EXPECT_EQ(shown[2].first, "next list");
    // The flag tells that the slide finished the minute itself and the loop in PlayMinute did not
    // just run out of steps.
    EXPECT_FALSE(controller->sequenceActive);
}

TEST_F(MatchSlideTest, AReplayPausesItsClockForTheMinute) {
    Start(RunType::RELIVE);
    controller->Play();
    // Starts as true, so the check below fails if the listener is not called at all. The value is
    // taken while the text is shown; afterwards the clock must run again without another call to
    // Play.
    bool runningDuring = true;
    controller->OnMatchAction.Add([&](const Action&) { runningDuring = controller->_running; });
    PlayMinute({{Text("only texts")}});
    EXPECT_FALSE(runningDuring);
    EXPECT_TRUE(controller->_running);
}

// Lighting "h3" puts out "a1" from before. A code with an unknown letter, "x7", is ignored and
// leaves the zone lit. A code with a known side but no such zone, "h99", puts out the old zone and
// lights no other.
TEST_F(MatchSlideTest, ZonesLightOneAtATime) {
    Start(RunType::LIVEMATCH);
    slide->DoEffects("a1");
    slide->DoEffects("h3");
    for (auto* zone :
         {slide->H1, slide->H2, slide->H4, slide->H5, slide->A1, slide->A2, slide->A3, slide->A4, slide->A5})
        EXPECT_FALSE(zone->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(slide->H3->GetSceneObject().ActiveSelf());
    slide->DoEffects("x7");
    EXPECT_TRUE(slide->H3->GetSceneObject().ActiveSelf());
    slide->DoEffects("h99");
    EXPECT_FALSE(slide->H3->GetSceneObject().ActiveSelf());
}

// Rows are kept per player, in the order of their first event. The goal of minute 12 opens the
// first row, the red card of 23 the second, and the goal of 67 joins the first, giving "12',67'".
// The red card's row shows 24', one more than the minute it is stored under.
TEST_F(MatchSlideTest, TwoGoalsOfOnePlayerShareARowAndASendingOffShowsTheNextMinute) {
    Start(RunType::LIVEMATCH);
    const auto home = controller->HomeClub();
    const auto scorer = home->players.at(3);
    auto goal = std::make_shared<MatchReport::Shot>();
    goal->team = home->ID;
    goal->player = scorer->id;
    goal->goal = true;
    auto& stats = controller->matchStats[home->ID];
    stats.scoredPlayers[12].push_back(goal);
    stats.scoredPlayers[67].push_back(goal);
    // A sending-off is stored as the name to show, where a goal carries the player's id and the
    // row has to look the name up.
    stats.redCardPlayers[23].push_back("Brandt");
    // The statistics are complete before the first event, so each event must add only what belongs
    // to its own minute.
    for (int min : {12, 23, 67})
        controller->OnEndMatchAction.Invoke(min);
    ASSERT_EQ(slide->playerScoredHome.size(), 2u);
    EXPECT_EQ(slide->playerScoredHome[0]->gameMinute->GetText(), "12',67'");
    EXPECT_EQ(slide->playerScoredHome[0]->playerName->GetText(),
              scorer->GetName(Player::Names::NameType::LAST));
    EXPECT_EQ(slide->playerScoredHome[1]->gameMinute->GetText(), "24'");
    EXPECT_EQ(slide->playerScoredHome[1]->playerName->GetText(), "Brandt");
    EXPECT_FALSE(slide->playerScoredHome[1]->ball->ActiveSelf());
    EXPECT_TRUE(slide->playerScoredAway.empty());
}

TEST_F(MatchSlideTest, ASendingOffWithTheTacticsEditorOpenReopensItLiveOnly) {
    LiveTactics_Modal::RegisterTemplate();
    // The replay comes first and must leave no modal behind. Both flags are set alike in the two
    // rounds, so the running type alone decides whether the editor is opened again.
    for (RunType type : {RunType::RELIVE, RunType::LIVEMATCH}) {
        Start(type);
        controller->tacticalChange = true;
        controller->tacticsModalOpen = true;
        controller->OnMatchAction.Invoke(Text("sent off"));
        world.Step();
        auto* modals = ModalManager::Instance();
        // Null when no modal is open or when the open one is of another type.
        auto* modal = dynamic_cast<LiveTactics_Modal*>(modals->CurrentModal());
        if (type == RunType::LIVEMATCH) {
            ASSERT_NE(modal, nullptr);
            EXPECT_TRUE(modals->ModalIsVisible());
            EXPECT_EQ(modal->controllerPrivate.Get(), controller);
            EXPECT_TRUE(modal->resetPanel->ActiveSelf());
            // The live slide uses the request up, so the next action does not open the editor once
            // more. In a replay the request is left as it was.
            EXPECT_FALSE(controller->tacticalChange);
            // The modal belongs to the manager and not to the page, so destroying the page would
            // not close it.
            ModalManager::Instance()->ForceHide();
        } else {
            EXPECT_FALSE(modals->ModalIsVisible());
            EXPECT_TRUE(controller->tacticalChange);
        }
        page->Destroy();
        world.Step();
    }
}

TEST_F(MatchSlideTest, TheDarkeningLayerIgnoresWhistleTacticsAndHalfTime) {
    Start(RunType::LIVEMATCH);
    auto* mask = slide->matchClipDarkeningMask;
    using Effect = MatchControllerData::MatchEffect;
    for (Effect effect : {Effect::REFBLOW, Effect::TACTICSCHANGE, Effect::HALFTIME}) {
        controller->OnMatchEffectWithMatchClipStart.Invoke(effect);
        // Long enough for the layer to fade in fully, as the goal below shows by reaching alpha 1
        // in the same time. A layer that started at one of these three effects would be seen here.
        world.Advance(0.3);
        EXPECT_FALSE(mask->GetSceneObject().ActiveSelf());
    }
    controller->OnMatchEffectWithMatchClipStart.Invoke(Effect::GOAL);
    world.Advance(0.3);
    EXPECT_TRUE(mask->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(mask->Alpha(), 1);
    // The event names no effect: ending the goal fades the layer out and then switches it off, so
    // it no longer covers the page.
    controller->OnMatchEffectEnd.Invoke();
    world.Advance(0.3);
    EXPECT_FALSE(mask->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Quorvela::match_page_test
