#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace Quorvela {

// A particle system as the interface drives it: play, stop, clear, bursts and a start colour. It
// stands in for the engine's particle systems until 3D drawing brings them, and keeps only the count of
// live particles.
class ParticleEmitter : public platform::Component {
public:
    platform::Color startColor{1, 1, 1, 1};
    // Particles a playing system adds per second.
    float emissionRate = 30;

    void Play() { playing_ = true; }
    // Stops emitting; with clear the live particles go too.
    void Stop(bool clear) {
        playing_ = false;
        if (clear)
            Clear();
    }
    void Clear() { particles_ = 0; }
    void Emit(int count) {
        if (count > 0)
            particles_ += count;
    }
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return particles_; }

protected:
    void Update() override;

private:
    bool playing_ = false;
    int particles_ = 0;
    float carry_ = 0;
};

// The material list of a model's renderer, by material name.
class MeshMaterials : public platform::Component {
public:
    std::vector<std::string> materials;
};

// The field of view of a 3D camera, in degrees.
class CameraLens : public platform::Component {
public:
    float fieldOfView = 60;
};

} // namespace Quorvela
