/*
 * Dresses a canister for a rarity tier: one zero-based tier picks the glass material, the drawn
 * picture and the pair of particle effects. The DNA overload reduces to the tier overload, which
 * swaps the look and records the tier's two emitters as current. The idle and charge methods act
 * on those recorded emitters and do nothing while none is recorded.
 */
#include "ui/visuals/Canister.h"

#include "model/DNAInfo.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Quorvela {

namespace {

// The drawn canister of each tier, common first.
constexpr const char* kPictures[Canister::TIERS] = {
    "pictures/dna/canister_0.png", "pictures/dna/canister_1.png", "pictures/dna/canister_2.png",
    "pictures/dna/canister_3.png", "pictures/dna/canister_4.png", "pictures/dna/canister_5.png",
    "pictures/dna/canister_6.png"};

} // namespace

const std::string& CanisterConfig::GetRarityMaterial(int rarityTier) const {
    switch (rarityTier) {
    case 1:
        return materialUncommon;
    case 2:
        return materialRare;
    case 3:
        return materialSuperRare;
    case 4:
        return materialEpic;
    case 5:
        return materialLegendary;
    case 6:
        return materialMythical;
    default:
        return materialCommon;
    }
}

// Rarity counts from 1 and tiers from 0, so rarity 3 becomes tier 2, the rare glass. A rarity of 0
// becomes -1, which the tier overload turns into common.
void Canister::SetMaterial(const DNAInfo& info, bool showIdleParticles) {
    SetMaterial(static_cast<int>(info.Rarity) - 1, showIdleParticles);
}

void Canister::SetMaterial(int tier, bool showIdleParticles) {
    if (tier < 0 || tier >= TIERS)
        tier = 0;
    if (meshRenderer) {
        // The list is edited as a copy and assigned back whole. It grows first if the glass slot
        // is missing, so the write stays in range and the other slots keep their materials.
        auto materials = meshRenderer->materials;
        if (materials.size() <= GLASS_SLOT)
            materials.resize(GLASS_SLOT + 1);
        materials[GLASS_SLOT] = config.GetRarityMaterial(tier);
        meshRenderer->materials = std::move(materials);
    }
    if (picture)
        picture->SetSprite(TemplateBlocks::BuiltIn(kPictures[tier]));
    // The former tier's effects go off before the pointers move on; afterwards these methods could
    // no longer reach them.
    for (auto* current : {psCurrentIdle, psCurrentCharge})
        if (current)
            current->GetSceneObject().SetActive(false);
    psCurrentIdle = psIdleSystems[static_cast<std::size_t>(tier)];
    psCurrentCharge = psChargeSystems[static_cast<std::size_t>(tier)];
    ToggleParticleSystemIdle(showIdleParticles);
}

void Canister::ToggleParticleSystemIdle(bool toggle) {
    if (psCurrentIdle)
        psCurrentIdle->GetSceneObject().SetActive(toggle);
}

void Canister::StartParticleSystemCharge() {
    if (psCurrentCharge)
        psCurrentCharge->GetSceneObject().SetActive(true);
}

} // namespace Quorvela
