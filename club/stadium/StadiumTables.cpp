/*
 * Holds the stadium's constant data and answers lookups on it by facility key, boost code or
 * stadium level. The facility getters go through FacilityOf and differ in what they return when it
 * finds nothing. Level lookups check the range first and then index the level table. Nothing here
 * changes after start-up; translated names are fetched on request.
 */
#include "club/stadium/StadiumTables.h"

#include "core/localization/LocalizeHelper.h"

namespace Quorvela {
namespace {

using B = StadiumTables::Boost;

// The last number picks the icon and is independent of the sort position before it: food is second
// in the list but has picture 3, which is facility_food in StadiumPictures. Reordering the icons
// means changing these numbers too.
const std::array<StadiumTables::Facility, StadiumTables::FACILITY_COUNT> kFacilities{{
    {"seats", 1, "Clubs/Stadium/Seats", "Clubs/Stadium/Seats_text", 0},
    {"food", 2, "Clubs/Stadium/Food & Drinks", "Clubs/Stadium/Food & Drinks_text", 3},
    {"toilets", 3, "Clubs/Stadium/Toilets", "Clubs/Stadium/Toilets_text", 6},
    {"parking", 4, "Clubs/Stadium/Parking", "Clubs/Stadium/Parking_text", 8},
    {"merchandise", 5, "Clubs/Stadium/Merchandise Store", "Clubs/Stadium/Merchandise Store_text", 9},
    {"vipbooth", 6, "Clubs/Stadium/VIP Booth", "Clubs/Stadium/VIP Booth_text", 2},
    {"pitch", 7, "Clubs/Stadium/Pitch", "Clubs/Stadium/Pitch_text", 4},
    {"roof", 8, "Clubs/Stadium/Roof", "Clubs/Stadium/Roof_text", 1},
    {"floodlight", 9, "Clubs/Stadium/Floodlights", "Clubs/Stadium/Floodlights_text", 5},
    {"repaircenter", 10, "Clubs/Stadium/Repair Center", "Clubs/Stadium/Repair Center_text", 7},
}};

// The order of the rows matters and differs from the numeric order of the codes: HOME_ADVANTAGE,
// code 2, comes before MATCH_REVENUE, code 1.
const std::array<StadiumTables::BoostKind, 4> kBoosts{{
    {B::HOME_ADVANTAGE, "home_advantage", "Clubs/Stadiums/home_advantage"},
    {B::REPAIR_DISCOUNT, "repair_discount", "Clubs/Stadium/Repair discount"},
    {B::MATCH_REVENUE, "match_revenue", "Clubs/Finances/Match revenue"},
    {B::SPONSOR_REVENUE, "sponsor_revenue", "Clubs/Stadium/Sponsor boost"},
}};

struct Level {
    const char* nameTerm;
    std::optional<StadiumTables::NextPicture> next;
};
// Indexed by level - 1. The first entry has no next picture because no level comes before level 1.
const std::array<Level, StadiumTables::MAX_STADIUM_LEVEL> kLevels{{
    {"Clubs/Stadiums/Small stadium", std::nullopt},
    {"Clubs/Stadiums/Large stadium", StadiumTables::NextPicture{{500, 271}, 0}},
    {"Clubs/Stadiums/Huge stadium", StadiumTables::NextPicture{{500, 300}, 8}},
    {"Clubs/Stadiums/Legendary stadium", StadiumTables::NextPicture{{500, 238}, 6}},
    {"Clubs/Stadiums/Mythical stadium", StadiumTables::NextPicture{{795, 443}, -28}},
}};

} // namespace

const std::array<StadiumTables::Facility, StadiumTables::FACILITY_COUNT>& StadiumTables::Facilities() {
    return kFacilities;
}

const StadiumTables::Facility* StadiumTables::FacilityOf(std::string_view key) {
    for (const auto& facility : kFacilities)
        if (key == facility.key)
            return &facility;
    return nullptr;
}

int StadiumTables::SortPosition(std::string_view key) {
    const auto* facility = FacilityOf(key);
    return facility ? facility->sortPosition : UNKNOWN_SORT_POSITION;
}

std::string StadiumTables::FacilityName(const std::string& key) {
    const auto* facility = FacilityOf(key);
    return facility ? LocalizeHelper::Get(facility->nameTerm) : key;
}

std::string StadiumTables::FacilityDescription(const std::string& key) {
    const auto* facility = FacilityOf(key);
    return facility ? LocalizeHelper::Get(facility->descriptionTerm) : key;
}

// The state "locked" has no row of its own; it reaches the lock icon because the lookup fails. A
// facility with that key would change the icon of locked rows.
int StadiumTables::IconIndex(std::string_view keyOrState) {
    const auto* facility = FacilityOf(keyOrState);
    return facility ? facility->pictureIndex : LOCK_ICON_INDEX;
}

const std::array<StadiumTables::BoostKind, 4>& StadiumTables::BoostsInInfoBoxOrder() {
    return kBoosts;
}

const StadiumTables::BoostKind* StadiumTables::BoostOf(Boost code) {
    for (const auto& kind : kBoosts)
        if (kind.code == code)
            return &kind;
    return nullptr;
}

std::optional<StadiumTables::Boost> StadiumTables::BoostFromText(std::string_view text) {
    // The length test comes first, so an empty text is never indexed, and "03" or "12" is refused.
    // For "3" the subtraction below gives 3, SPONSOR_REVENUE.
    if (text.size() != 1 || text[0] < '1' || text[0] > '4')
        return std::nullopt;
    return static_cast<Boost>(text[0] - '0');
}

std::string StadiumTables::CurrentStadiumName(int level) {
    // Without this check level 0 would become -1 and, after the cast, a huge index.
    if (level < 1 || level > MAX_STADIUM_LEVEL)
        return "";
    return LocalizeHelper::Get(kLevels[static_cast<std::size_t>(level - 1)].nameTerm);
}

// The argument is the level being advertised, not the current one: a club at level 2 needs the
// entry of level 3, size 500 by 300 and x 8.
std::optional<StadiumTables::NextPicture> StadiumTables::NextStadiumPicture(int level) {
    if (level < 1 || level > MAX_STADIUM_LEVEL)
        return std::nullopt;
    return kLevels[static_cast<std::size_t>(level - 1)].next;
}

} // namespace Quorvela
