/*
 * Keeps one tour per club in memory and answers the world-tour calls from it.
 * RegisterWorldTourEndpoints turns a request's token into a club id and calls one public
 * operation, which takes lock_, gets the club's tour through Of and answers data or an error key.
 * A match spans several calls: CreateMatch spends a ticket and gives it an id, the next Get books
 * the win, EndTour closes a complete tour, and Get with start set deals new matches. The private
 * helpers take no lock themselves, since a std::mutex must not be locked twice by one thread.
 */
#include "devserver/WorldTourState.h"

#include "devserver/TacticsEndpoints.h"

#include <algorithm>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// Plain name pointers keep the table constexpr. Inside WorldTourState's methods the name Opponent
// means the class's nested struct with its own strings, not this one.
struct Opponent {
    std::int64_t franchise;
    const char* name;
    const char* manager;
};
// One row per match of a tour, in playing order. Raising kMatchesPerTour without adding rows would
// leave null names, from which NewMatches cannot build a std::string.
constexpr Opponent kOpponents[WorldTourState::kMatchesPerTour] = {{2, "Volt City", "Manager Volt"},
                                                                  {4, "Harbour Rovers", "Manager Harbour"},
                                                                  {5, "Granite United", "Manager Granite"},
                                                                  {6, "Solar Athletic", "Manager Solar"}};

// Must rise, and must agree with the tier ends in LifetimeTiers. The last entry lies far above the
// highest mark, 2000, so a total between the two still yields 2000 in Of.
constexpr int kTierStarts[] = {150, 400, 1000, 2000, 1 << 30};

} // namespace

std::vector<WorldTourState::Match> WorldTourState::NewMatches(bool twoPlayed) {
    std::vector<Match> matches;
    for (const auto& opponent : kOpponents)
        matches.push_back(
            {.franchise = opponent.franchise, .name = opponent.name, .manager = opponent.manager});
    if (twoPlayed) {
        // A result together with a matchId is what Get takes for a settled match, so these two are
        // not booked again. Their points are for show in the match list and are not added to the
        // tour's totals.
        matches[0].result = "2-1";
        matches[0].resultText = "win";
        matches[0].points = kWinPoints;
        matches[0].matchId = 700101;
        matches[1].result = "1-1";
        matches[1].resultText = "draw";
        matches[1].points = 5;
        matches[1].matchId = 700102;
    }
    return matches;
}

// Each public operation that touches a tour enters through here with lock_ held, so ticket counts
// are current before they are checked. The reference stays valid after the lock is gone, as map
// nodes do not move, but may only be used under it.
WorldTourState::Tour& WorldTourState::Of(std::int64_t club) {
    auto [it, added] = tours_.try_emplace(club);
    if (added) {
        it->second.matches = NewMatches(true);
        if (const auto start = startPoints_.find(club); start != startPoints_.end()) {
            it->second.pointsTotal = start->second;
            // The season's points are part of the lifetime total, so a club set to start at 20
            // gets 20 season points rather than the default 45.
            it->second.pointsSeason = std::min(it->second.pointsSeason, start->second);
        }
        // Every mark before the last tier start reached (else the first) was claimed, so that tier
        // mark is the next to claim.
        const int points = it->second.pointsTotal;
        // With 130 points no tier start is reached, next stays 150 and the marks 2 to 138 count as
        // claimed. With 450 points next becomes 400, which ClaimLifetimeReward can pay at once.
        int next = kTierStarts[0];
        for (const int start : kTierStarts)
            if (start <= points)
                next = start;
        for (const auto& tier : LifetimeTiers())
            for (const int mark : tier)
                if (mark < next)
                    it->second.claimed.push_back(mark);
    }
    Refill(it->second);
    return it->second;
}

