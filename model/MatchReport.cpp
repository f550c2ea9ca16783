/*
 * Turns the report object into up to five period maps from minute to event list, and adds single
 * minutes to the same maps during a live match. Parsing goes down level by level: period, minute,
 * event, then the event's contents and parameters, with texts and clips below the contents. Each
 * level builds its records completely before handing them up, and errors travel up as exceptions
 * to the caller. Clips are the exception, since a failing one is logged and dropped. Live minutes
 * use the same event reader, so both ways produce the same records.
 */
#include "model/MatchReport.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "model/MatchMinutes.h"
#include "platform/engine/Log.h"

#include <array>
#include <charconv>
#include <exception>
#include <string_view>

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

// A minute is the member name in decimal, optionally signed.
int MinuteNumber(std::string_view name) {
    const char* begin = name.data();
    const char* end = begin + name.size();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over by hand.
    if (begin != end && *begin == '+')
        ++begin;
    int minute = 0;
    auto [stop, error] = std::from_chars(begin, end, minute);
    // The stop test refuses trailing characters: "45" gives 45, while "45a" stops early and
    // throws. An empty name and a lone "+" throw as well.
    if (begin == end || error != std::errc() || stop != end)
        throw ParseError("report: the minute \"" + std::string(name) + "\" is no 32-bit number");
    if (minute < MatchMinutes::kEarliest || minute > MatchMinutes::kLatest)
        throw ParseError("report: the minute \"" + std::string(name) + "\" is outside " +
                         std::to_string(MatchMinutes::kEarliest) + " to " +
                         std::to_string(MatchMinutes::kLatest));
    return minute;
}

// A member found by JsonRead::Members() that the field guard lets through (present and not null).
std::optional<JsonValue> Given(const std::optional<JsonValue>& member) {
    // Makes an explicit null count as not sent, so the callers below leave the target at its
    // default instead of trying to parse it.
    return member && !member->is_null() ? member : std::nullopt;
}

std::shared_ptr<MatchReport::MatchVideo> ReadClip(JsonValue element) {
    auto clip = std::make_shared<MatchReport::MatchVideo>();
    // The raw element is kept before anything else, so a null element still returns a clip that
    // carries it.
    clip->orgData = element.ToJson();
    if (element.is_null())
        return clip;
    // A clip names up to thirteen members and sends about half: one walk finds them all.
    static constexpr std::array<std::string_view, 13> kNames = {"v",  "min", "gk", "d1", "d2", "d3", "d4",
                                                                "d5", "a1",  "a2", "a3", "a4", "a5"};
    static const std::string kDefending[] = {"def1", "def2", "def3", "def4", "def5"};
    static const std::string kAttacking[] = {"att1", "att2", "att3", "att4", "att5"};
    const auto members = JsonRead::Members(element, kNames);
    // Results come back in the order of kNames, and the indexes below depend on it: 0 to 2 are the
    // single fields, 3 to 7 the defenders, 8 to 12 the attackers.
    JsonRead::FieldOf(members[0], kNames[0], clip->id);
    JsonRead::FieldOf(members[1], kNames[1], clip->property);
    JsonRead::FieldOf(members[2], kNames[2], clip->goalkeeper);
    // With i = 2 this reads members[5], the key "d3", and stores the player under "def3". A key
    // that was not sent adds no entry, so the map may hold fewer than five.
    for (std::size_t i = 0; i < 5; ++i) {
        std::int64_t player = 0;
        // The keys come in ascending order, so each goes in at the end.
        if (JsonRead::FieldOf(members[3 + i], kNames[3 + i], player))
            clip->def.emplace_hint(clip->def.end(), kDefending[i], player);
    }
    // Same scheme from index 8: i = 4 reads "a5" and stores it under "att5".
    for (std::size_t i = 0; i < 5; ++i) {
        std::int64_t player = 0;
        if (JsonRead::FieldOf(members[8 + i], kNames[8 + i], player))
            clip->att.emplace_hint(clip->att.end(), kAttacking[i], player);
    }
    // Cleared last, so the early return for a null element does not reach it.
    clip->empty = false;
    return clip;
}

} // namespace

