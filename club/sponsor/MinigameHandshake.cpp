/*
 * Plays the handshake negotiation: the buttons lead into GameIntro, whose chain of tweens ends by
 * setting playing. From then on FixedUpdate moves the sponsor's hand through HandshakeRules::Step
 * while drags move the manager's. Collision, timeout and the skip buttons meet in DealStruck,
 * which either warns or fixes the result and calls Endgame. From there the page is left through
 * ChangeToSponsor, or GameResetAnimation starts another round. The hands' local x is itself the
 * game state, so whatever moves a hand changes the score.
 */
#include "club/sponsor/MinigameHandshake.h"

#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/sponsor/NegotationDistractionScript.h"
#include "club/sponsor/NegotiationHandCollider.h"
#include "club/sponsor/Sponsor_Slide.h"
#include "club/sponsor/TutorialHandController.h"

#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"
#include "ui/scroll/OnDragEventComponent.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenProjection.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Settings;
using platform::Tweens;

// The game's world units: the hands' parent space in hundreds of interface units, so the drag rule's
// 10-unit limit lies well outside the hands' reach.
constexpr float kWorldUnit = 100.0f;

std::string Term(const char* term) {
    return LocalizeHelper::Get(term);
}

// Scene references may be null throughout this page, and these helpers let callers skip the check.
void SetShown(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component.
void SetShown(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

void SetLocalX(SceneObject* object, float x) {
    if (!object)
        return;
    auto p = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({x, p.y, p.z});
}

void SetScaleX(SceneObject* object, float x) {
    if (!object)
        return;
    auto s = object->GetTransform().LocalScale();
    object->GetTransform().SetLocalScale({x, s.y, s.z});
}

float DrawWait(const HandshakeRules::Tuning& tuning) {
    return platform::Random::Range(tuning.distractionMinTimer, tuning.distractionMaxTimer);
}

} // namespace

// The tween callbacks capture this as a raw pointer. The weak handle goes along as their owner, so
// they do not hold the page through a strong reference.
platform::Weak<void> MinigameHandshake::Owner() {
    return platform::Weak<void>(WeakThis<MinigameHandshake>());
}

std::string MinigameHandshake::GetSlideName() {
    return Term("Clubs/Finances/Sponsor");
}

// A missing hand counts as resting, which keeps the distance and the score computable: the score
// is then 0.
float MinigameHandshake::SponsorX() const {
    return negotiatorHand ? negotiatorHand->GetTransform().LocalPosition().x : HandshakeRules::SPONSOR_REST_X;
}

float MinigameHandshake::ManagerX() const {
    return playerHand ? playerHand->GetTransform().LocalPosition().x : HandshakeRules::MANAGER_REST_X;
}

// Wires the page and puts it into its start state. The tuning has to be loaded before
// ResetGameState, which draws the first distraction wait from it.
void MinigameHandshake::OnEnable() {
    Slide::OnEnable();
    tuning = HandshakeRules::LoadTuning();
    timeLeftAtStartOfMiniGame = HandshakeRules::GAME_LENGTH;
    // Cleared first, so enabling the page again does not leave two handlers on one drag event.
    subscriptions_.clear();
    if (handDrag) {
        subscriptions_.push_back(
            handDrag->OnOnBeginDrag.Subscribe([this](platform::PointerEventData& e) { OnBeginDragHand(e); }));
        subscriptions_.push_back(
            handDrag->OnOnDrag.Subscribe([this](platform::PointerEventData& e) { OnDragHand(e); }));
    }
    for (auto* distraction : distractions)
        if (distraction)
            distraction->DistractionDisabled = [this] { DisableDistraction(); };
    if (startNegotiationButton)
        startNegotiationButton->Setup(Term("Clubs/Sponsor/start negotiations"), [this] { StartPressed(); });
    if (howToPlayButton)
        howToPlayButton->Setup(Term("Misc/How to play"), [this] { HowToPlayPressed(); });
    if (skipNegotiation)
        skipNegotiation->Setup(Term("Misc/Skip"), [this] {
            WidgetSound::Play(&SoundConfig::miniGameHandshakeSkipped);
            DealStruck(true);
        });
    // Unlike the other skip button, this one sets a flag and passes false. DealStruck reads the
    // flag to bypass the warning, to give the same fixed result and to store KEY_SKIPPED_TUTORIAL.
    if (skipButtonTutorial)
        skipButtonTutorial->Setup(Term("Misc/Skip"), [this] {
            gameSkippedTutorial = true;
            WidgetSound::Play(&SoundConfig::miniGameHandshakeSkipped);
            DealStruck(false);
        });
    if (skipHowToButton)
        skipHowToButton->Setup(Term("Clubs/Sponsor/start negotiations"), [this] { TutorialStepSystem(12); });
    if (retryOnceButton)
        retryOnceButton->Setup(Term("Game/Retry"), [this] { GameResetAnimation(true); });
    if (proceedOnceButton)
        proceedOnceButton->Setup(Term("Misc/Buttons/Proceed"), [this] { ChangeToSponsor(); });
    // Touching hands try to close the deal; whether the round ends or a warning starts is decided
    // in DealStruck.
    if (auto* collider = playerHand ? playerHand->GetComponent<NegotiationHandCollider>() : nullptr)
        collider->handCollisionAction = [this] { DealStruck(false); };
    ResetGameState();
    ShowSkipButtons(false);
    // Keeps the main menu from opening during the sponsor tutorial; OnDisable lifts the block
    // again.
    if (Sponsor_Slide::InSponsorTutorial())
        TopBar::BlockMainMenuOpen = true;
    SetShown(startNegotiationButton, true);
    SetShown(howToPlayButton, true);
}

// Gives back what the page changed outside itself, the top bar's visibility and the menu block,
// however the page is left.
void MinigameHandshake::OnDisable() {
    subscriptions_.clear();
    TopBarShown(true);
    if (negotiatorOutlineImage)
        negotiatorOutlineImage->SetColor(normalHandOutlineColor);
    TopBar::BlockMainMenuOpen = false;
}

void MinigameHandshake::TopBarShown(bool shown) {
    auto* pages = PageManager::Instance();
    // Acts just when the state differs, so callers may ask for the same visibility repeatedly
    // without toggling the bar.
    if (pages && pages->topBar && TopBar::IsVisible != shown)
        pages->topBar->ToggleVisibility(shown, true);
}

void MinigameHandshake::SetManagerTouchable(bool touchable) {
    if (playerHandImage)
        playerHandImage->SetRaycastTarget(touchable);
}

void MinigameHandshake::ShowSkipButtons(bool shown) {
    SetShown(skipNegotiation, shown);
    SetShown(skipButtonTutorial, shown);
    SetShown(skipHowToButton, shown);
}

void MinigameHandshake::SetHandLook(bool distracted) {
    if (negotiatorHandImage)
        negotiatorHandImage->SetColor(distracted ? distractedHandColor : platform::Color{1, 1, 1, 1});
    if (negotiatorOutlineImage)
        negotiatorOutlineImage->SetColor(distracted ? distractedHandOutlineColor : normalHandOutlineColor);
}

// Reads the score back from the hand's position, so it must run after the hand was moved. At x =
// -309 the score is 5 and the label shows 105%.
void MinigameHandshake::SetScoreLabel() {
    dealScore = HandshakeRules::Score(SponsorX());
    if (dealScoreLabel)
        dealScoreLabel->SetText(std::to_string(dealScore + 100) + "%");
}

// Clears one round's state and hides its objects. It leaves the hands' positions, retryOnce and
// turnTutorialModeOn alone: the intro tweens place the hands, and the two flags must survive until
// the intro and the ending read them.
void MinigameHandshake::ResetGameState() {
    gameSkippedTutorial = warningModeOn = warningModeCompleted = false;
    for (auto* object : {warningArrow, fullScreenImpact, finalDealHandshake, gameHands, goStartGameObj,
                         tutorialHolderObj, goArrow, distractionUIObjects, handPointerClick, retryHolder})
        SetShown(object, false);
    SetShown(tutorialTextBoxBig, false);
    SetShown(tutorialTextBoxSmall, false);
    SetShown(finalDealTextBox, false);
    // GameIntro scales this sign up with an elastic tween, which has to begin from nothing.
    if (goStartGameObj)
        goStartGameObj->GetTransform().SetLocalScale({0, 0, 0});
    currentTutorialStep = 0;
    canProgressTutorial = false;
    if (timerBarObj) {
        timerBarObj->GetTransform().SetLocalScale({1, 1, 1});
        timerBarObj->SetActive(true);
    }
    if (dealScoreLabel) {
        dealScoreLabel->GetSceneObject().SetActive(true);
        dealScoreLabel->SetText("100%");
    }
    // A starting value that the first physics step of the round overwrites.
    currentDistanceBetweenHands = 1000;
    dealScore = finalDealScore = 0;
    SetManagerTouchable(true);
    playing = gameEnded = tutorialModeOn = isDistracted = false;
    SetHandLook(false);
    timePassedOfMiniGame = 0;
    timeUntilNextDistraction = DrawWait(tuning);
    for (auto* distraction : distractions)
        if (distraction) {
            distraction->DeativateDistractionAnimation();
            // DisableDistraction reads this flag from each distraction, so a leftover one would
            // keep the sponsor's hand distracted in the next round.
            distraction->isDistracting = false;
        }
}

// The first start detours through the tutorial and grants the retry choice. The setting is written
// before the tutorial runs, so leaving halfway does not bring it back on the next start; the other
// button still opens it.
void MinigameHandshake::StartPressed() {
    if (Settings::GetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 0) == 0) {
        retryOnce = true;
        Settings::SetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 1);
        turnTutorialModeOn = true;
    }
    GameIntro();
}

