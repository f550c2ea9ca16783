/*
 * Parses player items from server JSON and looks up their skill bonuses by rarity. The list
 * functions send each element through PlayerItemFromToken, which fills a new item in one guarded
 * pass. That pass stores bonuses one place below their rarity number, and ValuesAtRarity undoes
 * the same shift.
 */
#include "model/PlayerItem.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "model/RecordParsing.h"

#include <cstdint>
#include <limits>

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

// Zero-based skill indices, stored one up; at most three.
void ReadSkillList(JsonValue token, std::string_view key, std::vector<PlayerSkills>& list) {
    if (!JsonRead::Has(token, key))
        return;
    const std::vector<JsonValue> indices = JsonRead::Elements(*JsonRead::Member(token, key), key);
    // Slots without a sent index stay 0, which the shift by one keeps apart from skill index 0:
    // [4, 0] is stored as 5, 1, 0.
    list.assign(3, static_cast<PlayerSkills>(0));
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i >= list.size())
            throw ParseError("\"" + std::string(key) + "\": an item raises at most three skills");
        auto index = JsonRead::As<int>(indices[i], key);
        // The largest int is refused because adding 1 to it would overflow.
        if (index == std::numeric_limits<int>::max())
            throw ParseError("\"" + std::string(key) + "\": no such skill");
        list[i] = static_cast<PlayerSkills>(index + 1);
    }
}
} // namespace

// Rarity 3 reads Values[2]. Null comes back for rarity 0, for one beyond the table, and for a
// level whose entry is null. The entry is shared with the item, not copied.
std::shared_ptr<PlayerItem::SkillValues> PlayerItem::ValuesAtRarity(RarityConfig::Rarity rarity) const {
    int level = static_cast<int>(rarity);
    if (level < 1 || level > static_cast<int>(Values.size()))
        return nullptr;
    return Values[static_cast<std::size_t>(level - 1)];
}

std::shared_ptr<PlayerItem> PlayerItem::PlayerItemFromToken(JsonValue token) {
    auto item = std::make_shared<PlayerItem>();
    PlayerItemFromJTokenConstructor(token, *item);
    return item;
}

void PlayerItem::PlayerItemFromJTokenConstructor(JsonValue token, PlayerItem& item) {
    // The steps run in order, so a throw in "skills" also skips "gk_skills" and "values", while
    // the fields already read stay in the item.
    RecordParsing::Guarded("Construct player item error ", ParseFailureLog::DebugLog, [&] {
        JsonRead::Field(token, "item_id", item.ItemType);
        FieldInRange(token, "amount", item.Amount, 0, kMostCount);
        FieldInRange(token, "rarity", item.Rarity, RarityConfig::Rarity{}, RarityConfig::MAX_RARITY);
        JsonRead::Field(token, "can_upgrade", item.CanUpgrade);
        ReadSkillList(token, "skills", item.SkillsOutfielder);
        ReadSkillList(token, "gk_skills", item.SkillsGoalkeeper);
        if (const std::optional<JsonValue> valuesMember = JsonRead::Given(token, "values")) {
            JsonValue values = *valuesMember;
            // Counts from 1 because the keys are rarity numbers: "1" fills Values[0]. Keys beyond
            // the table's size are never looked up.
            for (std::size_t r = 1; r <= item.Values.size(); ++r) {
                auto key = std::to_string(r);
                const std::optional<JsonValue> bonus = JsonRead::Member(values, key);
                if (!bonus || bonus->is_null())
                    continue;
                auto entry = std::make_shared<SkillValues>();
                // Converted before the entry is stored, so a malformed list leaves its slot as it
                // was.
                entry->values = JsonRead::As<std::vector<int>>(*bonus, "values");
                item.Values[r - 1] = entry;
            }
        }
    });
}

std::vector<std::shared_ptr<PlayerItem>> PlayerItem::PlayerItemsFromToken(JsonValue token) {
    return RecordParsing::ListFromArray<PlayerItem>(token,
                                                    [](JsonValue e) { return PlayerItemFromToken(e); });
}

std::vector<std::shared_ptr<PlayerItem>> PlayerItem::PlayerItemsFromObject(JsonValue token) {
    return RecordParsing::ListFromObject<PlayerItem>(token,
                                                     [](JsonValue e) { return PlayerItemFromToken(e); });
}

} // namespace Quorvela
