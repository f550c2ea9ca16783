/*
 * Runs a per-club ladder of challenges and claimable rewards, and builds the ranking tables for
 * the ladder and the world tour. Main, Challenge and Claim work on a club's entry in clubs_ under
 * lock_; an accepted challenge blocks the next until Main is called again. Ranks uses none of that
 * state: it rebuilds a fixed ranking around the caller's own club record, filters it by scope and
 * cuts out a page. The endpoint handlers turn tokens into clubs, parse fields through QueryOf and
 * pay claimed rewards into ClubStock.
 */
#include "devserver/LadderState.h"

#include "devserver/ClubStock.h"
#include "devserver/TacticsEndpoints.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <vector>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// Main lists these types and Claim accepts them, so a type added here is both offered and
// claimable.
constexpr std::array<const char*, 4> kClaimTypes{"ladder_global", "ladder_region", "ladder_franchise",
                                                 "ladder_division"};
// QueryOf tries these in order and InScope compares against the same strings, so a scope that
// InScope does not handle would rank every club.
constexpr std::array<const char*, 4> kScopes{"global", "region", "franchise_id", "division"};

// Accepts plain digits from 0 to max, with no sign or spaces. The limit of nine digits keeps
// std::stoi from throwing: the largest input, 999999999, still fits a 32-bit int.
std::optional<int> Whole(const std::optional<std::string>& text, int max) {
    if (!text || text->empty() || text->size() > 9 ||
        !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = std::stoi(*text);
    return value <= max ? std::optional<int>(value) : std::nullopt;
}

// Falls back when the record is not an object, lacks the key or holds another type, so a club
// record with odd fields cannot make the ranking throw. The contains check has to come first,
// because reading a missing key from a const Json is undefined.
template <class T> T ValueOr(const Json& object, const char* key, T fallback) {
    if (!object.is_object() || !object.contains(key))
        return fallback;
    const Json& value = object[key];
    if constexpr (std::is_same_v<T, std::string>)
        return value.is_string() ? value.get<std::string>() : fallback;
    else
        return value.is_number_integer() ? value.get<T>() : fallback;
}

// One ranked club of the sample ranking, by its world rank; the own club stands at kOwnWorldRank.
struct Ranked {
    // Region, franchise and division are kept beside the record so that InScope compares plain
    // values. For the own club they may be fallbacks that its record does not contain.
    int worldRank = 0;
    Json club;
    std::string region;
    std::int64_t franchise = 0;
    int division = 0;
};

Json RankedClub(int rank, const std::string& region, std::int64_t franchise, int division) {
    const std::string name = "Ladder Club " + std::to_string(rank);
    return {{"id", LadderState::kFirstRankedClub + rank - 1},
            {"franchise_id", franchise},
            {"name", name},
            {"name_medium", name},
            {"name_short", "L" + std::to_string(rank)},
            {"manager_name", "Manager " + std::to_string(rank)},
            {"league_type", "ll"},
            {"division", division},
            {"region", region},
            {"own_club", false}};
}

// Builds the clubs in world-rank order, so the club of rank r sits at index r - 1; Ranks relies on
// this to find the own club. The own record supplies the values that some of the other clubs
// share, so the narrower scopes hold more than one club.
std::vector<Ranked> Ranking(const Json& ownClub) {
    const std::string ownRegion = ValueOr<std::string>(ownClub, "region", "utk");
    const std::int64_t ownFranchise = ValueOr<std::int64_t>(ownClub, "franchise_id", 0);
    const int ownDivision = ValueOr<int>(ownClub, "division", 1);
    std::vector<Ranked> clubs;
    for (int rank = 1; rank <= LadderState::kRankedClubs; ++rank) {
        Ranked entry;
        entry.worldRank = rank;
        if (rank == LadderState::kOwnWorldRank) {
            entry.club = ownClub;
            entry.club["own_club"] = true;
            entry.region = ownRegion;
            entry.franchise = ownFranchise;
            entry.division = ownDivision;
        } else {
            // Every third rank shares the own region, every fifth the own franchise and every
            // fourth the own division. Rank 9 gets the own region (9 % 3 = 0), franchise 6 (9 % 5
            // = 4, 9 % 7 = 2) and the own division (9 % 4 = 1).
            entry.region = rank % 3 == 0 ? ownRegion : (rank % 3 == 1 ? "ueu" : "uas");
            entry.franchise = rank % 5 == 2 ? ownFranchise : 1 + (rank % 7 == 3 ? 4 : 5);
            entry.division = rank % 4 == 1 ? ownDivision : ownDivision + 1;
            entry.club = RankedClub(rank, entry.region, entry.franchise, entry.division);
        }
        clubs.push_back(std::move(entry));
    }
    return clubs;
}

// Any scope other than the three named ones, "global" included, lets every club through. The own
// club is in scope whichever is asked for, which the searches in Ranks depend on.
bool InScope(const Ranked& club, const Ranked& own, const std::string& scope) {
    if (scope == "region")
        return club.region == own.region;
    if (scope == "franchise_id")
        return club.franchise == own.franchise;
    if (scope == "division")
        return club.division == own.division;
    return true;
}

// The rank is the place within the requested scope, not the world rank, so the same club can show
// different rewards in different scopes.
Json LadderReward(int rank) {
    return rank <= 3 ? 1000 : rank <= 10 ? 500 : rank <= 50 ? 100 : 0;
}

// Null from rank 51 on, which makes the row leave out its "reward" key; a ladder row shows 0
// credits there instead.
Json WorldTourReward(int rank) {
    if (rank <= 3)
        return {{"type", "dna"}, {"values", {{"rarity", 5}}}};
    if (rank <= 10)
        return {{"type", "item"}, {"values", {{"amount", 20}}}};
    if (rank <= 50)
        return {{"type", "credits"}, {"values", 250}};
    return nullptr;
}

} // namespace