// Opens the tutorial on every press, but grants the retry choice just when the tutorial had not
// been recorded before.
void MinigameHandshake::HowToPlayPressed() {
    if (Settings::GetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 0) == 0) {
        retryOnce = true;
        Settings::SetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 1);
    }
    turnTutorialModeOn = true;
    GameIntro();
}

// Moves the scene in and then splits: the tutorial takes over after the camera move, or a chain of
// nested tweens leads to the start of play. The steps hang on each other's completion, so removing
// one link means playing is not set.
void MinigameHandshake::GameIntro() {
    const auto owner = Owner();
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_MINIGAME_STARTED))
        TutorialManager::MarkComplete(TutorialState::INVESTOR_SPONSOR_MINIGAME_STARTED);
    TopBarShown(false);
    SetShown(startNegotiationButton, false);
    SetShown(howToPlayButton, false);
    SetShown(gameScore, true);
    SetShown(gameHands, true);
    if (gameBackground)
        Tweens::MoveLocal(gameBackground, {0, -0.38f, 60}, 0.75f).SetEase(Ease::OutCubic).SetOwner(owner);
    // Without a camera, an empty call of the same 0.75 seconds takes the move's place, so the rest
    // of the intro still has a completion to hang on.
    auto cameraMove = gameCamera ? Tweens::MoveLocal(gameCamera, {0, -0.3f, -2.58f}, 0.75f)
                                 : Tweens::DelayedCall(
                                       0.75f, [] {}, owner);
    cameraMove.SetEase(Ease::OutCubic).SetOwner(owner);
    if (turnTutorialModeOn) {
        // The manager's hand takes no touches while the tutorial is being set up.
        SetManagerTouchable(false);
        tutorialModeOn = true;
        cameraMove.OnComplete([this] { StartTutorial(); });
        return;
    }
    SetManagerTouchable(true);
    cameraMove.OnComplete([this, owner] {
        // The hands lunge towards each other and settle back at rest, 0.25 + 0.58 = 0.83 seconds,
        // as long as the score panel takes to unfold. After a reset they start from 700 units out,
        // and the same moves bring them in.
        Tweens::MoveLocalX(negotiatorHand, -331, 0.25f)
            .SetEase(Ease::OutCubic)
            .SetOwner(owner)
            .OnComplete([this, owner] {
                Tweens::MoveLocalX(negotiatorHand, HandshakeRules::SPONSOR_REST_X, 0.58f)
                    .SetEase(Ease::OutCubic)
                    .SetOwner(owner);
            });
        if (gameScore)
            Tweens::To([this] { return gameScore->GetTransform().LocalScale().x; },
                       [this](float x) { SetScaleX(gameScore, x); }, 1.0f, 0.83f)
                .SetEase(Ease::OutCubic)
                .SetOwner(owner);
        // The manager's hand carries the sequence onward; the sponsor's tween ends without a
        // follow-up.
        Tweens::MoveLocalX(playerHand, 331, 0.25f)
            .SetEase(Ease::OutCubic)
            .SetOwner(owner)
            .OnComplete([this, owner] {
                Tweens::MoveLocalX(playerHand, HandshakeRules::MANAGER_REST_X, 0.58f)
                    .SetEase(Ease::OutCubic)
                    .SetOwner(owner);
                SetShown(goStartGameObj, true);
                Tweens::DelayedCall(
                    0.25f, [] { WidgetSound::Play(&SoundConfig::miniGameHandshakeStarted); }, owner);
                Tweens::Scale(goStartGameObj, 1.8f, 0.5f)
                    .SetEase(Ease::OutElastic)
                    .SetOwner(owner)
                    .OnComplete([this, owner] {
                        // The sign stays for half a second and then shrinks away. From the end of
                        // the camera move to the start of play this adds up to 0.83 + 0.5 + 0.5 +
                        // 0.15 = 1.98 seconds.
                        Tweens::Scale(goStartGameObj, 0.0f, 0.15f)
                            .SetDelay(0.5f)
                            .SetOwner(owner)
                            .OnComplete([this] {
                                // Players who completed the mini-game before get the plain skip
                                // button, others the tutorial one, which records a different
                                // setting.
                                if (TutorialManager::IsComplete(
                                        TutorialState::INVESTOR_SPONSOR_MINIGAME_COMPLETED))
                                    SetShown(skipNegotiation, true);
                                else
                                    SetShown(skipButtonTutorial, true);
                                SetShown(goStartGameObj, false);
                                SetShown(goArrow, true);
                                SetShown(distractionUIObjects, true);
                                // Set at the very end, because FixedUpdate and DealStruck do
                                // nothing without it: the clock stands still and no collision
                                // counts during the intro.
                                playing = true;
                                allowedToDragHand = true;
                            });
                    });
            });
    });
}

