#include "presentation/model/PlayerModelTemplate.h"

#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelAssets.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <map>
#include <string>

namespace Quorvela {
namespace {

using platform::Mesh;
using platform::SceneObject;
using platform::Vec3;

SceneObject* Node(const std::string& name, SceneObject* parent, Vec3 position = {}) {
    auto* node = SceneObject::Create(name, parent);
    node->GetTransform().SetLocalPosition(position);
    return node;
}

SceneObject* MeshPart(const std::string& name, SceneObject* parent, std::shared_ptr<Mesh> mesh, Vec3 position,
                      platform::MaterialPtr material) {
    auto* node = Node(name, parent, position);
    auto* renderer = node->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(material ? std::move(material) : platform::Material::Create("Lit"));
    node->SetActive(false);
    return node;
}

platform::MaterialPtr Tint(platform::Color color) {
    auto material = platform::Material::Create(PlayerModelAssets::TINT_SHADER);
    material->SetColor("_ColorMult", color);
    return material;
}

// The clips of one group of the model's animation file ("model", "ball" or "face"), in the platform's
// clip format. A missing file or a damaged clip is logged and leaves the group short: the model then
// keeps its previous state for a pose it lacks. The clips are read once and shared by every model (they
// do not change): a match's clip viewer builds a model for each of its players, and reading the file's
// clips again for each was a third of the match page's opening.
const std::vector<platform::AnimationClipPtr>& Clips(const char* group) {
    auto& read = platform::Singleton<std::map<std::string, std::vector<platform::AnimationClipPtr>>>(
        [](auto& groups) { groups.clear(); });
    if (auto found = read.find(group); found != read.end())
        return found->second;
    auto& clips = read[group];
    auto file = platform::Resources::LoadJson(PlayerModelTemplate::ANIMATIONS);
    if (!file || !file->is_object() || !file->contains(group) || !(*file)[group].is_array())
        return clips;
    for (const auto& json : (*file)[group]) {
        std::string error;
        if (auto clip = platform::AnimationClip::FromJson(json, error))
            clips.push_back(std::move(clip));
        else
            platform::Log::Error(std::string("player model animation (") + group + "): " + error);
    }
    return clips;
}

// Every state plays its clip at a speed scaled by "SpeedMultiplier", the model's only speed control.
platform::AnimatorController::Layer Layer(const std::string& name,
                                          const std::vector<platform::AnimationClipPtr>& clips) {
    platform::AnimatorController::Layer layer;
    layer.name = name;
    for (const auto& clip : clips)
        layer.states.push_back(
            {.name = clip->name, .clip = clip, .speed = 1, .speedParameter = "SpeedMultiplier"});
    return layer;
}

std::shared_ptr<platform::AnimatorController> ModelController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->layers.push_back(Layer("Base", Clips("model")));
    controller->floats["SpeedMultiplier"] = 1;
    return controller;
}

// The ball's clips on two layers: PlayerAnimPoseShifted plays them on the second.
std::shared_ptr<platform::AnimatorController> BallController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    const auto& clips = Clips("ball");
    controller->layers.push_back(Layer("Base", clips));
    controller->layers.push_back(Layer("Shifted", clips));
    controller->floats["SpeedMultiplier"] = 1;
    return controller;
}

// The face rests in "Neutral"; each expression trigger plays its state once and goes back.
std::shared_ptr<platform::AnimatorController> FaceController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    auto layer = Layer("Face", Clips("face"));
    layer.defaultState = "Neutral";
    for (const auto& state : layer.states) {
        if (state.name == "Neutral")
            continue;
        layer.transitions.push_back({.from = "", .to = state.name, .trigger = state.name});
        layer.transitions.push_back({.from = state.name, .to = "Neutral", .trigger = ""});
    }
    for (auto& state : layer.states)
        state.speedParameter.clear();
    controller->layers.push_back(std::move(layer));
    return controller;
}

std::vector<SceneObject*> Objects(const std::string& prefix, int count, SceneObject* parent, Vec3 at,
                                  std::shared_ptr<Mesh> mesh, platform::Color color) {
    std::vector<SceneObject*> list;
    for (int i = 0; i < count; ++i)
        list.push_back(MeshPart(prefix + std::to_string(i), parent, mesh, at, Tint(color)));
    return list;
}