std::vector<std::vector<int>> WorldTourState::LifetimeTiers() {
    // The first tier runs to its rank's end (150), as the client's badges count it: the client asks for
    // the tier before a rank's with that rank's previous start.
    std::vector<std::vector<int>> tiers{{2, 4, 6, 8, 10, 12, 14, 16}};
    int from = 16;
    for (const int to : {150, 400, 1000, 2000}) {
        std::vector<int> marks = to == 150 ? tiers.back() : std::vector<int>{};
        // Multiplying before dividing keeps the steps even and makes the twelfth mark exactly the
        // tier's end. From 150 to 400 the marks run 170, 191 and so on up to 400; the integer
        // division drops fractions.
        for (int i = 1; i <= 12; ++i)
            marks.push_back(from + (to - from) * i / 12);
        if (to == 150)
            tiers.back() = std::move(marks);
        else
            tiers.push_back(std::move(marks));
        from = to;
    }
    return tiers;
}

std::size_t WorldTourState::TierOf(int points) {
    // A tier's last mark belongs to the next tier's request: the client sends the last mark shown to
    // page on, and a manager on a tier start has entered the tier above.
    const auto tiers = LifetimeTiers();
    std::size_t index = 0;
    // With 149 points the first tier, ending at 150, is kept; with 150 the index moves to the tier
    // that ends at 400. The size check stops at the last tier for 2000 and above.
    while (index + 1 < tiers.size() && points >= tiers[index].back())
        ++index;
    return index;
}

// Brings the tickets up to the present time. The timer exists only while tickets are below the
// maximum, so each change to tickets or ticketsMax needs this call, or the next Of, to start or
// clear it.
void WorldTourState::Refill(Tour& tour) const {
    const std::int64_t now = now_();
    if (tour.tickets >= tour.ticketsMax) {
        tour.nextTicketAt.reset();
        return;
    }
    if (!tour.nextTicketAt)
        tour.nextTicketAt = now + kNextTicketIn;
    // Adding the interval to the old due time, not to now, keeps the part of an hour already
    // waited. With 3 of 5 tickets and a due time 4000 seconds ago, both missing tickets arrive and
    // the timer is then cleared.
    while (tour.tickets < tour.ticketsMax && *tour.nextTicketAt <= now) {
        ++tour.tickets;
        *tour.nextTicketAt += kNextTicketIn;
    }
    if (tour.tickets >= tour.ticketsMax)
        tour.nextTicketAt.reset();
}

// One reward as the page shows it. Mark 138 gives image "credits4" (1 + 138 % 5) and 1380 credits;
// the factor 10 must match what ClaimLifetimeReward pays.
Json WorldTourState::LifetimeReward(const Tour& tour, int mark) {
    const bool claimed = std::find(tour.claimed.begin(), tour.claimed.end(), mark) != tour.claimed.end();
    return {{"points", mark},
            {"image", "credits" + std::to_string(1 + mark % 5)},
            {"rarity", 1},
            {"i2l", "Tournaments/worldtour_reward_credits"},
            {"reward", Json::array({{{"type", "credits"}, {"values", mark * 10}}})},
            {"claimable", !claimed && tour.pointsTotal >= mark},
            {"claimed", claimed}};
}

// Any type other than the two tested gets the dna reward, "world_tour_global" among them.
Json WorldTourState::SeasonReward(const std::string& type) {
    if (type == "world_tour_division")
        return {{"type", type}, {"reward", {{"type", "credits"}, {"values", 500}}}};
    if (type == "world_tour_franchise")
        return {{"type", type}, {"reward", {{"type", "item"}, {"values", {{"type", 1}, {"amount", 20}}}}}};
    return {{"type", type}, {"reward", {{"type", "dna"}, {"values", {{"rarity", 3}, {"amount", 1}}}}}};
}

// An empty result string means not played yet. An empty match list would count as complete, but
// NewMatches fills one match per row of kOpponents.
bool WorldTourState::Complete(const Tour& tour) {
    return std::all_of(tour.matches.begin(), tour.matches.end(),
                       [](const Match& m) { return !m.result.empty(); });
}