// One physics step of a running round: move the sponsor's hand, update the score, then look at
// distraction and timeout, and advance the clocks last. The order matters, since the later checks
// use the score of this step.
void MinigameHandshake::FixedUpdate() {
    if (!playing || gameEnded) {
        // During the tutorial's scripted moves the label follows the sponsor's hand.
        if (tutorialModeOn && !playing && !gameEnded && currentTutorialStep >= 6 && currentTutorialStep <= 10)
            SetScoreLabel();
        return;
    }
    // A warning stops the lure but not the retreat, and the clock below keeps running during it.
    const auto step = HandshakeRules::Step(tuning, {.sponsorX = SponsorX(),
                                                    .managerX = ManagerX(),
                                                    .warning = warningModeOn,
                                                    .distracted = isDistracted});
    currentDistanceBetweenHands = step.distance;
    currentDistanceToLure = step.lureWindow;
    distanceToRetreat = step.retreatAt;
    currentLureSpeed = step.lureSpeed;
    currentRetreatSpeed = step.retreatSpeed;
    // The new x goes straight back into the scene, where SponsorX picks it up for the score and
    // the next step.
    SetLocalX(negotiatorHand, step.sponsorX);
    SetScoreLabel();
    // The bar shrinks along y with the time left: after 5 of 20 seconds its scale is 0.75.
    if (timerBarObj)
        timerBarObj->GetTransform().SetLocalScale(
            {1, (HandshakeRules::GAME_LENGTH - timePassedOfMiniGame) / HandshakeRules::GAME_LENGTH, 1});
    if (timeUntilNextDistraction <= 0)
        StartADistraction(false);
    // DealStruck finds no time left here, so the warning cannot hold the round open and it ends
    // with the current score.
    if (timePassedOfMiniGame >= timeLeftAtStartOfMiniGame) {
        DealStruck(false);
        return;
    }
    const float length = platform::Time::FixedDeltaTime();
    timeUntilNextDistraction -= length;
    timePassedOfMiniGame += length;
}

