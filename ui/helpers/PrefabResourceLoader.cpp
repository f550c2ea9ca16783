/*
 * Maps a template kind to its resource path and asks the platform's resources about that path.
 * Both the check and the build go through PathOf, so a value outside the table ends there as an
 * empty path and never reaches the resources. Nothing is kept between calls.
 */
#include "ui/helpers/PrefabResourceLoader.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <array>

namespace Quorvela {
namespace {

// The position is the enumeration value: 3 gives "PlayerCard/PlayerCard3D". A new kind needs its
// path at the matching position and the size raised; a size larger than the list would leave null
// pointers at the end, which PathOf cannot turn into a string.
constexpr std::array<const char*, 31> kPaths = {
    "Managers/SoundManager",
    "Managers/PoolManager",
    "Managers/PhotoShoot",
    "PlayerCard/PlayerCard3D",
    "PlayerModel/PlayerModel",
    "PlayerModel/Ball_model",
    "Canister/Canister",
    "Prefabs/PerformanceMonitor",
    "MatchCard/MatchCard3D",
    "Effects/EffectTutorialArrow",
    "Effects/EffectCreditsCounter",
    "Effects/EffectCreditsParticle",
    "Effects/EffectsXpParticle",
    "Effects/EffectPlusParticle",
    "Effects/HandEffect",
    "Effects/EffectBoughtStamp",
    "MatchCardEffects/MatchCardEffect_Crosshair",
    "MatchCardEffects/MatchCardEffect_HellFire",
    "MatchCardEffects/MatchCardEffect_DefensiveWall",
    "MatchCardEffects/MatchCardEffect_Antiserum",
    "MatchCardEffects/MatchCardEffect_BlitzAttack",
    "MatchCardEffects/MatchCardEffect_CryoCube",
    "MatchCardEffects/MatchCardEffect_AchillesHealer",
    "MatchCardEffects/MatchCardEffect_SafeZone",
    "MatchCardEffects/MatchCardEffect_Inferno",
    "MatchCardEffects/MatchCardEffect_MemoryOverride",
    "MatchCardEffects/MatchCardEffect_GammaTornado",
    "MatchCardEffects/MatchCardEffect_ForceField",
    "MatchCardEffects/MatchCardEffect_IonCannon",
    "MatchCardEffects/MatchCardEffect_IronFist",
    "MatchCardEffects/MatchCardEffect_QuantumConfuser",
};

} // namespace

std::string PrefabResourceLoader::PathOf(PrefabResourceType type) {
    int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kPaths.size()))
        return {};
    return kPaths[index];
}

// Only asks whether the template exists; nothing is built here.
bool PrefabResourceLoader::Load(PrefabResourceType type) {
    auto path = PathOf(type);
    return !path.empty() && platform::Resources::Has(path);
}

platform::SceneObject* PrefabResourceLoader::Instantiate(PrefabResourceType type,
                                                         platform::SceneObject* parent) {
    auto path = PathOf(type);
    if (path.empty())
        return nullptr;
    return platform::Resources::Instantiate(path, parent);
}

} // namespace Quorvela
