/*
 * Copies plain fields onto engine components of the same object: colour and rate to the particle
 * system, names to the mesh renderer's material slots, an angle to the camera. The copying goes
 * one way and repeats each frame, so a start colour or emission rate set straight on the engine's
 * system is overwritten at the next update. Play and Emit copy first as well, so a colour changed
 * just before a burst already applies to it.
 */
#include "ui/visuals/ParticleEmitter.h"

#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"

#include <map>
#include <string>
#include <utility>

namespace Quorvela {

void ParticlePictures::Give(platform::ParticleSystem& system, const char* picture) {
    // Loaded once each: every canister and card brings its own systems.
    struct Look {
        platform::SpritePtr sprite;
        platform::MaterialPtr material;
    };
    // Keyed by the path's text and shared by all callers. A picture that yields no sprite is
    // remembered too, so it is not looked up again.
    static std::map<std::string, Look> looks;
    auto found = looks.find(picture);
    if (found == looks.end()) {
        Look look{TemplateBlocks::BuiltIn(picture), platform::Material::Create("Particle", picture)};
        if (look.sprite)
            look.material->SetMainTexture(look.sprite->texture);
        found = looks.emplace(picture, std::move(look)).first;
    }
    system.sprite = found->second.sprite;
    system.material = found->second.material;
}

platform::ParticleSystem& ParticleEmitter::System() {
    auto* system = GetSceneObject().GetComponent<platform::ParticleSystem>();
    return system ? *system : *GetSceneObject().AddComponent<platform::ParticleSystem>();
}

void ParticleEmitter::Sync() {
    auto& system = System();
    // A spark of light where a particle has no picture of its own (a plain square flew in each reveal
    // before).
    if (!system.sprite)
        ParticlePictures::Give(system);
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
    // Looked up directly, since System() would add a particle system just to answer a question.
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
        // The last match among the renderer's own materials wins; in the known list below, the
        // first does.
        for (const auto& m : renderer->SharedMaterials())
            if (m && m->Name() == materials[i])
                found = m;
        for (const auto& m : known)
            if (!found && m && m->Name() == materials[i])
                found = m;
        // Lists of different lengths have already set changed, so the index is reached only when
        // both have the same length.
        changed = changed || !found || renderer->SharedMaterials()[i] != found;
        // The new material carries the wanted name, so the next frame finds it on the renderer
        // instead of making another.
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