Json WorldTourState::TourJson(const Tour& tour) const {
    const std::int64_t now = now_();
    Json matches = Json::array();
    for (const auto& match : tour.matches) {
        Json element{
            {"club_id", 5300 + match.franchise},
            {"club",
             {{"franchise_id", match.franchise}, {"name", match.name}, {"manager_name", match.manager}}}};
        if (match.matchId)
            element["match_id"] = *match.matchId;
        // A match that was created but not settled has a match_id and no result, which tells it
        // apart from both an untouched and a played one.
        if (!match.result.empty()) {
            element["result"] = match.result;
            element["result_text"] = match.resultText;
            element["points"] = match.points;
        }
        matches.push_back(std::move(element));
    }
    Json json{{"number", tour.number}, {"region", tour.region}, {"matches", matches}};
    if (Complete(tour)) {
        json["is_complete"] = true;
        json["bonus_points"] = kBonusPoints;
        json["next_region"] = tour.nextRegion;
    }
    // Clamped at zero, so a late request reads as open now instead of a negative wait.
    if (tour.nextOpensAt)
        json["start_in"] = std::max<std::int64_t>(0, *tour.nextOpensAt - now);

    // The strip: the four marks that hold the first one not claimed yet.
    std::vector<int> marks;
    for (const auto& tier : LifetimeTiers())
        marks.insert(marks.end(), tier.begin(), tier.end());
    // The marks of all tiers form one rising list, 56 long, so the first gap in the claimed marks
    // is the next reward due.
    std::size_t first = 0;
    while (first < marks.size() &&
           std::find(tour.claimed.begin(), tour.claimed.end(), marks[first]) != tour.claimed.end())
        ++first;
    // Rounds down to a group of four. A new club at 130 points has 19 marks claimed, so 19 becomes
    // 16 and the strip shows 116, 127, 138 and 150. With all 56 claimed, the cap at 52 keeps the
    // last four in view and the loop below inside the list.
    first = std::min(first / 4 * 4, marks.size() - 4);
    Json lifetime = Json::array();
    for (std::size_t i = first; i < first + 4; ++i)
        lifetime.push_back(LifetimeReward(tour, marks[i]));
    Json season = Json::array();
    for (const auto& type : tour.seasonWaiting)
        season.push_back(SeasonReward(type));
    Json data{{"tickets", tour.tickets},
              {"tickets_max", tour.ticketsMax},
              {"ticket_cost_credits", kTicketCost},
              {"globetrotter_cost", kGlobetrotterCost},
              {"tickets_buy_credits_max_per_day", kBuyPerDay},
              {"tickets_buy_credits_today", tour.boughtToday},
              {"video_ticket_available", true},
              {"wt_amount", 5},
              {"league_status", "entered"},
              {"points_total", tour.pointsTotal},
              {"points_season", tour.pointsSeason},
              {"lifetime_rewards", lifetime},
              {"season_rewards", season},
              {"tour", json},
              {"campaign", {{"expires_in", 86400}, {"multiplier", 2}}}};
    if (tour.tickets < tour.ticketsMax && tour.nextTicketAt)
        data["next_ticket_in"] = std::max<std::int64_t>(0, *tour.nextTicketAt - now);
    if (tour.globetrotterEndsAt)
        data["globetrotter_expires_in"] = std::max<std::int64_t>(0, *tour.globetrotterEndsAt - now);
    return data;
}

