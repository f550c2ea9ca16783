#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// One match of the user's club that is running live now, from the "live_matches" array of a reply's
// user block; the main menu offers a jump into it.
class LiveMatch {
public:
    // Id of the running match; opens it.
    std::int64_t MatchID = 0;
    // Id of the opposing club.
    std::int64_t ClubID = 0;
    // Franchise of the opposing club (selects its logo).
    int FranchiseID = 0;
    // Short name of the opposing club.
    std::string NameShort;
    // A competitive match (the main menu puts the first such entry first).
    bool IsCompetitive = false;

    // Guarded: at the first value that does not fit, reading stops and the record keeps what it had read
    // ("Construct LiveMatch error " in debug builds). Never throws.
    static std::shared_ptr<LiveMatch> LiveMatchFromToken(const platform::Json& token);
    static void LiveMatchFromJTokenConstructor(const platform::Json& token, LiveMatch& match);
    // One record per element of the array that has content, in the server's order. Unguarded: a value
    // that is no array throws.
    static std::vector<std::shared_ptr<LiveMatch>> LiveMatchesFromToken(const platform::Json& token);
};

} // namespace Quorvela
