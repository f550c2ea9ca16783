/*
 * Tests the handshake mini game at three depths: the rule functions on bare numbers, the whole
 * game on its page, and its text box and tutorial hand on their own. The game tests share a
 * fixture that opens the page, waits until play has begun and stops the sponsor's hand. A test
 * then typically places that hand for the score it wants, runs a frame and strikes the deal.
 * Outcomes are read from the game's fields, its labels and the stored settings. Tests move time by
 * stepping or advancing the world, so their waits have to outlast the game's own delays.
 */
#include "tests/club/sponsor/HandshakeScript.h"
#include "tests/club/sponsor/SponsorScene.h"

#include "club/sponsor/HandshakeRules.h"
#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/sponsor/NegotationDistractionScript.h"
#include "club/sponsor/TutorialHandController.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/effects/StateAnimator.h"

#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_overlays {
namespace {

using platform::Settings;
using testing_handshake::DragManagerTo;

// The sponsor's hand x for a score, in the middle of its band.
float XForScore(int score) {
    // Each score covers 1 / 0.048543688, about 20.6 units, counted from -412. Score 5 gives -412 +
    // 5.5 * 20.6, about -298.7. The added half keeps x away from a band's edge, where rounding
    // could tip it into the neighbouring score.
    return -412.0f + (static_cast<float>(score) + 0.5f) / 0.048543688f;
}

class HandshakeGameTest : public SponsorScene {
protected:
    void SetUp() override {
        SponsorScene::SetUp();
        // Without this mark the start button opens the tutorial instead of a round, and the check
        // in Playing would fail. The first-visit test sets it back to 0 for that reason.
        Settings::SetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 1);
    }
    MinigameHandshake* OpenGame() {
        pages->ShowPage(PageState::MINIGAME_SPONSOR, PageOptions::GetInstance(), false);
        world.Advance(0.5);
        return ShownSlide<MinigameHandshake>();
    }
    // Starts a game and waits for the "go" sign to pass; the sponsor's hand then stands still unless
    // the test lets it move.
    MinigameHandshake* Playing(bool frozen = true) {
        // Each call shows the page again, so tests that loop take a new pointer from here on every
        // pass.
        auto* game = OpenGame();
        Click(game->startNegotiationButton);
        world.Advance(2.4);
        // A fatal ASSERT returns without a value, so it cannot be used in a function that returns
        // a pointer. A failure here is reported, but the test runs on.
        EXPECT_TRUE(game->playing);
        if (frozen)
            game->tuning.lureSpeed = game->tuning.retreatSpeed = 0;
        return game;
    }
    // Sets the local x directly, past the step rules, and keeps y and z. The score label follows
    // on the next step, so tests run a frame between this and DealStruck.
    static void PutSponsorAt(MinigameHandshake* game, float x) {
        auto p = game->negotiatorHand->GetTransform().LocalPosition();
        game->negotiatorHand->GetTransform().SetLocalPosition({x, p.y, p.z});
    }
    // Drops the rich text markup, so that a test compares the words and not the styling around
    // them.
    static std::string Plain(const platform::Text* text) {
        return platform::RichText::Plain(text->GetText());
    }
    static std::string BoxText(MiniGameTextBoxSystem* box) { return Plain(box->textBoxText); }
};

