/*
 * Runs the opened 3D card: it grows in, turns between its front and back sides, and leaves by
 * being closed or played. cardHolder carries the entry, the turns and the exit, while
 * cardHolderAnchor carries the idle sway and the flight of a played card. currentCardSideIndex is
 * 0 for the front and n for backSides[n - 1], and it changes when a turn starts, before the
 * picture does. Setup resets everything first, then applies the additional data, and Show starts
 * the animations from the result.
 */
#include "presentation/matchcards/MatchCard3DController.h"

#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard3DBack.h"
#include "presentation/matchcards/MatchCard3DFront.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CardTurnArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

using platform::Vec3;

void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* manager = SoundManager::Instance())
        (manager->soundConfig.*slot).Play();
}

void ShowSide(platform::Component* side, bool shown) {
    if (side)
        side->GetSceneObject().SetActive(shown);
}

} // namespace

void MatchCard3DController::Awake() {
    // Neighbouring sides face opposite ways, so each shows once the holder has turned to it.
    for (std::size_t i = 0; i < backSides.size(); ++i) {
        if (!backSides[i])
            continue;
        // The first back stands at 180 degrees and the second at 360, so the second faces the same
        // way as the front. Turning alone cannot tell those two apart; the turn methods also have
        // to switch sides on and off.
        backSides[i]->GetSceneObject().GetTransform().SetLocalEulerAngles(
            {0, 180.0f * static_cast<float>(i + 1), 0});
        ShowSide(backSides[i], false);
    }
    // The card owns its swipe area and arrows, which own these callbacks.
    if (customSwipe)
        customSwipe->OnClick.Add([this] { CloseMatchCard(); });
    WireCardTurnArrow(navigationArrowNext, +1, [this](int direction) { CardTurn(direction); });
    WireCardTurnArrow(navigationArrowPrevious, -1, [this](int direction) { CardTurn(direction); });
}

void MatchCard3DController::OnEnable() {
    if (customSwipe) {
        // A finger moved to the right shows the side before, one moved to the left the side after.
        swipeLeft_ = customSwipe->OnSwipeLeft.Subscribe([this] { CardTurn(-1); });
        swipeRight_ = customSwipe->OnSwipeRight.Subscribe([this] { CardTurn(+1); });
    }
}

void MatchCard3DController::OnDisable() {
    // Drops the subscriptions made in OnEnable, so a disabled card does not turn on a swipe.
    swipeLeft_.Reset();
    swipeRight_.Reset();
    if (cardHolder)
        platform::Tweens::CancelAll(cardHolder);
}

// --- Opening ---

void MatchCard3DController::Setup(std::shared_ptr<MatchCard> card,
                                  std::shared_ptr<MatchCardAdditionalData> additionalData) {
    thisMatchCard = std::move(card);
    // Has to come before the additional data is applied, because it clears the same flags and the
    // holder's position and scale.
    ResetCard();
    if (additionalData) {
        autoSwipeEnabled = additionalData->AutoSwipe;
        ShowUpgradeEffect = additionalData->ShowUpgradeEffect;
        StartPosition = additionalData->StartPosition;
        StartScale = additionalData->StartScale;
        if (cardHolder) {
            cardHolder->GetTransform().SetLocalPosition(StartPosition);
            cardHolder->GetTransform().SetLocalScale(StartScale);
        }
    }
    if (frontCover)
        frontCover->Setup(thisMatchCard, true, true, false);
    for (auto* side : backSides)
        if (side)
            side->Setup(thisMatchCard, ShowUpgradeEffect);
    // Chosen before Show, which starts its delayed turn with this value.
    autoSwipeTimer = ShowUpgradeEffect ? AUTO_SWIPE_TIMER_UPGRADE : AUTO_SWIPE_TIMER_DEFAULT;
    Show();
}