// The robot before it is made: a chest, hips, arms and legs of bare metal under the head, standing where
// the dressed body stands (a single block there read as a crate, not a robot).
std::shared_ptr<Mesh> EmptyChassis() {
    auto at = [](std::shared_ptr<Mesh> mesh, Vec3 position) {
        return Mesh::Part{std::move(mesh), platform::Matrix4::TRS(position, {}, {1, 1, 1})};
    };
    auto leg = Mesh::Capsule(0.085f, 0.72f);
    auto arm = Mesh::Capsule(0.07f, 0.55f);
    auto foot = Mesh::Box({0.16f, 0.08f, 0.26f});
    return Mesh::Merge({
        at(Mesh::Box({0.56f, 0.48f, 0.3f}), {0, 0.4f, 0}),
        at(Mesh::Cylinder(0.09f, 0.12f), {0, 0.7f, 0}),
        at(Mesh::Box({0.42f, 0.18f, 0.26f}), {0, 0.05f, 0}),
        at(Mesh::Sphere(0.1f), {-0.36f, 0.58f, 0}),
        at(Mesh::Sphere(0.1f), {0.36f, 0.58f, 0}),
        at(arm, {-0.38f, 0.3f, 0}),
        at(arm, {0.38f, 0.3f, 0}),
        at(leg, {-0.13f, -0.42f, 0}),
        at(leg, {0.13f, -0.42f, 0}),
        at(foot, {-0.13f, -0.84f, -0.04f}),
        at(foot, {0.13f, -0.84f, -0.04f}),
    });
}

} // namespace

