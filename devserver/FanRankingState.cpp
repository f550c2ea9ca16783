/*
 * Computes ranking pages from rank numbers alone, so equal arguments give equal replies and
 * nothing is stored. Standings walks all ranks from best to worst, builds their records, filters
 * by region and then cuts out a page, while ManagerRanks builds just the ranks its page asks for.
 * Both put the caller's own entry at a fixed rank and return it beside the list, even when the
 * page does not reach it. The endpoint turns the token into a club record and the form fields into
 * counts before it calls Standings.
 */
#include "devserver/FanRankingState.h"

#include "devserver/FanZoneState.h"
#include "devserver/LadderState.h"
#include "devserver/Reply.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr std::array<const char*, 8> kRegions{"utk", "seu", "neu", "eeu", "ceu", "ame", "aaa", "row"};
constexpr std::int64_t kFounded = 1767225600; // 1 January 2026

// Of the 45 ranks this marks 9, 18, 27, 36 and 45, so the own franchise at 26 stays active.
bool Inactive(int rank) {
    return rank % 9 == 0;
}

// Rank 1 is the best; the own franchise stands 26th.
std::int64_t FranchiseAt(int rank, std::int64_t own) {
    if (rank == 26)
        return own;
    // Ids must stay unique. If the own id lies within 101 to 145, the rank that would have had it
    // takes 126, which rank 26 leaves free: with own id 130, rank 26 gives 130 and rank 30 gives
    // 126.
    const std::int64_t id = 100 + rank;
    return id == own ? 126 : id;
}

Json Page(const Json& all, int limit, int offset) {
    Json page = Json::array();
    for (int i = offset; i < static_cast<int>(all.size()) && i < offset + limit; ++i)
        page.push_back(all[static_cast<std::size_t>(i)]);
    return page;
}

} // namespace

int FanRanking::Count(const std::optional<std::string>& field, int fallback) {
    int value = 0;
    if (!field || field->empty())
        return fallback;
    // from_chars stops at the first character that is not part of the number, so comparing end
    // with the field's end rejects "12x". A number too large for int sets error and gives the
    // fallback too, while "0" is accepted and means an empty page.
    const auto [end, error] = std::from_chars(field->data(), field->data() + field->size(), value);
    return error == std::errc() && end == field->data() + field->size() && value >= 0 ? value : fallback;
}

Json FanRanking::Standings(const std::string& region, int limit, int offset, std::int64_t ownFranchise) {
    const bool world = region.empty() || region == "world";
    Json all = Json::array();
    Json own;
    // Franchises met so far in each region. The count runs before the region filter, so
    // region_rank is the same in filtered and world lists: ranks 8, 16 and 24 come first in the
    // own region, and the own franchise at 26 gets 4.
    std::array<int, kRegions.size()> regionRanks{};
    for (int rank = 1; rank <= kFranchises; ++rank) {
        const std::int64_t id = FranchiseAt(rank, ownFranchise);
        // The own franchise is pinned to the first region; by its rank it would fall to index 26 %
        // 8 = 2.
        const std::size_t area = id == ownFranchise ? 0 : static_cast<std::size_t>(rank) % kRegions.size();
        const std::string name = FanZoneState::FranchiseName(id);
        Json franchise{{"id", id},
                       {"name", name.empty() ? "Franchise " + std::to_string(id) : name},
                       {"active", !Inactive(rank)},
                       {"reputation", 900 - 19 * rank},
                       {"world_rank", rank},
                       {"region_rank", ++regionRanks[area]},
                       {"won", 60 - rank},
                       {"draw", rank % 7},
                       {"fan_score", 20000 - 412.5 * rank},
                       {"country", kRegions[area]}};
        // Copied before the record may be moved into the list below, and filled whatever the
        // region or page.
        if (id == ownFranchise)
            own = franchise;
        if (world || region == kRegions[area])
            all.push_back(std::move(franchise));
    }
    Json regions = Json::array();
    for (const char* code : kRegions)
        regions.push_back(code);
    return {{"franchises", Page(all, limit, offset)}, {"own", own}, {"regions", regions}};
}

