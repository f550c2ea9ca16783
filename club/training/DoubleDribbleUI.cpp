/*
 * Runs the dribble game from its menu through an optional three-part tutorial, the timed run and
 * the end screen to the call that books the training. Taps and hits change `clicks`; while the
 * game is playing, Update turns that count and the elapsed time into an intensity, which drives
 * the score, the colours and the particles. EndGame grades the last shown score into
 * `gameScoreCalc`, and StartDailyTraining posts it. Awake must run before InitTheGame, because it
 * records the scene positions that InitTheGame restores for a new game. `currentGameState` decides
 * what a frame or a tap does, while `gameTimerModifier` can freeze the game clock without leaving
 * the state.
 */
#include "club/training/DoubleDribbleUI.h"

#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/training/ConeMovement.h"
#include "club/training/DoubleDribbleEnemyMovement.h"
#include "club/training/DoubleDribblePlayerMovement.h"
#include "club/training/DoubleDribbleRules.h"
#include "club/training/MiniTextLabel.h"
#include "club/training/StatOverlayScript.h"
#include "club/training/TexScroll.h"
#include "home/onboarding/TeamSelect_Fistbump_Slide.h"
#include "presentation/model/PlayerModel.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/APICallManager.h"
#include "core/DeltaDNAEventHelper.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "shop/modal/Shop_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/photo/PlayerModelViewModes.h"
#include "ui/sound/SoundManager.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

int DoubleDribbleUI::RenderLayer() {
    return platform::Layers::NameToLayer(RENDER_LAYER_NAME);
}

using platform::Json;
using platform::SceneObject;
using platform::Tweens;
namespace Rules = DoubleDribbleRules;

namespace {

// Null when there is no page manager or when its top bar is of another type, so callers test the
// result.
TopBar* TheTopBar() {
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
}

// True only for a key that is present and holds an array; an empty array passes.
bool Listed(const Json& data, const char* key) {
    const Json* list = JsonRead::Present(data, key);
    return list && list->is_array();
}

void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Asked for afresh at each use rather than stored, and null while no runner is in the scene.
DoubleDribblePlayerMovement* Runner() {
    return DoubleDribblePlayerMovement::instance;
}

// The order matters: StartGame pairs entry i with the i-th day flag.
constexpr PlayerPrefsEvent kEasyScores[] = {
    PlayerPrefsEvent::MINIGAME_EASYSCORE1, PlayerPrefsEvent::MINIGAME_EASYSCORE2,
    PlayerPrefsEvent::MINIGAME_EASYSCORE3, PlayerPrefsEvent::MINIGAME_EASYSCORE4,
    PlayerPrefsEvent::MINIGAME_EASYSCORE5};

} // namespace

std::string DoubleDribbleUI::GetSlideName() {
    return LocalizeHelper::Get("Players/Training/Training");
}

// ---- set-up ----------------------------------------------------------------------------------------

void DoubleDribbleUI::Awake() {
    Slide::Awake();
    PageManager::HideLoadingOverlay();
    // A second game replaces the first. The earlier one's scene root is a separate object, so it
    // has to be destroyed as well as the game itself.
    if (instance && instance != this) {
        if (auto* earlier = instance->sceneRoot.Get())
            earlier->Destroy();
        instance->GetSceneObject().Destroy();
    }
    instance = this;
    SetupPlayerModel();
    // The pitch wakes only now, so that its runner finds this game and its model, not an earlier one.
    if (auto* root = sceneRoot.Get())
        root->SetActive(true);
    // Until this flag is complete the player counts as a first-timer: the tutorial starts by
    // itself, and EndGame may offer a retry.
    if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE)) {
        tutorialShouldStart = false;
    } else {
        tutorialShouldStart = true;
        firstTimePlayed = true;
    }
    // The positions are recorded here, before anything has moved, and InitTheGame puts the objects
    // back to them. Recording them later would make a displaced position the new start.
    if (conesObject && conesObject->cones)
        conesObject->startPosition = conesObject->cones->GetTransform().LocalPosition();
    if (progressMarker) {
        startVectorMarker = progressMarker->GetTransform().LocalPosition();
        // Only z changes from start to end, so the marker travels along one axis. The finish line
        // below works the same way.
        endVectorMarker = {startVectorMarker.x, startVectorMarker.y, -4};
    }
    if (finishLineObject) {
        finishLineObjectStartVector3 = finishLineObject->GetTransform().LocalPosition();
        finishLineObjectEndVector3 = {finishLineObjectStartVector3.x, finishLineObjectStartVector3.y, 8.4f};
    }
    Show(mainMenuUI, true);
    if (skipToWinBtn) {
        const auto* pages = PageManager::Instance();
        // Without a page manager the button shows a cost of 0. This number is only the label; the
        // skip itself is requested from the server in StartDailyTraining.
        const int skipCost = pages ? pages->GetPageOptions()->GetInt("skip_cost", 0) : 0;
        skipToWinBtn->Setup(LocalizeHelper::Get("Misc/Skip (max score)"),
                            std::to_string(skipCost) + " " +
                                SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                            [this] { SkipGame(); });
        skipToWinBtn->GetSceneObject().SetActive(false);
    }
    if (startGameBtn)
        startGameBtn->Setup(LocalizeHelper::Get("Game/Start"), [this] { StartGame(); });
    if (howToPlayBtn)
        howToPlayBtn->Setup(LocalizeHelper::Get("Misc/How to play"), [this] {
            // Set before StartGame, which reads it to choose between the tutorial and the plain
            // run.
            tutorialShouldStart = true;
            StartGame();
        });
    if (retryBtn)
        retryBtn->Setup(LocalizeHelper::Get("Game/MinigameExplain/Retry"), [this] { RetryGame(); });
    if (proceedBtn)
        proceedBtn->Setup(LocalizeHelper::Get("Misc/Buttons/Proceed"), [this] { ProceedGame(); });
}