// Starts a distraction if the score has reached 8 or the tutorial demands one. With a lower score
// nothing starts, yet a new wait is drawn, so the next chance comes after a full wait and not as
// soon as the score reaches 8.
void MinigameHandshake::StartADistraction(bool isTutorial) {
    if (dealScore >= HandshakeRules::DISTRACTION_MIN_SCORE || isTutorial) {
        WidgetSound::Play(&SoundConfig::miniGameHandshakeDistractionStart);
        isDistracted = true;
        SetHandLook(true);
        NegotationDistractionScript* chosen = nullptr;
        // The tutorial uses the third distraction so that it looks the same each time; play draws
        // one at random.
        if (isTutorial)
            chosen = distractions.size() >= 3 ? distractions[2] : nullptr;
        else if (!distractions.empty())
            chosen = distractions[static_cast<std::size_t>(
                platform::Random::Range(0, static_cast<int>(distractions.size())))];
        if (chosen)
            chosen->ActivateDistraction();
    }
    timeUntilNextDistraction = DrawWait(tuning);
}

// Called back by a distraction that has ended. Several can overlap, so the state is worked out
// again from all of them, and the hand keeps its distracted look until the last one is over.
void MinigameHandshake::DisableDistraction() {
    WidgetSound::Play(&SoundConfig::miniGameHandshakeDistractionStop);
    // Tutorial step 7 waits for the player to end the distraction, so this is what moves it on.
    if (tutorialModeOn && currentTutorialStep == 7) {
        canProgressTutorial = true;
        GoToNextTutorialStep();
    }
    isDistracted = false;
    for (auto* distraction : distractions)
        if (distraction && distraction->isDistracting)
            isDistracted = true;
    if (!isDistracted)
        SetHandLook(false);
}