void MatchCard3DController::ResetCard() {
    // What an earlier opening left running (a sway, a flight) ends here.
    for (auto* part : {cardHolder, cardHolderAnchor})
        if (part)
            platform::Tweens::CancelAll(part);
    if (cardHolder) {
        auto& transform = cardHolder->GetTransform();
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalEulerAngles({0, 0, 0});
        // At scale 0 the card cannot be seen until Show grows it, unless the additional data gives
        // another start scale.
        transform.SetLocalScale({0, 0, 0});
    }
    if (cardHolderAnchor) {
        auto& transform = cardHolderAnchor->GetTransform();
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalEulerAngles({0, 0, 0});
        transform.SetLocalScale({1, 1, 1});
    }
    currentCardSideIndex = 0;
    autoSwipeEnabled = cardTurnDisabled = ShowUpgradeEffect = interactionBlocked = false;
    activating_ = false;
    for (auto* rect : {navigationArrowNextRect, navigationArrowPreviousRect})
        if (rect) {
            // A slide-out still running would switch the arrow off when it ends, possibly after
            // the new opening has shown it.
            platform::Tweens::CancelAll(&rect->GetSceneObject());
            rect->GetSceneObject().SetActive(false);
        }
    // ActivateCard switches this off, so each opening has to switch it on again.
    if (imageCloseCollider)
        imageCloseCollider->SetEnabled(true);
    // Matches the index 0 set above: the front is on and the backs are off.
    ShowSide(frontCover, true);
    for (auto* side : backSides)
        ShowSide(side, false);
}

void MatchCard3DController::Show() {
    platform::Ease startEase;
    // Each branch sets the times before it starts a turn or the entry, since those read them. A
    // live card turns to its first back at once and gets neither arrows nor sway.
    if (thisMatchCard && thisMatchCard->IsLiveMatch) {
        startEase = platform::Ease::OutQuad;
        startTimeIn = 0.3f;
        animationTimeIn = 0.25f;
        animationTimeOut = 0.35f;
        // Shuts out the player's own turns for this opening; the forced turn below passes this
        // check.
        cardTurnDisabled = true;
        // Straight to the side with the Activate button.
        CardTurn(+1, true);
    } else {
        startEase = platform::Ease::OutElastic;
        startTimeIn = 0.8f;
        animationTimeIn = 0.3f;
        animationTimeOut = 0.4f;
        if (autoSwipeEnabled && !cardTurnDisabled) {
            // Until the timer fires, the player can neither turn nor close the card.
            interactionBlocked = true;
            platform::Tweens::DelayedCall(
                autoSwipeTimer,
                [this] {
                    CardTurn(+1, true);
                    // Lifted once the forced turn has begun. By then allowedToAnimate is false, so
                    // a swipe still waits until that turn is nearly done.
                    interactionBlocked = false;
                },
                Owner());
        }
        SetNavigationArrows();
        AnchorAnimation();
    }
    startEaseType = startEase;
    if (cardHolder) {
        // Flies from the start position of the additional data to the centre. Without that data
        // the card is already there and only grows.
        platform::Tweens::MoveLocal(cardHolder, {0, 0, 0}, startTimeIn)
            .SetEase(platform::Ease::InQuad)
            .SetOwner(Owner());
        // Turns are allowed when the growth starts, not when it ends, so the player need not wait
        // out the 0.8 seconds of a normal opening.
        platform::Tweens::Scale(cardHolder, cardPortraitSize, startTimeIn)
            .SetEase(startEase)
            .OnStart([this] { allowedToAnimate = true; })
            .SetOwner(Owner());
    } else {
        allowedToAnimate = true;
    }
    PlaySound(&SoundConfig::playerCardOpened);
}

// --- Turning ---

