#pragma once
#include "model/Fixture.h"
#include "model/MatchClub.h"
#include "model/MatchReport.h"
#include "model/OrderedMap.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// One match as the match replies send it: the two clubs with their line-ups, the pacing of the match
// screens, post-match figures, the competition type and the minute-by-minute report.
//
// Guarded ("Construct Matches error "): at the first failure the rest is skipped, and a nested record
// is attached only once it was read whole, so a club that fails leaves `clubs` null (never one club
// without the other) and the report after it unread. `parsedWhole` tells the screens whether anything
// was skipped.
class Match {
public:
    class EffectsTimeings {
    public:
        // Milliseconds of each effect overlay.
        int whistle = 0;
        int goal = 0;
        int yellow = 0;
        int red = 0;
        int injury = 0;
        int sub = 0;
        int pen_given = 0;
        int pen_miss = 0;
        int halftime = 0;
        int brut = 0;
        // From "boost".
        int match_card = 0;
    };
    // At replay speed N a moment without overlay lasts xN × baseValue milliseconds, an overlay xN times
    // its duration.
    class ReliveTimeouts {
    public:
        float x1 = 0;
        float x2 = 0;
        float x3 = 0;
        int baseValue = 0;
    };
    class MatchSettings {
    public:
        // Milliseconds a text stays on screen in a live match, and a moment without text.
        int timeout = 0;
        int timeout_empty = 0;
        // Highest event priority whose clips are shown.
        int priorityLevel = 0;
        bool liveClipsOn = false;
        std::shared_ptr<EffectsTimeings> effects;
        std::shared_ptr<ReliveTimeouts> reliveTimes;
    };
    class PreMatch {
    public:
        std::string matchType;
        Fixture::Match_Types matchTypeEnum = Fixture::Match_Types::NONE;
    };
    class Possession {
    public:
        int home = 0;
        int away = 0;
    };
    // Player id in decimal to match rating, in member order; a side not sent is null.
    class Ratings {
    public:
        std::shared_ptr<OrderedMap<std::string, float>> home;
        std::shared_ptr<OrderedMap<std::string, float>> away;
    };
    class PostMatchData {
    public:
        std::shared_ptr<Possession> possesion;
        std::shared_ptr<Ratings> ratings;
        int injuryTime = 0;
        std::int64_t manOfMatch = 0;
        platform::Json postmatchToken;
    };
    class MatchData {
    public:
        std::shared_ptr<PreMatch> preMatch;
        std::shared_ptr<PostMatchData> postMatch;
        // Not read from the reply.
        int injuryTime = 2;
        int last_min = 0;
    };
    class Clubs {
    public:
        std::shared_ptr<MatchClub> home;
        std::shared_ptr<MatchClub> away;

        // The first player with that id in the home list, else in the away list; null when neither has
        // one (or a club is missing).
        std::shared_ptr<MatchPlayer> FindPlayer(std::int64_t playerId) const;
        // The first player on that slot, of the away club when the id is the away club's, else of the
        // home club.
        std::shared_ptr<MatchPlayer> FindPlayerByPos(std::int64_t clubId,
                                                     MatchPlayer::FieldPositions pos) const;
        // The home club's id when its list holds the player, otherwise the away club's (0 without one).
        std::int64_t FindPlayerClubId(std::int64_t playerId) const;
    };
    // Declared; the match controller recognises a forfeit from the report.
    class Forfeit {
    public:
        std::string side;
        std::string text;
        std::string result;
    };

    std::int64_t startedBy = 0;
    std::shared_ptr<MatchData> data;
    std::shared_ptr<MatchReport> report;
    std::shared_ptr<Clubs> clubs;
    std::shared_ptr<MatchSettings> settings;
    std::shared_ptr<Forfeit> forfeit;
    // Every step was read without failure.
    bool parsedWhole = false;

    Match() = default;
    // Parses a whole "match" object. Never throws.
    explicit Match(platform::JsonValue match);
    std::shared_ptr<Match> Clone() const { return std::make_shared<Match>(*this); }
};

} // namespace Quorvela