// Remembers how far from the hand's origin it was grabbed, so the hand does not jump to the
// finger. With the hand at 411.9 and the press at 380 the offset is 0.319 in x. If the press
// cannot be projected, the previous offset remains.
void MinigameHandshake::OnBeginDragHand(platform::PointerEventData& event) {
    if (!playerHand)
        return;
    auto* parent = playerHand->Parent();
    auto* rect = platform::RectTransform::Of(playerHand);
    platform::Vec3 pressed{};
    if (!rect || !platform::ScreenPointToWorldPointInRectangle(*rect, event.pressPosition,
                                                               event.pressEventCamera, pressed))
        return;
    // Converts into the parent's space first, because the rules and limits are in those
    // coordinates, and then into hundreds of units as DragWorldX expects.
    const auto toUnits = [parent](platform::Vec3 world) {
        const auto local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
        return local * (1 / kWorldUnit);
    };
    mouseDragOffset = toUnits(playerHand->GetTransform().Position()) - toUnits(pressed);
}

// Follows the pointer with the manager's hand, during play or in the tutorial, as long as dragging
// is unlocked.
void MinigameHandshake::OnDragHand(platform::PointerEventData& event) {
    if (!allowedToDragHand || !(playing || tutorialModeOn) || !playerHand)
        return;
    SetShown(goArrow, false);
    // Projects onto the rectangle under the pointer, or onto the hand's own when there is none.
    auto* under = event.pointerEnter ? platform::RectTransform::Of(event.pointerEnter) : nullptr;
    auto* rect = under ? under : platform::RectTransform::Of(playerHand);
    platform::Vec3 world{};
    if (!rect ||
        !platform::ScreenPointToWorldPointInRectangle(*rect, event.position, event.pressEventCamera, world))
        return;
    auto* parent = playerHand->Parent();
    const auto local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    // With the pointer at 200 and an offset of 0.319 this gives (2 + 0.319) * 100 = 231.9.
    const float x = HandshakeRules::DragWorldX(local.x / kWorldUnit, mouseDragOffset.x) * kWorldUnit;
    // The hand is first put where the drag wants it, so the warning test below measures the raw
    // gap; the clamp follows after it.
    SetLocalX(playerHand, x);
    if (warningModeOn && ManagerX() - SponsorX() > HandshakeRules::WARNING_EXIT_GAP) {
        SetShown(tutorialTextBoxSmall, false);
        SetShown(tutorialHolderObj, false);
        warningModeOn = false;
        // Marks the warning as spent, so the next contact in this round ends it even with a low
        // score.
        warningModeCompleted = true;
        SetShown(warningArrow, false);
    }
    SetLocalX(playerHand, HandshakeRules::ClampManagerX(ManagerX(), SponsorX()));
    // Comes after the clamp, so it sees the position the hand really ends up in.
    CheckStepFiveDrag();
}

