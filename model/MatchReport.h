#pragma once
#include "model/MatchCardType.h"
#include "model/OrderedMap.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// The server's account of a match: for each period of play, every played minute with the list of its
// events (texts, flags, 3D highlight clips, and the facts: shots, substitutions, cards, tactical and
// position changes, condition changes, match cards played). Read from a match's "report" or a live
// message's "catchup", and extended one minute at a time from the live feed.
//
// Unguarded: any value that does not fit throws ParseError to the caller, except a clip element, which
// is logged and dropped. The lists inside skip nothing.
class MatchReport {
public:
    class MatchText {
    public:
        // May hold "[player=<id>]", "[goal]", "[yellow]", "[red]", "[score]", "♪" and "♫".
        std::string text;
        // "a" or "d", resolved against the event's club.
        std::string team;
        // The overlay effect ("goal", "sub", "halftime", ...).
        std::string effect;
    };
    class MatchVideo {
    public:
        // The built-in clip resource in "Clips".
        std::string id;
        // No clip: the element was absent or JSON null.
        bool empty = true;
        // Player ids under "def1" to "def5" and "att1" to "att5".
        std::map<std::string, std::int64_t> def;
        std::map<std::string, std::int64_t> att;
        std::int64_t goalkeeper = 0;
        // The element exactly as received.
        platform::Json orgData;
        // Handed unchanged to the clip player.
        int property = 0;
    };
    class MinuteContent {
    public:
        std::vector<std::shared_ptr<MatchText>> texts;
        std::string highlight;
        bool refText = false;
        bool matchcard = false;
        std::vector<std::shared_ptr<MatchVideo>> clips;
    };
    class TacticalChange {
    public:
        std::int64_t team = 0;
        // 0 = unchanged.
        int mentality = 0;
        int style = 0;
        int focus = 0;
    };
    class Shot {
    public:
        std::string target;
        std::int64_t team = 0;
        std::int64_t player = 0;
        std::int64_t assist = 0;
        bool setPiece = false;
        bool goal = false;
        bool penalty = false;
    };
    class Sub {
    public:
        std::int64_t player_in = 0;
        std::int64_t player_out = 0;
        // The injured player taken off; 0 for a substitution without injury.
        std::int64_t injury = 0;
    };
    class PlayerChange {
    public:
        std::int64_t player = 0;
        // A pitch slot's member name.
        std::string position;
    };
    class Condition {
    public:
        std::int64_t playerID = 0;
        std::int64_t teamID = 0;
        int amount = 0;
    };
    class MatchCardParams {
    public:
        std::int64_t team = 0;
        // Minutes in force; 0 for a card that acts at once.
        int mins = 0;
        int animationTime = 0;
        MatchCardType type = MatchCardType::NONE;
        // Filled by the match controller with the condition changes of the same event.
        std::vector<std::shared_ptr<Condition>> conditions;
    };
    class Parameters {
    public:
        std::shared_ptr<TacticalChange> tacticalChange;
        std::shared_ptr<Shot> shot;
        std::shared_ptr<Sub> sub;
        std::shared_ptr<PlayerChange> player_change;
        std::shared_ptr<MatchCardParams> matchCardParam;
        std::shared_ptr<Condition> condition;
        std::int64_t yellow = 0;
        std::int64_t yellow_red = 0;
        std::int64_t red = 0;
    };
    class MinuteEvent {
    public:
        std::string name;
        std::int64_t club = 0;
        std::vector<std::shared_ptr<MinuteContent>> minuteTexts;
        std::vector<std::shared_ptr<Parameters>> parameters;
        // Clips are shown only up to the match's priority level.
        int priority = 0;
        std::string score;
    };

    using Events = std::vector<std::shared_ptr<MinuteEvent>>;
    // Minute number to its events, in the order the minutes arrived.
    using Minutes = OrderedMap<int, Events>;

    // Null for a period the reply does not hold.
    std::shared_ptr<Minutes> half1;
    std::shared_ptr<Minutes> half2;
    std::shared_ptr<Minutes> extra1;
    std::shared_ptr<Minutes> extra2;
    std::shared_ptr<Minutes> penalties;

    static std::shared_ptr<MatchReport> GetMatchReport(platform::JsonValue report);
    // Adds one minute of the live feed ({"half", "min", "data"}); answers the events added, or nothing
    // when the message names no period or the minute is already there (a minute is never replaced).
    static std::optional<Events> AddToLiveReport(platform::JsonValue minuteMessage, MatchReport& report);
    // Whether the report holds the minute: a normal-time minute by its total number, an extra-time or
    // penalty minute by its own.
    bool ContainsKey(int min, int totmin) const;

    static std::shared_ptr<Minutes> MakeReportDict(platform::JsonValue minutes);
    static Events MakeMinuteEventList(platform::JsonValue events);
    static std::vector<std::shared_ptr<MinuteContent>> MakeMinuteContentList(platform::JsonValue content);
    static std::vector<std::shared_ptr<MatchText>> MakeMatchTextList(platform::JsonValue texts);
    static std::vector<std::shared_ptr<MatchVideo>> MakeMatchVideoList(platform::JsonValue clips);
    static std::vector<std::shared_ptr<Parameters>> MakeParameters(platform::JsonValue parameters);
};

} // namespace Quorvela
