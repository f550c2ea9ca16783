/*
 * Runs the backdrop's two animations from Start, and they share no state. FlareCycle starts itself
 * again through a callback on the last flare, while SilhouetteDrift is called once and leaves the
 * repeating to endless tweens.
 */
#include "match/before/NextMatchEffects.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

namespace {

using platform::Tweens;

platform::TweenHandle Fade(platform::FadeGroup* fade, float to, float duration, float delay,
                           platform::SceneObject* target) {
    return Tweens::To([fade] { return fade->Alpha(); }, [fade](float a) { fade->SetAlpha(a); }, to, duration)
        .SetDelay(delay)
        .SetTarget(target);
}

} // namespace

void NextMatchEffects::Start() {
    FlareCycle();
    SilhouetteDrift();
}

// One cycle lasts 10 seconds: the turn takes all 10, and the fade-out starts at 9.5 and takes 0.5.
// The next cycle hangs on flare4 alone, so it has to be present for the flares to repeat.
void NextMatchEffects::FlareCycle() {
    struct Flare {
        platform::FadeGroup* fade;
        float inTime, delay, turn;
    };
    const Flare flares[] = {{flare1, 1.5f, 0.3f, 500},
                            {flare2, 1.3f, 0.1f, 400},
                            {flare3, 1.4f, 0.2f, 450},
                            {flare4, 1.8f, 0.5f, 540}};
    for (const Flare& f : flares) {
        if (!f.fade)
            continue;
        auto* object = &f.fade->GetSceneObject();
        auto& t = object->GetTransform();
        const auto e = t.LocalEulerAngles();
        // Each cycle starts its turn from angle zero again, whatever the last one ended on.
        t.SetLocalEulerAngles({e.x, e.y, 0});
        Fade(f.fade, 1, f.inTime, f.delay, object).SetEase(platform::Ease::OutCirc);
        Tweens::RotateZ(object, f.turn, 10);
        auto out = Fade(f.fade, 0, 0.5f, 9.5f, object);
        // The last flare's fade-out starts the next cycle; the tween is tied to this object's life.
        if (f.fade == flare4)
            out.SetOwner(WeakThis<NextMatchEffects>()).OnComplete([this] { FlareCycle(); });
    }
}

void NextMatchEffects::SilhouetteDrift() {
    // Each target lies 40 to the right of the place the layout gives the silhouette, so
    // playerHome1 drifts between -235 and -195. Moving one in the layout means changing its target
    // here too.
    const std::pair<platform::SceneObject*, std::pair<float, float>> drifts[] = {
        {playerHome1, {-195, 9.5f}}, {playerHome2, {-125, 9}}, {playerHome3, {-55, 7}},
        {playerAway1, {95, 7}},      {playerAway2, {155, 8}},  {playerAway3, {205, 9}}};
    for (const auto& [object, move] : drifts)
        if (object)
            Tweens::MoveLocalX(object, move.first, move.second)
                .SetEase(platform::Ease::InSine)
                .SetLoops(-1, platform::LoopType::PingPong);
}

} // namespace Quorvela
