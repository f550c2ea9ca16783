#include "presentation/model/PlayerModelTemplate.h"

#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelAssets.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/MeshRenderer.h"

#include <cstdio>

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

// A still pose: the arms turned to an angle of its own, so poses differ on screen.
platform::AnimationClipPtr PoseClip(const std::string& name, float armDegrees, float length, bool loop) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->curves = {
        {"Rig/ArmLeft", "rotation.z", platform::AnimationCurve::Linear({{0, 0}, {length, armDegrees}})},
        {"Rig/ArmRight", "rotation.z", platform::AnimationCurve::Linear({{0, 0}, {length, -armDegrees}})}};
    return clip;
}

std::vector<std::string> StateNames() {
    std::vector<std::string> names;
    char name[32];
    for (int i = 0; i <= 31; ++i) {
        std::snprintf(name, sizeof name, "FP_Pose_%02d", i);
        names.push_back(name);
    }
    for (const char* extra : {"FP_GK_Pose_23", "FP_GK_Pose_24", "empty_robot_standing",
                              "empty_robot_floating", "FP_idle_standing_01", "FP_tactics_01", "FP_runGoal_01",
                              "FP_scissor_01", "GK_TakingGoalKick_01", "FP_celebration_05"})
        names.push_back(extra);
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(name, sizeof name, "FP_celebration_%02d", i);
        names.push_back(name);
        std::snprintf(name, sizeof name, "FP_disappointment_%02d", i);
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<platform::AnimatorController> ModelController() {
    auto controller = std::make_shared<platform::AnimatorController>();
    platform::AnimatorController::Layer layer{.name = "Base"};
    int index = 0;
    for (const auto& name : StateNames()) {
        float degrees = 10.0f + static_cast<float>((index * 37) % 150);
        bool still = name.rfind("FP_Pose", 0) == 0 || name.rfind("FP_GK_Pose", 0) == 0;
        layer.states.push_back({.name = name,
                                .clip = PoseClip(name, degrees, still ? 1.0f : 3.0f, !still),
                                .speed = 1,
                                .speedParameter = "SpeedMultiplier"});
        ++index;
    }
    controller->layers.push_back(layer);
    controller->floats["SpeedMultiplier"] = 1;
    return controller;
}

std::vector<SceneObject*> Objects(const std::string& prefix, int count, SceneObject* parent, Vec3 at,
                                  std::shared_ptr<Mesh> mesh, platform::Color color) {
    std::vector<SceneObject*> list;
    for (int i = 0; i < count; ++i)
        list.push_back(MeshPart(prefix + std::to_string(i), parent, mesh, at, Tint(color)));
    return list;
}

} // namespace

