/*
 * Answers the match endpoints from the world's replies, rewriting the match id before the lookup
 * or the JSON after it. The get-match handler tries the final first, then the retold matches, then
 * the pre-match screen, and otherwise passes the world's reply through. Two things carry over
 * between requests: the final's first answer time, set by get-match, and the prepared tokens,
 * written by set-match-prepped and read by get-match. The handlers hold the router and both states
 * by reference or pointer, so these must outlive them.
 */
#include "devserver/MatchEndpoints.h"

#include <cmath>

namespace Quorvela::DevServer {

using platform::Json;

namespace {

// The final borrows the live match's clubs and report: the world's answer for 700001, retold.
Reply LiveMatchReply(const ApiRouter& router, const ApiRequest& request) {
    ApiRequest live = request;
    for (auto& [name, value] : live.fields)
        if (name == "match_id")
            value = "700001";
    return router.WorldReply(live);
}

Reply FinalGetMatch(const ApiRouter& router, const ApiRequest& request, FinalMatchState& state,
                    std::chrono::steady_clock::time_point now) {
    // Set once, so asking again does not push the start back. Asked 1.3 seconds after the first
    // answer, left is 2 - 1.3 = 0.7; from 2 seconds on it is not above zero and the match runs.
    if (!state.firstAnswer)
        state.firstAnswer = now;
    const double waited = std::chrono::duration<double>(now - *state.firstAnswer).count();
    const double left = FinalMatchState::kFinalStartSeconds - waited;
    Reply reply = LiveMatchReply(router, request);
    Json body = Json::parse(reply.body);
    Json& data = body["data"];
    data["match_type"] = "cl";
    data["tournament_info"] = Json{{"int_cup", "final"}, {"cup_round", 0}};
    if (left > 0) {
        data["play_now"] = false;
        // Rounded up, so 0.7 seconds left is told as 1 and a waiting match does not announce 0.
        data["play_in"] = static_cast<std::int64_t>(std::ceil(left));
        return Reply::FromJson(body);
    }
    // Started: answer as for a running live match.
    ApiRequest play = request;
    play.endpoint = "match/play-match-live";
    const Json started = Json::parse(LiveMatchReply(router, play).body);
    for (const char* key : {"play_now", "play_in", "home_team", "away_team"})
        data.erase(key);
    data["match"] = started["data"]["match"];
    // The copied match still carries the id of 700001.
    data["match"]["id"] = 700003;
    data["is_live"] = true;
    data["can_skip"] = false;
    data["block_skip_on_action"] = true;
    return Reply::FromJson(body);
}

// The world's reply for a retold match's source, retold; nothing for any other match.
std::optional<Reply> RetoldReply(const ApiRouter& router, const ApiRequest& request) {
    const auto id = request.Field("match_id");
    for (const auto& match : RetoldMatches::kMatches) {
        if (id != match.matchId)
            continue;
        ApiRequest source = request;
        for (auto& [name, value] : source.fields)
            if (name == "match_id")
                value = match.sourceId;
        const Reply reply = router.WorldReply(source);
        // Parsed without exceptions: a body that is not JSON comes back discarded and is passed on
        // as it is.
        Json body = Json::parse(reply.body, nullptr, false);
        if (body.is_discarded())
            return reply;
        body = RetoldMatches::Retell(body);
        // Retell changes club, user and name values but not the match id, so the source's id is
        // replaced here, where a match object exists.
        if (body.contains("data") && body["data"].is_object() && body["data"].contains("match") &&
            body["data"]["match"].is_object())
            body["data"]["match"]["id"] = std::stoll(match.matchId);
        return Reply::FromJson(body, reply.status);
    }
    return std::nullopt;
}

} // namespace

// Walks the reply recursively and changes values, not keys. An integer is matched by value
// wherever it stands, so 5001 becomes 5005 under whatever key; a string changes when it equals the
// sample name as a whole, not when it merely contains it.
Json RetoldMatches::Retell(const Json& reply) {
    if (reply.is_object() || reply.is_array()) {
        Json told = reply;
        for (auto& value : told)
            value = Retell(value);
        return told;
    }
    if (reply.is_number_integer()) {
        const auto value = reply.get<std::int64_t>();
        return value == kSampleClub ? Json(kClub) : value == kSampleUser ? Json(kUser) : reply;
    }
    if (reply.is_string() && reply.get<std::string>() == kSampleName)
        return Json(kName);
    return reply;
}

void RegisterMatchEndpoints(ApiRouter& router, FinalMatchState& state, SteadyClock now,
                            PreMatchState* preMatch) {
    router.Register("match/get-match", [&router, &state, now, preMatch](const ApiRequest& request) {
        if (request.Field("match_id") == FinalMatchState::kMatchId)
            return FinalGetMatch(router, request, state, now());
        if (auto retold = RetoldReply(router, request))
            return *retold;
        if (preMatch && request.Field("match_id") == PreMatchState::kMatchId &&
            !preMatch->preparedTokens.contains(request.Field("token").value_or(""))) {
            ApiRequest pre = request;
            for (auto& [name, value] : pre.fields)
                if (name == "match_id")
                    value = "prematch";
            return router.WorldReply(pre);
        }
        return router.WorldReply(request);
    });
    router.Register("match/set-match-prepped", [preMatch](const ApiRequest& request) {
        if (!request.Field("match_id"))
            return Reply::ApiError(400, "missing_match_id");
        // Posting for another match succeeds too but records nothing.
        if (preMatch && request.Field("match_id") == PreMatchState::kMatchId)
            preMatch->preparedTokens.insert(request.Field("token").value_or(""));
        return Reply::FromJson(Json{{"data", {{"success", true}}}, {"error", nullptr}});
    });
    router.Register("match/play-match-live", [&router](const ApiRequest& request) {
        if (auto retold = RetoldReply(router, request))
            return *retold;
        if (request.Field("match_id") != FinalMatchState::kMatchId)
            return router.WorldReply(request);
        Reply reply = LiveMatchReply(router, request);
        Json body = Json::parse(reply.body);
        body["data"]["match"]["id"] = 700003;
        body["data"]["can_skip"] = false;
        return Reply::FromJson(body);
    });
}

} // namespace Quorvela::DevServer
