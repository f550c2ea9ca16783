// Counts and indexes read from replies stay within what the game can show: a value outside a record's
// range is refused with a warning line naming the key and its range, and the field keeps its default.
#include "model/Club.h"
#include "model/DNAInfo.h"
#include "model/MatchCard.h"
#include "model/PersonnelObject.h"
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {
using namespace Quorvela;
using platform::Json;

// One bounded field of one record type. The key alone does not identify a row: "amount" and
// "rarity" both occur for two different records.
struct Ranged {
    const char* key;
    // The record's text with "#" where the number goes.
    const char* shape;
    // Parses the whole record and widens the field to long long, so enums and integers of
    // different sizes can be compared in the same way.
    std::function<long long(const Json&)> read;
    // Both limits are inclusive.
    long long least, most;
};

// The shape must contain a "#": without one, find returns npos and replace throws
// std::out_of_range. With 8, the shape {"rarity": #} becomes {"rarity": 8}.
Json WithNumber(const char* shape, long long n) {
    std::string text = shape;
    text.replace(text.find('#'), 1, std::to_string(n));
    return Json::parse(text);
}

// The wording must match the parser's warning exactly, for example "0 to 7", because the test
// searches the log for it.
std::string Range(long long least, long long most) {
    return std::to_string(least) + " to " + std::to_string(most);
}

// The test expects 0 after a refusal, so a row fits this table only if its field defaults to 0. To
// bound another field, add a row with its limits and a reader.
const Ranged kTable[] = {
    {"rarity", R"({"rarity": #})",
     [](const Json& j) { return static_cast<long long>(Player::PlayerFromToken(j)->Rarity); }, 0, 7},
    {"item_slots", R"({"item_slots": #})",
     [](const Json& j) {
         return static_cast<long long>(Player::PlayerFromToken(j)->PlayerItemsAvailableSlots);
     },
     0, 5},
    {"items_available", R"({"items_available": #})",
     [](const Json& j) { return static_cast<long long>(Player::PlayerFromToken(j)->PlayerItemsUsable); }, 0,
     1000000},
    {"discount", R"({"transfer": {"discount": #}})",
     [](const Json& j) {
         // ScoutingData may be null, and the reader then reports 0. The check at the upper edge,
         // 100, would fail in that case, so a missing object cannot pass unnoticed.
         const auto player = Player::PlayerFromToken(j);
         return player->ScoutingData ? static_cast<long long>(player->ScoutingData->discount) : 0LL;
     },
     0, 100},
    {"amount", R"({"card_id": 1, "amount": #})",
     [](const Json& j) { return static_cast<long long>(MatchCard::MatchCardFromToken(j, false)->Amount); }, 0,
     1000000},
    {"current", R"({"card_id": 1, "current": #})",
     [](const Json& j) { return static_cast<long long>(MatchCard::MatchCardFromToken(j, false)->Current); },
     0, 1000000},
    {"next", R"({"card_id": 1, "next": #})",
     [](const Json& j) { return static_cast<long long>(MatchCard::MatchCardFromToken(j, false)->Next); }, 0,
     1000000},
    {"amount", R"({"item_id": 10, "amount": #})",
     [](const Json& j) { return static_cast<long long>(PlayerItem::PlayerItemFromToken(j)->Amount); }, 0,
     1000000},
    {"rarity", R"({"id": 1, "rarity": #})",
     [](const Json& j) { return static_cast<long long>(DNAInfo::DNAInfoFromToken(j)->Rarity); }, 0, 7},
    {"boost", R"({"personnel_type": 1, "boost": #})",
     [](const Json& j) { return static_cast<long long>(PersonnelObject::CreateFromJObject(j)->level); }, 0,
     7},
    {"dna_slots", R"({"id": 1, "dna_slots": #})",
     [](const Json& j) { return static_cast<long long>(Club::ClubFromToken(j)->DNASlots); }, 0, 1000000},
    {"level", R"({"id": 1, "manager_level": {"current": {"level": #}}})",
     [](const Json& j) {
         // Two pointers lead to the level, and either may be null. As with the discount, the upper
         // edge shows that both were really filled.
         const auto club = Club::ClubFromToken(j);
         return club->manager_level && club->manager_level->current
                    ? static_cast<long long>(club->manager_level->current->level)
                    : 0LL;
     },
     0, 1000000},
    {"available_boosters", R"({"id": 1, "manager_level": {"available_boosters": #}})",
     [](const Json& j) {
         const auto club = Club::ClubFromToken(j);
         return club->manager_level ? static_cast<long long>(club->manager_level->boostersAvailable) : 0LL;
     },
     0, 1000000},
};

TEST(RangeTableTest, EachRecordKeepsItsEdgesAndRefusesWhatLiesBeyondThem) {
    for (const auto& row : kTable) {
        // A fresh world for each row keeps the logs apart. The match card and player item rows for
        // "amount" share one refusal text, so a warning left over from the first would break the
        // no-warning check of the second.
        testing_support::TestWorld world;
        // For the first row this is: Refused from the server: "rarity": outside 0 to 7.
        const std::string refusal = "Refused from the server: \"" + std::string(row.key) + "\": outside " +
                                    Range(row.least, row.most);
        EXPECT_EQ(row.read(WithNumber(row.shape, row.least)), row.least) << row.shape;
        EXPECT_EQ(row.read(WithNumber(row.shape, row.most)), row.most) << row.shape;
        // Covers both edge reads above. It matters most for the lower edge: that value is 0, the
        // same as the default, so only the absence of a warning shows that it was accepted.
        EXPECT_FALSE(world.Logged(refusal, platform::LogLevel::Warning)) << row.shape;
        // For the range 0 to 7 the values are -1, 8, 2147483647 and -2147483648. The casts are
        // needed because a braced list in a range-for must have a single element type.
        for (long long hostile : {row.least - 1, row.most + 1, static_cast<long long>(INT32_MAX),
                                  static_cast<long long>(INT32_MIN)}) {
            // Cleared for each value, so that every one must produce its own warning and cannot
            // pass on the previous one's.
            world.ClearLogs();
            EXPECT_EQ(row.read(WithNumber(row.shape, hostile)), 0) << row.shape << " " << hostile;
            EXPECT_TRUE(world.Logged(refusal, platform::LogLevel::Warning)) << row.shape << " " << hostile;
        }
    }
}

} // namespace
