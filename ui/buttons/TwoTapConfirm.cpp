/*
 * Keeps two flags, confirmOn for the face last aimed at and buttonCurrentlyAnimating for a flip in
 * progress, and changes faces by a shrink followed by a stretch. Tap, the time-out and
 * CancelConfirm all flip through Animate and set confirmOn beside that call. Bind supplies the
 * faces and the owner that these steps read, so it belongs before the first Tap.
 */
#include "ui/buttons/TwoTapConfirm.h"

#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void TwoTapConfirm::Bind(platform::SceneObject* normalFace, platform::SceneObject* confirmFace,
                         platform::Weak<void> owner) {
    normal_ = normalFace ? normalFace->WeakThis() : platform::Weak<platform::SceneObject>();
    confirm_ = confirmFace ? confirmFace->WeakThis() : platform::Weak<platform::SceneObject>();
    owner_ = std::move(owner);
}

void TwoTapConfirm::Tap(bool useConfirm, const std::function<void()>& action, bool enableSound) {
    if (buttonCurrentlyAnimating)
        return;
    if (useConfirm && !confirmOn) {
        Animate(normal_.Get(), confirm_.Get());
        confirmOn = true;
        // The id is kept so that a second tap or CancelConfirm can stop the timer before it flips
        // the face again.
        tweenConfirmCancelID = platform::Tweens::DelayedCall(
                                   MainButtonDefinitions::CONFIRM_TIME_OUT,
                                   [this] {
                                       // The screen may have closed meanwhile.
                                       if (!normal_.Alive() || !confirm_.Alive())
                                           return;
                                       Animate(confirm_.Get(), normal_.Get());
                                       confirmOn = false;
                                   },
                                   owner_)
                                   .Id();
        return;
    }
    if (action) {
        // The action runs from a copy, so it may replace or clear the button's stored callback
        // without destroying the function being executed.
        auto run = action;
        run();
    }
    // Read after the action: if the action has already cancelled the confirm, no second flip
    // starts.
    if (confirmOn)
        CancelConfirm();
    else if (!useConfirm && enableSound)
        WidgetSound::Play(&SoundConfig::generalClickOnButtonConfirm);
}

void TwoTapConfirm::CancelConfirm() {
    if (!confirmOn)
        return;
    platform::Tweens::Cancel(tweenConfirmCancelID);
    platform::Tweens::Cancel(tweenAnimateA);
    platform::Tweens::Cancel(tweenAnimateB);
    buttonCurrentlyAnimating = false;
    Animate(confirm_.Get(), normal_.Get());
    confirmOn = false;
}

void TwoTapConfirm::Animate(platform::SceneObject* from, platform::SceneObject* to) {
    buttonCurrentlyAnimating = true;
    if (!from || !to) {
        // Without both faces there is nothing to flip.
        buttonCurrentlyAnimating = false;
        return;
    }
    // Both heights are set outright, since a cancelled flip can leave a face partly squashed.
    from->GetTransform().SetLocalScale({1, 1, 1});
    to->GetTransform().SetLocalScale({1, 0, 1});
    auto fromWeak = from->WeakThis(), toWeak = to->WeakThis();
    tweenAnimateA = platform::Tweens::Scale(from, {1, 0, 1}, FLIP_OUT_SECONDS)
                        .SetEase(platform::Ease::InQuad)
                        .SetOwner(owner_)
                        .OnComplete([this, fromWeak, toWeak] {
                            auto* outgoing = fromWeak.Get();
                            auto* incoming = toWeak.Get();
                            if (!outgoing || !incoming) {
                                buttonCurrentlyAnimating = false;
                                return;
                            }
                            // The faces swap while the outgoing one has zero height, after 0.05 s;
                            // the incoming one takes 0.1 s more, so taps are blocked for about
                            // 0.15 s.
                            outgoing->SetActive(false);
                            incoming->SetActive(true);
                            tweenAnimateB = platform::Tweens::Scale(incoming, {1, 1, 1}, FLIP_IN_SECONDS)
                                                .SetEase(platform::Ease::OutQuad)
                                                .SetOwner(owner_)
                                                .OnComplete([this] { buttonCurrentlyAnimating = false; })
                                                .Id();
                        })
                        .Id();
}

} // namespace Quorvela