TEST(HandshakeRulesTest, ScoresGradesAndClamps) {
    // Scores count bands from -412 and drop the fraction: -308 lies 104 units in, and 104 / 20.6
    // is about 5.05, so the score is 5.
    const std::pair<float, int> scores[] = {{-411.9f, 0}, {-308, 5}, {-200, 10},
                                            {-100, 15},   {0, 20},   {412, 40}};
    for (auto [x, score] : scores)
        EXPECT_EQ(HandshakeRules::Score(x), score) << x;
    // The pairs 109 and 110, 115 and 116, 119 and 120 sit on both sides of a grade's lower limit,
    // so shifting one of these limits by a single point fails here.
    const std::pair<int, const char*> grades[] = {{100, "More Practice Needed"},
                                                  {103, "Well Done"},
                                                  {109, "Well Done"},
                                                  {110, "Great"},
                                                  {115, "Great"},
                                                  {116, "Awesome"},
                                                  {119, "Awesome"},
                                                  {120, "Fantastic"}};
    for (auto [result, grade] : grades)
        EXPECT_EQ(std::string(HandshakeRules::GradeTerm(result)),
                  std::string("Players/Training/MiniGame/") + grade);
    // At least 400 right of the sponsor, then within -8 to 412; the last clamp wins.
    const struct {
        float wanted, sponsor, x;
    } clamps[] = {{-300, -411.9f, -8}, {0, -300, 100}, {500, -300, 412}, {300, 100, 412}, {30, -411.9f, 30}};
    // For {-300, -411.9} the gap rule gives -11.9 and the lower bound lifts it to -8. For {300,
    // 100} the gap rule asks for 500 and the upper bound cuts it to 412, which leaves the hands
    // only 312 apart.
    for (const auto& c : clamps)
        EXPECT_FLOAT_EQ(HandshakeRules::ClampManagerX(c.wanted, c.sponsor), c.x)
            << c.wanted << " " << c.sponsor;
    // The first case is the plain sum, 4 + 1 = 5. The second stops at 6 although its sum is 12.
    EXPECT_FLOAT_EQ(HandshakeRules::DragWorldX(4, 1), 5);
    EXPECT_FLOAT_EQ(HandshakeRules::DragWorldX(12, 0), 6);
    // The range 100 to 140 matches 100 plus a score of 0 to 40.
    EXPECT_EQ(HandshakeRules::ClampResult(999), 140);
    EXPECT_EQ(HandshakeRules::ClampResult(0), 100);
}

TEST(HandshakeRulesTest, TheSponsorIsLuredInsideTheWindowStillJustBeyondItAndWithdrawsWhenDistracted) {
    const HandshakeRules::Tuning tuning;
    const auto lured = HandshakeRules::Step(tuning, {.sponsorX = -100, .managerX = 305});
    EXPECT_GT(lured.sponsorX, -100) << "gap 405: the lure's peak";
    EXPECT_FLOAT_EQ(lured.lureSpeed, std::min(1.5f, tuning.lureSpeed * 21));
    // The window's width is read from a step instead of being written out, so the two checks below
    // keep their meaning when the tuning changes: 10 units beyond the edge the hand rests, 25
    // beyond it withdraws.
    const auto window = HandshakeRules::Step(tuning, {.sponsorX = -100, .managerX = 300}).lureWindow;
    EXPECT_FLOAT_EQ(HandshakeRules::Step(tuning, {.sponsorX = -100, .managerX = -100 + window + 10}).sponsorX,
                    -100);
    EXPECT_LT(HandshakeRules::Step(tuning, {.sponsorX = -100, .managerX = -100 + window + 25}).sponsorX,
              -100);
    // This case and the next both have a gap of 405, which lures the hand when nothing distracts
    // it. Only the sponsor's position differs: at -100 it withdraws at full speed, at -300 at
    // half.
    EXPECT_FLOAT_EQ(
        HandshakeRules::Step(tuning, {.sponsorX = -100, .managerX = 305, .distracted = true}).sponsorX,
        -100 - tuning.retreatSpeed);
    EXPECT_FLOAT_EQ(
        HandshakeRules::Step(tuning, {.sponsorX = -300, .managerX = 105, .distracted = true}).sponsorX,
        -300 - tuning.retreatSpeed / 2);
    // A warning also stops the lure at this gap, but unlike a distraction it causes no retreat.
    EXPECT_FLOAT_EQ(
        HandshakeRules::Step(tuning, {.sponsorX = -100, .managerX = 305, .warning = true}).sponsorX, -100);
    EXPECT_FLOAT_EQ(HandshakeRules::Step(tuning, {.sponsorX = -411.9f, .managerX = 411.9f}).sponsorX, -411.9f)
        << "at rest nothing withdraws further";
}

TEST_F(HandshakeGameTest, TheLabelFollowsTheSponsorsHandOnEachStep) {
    auto* game = Playing();
    // The label shows 100 plus the score, so -308, which scores 5, reads 105%.
    for (auto [x, label] : {std::pair{-411.9f, "100%"}, {-308.0f, "105%"}, {0.0f, "120%"}}) {
        PutSponsorAt(game, x);
        world.Step();
        EXPECT_EQ(Plain(game->dealScoreLabel), label);
    }
}