// Not a plain read: it ends an expired globetrotter, settles the created match and may begin a new
// tour, in that order, before it builds the reply.
WorldTourState::Result WorldTourState::Get(std::int64_t club, bool start) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    if (tour.globetrotterEndsAt && *tour.globetrotterEndsAt <= now_()) {
        tour.globetrotterEndsAt.reset();
        tour.ticketsMax = kTicketsMax;
        // The surplus above the normal maximum is lost: 18 tickets become 5. The Refill that
        // follows then applies the lower maximum to the timer.
        tour.tickets = std::min(tour.tickets, tour.ticketsMax);
        Refill(tour);
    }
    // The match created from the page was played meanwhile: a win.
    for (auto& match : tour.matches)
        if (match.matchId && match.result.empty()) {
            // CreateMatch hands out one unsettled match at a time, so at most one is booked here
            // per call. Once the result is set, a repeated Get adds nothing.
            match.result = "2-0";
            match.resultText = "win";
            match.points = kWinPoints;
            tour.pointsTotal += kWinPoints;
            tour.pointsSeason += kWinPoints;
            // Checked right after a result is filled in, so the bonus is paid once, with the last
            // match. A new club goes from 130 to 140, then to 150 plus 15, that is 165.
            if (Complete(tour)) {
                tour.pointsTotal += kBonusPoints;
                tour.pointsSeason += kBonusPoints;
            }
        }
    // Only an ended tour has nextOpensAt, so start is ignored in the middle of a tour. After tour
    // 2 in "seu" comes tour 3 in "ceu", with "seu" next.
    if (start && tour.nextOpensAt) {
        ++tour.number;
        tour.region = tour.nextRegion;
        tour.nextRegion = tour.region == "ceu" ? "seu" : "ceu";
        tour.matches = NewMatches(false);
        tour.nextOpensAt.reset();
    }
    return {TourJson(tour), std::nullopt};
}

// Answers the id of the first match without a result. Asking again before it is settled returns
// the same id and costs no second ticket.
WorldTourState::Result WorldTourState::CreateMatch(std::int64_t club) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    auto next = std::find_if(tour.matches.begin(), tour.matches.end(),
                             [](const Match& m) { return m.result.empty(); });
    if (next == tour.matches.end())
        return {nullptr, "tour_complete"};
    if (!next->matchId) {
        if (tour.tickets <= 0)
            return {nullptr, "no_tickets"};
        --tour.tickets;
        // Starts the ticket timer when this match took the first ticket from a full stock.
        Refill(tour);
        next->matchId = kTourMatch;
    }
    return {{{"match_id", *next->matchId}}, std::nullopt};
}

// Answers a copy, so the caller can use the names after the lock is released.
std::optional<WorldTourState::Opponent> WorldTourState::TourMatchOpponent(std::int64_t club) {
    std::lock_guard guard(lock_);
    const Tour& tour = Of(club);
    // Each created match of a tour gets the same id, kTourMatch, so the search runs from the back
    // to find the newest. A new tour's matches carry no id until CreateMatch is called.
    for (auto it = tour.matches.rbegin(); it != tour.matches.rend(); ++it)
        if (it->matchId == kTourMatch)
            return Opponent{.franchise = it->franchise, .name = it->name, .manager = it->manager};
    return std::nullopt;
}

namespace {

// The world's world-tour match is the sample match against Copper Valley: told with the tour's opponent
// in its place, names and franchise, so the match is against the club its button named. The club id stays,
// as the match's feed names its sides by id.
Json TellOpponent(const Json& value, const WorldTourState::Opponent& opponent) {
    if (value.is_string()) {
        // Only whole strings are replaced; a longer text that merely contains one of these names
        // stays as it is.
        const std::string text = value.get<std::string>();
        if (text == "Copper Valley FC" || text == "Copper Valley")
            return opponent.name;
        if (text == "Copper Valley Ground")
            return opponent.name + " Ground";
        if (text == "Lin Ohm")
            return opponent.manager;
        return value;
    }
    if (!value.is_object() && !value.is_array())
        return value;
    Json told = value;
    // Walks the values of objects and arrays to any depth; object keys are not touched.
    for (auto& member : told)
        member = TellOpponent(member, opponent);
    if (told.is_object() && told.value("id", std::int64_t{0}) == 5002 && told.contains("franchise_id"))
        told["franchise_id"] = opponent.franchise;
    return told;
}

} // namespace

WorldTourState::Result WorldTourState::EndTour(std::int64_t club) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    // Tested before completeness, as an ended tour is still complete; a second call must not push
    // the opening time back.
    if (tour.nextOpensAt)
        return {nullptr, "tour_already_ended"};
    if (!Complete(tour))
        return {nullptr, "tour_not_complete"};
    tour.nextOpensAt = now_() + kNextRegionIn;
    return {{{"next_region", tour.nextRegion}, {"next_region_in", kNextRegionIn}}, std::nullopt};
}

