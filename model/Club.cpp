/*
 * Turns a club record from a server reply into a Club and translates between league abbreviations
 * and league levels. ClubFromToken fills plain fields directly and builds nested records as
 * separate objects that it attaches when complete. The league level is worked out during that read
 * from the abbreviation and the division together, and IsInSuperLeague later relies on the result.
 * Filling an existing club replaces its nested objects instead of editing them, so a holder of an
 * old one keeps the old values.
 */
#include "model/Club.h"

#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

// The result is never null: a missing or null key gives a LevelInfo with its initial values, so a
// parsed manager level always has both current and next. The level is read with bounds, the xp
// without.
std::shared_ptr<Club::LevelInfo> ReadLevelInfo(JsonValue level, std::string_view key) {
    auto info = std::make_shared<Club::LevelInfo>();
    const std::optional<JsonValue> object = JsonRead::Member(level, key);
    if (object && !object->is_null()) {
        FieldInRange(*object, "level", info->level, 0, kMostCount);
        JsonRead::Field(*object, "xp", info->xp);
    }
    return info;
}
} // namespace

// The stored name stays as the server sent it, and the capitals are corrected on each call. The
// other three name getters work the same way.
std::string Club::Name() const {
    return Extensions::AllCapsWordCorrector(name_);
}
std::string Club::NameShort() const {
    return Extensions::AllCapsWordCorrector(nameShort_);
}
std::string Club::NameMed() const {
    return Extensions::AllCapsWordCorrector(nameMed_);
}
std::string Club::NameNick() const {
    return Extensions::AllCapsWordCorrector(nameNick_);
}

// Counts GOLD, the level of "pd", as well as the two levels of "sl". It reads LeagueType alone,
// without looking at HasLeagueType.
bool Club::IsInSuperLeague() const {
    return LeagueType == LeaguelLevelType::BRONZE || LeagueType == LeaguelLevelType::SILVER ||
           LeagueType == LeaguelLevelType::GOLD;
}

// Always returns a club, even if the record could not be read completely, so a non-null result
// does not prove that the fields were filled.
std::shared_ptr<Club> Club::ClubFromToken(JsonValue clubdata) {
    auto club = std::make_shared<Club>();
    ClubFromToken(clubdata, *club);
    return club;
}