TEST_F(HandshakeGameTest, AnEarlyTouchWarnsOnceUntilTheManagerPullsBack) {
    auto* game = Playing();
    // A touch at score 5 still draws the warning; the next test starts from 6, where the touch
    // ends the game.
    PutSponsorAt(game, XForScore(5));
    world.Step();
    game->DealStruck(false);
    EXPECT_TRUE(game->warningModeOn);
    EXPECT_TRUE(game->tutorialTextBoxSmall->GetSceneObject().ActiveSelf());
    EXPECT_EQ(BoxText(game->tutorialTextBoxSmall),
              "Not yet! Pull your hand back and lure the sponsor further for a better deal.");
    game->DealStruck(false);
    EXPECT_FALSE(game->gameEnded) << "touches during the warning are ignored";
    // Ending the warning takes a gap wider than 450. With the sponsor near -298.7, a manager's x
    // of about 151.3 is not enough, while 171.3 is.
    DragManagerTo(game, game->SponsorX() + 450);
    EXPECT_TRUE(game->warningModeOn);
    DragManagerTo(game, game->SponsorX() + 470);
    EXPECT_FALSE(game->warningModeOn);
    EXPECT_TRUE(game->warningModeCompleted);
    // The warning has been used up, so the same touch at the same score now closes the deal and
    // stores 100 + 5.
    game->DealStruck(false);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_SCORE), 105);
}

TEST_F(HandshakeGameTest, TheHandsTouchingStrikesTheDealAtOnceAboveFive) {
    auto* game = Playing();
    PutSponsorAt(game, XForScore(6));
    DragManagerTo(game, game->SponsorX() + 300); // clamped to the 400 gap
    EXPECT_FLOAT_EQ(game->ManagerX(), game->SponsorX() + 400);
    world.Step(2);
    EXPECT_FALSE(game->gameEnded) << "400 apart the hands do not meet";
    // Playing set this speed to 0. Raising it lets the sponsor's hand cross the gap by itself, so
    // the touch is found by the game and not by a direct call to DealStruck.
    game->tuning.lureSpeed = 1.5f;
    world.Step(60);
    EXPECT_TRUE(game->gameEnded) << "the sponsor's hand reached the manager's";
    EXPECT_FALSE(game->warningModeCompleted && game->warningModeOn);
    // The hand moves right until it meets the manager's, which can only raise the score from 6.
    // The exact value depends on the frame of the touch, hence a lower limit.
    EXPECT_GE(Settings::GetInt(Sponsor_Slide::KEY_SCORE), 106);
}

TEST_F(HandshakeGameTest, TimeRunningOutAtThreeStrikesTheDealWithoutAWarning) {
    auto* game = Playing();
    PutSponsorAt(game, XForScore(3));
    // No hand is touched here; the wait outlasts the round's clock. With both speeds at 0 the
    // score is still 3 at the end, which gives 103 and "+3%".
    world.Advance(20.2);
    EXPECT_TRUE(game->gameEnded);
    EXPECT_FALSE(game->warningModeOn);
    EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_SCORE), 103);
    EXPECT_EQ(BoxText(game->finalDealTextBox), "Well done \n+3%");
}

TEST_F(HandshakeGameTest, SkipsGiveTheFixedResult) {
    for (bool tutorialSkip : {false, true}) {
        SCOPED_TRACE(tutorialSkip);
        // The first pass leaves KEY_SKIPPED at 1, so both marks are cleared to show which one the
        // current pass writes.
        Settings::SetInt(Sponsor_Slide::KEY_SKIPPED, 0);
        Settings::SetInt(Sponsor_Slide::KEY_SKIPPED_TUTORIAL, 0);
        // These are static and must be set before the page opens, because the test expects a
        // different skip button to be showing in each case.
        TutorialManager::TutorialInProgress = tutorialSkip;
        TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_SPONSOR_MINIGAME_COMPLETED;
        auto* game = Playing();
        auto* skip = tutorialSkip ? game->skipButtonTutorial : game->skipNegotiation;
        ASSERT_TRUE(skip->GetSceneObject().ActiveSelf());
        Click(skip);
        EXPECT_TRUE(game->gameEnded);
        EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_SCORE), 110);
        EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_SKIPPED), tutorialSkip ? 0 : 1);
        EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_SKIPPED_TUTORIAL), tutorialSkip ? 1 : 0);
        EXPECT_EQ(BoxText(game->finalDealTextBox), "Great \n+10%");
        EXPECT_FALSE(game->confettiMachine->ActiveSelf());
        world.Advance(2.5);
        EXPECT_EQ(ShownPage(), PageState::CLUB_SPONSOR);
    }
}