// Creates a blank entry the first time a club is seen. It does not lock, so the caller must hold
// lock_.
LadderState::Club& LadderState::Of(std::int64_t club) {
    return clubs_[club];
}

// Ids run from kFirstOpponent in list order, here 5401 to 5403, and Challenge accepts exactly that
// range. The strengths of each line are offsets from one number: 52 gives g 42, d 52, m 56, a 54
// and s 47.
Json LadderState::Opponents() const {
    struct Offer {
        const char* name;
        int strength;
        double win, draw, loss;
    };
    constexpr Offer offers[] = {{"Rusty Bolts United", 52, 12, 4, -8},
                                {"Circuit Breakers", 60, 7.5, 0, -4},
                                {"Gearwick Athletic", 67, 15, 5, -3}};
    Json list = Json::array();
    for (std::size_t i = 0; i < std::size(offers); ++i) {
        const auto& offer = offers[i];
        const int s = offer.strength;
        list.push_back(
            {{"club",
              {{"id", kFirstOpponent + static_cast<std::int64_t>(i)},
               {"franchise_id", static_cast<int>(i) + 1},
               {"name", offer.name},
               {"name_medium", offer.name},
               {"manager_name", std::string("Rival ") + std::to_string(i + 1)},
               {"league_type", "ll"},
               {"division", static_cast<int>(i) + 2},
               {"team_strength", {{"g", s - 10}, {"d", s}, {"m", s + 4}, {"a", s + 2}, {"s", s - 5}}}}},
             {"win", offer.win},
             {"draw", offer.draw},
             {"loss", offer.loss}});
    }
    return list;
}

LadderState::Result LadderState::Main(std::int64_t club) {
    std::lock_guard guard(lock_);
    Club& state = Of(club);
    // Opening the ladder page is what ends a pending challenge, so this call changes state
    // although it looks like a read.
    state.matchPending = false;
    Json data{{"rating", kRating},        {"ends_in", kEndsIn},
              {"opponents", Opponents()}, {"global_rank", kOwnWorldRank},
              {"region_rank", 12},        {"franchise_rank", 5},
              {"division_rank", 0}};
    if (HasRewards(club)) {
        Json rewards = Json::array();
        for (const char* type : kClaimTypes)
            if (!state.claimed.contains(type))
                rewards.push_back({{"type", type}, {"reward", {{"amount", kLadderRewardCredits}}}});
        // The "rewards" key is left out once all types are claimed, as it is for a club that has
        // none.
        if (!rewards.empty())
            data["rewards"] = rewards;
    }
    if (state.challenges >= kDailyMaximum)
        data["ladder_max_reached"] = kDailyMaximum;
    return {data, std::nullopt};
}

LadderState::Result LadderState::Challenge(std::int64_t club, const std::optional<std::string>& opponentId) {
    std::lock_guard guard(lock_);
    Club& state = Of(club);
    // The refusals come before any change, so a refused request does not use up a challenge. A
    // pending match is reported even when the daily maximum is also reached.
    if (state.matchPending)
        return {Json::object(), Json("ladder_match_pending")};
    if (state.challenges >= kDailyMaximum)
        return {Json::object(), Json{{"ladder_max_reached", kDailyMaximum}}};
    const auto id = Whole(opponentId, 1 << 30);
    // The 3 is the number of offers in Opponents and has to change with it. The maximum given to
    // Whole, 1 << 30, is above any nine-digit number, so this range does the real check.
    if (!id || *id < kFirstOpponent || *id >= kFirstOpponent + 3)
        return {Json::object(), Json("unknown_opponent")};
    ++state.challenges;
    state.matchPending = true;
    const auto own = ownMatches_.find(club);
    return {{{"match_id", own == ownMatches_.end() ? kLadderMatch : own->second}}, std::nullopt};
}

