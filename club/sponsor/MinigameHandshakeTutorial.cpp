// The handshake game's how-to-play tutorial: twelve scripted steps on the game's own objects.
#include "club/sponsor/MinigameHandshake.h"

#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/sponsor/NegotationDistractionScript.h"
#include "club/sponsor/TutorialHandController.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Tweens;

// The number picks the key, so 7 reads "Clubs/Sponsor/tut_txt7". Text numbers match step numbers
// only up to 6. Step 6 also shows text 7, so steps 7 to 11 show texts 8 to 12.
std::string TutText(int n) {
    return LocalizeHelper::Get("Clubs/Sponsor/tut_txt" + std::to_string(n));
}

// Accepts null, so a step can name a layout object that was not wired and simply have no effect on
// it.
void SetShown(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Place(SceneObject* object, platform::Vec3 at) {
    if (object)
        object->GetTransform().SetLocalPosition(at);
}

// Null means either no object or no fade component on it; callers test the result before setting
// alpha.
platform::FadeGroup* Fade(SceneObject* object) {
    return object ? object->GetComponent<platform::FadeGroup>() : nullptr;
}

} // namespace

// Keeps a copy of the handle so that step 12 can cancel whatever is still pending. The returned
// reference points into the vector, so use it at once for chaining or copying; the next Track call
// may move or erase the element.
platform::TweenHandle& MinigameHandshake::Track(platform::TweenHandle handle) {
    // Finished handles are dropped on each add. Without this the list would grow for as long as
    // the step 5 loop runs, since every round adds a delayed call.
    std::erase_if(tutorialTweens_, [](const platform::TweenHandle& h) { return !h.IsActive(); });
    tutorialTweens_.push_back(handle);
    return tutorialTweens_.back();
}

platform::TweenHandle& MinigameHandshake::Later(float seconds, std::function<void()> call,
                                                platform::Weak<void> owner) {
    return Track(Tweens::DelayedCall(seconds, std::move(call), std::move(owner)));
}

// Relies on currentTutorialStep being 0, because the advance increments before it dispatches: 0
// becomes 1 and step 1 runs. The flag has to be raised first or GoToNextTutorialStep would return
// at once.
void MinigameHandshake::StartTutorial() {
    canProgressTutorial = true;
    SetShown(tutorialHolderObj, true);
    turnTutorialModeOn = false;
    GoToNextTutorialStep();
}

// The one way forward through the script. canProgressTutorial is the gate: most steps close it on
// entry and reopen it when their animation is done, so an early tap changes nothing.
void MinigameHandshake::GoToNextTutorialStep() {
    if (!canProgressTutorial)
        return;
    // A pointer still waiting from the previous step would otherwise pop up over the new one.
    CancelPointer();
    SetShown(handPointerClick, false);
    ++currentTutorialStep;
    SetShown(tutorialTextBoxBig ? &tutorialTextBoxBig->GetSceneObject() : nullptr, false);
    SetShown(tutorialTextBoxSmall ? &tutorialTextBoxSmall->GetSceneObject() : nullptr, false);
    TutorialStepSystem(currentTutorialStep);
}

// Moves only the y of the chosen box and keeps its x and z. GoToNextTutorialStep has already
// hidden both boxes, so a step shows just the one it asks for.
void MinigameHandshake::SpawnTextBox(bool big, const std::string& text1, float posY, const std::string& text2,
                                     bool showSfxEffects) {
    auto* box = Box(big);
    if (!box)
        return;
    auto& t = box->GetSceneObject().GetTransform();
    const auto p = t.LocalPosition();
    t.SetLocalPosition({p.x, posY, p.z});
    box->GetSceneObject().SetActive(true);
    box->SetBoxInfo(text1, text2, showSfxEffects, true);
}

void MinigameHandshake::ActivatePointerClick() {
    SetShown(handPointerClick, true);
    // Step 5 leaves the pointer's alpha at 0 or partway through a fade, so full opacity is
    // restored here before the click pose is set up.
    if (auto* fade = Fade(handPointerClick))
        fade->SetAlpha(1);
    if (tutHandController)
        tutHandController->SetupHand(TutorialHandController::TutorialHandState::CLICK);
}

// At most one pointer call is pending: a new request replaces the old one. The handle is kept
// apart from the tracked list so that it can be cancelled alone when the step changes.
void MinigameHandshake::PointerAfter(float seconds) {
    pointerCall_.Cancel();
    pointerCall_ = Later(
        seconds, [this] { ActivatePointerClick(); }, Owner());
}

void MinigameHandshake::CancelPointer() {
    pointerCall_.Cancel();
}

