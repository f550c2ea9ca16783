#include "ui/visuals/ParticleEmitter.h"

#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

platform::ParticleSystem& ParticleEmitter::System() {
    auto* system = GetSceneObject().GetComponent<platform::ParticleSystem>();
    return system ? *system : *GetSceneObject().AddComponent<platform::ParticleSystem>();
}

void ParticleEmitter::Sync() {
    auto& system = System();
    // A spark of light, round and soft-edged, where a particle has no picture of its own (a plain square
    // flew in each reveal before).
    if (!system.sprite)
        system.sprite = TemplateBlocks::Disc(32);
    system.startColor = startColor;
    system.emissionRate = emissionRate;
}

void ParticleEmitter::Play() {
    Sync();
    System().Play();
}

void ParticleEmitter::Stop(bool clear) {
    System().Stop(clear);
}

void ParticleEmitter::Emit(int count) {
    Sync();
    System().Emit(count);
}

bool ParticleEmitter::IsPlaying() const {
    auto* system = GetSceneObject().GetComponent<platform::ParticleSystem>();
    return system && system->IsPlaying();
}

int ParticleEmitter::ParticleCount() const {
    auto* system = GetSceneObject().GetComponent<platform::ParticleSystem>();
    return system ? system->ParticleCount() : 0;
}

void ParticleEmitter::Update() {
    Sync();
}

void MeshMaterials::LateUpdate() {
    auto* renderer = GetSceneObject().GetComponent<platform::MeshRenderer>();
    if (!renderer)
        return;
    std::vector<platform::MaterialPtr> slots;
    bool changed = renderer->SharedMaterials().size() != materials.size();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        platform::MaterialPtr found;
        for (const auto& m : renderer->SharedMaterials())
            if (m && m->Name() == materials[i])
                found = m;
        changed = changed || !found || renderer->SharedMaterials()[i] != found;
        slots.push_back(found ? found : platform::Material::Create("Lit", materials[i]));
    }
    if (changed)
        renderer->SetSharedMaterials(std::move(slots));
}

void CameraLens::LateUpdate() {
    if (auto* camera = GetSceneObject().GetComponent<platform::Camera>())
        camera->fieldOfView = fieldOfView;
}

} // namespace Quorvela