LadderState::Result LadderState::Claim(std::int64_t club, const std::optional<std::string>& type) {
    std::lock_guard guard(lock_);
    Club& state = Of(club);
    const bool known = type && std::find_if(kClaimTypes.begin(), kClaimTypes.end(),
                                            [&](const char* t) { return *type == t; }) != kClaimTypes.end();
    if (!known || !HasRewards(club) || state.claimed.contains(*type))
        return {Json::object(), Json("nothing_to_claim")};
    // The type is marked as claimed under the same lock as the check, so a doubled request finds
    // it taken. The credits are only reported here; the endpoint handler pays them.
    state.claimed.insert(*type);
    return {{{"success", true}, {"credits", kLadderRewardCredits}}, std::nullopt};
}

std::optional<LadderState::RanksQuery> LadderState::QueryOf(const ApiRequest& request, bool worldTour,
                                                            std::string& error) {
    RanksQuery query;
    query.worldTour = worldTour;
    // The first scope sent as "1" wins, so a request with both "global" and "region" set is ranked
    // globally. With none set, the query keeps its default, "global".
    for (const char* scope : kScopes)
        if (request.Field(scope).value_or("") == "1") {
            query.scope = scope;
            break;
        }
    // The defaults apply to absent fields; one that is present but empty is refused as bad_page.
    // The maxima keep offset + limit small enough for an int, and a limit of 0 is allowed and
    // gives an empty page.
    const auto offset = Whole(request.Field("offset").value_or("0"), 1 << 20);
    const auto limit = Whole(request.Field("limit").value_or("21"), 100);
    if (!offset || !limit) {
        error = "bad_page";
        return std::nullopt;
    }
    query.offset = *offset;
    query.limit = *limit;
    query.season = request.Field("season").value_or("");
    return query;
}

// Takes no lock because it reads no member data; everything comes from the arguments and the
// constants.
LadderState::Result LadderState::Ranks(const Json& ownClub, const RanksQuery& query) const {
    const std::vector<Ranked> all = Ranking(ownClub);
    // own and the pointers in scoped refer to elements of all, so all must stay unchanged while
    // they are in use. The own club is recognised by address, not by id.
    const Ranked& own = all[kOwnWorldRank - 1];
    std::vector<const Ranked*> scoped;
    for (const auto& club : all)
        if (InScope(club, own, query.scope))
            scoped.push_back(&club);
    // Last season's table is the same clubs with other points.
    const int seasonShift = query.season.empty() ? 0 : 7;
    // The rank is the position in the scoped list. Rank 19 has 2000 - 15 * 19 = 1715 points, or
    // 1708 when a season is given.
    auto row = [&](std::size_t index) {
        const int rank = static_cast<int>(index) + 1;
        Json entry{
            {"club", scoped[index]->club}, {"rank", rank}, {"points_season", 2000 - 15 * rank - seasonShift}};
        if (query.worldTour) {
            if (Json reward = WorldTourReward(rank); !reward.is_null())
                entry["reward"] = reward;
        } else {
            entry["reward_credits"] = LadderReward(rank);
        }
        return entry;
    };
    std::size_t ownIndex = 0;
    for (std::size_t i = 0; i < scoped.size(); ++i)
        if (scoped[i] == &own)
            ownIndex = i;
    // Counts the clubs in scope down to the own one, whichever scope the query asked for. For an
    // own region other than "ueu" and "uas", the multiples of 3 up to 57 make its region rank 19.
    auto rankIn = [&](const std::string& scope) {
        int rank = 0;
        for (const auto& club : all) {
            if (!InScope(club, own, scope))
                continue;
            ++rank;
            if (&club == &own)
                break;
        }
        return rank;
    };
    Json ownRanks{{"global", rankIn("global")},
                  {"region", rankIn("region")},
                  {"franchise", rankIn("franchise_id")},
                  {"division", rankIn("division")}};
    Json page = Json::array();
    for (std::size_t i = static_cast<std::size_t>(query.offset);
         i < scoped.size() && i < static_cast<std::size_t>(query.offset + query.limit); ++i)
        page.push_back(row(i));
    // Five rows around the own club: two above and two below where the list allows.
    Json around = Json::array();
    // The index is unsigned, so subtracting 2 near the top would wrap around without this test. At
    // global rank 57 the index is 56, the window starts at 54 and shows ranks 55 to 59. An own
    // club in first place still gets five rows if the list has them.
    const std::size_t first = ownIndex >= 2 ? ownIndex - 2 : 0;
    for (std::size_t i = first; i < scoped.size() && around.size() < 5; ++i)
        around.push_back(row(i));

    Json data{{"own_ranks", ownRanks}};
    if (query.worldTour) {
        data["ranks"] = page;
        data["surrounding_ranks"] = around;
        data["current_season"] = 4;
        data["show_season_tabs"] = true;
        // Ranks does not read the clock; the world tour handler puts the real time in place of
        // this null.
        data["season_end"] = nullptr;
    } else {
        data["ladder"] = page;
        data["own_ladder"] = around;
    }
    return {data, std::nullopt};
}

