/*
 * Reads running matches from JSON, singly or as a list whose elements go through the same guarded
 * single-match reader.
 */
#include "model/LiveMatch.h"

#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {

std::shared_ptr<LiveMatch> LiveMatch::LiveMatchFromToken(const platform::Json& token) {
    auto match = std::make_shared<LiveMatch>();
    LiveMatchFromJTokenConstructor(token, *match);
    return match;
}

void LiveMatch::LiveMatchFromJTokenConstructor(const platform::Json& token, LiveMatch& match) {
    // The result is ignored, so a failure keeps what was read before it: a bad "franchise_id"
    // leaves the match and club ids set and the later fields as they were.
    RecordParsing::Guarded("Construct LiveMatch error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(token, "match_id", match.MatchID);
        JsonRead::Field(token, "club_id", match.ClubID);
        JsonRead::Field(token, "franchise_id", match.FranchiseID);
        JsonRead::Field(token, "name", match.NameShort);
        JsonRead::Field(token, "is_competitive", match.IsCompetitive);
    });
}

std::vector<std::shared_ptr<LiveMatch>> LiveMatch::LiveMatchesFromToken(const platform::Json& token) {
    return RecordParsing::ListFromArray<LiveMatch>(token, &LiveMatchFromToken);
}

} // namespace Quorvela
