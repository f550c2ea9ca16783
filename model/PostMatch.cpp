/*
 * Builds the post-match record from one JSON reply, block by block. GetPostMatch copies the plain
 * figures itself, uses ReadPair for simple home and away pairs, and calls the Make functions for
 * nested blocks. Blocks read through ReadPair exist even when their key is missing, whereas those
 * from the Make functions stay null, so users of the record must check the latter.
 */
#include "model/PostMatch.h"

#include "core/Config.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"
#include "platform/engine/Log.h"

#include <string_view>

namespace Quorvela {
namespace {
using platform::Json;

// Dereferences the lookup result unchecked, so call it only after JsonRead::Has has confirmed the
// key.
const Json& MemberOf(const Json& token, std::string_view key) {
    return *JsonRead::Member(token, key);
}

// Works for any type with home and away members; their declared type decides the conversion, such
// as 64-bit integers for cash and float for the routine. A missing key gives a pair with its
// default zeros, not null.
template <class Pair> std::shared_ptr<Pair> ReadPair(const Json& token, std::string_view key) {
    auto pair = std::make_shared<Pair>();
    if (JsonRead::Has(token, key)) {
        const Json& sides = MemberOf(token, key);
        JsonRead::Field(sides, "home", pair->home);
        JsonRead::Field(sides, "away", pair->away);
    }
    return pair;
}
} // namespace

std::shared_ptr<PostMatch> PostMatch::GetPostMatch(const Json& token) {
    // The test also spares the cost of turning the whole reply into text when debugging is off.
    if (Config::DEBUG())
        platform::Log::Info("Postmatch: " + token.dump());
    auto post = std::make_shared<PostMatch>();
    if (JsonRead::Has(token, "xp"))
        post->xp = MakeXP(MemberOf(token, "xp"));
    if (JsonRead::Has(token, "achievements"))
        post->achievements = MakeAchievements(MemberOf(token, "achievements"));
    if (JsonRead::Has(token, "ratings"))
        post->ratings = MakeRatings(MemberOf(token, "ratings"));
    JsonRead::Field(token, "ladder_pts", post->challengePoints);
    JsonRead::Field(token, "score", post->score);
    JsonRead::Field(token, "mom", post->mom);
    post->attendanceCash = ReadPair<AttendanceCash>(token, "revenue");
    post->bonusCash = ReadPair<BonusCash>(token, "prize_money");
    // Created before the key is looked up, so that the pointer is set even when no text was sent.
    post->personnelText = std::make_shared<PersonnelText>();
    if (JsonRead::Has(token, "personnel_text")) {
        const Json& text = MemberOf(token, "personnel_text");
        // The comment comes in two shapes. An object gives each side its own text, and a side it
        // lacks stays empty; a single value such as "firstwin" is copied to both sides.
        if (text.is_object()) {
            JsonRead::Field(text, "home", post->personnelText->home);
            JsonRead::Field(text, "away", post->personnelText->away);
        } else {
            post->personnelText->home = post->personnelText->away =
                JsonRead::As<std::string>(text, "personnel_text");
        }
    }
    post->routine = ReadPair<Routine>(token, "routine");
    post->possession = ReadPair<Possession>(token, "possession");
    JsonRead::Field(token, "entering_league", post->enteringLeague);
    return post;
}

// A side that was not sent stays null here, rather than becoming a record of zeros.
std::shared_ptr<PostMatch::Xp> PostMatch::MakeXP(const Json& token) {
    auto xp = std::make_shared<Xp>();
    if (JsonRead::Has(token, "home"))
        xp->home = MakeTeamXP(MemberOf(token, "home"));
    if (JsonRead::Has(token, "away"))
        xp->away = MakeTeamXP(MemberOf(token, "away"));
    return xp;
}

std::shared_ptr<PostMatch::TeamXP> PostMatch::MakeTeamXP(const Json& token) {
    auto team = std::make_shared<TeamXP>();
    JsonRead::Field(token, "total_xp", team->total_xp);
    if (JsonRead::Has(token, "breakdown"))
        team->breakdown = RecordParsing::MembersToMap<int>(MemberOf(token, "breakdown"), "breakdown");
    return team;
}

// Two levels can be null: the whole block when "ratings" is missing, and either side inside it.
std::shared_ptr<PostMatch::Ratings> PostMatch::MakeRatings(const Json& token) {
    auto ratings = std::make_shared<Ratings>();
    if (JsonRead::Has(token, "home"))
        ratings->home = RecordParsing::MembersToMap<float>(MemberOf(token, "home"), "ratings");
    if (JsonRead::Has(token, "away"))
        ratings->away = RecordParsing::MembersToMap<float>(MemberOf(token, "away"), "ratings");
    return ratings;
}

// The token is ignored and both maps of the result stay null. A non-null achievements pointer
// therefore says only that the key was present.
std::shared_ptr<PostMatch::Achievements> PostMatch::MakeAchievements(const Json&) {
    return std::make_shared<Achievements>();
}

} // namespace Quorvela
