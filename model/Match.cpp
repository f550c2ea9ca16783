/*
 * Fills a Match from one reply object and answers player look-ups on the result. The constructor
 * runs every read inside one RecordParsing::Guarded call and passes each block to a local reader,
 * which builds a fresh record and returns it only when finished. The blocks go in a fixed order
 * (settings, match data, clubs, report), so what survives a failure depends on how early it came.
 * The look-ups scan the line-ups held by Clubs and accept a missing club or a null list entry.
 */
#include "model/Match.h"

#include "core/Config.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"
#include "platform/engine/Log.h"

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

void DebugDump(const char* what, JsonValue value) {
    // The dump happens inside the test, so a match is not serialised to text unless debugging is
    // on.
    if (Config::DEBUG())
        platform::Log::Info(std::string(what) + value.dump());
}

// Blocks that were not sent leave effects or reliveTimes null, which differs from a record full of
// zeros; readers have to test the pointers first.
std::shared_ptr<Match::MatchSettings> ReadSettings(JsonValue token) {
    auto settings = std::make_shared<Match::MatchSettings>();
    JsonRead::Field(token, "timeout", settings->timeout);
    JsonRead::Field(token, "timeout_empty", settings->timeout_empty);
    JsonRead::Field(token, "priority_level", settings->priorityLevel);
    JsonRead::Field(token, "live_clips_on", settings->liveClipsOn);
    if (const std::optional<JsonValue> effectsMember = JsonRead::Given(token, "effects")) {
        JsonValue effects = *effectsMember;
        auto timings = std::make_shared<Match::EffectsTimeings>();
        JsonRead::Field(effects, "whistle", timings->whistle);
        JsonRead::Field(effects, "goal", timings->goal);
        JsonRead::Field(effects, "yellow", timings->yellow);
        JsonRead::Field(effects, "red", timings->red);
        JsonRead::Field(effects, "injury", timings->injury);
        JsonRead::Field(effects, "sub", timings->sub);
        JsonRead::Field(effects, "pen_given", timings->pen_given);
        JsonRead::Field(effects, "pen_miss", timings->pen_miss);
        JsonRead::Field(effects, "halftime", timings->halftime);
        JsonRead::Field(effects, "brut", timings->brut);
        JsonRead::Field(effects, "boost", timings->match_card);
        // A failed read in this block throws out of the whole function, so the timeouts read above
        // are lost too and Match::settings stays null.
        settings->effects = timings;
    }
    if (const std::optional<JsonValue> reliveMember = JsonRead::Given(token, "relive_timeouts")) {
        JsonValue relive = *reliveMember;
        auto timeouts = std::make_shared<Match::ReliveTimeouts>();
        JsonRead::Field(relive, "1", timeouts->x1);
        JsonRead::Field(relive, "2", timeouts->x2);
        JsonRead::Field(relive, "3", timeouts->x3);
        JsonRead::Field(relive, "base", timeouts->baseValue);
        settings->reliveTimes = timeouts;
    }
    return settings;
}

// The constructor calls this only when "match_data" was sent, so a "prematch" block that comes
// without it is not read and Match::data stays null.
std::shared_ptr<Match::MatchData> ReadMatchData(JsonValue match, JsonValue token) {
    auto data = std::make_shared<Match::MatchData>();
    if (const std::optional<JsonValue> postmatchMember = JsonRead::Given(token, "postmatch")) {
        JsonValue postmatch = *postmatchMember;
        auto post = std::make_shared<Match::PostMatchData>();
        if (const std::optional<JsonValue> possessionMember = JsonRead::Given(postmatch, "possession")) {
            JsonValue possession = *possessionMember;
            auto shares = std::make_shared<Match::Possession>();
            JsonRead::Field(possession, "home", shares->home);
            JsonRead::Field(possession, "away", shares->away);
            post->possesion = shares;
        }
        if (const std::optional<JsonValue> ratingsMember = JsonRead::Given(postmatch, "ratings")) {
            JsonValue ratings = *ratingsMember;
            auto both = std::make_shared<Match::Ratings>();
            if (const std::optional<JsonValue> homeRatings = JsonRead::Given(ratings, "home"))
                both->home = RecordParsing::MembersToMap<float>(*homeRatings, "ratings");
            if (const std::optional<JsonValue> awayRatings = JsonRead::Given(ratings, "away"))
                both->away = RecordParsing::MembersToMap<float>(*awayRatings, "ratings");
            post->ratings = both;
        }
        JsonRead::Field(postmatch, "mom", post->manOfMatch);
        data->postMatch = post;
    }
    // The competition type sits beside "match_data", at the top of the match object.
    if (const std::optional<JsonValue> prematchMember = JsonRead::Given(match, "prematch")) {
        JsonValue prematch = *prematchMember;
        auto pre = std::make_shared<Match::PreMatch>();
        // Field reports whether it set the text, so the enum is derived only from a type that was
        // sent; otherwise it keeps NONE.
        if (JsonRead::Field(prematch, "match_type", pre->matchType))
            pre->matchTypeEnum = Fixture::MatchTypeFromText(pre->matchType);
        data->preMatch = pre;
    }
    return data;
}

