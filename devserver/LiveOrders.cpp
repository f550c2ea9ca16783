/*
 * Turns the orders posted for a running match into one feed event per request and holds it until a
 * minute message can carry it. The endpoint checks the match id, finds the token's club, fetches
 * the clubs record through the router and queues what EventFor makes of them with Add. Take then
 * empties a match's queue, and WithEvents appends those events to a minute's "data". Requests of
 * one match build on each other, since each changes the positions that the next is judged by;
 * queue and positions share one lock.
 */
#include "devserver/LiveOrders.h"

#include "devserver/FormFields.h"
#include "devserver/TacticsEndpoints.h"

#include "platform/engine/Log.h"

#include <cctype>
#include <optional>

namespace Quorvela::DevServer {

using platform::Json;

namespace {

// Also false for the discarded value that a failed parse with exceptions turned off returns, so
// callers need no separate check.
bool IsMinuteObject(const Json& message) {
    return message.is_object() && message.contains("min") && message.contains("data") &&
           message["data"].is_array();
}

// Both limits belong to the range: for 1 to 15, a 15 passes and a 16 gives nothing, just as a text
// without a whole number does.
std::optional<std::int64_t> InRange(const std::optional<std::string>& text, int low, int high) {
    const auto value = WholeNumber(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char first.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsBench(const std::string& position) {
    return position.rfind("sub", 0) == 0;
}

// One side of the match's clubs record as the orders see it.
struct Side {
    // 0 stands for no club; EventFor tests for it before it trusts a match of ids.
    std::int64_t id = 0;
    std::string name;
    // The order matters to the ion cannon, which takes the first two that qualify.
    std::vector<std::int64_t> players; // in the record's order
    std::map<std::int64_t, std::string> names;
};

Side ReadSide(const Json& club) {
    Side side;
    if (!club.is_object())
        return side;
    side.id = club.value("id", std::int64_t{0});
    side.name = club.value("name", std::string());
    for (const auto& player : club.value("players", Json::array())) {
        // Entries without a whole-number id are left out, since orders address players by id.
        if (!player.is_object() || !player.contains("id") || !player["id"].is_number_integer())
            continue;
        const auto id = player["id"].get<std::int64_t>();
        side.players.push_back(id);
        // A player without a full name appears in the texts as "#17", for id 17.
        std::string name = "#" + std::to_string(id);
        if (const auto names = player.find("names"); names != player.end() && names->is_object())
            name = names->value("full_name", name);
        // Filled for the same ids as players, so an id that passes ownPlayer can be read with
        // names.at without throwing.
        side.names[id] = name;
    }
    return side;
}

// The key tells whom the amount applies to: Condition("team", 5, -12) gives {"condition": {"team":
// 5, "amount": -12}}.
Json Condition(const char* key, std::int64_t id, int amount) {
    return Json{{"condition", {{key, id}, {"amount", amount}}}};
}

} // namespace

Json LiveOrders::EventFor(const std::string& matchId, std::int64_t club, const Json& clubs,
                          const Fields& form) {
    // A missing side is read from a null value and becomes a Side with id 0 and no players.
    const Side home = ReadSide(clubs.is_object() && clubs.contains("home") ? clubs["home"] : Json());
    const Side away = ReadSide(clubs.is_object() && clubs.contains("away") ? clubs["away"] : Json());
    // Home is also the fallback when the club is on neither side. Therefore known must be asked
    // before own is treated as the caller's side. Club 0 is excluded because a missing side has id
    // 0 too and would match it.
    const Side& own = away.id == club && club != 0 ? away : home;
    const Side& other = &own == &home ? away : home;
    const bool known = own.id == club && club != 0;

    // Held to the end of the method: positions refers into positions_, and two requests for one
    // match must not mix their changes.
    std::lock_guard guard(lock_);
    auto& positions = positions_[matchId];
    // Filled from the record while the match has no positions yet; later requests keep what
    // earlier orders left. Positions are stored in lower case, as the comparisons with "gk" and
    // "sub" expect.
    if (positions.empty() && clubs.is_object())
        for (const char* key : {"home", "away"})
            if (clubs.contains(key) && clubs[key].is_object())
                for (const auto& player : clubs[key].value("players", Json::array()))
                    if (player.is_object() && player.contains("id") && player["id"].is_number_integer())
                        positions[player["id"].get<std::int64_t>()] =
                            Lower(player.value("match_position", player.value("field_position", "")));
    auto ownPlayer = [&](std::int64_t id) { return known && own.names.contains(id); };
    // An unknown player gives an empty text, which is not a bench position and which the ion
    // cannon passes over.
    auto positionOf = [&](std::int64_t id) {
        const auto it = positions.find(id);
        return it == positions.end() ? std::string() : it->second;
    };

    Json texts = Json::array();
    Json parameters = Json::array();
    bool card = false;
    auto say = [&](std::string text) { texts.push_back(Json{{"text", std::move(text)}, {"team", "a"}}); };
    // The numbering must run from 0 without a gap: with orders[0] and orders[2] in the form,
    // reading stops at the missing orders[1]. An order that cannot be carried out is passed over
    // and the following ones still count.
    for (int i = 0;; ++i) {
        const std::string at = "orders[" + std::to_string(i) + "]";
        const auto command = FindField(form, at + "[command]");
        if (!command)
            break;
        const auto par1 = FindField(form, at + "[par1]");
        const auto par2 = FindField(form, at + "[par2]");
        const auto par3 = FindField(form, at + "[par3]");
        if (*command == "match_card") {
            const auto type = InRange(par1, 1, 15);
            if (!type)
                continue;
            // One card marks the whole event: it is named "boost" even if the same form holds
            // tactical orders.
            card = true;
            texts.push_back(
                Json{{"text", "A match card comes into play!"}, {"team", "a"}, {"effect", "boost"}});
            parameters.push_back(
                Json{{"matchcard",
                      {{"team", club}, {"min", kCardMinutes}, {"id", *type}, {"anim", kCardAnimationMs}}}});
            if (*type == 2 && other.id != 0) // hell fire burns the opponent's side
                parameters.push_back(Condition("team", other.id, kHellFireAmount));
            else if (*type == 11 && known) // the gamma tornado heals the own side
                parameters.push_back(Condition("team", own.id, kGammaTornadoAmount));
            else if (*type == 13) { // the ion cannon hits two of the opponent's outfield players
                // With opponents at "gk", "dl", "sub1", "ml" and "st" in the record's order, "dl"
                // and "ml" are hit and "st" is spared. Positions come from the kept map, so
                // earlier substitutions and moves count.
                int hit = 0;
                for (const auto id : other.players) {
                    const std::string position = positionOf(id);
                    if (hit == 2 || position.empty() || position == "gk" || IsBench(position) ||
                        position == "subout")
                        continue;
                    parameters.push_back(Condition("player", id, kIonCannonAmount));
                    ++hit;
                }
            }
        } else if (*command == "sub") {
            const auto out = WholeNumber(par1), in = WholeNumber(par2);
            // Both must be the caller's own players, the one coming on from the bench and the one
            // going off not on it.
            if (!out || !in || !ownPlayer(*out) || !ownPlayer(*in) || !IsBench(positionOf(*in)) ||
                IsBench(positionOf(*out)) || positionOf(*out) == "subout")
                continue;
            // This must come before the next line, or the new player would inherit "subout". If 17
            // at "st" goes off for 21 at "sub3", 21 is then at "st" and 17 at "subout".
            positions[*in] = positionOf(*out);
            positions[*out] = "subout";
            parameters.push_back(Json{{"sub", {{"player_in", *in}, {"player_out", *out}, {"injury", 0}}}});
            say("Substitution for " + own.name + ": " + own.names.at(*in) + " comes on for " +
                own.names.at(*out) + ".");
        } else if (*command == "pos") {
            const auto moved = WholeNumber(par1);
            if (!moved || !ownPlayer(*moved))
                continue;
            // A second player in par2 makes it a swap, which goes out as two player_change
            // entries, one for each.
            if (const auto displaced = WholeNumber(par2)) {
                if (!ownPlayer(*displaced))
                    continue;
                // Both positions are copied before either is written; otherwise the second write
                // would read the first one's result.
                const std::string from = positionOf(*moved), to = positionOf(*displaced);
                positions[*moved] = to;
                positions[*displaced] = from;
                parameters.push_back(Json{{"player_change", {{"player", *moved}, {"position", to}}}});
                parameters.push_back(Json{{"player_change", {{"player", *displaced}, {"position", from}}}});
            } else if (par3 && !par3->empty()) {
                // Without a second player, par3 names the new position, lowered like those from
                // the record so that later comparisons still work.
                positions[*moved] = Lower(*par3);
                parameters.push_back(
                    Json{{"player_change", {{"player", *moved}, {"position", Lower(*par3)}}}});
            } else {
                continue;
            }
            say(own.name + " change their positions.");
        } else if (*command == "att" || *command == "foc" || *command == "men") {
            // Each command has its own upper limit: 6 for "att", 4 for "foc" and 7 for "men". A
            // "foc" of 5 is passed over, a "men" of 5 is accepted.
            const int high = *command == "att" ? 6 : (*command == "foc" ? 4 : 7);
            const auto value = InRange(par1, 1, high);
            if (!value || !known)
                continue;
            if (*command == "att")
                parameters.push_back(Json{{"attacking_change", {{"team", club}, {"attacking", *value}}}});
            else if (*command == "foc")
                parameters.push_back(Json{{"focus_change", {{"team", club}, {"side", *value}}}});
            else
                parameters.push_back(Json{{"mentality_change", {{"team", club}, {"mentality", *value}}}});
            say(own.name + " change their tactics.");
        }
    }
    // The null value tells the endpoint that no order was carried out and that there is nothing to
    // queue.
    if (parameters.empty())
        return Json();
    Json content = {{"texts", texts}, {"highlight", "mid"}};
    if (card)
        content["matchcard"] = true;
    return Json{{"club", club},
                {"priority", 1},
                {"name", card ? "boost" : "tactics"},
                {"content", Json::array({content})},
                {"parameters", parameters}};
}

void LiveOrders::Add(const std::string& matchId, Json event) {
    std::lock_guard guard(lock_);
    // Events of several requests wait in the order they were added; the first one creates the
    // match's list.
    waiting_[matchId].push_back(std::move(event));
}

std::vector<Json> LiveOrders::Take(const std::string& matchId) {
    std::lock_guard guard(lock_);
    auto it = waiting_.find(matchId);
    if (it == waiting_.end())
        return {};
    // Moving the list out and erasing its entry happen under one lock, so an event is handed out
    // once, and an Add that follows starts a new list.
    std::vector<Json> events = std::move(it->second);
    waiting_.erase(it);
    return events;
}

bool LiveOrders::IsMinute(const std::string& message) {
    // With exceptions off, text that is not JSON yields false here instead of a throw.
    return IsMinuteObject(Json::parse(message, nullptr, false));
}

std::string LiveOrders::WithEvents(const std::string& message, const std::vector<Json>& events) {
    // With nothing to add, the message goes back byte for byte, without the cost of parsing it.
    if (events.empty())
        return message;
    Json minute = Json::parse(message, nullptr, false);
    // The events are not put back for another minute here. A caller that got them from Take should
    // have asked IsMinute first, or they are lost.
    if (!IsMinuteObject(minute))
        return message;
    for (const Json& event : events)
        minute["data"].push_back(event);
    return minute.dump();
}

namespace {

// The orders of a form, one "command par1 par2 par3" group each, in the form's order.
std::string OrdersText(const ApiRequest& request) {
    std::string text;
    for (const auto& [key, value] : request.fields) {
        if (key.rfind("orders[", 0) != 0)
            continue;
        // A "[command]" key, 9 characters at its end, opens a new group; other values join the
        // current one. The fields att, 3, foc, 2 read "att 3; foc 2" when each command comes
        // before its parameters.
        const bool command = key.size() > 9 && key.compare(key.size() - 9, 9, "[command]") == 0;
        text += (command && !text.empty() ? "; " : (text.empty() ? "" : " ")) + value;
    }
    return text.empty() ? "none" : text;
}

// A refusal is an ordinary reply too, with "success" false and "error" null.
Reply Success(bool success) {
    return Reply::FromJson(Json{{"data", {{"success", success}}}, {"error", nullptr}});
}

// The match's clubs as the server answers the token its start, or its running state.
Json MatchClubs(const ApiRouter& router, const std::string& matchId, const std::string& token) {
    // The second endpoint is asked when the first gives no clubs object. Both calls go through the
    // router with the caller's token, as a client's request would.
    for (const char* endpoint : {"match/play-match-live", "match/get-match"}) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = {{"match_id", matchId}, {"token", token}};
        const Json reply = Json::parse(router.Handle(request).body, nullptr, false);
        // The pointer steps down through "data", "match" and "clubs" and turns null at the first
        // key that is missing, which leads on to the next endpoint.
        const Json* clubs = reply.is_object() ? &reply : nullptr;
        for (const char* key : {"data", "match", "clubs"}) {
            if (!clubs || !clubs->is_object() || !clubs->contains(key)) {
                clubs = nullptr;
                break;
            }
            clubs = &(*clubs)[key];
        }
        if (clubs && clubs->is_object())
            return *clubs;
    }
    // EventFor reads null as two empty sides, so orders that need an own player or a known club
    // are passed over.
    return Json();
}

} // namespace

void RegisterLiveOrderEndpoints(ApiRouter& router, LoginState& login, LiveOrders& orders) {
    // The handler keeps references, so the router, the login state and the orders must outlive its
    // registration.
    router.Register("match/run-live-orders", [&router, &login, &orders](const ApiRequest& request) {
        const std::string matchId = request.Field("match_id").value_or("");
        // One to 18 digits; an empty id or one with other characters is refused below, after the
        // request has been logged.
        const bool number = !matchId.empty() && matchId.size() <= 18 &&
                            matchId.find_first_not_of("0123456789") == std::string::npos;
        platform::Log::Info("live orders for match " + matchId + " at minute " +
                            request.Field("min").value_or("?") + ": " + OrdersText(request));
        if (!number || matchId == LiveOrders::kRefusingMatchId)
            return Success(false);
        // A token without a club gives 0, which EventFor does not take for either side.
        const auto club = ClubOfToken(router, login, request.Field("token").value_or("")).value_or(0);
        Json event = orders.EventFor(
            matchId, club, MatchClubs(router, matchId, request.Field("token").value_or("")), request.fields);
        // A form that only reports the editor's strength, or names players of another club, carries
        // nothing out.
        if (!event.is_null()) {
            platform::Log::Info("live orders: carried out at the next minute of match " + matchId);
            orders.Add(matchId, std::move(event));
        }
        // Also the answer when no order could be carried out; the log line above appears just for
        // a queued event.
        return Success(true);
    });
}

} // namespace Quorvela::DevServer