SceneObject* PlayerModelTemplate::Build(SceneObject* parent) {
    const auto& assets = PlayerModelAssets::Instance();
    auto* root = SceneObject::Create("PlayerModel", parent);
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
    auto* armLeft = Node("ArmLeft", rig, {-0.38f, 1.45f, 0});
    auto* armRight = Node("ArmRight", rig, {0.38f, 1.45f, 0});
    auto* body = Node("Body", root);
    auto kitMaterial = assets.playerOutfitMaterial;
    m->shirt = MeshPart("shirt", body, Mesh::Box({0.6f, 0.6f, 0.3f}), {0, 1.3f, 0}, kitMaterial);
    m->gkShirt = MeshPart("gkShirt", body, Mesh::Box({0.62f, 0.62f, 0.32f}), {0, 1.3f, 0},
                          assets.playerOutfitGKMaterial);
    m->shirtStatic = MeshPart("shirtStatic", body, Mesh::Box({0.6f, 0.6f, 0.3f}), {0, 1.3f, 0}, kitMaterial);
    m->captainShirt =
        MeshPart("captainShirt", body, Mesh::Box({0.61f, 0.61f, 0.31f}), {0, 1.3f, 0}, kitMaterial);
    m->captainBracelet = MeshPart("captainBracelet", armLeft, Mesh::Cylinder(0.07f, 0.05f), {0, -0.15f, 0},
                                  Tint({1, 0.8f, 0, 1}));
    m->poloNeck = MeshPart("poloNeck", body, Mesh::Cylinder(0.12f, 0.08f), {0, 1.62f, 0}, kitMaterial);
    m->shorts = MeshPart("shorts", body, Mesh::Box({0.56f, 0.3f, 0.3f}), {0, 0.88f, 0}, kitMaterial);
    m->socks = MeshPart("socks", body, Mesh::Box({0.5f, 0.3f, 0.2f}), {0, 0.25f, 0}, kitMaterial);
    m->boots =
        MeshPart("boots", body, Mesh::Box({0.5f, 0.1f, 0.3f}), {0, 0.05f, 0.05f}, assets.standardBoots);
    m->knees = MeshPart("knees", body, Mesh::Box({0.48f, 0.35f, 0.2f}), {0, 0.57f, 0}, nullptr);
    m->robotKnees = MeshPart("robotKnees", body, Mesh::Box({0.48f, 0.35f, 0.2f}), {0, 0.57f, 0}, nullptr);
    auto armMesh = Mesh::Capsule(0.07f, 0.55f);
    m->arms = MeshPart("arms", armLeft, armMesh, {0, -0.25f, 0}, nullptr);
    m->robotArms = MeshPart("robotArms", armRight, armMesh, {0, -0.25f, 0}, nullptr);
    m->gkGloves =
        MeshPart("gkGloves", armRight, Mesh::Sphere(0.09f), {0, -0.55f, 0}, assets.standardGKGloves);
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
    for (int i = 0; i < 29; ++i)
        m->hairStyles.push_back(MeshPart("Hair" + std::to_string(i), head, Mesh::Sphere(0.165f, 12, 6),
                                         {0, 0.04f + 0.002f * i, 0.01f}, Tint({0.2f, 0.15f, 0.1f, 1})));
    for (int i = 0; i < 5; ++i)
        m->facialHairStyles.push_back(MeshPart("FacialHair" + std::to_string(i), head,
                                               Mesh::Box({0.2f, 0.08f, 0.05f}), {0, -0.1f, -0.13f},
                                               Tint({0.2f, 0.15f, 0.1f, 1})));
    m->emptyRobotObj = MeshPart("emptyRobotObj", body, Mesh::Box({0.5f, 1.2f, 0.3f}), {0, 0.9f, 0}, nullptr);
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
    m->shadowPlane = MeshPart("shadowPlane", root, Mesh::Disc(0.4f), {}, Tint({0, 0, 0, 1}));
    auto* plate = Node("NamePlate", root, {0, 0.5f, 0});
    m->nameLabelPlate = plate->AddComponent<NamePlateRotation>();
    m->nameLabelPlate->followThisObjPosition = root;
    plate->SetActive(false);
    m->standardBoots = assets.standardBoots;
    m->standardGKGloves = assets.standardGKGloves;
    m->ghostPlayerMaterial = assets.ghostPlayerMaterial;
    m->unknownPlayerMaterial = assets.unknownPlayerMaterial;
    return root;
}

SceneObject* PlayerModelTemplate::BuildBall(SceneObject* parent) {
    auto* ball = MeshPart("Ball_model", parent, Mesh::Sphere(0.11f), {0, 0.11f, -0.3f}, Tint({1, 1, 1, 1}));
    ball->SetActive(true);
    auto controller = std::make_shared<platform::AnimatorController>();
    for (const char* layerName : {"Base", "Shifted"}) {
        platform::AnimatorController::Layer layer{.name = layerName};
        for (const char* pose : {"FP_Pose_13", "FP_Pose_25", "FP_scissor_01", "FP_runGoal_01"}) {
            std::string clip = std::string(pose) + "_ball";
            auto c = std::make_shared<platform::AnimationClip>();
            c->name = clip;
            c->length = 1;
            c->curves = {
                {"", "position.y", platform::AnimationCurve::Linear({{0, 0.11f}, {0.5f, 0.4f}, {1, 0.11f}})}};
            layer.states.push_back(
                {.name = clip, .clip = c, .speed = 1, .speedParameter = "SpeedMultiplier"});
        }
        controller->layers.push_back(layer);
    }
    controller->floats["SpeedMultiplier"] = 1;
    ball->AddComponent<platform::Animator>()->SetController(controller);
    return ball;
}

void PlayerModelTemplate::Register() {
    if (!platform::Resources::Has(PATH))
        platform::Resources::Register(PATH, Build);
    if (!platform::Resources::Has(BALL_PATH))
        platform::Resources::Register(BALL_PATH, BuildBall);
}

} // namespace Quorvela
