/*
 * Moves objects by sine offsets from a position recorded in Start, so that must run before the
 * first Step. Update feeds the clock to Step, which sets the rotation and then the position.
 * FloatWobbleEXECUTE changes the coordinate space through ReadPosition and WritePosition and adds
 * a stop flag, while ObjectShake applies the same bob formula to x and y.
 */
#include "ui/visuals/FloatWobble.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace Quorvela {

// A full cycle takes 2 / freq seconds. With amp 0.5, freq 1 and offset 0, the result is 0.5 at t =
// 0.5, 0 at t = 1 and -0.5 at t = 1.5.
float FloatWobble::BobAt(float amp, float freq, double t, float offset) {
    return amp * static_cast<float>(std::sin(kPi * freq * (t + offset)));
}

// No frequency here: one swing takes 2π, about 6.28 seconds, and the multiplier is its peak.
float FloatWobble::SwingAt(float multiplier, double t, float offset) {
    return multiplier * static_cast<float>(std::sin(t + offset));
}

void FloatWobble::Start() {
    posOffset = ReadPosition();
    rotOffset = GetTransform().LocalEulerAngles();
    randomOffset = static_cast<float>(platform::Random::Range(0, 100));
}

platform::Vec3 FloatWobble::ReadPosition() const {
    return GetTransform().LocalPosition();
}
void FloatWobble::WritePosition(platform::Vec3 position) {
    GetTransform().SetLocalPosition(position);
}

void FloatWobble::Update() {
    Step(platform::Time::TimeSinceStart(), platform::Time::DeltaTime());
}

void FloatWobble::Step(double t, float deltaTime) {
    auto& transform = GetTransform();
    auto s = rotOffset;
    if (sineRotation) {
        transform.SetLocalEulerAngles({s.x, s.y + SwingAt(rotationMultiplier, t, randomOffset), s.z});
    } else {
        auto current = transform.LocalEulerAngles();
        transform.SetLocalEulerAngles(
            {current.x + s.x, current.y + rotationMultiplier * deltaTime, current.z + s.z});
    }
    // Rebuilding from the recorded position keeps the bob from adding up, but also overwrites any
    // move made by other code.
    tempPos = posOffset;
    tempPos.y += BobAt(amplitude, frequency, t, randomOffset);
    WritePosition(tempPos);
}

void FloatWobbleEXECUTE::Update() {
    // Rotation and bob both halt, but the clock runs on, so the object jumps to the current phase
    // when released.
    if (stop)
        return;
    FloatWobble::Update();
}

platform::Vec3 FloatWobbleEXECUTE::ReadPosition() const {
    return GetTransform().Position();
}
void FloatWobbleEXECUTE::WritePosition(platform::Vec3 position) {
    GetTransform().SetPosition(position);
}

void ObjectShake::Start() {
    posOffset = GetTransform().LocalPosition();
    randomOffset = static_cast<float>(platform::Random::Range(0, 10000));
}

void ObjectShake::Update() {
    if (active)
        Step(platform::Time::TimeSinceStart());
}

// Both axes share one offset, so equal frequencies shake along a straight diagonal; different ones
// trace a curve.
void ObjectShake::Step(double t) {
    tempPos = posOffset;
    tempPos.x += FloatWobble::BobAt(horizontalAmplitude, horizontalFrequency, t, randomOffset);
    tempPos.y += FloatWobble::BobAt(verticalAmplitude, verticalfrequency, t, randomOffset);
    GetTransform().SetLocalPosition(tempPos);
}

} // namespace Quorvela
