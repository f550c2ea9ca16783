#include "model/Match.h"

#include "core/Config.h"
#include "core/JsonRead.h"
#include "model/RecordParsing.h"
#include "platform/engine/Log.h"

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

JsonValue MemberOf(JsonValue token, std::string_view key) {
    return *JsonRead::Member(token, key);
}

void DebugDump(const char* what, JsonValue value) {
    if (Config::DEBUG())
        platform::Log::Info(std::string(what) + value.dump());
}

std::shared_ptr<Match::MatchSettings> ReadSettings(JsonValue token) {
    auto settings = std::make_shared<Match::MatchSettings>();
    JsonRead::Field(token, "timeout", settings->timeout);
    JsonRead::Field(token, "timeout_empty", settings->timeout_empty);
    JsonRead::Field(token, "priority_level", settings->priorityLevel);
    JsonRead::Field(token, "live_clips_on", settings->liveClipsOn);
    if (JsonRead::Has(token, "effects")) {
        JsonValue effects = MemberOf(token, "effects");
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
        settings->effects = timings;
    }
    if (JsonRead::Has(token, "relive_timeouts")) {
        JsonValue relive = MemberOf(token, "relive_timeouts");
        auto timeouts = std::make_shared<Match::ReliveTimeouts>();
        JsonRead::Field(relive, "1", timeouts->x1);
        JsonRead::Field(relive, "2", timeouts->x2);
        JsonRead::Field(relive, "3", timeouts->x3);
        JsonRead::Field(relive, "base", timeouts->baseValue);
        settings->reliveTimes = timeouts;
    }
    return settings;
}

std::shared_ptr<Match::MatchData> ReadMatchData(JsonValue match, JsonValue token) {
    auto data = std::make_shared<Match::MatchData>();
    if (JsonRead::Has(token, "postmatch")) {
        JsonValue postmatch = MemberOf(token, "postmatch");
        auto post = std::make_shared<Match::PostMatchData>();
        if (JsonRead::Has(postmatch, "possession")) {
            JsonValue possession = MemberOf(postmatch, "possession");
            auto shares = std::make_shared<Match::Possession>();
            JsonRead::Field(possession, "home", shares->home);
            JsonRead::Field(possession, "away", shares->away);
            post->possesion = shares;
        }
        if (JsonRead::Has(postmatch, "ratings")) {
            JsonValue ratings = MemberOf(postmatch, "ratings");
            auto both = std::make_shared<Match::Ratings>();
            if (JsonRead::Has(ratings, "home"))
                both->home = RecordParsing::MembersToMap<float>(MemberOf(ratings, "home"), "ratings");
            if (JsonRead::Has(ratings, "away"))
                both->away = RecordParsing::MembersToMap<float>(MemberOf(ratings, "away"), "ratings");
            post->ratings = both;
        }
        JsonRead::Field(postmatch, "mom", post->manOfMatch);
        data->postMatch = post;
    }
    // The competition type sits beside "match_data", at the top of the match object.
    if (JsonRead::Has(match, "prematch")) {
        JsonValue prematch = MemberOf(match, "prematch");
        auto pre = std::make_shared<Match::PreMatch>();
        if (JsonRead::Field(prematch, "match_type", pre->matchType))
            pre->matchTypeEnum = Fixture::MatchTypeFromText(pre->matchType);
        data->preMatch = pre;
    }
    return data;
}

std::shared_ptr<Match::Clubs> ReadClubs(JsonValue token) {
    auto clubs = std::make_shared<Match::Clubs>();
    if (JsonRead::Has(token, "home")) {
        DebugDump("Home club: ", MemberOf(token, "home"));
        clubs->home = MatchClub::ClubFromToken(MemberOf(token, "home"));
    }
    if (JsonRead::Has(token, "away")) {
        DebugDump("Away club: ", MemberOf(token, "away"));
        clubs->away = MatchClub::ClubFromToken(MemberOf(token, "away"));
    }
    return clubs;
}

std::shared_ptr<MatchPlayer> FirstWithId(const std::shared_ptr<MatchClub>& club, std::int64_t playerId) {
    if (club == nullptr)
        return nullptr;
    for (const auto& player : club->players)
        if (player && player->id == playerId)
            return player;
    return nullptr;
}
} // namespace

Match::Match(JsonValue match) {
    DebugDump("Match: ", match);
    parsedWhole = RecordParsing::Guarded("Construct Matches error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(match, "started_by", startedBy);
        if (JsonRead::Has(match, "settings")) {
            DebugDump("Match settings: ", MemberOf(match, "settings"));
            settings = ReadSettings(MemberOf(match, "settings"));
        }
        if (JsonRead::Has(match, "match_data"))
            data = ReadMatchData(match, MemberOf(match, "match_data"));
        if (JsonRead::Has(match, "clubs"))
            clubs = ReadClubs(MemberOf(match, "clubs"));
        if (JsonRead::Has(match, "report"))
            report = MatchReport::GetMatchReport(MemberOf(match, "report"));
    });
}

std::shared_ptr<MatchPlayer> Match::Clubs::FindPlayer(std::int64_t playerId) const {
    if (auto player = FirstWithId(home, playerId))
        return player;
    return FirstWithId(away, playerId);
}

std::shared_ptr<MatchPlayer> Match::Clubs::FindPlayerByPos(std::int64_t clubId,
                                                           MatchPlayer::FieldPositions pos) const {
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
    return away != nullptr ? away->ID : 0;
}

} // namespace Quorvela