// Builds the one model that serves both the menu and the run: StartGame later moves it to the
// game's holder. Without a holder or prefab `spawnedPlayer` is not set here, and its users test
// for null.
void DoubleDribbleUI::SetupPlayerModel() {
    if (!mainMenuModelHolder || !PrefabResourceLoader::Load(PrefabResourceType::PLAYER_MODEL))
        return;
    spawnedPlayer = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, mainMenuModelHolder);
    if (!spawnedPlayer)
        return;
    spawnedPlayer->GetTransform().SetLocalPosition({0, 0, 0});
    spawnedPlayer->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (auto* model = spawnedPlayer->GetComponentInChildren<PlayerModel>(true))
        model->SetPlayer(TeamSelect_Fistbump_Slide::ShownPlayer(), PlayerModelViewModes::FULL, std::nullopt,
                         0);
    // Done last so that the layer reaches the whole hierarchy under the model as it stands after
    // SetPlayer.
    platform::Layers::SetLayerRecursively(*spawnedPlayer, RenderLayer());
}

void DoubleDribbleUI::Start() {
    InitTheGame();
}

// The subscription lives from enable to disable. It is what unfreezes a skipped game once the
// player leaves the shop.
void DoubleDribbleUI::OnEnable() {
    Slide::OnEnable();
    shopClosed_ = Shop_Modal::OnShopClosed().Subscribe([this] { ResumeGame(); });
}

void DoubleDribbleUI::OnDisable() {
    shopClosed_.Reset();
    Slide::OnDisable();
}

void DoubleDribbleUI::OnDestroy() {
    // A newer game may already have taken over `instance` by the time this one is destroyed;
    // clearing it without the test would cut off the newer one.
    if (instance == this)
        instance = nullptr;
    if (auto* root = sceneRoot.Get())
        root->Destroy();
    Slide::OnDestroy();
}

// Brings everything back to the start screen, for the first showing and for a retry. It leaves
// `tutorialStarted`, `tutorialShouldStart` and `firstTimePlayed` alone, so RetryGame clears the
// first two itself and a retry still counts as a first game.
void DoubleDribbleUI::InitTheGame() {
    Show(retryButtonContainer, false);
    Show(proceedButtonContainer, false);
    Show(finishLineObject, false);
    if (fullScreenImpact)
        fullScreenImpact->GetSceneObject().SetActive(false);
    if (skipToWinBtn)
        skipToWinBtn->GetSceneObject().SetActive(false);
    tutorialPart1Playing = tutorialPart2Playing = tutorialPart3Playing = false;
    tutorialTabCounter = 0;
    Show(tutorialOverlay1, false);
    Show(tutorialOverlay2, false);
    Show(tutorialOverlay3, false);

    gameTimerTotal = 0;
    gameTimerModifier = 1;
    endlineTimer = 0;
    progressMarkerTimer = 0;
    // Update starts to slide the finish line as soon as it is active, so it has to be hidden and
    // back at its start before a new run.
    if (finishLineObject)
        finishLineObject->GetTransform().SetLocalPosition(finishLineObjectStartVector3);
    if (conesObject) {
        if (conesObject->cones) {
            conesObject->cones->GetTransform().SetLocalPosition(conesObject->startPosition);
            conesObject->cones->SetActive(true);
        }
        conesObject->shouldMove = false;
    }
    if (progressMarker)
        progressMarker->GetTransform().SetLocalPosition(startVectorMarker);

    // -1 matches no index, so the first praise of a game is drawn from all terms.
    lastChosenPraise = -1;
    // The delays are drawn anew for each game and the length follows from them. Delays of 1.0, 1.5
    // and 0 give 5.5 s: tacklers at about 0, 1.0 and 2.5 s, then 3 s to run past the last one.
    SpawnTimers = Rules::SpawnDelays(totalEnemiesToSpawn);
    timeGameWillLast = Rules::GameLength(SpawnTimers);

    clicks.clear();
    if (scoreCountText)
        scoreCountText->SetText("0");
    Show(scoreObj, false);
    Show(progressObj, false);
    Show(gameStateObj, false);
    Show(endGameOverlay, false);
    Show(gameMenuUI, false);
    currentGameState = GameState::START_SCREEN;
    if (fieldTexScroller)
        fieldTexScroller->shouldAnimate = false;

    DestroyEnemies();
    enemySpawnCounter = 0;
    gameEndTime = 0;
    intensity = 0;
    clickCount = 0;
    gameScore = 0;
    // Zero makes the first tackler appear on the first playing frame; SpawnTimers[0] is the wait
    // after it, not before it.
    enemySpawnDelay = 0;
    tabCount = 0;
    nextActionTime = 0;
}