std::shared_ptr<MatchReport> MatchReport::GetMatchReport(JsonValue report) {
    auto result = std::make_shared<MatchReport>();
    if (Config::DEBUG())
        platform::Log::Info("Report: " + report.dump());
    // Holds the address of each period pointer, so that one loop can fill them all. A period that
    // was not sent stays null rather than becoming an empty map.
    const std::pair<const char*, std::shared_ptr<Minutes>*> periods[] = {{"half1", &result->half1},
                                                                         {"half2", &result->half2},
                                                                         {"extra_half1", &result->extra1},
                                                                         {"extra_half2", &result->extra2},
                                                                         {"penalties", &result->penalties}};
    // A throw from any period leaves the function, and the periods already read are lost with the
    // local result.
    for (const auto& period : periods)
        if (const std::optional<JsonValue> sent = JsonRead::Given(report, period.first))
            *period.second = MakeReportDict(*sent);
    return result;
}

std::shared_ptr<MatchReport::Minutes> MatchReport::MakeReportDict(JsonValue minutes) {
    // Checked before the walk, so an array or a plain value sent as a period is reported with its
    // kind.
    if (!minutes.is_object())
        throw ParseError("report: expected an object of minutes, got " +
                         std::string(JsonRead::KindOf(minutes)));
    auto result = std::make_shared<Minutes>();
    result->reserve(minutes.size());
    minutes.EachMember([&](std::string_view name, JsonValue events) {
        if (Config::DEBUG())
            platform::Log::Info("Report Min " + std::string(name) + ": " + events.dump());
        int minute = MinuteNumber(name);
        // Different names can mean the same minute: "45" and "+45" both give 45. Add returns false
        // for the second one, which is treated as an error instead of silently losing one of the
        // two event lists.
        if (!result->Add(minute, MakeMinuteEventList(events)))
            throw ParseError("report: the minute " + std::to_string(minute) + " comes twice");
    });
    return result;
}

MatchReport::Events MatchReport::MakeMinuteEventList(JsonValue events) {
    Events result;
    result.reserve(events.size());
    JsonRead::EachElement(events, "events", [&](JsonValue element) {
        auto event = std::make_shared<MinuteEvent>();
        static constexpr std::array<std::string_view, 6> kNames = {"name",       "club",     "content",
                                                                   "parameters", "priority", "score"};
        // Members answers in the order of kNames, so the numbers below are positions in that list;
        // a name inserted in the middle shifts all that follow. The other readers here work the
        // same way.
        const auto members = JsonRead::Members(element, kNames);
        JsonRead::FieldOf(members[0], kNames[0], event->name);
        JsonRead::FieldOf(members[1], kNames[1], event->club);
        // Content and parameters are optional: an event without them keeps its default lists and
        // is still added.
        if (const std::optional<JsonValue> sent = Given(members[2]))
            event->minuteTexts = MakeMinuteContentList(*sent);
        if (const std::optional<JsonValue> sent = Given(members[3]))
            event->parameters = MakeParameters(*sent);
        JsonRead::FieldOf(members[4], kNames[4], event->priority);
        JsonRead::FieldOf(members[5], kNames[5], event->score);
        result.push_back(event);
    });
    return result;
}

// Unlike a failing clip, a failing text or field here is not caught, so it ends the reading of the
// whole report.
std::vector<std::shared_ptr<MatchReport::MinuteContent>>
MatchReport::MakeMinuteContentList(JsonValue content) {
    std::vector<std::shared_ptr<MinuteContent>> result;
    result.reserve(content.size());
    JsonRead::EachElement(content, "content", [&](JsonValue element) {
        auto entry = std::make_shared<MinuteContent>();
        static constexpr std::array<std::string_view, 5> kNames = {"highlight", "texts", "ref_text",
                                                                   "matchcard", "video"};
        const auto members = JsonRead::Members(element, kNames);
        JsonRead::FieldOf(members[0], kNames[0], entry->highlight);
        if (const std::optional<JsonValue> sent = Given(members[1]))
            entry->texts = MakeMatchTextList(*sent);
        JsonRead::FieldOf(members[2], kNames[2], entry->refText);
        JsonRead::FieldOf(members[3], kNames[3], entry->matchcard);
        // The key is "video" in the singular, but its value is read as a list of clips.
        if (const std::optional<JsonValue> sent = Given(members[4]))
            entry->clips = MakeMatchVideoList(*sent);
        result.push_back(entry);
    });
    return result;
}

std::vector<std::shared_ptr<MatchReport::MatchText>> MatchReport::MakeMatchTextList(JsonValue texts) {
    std::vector<std::shared_ptr<MatchText>> result;
    result.reserve(texts.size());
    JsonRead::EachElement(texts, "texts", [&](JsonValue element) {
        auto text = std::make_shared<MatchText>();
        static constexpr std::array<std::string_view, 3> kNames = {"text", "team", "effect"};
        const auto members = JsonRead::Members(element, kNames);
        JsonRead::FieldOf(members[0], kNames[0], text->text);
        JsonRead::FieldOf(members[1], kNames[1], text->team);
        JsonRead::FieldOf(members[2], kNames[2], text->effect);
        result.push_back(text);
    });
    return result;
}