// One round of the drag hint: the pointer appears at x 300, waits 0.5 s, glides to x -44 in 3 s,
// and 0.167 s later the method schedules itself again, about 3.67 s per round. It has no end of
// its own; CheckStepFiveDrag and step 12 cancel stepFiveCall_ to stop it.
void MinigameHandshake::RepeatingStepFiveTween() {
    if (!handPointerClick)
        return;
    const auto owner = Owner();
    auto* fade = Fade(handPointerClick);
    if (fade)
        fade->SetAlpha(0);
    Place(handPointerClick, {300, -191, 0});
    // This tween animates a bare number, so the target is set by hand to let CancelAll on the
    // pointer reach it.
    if (fade)
        Tweens::Value(0.0f, 1.0f, 0.16667f, [fade](float a) { fade->SetAlpha(a); })
            .SetTarget(handPointerClick)
            .SetOwner(owner);
    Tweens::MoveLocalX(handPointerClick, -44, 3.0f).SetDelay(0.5f).SetOwner(owner).OnComplete([this, owner] {
        stepFiveCall_ = Later(
            0.167f, [this] { RepeatingStepFiveTween(); }, owner);
    });
}

// Ends step 5 once the manager's hand has been dragged left past x 23. At 23 exactly nothing
// happens; at 22 the hand is put back to 23 and step 6 starts. Clearing allowedToDragHand makes
// further calls return early, so the step advances once.
void MinigameHandshake::CheckStepFiveDrag() {
    if (!tutorialModeOn || !allowedToDragHand || currentTutorialStep != 5 || ManagerX() >= 23)
        return;
    SetManagerTouchable(false);
    canProgressTutorial = true;
    allowedToDragHand = false;
    SetShown(handPointerClick, false);
    if (playerHand) {
        const auto p = playerHand->GetTransform().LocalPosition();
        playerHand->GetTransform().SetLocalPosition({23, p.y, p.z});
    }
    // Step 6 does not place the pointer itself, so its click hint appears at this spot.
    Place(handPointerClick, {300, 80, 0});
    // The glide and the pending repeat both have to stop before advancing, or they would keep
    // moving the pointer during step 6.
    Tweens::CancelAll(handPointerClick);
    stepFiveCall_.Cancel();
    SetShown(handSiloutte, false);
    GoToNextTutorialStep();
}

