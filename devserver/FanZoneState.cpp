/*
 * Answers fan section and league requests from fixed tables and arithmetic on ranks; the one thing
 * that changes here is the record of claims. An endpoint call resolves the token to a club record,
 * runs one operation on it and wraps the result with the club's credits. FanRanks and FanLeague
 * read the claims to decide which chests to show as claimable, and Claim records a claim before it
 * pays through ClubStock. The reward type strings link the three, so they must match in all of
 * them.
 */
#include "devserver/FanZoneState.h"

#include "devserver/FanRankingState.h"
#include "devserver/LadderState.h"
#include "devserver/Reply.h"
#include "devserver/TacticsEndpoints.h"

#include <array>
#include <functional>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr std::array<const char*, FanZoneState::kFranchises> kNames{
    "Iron Harbour", "Volt City",     "Dev Circuit",     "Copper Coast",  "Neon Park",
    "Steel Rovers", "Rust Valley",   "Chrome Athletic", "Quartz United", "Silicon Wanderers",
    "Gear Town",    "Piston Albion", "Cobalt Rangers",  "Magnet County", "Titan Borough",
    "Servo Villa",  "Diode Hotspur", "Laser Forest",    "Turbine North", "Alloy Orient"};
// The league's table, best first: the franchise ids by rank.
constexpr std::array<int, FanZoneState::kFranchises> kTable{7, 12, 1, 3,  5, 9,  14, 2,  18, 11,
                                                            4, 16, 6, 20, 8, 13, 10, 19, 15, 17};
constexpr std::int64_t kOwnFranchise = 3;

// Gives 1 to 20 by position in kTable, such as 1 for franchise 7 and 4 for franchise 3; 0 means
// the id is not in the table.
int RankOf(std::int64_t franchise) {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i] == franchise)
            return static_cast<int>(i) + 1;
    return 0;
}

// A missing or non-integer field, such as null, gives the default instead of making get throw.
std::int64_t OwnFranchiseOf(const Json& ownClub) {
    const auto it = ownClub.find("franchise_id");
    return it != ownClub.end() && it->is_number_integer() ? it->get<std::int64_t>() : kOwnFranchise;
}

// Steps four ids ahead and wraps within 1 to 20, so no franchise meets itself: 3 meets 7, 16 meets
// 20 and 17 meets 1.
std::int64_t OpponentOf(std::int64_t franchise) {
    return (franchise + 3) % FanZoneState::kFranchises + 1;
}

Json FranchiseRecord(std::int64_t id) {
    const std::string name = FanZoneState::FranchiseName(id);
    return {{"id", id}, {"name", name + " FC"}, {"name_medium", name}, {"name_short", name.substr(0, 3)}};
}

// The id must not be negative, as it picks the array index. Ids five apart share a colour: 3 and 8
// both use index 3.
Json Kit(std::int64_t franchise) {
    static const char* colours[] = {"#1E5AA8", "#B22222", "#2E8B57", "#DAA520", "#6A0DAD"};
    return {{"two_colors_1", colours[franchise % 5]}, {"two_colors_2", "#FFFFFF"}};
}

// Ranks 1 and 2 are in "sl", division 2; the others cycle through divisions 3 to 5, so rank 4
// gives 3 + 1 = 4.
Json Manager(std::int64_t id, const std::string& name, int rank, std::int64_t franchise) {
    return {{"id", id},
            {"manager_name", name},
            {"league_type", rank <= 2 ? "sl" : "ll"},
            {"division", rank <= 2 ? 2 : 3 + rank % 3},
            {"kit", Kit(franchise)},
            {"region", "utk"},
            {"ranks", {{"franchise", rank}}}};
}

} // namespace

// Ids start at 1 and the array at 0. The empty result doubles as the test for an unknown id:
// FanRanks turns it into an error, FanRanking::Standings into a generic name.
std::string FanZoneState::FranchiseName(std::int64_t id) {
    return id >= 1 && id <= kFranchises ? kNames[static_cast<std::size_t>(id - 1)] : std::string();
}