// Writes straight into the given club with no rollback: if reading stops at a bad value, the
// fields before it already hold the new data and those after it keep what they had. The order of
// the reads therefore decides what survives a failure.
void Club::ClubFromToken(JsonValue data, Club& club) {
    RecordParsing::Guarded("Construct player error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(data, "id", club.ID);
        JsonRead::Field(data, "franchise_id", club.FranchiseID);
        JsonRead::Field(data, "user_id", club.UserID);
        JsonRead::Field(data, "name", club.name_);
        JsonRead::Field(data, "name_short", club.nameShort_);
        JsonRead::Field(data, "name_medium", club.nameMed_);
        JsonRead::Field(data, "nickname", club.nameNick_);
        JsonRead::Field(data, "franchise_active", club.FranchiseActive);
        JsonRead::Field(data, "manager_name", club.ManagerName);
        JsonRead::Field(data, "manager_country", club.ManagerCountry);
        JsonRead::Field(data, "group", club.Group);
        FieldInRange(data, "dna_slots", club.DNASlots, 0, kMostCount);
        JsonRead::Field(data, "entered_league", club.EnteredLeague);
        // The division comes first so that the league type uses the division of the same reply.
        JsonRead::Field(data, "division", club.league_division);
        if (JsonRead::Field(data, "league_type", club.LeagueLevelTypeAbbr)) {
            club.HasLeagueType = true;
            club.LeagueType = GetLeagueLevelType(club.LeagueLevelTypeAbbr, club.league_division);
        } else {
            // Only the flag is cleared. LeagueType keeps its earlier value when a reply without a
            // league type is read into an existing club.
            club.HasLeagueType = false;
        }
        JsonRead::Field(data, "cl", club.CL);
        JsonRead::Field(data, "cl_group", club.CLGroup);
        JsonRead::Field(data, "cl_group_name", club.CLGroupName);
        JsonRead::Field(data, "own_club", club.OwnClub);
        JsonRead::Field(data, "fans", club.Fans);
        JsonRead::Field(data, "created", club.Created);
        JsonRead::Field(data, "created_date", club.CreatedDate);
        JsonRead::Field(data, "sponsor", club.Sponsor);
        JsonRead::Field(data, "sponsor_expiry", club.SponsorExpiry);
        JsonRead::Field(data, "cup_id", club.CupID);
        JsonRead::Field(data, "country", club.Country);
        JsonRead::Field(data, "region", club.Region);
        JsonRead::Field(data, "is_facebook_friend", club.IsFacebookFriend);
        JsonRead::Field(data, "facebook_id", club.FacebookId);
        JsonRead::Field(data, "facebook_name", club.FacebookName);
        JsonRead::Field(data, "stadium", club.Stadium);
        // The kit parser handles its own failures.
        if (const std::optional<JsonValue> sent = JsonRead::Given(data, "kit"))
            club.Kit = ClubKit::FromJToken(*sent);

        // Each nested record is attached only once all its keys are read.
        if (const std::optional<JsonValue> tokenMember = JsonRead::Given(data, "team_strength")) {
            // A reply without this key leaves the club's present strengths attached, and the same
            // goes for the other nested records except the form.
            JsonValue token = *tokenMember;
            auto strength = std::make_shared<ClubStrength>();
            JsonRead::Field(token, "g", strength->Goalkeeping);
            JsonRead::Field(token, "d", strength->Defending);
            JsonRead::Field(token, "m", strength->Midfielding);
            JsonRead::Field(token, "a", strength->Attacking);
            JsonRead::Field(token, "s", strength->Substitutes);
            club.Strengths = strength;
        }
        JsonRead::Field(data, "fanclub", club.fanclub);
        JsonRead::Field(data, "rank", club.listRank);
        JsonRead::Field(data, "manager_reputation_level", club.managerReputationLevel);
        if (const std::optional<JsonValue> tokenMember = JsonRead::Given(data, "ranks")) {
            JsonValue token = *tokenMember;
            auto rank = std::make_shared<Rank>();
            // Two spellings are accepted for the same rank. "global" is tried only if "world"
            // could not be read, so "world" wins when both are sent; "club" and "franchise" pair
            // up likewise below.
            if (!JsonRead::Field(token, "world", rank->world))
                JsonRead::Field(token, "global", rank->world);
            JsonRead::Field(token, "country", rank->country);
            if (!JsonRead::Field(token, "club", rank->club))
                JsonRead::Field(token, "franchise", rank->club);
            JsonRead::Field(token, "region", rank->region);
            club.ranks = rank;
        }
        if (const std::optional<JsonValue> tokenMember = JsonRead::Given(data, "reputation_next_level")) {
            JsonValue token = *tokenMember;
            auto progress = std::make_shared<ReputationNextLevel>();
            // The record is an array read by position: [120, 500] gives a current experience of
            // 120 and 500 for the next level. A null element leaves its number at the initial
            // value.
            JsonValue current = JsonRead::Element(token, 0, "reputation_next_level");
            if (!current.is_null())
                progress->currentExperience = JsonRead::As<int>(current, "reputation_next_level");
            JsonValue next = JsonRead::Element(token, 1, "reputation_next_level");
            if (!next.is_null())
                progress->nextLevelExperience = JsonRead::As<int>(next, "reputation_next_level");
            club.reputationNextLevel = progress;
        }
        // Unlike the other nested records, the form is created on every read and attached even
        // when the key is absent. club_form is thus non-null after this point, but a reply without
        // results replaces an earlier form with an empty one.
        auto form = std::make_shared<ClubForm>();
        if (const std::optional<JsonValue> sent = JsonRead::Given(data, "club_form")) {
            const std::vector<JsonValue> results = JsonRead::Elements(*sent, "club_form");
            // Pointers to the five named members let the loop fill them by index. Results past the
            // fifth are ignored, and a null or missing one leaves its member unset without
            // shifting the rest: in a list whose second entry is null, the third still goes to
            // Match3.
            Outcome* matches[5] = {&form->Match1, &form->Match2, &form->Match3, &form->Match4, &form->Match5};
            for (std::size_t i = 0; i < 5; ++i)
                if (i < results.size() && !results[i].is_null())
                    *matches[i] = JsonRead::As<Outcome>(results[i], "club_form");
        }
        club.club_form = form;
        if (const std::optional<JsonValue> tokenMember = JsonRead::Given(data, "league_info")) {
            JsonValue token = *tokenMember;
            auto row = std::make_shared<League_info>();
            JsonRead::Field(token, "position", row->position);
            JsonRead::Field(token, "won", row->won);
            JsonRead::Field(token, "lost", row->lost);
            JsonRead::Field(token, "drawn", row->drawn);
            JsonRead::Field(token, "points", row->points);
            JsonRead::Field(token, "goals", row->goals);
            JsonRead::Field(token, "goals_against", row->goals_against);
            JsonRead::Field(token, "games_played", row->games_played);
            club.league_info = row;
        }
        if (const std::optional<JsonValue> tokenMember = JsonRead::Given(data, "manager_level")) {
            JsonValue token = *tokenMember;
            auto level = std::make_shared<ManagerLevel>();
            JsonRead::Field(token, "xp", level->xp);
            level->current = ReadLevelInfo(token, "current");
            level->next = ReadLevelInfo(token, "next");
            JsonRead::Field(token, "percent", level->percent);
            // These two counts go through the range check from 0 to kMostCount, whereas xp and
            // percent are taken as sent.
            FieldInRange(token, "spent_levels", level->spent_levels, 0, kMostCount);
            FieldInRange(token, "available_boosters", level->boostersAvailable, 0, kMostCount);
            club.manager_level = level;
        }
    });
}

