/*
 * Registers a factory that builds a complete canister object tree in code whenever the template's
 * path is instantiated. The root carries the Canister and CanisterOpener components, an animator
 * child holds the model, and the model holds the flat picture, the 3D tube and four emitters. The
 * factory's main work is wiring: it hands the opener and the Canister pointers to the children
 * they drive. Sub-mesh order, material order and material names have to agree with one another
 * across these steps.
 */
#include "shop/rewards/CanisterTemplate.h"

#include "core/RarityConfig.h"
#include "shop/rewards/CanisterOpener.h"
#include "shop/rewards/CanisterShaderCheck.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/Canister.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

namespace {

using platform::SceneObject;
using platform::Vec2;

// The template is laid out in model units; it stands at this scale, as the reward modal's row grows it.
constexpr float MODEL_SCALE = 350;

// One layer with three states that carry nothing but their names, so code that plays a state has
// to use exactly these strings.
std::shared_ptr<const platform::AnimatorController> CanisterStates() {
    auto controller = std::make_shared<platform::AnimatorController>();
    platform::AnimatorController::Layer layer;
    layer.name = "Base";
    for (const char* state : {"DNACanisterClosed", "DNACanisterOpen", "DNACanisterReveal"})
        layer.states.push_back({.name = state});
    controller->layers.push_back(std::move(layer));
    return controller;
}

const platform::Color STEEL{0.72f, 0.76f, 0.84f, 1};

// The tube's two parts, each its own sub-mesh: the steel cap and base first, then the glass between them.
std::shared_ptr<platform::Mesh> TubeMesh() {
    using platform::Matrix4;
    using platform::Mesh;
    // Each cap is 0.1 high and centred 0.4 from the middle, so it covers 0.35 to 0.45; the glass,
    // 0.7 high, ends at 0.35 and just meets it.
    const auto cap = Mesh::Cylinder(0.24f, 0.1f, 24);
    const auto body = Mesh::Merge({{cap, Matrix4::TRS({0, 0.4f, 0}, {}, {1, 1, 1})},
                                   {cap, Matrix4::TRS({0, -0.4f, 0}, {}, {1, 1, 1})}});
    // The flag keeps the two parts as separate sub-meshes, so that each takes its own material:
    // index 0 steel, index 1 glass.
    return Mesh::Merge({{body, Matrix4::Identity()}, {Mesh::Cylinder(0.2f, 0.7f, 24), Matrix4::Identity()}},
                       true);
}

platform::MaterialPtr Glass(const std::string& name, platform::Color colour) {
    auto glass = platform::Material::Create("Lit", name);
    glass->SetMainColor(colour);
    glass->SetFloat("_Progress", 0);
    return glass;
}

ParticleEmitter* Emitter(SceneObject* parent, const char* name) {
    return SceneObject::Create(name, parent)->AddComponent<ParticleEmitter>();
}

} // namespace

void CanisterTemplate::Register() {
    // The lambda runs anew for each instance, so the materials, mesh and controller made inside it
    // are not shared between canisters.
    platform::Resources::Register(PATH, [](SceneObject* parent) {
        auto* rootRect = TemplateBlocks::Root(parent, "Canister", {0.55f, 1.1f});
        auto* root = &rootRect->GetSceneObject();
        root->GetTransform().SetLocalScale({MODEL_SCALE, MODEL_SCALE, MODEL_SCALE});
        auto* canister = root->AddComponent<Canister>();
        auto* opener = root->AddComponent<CanisterOpener>();
        auto* animator = &TemplateBlocks::Child(root, "animatorComponent", {0.55f, 1.1f})->GetSceneObject();
        opener->animatorComponent = animator->AddComponent<platform::Animator>();
        opener->animatorComponent->SetController(CanisterStates());
        auto* model = &TemplateBlocks::Child(animator, "canisterObj", {0.55f, 1.1f})->GetSceneObject();
        opener->canisterObj = model;
        // The drawn canister, its glass in the tier's colour once the canister is given its strand.
        canister->picture = TemplateBlocks::Picture(model, "canisterPicture", {0.55f, 1.1f},
                                                    TemplateBlocks::BuiltIn("pictures/dna/canister_0.png"));
        canister->picture->SetRaycastTarget(false);
        // The 3D tube: the steel body and the rarity glass, whose "_Progress" the opener resets.
        auto* mesh = SceneObject::Create("canisterMesh", model);
        auto* renderer = mesh->AddComponent<platform::MeshRenderer>();
        renderer->SetMesh(TubeMesh());
        auto body = platform::Material::Create("Lit", "CanisterBody");
        body->SetMainColor(STEEL);
        // Same order as the sub-meshes. CanisterShaderCheck drops the second entry if need be, so
        // the steel has to come first.
        renderer->SetSharedMaterials({body, Glass("CanisterGlass", {0.55f, 0.8f, 1, 1})});
        opener->canisterMeshRenderer = renderer;
        auto* materials = mesh->AddComponent<MeshMaterials>();
        // These names repeat the ones given to the two materials above and have to change along
        // with them.
        materials->materials = {"CanisterBody", "CanisterGlass"};
        // Each canister its own glass of every tier, so that one opening resets no other's "_Progress".
        for (int tier = 0; tier < Canister::TIERS; ++tier)
            materials->known.push_back(Glass(canister->config.GetRarityMaterial(tier),
                                             RarityConfig::GetRaritySimpleColor(tier + 1)));
        // The glasses above were added in tier order. Tiers count from 0 and rarities from 1, so
        // tier 0 takes the colour of rarity 1.
        canister->meshRenderer = materials;
        mesh->AddComponent<CanisterShaderCheck>()->canisterMesh = renderer;
        opener->particleChargeSpark = Emitter(model, "particleChargeSpark");
        opener->particleChargeCrosses = Emitter(model, "particleChargeCrosses");
        opener->particleSpark = Emitter(model, "particleSpark");
        opener->particleCrosses = Emitter(model, "particleCrosses");
        opener->rarityEffect = Emitter(root, "rarityEffect");
        opener->rarityEffect->GetSceneObject().SetActive(false);
        // An invisible picture, alpha 0, takes the taps for the whole canister; the drawn picture
        // has its raycast target switched off and does not compete with it.
        auto* tap =
            TemplateBlocks::Picture(root, "objCollider", {0.55f, 1.1f}, ShapeSprites::Plain(), {1, 1, 1, 0});
        opener->objCollider = TemplateBlocks::Input(&tap->GetSceneObject());
        // The raw pointer is enough here because the button sits below the same root object that
        // owns the opener.
        opener->objCollider->OnButtonClick = [opener] { opener->OnTapped(); };
        root->SetActive(true);
        return root;
    });
}

} // namespace Quorvela