void MatchCard3DController::CardTurn(int directionModifier, bool forceTurn) {
    // A forced turn skips both this check and the next, but still respects the first and last side
    // below.
    if (interactionBlocked && !forceTurn)
        return;
    if (!forceTurn && !(allowedToAnimate && !cardTurnDisabled))
        return;
    const int sides = static_cast<int>(backSides.size());
    if (directionModifier >= 1) {
        // There is no wrap-around. With two backs the index goes 0, 1, 2, and a further step
        // forward does nothing and makes no sound.
        if (currentCardSideIndex + directionModifier <= sides) {
            PlaySound(&SoundConfig::playerCardSwiped);
            allowedToAnimate = false;
            // Going from 1 to 2 hides backSides[0] and shows backSides[1]; the front is not in
            // that list and takes its own path.
            if (currentCardSideIndex == 0)
                FrontBackTransition(1);
            else
                CardAnimationBackTurning(90, currentCardSideIndex - 1, currentCardSideIndex);
            ++currentCardSideIndex;
        }
    } else if (directionModifier <= -1) {
        if (currentCardSideIndex + directionModifier >= 0) {
            PlaySound(&SoundConfig::playerCardSwiped);
            allowedToAnimate = false;
            // Going from 2 to 1 hides backSides[1] and shows backSides[0]; from 1 the next side
            // back is the front.
            if (currentCardSideIndex == 1)
                FrontBackTransition(-1);
            else
                CardAnimationBackTurning(-90, currentCardSideIndex - 1, currentCardSideIndex - 2);
            --currentCardSideIndex;
        }
    }
    // The index already names the side being turned to, so the arrows move along with the turn.
    SetNavigationArrows();
}

void MatchCard3DController::FrontBackTransition(int direction) {
    MatchCard3DBack* first = backSides.empty() ? nullptr : backSides[0];
    if (direction >= 1) {
        if (cardHolderAnchor) {
            // The sway loops without end and would pull against the turn of the anchor to 0, so it
            // stops first.
            platform::Tweens::CancelAll(cardHolderAnchor);
            platform::Tweens3D::RotateLocal(cardHolderAnchor, {0, 0, 0}, animationTimeIn,
                                            platform::Eases3D::Of(easeTypeOut))
                .SetOwner(Owner());
        }
        CardAnimationFrontTurning({0, 90, 0}, {0, 180, 0}, frontCover, first, 1);
    } else {
        // The sway belongs to the front alone and starts again on the way back to it.
        AnchorAnimation();
        CardAnimationFrontTurning({0, 90, 0}, {0, 0, 0}, first, frontCover, 1);
    }
}

void MatchCard3DController::CardAnimationFrontTurning(Vec3 midStep, Vec3 finalStep,
                                                      platform::Component* toDisable,
                                                      platform::Component* toEnable,
                                                      float animationTimeScale) {
    // With nothing to turn, the sides change at once and turns are allowed again, since no tween
    // will do that later.
    if (!cardHolder) {
        ShowSide(toDisable, false);
        ShowSide(toEnable, true);
        allowedToAnimate = true;
        return;
    }
    const float out = animationTimeOut * animationTimeScale;
    // The first half ends at 90 degrees, where the card is edge-on, so the sides can change places
    // unseen before the second half. With times of 0.3 and 0.4 and a scale of 1, a new turn is
    // allowed after 0.3 + 0.2 = 0.5 seconds, not 0.7.
    platform::Tweens3D::RotateLocal(cardHolder, midStep, animationTimeIn * animationTimeScale,
                                    platform::Eases3D::Of(easeTypeIn))
        .SetOwner(Owner())
        .OnComplete([this, finalStep, toDisable, toEnable, out] {
            ShowSide(toDisable, false);
            ShowSide(toEnable, true);
            platform::Tweens3D::RotateLocal(cardHolder, finalStep, out, platform::Eases3D::Of(easeTypeOut))
                .SetOwner(Owner());
            // A new turn may start half-way through this second half.
            platform::Tweens::DelayedCall(
                out * 0.5f, [this] { allowedToAnimate = true; }, Owner());
        });
}