// The amount is the target's local x, not a distance: it goes to MoveLocalX unchanged. The left
// hand is the sponsor's.
void MinigameHandshake::MoveHand(Hands whichHandToMove, float amountToMove, float timeToMove) {
    Tweens::MoveLocalX(whichHandToMove == Hands::left ? negotiatorHand : playerHand, amountToMove, timeToMove)
        .SetOwner(Owner());
}

// The common end of a round, reached by collision, timeout and both skip buttons. It ignores calls
// outside play, so a second collision after the end cannot store another result.
void MinigameHandshake::DealStruck(bool skipNegotiation) {
    if (!playing || gameEnded)
        return;
    SetShown(goArrow, false);
    const bool timeLeft = timePassedOfMiniGame < HandshakeRules::GAME_LENGTH;
    // A first contact with a score of 5 or less is answered with a warning instead of a deal,
    // provided there is time left and nobody skipped.
    if (!warningModeOn && !warningModeCompleted && dealScore <= HandshakeRules::WARNING_MAX_SCORE &&
        !skipNegotiation && timeLeft && !gameSkippedTutorial) {
        WidgetSound::Play(&SoundConfig::miniGameHandshakeDistractionStart);
        SetShown(tutorialHolderObj, true);
        UtilityFunctions::ScreenShake(gameCameraHolder, 0.5f);
        warningModeOn = true;
        platform::DeviceInfo::Vibrate();
        if (fullScreenImpact) {
            auto* flash = fullScreenImpact->GetComponent<platform::FadeGroup>();
            // Stops a flash that is still running, so two tweens do not fight over the alpha.
            Tweens::CancelAll(fullScreenImpact);
            if (flash)
                flash->SetAlpha(0);
            fullScreenImpact->SetActive(true);
            // Fades in to 0.8 within 0.2 seconds, holds for 0.5 and fades out in 0.3, one second
            // in total, after which the overlay is hidden.
            if (flash) {
                const auto owner = Owner();
                Tweens::Value(0.0f, 0.8f, 0.2f, [flash](float a) { flash->SetAlpha(a); })
                    .SetTarget(fullScreenImpact)
                    .SetOwner(owner)
                    .OnComplete([this, flash, owner] {
                        Tweens::Value(0.8f, 0.0f, 0.3f, [flash](float a) { flash->SetAlpha(a); })
                            .SetDelay(0.5f)
                            .SetTarget(fullScreenImpact)
                            .SetOwner(owner)
                            .OnComplete([this] { SetShown(fullScreenImpact, false); });
                    });
            }
        }
        SpawnTextBox(false, Term("Clubs/Sponsor/tut_txt13"), 0, "", false);
        SetShown(warningArrow, true);
    }
    // Catches the call that has just raised the warning as well as further contacts during it.
    // Skipping or running out of time gets past this point.
    if (warningModeOn && !skipNegotiation && !gameSkippedTutorial && timeLeft)
        return;
    if (skipNegotiation) {
        finalDealScore = HandshakeRules::SKIP_RESULT;
        Settings::SetInt(Sponsor_Slide::KEY_SKIPPED, 1);
        if (gameSkippedTutorial)
            Settings::SetInt(Sponsor_Slide::KEY_SKIPPED_TUTORIAL, 1);
    } else if (gameSkippedTutorial) {
        finalDealScore = HandshakeRules::SKIP_RESULT;
        Settings::SetInt(Sponsor_Slide::KEY_SKIPPED_TUTORIAL, 1);
    } else {
        // The stored result is a percentage with 100 as its base: a score of 12 becomes 112, which
        // is graded as Great and shown as +12%.
        finalDealScore = dealScore + 100;
    }
    WidgetSound::Play(&SoundConfig::miniGameBestScore);
    // Must happen before Endgame, which checks whether the confetti is active to decide how long
    // the result stays. The first result to show it is 119.
    if (finalDealScore > HandshakeRules::CONFETTI_ABOVE)
        SetShown(confettiMachine, true);
    Settings::SetInt(Sponsor_Slide::KEY_SCORE, finalDealScore);
    SetShown(gameHands, false);
    SetShown(finalDealHandshake, true);
    if (finalDealTextBox) {
        finalDealTextBox->GetSceneObject().SetActive(true);
        // The last argument keeps the box alive when GameResetAnimation hides it, so the next
        // round can use it again.
        finalDealTextBox->SetBoxInfo(Term(HandshakeRules::GradeTerm(finalDealScore)),
                                     "+" + std::to_string(finalDealScore - 100) + "%", true, true);
    }
    Endgame();
    // The exact opposite of the condition in Endgame that starts the timed hand-over, so the
    // player gets either the retry choice or the timer. A result of 105 offers the choice while
    // retryOnce is set, and moves on by itself otherwise.
    if (finalDealScore <= HandshakeRules::RETRY_MAX_RESULT && retryOnce)
        SetShown(retryHolder, true);
}

