/*
 * Copies the emitter's live particles into a shared buffer each frame, moves them towards the
 * target in the emitter's space and writes them back.
 */
#include "club/training/ParticleAttraction.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Math3D.h"
#include "platform/scene3d/Transform3D.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

// Spherical interpolation of two points as directions from the origin with their lengths blended.
platform::Vec3 SlerpPoints(platform::Vec3 a, platform::Vec3 b, float t) {
    // A point at the origin has no direction to turn from, so a straight blend stands in.
    const float la = a.Length(), lb = b.Length();
    if (la < 1e-6f || lb < 1e-6f)
        return platform::Lerp(a, b, t);
    const platform::Vec3 na = a * (1 / la), nb = b * (1 / lb);
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float dot = std::clamp(platform::Dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(dot) * t;
    platform::Vec3 ortho = nb - na * dot;
    const float len = ortho.Length();
    // Parallel or opposite directions leave no perpendicular to turn along, and dividing by its
    // length would fail.
    const platform::Vec3 dir =
        len < 1e-6f ? platform::Lerp(na, nb, t) : na * std::cos(angle) + ortho * (std::sin(angle) / len);
    return dir * (la + (lb - la) * t);
}

} // namespace

// Sharing works because each Update refills the buffer and hands it on before it returns.
std::vector<platform::ParticleSystem::Particle>& ParticleAttraction::particles() {
    static std::vector<platform::ParticleSystem::Particle> buffer = [] {
        std::vector<platform::ParticleSystem::Particle> b;
        b.reserve(MAX_PARTICLES);
        return b;
    }();
    return buffer;
}

void ParticleAttraction::Awake() {
    if (!system)
        system = GetSceneObject().GetComponent<platform::ParticleSystem>();
}

void ParticleAttraction::Update() {
    if (!system || !Target || system->ParticleCount() == 0)
        return;
    auto& buffer = particles();
    const auto& live = system->Particles();
    buffer.assign(live.begin(),
                  live.begin() + static_cast<std::ptrdiff_t>(std::min(live.size(), MAX_PARTICLES)));
    // Particles live in the emitter's own space; the target is brought into it.
    const platform::Vec3 target = platform::Transform3D(system->GetSceneObject())
                                      .InverseTransformPoint(Target->GetTransform().Position());
    // At 60 frames a second t is about 0.008, so a particle slows down as it nears the target.
    const float t = platform::Time::DeltaTime() * 0.5f;
    for (auto& p : buffer)
        if ((p.position - target).Length() > 0.1f)
            p.position = SlerpPoints(p.position, target, t);
    system->SetParticles(buffer);
}

} // namespace Quorvela
