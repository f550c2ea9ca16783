/*
 * Fills a small and a large picture for each item kind from one table, then picks among them by
 * kind number. Both getters pass Pick a list of members in kind order, and the position in that
 * list is the only link between number and picture.
 */
#include "core/config/PlayerItemConfig.h"

#include "core/config/TableReader.h"

#include <array>

namespace Quorvela {

PlayerItemConfig PlayerItemConfig::FromJson(const platform::Json& table) {
    PlayerItemConfig c;
    const TableReader read(table, "player item table");
// The kind's name makes both the member and the table key, so JetPack fills spriteJetPack and
// spriteLargeJetPack from keys of the same names. Renaming a member therefore changes the key that
// is read.
#define QUORVELA_PICTURES(kind)                                                                              \
    c.sprite##kind = read.Picture("sprite" #kind);                                                           \
    c.spriteLarge##kind = read.Picture("spriteLarge" #kind);
    QUORVELA_PICTURES(JetPack)
    QUORVELA_PICTURES(NitroBoots)
    QUORVELA_PICTURES(HyperHelmet)
    QUORVELA_PICTURES(TricordGoggles)
    QUORVELA_PICTURES(XenonShingaurds)
    QUORVELA_PICTURES(SuperChip)
    QUORVELA_PICTURES(TaserPulseChain)
    QUORVELA_PICTURES(QuantumBelt)
    QUORVELA_PICTURES(ClusterMateOutfielder)
    QUORVELA_PICTURES(ThermalGlovesGoalkeeper)
    QUORVELA_PICTURES(Unknown)
#undef QUORVELA_PICTURES
    return c;
}

const PlayerItemConfig& PlayerItemConfig::Instance() {
    // The table is read on the first call, and later calls return the same object until the
    // singletons are reset.
    return LoadedTable<PlayerItemConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

namespace {
// The picture of an item kind among the eleven, in kind order (unknown first); the jet pack for 1 and
// every number that is no kind.
const platform::SpritePtr& Pick(int itemType, const std::array<const platform::SpritePtr*, 11>& byKind) {
    // The array is a temporary, but the result refers to the config's own member, so it outlives
    // the array.
    return itemType >= 0 && itemType <= 10 ? *byKind[static_cast<std::size_t>(itemType)] : *byKind[1];
}
} // namespace

platform::SpritePtr PlayerItemConfig::GetButtonSprite(int itemType) const {
    // The order must match the kind numbers and the list in GetLargeSprite: 2 picks
    // spriteNitroBoots, 11 and -1 the jet pack.
    return Pick(itemType,
                {&spriteUnknown, &spriteJetPack, &spriteNitroBoots, &spriteHyperHelmet, &spriteTricordGoggles,
                 &spriteXenonShingaurds, &spriteSuperChip, &spriteTaserPulseChain, &spriteQuantumBelt,
                 &spriteClusterMateOutfielder, &spriteThermalGlovesGoalkeeper});
}

platform::SpritePtr PlayerItemConfig::GetLargeSprite(int itemType) const {
    return Pick(itemType, {&spriteLargeUnknown, &spriteLargeJetPack, &spriteLargeNitroBoots,
                           &spriteLargeHyperHelmet, &spriteLargeTricordGoggles, &spriteLargeXenonShingaurds,
                           &spriteLargeSuperChip, &spriteLargeTaserPulseChain, &spriteLargeQuantumBelt,
                           &spriteLargeClusterMateOutfielder, &spriteLargeThermalGlovesGoalkeeper});
}

} // namespace Quorvela
