/*
 * Checks the dribbling minigame on two levels: the rule functions alone, with fixed numbers, and
 * the running slide on its page against a fake server. The slide tests set the player's progress
 * flags, open the page, click start and then drive the game with presses and simulated time.
 * Outcomes are read from the slide's own fields and from the form fields of the requests that the
 * fake client recorded. The waits are chosen to fall just before and just after a delay, so
 * changing a delay in the game means changing the waits here.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/training/Blip.h"
#include "club/training/ConeMovement.h"
#include "club/training/DoubleDribbleEnemyMovement.h"
#include "club/training/DoubleDribblePlayerMovement.h"
#include "club/training/DoubleDribbleRules.h"
#include "club/training/DoubleDribbleUI.h"
#include "club/training/HandClickDribble.h"
#include "club/training/ParticleTriggerMiniGame.h"
#include "club/training/StatOverlayScript.h"
#include "club/training/TexScroll.h"
#include "platform/scene3d/ParticleSystem.h"
#include "ui/effects/StateAnimator.h"

#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "shop/modal/Shop_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using State = DoubleDribbleUI::GameState;
namespace Rules = DoubleDribbleRules;

constexpr char kDribbleRun[] = "/api/v1/training/run-training";

TEST(DoubleDribbleRulesTest, ScoresTurnIntoResultsAndGradesByTheTable) {
    struct Case {
        float shown;
        float result;
        const char* term;
        int bonus;
    };
    // Most rows sit in pairs on both sides of a step, such as 117 and 118 or 189 and 190. 151 and
    // 152 share a grade but give 109 and 110, the two sides of the first game's retry limit.
    for (const Case& c : std::vector<Case>{
             {95, 100, "Players/Training/MiniGame/More Practice Needed", 0},
             {117, 100, "Players/Training/MiniGame/More Practice Needed", 0},
             {118, 101, "Players/Training/MiniGame/Decent Skills", 1},
             {144, 107, "Players/Training/MiniGame/Decent Skills", 7},
             {145, 108, "Players/Training/MiniGame/Nice Run", 8},
             {151, 109, "Players/Training/MiniGame/Nice Run", 9},
             {152, 110, "Players/Training/MiniGame/Nice Run", 10},
             {167, 113, "Players/Training/MiniGame/Nice Run", 13},
             {168, 114, "Players/Training/MiniGame/Great Flair", 14},
             {182, 117, "Players/Training/MiniGame/Great Flair", 17},
             {183, 118, "Players/Training/MiniGame/Amazing Skills", 18},
             {187, 119, "Players/Training/MiniGame/Amazing Skills", 19},
             {189, 119, "Players/Training/MiniGame/Amazing Skills", 19},
             {190, 120, "Players/Training/MiniGame/World Class", 20},
         }) {
        const auto grade = Rules::GradeOf(c.shown);
        EXPECT_EQ(grade.result, c.result) << c.shown;
        EXPECT_EQ(grade.term, c.term) << c.shown;
        // In each row the bonus is the result less 100, the percentage the end text shows.
        EXPECT_EQ(grade.bonus, c.bonus) << c.shown;
    }
}

TEST(DoubleDribbleRulesTest, IntensityAndTheShownScore) {
    // The first second counts as one: 9 points there are 0.984375, a shown 189; 10 are full.
    EXPECT_FLOAT_EQ(Rules::Intensity(9, 0.5f, false, 8), 0.984375f);
    // 95 * 0.984375 + 95 is 188.52, which rounds to 189: 95 is the base and up to 95 more comes
    // from intensity.
    EXPECT_EQ(Rules::ShownScore(95 * Rules::Intensity(9, 0.5f, false, 8) + 95), 189);
    // 10 * 0.875 / 8 would be 1.09, so this also checks the cap at 1.
    EXPECT_EQ(Rules::Intensity(10, 1, false, 8), 1);
    EXPECT_FLOAT_EQ(Rules::Intensity(9, 2, false, 8), 9 / 2.0f * 0.875f / 8);
    // Leniently the first 1.25 s count as one second, and fewer points reach the top.
    EXPECT_FLOAT_EQ(Rules::Intensity(4, 1.25f, true, 8), 4 * 1.35f / 8);
    // Lenient time is stretched: 2.5 s count as 2, just as 1.25 s count as 1, and the factor is
    // 1.35 instead of 0.875.
    EXPECT_FLOAT_EQ(Rules::Intensity(5, 2.5f, true, 8), 5 / 2.0f * 1.35f / 8);
    // No points at time zero must give 0, not the NaN of 0 / 0; the one-second minimum sees to
    // that.
    EXPECT_EQ(Rules::Intensity(0, 0, false, 8), 0);
    EXPECT_EQ(Rules::Intensity(5, 1, false, 0), 1) << "a zero divisor saturates, it never goes NaN";
    // Halves go to the even neighbour; nothing shows above 190.
    EXPECT_EQ(Rules::ShownScore(150.5f), 150);
    // Together with 150.5 this tells the rule apart from rounding halves up, which would turn
    // 150.5 into 151.
    EXPECT_EQ(Rules::ShownScore(151.5f), 152);
    EXPECT_EQ(Rules::ShownScore(189.5f), 190);
    EXPECT_EQ(Rules::ShownScore(230), 190);
    // The tutorial's intensity follows the taps left.
    EXPECT_FLOAT_EQ(Rules::TutorialIntensity(true, 4), 0.2f);
    // While the first argument is true, fewer taps left mean more intensity, from 0.2 at four to
    // 0.8 at none; when it is false the result is full.
    EXPECT_FLOAT_EQ(Rules::TutorialIntensity(true, 0), 0.8f);
    EXPECT_FLOAT_EQ(Rules::TutorialIntensity(false, 1), 1);
}

TEST(DoubleDribbleRulesTest, HitsPraisesAndTheTacklersTimetable) {
    struct Hit {
        int held, loss;
        bool lenient;
        int left;
    };
    // A hit takes the loss but leaves at least 1 point to a player who had any: 21 - 20 is 1, and
    // 20 - 20 is raised to 1. Zero stays zero. In the lenient row 15 held against a loss of 20
    // stay 15.
    for (const Hit& h : std::vector<Hit>{
             {30, 20, false, 10},
             {21, 20, false, 1},
             {20, 20, false, 1},
             {15, 20, false, 1},
             {2, 20, false, 1},
             {1, 20, false, 1},
             {0, 20, false, 0},
             {15, 20, true, 15},
         })
        EXPECT_EQ(Rules::PointsAfterHit(h.held, h.loss, h.lenient), h.left) << h.held << " held";

    platform::Random::InitState(7);
    // -1 stands for no praise, both as the answer for an empty list and as the previous pick when
    // there was none.
    EXPECT_EQ(Rules::PickPraise(0, -1), -1);
    EXPECT_EQ(Rules::PickPraise(1, 0), 0) << "a single term is shown again rather than looping for ever";
    // The draw is random, so it is repeated: with two terms and 0 shown last only 1 remains, with
    // three and 1 shown last either 0 or 2 may come.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Rules::PickPraise(2, 0), 1);
        EXPECT_NE(Rules::PickPraise(3, 1), 1);
    }

    platform::Random::InitState(7);
    const auto delays = Rules::SpawnDelays(5);
    ASSERT_EQ(delays.size(), 5u);
    // The last delay is zero, so five tacklers have four real gaps between them.
    EXPECT_EQ(delays.back(), 0);
    for (std::size_t i = 0; i + 1 < delays.size(); ++i) {
        EXPECT_GE(delays[i], 0.65f);
        EXPECT_LE(delays[i], 1.65f);
    }
    const float length = Rules::GameLength(delays);
    // The bounds are the four gaps plus 3 s: 4 * 0.65 + 3 = 5.6 and 4 * 1.65 + 3 = 9.6.
    EXPECT_GE(length, 5.6f);
    EXPECT_LE(length, 9.6f);
    // The seed must be set again, as the first call has already moved the generator on.
    platform::Random::InitState(7);
    EXPECT_EQ(Rules::SpawnDelays(5), delays) << "a seeded game repeats";
}

// Opens the minigame's page against a fake server and supplies the steps the slide tests share:
// opening, starting, pressing and reading back what was shown or posted.
class DoubleDribbleTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        platform::Random::InitState(1234);
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        Training_Page::RegisterTemplate();
        StatOverlayScript::RegisterTemplate();
        ServePage(PageState::MINIGAME_TRAINING, Training_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The default reply is a 200 whose body holds an error and no data, so a posted run is
        // recorded and answered without a training result. Tests that need another answer route
        // the same path again.
        http->Route(platform::HttpMethod::Post, kDribbleRun,
                    FakeHttpClient::Reply::With(
                        200, Json{{"data", nullptr}, {"error", "training_not_ready"}}.dump()));
        // At a width of 1080 the helpers' presses at x 100 and x 900 fall on different halves of
        // the screen.
        platform::DeviceInfo::SetScreen(1080, 1920, 400);
    }
    // Past the tutorial flag, and past the lenient starts unless told otherwise.
    void Veteran(bool lenient = false) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
        // The numbers 63 to 67 are the flags that the first five starts complete, one each; with
        // all of them set beforehand no start is lenient.
        if (!lenient)
            for (int e = 63; e <= 67; ++e)
                PlayerPrefsHelper::MarkAsComplete(static_cast<PlayerPrefsEvent>(e));
    }
    DoubleDribbleUI* Open() {
        auto options = PageOptions::GetInstance();
        options->Add("skip_cost", 150);
        pages->ShowPage(PageState::MINIGAME_TRAINING, options, false);
        world.Advance(0.5);
        return ShownSlide<DoubleDribbleUI>();
    }
    // Starts and waits for the camera: the game runs (or its tutorial does).
    DoubleDribbleUI* Started(DoubleDribbleUI* game) {
        // Needs a slide that is not null. It hands the same pointer back, so that Started(Open())
        // can be chained.
        Click(game->startGameBtn);
        world.Advance(1.3);
        return game;
    }
    // A press on the slide at a screen x, as the pointer routing hands it over, then a frame.
    void Press(float x) {
        platform::PointerEventData event;
        event.position = {x, 900};
        // The slide is looked up anew for each press, so the game must be the slide on show;
        // widgets above it are bypassed.
        ShownSlide<DoubleDribbleUI>()->OnPointerDown(event);
        world.Step();
    }
    void PressRight() { Press(900); }
    void PressLeft() { Press(100); }
    void PlayToTheEnd(DoubleDribbleUI* game) {
        // The frame limit keeps a stuck game from hanging the test. Reaching it is not reported
        // here, so callers check the state or the outcome themselves.
        for (int i = 0; i < 400 && game->currentGameState == State::PLAYING; ++i)
            world.Step();
    }
    static std::string BoxText(platform::SceneObject* holder) {
        auto* box = holder ? holder->GetComponentInChildren<MiniGameTextBoxSystem>(true) : nullptr;
        // The placeholder lets a missing box fail the caller's text comparison instead of crashing
        // on a null pointer.
        return box && box->textBoxText ? box->textBoxText->GetText() : "<no box>";
    }
    std::string Field(const char* name, std::size_t index = 0) const {
        return FakeHttpClient::Field(http->RequestsTo(kDribbleRun).at(index).request, name)
            .value_or("<none>");
    }
    platform::SceneObject* FirstTackler(DoubleDribbleUI* game) const {
        // Null until a tackler has been spawned. The tutorial's own tackler is not in this list.
        return game->enemiesSpawned.empty() ? nullptr : game->enemiesSpawned.front();
    }

    // Created with the fixture, so it exists before SetUp hands it to the fake server and each
    // test begins with no recorded requests.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(DoubleDribbleTest, WithoutTapsTheScoreStaysAtTheBaseAndTheLeastResultIsPosted) {
    Veteran();
    auto* game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentGameState, State::START_SCREEN);
    game->totalEnemiesToSpawn = 0; // nothing to dodge: the score is the taps' alone
    Started(game);
    ASSERT_EQ(game->currentGameState, State::PLAYING);
    EXPECT_TRUE(game->skipToWinBtn->GetSceneObject().ActiveSelf());
    PlayToTheEnd(game);
    ASSERT_EQ(game->currentGameState, State::END_SCREEN);
    // Without points the intensity is 0, so the score is the bare base of 95, which the table
    // turns into 100.
    EXPECT_EQ(game->gameScore, 95);
    EXPECT_EQ(game->gameScoreCalc, 100);
    EXPECT_NE(
        BoxText(game->endTextBoxHolder).find(LocalizeHelper::Get("Matches/MotivationalSpeech/No Boost")),
        std::string::npos);
    // Nothing may be posted at the moment of the end; the wait of 2.1 s then crosses the 2 s
    // delay.
    EXPECT_TRUE(http->RequestsTo(kDribbleRun).empty());
    world.Advance(2.1);
    ASSERT_EQ(http->RequestsTo(kDribbleRun).size(), 1u) << "a later game posts 2 s after its end";
    EXPECT_EQ(Field("minigame"), "100");
    // A game played to its end must not send the field that marks a skip.
    EXPECT_EQ(Field("skip"), "<none>");
    world.ClearLogs();
}

TEST_F(DoubleDribbleTest, TapsRaiseTheScoreFourTimesASecondAndAFullRunIsWorldClass) {
    Veteran();
    auto* game = Started(Open());
    game->totalEnemiesToSpawn = 0;
    ASSERT_EQ(game->currentGameState, State::PLAYING);
    // Each press also steps one frame, so the ten points arrive at different times but within the
    // first second.
    for (int i = 0; i < 10; ++i)
        PressLeft();
    // 10 points in the first second: full intensity at the next sample.
    world.Advance(0.3);
    EXPECT_EQ(game->gameScore, 190);
    EXPECT_EQ(game->scoreCountText->GetText(), "190");
    // Keep tapping fast enough to stay at the top, then the grade.
    while (game->currentGameState == State::PLAYING) {
        // Intensity divides the points by the time played, so points must keep coming or the score
        // would sink from the top. AddPoint skips the pointer handling and leaves the lane alone.
        game->AddPoint(1);
        world.Step();
    }
    EXPECT_EQ(game->gameScoreCalc, 120);
    EXPECT_NE(BoxText(game->endTextBoxHolder).find("+20%"), std::string::npos);
    world.Advance(2.1);
    EXPECT_EQ(Field("minigame"), "120");
    world.ClearLogs();
}

TEST_F(DoubleDribbleTest, TheFirstGameOffersARetryBelow110AndPostsAt110) {
    // maxPulse sets the shown score at full intensity: 95 + 56 = 151 gives 109, 95 + 57 = 152 gives 110.
    for (int pulse : {56, 57}) {
        // Each pass opens the page as for a new player; the retry pass puts back what it changed
        // so that the next one can do the same.
        auto* game = Open();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->firstTimePlayed);
        game->tutorialShouldStart = false; // the tutorial has its own test
        game->totalEnemiesToSpawn = 0;
        game->maxPulse = pulse;
        Started(game);
        // Enough points to stay at full intensity throughout: with a divisor of 8, even 1000 / 10
        // * 0.875 / 8 after ten seconds is about 10.9, far above the cap of 1.
        game->AddPoint(1000);
        PlayToTheEnd(game);
        const bool retry = pulse == 56;
        // A posted result leaves the game for the overlay: the game is read before that moment.
        auto weakGame = game->WeakThis<DoubleDribbleUI>();
        // 1.9 s stays short of the 2 s post, and the 0.2 s further down crosses it.
        world.Advance(1.9);
        ASSERT_TRUE(weakGame.Get()) << pulse;
        EXPECT_EQ(game->gameScoreCalc, retry ? 109 : 110);
        EXPECT_EQ(game->retryButtonContainer->ActiveSelf(), retry) << pulse;
        EXPECT_EQ(game->proceedButtonContainer->ActiveSelf(), retry) << pulse;
        world.Advance(0.2);
        // A result of 109 waits for the player's choice, while 110 is posted without a click and
        // completes the flag.
        EXPECT_EQ(http->RequestsTo(kDribbleRun).size(), retry ? 0u : 1u) << pulse;
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE), !retry) << pulse;
        // Only this branch touches the slide again: nothing has been posted yet, so it is still on
        // its page. In the other branch the pointer may already be stale.
        if (retry) {
            // Proceeding accepts the low result and marks the game as played.
            Click(game->proceedBtn);
            world.Step();
            EXPECT_EQ(Field("minigame"), "109");
            EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE));
            // Clears the flag and the recorded requests, so that the pass with 57 is a first game
            // again and its count of one request holds.
            PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
            http->ClearRequests();
        } else {
            EXPECT_EQ(Field("minigame"), "110");
        }
        world.Advance(1);
        world.ClearLogs();
    }
}

TEST_F(DoubleDribbleTest, EveryStartCountsAndTheFirstFiveAreLenientRetriesIncluded) {
    auto* game = Open();
    ASSERT_NE(game, nullptr);
    game->tutorialShouldStart = false;
    // With no pulse the shown score stays at 95, so the result is 100 and below the limit of 110.
    game->maxPulse = 0; // every game ends at 100: the retry offer comes back each time
    // Seven starts go two beyond the five flags, to show that the counter keeps rising while the
    // flags stay complete.
    for (int start = 1; start <= 7; ++start) {
        game->totalEnemiesToSpawn = 0;
        if (start == 1)
            Started(game);
        else {
            Click(game->retryBtn);
            world.Advance(0.2);
            // 0.2 s after the click the counter must still hold the previous start. The further
            // 1.4 s make 1.6 s in all, enough for the 0.25 s delay and the 1.3 s before play.
            EXPECT_EQ(platform::Settings::GetInt("DoubleDribble10"), start - 1)
                << "the retry starts 0.25 s later";
            world.Advance(1.4);
        }
        EXPECT_EQ(platform::Settings::GetInt("DoubleDribble10"), start);
        // Start n completes the flags below 63 + n: after the third, 63 to 65 are set while 66 and
        // 67 are not.
        for (int e = 63; e <= 67; ++e)
            EXPECT_EQ(PlayerPrefsHelper::IsComplete(static_cast<PlayerPrefsEvent>(e)), e - 63 < start)
                << "flag " << e << " after start " << start;
        // Holds for starts six and seven too, because the slide keeps its day flags until it is
        // closed.
        EXPECT_TRUE(game->Lenient());
        ASSERT_EQ(game->currentGameState, State::PLAYING) << start;
        PlayToTheEnd(game);
        world.Advance(0.5);
        ASSERT_TRUE(game->retryButtonContainer->ActiveSelf()) << start;
    }
    EXPECT_TRUE(game->day1EasyScore && game->day5EasyScore) << "the day flags stay for the slide's life";
    // Seven low results and no request: without a click on proceed a retry offer posts nothing.
    EXPECT_TRUE(http->RequestsTo(kDribbleRun).empty());
}

TEST_F(DoubleDribbleTest, TheTutorialTeachesTapsThenTheLaneThenTheGoal) {
    auto* game = Open();
    ASSERT_TRUE(game->tutorialShouldStart);
    Started(game);
    ASSERT_EQ(game->currentGameState, State::TUTORIAL);
    ASSERT_TRUE(game->tutorialPart1Playing);
    EXPECT_EQ(game->tutorialTabCounter, 10);
    EXPECT_FALSE(game->skipToWinBtn->GetSceneObject().ActiveSelf());
    EXPECT_NE(BoxText(game->tutorial1Textholder)
                  .find(LocalizeHelper::Get("Game/MinigameExplain/Tap repeatedly to gain points")),
              std::string::npos);
    // This tackler is looked up beside the spawn point because the tutorial keeps it out of
    // enemiesSpawned.
    auto* tackler = game->enemySpawnPoint->Parent()->GetComponentInChildren<DoubleDribbleEnemyMovement>();
    ASSERT_NE(tackler, nullptr) << "the tutorial's tackler";
    EXPECT_TRUE(game->enemiesSpawned.empty());
    auto z = [&] { return tackler->GetSceneObject().GetTransform().LocalPosition().z; };
    // The tackler's place follows the taps left, not the clock: 0.01 / 10 * 13 - 7 is -6.987 at
    // ten taps left, and 2.99 / 10 * 13 - 7 is -3.113 at seven.
    EXPECT_NEAR(z(), (10.01f - 10) / 10 * 13 - 7, 1e-4f);
    // The tapping hand presses, and the blip under it pulses: its inner ring shrinks, its outer one grows.
    auto* hand = game->tutorialOverlay1->GetComponentInChildren<HandClickDribble>();
    ASSERT_NE(hand, nullptr);
    auto* handAnimator = hand->GetSceneObject().GetComponent<StateAnimator>();
    EXPECT_EQ(handAnimator->CurrentState(), HandClickDribble::ANIMATION);
    EXPECT_TRUE(handAnimator->IsPlaying());
    auto* blip = game->tutorialOverlay1->GetComponentInChildren<Blip>();
    ASSERT_NE(blip, nullptr);
    world.Advance(0.5);
    EXPECT_LT(blip->inwards->GetTransform().LocalScale().x, 0.9f);
    EXPECT_GT(blip->outwards->GetTransform().LocalScale().x, 1.1f);

    for (int tap = 1; tap <= 3; ++tap)
        PressLeft();
    EXPECT_NE(BoxText(game->tutorial1Textholder).find(LocalizeHelper::Get("Game/MinigameExplain/Faster")),
              std::string::npos)
        << "the third tap";
    EXPECT_EQ(game->tutorialTabCounter, 7);
    EXPECT_NEAR(z(), (10.01f - 7) / 10 * 13 - 7, 1e-4f);
    for (int tap = 4; tap <= 8; ++tap)
        PressLeft();
    EXPECT_EQ(game->tutorialTabCounter, 2);
    EXPECT_TRUE(tackler->isTackling) << "the tackle look at two taps left";
    PressLeft();
    PressLeft();
    // The last two taps use up the counter; one more frame lets the slide move on to part 2, which
    // sets the counter to 1 for its single lane switch.
    world.Step();
    ASSERT_TRUE(game->tutorialPart2Playing);
    EXPECT_EQ(game->tutorialTabCounter, 1);
    // Part 2: a press on the lane's own side does not switch; the other side does, and starts part 3.
    PressLeft();
    EXPECT_TRUE(game->tutorialPart2Playing);
    PressRight();
    ASSERT_TRUE(game->tutorialPart3Playing);
    EXPECT_EQ(DoubleDribblePlayerMovement::instance->currentlane, 1);
    EXPECT_TRUE(DoubleDribblePlayerMovement::instance->Lerping);
    PressRight(); // mid-switch: ignored
    EXPECT_TRUE(game->tutorialPart3Playing);
    // Gives the switch time to finish, as presses made during it do not advance the tutorial.
    world.Advance(0.3);
    // The runner is already in this lane, so part 3 ends on a press that switches nothing.
    PressRight();
    EXPECT_FALSE(game->tutorialPart3Playing);
    EXPECT_EQ(game->currentGameState, State::TUTORIAL);
    world.Advance(1.2);
    EXPECT_EQ(game->currentGameState, State::TUTORIAL);
    world.Advance(0.2);
    EXPECT_EQ(game->currentGameState, State::PLAYING) << "1.3 s after the tutorial's end";
    // 1.4 s have passed since the last press and 1.3 s of them were waiting, so about 0.1 s of
    // play is expected; time counted from the tutorial would exceed this bound.
    EXPECT_LT(game->gameTimerTotal, 0.25f) << "the game's time starts at the tutorial's end";
    world.ClearLogs();
}

TEST_F(DoubleDribbleTest, TacklersScoreCleanPassesNearMissesAndContacts) {
    enum class Dodge { Early, AtTheTackle, Never };
    struct Case {
        const char* name;
        Dodge dodge;
        int held;
        int expected;
        bool praise;
    };
    for (const Case& c : std::vector<Case>{
             // The dodging press counts as a tap: one point more.
             {"clean pass", Dodge::Early, 0, 1 + 5, false},
             {"near miss", Dodge::AtTheTackle, 0, 1 + 10, true},
             {"contact", Dodge::Never, 30, 10, false},
         }) {
        // Played without leniency, since a lenient hit can leave the points as they were and the
        // contact case expects 30 - 20 = 10.
        Veteran();
        auto* game = Open();
        ASSERT_NE(game, nullptr) << c.name;
        game->totalEnemiesToSpawn = 1;
        Started(game);
        ASSERT_EQ(game->currentGameState, State::PLAYING) << c.name;
        game->AddPoint(c.held);
        auto* object = FirstTackler(game);
        ASSERT_NE(object, nullptr) << c.name;
        auto* tackler = object->GetComponent<DoubleDribbleEnemyMovement>();
        // The game removes the tackler once it has passed, so the raw pointers may be used only
        // after this handle has been found alive.
        auto weak = object->WeakThis();
        auto z = [&] { return object->GetTransform().LocalPosition().z; };
        // Its lane as last seen: the tackler is gone once past the runner.
        float lastX = object->GetTransform().LocalPosition().x;
        bool pressed = false;
        for (int i = 0; i < 300 && weak.Alive(); ++i) {
            lastX = object->GetTransform().LocalPosition().x;
            // The press comes after z 0, where the tackler no longer follows the runner; an
            // earlier one could draw it into the new lane.
            if (!pressed && c.dodge == Dodge::Early && z() > 0.5f) {
                PressRight();
                pressed = true;
                // The press has already stepped a frame, which may have removed the tackler, so
                // the loop goes back to the alive check before touching it.
                continue;
            }
            // Dodging once the tackle has begun is what turns 5 points into the 10 of a near miss.
            if (!pressed && c.dodge == Dodge::AtTheTackle && tackler->isTackling) {
                PressRight();
                pressed = true;
                continue;
            }
            world.Step();
        }
        // Also catches a tackler that outlives the limit of 300 frames.
        EXPECT_FALSE(weak.Alive()) << c.name << ": removed once past the runner";
        EXPECT_EQ(game->Points(), c.expected) << c.name;
        EXPECT_EQ(game->praiseSpawnHolder->ChildCount() > 0, c.praise) << c.name;
        // A praise throws its sparks at the top of its rise.
        if (c.praise && game->praiseSpawnHolder->ChildCount() > 0) {
            auto* trigger = game->praiseSpawnHolder->Child(0)->GetComponent<ParticleTriggerMiniGame>();
            ASSERT_NE(trigger, nullptr) << c.name;
            world.Advance(0.3);
            EXPECT_GT(trigger->emitter->ParticleCount(), 0) << c.name;
        }
        // The full-screen impact belongs to contacts alone; a near miss must not show it.
        EXPECT_EQ(game->fullScreenImpact->GetSceneObject().ActiveSelf(), c.dodge == Dodge::Never) << c.name;
        if (c.dodge == Dodge::Early) {
            EXPECT_NEAR(lastX, DoubleDribbleEnemyMovement::LANE_X, 1e-4f)
                << "past z 0 a tackler keeps its lane";
        }
        // Lets the rest of this run and its delayed post go by before the next case opens the
        // page.
        world.Advance(12);
        world.ClearLogs();
    }
}

TEST_F(DoubleDribbleTest, ASkipFreezesTacklersConesAndPitchUntilTheShopCloses) {
    Veteran();
    // Replaces the default reply with a refusal that arrives late, so that the test itself decides
    // when the shop opens.
    http->Route(
        platform::HttpMethod::Post, kDribbleRun,
        FakeHttpClient::Reply::With(200, Json{{"data", nullptr}, {"error", "not_enough_credits"}}.dump(), 3));
    auto* game = Started(Open());
    world.Advance(0.5);
    auto* tackler = FirstTackler(game);
    ASSERT_NE(tackler, nullptr);
    Click(game->skipToWinBtn->PlacedPrefab()->clickBehaviour);
    ASSERT_TRUE(game->isPaused);
    // The application's reply checks open the shop for the refusal.
    ModalManager::Open(ModalType::SHOP, nullptr);
    world.Advance(0.5);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::SHOP);
    // The positions are taken while the game is already paused and compared exactly afterwards, so
    // the slightest drift in 3 s fails.
    const auto tacklerAt = tackler->GetTransform().LocalPosition();
    const auto conesAt = game->conesObject->cones->GetTransform().LocalPosition();
    const auto pitchAt = game->fieldTexScroller->uvOffset;
    const float played = game->gameTimerTotal;
    world.Advance(3);
    EXPECT_EQ(tackler->GetTransform().LocalPosition(), tacklerAt);
    EXPECT_EQ(game->conesObject->cones->GetTransform().LocalPosition(), conesAt);
    EXPECT_EQ(game->fieldTexScroller->uvOffset.y, pitchAt.y);
    EXPECT_EQ(game->gameTimerTotal, played);
    // Raises the shop's close signal directly. After 1.2 s the game must still be paused, and
    // after 1.4 s it must run again.
    Shop_Modal::OnShopClosed().Invoke();
    world.Advance(1.2);
    EXPECT_TRUE(game->isPaused);
    world.Advance(0.2);
    EXPECT_FALSE(game->isPaused) << "1.3 s after the shop closes";
    world.Advance(0.2);
    EXPECT_GT(game->gameTimerTotal, played);
    EXPECT_GT(game->conesObject->cones->GetTransform().LocalPosition().z, conesAt.z);
    world.ClearLogs();
}

TEST_F(DoubleDribbleTest, APressDuringALaneSwitchStartsNoOtherButStillCounts) {
    Veteran();
    auto* game = Started(Open());
    game->totalEnemiesToSpawn = 0;
    auto* runner = DoubleDribblePlayerMovement::instance;
    ASSERT_NE(runner, nullptr);
    PressRight();
    ASSERT_TRUE(runner->Lerping);
    // The press asks for the lane just left; were it obeyed or queued, the runner would not end in
    // lane 1.
    PressLeft();
    EXPECT_EQ(runner->currentlane, 1);
    world.Advance(0.3);
    EXPECT_FALSE(runner->Lerping);
    EXPECT_EQ(runner->currentlane, 1);
    // The lane for presses on the right is the start x minus LANE_OFFSET, not plus.
    EXPECT_NEAR(runner->GetTransform().LocalPosition().x,
                DoubleDribblePlayerMovement::START_POSITION.x - DoubleDribblePlayerMovement::LANE_OFFSET,
                1e-4f);
    // Both presses count, the one ignored as a lane switch included.
    EXPECT_EQ(game->Points(), 2);
    PressLeft();
    world.Advance(0.3);
    EXPECT_EQ(runner->currentlane, 0);
    EXPECT_NEAR(runner->GetTransform().LocalPosition().x, DoubleDribblePlayerMovement::START_POSITION.x,
                1e-4f);
    world.ClearLogs();
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// Sets results by hand, without playing, to check the limits on what is sent: 250 is cut to 120, 0
// is raised to 100, and 113.9 loses its fraction instead of rounding to 114.
TEST_F(DoubleDribbleTest, TheResultLeavesHeldWithinWhatATrainingCanGive) {
    Veteran();
    auto* game = Open();
    ASSERT_NE(game, nullptr);
    // Replies that do not come while the test looks: the game stays on its page.
    http->Route(platform::HttpMethod::Post, kDribbleRun, FakeHttpClient::Reply::With(200, "{}", 100000));
    for (const auto& [held, sent] :
         std::vector<std::pair<float, const char*>>{{250, "120"}, {0, "100"}, {113.9f, "113"}}) {
        game->gameScoreCalc = held;
        game->InvokeStartTraining();
        world.Step();
        // The requests add up over the passes, so the newest one is at size - 1.
        EXPECT_EQ(Field("minigame", http->RequestsTo(kDribbleRun).size() - 1), sent) << held;
    }
    world.ClearLogs();
}

} // namespace
} // namespace Quorvela::testing_overlays
