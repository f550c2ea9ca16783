#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// Flickers the opacity of the interface group on its object: while steady, each frame may start a dip
// that runs down to minAlpha and back up to maxAlpha, optionally with jitter.
class Flicker : public platform::Component {
public:
    enum class Tweening : int { None = 0, Up = 1, Down = 2 };

    float dimChance = 0.5f;
    float minAlpha = 0.5f;
    float maxAlpha = 1;
    float transitionSpeed = 0.1f;
    bool flickerTransition = true;
    float flickerAmount = 0.3f;
    Tweening tweening = Tweening::None;
    float alphaTarget = 1;

    // One frame's step with the frame's random draws: chance in [0, 1) and jitter in [-1, 1].
    void Step(float chance, float jitter);

    virtual float Opacity() const;
    virtual void SetOpacity(float alpha);

protected:
    void Update() override;

private:
    void Apply(float jitter);
};

// The same flicker on a sprite's colour.
class FlickerSprite : public Flicker {
public:
    float Opacity() const override;
    void SetOpacity(float alpha) override;
};

} // namespace Quorvela
