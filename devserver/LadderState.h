#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The ladder of every club for the server's run: three opponents to challenge, a daily maximum of
// challenges, the end-of-season rewards still to claim, and one ranking of a hundred clubs that both the
// ladder and the world tour page through by scope. Values in, values out: every operation answers the
// reply's "data" or an error, and changes nothing on an error.
class ClubStock;

class LadderState {
public:
    static constexpr int kRating = 120;
    static constexpr std::int64_t kEndsIn = 3 * 86400 + 5 * 3600 + 17 * 60;
    static constexpr int kDailyMaximum = 5;
    // The world's ladder match, which a challenge plays unless the club has one of its own.
    static constexpr std::int64_t kLadderMatch = 700006;
    static constexpr int kRankedClubs = 100;
    static constexpr int kOwnWorldRank = 57;
    // The ranked clubs other than the own one, and the offered opponents, take these ids.
    static constexpr std::int64_t kFirstRankedClub = 5201;
    static constexpr std::int64_t kFirstOpponent = 5401;
    static constexpr std::int64_t kLadderRewardCredits = 750;

    struct Result {
        platform::Json data;
        // A key, or an object for the daily maximum ({"ladder_max_reached": 5}).
        std::optional<platform::Json> error;
    };

    // Which clubs start with end-of-season rewards to claim, and which play a ladder match of their own
    // (one whose home club is theirs, so that its summary and points are theirs) in place of the world's.
    explicit LadderState(std::set<std::int64_t> clubsWithRewards = {},
                         std::map<std::int64_t, std::int64_t> ownMatches = {})
        : withRewards_(std::move(clubsWithRewards)), ownMatches_(std::move(ownMatches)) {}

    // "tournament/get-ladder-main".
    Result Main(std::int64_t club);
    // "tournament/create-ladder-match" with "opponent_id"; refused ("ladder_match_pending") while the
    // club's last accepted challenge is pending, that is until its next "tournament/get-ladder-main".
    Result Challenge(std::int64_t club, const std::optional<std::string>& opponentId);
    // "tournament/claim-ladder-reward" with "type".
    Result Claim(std::int64_t club, const std::optional<std::string>& type);

    struct RanksQuery {
        // "global", "region", "franchise_id" or "division": the field sent as "1".
        std::string scope = "global";
        int offset = 0;
        int limit = 21;
        bool worldTour = false;
        // "world-tour/get-ranks"'s "season": empty for the current one.
        std::string season;
    };
    // "tournament/get-ladder" and "world-tour/get-ranks"; ownClub is the club's own record.
    Result Ranks(const platform::Json& ownClub, const RanksQuery& query) const;
    // The query of a request's fields; nullopt with the error key when they do not read.
    static std::optional<RanksQuery> QueryOf(const ApiRequest& request, bool worldTour, std::string& error);

private:
    struct Club {
        int challenges = 0;
        // A challenge was accepted and the club has not been back on the ladder since: its match is
        // still to be played, and a second challenge (a doubled order) is refused.
        bool matchPending = false;
        std::set<std::string> claimed;
    };
    Club& Of(std::int64_t club);
    bool HasRewards(std::int64_t club) const { return withRewards_.contains(club); }
    platform::Json Opponents() const;

    std::mutex lock_;
    std::map<std::int64_t, Club> clubs_;
    std::set<std::int64_t> withRewards_;
    std::map<std::int64_t, std::int64_t> ownMatches_;
};

// The club record of a token's club: the one its user created, else the world's "public/connect" one.
std::optional<platform::Json> ClubRecordOfToken(const ApiRouter& router, const LoginState& login,
                                                const std::string& token);

// A claimed ladder reward is paid into the club's ClubStock balance.
void RegisterLadderEndpoints(ApiRouter& router, LoginState& login, LadderState& ladder, ClubStock& stock);

} // namespace Quorvela::DevServer