std::optional<Json> ClubRecordOfToken(const ApiRouter& router, const LoginState& login,
                                      const std::string& token) {
    // A club found through login wins over the world's record. The result is a copy, so the caller
    // does not depend on login or the world keeping theirs.
    if (const Json* club = login.ClubFor(token))
        return *club;
    ApiRequest connect;
    connect.method = "POST";
    connect.endpoint = "public/connect";
    connect.fields = {{"token", token}};
    const World::Found found = router.GetWorld().Find(connect);
    // A reply that was not chosen by value is refused, so the token gets no club from it. The
    // shape checks below go level by level because indexing a const Json by a missing key is
    // undefined.
    if (!found.reply || !found.chosenByValue)
        return std::nullopt;
    const Json& reply = *found.reply;
    if (!reply.contains("data") || !reply["data"].is_object() || !reply["data"].contains("club") ||
        !reply["data"]["club"].is_object())
        return std::nullopt;
    return reply["data"]["club"];
}

void RegisterLadderEndpoints(ApiRouter& router, LoginState& login, LadderState& ladder, ClubStock& stock) {
    auto answer = [](const LadderState::Result& result) {
        return Reply::FromJson({{"data", result.error ? Json(nullptr) : result.data},
                                {"error", result.error ? *result.error : Json(nullptr)}});
    };
    using Operation = std::function<LadderState::Result(std::int64_t, const ApiRequest&)>;
    // answer and operation are locals, so the handler copies them; router and login are held by
    // reference and must outlive the endpoints, as must ladder and stock below.
    auto add = [&router, &login, answer](const std::string& endpoint, Operation operation) {
        router.Register(endpoint, [&router, &login, answer, operation](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            return answer(operation(*club, request));
        });
    };
    add("tournament/get-ladder-main",
        [&ladder](std::int64_t club, const ApiRequest&) { return ladder.Main(club); });
    add("tournament/create-ladder-match", [&ladder](std::int64_t club, const ApiRequest& r) {
        return ladder.Challenge(club, r.Field("opponent_id"));
    });
    // Registered without add because a successful claim also needs the club id and stock for the
    // payment, and sends the balance after it. An error returns before Pay, so a refused claim
    // moves no credits.
    router.Register(
        "tournament/claim-ladder-reward", [&router, &login, &ladder, &stock](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            const auto result = ladder.Claim(*club, request.Field("type"));
            if (result.error)
                return Reply::FromJson({{"data", nullptr}, {"error", *result.error}});
            stock.Pay(*club, LadderState::kLadderRewardCredits);
            return Reply::FromJson(
                {{"data", result.data}, {"error", nullptr}, {"user", {{"credits", stock.Credits(*club)}}}});
        });
    // Both endpoints share one handler that captures worldTour by value, so each keeps its own
    // setting after the loop ends. They resolve the token to the whole club record, not just an
    // id, because Ranks puts that record into the table.
    for (const bool worldTour : {false, true}) {
        const char* endpoint = worldTour ? "world-tour/get-ranks" : "tournament/get-ladder";
        router.Register(endpoint, [&router, &login, &ladder, answer, worldTour](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club =
                token && !token->empty() ? ClubRecordOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            std::string error;
            const auto query = LadderState::QueryOf(request, worldTour, error);
            if (!query)
                return Reply::ApiError(200, error);
            LadderState::Result result = ladder.Ranks(*club, *query);
            // The season end is always four days and one hour after the request, so it moves along
            // with the clock.
            if (worldTour)
                result.data["season_end"] = static_cast<std::int64_t>(std::time(nullptr)) + 4 * 86400 + 3600;
            return answer(result);
        });
    }
}

} // namespace Quorvela::DevServer