Json FanRanking::ManagerRanks(const Json& ownClub, std::int64_t franchise, int limit, int offset) {
    const std::int64_t ownId = ownClub.value("id", std::int64_t{0});
    const bool isOwn = franchise == ownClub.value("franchise_id", std::int64_t{0});
    const auto club = [&](int rank) {
        const bool own = isOwn && rank == kOwnManagerRank;
        // Ranks stay below 100, so ids of different franchises do not overlap: franchise 3, rank 5
        // gives 7305.
        const std::int64_t id = own ? ownId : 7000 + franchise * 100 + rank;
        Json record{
            {"id", id},
            {"user_id", own ? ownClub.value("user_id", std::int64_t{0}) : 170000 + id},
            {"franchise_id", franchise},
            {"name", own ? ownClub.value("name", "Dev Club") : "Robot Club " + std::to_string(rank)},
            {"manager_name",
             own ? ownClub.value("manager_name", "Dev Manager") : "Manager " + std::to_string(rank)},
            {"manager_country", kRegions[static_cast<std::size_t>(rank) % 2 == 0 ? 1 : 0]},
            {"division", 1 + rank % 9},
            {"league_type", rank <= 5 ? "sl" : "ll"},
            {"rank", rank},
            {"own_club", own},
            {"kit", {{"two_colors_1", "#1E5AA8"}, {"two_colors_2", "#FFD700"}}},
            {"team_strength", {{"a", 150 - rank}, {"m", 140 - rank}, {"d", 130 - rank}, {"g", 120 - rank}}}};
        if (own && ownClub.contains("kit"))
            record["kit"] = ownClub["kit"];
        return record;
    };
    Json clubs = Json::array();
    // Offsets start at 0 and ranks at 1: offset 20 with limit 21 lists ranks 21 to 41, and an
    // offset of 45 lists none.
    for (int rank = offset + 1; rank <= kManagers && rank <= offset + limit; ++rank)
        clubs.push_back(club(rank));
    Json own = club(kOwnManagerRank);
    if (!isOwn) {
        own = club(kOwnManagerRank);
        own["id"] = ownId;
        own["franchise_id"] = ownClub.value("franchise_id", std::int64_t{0});
        own["own_club"] = true;
    }
    return {{"clubs", clubs}, {"own", own}};
}

Json FanRanking::NewClubs(const Json& ownClub, std::int64_t franchise) {
    Json clubs = Json::array();
    for (int i = 0; i < 4; ++i)
        clubs.push_back({{"id", 5800 + franchise * 10 + i},
                         {"user_id", 158000 + franchise * 10 + i},
                         {"name_medium", "Rookie Club " + std::to_string(i + 1)},
                         {"manager_name", "Rookie " + std::to_string(i + 1)},
                         {"manager_country", kRegions[static_cast<std::size_t>(i)]},
                         {"league_type", "ll"},
                         {"division", 9},
                         {"created", kFounded - 86400 * i},
                         {"own_club", false}});
    // Appended last, with a founding time 30 days before kFounded against at most three for the
    // rookies, which keeps the list newest first.
    if (franchise == ownClub.value("franchise_id", std::int64_t{0}))
        clubs.push_back({{"id", ownClub.value("id", std::int64_t{0})},
                         {"user_id", ownClub.value("user_id", std::int64_t{0})},
                         {"name_medium", ownClub.value("name_medium", "Dev Club")},
                         {"manager_name", ownClub.value("manager_name", "Dev Manager")},
                         {"manager_country", "utk"},
                         {"created", kFounded - 86400 * 30},
                         {"own_club", true}});
    return clubs;
}

void RegisterFanRankingEndpoints(ApiRouter& router, LoginState& login) {
    router.Register("club/get-fan-league-standings", [&router, &login](const ApiRequest& request) {
        const auto token = request.Field("token");
        const auto club = token && !token->empty() ? ClubRecordOfToken(router, login, *token) : std::nullopt;
        if (!club)
            return Reply::ApiError(200, "no_club");
        const std::int64_t own = club->value("franchise_id", std::int64_t{3});
        return Reply::FromJson(
            Json{{"data", FanRanking::Standings(request.Field("region").value_or(""),
                                                FanRanking::Count(request.Field("limit"), 21),
                                                FanRanking::Count(request.Field("offset"), 0), own)},
                 {"error", nullptr}});
    });
}

} // namespace Quorvela::DevServer
