#pragma once
#include "core/RarityConfig.h"
#include "model/PlayerSkills.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <array>
#include <memory>
#include <vector>

namespace Quorvela {

// One kind of equipment item: its kind, rarity, how many the club holds, the three skills it raises
// for outfield robots and for goalkeepers, and its bonus values at each rarity level.
class PlayerItem {
public:
    enum class PlayerItemType : int {
        UNKNOWN = 0,
        JET_PACK = 1,
        NITRO_BOOTS = 2,
        HYPER_HELMET = 3,
        TRICORD_GOGGLES = 4,
        XENON_SHINGUARDS = 5,
        SUPER_CHIP = 6,
        TASER_PULSE_CHAIN = 7,
        QUANTUM_BELT = 8,
        CLUSTER_MATE_OUTFIELDER = 9,
        THERMAL_GLOVES_GOALKEEPER = 10,
    };
    // The bonus added to each of the item's skills at one rarity level, in the order of the skill lists.
    class SkillValues {
    public:
        std::vector<int> values{0, 0, 0};
    };

    // Kept as sent, member or not.
    PlayerItemType ItemType = PlayerItemType::UNKNOWN;
    RarityConfig::Rarity Rarity = static_cast<RarityConfig::Rarity>(0);
    int Amount = 0;
    bool CanUpgrade = false;
    // Three entries once sent (0 where the server sent fewer); empty when the key was missing.
    std::vector<PlayerSkills> SkillsOutfielder;
    std::vector<PlayerSkills> SkillsGoalkeeper;
    // Entry r-1 belongs to rarity r; null where the server sent none.
    std::array<std::shared_ptr<SkillValues>, 7> Values{};
    // Not read by the parser: the item list screens set it from their own reply.
    int SellValue = 0;

    // The bonus values at a rarity; null for a rarity without values and for a number outside 1 to 7.
    std::shared_ptr<SkillValues> ValuesAtRarity(RarityConfig::Rarity rarity) const;

    // Guarded ("Construct player item error ", through DebugLog): never throws.
    static std::shared_ptr<PlayerItem> PlayerItemFromToken(platform::JsonValue token);
    static void PlayerItemFromJTokenConstructor(platform::JsonValue token, PlayerItem& item);
    // Items of an array, or of an object's member values, skipping elements without content, in order.
    // Throw ParseError for a value of the wrong kind.
    static std::vector<std::shared_ptr<PlayerItem>> PlayerItemsFromToken(platform::JsonValue token);
    static std::vector<std::shared_ptr<PlayerItem>> PlayerItemsFromObject(platform::JsonValue token);
};

} // namespace Quorvela