// Clears the list along with the objects, so that no pointer to a destroyed tackler is left for
// the next reset.
void DoubleDribbleUI::DestroyEnemies() {
    for (auto* enemy : enemiesSpawned)
        if (enemy)
            enemy->Destroy();
    enemiesSpawned.clear();
}

// ---- the start -------------------------------------------------------------------------------------

void DoubleDribbleUI::StartTutorial() {
    tutorialShouldStart = true;
    StartGame();
}

// Moves from the menu to the pitch and leaves the actual start to PlayGame, which runs when the
// camera has arrived. The menu, the tutorial and a retry all come through here.
void DoubleDribbleUI::StartGame() {
    auto& data = DataManager::Instance();
    if (!data.DOUBLEDRIBBLE10())
        data.SetDoubleDribbleValue();
    if (auto* topBar = TheTopBar())
        topBar->ToggleVisibility(false, true);
    if (spawnedPlayer && gameModelHolder) {
        // The new parent has its own place in the scene, so position, rotation and scale are set
        // again relative to it.
        spawnedPlayer->SetParent(gameModelHolder);
        auto& t = spawnedPlayer->GetTransform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalEulerAngles({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
    }
    Show(gameStateObj, true);
    Show(scoreObj, true);
    Show(progressObj, true);
    // Ties the delayed calls to this object, since their lambdas use `this` and the game may be
    // closed during the camera move.
    const auto owner = platform::Weak<void>(WeakThis<DoubleDribbleUI>());
    if (mainCam) {
        Tweens::MoveLocal(mainCam, {0, 5.2f, 12.35f}, CAMERA_MOVE_TIME).SetEase(platform::Ease::InOutCubic);
        // The move and the turn take the same time, so completing the turn stands for both.
        // Without a camera the branch below waits just as long, which keeps the start sound and
        // label in step.
        platform::Tweens3D::RotateLocal(mainCam, {35, 180, 0}, CAMERA_MOVE_TIME,
                                        platform::Eases3D::Of(platform::Ease::InOutCubic))
            .SetOwner(owner)
            .OnComplete([this] { PlayGame(); });
    } else {
        Tweens::DelayedCall(
            CAMERA_MOVE_TIME, [this] { PlayGame(); }, owner);
    }
    Show(mainMenuUI, false);
    Show(startScreenScenery, false);
    Show(gameMenuUI, true);
    Pose("FP_Pose_00");
    if (auto* runner = Runner())
        runner->StartBallDribble();
    if (tutorialShouldStart) {
        if (conesObject && conesObject->cones)
            conesObject->cones->SetActive(false);
        // Carries the choice across the camera move: PlayGame looks at this flag, not at
        // `tutorialShouldStart`.
        tutorialStarted = true;
    } else {
        SpawnLabel(getReadyLabelSpawnObject);
        if (auto* sounds = SoundManager::Instance())
            sounds->soundConfig.miniGameStarted.PlayWithDelay(1.05f);
    }
    bool* days[] = {&day1EasyScore, &day2EasyScore, &day3EasyScore, &day4EasyScore, &day5EasyScore};
    // A start uses up at most one flag, and the break is what ensures it. The third start sets
    // `day3EasyScore`, for example; tutorial starts and retries count too, and from the sixth on
    // none is set here.
    for (int i = 0; i < 5; ++i)
        if (PlayerPrefsHelper::IsNotComplete(kEasyScores[i])) {
            *days[i] = true;
            PlayerPrefsHelper::MarkAsComplete(kEasyScores[i]);
            break;
        }
}

// Opens play once the camera is in place. Scores are cleared first, so nothing from an earlier run
// flows into the new one.
void DoubleDribbleUI::PlayGame() {
    ResetScoreValues();
    if (fieldTexScroller)
        fieldTexScroller->shouldAnimate = true;
    // Must be set before the state becomes PLAYING: InitTheGame left it at 0, and Update ends the
    // game as soon as the elapsed time reaches it.
    gameEndTime = timeGameWillLast;
    if (tutorialStarted) {
        SendTutorialStep(10);
        gameTimerModifier = 1;
        currentGameState = GameState::TUTORIAL;
        PlayTutorialPart1();
    } else {
        if (conesObject)
            conesObject->shouldMove = true;
        currentGameState = GameState::PLAYING;
        Pose("MG_run_loop");
        if (skipToWinBtn)
            skipToWinBtn->GetSceneObject().SetActive(true);
    }
}

// Clears the score but not the clock or the tacklers, so EndTutorial can use it to drop the
// practice points and keep the rest of the set-up.
void DoubleDribbleUI::ResetScoreValues() {
    clicks.clear();
    intensity = 0;
    clickCount = 0;
    gameScore = 0;
    gameScoreCalc = 0;
    tabCount = 0;
    if (scoreCountText)
        scoreCountText->SetText("0");
    PulseAnim(0);
}

// ---- each frame ------------------------------------------------------------------------------------

void DoubleDribbleUI::Update() {
    // With the modifier at 0 this is 0, and the clock, the spawn delay, the marker and the finish
    // line all stand still.
    gameTimer = platform::Time::DeltaTime() * gameTimerModifier;
    // The tutorial returns before the clock is touched, so the run that follows it still has its
    // full length.
    if (currentGameState == GameState::TUTORIAL) {
        if (tutorialPart1Playing) {
            intensity = GetPulseIntensity();
            PulseAnim(intensity);
            SetScoreCount(static_cast<float>(maxPulse) * intensity + Rules::BASE_SCORE);
        }
        return;
    }
    if (currentGameState != GameState::PLAYING)
        return;
    if (gameEndTime > gameTimerTotal) {
        gameTimerTotal += gameTimer;
        enemySpawnDelay -= gameTimer;
        // The delay is replaced, not added to, so a late frame pushes the following tacklers back
        // a little. The counter goes up after it has picked its own delay.
        if (enemySpawnDelay <= 0 && enemySpawnCounter < totalEnemiesToSpawn) {
            enemySpawnDelay =
                enemySpawnCounter < static_cast<int>(SpawnTimers.size()) ? SpawnTimers[enemySpawnCounter] : 0;
            ++enemySpawnCounter;
            SpawnEnemy(false);
        }
        intensity = GetPulseIntensity();
        PulseAnim(intensity);
        // The colours and particles follow every frame, but the number changes only once per
        // `period`, so that it stays readable.
        if (gameTimerTotal > nextActionTime) {
            SetScoreCount(static_cast<float>(maxPulse) * intensity + Rules::BASE_SCORE);
            nextActionTime += period;
        }
        progressMarkerTimer += gameTimer;
        if (progressMarker && timeGameWillLast > 0)
            progressMarker->GetTransform().SetLocalPosition(
                platform::Lerp(startVectorMarker, endVectorMarker,
                               std::clamp(progressMarkerTimer / timeGameWillLast, 0.0f, 1.0f)));
        // The line appears with 2 s left and starts to move on the next frame. The factor 0.5
        // spreads the slide over 2 s, so in an 8 s game it shows at 6 s and arrives at about the
        // end.
        if (finishLineObject && finishLineObject->ActiveSelf()) {
            finishLineObject->GetTransform().SetLocalPosition(
                platform::Lerp(finishLineObjectStartVector3, finishLineObjectEndVector3,
                               std::clamp(endlineTimer * 0.5f, 0.0f, 1.0f)));
            endlineTimer += gameTimer;
        } else if (gameTimerTotal + 2 >= gameEndTime) {
            Show(finishLineObject, true);
        }
    } else {
        // The state changes before EndGame, so the next frame returns early and the end runs once.
        currentGameState = GameState::END_SCREEN;
        EndGame();
    }
}

// Also refreshes `clickCount`. Because points are divided by the time played, the intensity sinks
// when the player stops tapping: 20 points are 5 per second at 4 s but only 2 per second at 10 s.
float DoubleDribbleUI::GetPulseIntensity() {
    if (currentGameState == GameState::TUTORIAL)
        return Rules::TutorialIntensity(tutorialPart1Playing, tutorialTabCounter);
    clickCount = Points();
    return Rules::Intensity(clickCount, gameTimerTotal, Lenient(), minClicksPerSecondForMaxScore);
}

// `gameScore` keeps the rounded and capped value, the same one the player sees. EndGame grades it,
// so the result agrees with the number on screen.
void DoubleDribbleUI::SetScoreCount(float count) {
    gameScore = Rules::ShownScore(count);
    if (scoreCountText)
        scoreCountText->SetText(std::to_string(static_cast<int>(gameScore)));
}

void DoubleDribbleUI::UpdateScore(float value) {
    SetScoreCount(static_cast<float>(maxPulse) * value + Rules::BASE_SCORE);
}

// Shows an intensity as one colour from start to end and as a single burst of particles. At 0 the
// particles have no size.
void DoubleDribbleUI::PulseAnim(float value) {
    const auto c = platform::Lerp(startColor, endColor, std::clamp(value, 0.0f, 1.0f));
    if (scoreLine)
        scoreLine->SetColor(c);
    if (scoreImg)
        scoreImg->SetColor(c);
    if (scoreCountText)
        scoreCountText->SetColor(c);
    struct Emitter {
        platform::ParticleSystem* system;
        float low, high;
    };
    // The ranges are mirrored around the middle, so the pulse is longest there and tapers to both
    // ends. At a value of 0.5 the middle draws 0.6 to 1.0 and the outer two 0.1 to 0.4.
    for (const Emitter& e :
         {Emitter{psTop, 0.1f, 0.4f}, Emitter{psTopMid, 0.3f, 0.7f}, Emitter{psMid, 0.6f, 1.0f},
          Emitter{psBottomMid, 0.3f, 0.7f}, Emitter{psBottom, 0.1f, 0.4f}}) {
        if (!e.system)
            continue;
        e.system->Stop();
        e.system->startColor = c;
        // The emitters draw the pulse's length across: only the x size varies.
        e.system->startSize = 2 * value * platform::Random::Range(e.low, e.high);
        e.system->Emit(1);
    }
}

// ---- taps and points -------------------------------------------------------------------------------

void DoubleDribbleUI::OnPointerDown(platform::PointerEventData& event) {
    auto* runner = Runner();
    // Read before this tap can start a switch. During a switch a tap cannot turn the runner again,
    // but in play it still counts towards points.
    const bool switching = runner && runner->Lerping;
    if (currentGameState == GameState::PLAYING || (tutorialPart2Playing && tutorialTabCounter == 1)) {
        const float half = static_cast<float>(platform::DeviceInfo::ScreenWidth()) / 2;
        if (runner && !switching) {
            // The runner moves only towards the side tapped, and only from the other lane. On a
            // screen 1000 wide, a tap at 700 takes lane 0 to the right but leaves lane 1 where it
            // is; exactly 500 moves nothing.
            const bool right = event.position.x > half && runner->currentlane == 0;
            const bool left = event.position.x < half && runner->currentlane == 1;
            if (right || left) {
                tutorialTabCounter = 0;
                // Dodging is the task of part 2, so the first real lane change completes it. A tap
                // on the wrong half leaves the lesson waiting.
                if (tutorialPart2Playing)
                    PlayTutorialPart3();
                if (right)
                    runner->Right();
                else
                    runner->Left();
            }
        }
        TabCountCouner();
        // Returning here keeps the tap that completed part 2 from also counting as the one that
        // ends part 3.
        return;
    }
    if (currentGameState != GameState::TUTORIAL)
        return;
    if (tutorialPart1Playing) {
        // The counter starts at 10 and is lowered after this test, so the third tap sees 8 and
        // swaps the text. The old box is removed first so the two don't overlap.
        if (tutorialTabCounter == 8) {
            if (tutorial1Textholder && tutorial1Textholder->ChildCount() > 0)
                tutorial1Textholder->Child(0)->Destroy();
            SpawnTextBox(tutorial1Textholder, LocalizeHelper::Get("Game/MinigameExplain/Faster"), 0.75f, "",
                         false);
        }
        TabCountCouner();
        // Each tap raises the shown intensity, as it is 0.8 over this counter: 0.08 at 10, 0.4 at
        // 2, 0.8 from 1 down.
        tutorialTabCounter -= 1;
    }
    if (tutorialPart3Playing && !switching) {
        // The counter is 1 on entry, so a single tap made after the lane switch has finished ends
        // the tutorial.
        tutorialTabCounter -= 1;
        if (tutorialTabCounter <= 0)
            EndTutorial();
    }
}

// Counts one tap and gives its feedback. Taps gather in `tabCount` until they make a point: at 2
// taps per point, the second, fourth and sixth add one.
void DoubleDribbleUI::TabCountCouner() {
    tabCount += 1;
    if (tabCount >= tabCountPerPoint) {
        tabCount = 0;
        clicks.push_back(true);
    }
    if (scoreCounter) {
        // Without this the shrink of an earlier tap would keep running against the new one.
        // SetTarget below is what lets the next tap find it.
        Tweens::CancelAll(scoreCounter);
        const float s = 1 + intensity;
        scoreCounter->GetTransform().SetLocalScale({s, s, s});
        Tweens::Scale(scoreCounter, {1, 1, 1}, 1).SetEase(platform::Ease::OutCirc).SetTarget(scoreCounter);
    }
    if (auto* sounds = SoundManager::Instance())
        sounds->soundConfig.miniGameDribblePulseTabs.Play();
}

// Adds whole points directly, without going through `tabCount`. Zero or a negative amount adds
// nothing.
void DoubleDribbleUI::AddPoint(int amount) {
    for (int i = 0; i < amount; ++i)
        clicks.push_back(true);
}

void DoubleDribbleUI::HitObstacle(int pointLoss) {
    platform::DeviceInfo::Vibrate();
    if (fullScreenImpact) {
        auto* flash = fullScreenImpact;
        auto* object = &flash->GetSceneObject();
        flash->SetAlpha(0);
        object->SetActive(true);
        // A second hit soon after the first must drop the earlier tweens, or their late end would
        // fade and hide the new flash.
        Tweens::CancelAll(object);
        const auto owner = platform::Weak<void>(WeakThis<DoubleDribbleUI>());
        Tweens::Value(0.0f, 0.8f, 0.2f, [flash](float a) { flash->SetAlpha(a); })
            .SetTarget(object)
            .SetOwner(owner);
        // The flash rises until 0.2 s, holds at 0.8 and fades from 0.5 to 0.8 s. Its object is
        // switched off only when the fade is over.
        Tweens::Value(0.8f, 0.0f, 0.3f, [flash](float a) { flash->SetAlpha(a); })
            .SetDelay(0.5f)
            .SetTarget(object)
            .SetOwner(owner)
            .OnComplete([object] { object->SetActive(false); });
    }
    const int left = Rules::PointsAfterHit(Points(), pointLoss, Lenient());
    // `left` is never above the current count, so the range is valid, and empty when nothing is
    // lost. With 5 points and a strict loss of 3, the three oldest go.
    clicks.erase(clicks.begin(), clicks.begin() + (Points() - left));
}

void DoubleDribbleUI::PraisePlayer() {
    if (currentGameState != GameState::PLAYING)
        return;
    // The label is spawned before the draw, so with an empty praise list it still appears, with
    // its text untouched.
    auto* label = SpawnLabel(praiseLabel);
    const int pick = Rules::PickPraise(static_cast<int>(praiseArray.size()), lastChosenPraise);
    if (pick < 0)
        return;
    lastChosenPraise = pick;
    auto* mini = label ? label->GetComponent<MiniTextLabel>() : nullptr;
    if (mini && mini->labelText)
        mini->labelText->SetText(LocalizeHelper::Get(praiseArray[static_cast<std::size_t>(pick)]));
}

// ---- tutorial --------------------------------------------------------------------------------------

void DoubleDribbleUI::PlayTutorialPart1() {
    tutorialPart1Playing = true;
    Show(tutorialOverlay1, true);
    SpawnTextBox(tutorial1Textholder,
                 LocalizeHelper::Get("Game/MinigameExplain/Tap repeatedly to gain points"), 0.75f, "", false);
    Pose("MG_run_loop");
    // Set before any tap is handled, since both the shown intensity and the change of text count
    // down from it.
    tutorialTabCounter = 10;
    SpawnEnemy(true);
}

void DoubleDribbleUI::PlayTutorialPart2() {
    // The step is taken only from part 1, so a repeated call can't restart part 2 or pull the
    // player back from part 3.
    if (!tutorialPart1Playing)
        return;
    tutorialPart1Playing = false;
    tutorialPart2Playing = true;
    Show(tutorialOverlay1, false);
    Show(tutorialOverlay2, true);
    SpawnTextBox(tutorial2Textholder, LocalizeHelper::Get("Game/MinigameExplain/Dogde the tackles"), 0.75f,
                 "", false);
    // OnPointerDown accepts lane changes during the tutorial only while part 2 is on and this is
    // 1.
    tutorialTabCounter = 1;
}

void DoubleDribbleUI::PlayTutorialPart3() {
    tutorialPart2Playing = false;
    tutorialPart3Playing = true;
    Show(tutorialOverlay2, false);
    Show(tutorialOverlay3, true);
    SpawnTextBox(tutorial3Textholder,
                 LocalizeHelper::Get("Game/MinigameExplain/Reach the goal to collect your bonus"), 0.75f, "",
                 false);
    tutorialTabCounter = 1;
}

void DoubleDribbleUI::EndTutorial() {
    // Practice taps must not count in the real run.
    ResetScoreValues();
    tutorialPart3Playing = false;
    Show(tutorialOverlay3, false);
    if (skipToWinBtn && !firstTimePlayed)
        skipToWinBtn->GetSceneObject().SetActive(true);
    SpawnLabel(getReadyLabelSpawnObject);
    // Until the delay is over the state is still TUTORIAL with no part active, so taps do nothing
    // and the clock waits while the label is shown.
    Tweens::DelayedCall(
        RESUME_DELAY, [this] { currentGameState = GameState::PLAYING; },
        platform::Weak<void>(WeakThis<DoubleDribbleUI>()));
}

// ---- the end ---------------------------------------------------------------------------------------

void DoubleDribbleUI::EndGame() {
    // Stops the scene, grades the run and then picks one of three ways on: a returning player
    // continues automatically, a first-timer below the good result chooses between retry and
    // proceed, and a first-timer at or above it finishes the tutorial and continues.
    Show(gameMenuUI, false);
    if (conesObject)
        conesObject->shouldMove = false;
    if (fieldTexScroller)
        fieldTexScroller->shouldAnimate = false;
    Pose("FP_Pose_17");
    if (auto* runner = Runner())
        runner->StopBallDribble();
    Show(endGameOverlay, true);

    // A shown score of 152 gives the result 110 and the text "+10%"; a bonus of 0 shows the "No
    // Boost" term instead.
    const auto grade = Rules::GradeOf(gameScore);
    gameScoreCalc = grade.result;
    const std::string text2 = grade.bonus <= 0 ? LocalizeHelper::Get("Matches/MotivationalSpeech/No Boost")
                                               : "+" + std::to_string(grade.bonus) + "%";
    SpawnTextBox(endTextBoxHolder, LocalizeHelper::Get(grade.term), 1, text2, true);
    const auto owner = platform::Weak<void>(WeakThis<DoubleDribbleUI>());
    if (!firstTimePlayed) {
        Tweens::DelayedCall(
            POST_DELAY, [this] { InvokeStartTraining(); }, owner);
    } else if (gameScoreCalc < Rules::GOOD_RESULT) {
        Show(retryButtonContainer, true);
        Show(proceedButtonContainer, true);
    } else {
        firstTimePlayed = false;
        // Marked only now, not at the start, so a first game that is abandoned is offered as a
        // first game again.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
        SendTutorialStep(20);
        Tweens::DelayedCall(
            POST_DELAY, [this] { InvokeStartTraining(); }, owner);
    }
    WidgetSound::Play(&SoundConfig::miniGameDribbleComplete);
}

// Starts over without the tutorial. InitTheGame also hides the retry and proceed buttons, so
// neither can be pressed during the delay.
void DoubleDribbleUI::RetryGame() {
    tutorialStarted = false;
    tutorialShouldStart = false;
    InitTheGame();
    if (auto* runner = Runner()) {
        // The switch has to stop first, or it would go on moving the runner away from the position
        // that ResetPos restores.
        runner->StopLerp();
        runner->ResetPos();
    }
    Tweens::DelayedCall(
        RETRY_DELAY, [this] { StartGame(); }, platform::Weak<void>(WeakThis<DoubleDribbleUI>()));
}

// Accepts the low result as it is: `gameScoreCalc` still holds the grade from EndGame, and the
// first-time offer is not made again.
void DoubleDribbleUI::ProceedGame() {
    firstTimePlayed = false;
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
    SendTutorialStep(20);
    StartDailyTraining(false);
}

// Reports tutorial progress: substep 10 when the tutorial begins and 20 when the first game is
// accepted, whether by its result or by choice.
void DoubleDribbleUI::SendTutorialStep(int substep) {
    auto& data = DataManager::Instance();
    DeltaDNAEventHelper::SendTutorialEvent(data.ApiToken, data.UserID(), 3, 2, substep, 2);
}

// ---- the run ---------------------------------------------------------------------------------------

void DoubleDribbleUI::SkipGame() {
    WidgetSound::Play(&SoundConfig::miniGameHandshakeSkipped);
    StartDailyTraining(true);
    // Frozen while the run is awaited: no game time passes.
    isPaused = true;
    gameTimerModifier = 0;
}

// Sends the result, or a request to skip, and waits behind the loading overlay. The reply and
// failure handlers hide that overlay on all their paths; a new path has to do so too.
void DoubleDribbleUI::StartDailyTraining(bool shouldSkip) {
    if (praiseSpawnHolder)
        for (std::size_t i = praiseSpawnHolder->ChildCount(); i-- > 0;)
            praiseSpawnHolder->Child(i)->Destroy();
    // The result is this client's own figure: it is held within what a training can give before it
    // leaves, and the server checks it again.
    int result = std::clamp(static_cast<int>(gameScoreCalc), Rules::MIN_RESULT, Rules::MAX_RESULT);
    PageManager::ShowLoadingOverlay();
    if (miniGameHolder)
        GetSceneObject().SetParent(miniGameHolder);
    platform::HttpFields form;
    if (shouldSkip) {
        form.emplace_back("skip", "1");
        // A skip replaces whatever was scored. `gameScoreCalc` has to change as well, because the
        // stat overlay is started from it and not from the form.
        result = BEST_RESULT;
        gameScoreCalc = static_cast<float>(BEST_RESULT);
    }
    form.emplace_back("minigame", std::to_string(result));
    // A transport failure opens the report, which asks the server itself, instead of leaving the game
    // frozen behind the error popup.
    APICallManager::Instance().Post(
        std::move(form), RUN_CALL,
        APICallManager::SuccessCallback(WeakThis<DoubleDribbleUI>(),
                                        [this](const Json& reply) { OnMiniGameDataSuccess(reply); }),
        APICallManager::FailCallback(WeakThis<DoubleDribbleUI>(), [this](const std::string&) {
            PageManager::HideLoadingOverlay();
            OpenReport();
        }));
}

// Leads to the stat overlay when the reply carries both player lists, and to the report when it
// doesn't or when the server names an error. Missing credits are the exception: the player stays
// in the game.
void DoubleDribbleUI::OnMiniGameDataSuccess(const Json& reply) {
    if (const Json* error = reply.is_object() ? JsonRead::Present(reply, "error") : nullptr) {
        PageManager::HideLoadingOverlay();
        // With the shop open nothing is done here, as its closing reaches ResumeGame through the
        // subscription made in OnEnable.
        if (JsonRead::TextOf(*error) != "not_enough_credits")
            OpenReport();
        else if (ModalManager::CurrentType() != ModalType::SHOP)
            // No shop came up to close: nothing else would ever unfreeze the game.
            ResumeGame();
        return;
    }
    LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::TRAINING_READY,
                                      TRAINING_READY_SECONDS);
    auto* topBar = TheTopBar();
    if (topBar)
        topBar->ToggleVisibility(true, false);
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    // Checked before the overlay is created, because both lists are needed to compare the players
    // before and after.
    if (!data || !data->is_object() || !Listed(*data, "players_before") || !Listed(*data, "players_after")) {
        PageManager::HideLoadingOverlay();
        OpenReport();
        return;
    }
    // Without a top bar the overlay becomes a sibling of the game instead.
    auto* parent = topBar ? &topBar->GetSceneObject() : GetSceneObject().Parent();
    auto* object = statOverlay.empty() ? nullptr : platform::Resources::Instantiate(statOverlay, parent);
    auto* overlay = object ? object->GetComponent<StatOverlayScript>() : nullptr;
    if (overlay) {
        // The reply is handed over before either start call below.
        overlay->overlayData = reply;
        object->SetAsFirstSibling();
        object->GetTransform().SetLocalScale({1, 1, 1});
        object->GetTransform().SetLocalPosition({0, 0, 0});
        // A result of 100 carries no bonus, so the overlay is started without a score; from 101 up
        // it receives the result.
        if (gameScoreCalc <= 100)
            overlay->DataNumberExtractor();
        else
            overlay->StartOverlay(gameScoreCalc);
    } else {
        OpenReport();
    }
    PageManager::HideLoadingOverlay();
}

// The clock starts again only after the delay, giving the player time to get ready. A skip doesn't
// change the state, so a run frozen in play goes on from the same time, score and tacklers.
void DoubleDribbleUI::ResumeGame() {
    SpawnLabel(getReadyLabelSpawnObject);
    Tweens::DelayedCall(
        RESUME_DELAY,
        [this] {
            gameTimerModifier = 1;
            isPaused = false;
        },
        platform::Weak<void>(WeakThis<DoubleDribbleUI>()));
}

void DoubleDribbleUI::OpenReport() {
    PageManager::Navigate(PageState::TRAINING_REPORT, PageOptions::GetInstance(), true, 0);
}

// ---- scene helpers ---------------------------------------------------------------------------------

void DoubleDribbleUI::SpawnTextBox(SceneObject* holder, const std::string& text1, float sizeOfBox,
                                   const std::string& text2, bool showSfxEffects) {
    // A missing holder or prefab name means no box, and the game goes on without it.
    if (!holder || textBoxToSpawn.empty())
        return;
    auto* object = platform::Resources::Instantiate(textBoxToSpawn, holder);
    if (!object)
        return;
    auto& t = object->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({sizeOfBox, sizeOfBox, sizeOfBox});
    // The box is activated and filled only if the prefab carries the text component.
    if (auto* box = object->GetComponent<MiniGameTextBoxSystem>()) {
        object->SetActive(true);
        box->SetBoxInfo(text1, text2, showSfxEffects, false);
    }
}

// Returns null when nothing could be spawned, which PraisePlayer tests. Labels gather under the
// holder, and StartDailyTraining destroys those still there.
SceneObject* DoubleDribbleUI::SpawnLabel(const std::string& label) {
    if (!praiseSpawnHolder || label.empty())
        return nullptr;
    auto* object = platform::Resources::Instantiate(label, praiseSpawnHolder);
    if (object) {
        object->GetTransform().SetLocalPosition({0, 0, 0});
        object->GetTransform().SetLocalEulerAngles({0, 0, 0});
        object->SetActive(true);
    }
    return object;
}

void DoubleDribbleUI::SpawnEnemy(bool tutorial) {
    if (!enemySpawnPoint || enemyToSpawn.empty())
        return;
    // Shares the spawn point's parent, so the local position and angles copied below mean the same
    // place.
    auto* object = platform::Resources::Instantiate(enemyToSpawn, enemySpawnPoint->Parent());
    if (!object)
        return;
    auto& t = object->GetTransform();
    t.SetLocalPosition(enemySpawnPoint->GetTransform().LocalPosition());
    t.SetLocalEulerAngles(enemySpawnPoint->GetTransform().LocalEulerAngles());
    // The practice tackler is smaller and isn't listed, so DestroyEnemies doesn't touch it.
    // Tacklers of the real run are listed and put on the game's render layer.
    if (tutorial) {
        t.SetLocalScale({0.75f, 0.75f, 0.75f});
    } else {
        platform::Layers::SetLayerRecursively(*object, RenderLayer());
        enemiesSpawned.push_back(object);
    }
    object->SetActive(true);
}

// Does nothing without a model, so the game still runs when SetupPlayerModel could not build one.
void DoubleDribbleUI::Pose(const std::string& pose) {
    auto* model = spawnedPlayer ? spawnedPlayer->GetComponentInChildren<PlayerModel>(true) : nullptr;
    if (model)
        model->PlayerAnimPose(pose, true);
}

} // namespace Quorvela