// The result can be shorter than the array, because a clip that throws is left out. Positions in
// the list therefore need not match positions in the reply.
std::vector<std::shared_ptr<MatchReport::MatchVideo>> MatchReport::MakeMatchVideoList(JsonValue clips) {
    std::vector<std::shared_ptr<MatchVideo>> result;
    result.reserve(clips.size());
    // The try block covers one clip at a time. An exception raised by EachElement itself, outside
    // the callback, is not caught and still goes up.
    JsonRead::EachElement(clips, "video", [&](JsonValue element) {
        try {
            result.push_back(ReadClip(element));
        } catch (const std::exception& failure) {
            // One broken clip must not cost the rest of the report; logged in every build.
            platform::Log::Error(" " + std::string(63, '%') + " Video Parse error:" + failure.what());
        }
    });
    return result;
}

// Gives one record per element visited, even when the element holds none of the known names; its
// pointers then keep their defaults. Readers have to test each fact before using it.
std::vector<std::shared_ptr<MatchReport::Parameters>> MatchReport::MakeParameters(JsonValue parameters) {
    if (DebugLog::DEBUG())
        DebugLog::Log(parameters.ToJson());
    std::vector<std::shared_ptr<Parameters>> result;
    result.reserve(parameters.size());
    JsonRead::EachElement(parameters, "parameters", [&](JsonValue element) {
        auto facts = std::make_shared<Parameters>();
        // An element names eleven facts and holds one or two: one walk finds what is there.
        static constexpr std::array<std::string_view, 11> kNames = {"mentality_change",
                                                                    "attacking_change",
                                                                    "focus_change",
                                                                    "player_change",
                                                                    "sub",
                                                                    "condition",
                                                                    "shot",
                                                                    "matchcard",
                                                                    "yellow",
                                                                    "yellow_red",
                                                                    "red"};
        const auto members = JsonRead::Members(element, kNames);
        // Only the last of the three tactical changes an element carries remains.
        if (const std::optional<JsonValue> tokenMember = Given(members[0])) {
            JsonValue token = *tokenMember;
            auto change = std::make_shared<TacticalChange>();
            JsonRead::Field(token, "team", change->team);
            JsonRead::Field(token, "mentality", change->mentality);
            facts->tacticalChange = change;
        }
        if (const std::optional<JsonValue> tokenMember = Given(members[1])) {
            JsonValue token = *tokenMember;
            // A fresh record replaces the earlier one and nothing is merged. An element with a
            // mentality change and a focus change ends with the focus alone, and the mentality
            // read above is gone.
            auto change = std::make_shared<TacticalChange>();
            JsonRead::Field(token, "team", change->team);
            JsonRead::Field(token, "attacking", change->style);
            facts->tacticalChange = change;
        }
        if (const std::optional<JsonValue> tokenMember = Given(members[2])) {
            JsonValue token = *tokenMember;
            auto change = std::make_shared<TacticalChange>();
            JsonRead::Field(token, "team", change->team);
            JsonRead::Field(token, "side", change->focus);
            facts->tacticalChange = change;
        }
        // From here on each fact has its own member, so several of them can stand side by side in
        // one element.
        if (const std::optional<JsonValue> tokenMember = Given(members[3])) {
            JsonValue token = *tokenMember;
            auto change = std::make_shared<PlayerChange>();
            JsonRead::Field(token, "player", change->player);
            JsonRead::Field(token, "position", change->position);
            facts->player_change = change;
        }
        if (const std::optional<JsonValue> tokenMember = Given(members[4])) {
            JsonValue token = *tokenMember;
            auto sub = std::make_shared<Sub>();
            JsonRead::Field(token, "player_in", sub->player_in);
            JsonRead::Field(token, "player_out", sub->player_out);
            JsonRead::Field(token, "injury", sub->injury);
            facts->sub = sub;
        }
        if (const std::optional<JsonValue> tokenMember = Given(members[5])) {
            JsonValue token = *tokenMember;
            auto condition = std::make_shared<Condition>();
            JsonRead::Field(token, "player", condition->playerID);
            JsonRead::Field(token, "team", condition->teamID);
            JsonRead::Field(token, "amount", condition->amount);
            facts->condition = condition;
        }
        if (const std::optional<JsonValue> tokenMember = Given(members[6])) {
            JsonValue token = *tokenMember;
            auto shot = std::make_shared<Shot>();
            JsonRead::Field(token, "assist", shot->assist);
            JsonRead::Field(token, "player", shot->player);
            JsonRead::Field(token, "team", shot->team);
            JsonRead::Field(token, "target", shot->target);
            JsonRead::Field(token, "goal", shot->goal);
            JsonRead::Field(token, "set_piece", shot->setPiece);
            JsonRead::Field(token, "penalty", shot->penalty);
            facts->shot = shot;
        }
        if (const std::optional<JsonValue> tokenMember = Given(members[7])) {
            JsonValue token = *tokenMember;
            auto card = std::make_shared<MatchCardParams>();
            JsonRead::Field(token, "team", card->team);
            // The lower bound is 0, not kEarliest, so a card's minutes accept a narrower range (0
            // to 200) than the minute names of a report, which may be negative.
            FieldInRange(token, "min", card->mins, 0, MatchMinutes::kLatest);
            JsonRead::Field(token, "id", card->type);
            JsonRead::Field(token, "anim", card->animationTime);
            facts->matchCardParam = card;
        }
        // The three bookings are plain values directly under their names, not nested objects, so
        // they are read from the members found above.
        JsonRead::FieldOf(members[8], kNames[8], facts->yellow);
        JsonRead::FieldOf(members[9], kNames[9], facts->yellow_red);
        JsonRead::FieldOf(members[10], kNames[10], facts->red);
        result.push_back(facts);
    });
    return result;
}

