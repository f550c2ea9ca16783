#pragma once
#include "platform/engine/Component.h"

#include <array>
#include <string>

namespace platform {
class Image;
}

namespace Quorvela {

class DNAInfo;
class MeshMaterials;
class ParticleEmitter;

// One glass material per rarity, common first: the canister model's own, in the rarity's colour (the
// texts' rarity materials are another thing and colour no glass).
struct CanisterConfig {
    std::string materialCommon = "CanisterGlass/Common", materialUncommon = "CanisterGlass/Uncommon",
                materialRare = "CanisterGlass/Rare", materialSuperRare = "CanisterGlass/SuperRare",
                materialEpic = "CanisterGlass/Epic", materialLegendary = "CanisterGlass/Legendary",
                materialMythical = "CanisterGlass/Mythical";

    // Tier 1 uncommon … 6 mythical; 0 and any other value common.
    const std::string& GetRarityMaterial(int rarityTier) const;
};

// The DNA canister: its glass takes a rarity's material, and one idle and one charge effect run per
// rarity tier (0 common … 6 mythical).
class Canister : public platform::Component {
public:
    static constexpr int TIERS = 7;
    // Slot of the rarity glass in the model's material list.
    static constexpr std::size_t GLASS_SLOT = 1;

    CanisterConfig config;
    MeshMaterials* meshRenderer = nullptr;
    // Where the canister is drawn as a picture (a reward's slot), the picture of its tier's glass.
    platform::Image* picture = nullptr;
    std::array<ParticleEmitter*, TIERS> psIdleSystems{};
    std::array<ParticleEmitter*, TIERS> psChargeSystems{};
    ParticleEmitter* psCurrentIdle = nullptr;
    ParticleEmitter* psCurrentCharge = nullptr;

    // The tier of the DNA's rarity (rarity minus 1).
    void SetMaterial(const DNAInfo& info, bool showIdleParticles);
    // A tier outside 0..6 takes the common glass and effects.
    void SetMaterial(int tier, bool showIdleParticles);
    void ToggleParticleSystemIdle(bool toggle);
    void StartParticleSystemCharge();
};

} // namespace Quorvela
