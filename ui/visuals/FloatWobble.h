#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Quorvela {

// Bobs an object up and down and swings or turns it about the vertical axis, each object out of step
// with the others. Works in local position; FloatWobbleEXECUTE works in world position.
class FloatWobble : public platform::Component {
public:
    static constexpr float kPi = 3.14159265358979f;

    float amplitude = 0.5f;
    float frequency = 1;
    bool sineRotation = true;
    float rotationMultiplier = 1;
    platform::Vec3 posOffset;
    platform::Vec3 rotOffset;
    float randomOffset = 0;
    platform::Vec3 tempPos;

    // The bob height and the swing angle at a clock time.
    static float BobAt(float amplitude, float frequency, double t, float randomOffset);
    static float SwingAt(float rotationMultiplier, double t, float randomOffset);

    // One frame at clock time t with the frame's length.
    void Step(double t, float deltaTime);

protected:
    void Start() override;
    void Update() override;
    virtual platform::Vec3 ReadPosition() const;
    virtual void WritePosition(platform::Vec3 position);
};

class FloatWobbleEXECUTE : public FloatWobble {
public:
    // Freezes the object where it is.
    bool stop = false;

protected:
    void Update() override;
    platform::Vec3 ReadPosition() const override;
    void WritePosition(platform::Vec3 position) override;
};

// Shakes an interface element along a sine in both directions while active.
class ObjectShake : public platform::Component {
public:
    float verticalAmplitude = 0.5f;
    float verticalfrequency = 1;
    float horizontalAmplitude = 0.5f;
    float horizontalFrequency = 1;
    bool active = true;
    platform::Vec3 posOffset;
    float randomOffset = 0;
    platform::Vec3 tempPos;

    void Step(double t);

protected:
    void Start() override;
    void Update() override;
};

} // namespace Quorvela