// Adds one live minute and returns its events, or nullopt when there is nothing new: no "half", an
// unknown period name, or a minute already held. A missing "min" or "data" throws instead, but
// only once the checks before it have passed, so a message without "half" is ignored whatever else
// it lacks.
std::optional<MatchReport::Events> MatchReport::AddToLiveReport(JsonValue minuteMessage,
                                                                MatchReport& report) {
    const std::optional<JsonValue> halfValue = JsonRead::Given(minuteMessage, "half");
    if (!halfValue)
        return std::nullopt;
    const std::string half = JsonRead::As<std::string>(*halfValue, "half");
    const std::optional<JsonValue> minValue = JsonRead::Member(minuteMessage, "min");
    if (!minValue)
        throw ParseError("live minute without \"min\"");
    const int minute = JsonRead::As<int>(*minValue, "min");
    // Points at the report's own shared pointer, not at a map, so that a period still null can be
    // created in place below.
    std::shared_ptr<Minutes>* period = nullptr;
    if (half == "half1")
        period = &report.half1;
    else if (half == "half2")
        period = &report.half2;
    else if (half == "extra_half1")
        period = &report.extra1;
    else if (half == "extra_half2")
        period = &report.extra2;
    else if (half == "penalties")
        period = &report.penalties;
    else
        return std::nullopt;
    // Happens before "data" is checked, so a throw further down can leave an empty period behind.
    // That does not block the minute, since the map does not contain it.
    if (*period == nullptr)
        *period = std::make_shared<Minutes>();
    // The first version of a minute wins: a repeated message is dropped before its data is parsed,
    // and the caller gets no events to show twice.
    if ((*period)->ContainsKey(minute))
        return std::nullopt;
    const std::optional<JsonValue> data = JsonRead::Member(minuteMessage, "data");
    if (!data)
        throw ParseError("live minute without \"data\"");
    // Parsed before the minute is added. If it throws, the minute stays absent and a later message
    // for it can still be accepted.
    Events events = MakeMinuteEventList(*data);
    (*period)->Add(minute, events);
    // The map and the caller hold separate lists whose entries point to the same event objects, so
    // a change to an event is seen through both.
    return events;
}

bool MatchReport::ContainsKey(int min, int totmin) const {
    auto holds = [](const std::shared_ptr<Minutes>& period, int key) {
        // A null period counts as holding nothing, so the check also works on a report that has
        // only begun.
        return period != nullptr && period->ContainsKey(key);
    };
    // The two halves are searched only when both arguments agree. ContainsKey(30, 30) looks in the
    // halves first and then in the later periods, while ContainsKey(3, 93) skips the halves and
    // looks for 3 in extra time and penalties.
    if (min == totmin && (holds(half1, totmin) || holds(half2, totmin)))
        return true;
    // The later periods are looked up by min alone; totmin plays no part here.
    return holds(extra1, min) || holds(extra2, min) || holds(penalties, min);
}

} // namespace Quorvela