ClubStock::Result FanZoneState::FanRanks(const Json& ownClub, std::int64_t franchiseId) {
    const std::int64_t own = OwnFranchiseOf(ownClub);
    const std::int64_t franchise = franchiseId == 0 ? own : franchiseId;
    if (FranchiseName(franchise).empty())
        return {Json(nullptr), "unknown_franchise"};
    const bool isOwn = franchise == own;
    Json clubs = Json::array();
    if (isOwn) {
        Json first = Manager(ownClub.value("id", std::int64_t{0}),
                             ownClub.value("manager_name", "Dev Manager"), 1, franchise);
        if (const auto kit = ownClub.find("kit"); kit != ownClub.end())
            first["kit"] = *kit;
        first["region"] = ownClub.value("region", "utk");
        clubs.push_back(first);
    }
    // A rival lists eight managers, more than its section shows.
    const int others = isOwn ? 4 : 8;
    for (int i = 0; i < others; ++i) {
        // Taken from the list's length, so these managers start at 2 behind the own club and at 1
        // in another franchise's section.
        const int rank = static_cast<int>(clubs.size()) + 1;
        clubs.push_back(Manager(5600 + franchise * 10 + i,
                                FranchiseName(franchise) + " Boss " + std::to_string(rank), rank, franchise));
    }
    Json newest = Json::array();
    for (int i = 0; i < 4; ++i)
        newest.push_back({{"id", 5800 + franchise * 10 + i},
                          {"manager_name", "Rookie " + std::to_string(i + 1)},
                          {"league_type", "ll"},
                          {"division", 9}});
    const std::int64_t opponent = OpponentOf(franchise);
    // The finals club's own franchise has won its duel; the chest waits until claimed.
    const bool duelWon = isOwn && ownClub.value("id", std::int64_t{0}) == kWinningClub &&
                         !Claimed(ownClub.value("id", std::int64_t{0}), "fan");
    Json quest{{"type", isOwn ? "competitive_goals" : "dna_draws"},
               {"score", isOwn ? Json::array({42, 37}) : Json::array({12, 30})},
               {"ends", kDuelEndsIn},
               {"replace", {{"[opponent]", FranchiseName(opponent)}, {"[rarity]", "3"}}}};
    // The own franchise stands where the franchise ranking lists it, in the world and in its region.
    const Json listed = isOwn ? FanRanking::Standings("", 0, 0, franchise)["own"] : Json();
    // For another franchise listed is null and the league table's rank is used. There two
    // neighbouring ranks share a region rank: franchise 12 has rank 2 and (2 + 1) / 2 = 1.
    const auto listedRank = [&listed](const char* key, int otherwise) {
        return listed.is_object() ? listed.value(key, otherwise) : otherwise;
    };
    Json data{{"franchise", FranchiseRecord(franchise)},
              {"rank_info",
               {{"clubs_count", isOwn ? 128 : 49},
                {"world_rank", listedRank("world_rank", RankOf(franchise))},
                {"region_rank", listedRank("region_rank", (RankOf(franchise) + 1) / 2)},
                {"clubs_ranks", {{"clubs", clubs}}}}},
              {"new_clubs", newest},
              {"quest_info",
               {{"quest", quest},
                {"rewards", Json::array({{{"rarity", 3}, {"claimable", duelWon}}})},
                {"franchises", Json::array({FranchiseRecord(franchise), FranchiseRecord(opponent)})}}}};
    return {data, std::nullopt};
}

ClubStock::Result FanZoneState::FanLeague(const Json& ownClub) {
    const std::int64_t club = ownClub.value("id", std::int64_t{0});
    Json standings = Json::array();
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        // "p" is three points a win plus one a draw, so it must change together with "won" and
        // "draw": rank 1 has 29 wins, 3 draws and 90 points. The last rank has a fixed reputation
        // of 42, where the formula would give 100.
        standings.push_back({{"id", kTable[i]},
                             {"name", FranchiseName(kTable[i])},
                             {"won", 30 - rank},
                             {"draw", rank % 5 + 2},
                             {"p", std::to_string(3 * (30 - rank) + rank % 5 + 2)},
                             {"rank", rank},
                             {"reputation", rank == kFranchises ? 42 : 400 - 15 * rank},
                             {"season_goal", 5000},
                             {"fan_score", 10000 - 370 * rank}});
    }
    const bool personalOpen = !Claimed(club, "personal");
    Json data{
        {"data", {{"standings", standings}}},
        {"tournament_countdown", kSeasonEndsIn},
        {"rewards",
         {{"personal", {{"claimable", personalOpen}, {"gift_rarity", 4}}},
          {"team", {{"claimable", club == kWinningClub && !Claimed(club, "team")}, {"gift_rarity", 5}}}}},
        {"personal_score", {{"points", 1250}, {"franchise_points", 980.5}}}};
    return {data, std::nullopt};
}