SceneObject* PlayerModelTemplate::Build(SceneObject* parent) {
    const auto& assets = PlayerModelAssets::Instance();
    auto* root = SceneObject::Create("PlayerModel", parent);
    // Built inactive, so the model wakes with its parts set (its spot light is placed in the scene then).
    root->SetActive(false);
    auto* animator = root->AddComponent<platform::Animator>();
    animator->SetController(ModelController());
    auto* m = root->AddComponent<PlayerModel>();
    auto* rig = Node("Rig", root);
    m->rigTransform = rig;
    auto* head = Node("Head", rig, {0, 1.75f, 0});
    for (const char* bone :
         {"LeftEarAdjust", "RightEarAdjust", "LeftLowMaxilarAdjust", "RightLowMaxilarAdjust",
          "NoseMiddleAdjust", "NoseBaseAdjust", "NoseTopAdjust", "RightNoseAdjust", "LeftNoseAdjust",
          "LipsSuperiorAdjust", "LipsInferiorAdjust", "LeftLipsAdjust", "RightLipsAdjust",
          "LeftLipsSuperiorMiddleAdjust", "RightLipsSuperiorMiddleAdjust", "LeftLipsInferiorAdjust",
          "RightLipsInferiorAdjust"})
        Node(bone, head);
    // The head rig's own animator plays the facial expressions on the eyes and the mouth.
    head->AddComponent<platform::Animator>()->SetController(FaceController());
    head->AddComponent<FacialAnim>();
    // Both arms hang from one shoulder node, so a pose raises them together.
    auto* shoulders = Node("Shoulders", rig, {0, 1.45f, 0});
    auto pair = [](std::shared_ptr<Mesh> one, float y) {
        return Mesh::Merge({{one, platform::Matrix4::TRS({-0.38f, y, 0}, {}, {1, 1, 1})},
                            {one, platform::Matrix4::TRS({0.38f, y, 0}, {}, {1, 1, 1})}});
    };
    auto* body = Node("Body", root);
    auto kitMaterial = assets.playerOutfitMaterial;
    m->shirt = MeshPart("shirt", body, Mesh::Box({0.6f, 0.6f, 0.3f}), {0, 1.3f, 0}, kitMaterial);
    m->gkShirt = MeshPart("gkShirt", body, Mesh::Box({0.62f, 0.62f, 0.32f}), {0, 1.3f, 0},
                          assets.playerOutfitGKMaterial);
    m->shirtStatic = MeshPart("shirtStatic", body, Mesh::Box({0.6f, 0.6f, 0.3f}), {0, 1.3f, 0}, kitMaterial);
    m->captainShirt =
        MeshPart("captainShirt", body, Mesh::Box({0.61f, 0.61f, 0.31f}), {0, 1.3f, 0}, kitMaterial);
    m->captainBracelet = MeshPart("captainBracelet", shoulders, Mesh::Cylinder(0.07f, 0.05f),
                                  {-0.38f, -0.15f, 0}, Tint({1, 0.8f, 0, 1}));
    m->poloNeck = MeshPart("poloNeck", body, Mesh::Cylinder(0.12f, 0.08f), {0, 1.62f, 0}, kitMaterial);
    m->shorts = MeshPart("shorts", body, Mesh::Box({0.56f, 0.3f, 0.3f}), {0, 0.88f, 0}, kitMaterial);
    m->socks = MeshPart("socks", body, Mesh::Box({0.5f, 0.3f, 0.2f}), {0, 0.25f, 0}, kitMaterial);
    m->boots =
        MeshPart("boots", body, Mesh::Box({0.5f, 0.1f, 0.3f}), {0, 0.05f, 0.05f}, assets.standardBoots);
    m->knees = MeshPart("knees", body, Mesh::Box({0.48f, 0.35f, 0.2f}), {0, 0.57f, 0}, nullptr);
    m->robotKnees = MeshPart("robotKnees", body, Mesh::Box({0.48f, 0.35f, 0.2f}), {0, 0.57f, 0}, nullptr);
    auto armMesh = pair(Mesh::Capsule(0.07f, 0.55f), -0.25f);
    m->arms = MeshPart("arms", shoulders, armMesh, {}, nullptr);
    m->robotArms = MeshPart("robotArms", shoulders, armMesh, {}, nullptr);
    m->gkGloves =
        MeshPart("gkGloves", shoulders, pair(Mesh::Sphere(0.09f), -0.55f), {}, assets.standardGKGloves);
    m->eyes =
        MeshPart("eyes", head, Mesh::Box({0.2f, 0.04f, 0.02f}), {0, 0.03f, -0.16f}, Tint({0.1f, 0.6f, 1, 1}));
    m->mouth = MeshPart("mouth", head, Mesh::Box({0.1f, 0.02f, 0.02f}), {0, -0.07f, -0.16f},
                        Tint({0.2f, 0.1f, 0.1f, 1}));
    char name[16];
    for (int i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "Head_F%02d", i);
        m->heads.push_back(MeshPart(name, head, Mesh::Sphere(0.16f + 0.005f * i), {}, nullptr));
    }
    for (int i = 0; i < 4; ++i)
        m->robotHeads.push_back(MeshPart("RobotHead" + std::to_string(i), head,
                                         i == 3 ? Mesh::Cone(0.05f, 0.15f) : Mesh::Box({0.3f, 0.3f, 0.3f}),
                                         i == 3 ? Vec3{0, 0.2f, 0} : Vec3{}, nullptr));
    // Entry 0 of the hair and facial-hair lists is "none": an empty object, so a random pick of it
    // shows nothing.
    auto none = [&](const char* n) {
        auto* empty = Node(n, head);
        empty->SetActive(false);
        return empty;
    };
    m->hairStyles.push_back(none("Hair0"));
    for (int i = 1; i < 29; ++i)
        m->hairStyles.push_back(MeshPart("Hair" + std::to_string(i), head, Mesh::Sphere(0.165f, 12, 6),
                                         {0, 0.04f + 0.002f * i, 0.01f}, Tint({0.2f, 0.15f, 0.1f, 1})));
    m->facialHairStyles.push_back(none("FacialHair0"));
    for (int i = 1; i < 5; ++i)
        m->facialHairStyles.push_back(MeshPart("FacialHair" + std::to_string(i), head,
                                               Mesh::Box({0.2f, 0.08f, 0.05f}), {0, -0.1f, -0.13f},
                                               Tint({0.2f, 0.15f, 0.1f, 1})));
    m->emptyRobotObj = MeshPart("emptyRobotObj", body, EmptyChassis(), {0, 0.9f, 0}, nullptr);
    m->nisseHueObj =
        MeshPart("nisseHueObj", head, Mesh::Cone(0.15f, 0.3f), {0, 0.25f, 0}, Tint({0.8f, 0, 0, 1}));
    auto small = Mesh::Box({0.1f, 0.1f, 0.1f});
    m->jetPacks = Objects("JetPack", 7, body, {0, 1.3f, 0.22f}, small, {0.5f, 0.5f, 0.5f, 1});
    m->hyperHelmets =
        Objects("HyperHelmet", 7, head, {0, 0.05f, 0}, Mesh::Sphere(0.19f, 12, 6), {0.3f, 0.3f, 0.8f, 1});
    m->tricordGoogles = Objects("TricordGoggles", 7, head, {0, 0.03f, -0.17f}, small, {0.1f, 0.9f, 0.3f, 1});
    m->xenonShinguards = Objects("XenonShinguard", 14, body, {0, 0.3f, -0.12f}, small, {0.2f, 0.9f, 0.9f, 1});
    m->shockCollar = Objects("ShockCollar", 7, body, {0, 1.62f, 0}, small, {0.9f, 0.9f, 0.1f, 1});
    m->quantumBelt = Objects("QuantumBelt", 7, body, {0, 1.02f, 0}, small, {0.6f, 0.1f, 0.9f, 1});
    m->shoulderScanner = Objects("ShoulderScanner", 7, body, {0.3f, 1.6f, 0}, small, {0.9f, 0.4f, 0.1f, 1});
    m->superChips = Objects("SuperChip", 7, head, {0.16f, 0.05f, 0}, small, {0.1f, 0.9f, 0.1f, 1});
    for (int i = 0; i < 7; ++i) {
        float t = static_cast<float>(i) / 6.0f;
        m->nitroBoots.push_back(Tint({1, 0.3f + 0.5f * t, 0, 1}));
        m->thermalGloves.push_back(Tint({1, 0.2f, 0.2f + 0.6f * t, 1}));
    }
    auto effect = [&](const char* n, platform::Color color) {
        return MeshPart(n, root, Mesh::Sphere(0.5f, 12, 6), {0, 1, 0}, Tint(color));
    };
    m->overclockedEffect = effect("overclockedEffect", {1, 0.5f, 0, 1});
    m->cryoChargePortrait = effect("cryoChargePortrait", {0.5f, 0.8f, 1, 1});
    m->cryoChargeLandscape = effect("cryoChargeLandscape", {0.5f, 0.8f, 1, 1});
    m->noEnergyPortrait = effect("noEnergyPortrait", {0.3f, 0.3f, 0.3f, 1});
    m->noEnergyLandScape = effect("noEnergyLandScape", {0.3f, 0.3f, 0.3f, 1});
    m->cryoCharge2D = effect("cryoCharge2D", {0.5f, 0.8f, 1, 1});
    m->noEnergy2D = effect("noEnergy2D", {0.3f, 0.3f, 0.3f, 1});
    m->shadowCastOrigin = Node("shadowCastOrigin", root);
    // A disc is made upright: the shadow and the light pool are laid flat on the floor, facing up (upright,
    // the shadow stood behind the legs as a black disc).
    m->shadowPlane = MeshPart("shadowPlane", root, Mesh::Disc(0.4f), {}, Tint({0, 0, 0, 1}));
    m->shadowPlane->GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto* plate = Node("NamePlate", root, {0, 0.5f, 0});
    m->nameLabelPlate = plate->AddComponent<NamePlateRotation>();
    m->nameLabelPlate->followThisObjPosition = root;
    // The label hangs in the scene on a world canvas of the plate, a little above the head.
    plate->AddComponent<platform::WorldCanvas>();
    auto* label = platform::RectTransform::Create("NameLabel", plate);
    label->SetSizeDelta({300, 60});
    label->GetTransform().SetLocalPosition({0, 1.8f, 0});
    label->GetTransform().SetLocalScale({0.004f, 0.004f, 0.004f});
    m->nameLabelPlate->nameLabel = label->GetSceneObject().AddComponent<platform::Text>();
    m->nameLabelPlate->nameLabel->SetFontSize(40);
    plate->SetActive(false);
    m->standardBoots = assets.standardBoots;
    m->standardGKGloves = assets.standardGKGloves;
    m->ghostPlayerMaterial = assets.ghostPlayerMaterial;
    m->unknownPlayerMaterial = assets.unknownPlayerMaterial;
    // A pool of light on the floor; the model leaves it standing in the scene when it wakes.
    auto pool = platform::Material::Create("Unlit", "SpotLightPool");
    pool->SetMainColor({1, 1, 0.9f, 0.25f});
    pool->SetBlend(platform::BlendMode::Alpha);
    m->playerModelSpotLight = MeshPart("PlayerModelSpotLight", root, Mesh::Disc(0.8f), {0, 0.001f, 0}, pool);
    m->playerModelSpotLight->GetTransform().SetLocalEulerAngles({90, 0, 0});
    m->playerModelSpotLight->SetActive(true);
    root->SetActive(true);
    return root;
}

SceneObject* PlayerModelTemplate::BuildBall(SceneObject* parent) {
    auto* ball = MeshPart("Ball_model", parent, Mesh::Sphere(0.11f), {0, 0.11f, -0.3f}, Tint({1, 1, 1, 1}));
    ball->SetActive(true);
    ball->AddComponent<platform::Animator>()->SetController(BallController());
    return ball;
}

void PlayerModelTemplate::Register() {
    if (!platform::Resources::Has(PATH))
        platform::Resources::Register(PATH, Build);
    if (!platform::Resources::Has(BALL_PATH))
        platform::Resources::Register(BALL_PATH, BuildBall);
}

} // namespace Quorvela
