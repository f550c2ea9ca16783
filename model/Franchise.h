#pragma once
#include "model/ClubKit.h"
#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// A franchise: the club brand a new manager chooses and every club belongs to. Unguarded: a value that
// does not convert throws ParseError to the caller.
class Franchise {
public:
    // Also the keys of the traits in "traits" ("1" to "10").
    enum class ExpertiseType : int {
        NONE = 0,
        DNA = 1,
        SALES = 2,
        FINANCES = 3,
        RECHARGING = 4,
        OVERCLOCKING = 5,
        ENDURANCE = 6,
        AI = 7,
        CONSTRUCTION = 8,
        PROTECTION = 9,
        BRUTALITY = 10,
    };
    enum class RegionType : int {
        NONE = 0,
        UNITED_KINGDOM = 1,
        SOUTHERN_EUROPE = 2,
        NORTHERN_EUROPE = 3,
        EASTERN_EUROPE = 4,
        CENTRAL_EUROPE = 5,
        AMERICAS = 6,
        ASIA_AFRICA = 7,
        REST_OF_WORLD = 8,
    };
    // One trait and its strength; an empty one is NONE, 0.
    struct Expertise {
        ExpertiseType type = ExpertiseType::NONE;
        int value = 0;
        friend bool operator==(const Expertise&, const Expertise&) = default;
    };

    std::int64_t ID = 0;
    std::string Country;
    RegionType Region = RegionType::NONE;
    std::string Name;
    std::string NameShort;
    std::string NameMed;
    std::string NickName;
    bool Active = false;
    int Reputation = 0;
    int WorldRank = 0;
    int RegionRank = 0;
    int ReputationRank = 0;
    // The three strongest traits, highest first; places the traits do not fill stay empty.
    std::array<Expertise, 3> Expertises{};
    std::shared_ptr<ClubKit> Kit;
    std::string League;
    int ClubsCount = 0;
    float Won = 0;
    float Draw = 0;
    float FanScore = 0;

    static std::shared_ptr<Franchise> FranchiseFromToken(const platform::Json& franchiseData);
    static void FranchiseFromToken(const platform::Json& franchiseData, Franchise& franchise);
    // One franchise per element, in order; only JSON nulls are skipped (an empty object gives a
    // franchise at its defaults). Throws for a value that is no array.
    static std::vector<std::shared_ptr<Franchise>> FranchisesFromToken(const platform::Json& data);

    // "utk", "seu", "neu", "eeu", "ceu", "ame", "aaa", "row" (exact case) to 1..8; anything else NONE.
    static RegionType GetRegionType(std::string_view region);
    // Every trait of a "traits" object ("1" to "10", null values left out), highest value first, equal
    // values in key order. Null gives an empty list.
    static std::vector<Expertise> GetExpertiseListFromToken(const platform::Json& traitToken);
};

} // namespace Quorvela
