#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>

namespace Quorvela::DevServer {

// Each club's own fixtures, history, season statistics and records. The world holds them for the sample
// club; any other club of the directory gets them made from those, with itself in the sample club's
// place and its numbers shifted by its id, so two clubs never show the same page. Values in, values out.
class ClubArchive {
public:
    static constexpr std::int64_t kSampleClub = 5001;

    // The sample club's fixtures with its league matches, which the world names by "match_id" alone,
    // taken from its league's season, so both lists show each of them alike; one the season lacks is
    // left out.
    static platform::Json WithLeagueMatches(const platform::Json& sampleData, const platform::Json& season);
    // The fixtures with `club` (a directory record) where the sample club plays; where the sample club
    // met `club`, `sampleClub` takes the other side.
    static platform::Json Fixtures(const platform::Json& sampleData, const platform::Json& club,
                                   const platform::Json& sampleClub);
    static platform::Json History(const platform::Json& sampleData, const platform::Json& club);
    static platform::Json Stats(const platform::Json& sampleData, std::int64_t club);
    static platform::Json Records(const platform::Json& sampleData, std::int64_t club);
    // How far a club's numbers lie from the sample club's: 0 for the sample club, else 1 to 5.
    static int Shift(std::int64_t club);
};

// "club/get-fixtures", "club/get-history", "club/get-history-stats", "club/get-records": the world's reply
// for the "club_id" asked ("0" or none: the caller's own club) as the archive makes it. A club outside the
// directory gets the world's reply as it is.
void RegisterClubArchiveEndpoints(ApiRouter& router, LoginState& login, const platform::Json& directory);

} // namespace Quorvela::DevServer