TEST_F(HandshakeGameTest, ConfettiAboveOneHundredEighteenAndTheLongerHandOver) {
    // Confetti has its own limit, apart from the grades: 118 and 119 are both "Awesome", but only
    // 119 brings it.
    const struct {
        int score;
        bool confetti;
        const char* grade;
    } cases[] = {
        {18, false, "Awesome"}, {19, true, "Awesome"}, {20, true, "Fantastic"}, {15, false, "Great"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        auto* game = Playing();
        PutSponsorAt(game, XForScore(c.score));
        world.Step();
        game->DealStruck(false);
        EXPECT_EQ(game->confettiMachine->ActiveSelf(), c.confetti);
        // The box goes on with the percentage after the grade, so only the beginning of its text
        // is compared.
        EXPECT_EQ(BoxText(game->finalDealTextBox).substr(0, std::string(c.grade).size()), c.grade);
        // This wait lies between the two delays: past the ordinary hand-over after 2 seconds,
        // short of the 4 seconds with confetti. The 2 seconds added below make 4.5, which is past
        // both.
        world.Advance(2.5);
        EXPECT_EQ(ShownPage() == PageState::CLUB_SPONSOR, !c.confetti) << "confetti holds the result 4 s";
        world.Advance(2);
        EXPECT_EQ(ShownPage(), PageState::CLUB_SPONSOR);
        EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_PLAYED), 1);
        EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_ANIMATED), 1)
            << "written 0 at the hand-over, 1 by the page";
        EXPECT_TRUE(ShownSlide<Sponsor_Slide>()->negotiationNumberHasNotBeenAnimatedYet);
    }
}

TEST_F(HandshakeGameTest, TheFirstVisitOffersARetryUntilTheManagerLeaves) {
    Settings::SetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 0);
    auto* game = OpenGame();
    Click(game->startNegotiationButton);
    EXPECT_EQ(Settings::GetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED), 1);
    world.Advance(1);
    ASSERT_EQ(game->currentTutorialStep, 1) << "the first start teaches first";
    world.Advance(1);
    game->GoToNextTutorialStep();
    ASSERT_TRUE(game->skipHowToButton->GetSceneObject().ActiveSelf());
    Click(game->skipHowToButton);
    world.Advance(3.5);
    ASSERT_TRUE(game->playing);
    // Two rounds show that the offer comes back after a retry, whatever "Once" in the button's
    // name suggests.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The first start led into the tutorial, so Playing could not be used and the hand is
        // stopped here instead.
        game->tuning.lureSpeed = game->tuning.retreatSpeed = 0;
        PutSponsorAt(game, XForScore(5));
        // Marks the warning as already given. Otherwise DealStruck at score 5 would warn and leave
        // the round open, and no retry would be offered.
        game->warningModeCompleted = true;
        world.Step();
        game->DealStruck(false);
        EXPECT_TRUE(game->retryHolder->ActiveSelf());
        world.Advance(5);
        EXPECT_EQ(ShownPage(), PageState::MINIGAME_SPONSOR) << "the retry offer waits";
        Click(game->retryOnceButton);
        world.Advance(3.5);
        EXPECT_TRUE(game->playing);
    }
    game->tuning.lureSpeed = game->tuning.retreatSpeed = 0;
    PutSponsorAt(game, XForScore(5));
    game->warningModeCompleted = true;
    world.Step();
    game->DealStruck(false);
    // Proceeding does not wait for the usual delay; two frames are enough to change the page.
    Click(game->proceedOnceButton);
    world.Step(2);
    EXPECT_EQ(ShownPage(), PageState::CLUB_SPONSOR);

    // A later visit hands a 105 over after 2 seconds.
    auto* later = Playing();
    PutSponsorAt(later, XForScore(5));
    later->warningModeCompleted = true;
    world.Step();
    later->DealStruck(false);
    // The first start set KEY_TUTORIAL_COMPLETED to 1, so this visit counts as a later one and
    // gets no offer.
    EXPECT_FALSE(later->retryHolder->ActiveSelf());
    world.Advance(2.2);
    EXPECT_EQ(ShownPage(), PageState::CLUB_SPONSOR);
}

