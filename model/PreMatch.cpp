/*
 * Builds the pre-match record from three JSON values: the match itself and one team token per
 * side. The constructor first sets the staff's comment and the match details, then runs ReadSide
 * for home and away on a local PrematchClubs, which it publishes only when everything was read.
 * The lookup methods then search the line-ups of that published object.
 */
#include "model/PreMatch.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"
#include "platform/i18n/Localization.h"

#include <string_view>

namespace Quorvela {
namespace {
using platform::Json;

// Requires a key already confirmed with JsonRead::Has, since the lookup result is dereferenced
// unchecked.
const Json& MemberOf(const Json& token, std::string_view key) {
    return *JsonRead::Member(token, key);
}

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again: replacing "a" by "aa" in "a a" gives "aa aa" and stops. The placeholder must
// not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Null becomes an empty text, which removes the placeholder from the sentence. Objects and arrays
// are inserted as their JSON text.
std::string TextOf(const Json& value) {
    if (value.is_null())
        return {};
    if (value.is_object() || value.is_array())
        return value.dump();
    return JsonRead::As<std::string>(value, "replace");
}

// References to one side's fields in PrematchClubs, so that ReadSide can serve home and away
// alike. It is filled by position: attacking and mentality are both int references, and swapping
// them would still compile. It must not outlive the object it refers to.
struct Side {
    std::shared_ptr<MatchClub>& club;
    std::vector<std::shared_ptr<MatchPlayer>>& lineup;
    int& attacking;
    int& mentality;
    std::shared_ptr<PreMatch::Strenght>& strength;
};

void ReadSide(const Json& preMatch, std::string_view key, const Json& team, Side side) {
    if (!JsonRead::Has(preMatch, key))
        return;
    const Json& token = MemberOf(preMatch, key);
    // The club comes from the separate team token, and only when the prematch object has this side.
    if (!team.is_null())
        side.club = MatchClub::ClubFromToken(team);
    if (JsonRead::Has(token, "lineup"))
        side.lineup = MatchPlayer::PlayersFromToken(MemberOf(token, "lineup"));
    JsonRead::Field(token, "attacking_style", side.attacking);
    JsonRead::Field(token, "mentality", side.mentality);
    // Filled locally and attached once all four lines are read. The pointer stays null when no
    // strength was sent, which differs from a strength of zeros.
    if (JsonRead::Has(token, "strength")) {
        const Json& lines = MemberOf(token, "strength");
        auto strength = std::make_shared<PreMatch::Strenght>();
        JsonRead::Field(lines, "a", strength->attacking);
        JsonRead::Field(lines, "m", strength->midfeilding);
        JsonRead::Field(lines, "d", strength->defending);
        JsonRead::Field(lines, "g", strength->goalkeeping);
        side.strength = strength;
    }
}

// Null entries are skipped, and with duplicate ids the earliest entry wins.
std::shared_ptr<MatchPlayer> FirstWithId(const std::vector<std::shared_ptr<MatchPlayer>>& lineup,
                                         std::int64_t id) {
    for (const auto& player : lineup)
        if (player && player->id == id)
            return player;
    return nullptr;
}
} // namespace

// Both sides are collected in a local object. If the away side fails, the home side already read
// is dropped with it, so a non-null clubs never holds a half-read match. A side missing from the
// reply is no failure: clubs is set and that side keeps its defaults.
PreMatch::PreMatch(const Json& preMatch, const Json& homeTeam, const Json& awayTeam) {
    DebugLog::Log("PreMatch", preMatch);
    auto sides = std::make_shared<PrematchClubs>();
    bool complete = RecordParsing::Guarded("Construct PreMatches error ", ParseFailureLog::DeviceLog, [&] {
        // Comes first so that the comment survives a failure in the larger blocks below.
        SetPersonnelMessage(preMatch);
        JsonRead::Field(preMatch, "match_type", matchType);
        JsonRead::Field(preMatch, "match_stage", matchStatus);
        ReadSide(
            preMatch, "home", homeTeam,
            {sides->home, sides->homeLineup, sides->homeAttacking, sides->homeMent, sides->homeStrength});
        ReadSide(
            preMatch, "away", awayTeam,
            {sides->away, sides->awayLineup, sides->awayAttacking, sides->awayMent, sides->awayStrength});
    });
    if (complete)
        clubs = sides;
}

void PreMatch::SetPersonnelMessage(const Json& preMatch) {
    const auto& localization = platform::Localization::Instance();
    std::string message;
    // Tells a missing key from a key without a translation: the first shows the "Coming soon"
    // text, the second the term itself.
    bool hasKey = false;
    if (JsonRead::Has(preMatch, "personnel_text_2")) {
        const Json& personnel = MemberOf(preMatch, "personnel_text_2");
        if (JsonRead::Has(personnel, "text_key")) {
            hasKey = true;
            const std::string term =
                "Staff/Prematch/" + JsonRead::As<std::string>(MemberOf(personnel, "text_key"), "text_key");
            std::string text = localization.TranslateOrEmpty(term);
            if (!text.empty() && JsonRead::Has(personnel, "replace") &&
                MemberOf(personnel, "replace").is_object()) {
                // Replacements run one after another on the same text, so a later placeholder can
                // also match inside a value inserted earlier. With {"X": "Orion"}, the text "Beat
                // X" becomes "Beat Orion".
                for (const auto& member : MemberOf(personnel, "replace").items()) {
                    // An empty placeholder would match everywhere; there is nothing to replace.
                    if (!member.key().empty())
                        ReplaceAll(text, member.key(), TextOf(member.value()));
                }
            }
            message = text.empty() ? term : text;
        }
    }
    if (!hasKey)
        message = localization.TranslateOrEmpty("Misc/Coming soon");
    // Assigned at the very end, so an exception on the way leaves the previous message in place.
    personnelMessage = message;
}

std::shared_ptr<MatchPlayer> PreMatch::PrematchClubs::FindPlayer(std::int64_t id) const {
    if (auto player = FirstWithId(homeLineup, id))
        return player;
    return FirstWithId(awayLineup, id);
}

// Only the home line-up is searched. An id found in neither line-up also gives the away club's id,
// so use FindPlayer to learn whether a player takes part. A home player gives 0 when no home club
// was read.
std::int64_t PreMatch::PrematchClubs::FindPlayerClubId(std::int64_t id) const {
    if (FirstWithId(homeLineup, id) != nullptr)
        return home != nullptr ? home->ID : 0;
    return away != nullptr ? away->ID : 0;
}

} // namespace Quorvela
