#pragma once
#include "shop/rewards/Reward_Modal.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The reward modal's 3D models, built from primitives: a chest per rarity (body, hinged lid, lock and a
// glow plate whose material carries "_Progress"), and the reward objects (coin, staff booster, robot,
// XP orb, star and star shine). Sizes are in model units; the modal scales them into canvas units.
struct RewardModels {
    // A chest with its OpenRewardChest wired to its parts; rarity 1 to 7 (others clamped).
    static platform::SceneObject* BuildChest(platform::SceneObject* parent, int rarity);
    static platform::SceneObject* Build(Reward_Modal::RewardObject kind, platform::SceneObject* parent);
    static platform::SceneObject* BuildStarShine(platform::SceneObject* parent);
};

} // namespace Quorvela