TEST_F(HandshakeGameTest, ADistractionComesOnlyAboveSevenAndStopsTheLureUntilTappedAway) {
    auto* game = Playing();
    for (int score : {7, 8}) {
        SCOPED_TRACE(score);
        PutSponsorAt(game, XForScore(score));
        // Forces the timer to expire. It starts again at both scores, but only 8 brings a
        // distraction. The 0.1 allows for time that the frame itself may take off the new value.
        game->timeUntilNextDistraction = 0;
        world.Step();
        EXPECT_GE(game->timeUntilNextDistraction, game->tuning.distractionMinTimer - 0.1f);
        EXPECT_EQ(game->isDistracted, score == 8);
    }
    // The test does not assume which distraction was picked, so it looks for the one that is
    // running.
    NegotationDistractionScript* active = nullptr;
    for (auto* d : game->distractions)
        if (d->isDistracting)
            active = d;
    ASSERT_NE(active, nullptr);
    game->tuning.lureSpeed = 1;
    // With no retreat a distracted hand stays exactly where it is, so a change in x could only
    // come from the lure, which the gap of 405 would otherwise start.
    game->tuning.retreatSpeed = 0;
    DragManagerTo(game, game->SponsorX() + 405);
    const float before = game->SponsorX();
    world.Step(3);
    EXPECT_FLOAT_EQ(game->SponsorX(), before) << "no lure while distracted";
    active->DeactivateDistraction();
    EXPECT_FALSE(game->isDistracted);
    DragManagerTo(game, game->SponsorX() + 405);
    world.Step(3);
    EXPECT_GT(game->SponsorX(), before);
}

TEST_F(HandshakeGameTest, ADistractionBlinksTwentyCyclesOverItsWholeLife) {
    auto* game = Playing();
    auto* distraction = game->distractions[0];
    distraction->ActivateDistraction();
    world.Advance(6); // 12 cycles
    distraction->DeactivateDistraction();
    // Twenty cycles are 40 halves. Six seconds use 12 cycles, or 24 halves, which leaves 16; the
    // tolerance of 1 covers a half that is just changing.
    const int left = distraction->BlinkHalvesLeft();
    EXPECT_NEAR(left, 16, 1);
    world.Advance(2);
    EXPECT_EQ(distraction->BlinkHalvesLeft(), left) << "a pause keeps its place";
    distraction->ActivateDistraction();
    // Six more seconds would use 24 halves, but only 16 are left, so the count stops at 0.
    // Activating again afterwards does not refill it.
    world.Advance(6);
    EXPECT_EQ(distraction->BlinkHalvesLeft(), 0);
    distraction->DeactivateDistraction();
    distraction->ActivateDistraction();
    world.Advance(1);
    EXPECT_EQ(distraction->BlinkHalvesLeft(), 0);
}