void MatchCard3DController::CardAnimationBackTurning(float rotateAmountY, int indexToDisable,
                                                     int indexToEnable) {
    // An index outside the list gives null, which ShowSide ignores.
    auto side = [this](int index) -> platform::Component* {
        return index >= 0 && index < static_cast<int>(backSides.size())
                   ? backSides[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    auto* hide = side(indexToDisable);
    auto* show = side(indexToEnable);
    if (!cardHolder) {
        ShowSide(hide, false);
        ShowSide(show, true);
        allowedToAnimate = true;
        return;
    }
    // Each half adds to the current angle and has no fixed target: two steps of 90 take the holder
    // from 180 to 360, and two of -90 bring it back.
    platform::Tweens3D::RotateAround(cardHolder, {0, 1, 0}, rotateAmountY, animationTimeIn,
                                     platform::Eases3D::Of(easeTypeIn))
        .SetOwner(Owner())
        .OnComplete([this, rotateAmountY, hide, show] {
            ShowSide(show, true);
            ShowSide(hide, false);
            platform::Tweens3D::RotateAround(cardHolder, {0, 1, 0}, rotateAmountY, animationTimeOut,
                                             platform::Eases3D::Of(easeTypeOut))
                .SetOwner(Owner());
            platform::Tweens::DelayedCall(
                animationTimeOut * 0.5f, [this] { allowedToAnimate = true; }, Owner());
        });
}

// --- Arrows and sway ---

void MatchCard3DController::SetNavigationArrows() {
    // A live card keeps both arrows off, as ResetCard left them.
    if (thisMatchCard && thisMatchCard->IsLiveMatch)
        return;
    const int sides = static_cast<int>(backSides.size());
    auto place = [this](platform::RectTransform* rect, bool hidden, float outside) {
        if (!rect)
            return;
        auto& object = rect->GetSceneObject();
        // The object's active flag decides whether a slide starts: only an active arrow slides out
        // and only an inactive one slides in.
        if (hidden) {
            if (object.ActiveSelf())
                AnimateNavigationArrow(rect, 0, outside, true);
        } else if (!object.ActiveSelf()) {
            // Placed at its outer position before it is switched on, so it does not flash at its
            // final place.
            rect->SetAnchoredPosition({outside, 0});
            object.SetActive(true);
            AnimateNavigationArrow(rect, outside, 0, false);
        }
    };
    // With two backs, the next arrow goes at index 2 and the previous one at index 0. The opposite
    // signs send them out in opposite directions.
    place(navigationArrowNextRect, currentCardSideIndex >= sides || cardTurnDisabled, ARROW_SLIDE);
    place(navigationArrowPreviousRect, currentCardSideIndex == 0 || cardTurnDisabled, -ARROW_SLIDE);
}

void MatchCard3DController::AnimateNavigationArrow(platform::RectTransform* rect, float from, float to,
                                                   bool hideAtEnd) {
    // The callbacks hold a weak handle and do nothing once the arrow is gone.
    auto handle = rect->WeakThis<platform::RectTransform>();
    auto& object = rect->GetSceneObject();
    // Stops an earlier slide of the same arrow, so two slides do not set its position at once.
    // SetTarget below files the tween under this object, which lets the cancels in ResetCard and
    // HideArrows find it.
    platform::Tweens::CancelAll(&object);
    auto tween = platform::Tweens::Value(from, to, ARROW_SLIDE_TIME,
                                         [handle](float x) {
                                             if (auto* r = handle.Get())
                                                 r->SetAnchoredPosition({x, 0});
                                         })
                     .SetEase(platform::Ease::InOutQuad)
                     .SetTarget(&object);
    // The arrow is switched off only at the end, as doing it earlier would cut off the slide.
    if (hideAtEnd)
        tween.OnComplete([handle] {
            if (auto* r = handle.Get())
                r->GetSceneObject().SetActive(false);
        });
}

void MatchCard3DController::HideArrows() {
    for (auto* rect : {navigationArrowNextRect, navigationArrowPreviousRect})
        if (rect) {
            // Unlike SetNavigationArrows, this removes the arrows at once, without a slide.
            platform::Tweens::CancelAll(&rect->GetSceneObject());
            rect->GetSceneObject().SetActive(false);
        }
}

void MatchCard3DController::AnchorAnimation() {
    if (!cardHolderAnchor)
        return;
    auto* anchor = cardHolderAnchor;
    const float angle = anchorAnimationAngle, time = anchorAnimationTime;
    const auto loop = anchorEaseTypeLoop;
    auto owner = Owner();
    // The first swing covers half the way in half the time. With an angle of 10 and a time of 2,
    // the anchor goes from 0 to -10 in 1 second, then back and forth between -10 and 10 in 2
    // seconds each way.
    platform::Tweens3D::RotateLocal(anchor, {0, -angle, 0}, time * 0.5f,
                                    platform::Eases3D::Of(anchorEaseTypeStart))
        .SetOwner(owner)
        .OnComplete([anchor, angle, time, loop, owner] {
            platform::Tweens3D::RotateLocal(anchor, {0, angle, 0}, time, platform::Eases3D::Of(loop))
                .SetLoops(-1, platform::LoopType::PingPong)
                .SetOwner(owner);
        });
}

// --- Playing and closing ---

void MatchCard3DController::ActivateCard() {
    // A second tap would order the card twice.
    if (activating_ || !thisMatchCard)
        return;
    // Stays set until the next ResetCard and also keeps CloseMatchCard from starting an exit
    // during the flight.
    activating_ = true;
    if (auto* modals = ModalManager::Instance()) {
        modals->SetBlockHide(false);
        modals->Hide();
    }
    // The finish callback needs its own share of the record, as thisMatchCard may be replaced
    // before the flight ends.
    auto card = thisMatchCard;
    // Called as the flight starts; OnMatchActivationAnimationDone follows when it ends.
    if (card->OnMatchActivate)
        card->OnMatchActivate(*card);
    HideArrows();
    if (imageCloseCollider)
        imageCloseCollider->SetEnabled(false);
    // The turn below starts from the first back, where Show has taken a live card.
    MatchCard3DBack* first = backSides.empty() ? nullptr : backSides[0];
    auto finish = [card] {
        if (card->OnMatchActivationAnimationDone)
            card->OnMatchActivationAnimationDone(*card);
        else
            // Nobody takes the card over: do not leave it hanging over the screen.
            GameCardManager::Hide();
    };
    // Without an anchor there is no flight to wait for, so finish runs straight after the turn has
    // been started.
    if (!cardHolderAnchor) {
        CardAnimationFrontTurning({0, 90, 0}, {0, 0, 0}, first, frontCover, 1.1f);
        finish();
        return;
    }
    platform::Tweens3D::RotateLocal(cardHolderAnchor, {0, 0, 0}, animationTimeIn,
                                    platform::Eases3D::Of(easeTypeOut))
        .SetOwner(Owner());
    // With the live times of 0.25 and 0.35, the factor 1.1 makes this turn last 0.275 + 0.385 =
    // 0.66 seconds.
    CardAnimationFrontTurning({0, 90, 0}, {0, 0, 0}, first, frontCover, 1.1f);
    platform::Tweens::MoveLocal(cardHolderAnchor, cardActivationMoveTarget, CARD_ACTIVATION_TIME)
        .SetEase(platform::Ease::InQuad)
        .SetOwner(Owner());
    platform::Tweens::RotateZ(cardHolderAnchor, CARD_ACTIVATION_TARGET_ROTATION_Z, CARD_ACTIVATION_TIME)
        .SetEase(platform::Ease::InQuad)
        .SetOwner(Owner());
    // Move, tilt and shrink share one duration, and this one alone reports the end, so finish runs
    // once. The depth goes to 0, which leaves the card flat.
    platform::Tweens::Scale(cardHolderAnchor, {CARD_ACTIVATION_TARGET_SCALE, CARD_ACTIVATION_TARGET_SCALE, 0},
                            CARD_ACTIVATION_TIME)
        .SetEase(platform::Ease::InQuad)
        .OnComplete(finish)
        .SetOwner(Owner());
}

void MatchCard3DController::CloseMatchCard() {
    if (interactionBlocked || activating_)
        return;
    // Entry, sway and turns have to stop here, or they would work against the exit below.
    for (auto* part : {cardHolderAnchor, cardHolder})
        if (part)
            platform::Tweens::CancelAll(part);
    HideArrows();
    PlaySound(&SoundConfig::generalClose);
    // Nothing can fly out without a holder, so the overlay is hidden at once.
    if (!cardHolder) {
        GameCardManager::Hide();
        return;
    }
    platform::Tweens::MoveLocal(cardHolder, StartPosition, exitTime).SetEase(exitEaseType).SetOwner(Owner());
    // The card leaves for the position and scale it came from. The overlay is hidden only when the
    // shrink ends, as hiding it earlier would cut off the exit.
    platform::Tweens::Scale(cardHolder, StartScale, exitTime)
        .SetEase(exitEaseType)
        .OnComplete([] { GameCardManager::Hide(); })
        .SetOwner(Owner());
}

} // namespace Quorvela
