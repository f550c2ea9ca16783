/*
 * Assembles the chest and reward models from primitive meshes, each under a root object created
 * beneath the given parent. Part is the common step that places a mesh and gives it a material
 * made by Lit. BuildChest also connects its parts to an OpenRewardChest, while the other builders
 * return plain geometry with no behaviour.
 */
#include "shop/rewards/RewardModels.h"

#include "core/RarityConfig.h"
#include "shop/rewards/OpenRewardChest.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>
#include <string>

namespace Quorvela {

namespace {

using platform::Color;
using platform::Mesh;
using platform::SceneObject;
using platform::Vec3;

// Each call makes a new material. Parts share one only when the same pointer is passed on, as the
// chest's trim is for both bands, the lock and the lid band.
platform::MaterialPtr Lit(Color color, const std::string& name) {
    auto material = platform::Material::Create("Lit", name);
    material->SetMainColor(color);
    return material;
}

SceneObject* Part(SceneObject* parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                  platform::MaterialPtr material, Vec3 at = {0, 0, 0}, Vec3 euler = {0, 0, 0}) {
    auto* object = SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(at);
    object->GetTransform().SetLocalEulerAngles(euler);
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return object;
}

// Scales the colour channels and keeps alpha: with k = 0.75 a channel of 0.8 becomes 0.6.
Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

} // namespace

SceneObject* RewardModels::BuildChest(SceneObject* parent, int rarity) {
    // Clamped before the colour lookup and the name, so 0 builds "RewardChest1" and 9 builds
    // "RewardChest7".
    rarity = std::clamp(rarity, 1, 7);
    const Color tint = RarityConfig::GetRaritySimpleColor(rarity);
    auto* chest = SceneObject::Create("RewardChest" + std::to_string(rarity), parent);
    auto* behaviour = chest->AddComponent<OpenRewardChest>();
    // The body sits on the chest's origin; its front (+z) shows the lock.
    auto* body = SceneObject::Create("mainModel", chest);
    const auto wood = Lit(Darker(tint, 0.75f), "ChestBody");
    Part(body, "Body", Mesh::Box({2.4f, 1.6f, 1.8f}), wood, {0, -0.1f, 0});
    const auto trim = Lit({0.85f, 0.7f, 0.25f, 1}, "ChestTrim");
    // The bands are 0.05 taller and deeper than the body, so they stand 0.025 proud on each side
    // instead of sharing its faces.
    Part(body, "BandLeft", Mesh::Box({0.2f, 1.65f, 1.85f}), trim, {-0.8f, -0.1f, 0});
    Part(body, "BandRight", Mesh::Box({0.2f, 1.65f, 1.85f}), trim, {0.8f, -0.1f, 0});
    Part(body, "Lock", Mesh::Box({0.4f, 0.5f, 0.2f}), trim, {0, 0.45f, 0.95f});
    // The lid turns about its back edge.
    auto* lid = SceneObject::Create("lid", chest);
    // This is the body's top back edge: -0.1 + 1.6 / 2 = 0.7 high and 1.8 / 2 = 0.9 back. The
    // lid's parts are shifted 0.9 forward to lie over the body again, so turning this object
    // swings them about the hinge. Change the body's size and these numbers must follow.
    lid->GetTransform().SetLocalPosition({0, 0.7f, -0.9f});
    Part(lid, "LidTop", Mesh::Box({2.5f, 0.6f, 1.9f}), Lit(tint, "ChestLid"), {0, 0.3f, 0.9f});
    Part(lid, "LidBand", Mesh::Box({2.55f, 0.2f, 0.25f}), trim, {0, 0.3f, 1.8f});
    // The glow plate rises out of the open chest; "_Progress" brightens it.
    auto material = Lit({1, 0.95f, 0.6f, 0.5f}, "ChestGlow");
    material->SetFloat("_Progress", 0);
    auto* glow = Part(chest, "glow", Mesh::Box({2.0f, 0.05f, 1.4f}), material, {0, 0.7f, 0});
    // The behaviour gets the same material the glow plate draws with, so a change to "_Progress"
    // through it shows on the plate.
    behaviour->mat = material;
    behaviour->lid = lid;
    behaviour->mainModel = body;
    behaviour->glow = glow;
    return chest;
}

// Returns the root of the new model, or null for NONE and for a value without a case, so callers
// must check.
SceneObject* RewardModels::Build(Reward_Modal::RewardObject kind, SceneObject* parent) {
    using Kind = Reward_Modal::RewardObject;
    // Each model's axis is its y, so the modal's turn of -90 about x shows its face to the camera.
    switch (kind) {
    case Kind::CREDITS: {
        auto* coin = SceneObject::Create("RewardCredits", parent);
        Part(coin, "Coin", Mesh::Cylinder(0.5f, 0.12f, 32), Lit({0.98f, 0.78f, 0.2f, 1}, "Coin"));
        // Narrower than the coin but 0.02 thicker, so it shows 0.01 above each side.
        Part(coin, "Face", Mesh::Cylinder(0.36f, 0.14f, 32), Lit({0.75f, 0.45f, 0.95f, 1}, "CoinFace"));
        return coin;
    }
    case Kind::STAFF_BOOSTER: {
        auto* booster = SceneObject::Create("RewardStaffBooster", parent);
        Part(booster, "Can", Mesh::Cylinder(0.32f, 0.9f, 24), Lit({0.2f, 0.75f, 0.45f, 1}, "Booster"));
        Part(booster, "Cap", Mesh::Cylinder(0.34f, 0.12f, 24), Lit({0.95f, 0.95f, 0.95f, 1}, "BoosterCap"),
             {0, 0.5f, 0});
        return booster;
    }
    case Kind::PLAYER: {
        auto* robot = SceneObject::Create("RewardPlayer", parent);
        const auto steel = Lit({0.6f, 0.65f, 0.75f, 1}, "Robot");
        Part(robot, "Torso", Mesh::Capsule(0.22f, 0.7f), steel);
        Part(robot, "Head", Mesh::Sphere(0.16f), steel, {0, 0, -0.5f});
        return robot;
    }
    case Kind::XP:
        // Part returns the mesh object, so Parent() steps back up to the root, as the other cases
        // return.
        return Part(SceneObject::Create("RewardXP", parent), "Orb", Mesh::Sphere(0.45f, 24, 16),
                    Lit({0.55f, 0.35f, 0.95f, 1}, "XP"))
            ->Parent();
    case Kind::STARS:
        return Part(SceneObject::Create("RewardStars", parent), "Star", Mesh::Cone(0.5f, 0.3f, 5),
                    Lit({1, 0.9f, 0.3f, 1}, "Star"))
            ->Parent();
    case Kind::NONE:
        break;
    }
    return nullptr;
}

SceneObject* RewardModels::BuildStarShine(SceneObject* parent) {
    auto* shine = SceneObject::Create("StarShine", parent);
    Part(shine, "Shine", Mesh::Disc(0.5f, 12), Lit({1, 1, 0.8f, 0.8f}, "StarShine"));
    return shine;
}

} // namespace Quorvela