// The lambda selects the overload that returns a new club; the bare name would be ambiguous
// because ClubFromToken has two forms.
std::vector<std::shared_ptr<Club>> Club::ClubsFromToken(JsonValue clubs) {
    return RecordParsing::ListFromArray<Club>(clubs,
                                              [](JsonValue element) { return ClubFromToken(element); });
}

// The abbreviation is compared without regard to ASCII case, so "SL" and "sl" are equal. For "sl"
// the division decides: 2 gives SILVER, while 0 and 4 both give BRONZE. "pd" is GOLD whatever the
// division, and any other text, the empty one included, is NORMAL.
Club::LeaguelLevelType Club::GetLeagueLevelType(std::string_view leagueTypeAbbreviation,
                                                int leagueDivisionNumber) {
    std::string abbreviation(leagueTypeAbbreviation);
    // Lower-cases a copy by hand, which keeps the result independent of the locale and leaves
    // characters outside A to Z alone.
    for (char& c : abbreviation)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (abbreviation == "sl")
        return leagueDivisionNumber != 0 && leagueDivisionNumber < 4 ? LeaguelLevelType::SILVER
                                                                     : LeaguelLevelType::BRONZE;
    if (abbreviation == "pd")
        return LeaguelLevelType::GOLD;
    return LeaguelLevelType::NORMAL;
}

// Not a full inverse of GetLeagueLevelType: BRONZE and SILVER share "sl", so getting the level
// back also needs the division. SILVER written as "sl" and read with division 0 comes back as
// BRONZE.
std::string Club::GetLeagueLevelString(LeaguelLevelType type) {
    switch (type) {
    case LeaguelLevelType::BRONZE:
    case LeaguelLevelType::SILVER:
        return "sl";
    case LeaguelLevelType::GOLD:
        return "pd";
    // NORMAL and any value without a case of its own end here; "ll" reads back as NORMAL.
    default:
        return "ll";
    }
}

} // namespace Quorvela