// Uses find so that asking about a club adds no entry. It must not be called with lock_ held,
// since a std::mutex cannot be locked twice by one thread.
bool FanZoneState::Claimed(std::int64_t club, const std::string& type) {
    std::lock_guard guard(lock_);
    const auto it = claimed_.find(club);
    return it != claimed_.end() && it->second.contains(type);
}

ClubStock::Result FanZoneState::Claim(std::int64_t club, const std::optional<std::string>& rewardType) {
    if (!rewardType || (*rewardType != "fan" && *rewardType != "personal" && *rewardType != "team"))
        return {Json(nullptr), "unknown_reward_type"};
    {
        std::lock_guard guard(lock_);
        // insert tests and records in one step under the lock, so of two simultaneous claims one
        // goes on to the payment and the other gets this error.
        if (!claimed_[club].insert(*rewardType).second)
            return {Json(nullptr), "already_claimed"};
    }
    // Comes after the claim is on record, so a repeated claim of the same type does not get here,
    // and after the block has released lock_, which is therefore not held during the call into
    // ClubStock.
    stock_.Pay(club, kRewardCredits);
    return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", kRewardCredits}}})}}, std::nullopt};
}

void RegisterFanZoneEndpoints(ApiRouter& router, LoginState& login, FanZoneState& fanZone, ClubStock& stock) {
    using Operation = std::function<ClubStock::Result(const Json&, const ApiRequest&)>;
    // Wraps an operation in the steps the endpoints share. The handler keeps its own copy of
    // operation, which would otherwise end with this call; router, login and stock are references
    // and must outlive the handler.
    auto add = [&router, &login, &stock](const std::string& endpoint, Operation operation) {
        router.Register(endpoint, [&router, &login, &stock, operation](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club =
                token && !token->empty() ? ClubRecordOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            // Runs before Credits is read below, so the reply to a claim shows the balance after
            // the payment.
            const auto result = operation(*club, request);
            const std::int64_t id = club->value("id", std::int64_t{0});
            return Reply::FromJson(Json{{"data", result.error ? Json(nullptr) : result.data},
                                        {"error", result.error ? Json(*result.error) : Json(nullptr)},
                                        {"user", {{"credits", stock.Credits(id)}}}});
        });
    };
    add("club/get-club-fan-ranks", [&fanZone](const Json& club, const ApiRequest& request) {
        const auto field = request.Field("franchise_id");
        std::int64_t franchise = 0;
        // An absent or empty field means 0, the own franchise. stoll throws when the text starts
        // with no number or the number is out of range, and both give the same error as an unknown
        // id.
        try {
            franchise = field && !field->empty() ? std::stoll(*field) : 0;
        } catch (const std::exception&) {
            return ClubStock::Result{Json(nullptr), "unknown_franchise"};
        }
        auto result = fanZone.FanRanks(club, franchise);
        // The manager ranking and the newest managers ask for pages of a longer list.
        if (!result.error && request.Field("limit")) {
            // Read from the result because the request may have said 0, which FanRanks has
            // resolved to the real id.
            const std::int64_t shown = result.data["franchise"].value("id", std::int64_t{0});
            result.data["rank_info"]["clubs_ranks"] =
                FanRanking::ManagerRanks(club, shown, FanRanking::Count(request.Field("limit"), 21),
                                         FanRanking::Count(request.Field("offset"), 0));
        }
        // Replaces the short list from FanRanks with fuller records under the same ids, plus the
        // own club when its own franchise is shown.
        if (!result.error)
            result.data["new_clubs"] =
                FanRanking::NewClubs(club, result.data["franchise"].value("id", std::int64_t{0}));
        return result;
    });
    add("tournament/get-fan-league",
        [&fanZone](const Json& club, const ApiRequest&) { return fanZone.FanLeague(club); });
    add("tournament/claim-fan-league-reward", [&fanZone](const Json& club, const ApiRequest& request) {
        return fanZone.Claim(club.value("id", std::int64_t{0}), request.Field("reward_type"));
    });
}

} // namespace Quorvela::DevServer
