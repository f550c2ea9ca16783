#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/ApiRouter.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

class FriendlyMatches;
class LiveFeedProtocol;

// A match asked for by its id is the match the sample club's fixture lists name under that id: its two
// clubs, home and away, and for a played one its score. The world stores a few matches, each played by
// the sample club and Copper Valley; the lists are the truth, and a stored match is retold to fit them.
// Values in, values out.
class MatchFixtures {
public:
    // How one stored match's two clubs become the fixture's: club ids, and names in every text.
    struct Retelling {
        std::map<std::int64_t, std::int64_t> ids;
        // Old text to new, the longest first, so that a name is never half replaced by a shorter one.
        std::vector<std::pair<std::string, std::string>> texts;
        // The fixture's home and away clubs as a match reply's side names them.
        platform::Json home, away;
        // The fixture has the stored match's clubs the other way round: the sides change places, each
        // with its robots, events and figures.
        bool swap = false;
    };

    // The sample club's fixtures by match id: its own list (with its league matches as the season lists
    // them), the hub's and its league's whole season.
    static std::map<std::int64_t, platform::Json> Of(const ApiRouter& router);
    // The home and away club a match reply names (its "home_team"/"away_team", or its match's "clubs");
    // nothing when it names none.
    static std::optional<std::pair<platform::Json, platform::Json>> SidesOf(const platform::Json& reply);
    // The retelling of a reply's sides as a fixture's sides: `home` and `away` are directory records of the
    // fixture's clubs (empty objects where the directory lacks them), over which the fixture's own sides lie.
    static Retelling Between(const std::pair<platform::Json, platform::Json>& told,
                             const platform::Json& fixture, const platform::Json& homeRecord,
                             const platform::Json& awayRecord);
    // A reply (or a feed message) retold: its sides exchanged where the retelling says so, every club id and
    // name of the old sides changed to the new, and each side object given the new club's name, manager,
    // kit and franchise.
    static platform::Json Retell(const platform::Json& value, const Retelling& retelling);
    // A reply or feed message with home and away exchanged: every pair of "home" and "away" members (and of
    // "home_…" and "away_…"), and every "score" read the other way.
    static platform::Json Swapped(const platform::Json& value);
    // A finished match's reply whose report's goals make the score home-away (the first goals at the
    // stored goals' minutes, the others at fixed minutes), every shot's "score" counted again.
    static platform::Json WithScore(const platform::Json& finished, int home, int away);
    // The score a reply's report gives: its forfeit's "home_score"/"away_score", else its goals.
    static std::optional<std::pair<int, int>> ScoreOf(const platform::Json& reply);
};

// "match/get-match" and "match/play-match-live" answer every match of the fixture lists as those lists
// name it (a played one the world does not store is its finished match retold with that score, one to come
// its pre-match screen's match retold), the live feed plays the stored matches retold the same way, and the
// manager hub's matches, named by "match_id" alone in the world, are those fixtures; a friendly the player
// started is told between its own two clubs. Registered over the handlers before it.
void RegisterMatchFixtures(ApiRouter& router, const platform::Json& directory, LiveFeedProtocol& feed,
                           const FriendlyMatches& friendlies);

} // namespace Quorvela::DevServer