// Expects lock_ to be held and a count already limited by BuyTickets. The credits are spent first,
// so a refusal leaves the tour unchanged.
WorldTourState::Result WorldTourState::Buy(std::int64_t club, Tour& tour, int count) {
    if (count < 1)
        return {nullptr, "no_tickets_to_buy"};
    if (!stock_.Spend(club, static_cast<std::int64_t>(count) * kTicketCost))
        return {nullptr, "not_enough_credits"};
    tour.tickets += count;
    tour.boughtToday += count;
    Refill(tour);
    return {TourJson(tour), std::nullopt};
}

WorldTourState::Result WorldTourState::BuyTickets(std::int64_t club,
                                                  const std::optional<std::string>& amount) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    // Both limits hold at once. A new club has room for min(5 - 3, 10 - 3) = 2, so "fill" costs 40
    // credits. With 10 of 25 tickets and 3 bought, room is 7 and "fill" buys 5. No room gives a
    // count below 1, which Buy refuses.
    const int room = std::min(tour.ticketsMax - tour.tickets, kBuyPerDay - tour.boughtToday);
    if (amount == "fill")
        return Buy(club, tour, std::min(room, kMaxPerPurchase));
    if (amount == "1")
        return Buy(club, tour, std::min(room, 1));
    return {nullptr, "invalid_amount"};
}

WorldTourState::Result WorldTourState::BuyGlobetrotter(std::int64_t club) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    // Get clears this field once the time is past; until then a second purchase is refused before
    // any credits are spent.
    if (tour.globetrotterEndsAt)
        return {nullptr, "globetrotter_active"};
    if (!stock_.Spend(club, kGlobetrotterCost))
        return {nullptr, "not_enough_credits"};
    // A ticket timer may still be set here. TourJson leaves it out while the tickets are full, and
    // the next Of clears it.
    tour.ticketsMax = kGlobetrotterTicketsMax;
    tour.tickets = kGlobetrotterTicketsMax;
    tour.globetrotterEndsAt = now_() + kGlobetrotterSeconds;
    return {TourJson(tour), std::nullopt};
}

WorldTourState::Result WorldTourState::ClaimLifetimeReward(std::int64_t club) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    for (const auto& tier : LifetimeTiers())
        for (const int mark : tier) {
            // Marks rise from tier to tier, so the first one above the total ends the search. At
            // 165 points mark 150 pays 1500 credits; the next call meets 170 and fails.
            if (mark > tour.pointsTotal)
                return {nullptr, "reward_fail"};
            if (std::find(tour.claimed.begin(), tour.claimed.end(), mark) != tour.claimed.end())
                continue;
            tour.claimed.push_back(mark);
            stock_.Pay(club, mark * 10);
            return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", mark * 10}}})}}, std::nullopt};
        }
    return {nullptr, "reward_fail"};
}

WorldTourState::Result WorldTourState::LifetimeRewards(std::int64_t club,
                                                       const std::optional<std::string>& points) {
    int value = 0;
    try {
        // std::stoi throws on text without a leading number and on a value too large for int; both
        // end up as -1, like a missing field, and are refused below.
        value = points ? std::stoi(*points) : -1;
    } catch (const std::exception&) {
        value = -1;
    }
    if (value < 0)
        return {nullptr, "invalid_points"};
    std::lock_guard guard(lock_);
    const Tour& tour = Of(club);
    Json rewards = Json::array();
    const auto tiers = LifetimeTiers();
    for (const int mark : tiers[TierOf(value)])
        rewards.push_back(LifetimeReward(tour, mark));
    return {{{"rewards", rewards}}, std::nullopt};
}