// Shuts the round down: input, clock, distractions and tutorial. It relies on finalDealScore being
// set, and it clears gameSkippedTutorial, so DealStruck has to evaluate that flag first.
void MinigameHandshake::Endgame() {
    gameSkippedTutorial = false;
    warningModeOn = false;
    warningModeCompleted = true;
    for (auto* object : {warningArrow, goArrow})
        SetShown(object, false);
    SetShown(tutorialTextBoxBig, false);
    SetShown(tutorialTextBoxSmall, false);
    ShowSkipButtons(false);
    if (dealScoreLabel)
        dealScoreLabel->GetSceneObject().SetActive(false);
    for (auto* distraction : distractions)
        if (distraction) {
            distraction->DeativateDistractionAnimation();
            distraction->isDistracting = false;
        }
    isDistracted = false;
    SetHandLook(false);
    allowedToDragHand = false;
    playing = false;
    SetShown(timerBarObj, false);
    gameEnded = true;
    // Dropping turnTutorialModeOn here means a retry goes through the plain intro and not through
    // the tutorial again.
    tutorialModeOn = canProgressTutorial = turnTutorialModeOn = false;
    SetShown(tutorialHolderObj, false);
    if (finalDealScore > HandshakeRules::RETRY_MAX_RESULT || !retryOnce) {
        const bool confetti = confettiMachine && confettiMachine->ActiveSelf();
        // The call is kept so that ChangeToSponsor can cancel it. The longer wait of four seconds
        // lets the confetti play.
        handOverCall_ = Tweens::DelayedCall(
            confetti ? 4.0f : 2.0f, [this] { ChangeToSponsor(); }, Owner());
    }
}