// Runs the entry actions of one step and returns; the rest happens in tween and delay callbacks.
// Those capture this without keeping the slide alive, so the weak owner is passed along with them.
void MinigameHandshake::TutorialStepSystem(int tutorialStep) {
    const auto owner = Owner();
    if (tutorialStep >= 2)
        WidgetSound::Play(&SoundConfig::miniGameTutClick);
    const auto progressOn = [this] { canProgressTutorial = true; };
    switch (tutorialStep) {
    case 1:
        canProgressTutorial = false;
        SpawnTextBox(true, TutText(1), 0, "", false);
        Place(handPointerClick, {300, -80, 0});
        Later(0.5f, progressOn, owner);
        PointerAfter(1.5f);
        break;
    case 2:
        if (skipHowToButton)
            skipHowToButton->GetSceneObject().SetActive(true);
        SpawnTextBox(false, TutText(2), 0, "", false);
        canProgressTutorial = false;
        // The hand nudges to x 331 and returns to rest, 0.25 s + 0.58 s = 0.83 s in all. Only the
        // end of the return opens the gate, so the pointer at 1.5 s appears when a tap already
        // counts.
        Tweens::MoveLocalX(playerHand, 331, 0.25f)
            .SetEase(Ease::OutCubic)
            .SetOwner(owner)
            .OnComplete([this, owner] {
                Tweens::MoveLocalX(playerHand, HandshakeRules::MANAGER_REST_X, 0.58f)
                    .SetEase(Ease::OutCubic)
                    .SetOwner(owner)
                    .OnComplete([this] { canProgressTutorial = true; });
            });
        Place(handPointerClick, {300, 80, 0});
        PointerAfter(1.5f);
        break;
    case 3:
        SpawnTextBox(false, TutText(3), 0, "", false);
        canProgressTutorial = false;
        // Mirror of step 2 for the sponsor's hand, with the same 0.83 s before the gate opens.
        Tweens::MoveLocalX(negotiatorHand, -331, 0.25f)
            .SetEase(Ease::OutCubic)
            .SetOwner(owner)
            .OnComplete([this, owner] {
                Tweens::MoveLocalX(negotiatorHand, HandshakeRules::SPONSOR_REST_X, 0.58f)
                    .SetEase(Ease::OutCubic)
                    .SetOwner(owner)
                    .OnComplete([this] { canProgressTutorial = true; });
            });
        PointerAfter(1.5f);
        break;
    case 4: {
        SpawnTextBox(false, TutText(4), 0, "", false);
        canProgressTutorial = false;
        SceneObject* bags[] = {moneyBagSmall, moneyBagMedium, moneyBagLarge};
        for (auto* bag : bags)
            if (bag) {
                bag->SetActive(false);
                // Starting from zero scale lets each bag grow to full size when its delay is up.
                bag->GetTransform().SetLocalScale({0, 0, 0});
            }
        auto* mask = arrowLineMask ? platform::RectTransform::Of(arrowLineMask) : nullptr;
        if (mask)
            mask->SetSizeDelta({0, 100});
        Place(arrowLineMask, {-200, -157, 0});
        Place(arrowLine, {200, 0, 0});
        Place(arrowHead, {-160, -157, 0});
        auto* head = arrowHead ? arrowHead->GetComponent<platform::Image>() : nullptr;
        if (head)
            head->SetColor({0.92156863f, 0.12156863f, 0.14509805f, 1});
        SetShown(stepFourHolder, true);
        // One value drives both the mask width and the head colour: at f = 0.5 the mask is 200
        // wide and the head is halfway from red to green. The gate opens when it reaches 1.
        Track(Tweens::Value(0.0f, 1.0f, 1.0f,
                            [mask, head](float f) {
                                if (mask)
                                    mask->SetSizeDelta({400 * f, 100});
                                if (head)
                                    head->SetColor(platform::Lerp(
                                        platform::Color{0.92156863f, 0.12156863f, 0.14509805f, 1},
                                        platform::Color{0.5568628f, 0.7647059f, 0.24705882f, 1}, f));
                            }))
            .SetOwner(owner)
            .OnComplete(progressOn);
        // Mask and line move in opposite directions, -200 to 0 and 200 to 0, so their x values add
        // up to 0 at both ends while the mask widens.
        Tweens::MoveLocalX(arrowLineMask, 0, 1.0f).SetOwner(owner);
        Tweens::MoveLocalX(arrowLine, 0, 1.0f).SetOwner(owner);
        Tweens::MoveLocalX(arrowHead, 188, 1.0f).SetOwner(owner);
        // The bags follow the arrow's one-second sweep; the last starts at 0.75 s and is full size
        // at 0.95 s, just before the gate opens.
        const float delays[] = {0.1f, 0.35f, 0.75f};
        for (int i = 0; i < 3; ++i)
            if (bags[i]) {
                // The callback runs after the local array is gone, so it captures the pointer
                // itself.
                SceneObject* bag = bags[i];
                Later(
                    delays[i],
                    [bag, owner] {
                        bag->SetActive(true);
                        Tweens::Scale(bag, 1.0f, 0.2f).SetEase(Ease::InOutCubic).SetOwner(owner);
                    },
                    owner);
            }
        PointerAfter(1.5f);
        break;
    }
    case 5:
        SetShown(stepFourHolder, false);
        SetShown(handSiloutte, true);
        // No timer opens the gate in this step; CheckStepFiveDrag does so when the hand has been
        // dragged far enough.
        canProgressTutorial = false;
        allowedToDragHand = true;
        SetManagerTouchable(true);
        // Alpha goes to 0 before the pointer is activated so that it does not flash before its
        // fade-in.
        if (auto* fade = Fade(handPointerClick))
            fade->SetAlpha(0);
        SetShown(handPointerClick, true);
        if (tutHandController)
            tutHandController->SetupHand(TutorialHandController::TutorialHandState::LONG_PRESS_TWEEN_TACTICS);
        Place(handPointerClick, {300, -191, 0});
        RepeatingStepFiveTween();
        SpawnTextBox(false, TutText(5), 0, "", false);
        break;
    case 6:
        SetManagerTouchable(false);
        SetShown(timerBarObj, false);
        canProgressTutorial = false;
        SpawnTextBox(false, TutText(6), 0, "", false);
        if (gameScore)
            Tweens::To([this] { return gameScore->GetTransform().LocalScale().x; },
                       [this](float x) {
                           auto s = gameScore->GetTransform().LocalScale();
                           gameScore->GetTransform().SetLocalScale({x, s.y, s.z});
                       },
                       1.0f, 0.83f)
                .SetEase(Ease::OutCubic)
                .SetOwner(owner)
                .OnComplete([this] {
                    MoveHand(Hands::left, -308, 2.75f);
                    MoveHand(Hands::right, 127, 2.75f);
                });
        // Timed to the animation above: 0.83 s for the score to grow plus 2.75 s for the hands
        // gives 3.58 s. Text 7 then replaces text 6 within the same step, and only now can the
        // player go on.
        Later(
            0.83f + 2.75f,
            [this] {
                SetShown(tutorialTextBoxBig ? &tutorialTextBoxBig->GetSceneObject() : nullptr, false);
                canProgressTutorial = true;
                SpawnTextBox(false, TutText(7), 0, "", false);
                PointerAfter(1.5f);
            },
            owner);
        break;
    case 7:
        SetShown(distractionUIObjects, true);
        // The gate closes and nothing scheduled in this step reopens it, so a plain tap cannot
        // skip the distraction.
        canProgressTutorial = false;
        StartADistraction(true);
        Place(handPointerClick, {-100, 0, 0});
        PointerAfter(1.5f);
        MoveHand(Hands::left, -366, 0.5f);
        SpawnTextBox(false, TutText(8), 177, "", false);
        break;
    case 8:
        SetShown(handPointerClick, false);
        Place(handPointerClick, {300, -80, 0});
        SetShown(distractionUIObjects, false);
        PointerAfter(1.5f);
        canProgressTutorial = true;
        SpawnTextBox(false, TutText(9), 0, "", false);
        break;
    case 9:
        canProgressTutorial = false;
        if (timerBarObj) {
            // The bar was hidden in step 6 and now fills from zero width in one second. The gate
            // opens when it is full, and the pointer follows 1.5 s later.
            timerBarObj->GetTransform().SetLocalScale({0, 1, 1});
            timerBarObj->SetActive(true);
            Tweens::To([this] { return timerBarObj->GetTransform().LocalScale().x; },
                       [this](float x) {
                           timerBarObj->GetTransform().SetLocalScale({x, 1, 1});
                       },
                       1.0f, 1.0f)
                .SetOwner(owner)
                .OnComplete([this] {
                    PointerAfter(1.5f);
                    canProgressTutorial = true;
                });
        }
        SpawnTextBox(false, TutText(10), 0, "", false);
        break;
    case 10:
        canProgressTutorial = false;
        SpawnTextBox(false, TutText(11), 0, "", false);
        MoveHand(Hands::left, -281, 1.5f);
        MoveHand(Hands::right, 127, 1.5f);
        Later(
            1.5f,
            [this, owner] {
                canProgressTutorial = true;
                SetShown(handLightning, true);
                // Swings back and forth without end. Step 11 only hides the object; the tween
                // itself is cancelled in step 12.
                if (handLightning)
                    Tweens::RotateZ(handLightning, 30, 0.075f)
                        .SetLoops(-1, platform::LoopType::PingPong)
                        .SetOwner(owner);
                PointerAfter(1.5f);
            },
            owner);
        break;
    case 11:
        canProgressTutorial = false;
        // The gate opens after 1 s while the hands are given 1.75 s, so step 12 can begin with
        // them still moving; it cancels the tweens on both hands.
        Later(1.0f, progressOn, owner);
        SetShown(handLightning, false);
        SpawnTextBox(false, TutText(12), 0, "", false);
        MoveHand(Hands::left, -412, 1.75f);
        MoveHand(Hands::right, 412, 1.75f);
        PointerAfter(1.5f);
        SetShown(gameScore, false);
        break;
    // Tears the tutorial down before restarting the game. Tweens and delayed calls have to be
    // stopped first, or a late callback could reopen the gate, show the pointer or move a hand
    // during the real game.
    case 12: {
        CancelPointer();
        for (auto* object : {arrowLineMask, arrowLine, arrowHead, gameScore, stepFourHolder, handSiloutte,
                             moneyBagSmall, moneyBagMedium, moneyBagLarge, handLightning, handPointerClick})
            SetShown(object, false);
        SetShown(tutorialTextBoxBig ? &tutorialTextBoxBig->GetSceneObject() : nullptr, false);
        SetShown(tutorialTextBoxSmall ? &tutorialTextBoxSmall->GetSceneObject() : nullptr, false);
        for (auto* object : {gameScore, timerBarObj, handLightning, negotiatorHand, playerHand})
            if (object)
                Tweens::CancelAll(object);
        stepFiveCall_.Cancel();
        for (auto& pending : tutorialTweens_)
            pending.Cancel();
        tutorialTweens_.clear();
        // With the gate closed, GoToNextTutorialStep does nothing until StartTutorial raises it
        // again.
        canProgressTutorial = false;
        // The restart leads to the intro without the tutorial.
        tutorialModeOn = false;
        turnTutorialModeOn = false;
        // The score was hidden with the tutorial props above, but the game needs it, so it is
        // shown again after that loop.
        SetShown(gameScore, true);
        GameResetAnimation(true);
        break;
    }
    // Reached for a number outside 1 to 12, such as 13; the reset then runs without asking for a
    // new start.
    default:
        GameResetAnimation(false);
        break;
    }
}

} // namespace Quorvela
