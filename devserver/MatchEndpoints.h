#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "devserver/ApiRouter.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

// "match/get-match" and "match/play-match-live" for the world's matches (700001 live and not started,
// 700002 finished, 700004 with the live server down, 700005 refused because another match is live) come
// from the world's replies. The final 700003 has a start time: the first answer says it may start in
// kFinalStartSeconds, later answers count down from that moment, and once it has passed the match runs.
struct FinalMatchState {
    static constexpr const char* kMatchId = "700003";
    static constexpr int kFinalStartSeconds = 2;
    std::optional<std::chrono::steady_clock::time_point> firstAnswer;
};

// The running match 700007 first shows its pre-match screen: until a login token posts
// "match/set-match-prepped" for it, "match/get-match" answers that token with the world's "prematch"
// variant ("play_now" true, "prep_status" false); afterwards with the running match.
struct PreMatchState {
    static constexpr const char* kMatchId = "700007";
    std::set<std::string> preparedTokens;
};

// The knock-out club's own matches are the sample club's, retold: "match/get-match" and
// "match/play-match-live" answer 700800 as 700001 (its league match) and 700801 as 700006 (its ladder
// match), with the knock-out club in the sample club's place, so that the summary of each is its own.
struct RetoldMatches {
    struct Source {
        const char* matchId;
        const char* sourceId;
    };
    static constexpr Source kMatches[] = {{"700800", "700001"}, {"700801", "700006"}};
    static constexpr std::int64_t kSampleClub = 5001, kSampleUser = 100001;
    static constexpr std::int64_t kClub = 5005, kUser = 100005;
    static constexpr const char* kSampleName = "Dev Circuit FC";
    static constexpr const char* kName = "Dev Knockout FC";

    // A reply of the source match with the club's ids and name in place of the sample club's.
    static platform::Json Retell(const platform::Json& reply);
};

// Without a pre-match state 700007 answers as the running match at once.
void RegisterMatchEndpoints(ApiRouter& router, FinalMatchState& state, SteadyClock now,
                            PreMatchState* preMatch = nullptr);

} // namespace Quorvela::DevServer
