#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace Quorvela::DevServer {

// The rankings of the fan zone: forty-five franchises by fan-league standing (some inactive, the own one
// outside the first twenty) and a franchise's forty-five managers by rank (the own club thirty-third).
// Values in, values out; nothing is kept.
struct FanRanking {
    static constexpr int kFranchises = 45;
    static constexpr int kManagers = 45;
    static constexpr int kOwnManagerRank = 33;

    // "club/get-fan-league-standings": "" and "world" list every franchise, a region code its own.
    static platform::Json Standings(const std::string& region, int limit, int offset,
                                    std::int64_t ownFranchise);
    // The "clubs_ranks" of a franchise's manager ranking page, with "own" (the requesting club).
    static platform::Json ManagerRanks(const platform::Json& ownClub, std::int64_t franchise, int limit,
                                       int offset);
    // The newest managers of a franchise, newest first, with their founding times.
    static platform::Json NewClubs(const platform::Json& ownClub, std::int64_t franchise);
    // A form field as a count: absent, unreadable or negative gives the fallback.
    static int Count(const std::optional<std::string>& field, int fallback);
};

void RegisterFanRankingEndpoints(ApiRouter& router, LoginState& login);

} // namespace Quorvela::DevServer
