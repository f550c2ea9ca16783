/*
 * Steps an opacity through a cycle of steady, down, up and steady again. Update draws the random
 * numbers and passes them to Step, whose result then depends only on its arguments and the
 * object's state. Reading and writing the opacity is virtual, so FlickerSprite reuses the cycle on
 * a Graphic instead of a FadeGroup.
 */
#include "ui/visuals/Flicker.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"

namespace Quorvela {

void Flicker::Update() {
    Step(platform::Random::Value(), platform::Random::Range(-1.0f, 1.0f));
}

void Flicker::Step(float chance, float jitter) {
    switch (tweening) {
    case Tweening::Down:
        // The speed is an amount per step, not per second: from 1 to 0.5 at 0.1 takes about five
        // steps. The step that finds the minimum reached only turns the direction.
        if (alphaTarget <= minAlpha)
            tweening = Tweening::Up;
        else
            alphaTarget -= transitionSpeed;
        Apply(jitter);
        break;
    case Tweening::Up:
        if (alphaTarget >= maxAlpha) {
            tweening = Tweening::None;
            // The last write carries no jitter, so the dip ends exactly on maxAlpha.
            SetOpacity(maxAlpha);
        } else {
            alphaTarget += transitionSpeed;
            Apply(jitter);
        }
        break;
    case Tweening::None:
        // As chance stays below 1, a dimChance of 1 starts a dip on every steady step and 0 never
        // does.
        if (chance < dimChance) {
            tweening = Tweening::Down;
            Apply(jitter);
        } else if (Opacity() != maxAlpha) {
            SetOpacity(maxAlpha);
        }
        break;
    }
}

// Jitter goes into the written value only, so it never builds up in alphaTarget: target 0.7,
// jitter -0.5 and amount 0.3 write 0.55.
void Flicker::Apply(float jitter) {
    float alpha = alphaTarget;
    if (flickerTransition)
        alpha += jitter * flickerAmount;
    SetOpacity(alpha);
}

float Flicker::Opacity() const {
    auto* group = GetSceneObject().GetComponent<platform::FadeGroup>();
    return group ? group->Alpha() : 0.0f;
}

void Flicker::SetOpacity(float alpha) {
    if (auto* group = GetSceneObject().GetComponent<platform::FadeGroup>())
        group->SetAlpha(alpha);
}

float FlickerSprite::Opacity() const {
    auto* graphic = GetSceneObject().GetComponent<platform::Graphic>();
    return graphic ? graphic->Alpha() : 0.0f;
}

void FlickerSprite::SetOpacity(float alpha) {
    if (auto* graphic = GetSceneObject().GetComponent<platform::Graphic>())
        graphic->SetAlpha(alpha);
}

} // namespace Quorvela
