#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Math3D.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <random>
#include <vector>

namespace platform {

class Mesh;

// Particles emitted by code: a steady rate while playing, bursts at set times of each cycle, and Emit.
// Particles start at the system's origin, fly out in a cone about its +y (in local space) and fade over
// their life. Under a 3D camera they draw as camera-facing quads with the material; inside a 2D canvas
// they draw as images (the sprite, tinted) among the canvas's other graphics, in its order, with sizes and
// speeds in canvas units. The random source is seeded, so a run repeats.
class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0; // seconds into each cycle
        int count = 0;
    };
    struct Particle {
        Vec3 position; // local space
        Vec3 velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };

    float duration = 5; // seconds of one cycle
    bool looping = true;
    bool playOnAwake = false;
    float simulationSpeed = 1; // multiplies the frame time of each step
    float emissionRate = 10;   // particles per second while emitting
    std::vector<Burst> bursts;
    float startLifetime = 2;
    float startSpeed = 2;
    float startSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    float coneAngle = 25; // half-angle about +y, degrees
    Vec3 gravity{0, 0, 0};
    bool fadeOut = true;
    int maxParticles = 1000;
    MaterialPtr material; // 3D; the "Particle" shader when unset
    SpritePtr sprite;     // canvas; a plain square when unset

    void SetSeed(std::uint32_t seed) { random_.seed(seed); }
    void Play();
    // Stops emitting; with clear the live particles go too.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && (looping || time_ < duration); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float Time() const { return time_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Replaces the live particles with these (at most maxParticles of them): effects that steer
    // particles read them, move them and write them back.
    void SetParticles(const std::vector<Particle>& particles);

    // Advances by dt seconds (the frame does this with game time).
    void Simulate(float dt);
    bool InCanvas() const;
    // Quads in world space facing a camera with that rotation.
    void BuildBillboards(Quaternion cameraRotation, Mesh& out) const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SpawnOne();
    void SyncSprites();

    bool playing_ = false;
    float time_ = 0;
    float carry_ = 0;
    std::size_t nextBurst_ = 0;
    std::vector<Particle> particles_;
    std::mt19937 random_{12345};
    SceneObject* spriteHolder_ = nullptr; // own child
};

} // namespace platform