WorldTourState::Result WorldTourState::ClaimSeasonReward(std::int64_t club,
                                                         const std::optional<std::string>& type) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    const auto it = type ? std::find(tour.seasonWaiting.begin(), tour.seasonWaiting.end(), *type)
                         : tour.seasonWaiting.end();
    if (it == tour.seasonWaiting.end())
        return {nullptr, "no_reward"};
    // Taken before the erase, which makes the iterator invalid.
    const Json reward = SeasonReward(*it)["reward"];
    tour.seasonWaiting.erase(it);
    if (reward["type"] == "credits") {
        stock_.Pay(club, reward["values"].get<int>());
        return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", reward["values"]}}})}},
                std::nullopt};
    }
    return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", 100}}})}}, std::nullopt};
}

// The handlers registered here keep references to all four arguments, so these must live as long
// as the router can call them.
void RegisterWorldTourEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                WorldTourState& tour) {
    // The world-tour match is played against the opponent the tour gave it.
    for (const char* endpoint : {"match/get-match", "match/play-match-live"})
        router.Register(endpoint, [&router, &login, &tour,
                                   inner = router.Handler(endpoint)](const ApiRequest& request) {
            // inner was fetched while the lambda was built, before Register put this handler in
            // place, so it is the earlier handler and not this one calling itself. Only a handler
            // registered before this function runs is wrapped.
            Reply reply = inner ? inner(request) : router.WorldReply(request);
            if (request.Field("match_id") != std::to_string(WorldTourState::kTourMatch))
                return reply;
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            const auto opponent = club ? tour.TourMatchOpponent(*club) : std::nullopt;
            Json body = Json::parse(reply.body, nullptr, false);
            // Parsing without exceptions gives a discarded value for a bad body, which is no
            // object. In that case, or without a club or a given match, the reply goes out
            // unchanged.
            if (!opponent || !body.is_object())
                return reply;
            return Reply::FromJson(TellOpponent(body, *opponent), reply.status);
        });
    using Operation = std::function<WorldTourState::Result(std::int64_t, const ApiRequest&)>;
    // Wraps an operation in the steps the world-tour calls share: token to club, error key to
    // ApiError, data into the reply.
    auto add = [&router, &login, &stock](const std::string& endpoint, Operation operation, bool withCredits) {
        router.Register(endpoint, [&router, &login, &stock, operation,
                                   withCredits](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            const auto result = operation(*club, request);
            if (result.error)
                return Reply::ApiError(200, *result.error);
            Json reply{{"data", result.data}, {"error", nullptr}};
            // Read after the operation ran, so the balance already includes what was just spent or
            // paid.
            if (withCredits)
                reply["user"] = {{"credits", stock.Credits(*club)}};
            return Reply::FromJson(reply);
        });
    };
    // A missing "start" counts as not set, so a plain page load never begins a new tour.
    add(
        "world-tour/get-world-tour",
        [&tour](std::int64_t club, const ApiRequest& r) {
            return tour.Get(club, r.Field("start").value_or("") == "1");
        },
        false);
    add(
        "world-tour/create-match",
        [&tour](std::int64_t club, const ApiRequest&) { return tour.CreateMatch(club); }, false);
    add(
        "world-tour/end-tour", [&tour](std::int64_t club, const ApiRequest&) { return tour.EndTour(club); },
        false);
    add(
        "world-tour/buy-tickets",
        [&tour](std::int64_t club, const ApiRequest& r) { return tour.BuyTickets(club, r.Field("amount")); },
        true);
    add(
        "world-tour/buy-globetrotter",
        [&tour](std::int64_t club, const ApiRequest&) { return tour.BuyGlobetrotter(club); }, true);
    add(
        "world-tour/claim-lifetime-reward",
        [&tour](std::int64_t club, const ApiRequest&) { return tour.ClaimLifetimeReward(club); }, true);
    add(
        "world-tour/get-lifetime-rewards",
        [&tour](std::int64_t club, const ApiRequest& r) {
            return tour.LifetimeRewards(club, r.Field("points"));
        },
        false);
    add(
        "world-tour/claim-season-reward",
        [&tour](std::int64_t club, const ApiRequest& r) {
            return tour.ClaimSeasonReward(club, r.Field("type"));
        },
        true);
}

} // namespace Quorvela::DevServer
