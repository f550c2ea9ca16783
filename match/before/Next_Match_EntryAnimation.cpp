/*
 * Places both teams' player groups and info panels at a start x, then slides them to their resting
 * x while the panels' fades go from 0 to 1. StartModelInto cancels what is running and lets
 * Animate set the start state and queue the tweens. HidePlayers cancels too, but leaves that start
 * state standing. Null parts are skipped.
 */
#include "match/before/Next_Match_EntryAnimation.h"

#include "core/DebugLog.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

namespace {

using platform::Tweens;

void PlaceX(platform::SceneObject* object, float x, bool zeroZ = false) {
    if (!object)
        return;
    auto& t = object->GetTransform();
    const auto p = t.LocalPosition();
    t.SetLocalPosition({x, p.y, zeroZ ? 0 : p.z});
}

void MoveX(platform::SceneObject* object, float x, float delay) {
    if (object)
        Tweens::MoveLocalX(object, x, 0.5f).SetDelay(delay).SetEase(platform::Ease::OutCubic);
}

} // namespace

// Cancelling by object is meant to reach the fades as well, since Animate gives them the info
// panels as targets.
void Next_Match_EntryAnimation::CancelTweens() {
    for (auto* object : {awayInfo, awayPlayers, homeInfo, homePlayers})
        if (object)
            Tweens::CancelAll(object);
}

void Next_Match_EntryAnimation::StartModelInto() {
    CancelTweens();
    Animate(ENTRY_DELAY);
}

// Running tweens have to be cancelled first, as StartModelInto does, or old and new moves would
// pull on the same objects.
void Next_Match_EntryAnimation::Animate(float d) {
    PlaceX(awayPlayers, 600);
    PlaceX(homePlayers, -600);
    PlaceX(awayInfo, 30);
    PlaceX(homeInfo, -30);
    for (auto* fade : {homeInfoFade, awayInfoFade})
        if (fade)
            fade->SetAlpha(0);
    auto fadeIn = [d](platform::FadeGroup* fade, platform::SceneObject* target, bool withSound) {
        if (!fade || !target)
            return;
        // With d at 0.1 the fade runs from 0.2 s to 0.4 s, inside the slide's 0.1 s to 0.6 s.
        auto tween =
            Tweens::To([fade] { return fade->Alpha(); }, [fade](float a) { fade->SetAlpha(a); }, 1, 0.2f)
                .SetDelay(d + 0.1f)
                .SetTarget(target);
        // Only the away fade passes true, so one start plays one sound.
        if (withSound)
            tween.OnStart([] {
                if (auto* sound = SoundManager::Instance())
                    sound->soundConfig.nextMatchChangingTabsTeamsSlideIn.Play();
            });
    };
    fadeIn(awayInfoFade, awayInfo, true);
    fadeIn(homeInfoFade, homeInfo, false);
    MoveX(awayPlayers, 65, d);
    MoveX(homePlayers, -111, d);
    MoveX(awayInfo, 400, d);
    MoveX(homeInfo, -403, d);
}

void Next_Match_EntryAnimation::HidePlayers() {
    DebugLog::Log("Hide Players!");
    CancelTweens();
    PlaceX(homePlayers, -600, true);
    PlaceX(awayPlayers, 600, true);
    PlaceX(homeInfo, -30, true);
    PlaceX(awayInfo, 30, true);
    for (auto* fade : {homeInfoFade, awayInfoFade})
        if (fade)
            fade->SetAlpha(0);
}

} // namespace Quorvela
