/*
 * Builds Franchise records from JSON, singly or as a list. The list form goes through the
 * allocating form, which fills a default record through the in-place form; there the region code
 * becomes an enumerator and the traits are ranked before the strongest are copied into the fixed
 * array. A conversion error from one element leaves by exception, so the caller then gets no list
 * at all.
 */
#include "model/Franchise.h"

#include "core/JsonRead.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Quorvela {
namespace {
using platform::Json;
}

std::shared_ptr<Franchise> Franchise::FranchiseFromToken(const Json& franchiseData) {
    auto franchise = std::make_shared<Franchise>();
    FranchiseFromToken(franchiseData, *franchise);
    return franchise;
}

void Franchise::FranchiseFromToken(const Json& data, Franchise& franchise) {
    JsonRead::Field(data, "id", franchise.ID);
    JsonRead::Field(data, "country", franchise.Country);
    std::string region;
    // Without a region the record keeps the one it had; a code that is present but unknown sets
    // NONE.
    if (JsonRead::Field(data, "region", region))
        franchise.Region = GetRegionType(region);
    JsonRead::Field(data, "name", franchise.Name);
    JsonRead::Field(data, "name_short", franchise.NameShort);
    JsonRead::Field(data, "name_medium", franchise.NameMed);
    JsonRead::Field(data, "nickname", franchise.NickName);
    JsonRead::Field(data, "active", franchise.Active);
    JsonRead::Field(data, "reputation", franchise.Reputation);
    JsonRead::Field(data, "world_rank", franchise.WorldRank);
    JsonRead::Field(data, "region_rank", franchise.RegionRank);
    JsonRead::Field(data, "reputation_rank", franchise.ReputationRank);
    // Cleared first, so a refilled record does not keep old traits in places the new ones leave
    // open.
    franchise.Expertises = {};
    if (JsonRead::Has(data, "traits")) {
        auto traits = GetExpertiseListFromToken(*JsonRead::Member(data, "traits"));
        // Bounded by both sizes: five traits fill the three places with the highest values, one
        // trait leaves two places empty.
        for (std::size_t i = 0; i < franchise.Expertises.size() && i < traits.size(); ++i)
            franchise.Expertises[i] = traits[i];
    }
    if (JsonRead::Has(data, "kit"))
        franchise.Kit = ClubKit::FromJToken(*JsonRead::Member(data, "kit"));
    JsonRead::Field(data, "league", franchise.League);
    JsonRead::Field(data, "clubs_count", franchise.ClubsCount);
    JsonRead::Field(data, "won", franchise.Won);
    JsonRead::Field(data, "draw", franchise.Draw);
    JsonRead::Field(data, "fan_score", franchise.FanScore);
}

std::vector<std::shared_ptr<Franchise>> Franchise::FranchisesFromToken(const Json& data) {
    std::vector<std::shared_ptr<Franchise>> result;
    for (const auto& element : JsonRead::Array(data, "franchises"))
        if (!element.is_null())
            result.push_back(FranchiseFromToken(element));
    return result;
}

Franchise::RegionType Franchise::GetRegionType(std::string_view region) {
    static constexpr std::pair<std::string_view, RegionType> kCodes[] = {
        {"utk", RegionType::UNITED_KINGDOM},  {"seu", RegionType::SOUTHERN_EUROPE},
        {"neu", RegionType::NORTHERN_EUROPE}, {"eeu", RegionType::EASTERN_EUROPE},
        {"ceu", RegionType::CENTRAL_EUROPE},  {"ame", RegionType::AMERICAS},
        {"aaa", RegionType::ASIA_AFRICA},     {"row", RegionType::REST_OF_WORLD},
    };
    for (const auto& [code, type] : kCodes)
        if (code == region)
            return type;
    return RegionType::NONE;
}

std::vector<Franchise::Expertise> Franchise::GetExpertiseListFromToken(const Json& traitToken) {
    std::vector<Expertise> list;
    if (traitToken.is_null())
        return list;
    // The keys are the enumerators' numbers written as text, so a new trait type needs this upper
    // bound raised too. Other keys in the object are ignored.
    for (int type = 1; type <= 10; ++type) {
        Expertise expertise{static_cast<ExpertiseType>(type), 0};
        if (JsonRead::Field(traitToken, std::to_string(type), expertise.value))
            list.push_back(expertise);
    }
    // Stable, so equal values stay in the key order of the loop: values 5, 9 and 5 under "2", "4"
    // and "7" come out as 4, 2, 7. This also decides which of several equal traits gets the last
    // of the three places.
    std::stable_sort(list.begin(), list.end(),
                     [](const Expertise& a, const Expertise& b) { return a.value > b.value; });
    return list;
}

} // namespace Quorvela
