#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/Time.h"

namespace Quorvela {

void ParticleEmitter::Update() {
    if (!playing_)
        return;
    carry_ += emissionRate * platform::Time::DeltaTime();
    int whole = static_cast<int>(carry_);
    particles_ += whole;
    carry_ -= static_cast<float>(whole);
}

} // namespace Quorvela