// Leaves for the sponsor page, either from the timer or from the proceed button, and records the
// mini-game as completed and played.
void MinigameHandshake::ChangeToSponsor() {
    // Stops a pending timed hand-over, so the page change does not happen twice.
    handOverCall_.Cancel();
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_SPONSOR_MINIGAME_COMPLETED))
        TutorialManager::MarkComplete(TutorialState::INVESTOR_SPONSOR_MINIGAME_COMPLETED);
    Settings::SetInt(Sponsor_Slide::KEY_ANIMATED, 0);
    auto* pages = PageManager::Instance();
    platform::Weak<SceneObject> box;
    if (finalDealTextBox) {
        auto* object = &finalDealTextBox->GetSceneObject();
        // Under the top bar the box outlives this page.
        auto* bar = pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
        object->SetParent(bar ? &bar->GetSceneObject() : nullptr, true);
        // The next page receives the box as a weak handle in its options. This page drops its own
        // pointer, so its later code no longer touches the box.
        box = object->WeakThis();
        finalDealTextBox = nullptr;
    }
    retryOnce = false;
    Settings::SetInt(Sponsor_Slide::KEY_PLAYED, 1);
    if (pages)
        pages->ShowPage(PageState::CLUB_SPONSOR,
                        PageOptions::GetInstance(Sponsor_Slide::FINAL_DEAL_OPTION, box), true, 1);
}

// Plays the scene out in reverse and then either begins a new round or returns to the start
// buttons. The state is reset at once and not at the end, so nothing plays on during the
// animation.
void MinigameHandshake::GameResetAnimation(bool startAgain) {
    const auto owner = Owner();
    ShowSkipButtons(false);
    ResetGameState();
    SetShown(finalDealTextBox, false);
    SetShown(confettiMachine, false);
    if (gameBackground)
        Tweens::MoveLocal(gameBackground, {0, -0.4f, 48.1f}, 0.75f).SetEase(Ease::OutCubic).SetOwner(owner);
    if (gameCamera)
        Tweens::MoveLocal(gameCamera, {0, -0.3f, 2.5f}, 0.75f).SetEase(Ease::OutCubic).SetOwner(owner);
    // Sends the hands beyond their rest positions, to 700 units on either side, from where the
    // intro fetches them.
    Tweens::MoveLocalX(negotiatorHand, -700, 0.25f).SetEase(Ease::OutCubic).SetOwner(owner);
    Tweens::MoveLocalX(playerHand, 700, 0.25f).SetEase(Ease::OutCubic).SetOwner(owner);
    // The score panel's shrink is the longest of these moves: the reset ends with it.
    auto last = gameScore ? Tweens::To([this] { return gameScore->GetTransform().LocalScale().x; },
                                       [this](float x) { SetScaleX(gameScore, x); }, 0.0f, 0.83f)
                          : Tweens::DelayedCall(
                                0.83f, [] {}, owner);
    last.SetEase(Ease::OutCubic).SetOwner(owner).OnComplete([this, startAgain] {
        if (startAgain) {
            // The buttons stay hidden on this path, because the new round begins without another
            // press.
            GameIntro();
            return;
        }
        TopBarShown(true);
        SetShown(startNegotiationButton, true);
        SetShown(howToPlayButton, true);
    });
}

} // namespace Quorvela