TEST_F(HandshakeGameTest, TheTutorialSnapsStepFiveAtTwentyThreeAndUsesTheThirdDistraction) {
    auto* game = OpenGame();
    Click(game->howToPlayButton);
    world.Advance(1);
    ASSERT_EQ(game->currentTutorialStep, 1);
    game->GoToNextTutorialStep();
    EXPECT_EQ(game->currentTutorialStep, 1) << "the first tap counts only after half a second";
    for (int step = 2; step <= 5; ++step) {
        world.Advance(1.2);
        game->GoToNextTutorialStep();
        ASSERT_EQ(game->currentTutorialStep, step);
    }
    world.Step();
    game->GoToNextTutorialStep();
    EXPECT_EQ(game->currentTutorialStep, 5) << "step 5 waits for the drag";
    DragManagerTo(game, 30);
    EXPECT_EQ(game->currentTutorialStep, 5);
    // Step 5 ends once the hand is dragged to 23 or less: 30 is too far right, while 22 passes and
    // is set back to exactly 23.
    DragManagerTo(game, 22);
    EXPECT_EQ(game->currentTutorialStep, 6);
    EXPECT_FLOAT_EQ(game->ManagerX(), 23);
    // The tutorial moves the score by itself while this test just waits: up to 105%, down to 102%
    // under the distraction, and later to 106%.
    world.Advance(4);
    EXPECT_EQ(Plain(game->dealScoreLabel), "105%");
    game->GoToNextTutorialStep();
    ASSERT_EQ(game->currentTutorialStep, 7);
    EXPECT_TRUE(game->distractions[2]->isDistracting);
    EXPECT_FALSE(game->distractions[0]->isDistracting);
    world.Advance(1);
    EXPECT_EQ(Plain(game->dealScoreLabel), "102%");
    game->GoToNextTutorialStep();
    EXPECT_EQ(game->currentTutorialStep, 7) << "step 7 waits for the tap on the distraction";
    // Stands in for the player's tap. It moves the tutorial on directly, without
    // GoToNextTutorialStep.
    game->distractions[2]->DeactivateDistraction();
    EXPECT_EQ(game->currentTutorialStep, 8);
    for (int step = 9; step <= 10; ++step) {
        world.Advance(2.7);
        game->GoToNextTutorialStep();
        ASSERT_EQ(game->currentTutorialStep, step);
    }
    world.Advance(1.7);
    EXPECT_EQ(Plain(game->dealScoreLabel), "106%");
    EXPECT_FALSE(game->playing) << "the game does not play during the tutorial";
    Click(game->skipHowToButton);
    world.Advance(3.5);
    EXPECT_FALSE(game->tutorialModeOn);
    EXPECT_TRUE(game->playing);
}

TEST(MiniGameTextBoxTest, LinesEffectsAndTheKeepFlag) {
    testing_support::TestWorld world;
    auto* box = MiniGameTextBoxSystem::Build(nullptr, "box", 400, 200);
    box->GetSceneObject().SetActive(true);
    // The third argument switches the effects on, and the fourth keeps the box alive after it is
    // hidden.
    box->SetBoxInfo("Great", "+10%", true, true);
    EXPECT_EQ(box->textBoxText->GetText(), "Great \n+10%");
    for (auto* effect : {box->vertUpperSfx, box->vertLowerSfx, box->particleSystemObj})
        EXPECT_TRUE(effect->ActiveSelf());
    box->SetBoxInfo("Again", "", false, true);
    EXPECT_EQ(box->textBoxText->GetText(), "Again");
    EXPECT_TRUE(box->vertUpperSfx->ActiveSelf()) << "effects are only switched on";
    box->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(box->GetSceneObject().DestroyPending());

    auto* loose = MiniGameTextBoxSystem::Build(nullptr, "loose", 400, 200);
    loose->GetSceneObject().SetActive(true);
    loose->SetBoxInfo("Well done", "", false, false);
    EXPECT_FALSE(loose->vertUpperSfx->ActiveSelf());
    // The box may be gone after the next step, so its end is checked through a weak handle and not
    // through the raw pointer.
    auto handle = loose->GetSceneObject().WeakThis();
    loose->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(handle.Alive()) << "an unkept box destroys itself when hidden";
}

TEST(TutorialHandControllerTest, AnUnknownStateReplaysTheLastOne) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("hand");
    auto* hand = object->AddComponent<TutorialHandController>();
    hand->animator = object->AddComponent<StateAnimator>();
    EXPECT_TRUE(hand->animatorStateString.empty());
    hand->SetupHand(TutorialHandController::TutorialHandState::CLICK);
    EXPECT_EQ(hand->animator->CurrentState(), "handClickAnimation");
    // 7 is no state the controller knows. The call neither fails nor clears the animation; the one
    // chosen last plays again.
    hand->SetupHand(static_cast<TutorialHandController::TutorialHandState>(7));
    EXPECT_EQ(hand->animator->CurrentState(), "handClickAnimation");
    hand->SetupHand(TutorialHandController::TutorialHandState::LONG_PRESS_TWEEN_TACTICS);
    EXPECT_EQ(hand->animatorStateString, "LongPressTweenAnimation");
}

} // namespace
} // namespace Quorvela::testing_overlays
