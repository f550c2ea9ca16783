#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"

#include <string>
#include <vector>

namespace Quorvela {

// The game's pictures of particles, white or light grey so that each effect tints them.
namespace ParticlePictures {
// A round spark of light fading out to its edge.
inline constexpr char SPARK[] = "pictures/particles/spark.png";
// A splinter of broken iron.
inline constexpr char SHARD[] = "pictures/particles/shard.png";
// Gives the system the picture both where it draws: as the images of a canvas and as the 3D camera's
// quads (a particle without one is a plain square).
void Give(platform::ParticleSystem& system, const char* picture = SPARK);
} // namespace ParticlePictures

// A particle system as the interface drives it: play, stop, clear, bursts and a start colour, over the
// platform's particle system on the same object (added when there is none), which simulates and draws
// the particles (as images inside a canvas), as sparks where it was given no picture of its own.
class ParticleEmitter : public platform::Component {
public:
    platform::Color startColor{1, 1, 1, 1};
    // Particles a playing system adds per second.
    float emissionRate = 30;

    void Play();
    // Stops emitting; with clear the live particles go too.
    void Stop(bool clear);
    void Clear() { System().Clear(); }
    void Emit(int count);
    bool IsPlaying() const;
    int ParticleCount() const;
    platform::ParticleSystem& System();

protected:
    void Update() override;

private:
    void Sync();
};

// The material list of a model's renderer, by material name: each frame the platform renderer on the
// same object, if any, gets for each slot its own material of that name, else the known one of that name
// (a model's variants, as a canister's glass of each tier), else a new plain lit one.
class MeshMaterials : public platform::Component {
public:
    std::vector<std::string> materials;
    std::vector<platform::MaterialPtr> known;

protected:
    void LateUpdate() override;
};

// The field of view of a 3D camera, in degrees, handed each frame to the platform camera on the same
// object, if any.
class CameraLens : public platform::Component {
public:
    float fieldOfView = 60;

protected:
    void LateUpdate() override;
};

} // namespace Quorvela