// MatchClub::ClubFromToken can throw, and then a home club already read goes down with the local
// record. A side that was simply not sent is no failure: it stays null and the other side is still
// returned.
std::shared_ptr<Match::Clubs> ReadClubs(JsonValue token) {
    auto clubs = std::make_shared<Match::Clubs>();
    if (const std::optional<JsonValue> sent = JsonRead::Given(token, "home")) {
        DebugDump("Home club: ", *sent);
        clubs->home = MatchClub::ClubFromToken(*sent);
    }
    if (const std::optional<JsonValue> sent = JsonRead::Given(token, "away")) {
        DebugDump("Away club: ", *sent);
        clubs->away = MatchClub::ClubFromToken(*sent);
    }
    return clubs;
}

std::shared_ptr<MatchPlayer> FirstWithId(const std::shared_ptr<MatchClub>& club, std::int64_t playerId) {
    if (club == nullptr)
        return nullptr;
    // Null entries are skipped, and of two players with the same id the earlier one wins.
    for (const auto& player : club->players)
        if (player && player->id == playerId)
            return player;
    return nullptr;
}
} // namespace

Match::Match(JsonValue match) {
    DebugDump("Match: ", match);
    // Guarded returns false when a step threw. If the away club fails, for instance, settings and
    // data are kept, clubs and report stay null and parsedWhole is false.
    parsedWhole = RecordParsing::Guarded("Construct Matches error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(match, "started_by", startedBy);
        if (const std::optional<JsonValue> sent = JsonRead::Given(match, "settings")) {
            DebugDump("Match settings: ", *sent);
            settings = ReadSettings(*sent);
        }
        if (const std::optional<JsonValue> sent = JsonRead::Given(match, "match_data"))
            data = ReadMatchData(match, *sent);
        if (const std::optional<JsonValue> sent = JsonRead::Given(match, "clubs"))
            clubs = ReadClubs(*sent);
        if (const std::optional<JsonValue> sent = JsonRead::Given(match, "report"))
            report = MatchReport::GetMatchReport(*sent);
    });
}

std::shared_ptr<MatchPlayer> Match::Clubs::FindPlayer(std::int64_t playerId) const {
    if (auto player = FirstWithId(home, playerId))
        return player;
    return FirstWithId(away, playerId);
}

std::shared_ptr<MatchPlayer> Match::Clubs::FindPlayerByPos(std::int64_t clubId,
                                                           MatchPlayer::FieldPositions pos) const {
    // Any id that is not the away club's falls back to home. With home 10 and away 20, id 20
    // searches away, while 10 and an unknown 99 both search home. The null test has to come first
    // because the id is read through the pointer.
    const auto& club = away != nullptr && clubId == away->ID ? away : home;
    if (club == nullptr)
        return nullptr;
    for (const auto& player : club->players)
        if (player && player->fieldPositionEnum == pos)
            return player;
    return nullptr;
}

std::int64_t Match::Clubs::FindPlayerClubId(std::int64_t playerId) const {
    if (home != nullptr && FirstWithId(home, playerId) != nullptr)
        return home->ID;
    // This is no proof of membership: a player found in neither line-up also gets the away club's
    // id. Use FindPlayer first where that matters.
    return away != nullptr ? away->ID : 0;
}

} // namespace Quorvela
