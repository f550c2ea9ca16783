#include "devserver/FirstWorldTour.h"

#include "devserver/TacticsEndpoints.h"

#include <algorithm>
#include <ctime>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr std::array<const char*, FirstWorldTour::kRegions> kRegionCodes{"seu", "sam", "sas"};
constexpr std::array<const char*, 8> kFranchises{"Volt City",  "Piston Port", "Cog Harbour", "Rivet Bay",
                                                 "Spark Vale", "Dynamo Hill", "Ferrum Park", "Anode Town"};

int PointsOf(const std::string& result) {
    const auto dash = result.find('-');
    if (dash == std::string::npos)
        return 0;
    const int own = std::stoi(result.substr(0, dash));
    const int other = std::stoi(result.substr(dash + 1));
    return own > other ? 3 : own == other ? 1 : 0;
}

} // namespace

FirstWorldTour::Tour FirstWorldTour::NewTour() {
    Tour tour;
    tour.started = true;
    for (int r = 0; r < kRegions; ++r) {
        auto& region = tour.regions[r];
        region.code = kRegionCodes[r];
        for (int m = 0; m < kMatchesPerRegion; ++m)
            region.matches[m].franchise =
                1 + (r * kMatchesPerRegion + m) % static_cast<int>(kFranchises.size());
    }
    return tour;
}

FirstWorldTour::Tour FirstWorldTour::SampleTour() {
    Tour tour = NewTour();
    constexpr const char* first[] = {"2-1", "1-1", "3-0", "0-2"};
    for (int m = 0; m < kMatchesPerRegion; ++m) {
        auto& match = tour.regions[0].matches[m];
        match.result = first[m];
        match.points = PointsOf(match.result);
        match.matchId = 700100 + m;
    }
    tour.regions[0].claimed = true;
    constexpr const char* second[] = {"2-0", "1-1"};
    for (int m = 0; m < 2; ++m) {
        auto& match = tour.regions[1].matches[m];
        match.result = second[m];
        match.points = PointsOf(match.result);
        match.matchId = 700110 + m;
    }
    return tour;
}

FirstWorldTour::Tour& FirstWorldTour::Of(std::int64_t club) {
    auto it = tours_.find(club);
    if (it == tours_.end())
        it = tours_.emplace(club, onTour_.contains(club) ? SampleTour() : Tour{}).first;
    return it->second;
}

int FirstWorldTour::Current(const Tour& tour) {
    for (int r = 0; r < kRegions; ++r)
        if (!tour.regions[r].claimed)
            return r;
    return kRegions;
}

Json FirstWorldTour::Rewards() {
    return {{"tier",
             {{{"min_points", 5}, {"gift_rarity", 1}},
              {{"min_points", 9}, {"gift_rarity", 2}},
              {{"min_points", 13}, {"gift_rarity", 3}}}},
            {"grand_prize", {{"gift_rarity", 5}}}};
}

Json FirstWorldTour::TourJson(const Tour& tour, std::int64_t now) const {
    const int current = Current(tour);
    Json regions = Json::array();
    for (int r = 0; r < kRegions; ++r) {
        const auto& region = tour.regions[r];
        Json matches = Json::array();
        int points = 0;
        bool done = true;
        for (const auto& match : region.matches) {
            Json entry{{"franchise",
                        {{"id", match.franchise},
                         {"name", kFranchises[static_cast<std::size_t>(match.franchise - 1)]},
                         {"name_medium", kFranchises[static_cast<std::size_t>(match.franchise - 1)]}}},
                       {"franchise_id", match.franchise},
                       {"match_id", match.matchId},
                       {"points", match.points}};
            if (!match.result.empty())
                entry["result"] = match.result;
            else
                done = false;
            points += match.points;
            matches.push_back(std::move(entry));
        }
        regions.push_back({{"region", region.code},
                           {"available_in", std::max<std::int64_t>(0, region.opensAt - now)},
                           {"matches", matches},
                           {"points", points},
                           {"active", r == current},
                           {"done", done},
                           {"claimed", region.claimed}});
    }
    return regions;
}

FirstWorldTour::Result FirstWorldTour::Get(std::int64_t club, bool start, std::int64_t now) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    if (start && !tour.started)
        tour = NewTour();
    Json data{{"rewards", Rewards()}};
    if (!tour.started) {
        data["next_world_tour"] = 0;
        return {data, std::nullopt};
    }
    data["world_tour"] = TourJson(tour, now);
    if (tour.grandPrizeClaimed)
        data["next_world_tour"] = kNextTourIn;
    return {data, std::nullopt};
}

FirstWorldTour::Result FirstWorldTour::CreateMatch(std::int64_t club) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    const int current = Current(tour);
    if (!tour.started || current >= kRegions)
        return {Json::object(), "no_tour_match"};
    for (auto& match : tour.regions[current].matches)
        if (match.result.empty()) {
            match.matchId = kTourMatch;
            return {{{"match_id", kTourMatch}}, std::nullopt};
        }
    return {Json::object(), "no_tour_match"};
}

FirstWorldTour::Result FirstWorldTour::Claim(std::int64_t club, std::int64_t now) {
    std::lock_guard guard(lock_);
    Tour& tour = Of(club);
    const int current = Current(tour);
    if (!tour.started)
        return {Json::object(), "no_tour"};
    if (current >= kRegions) {
        if (tour.grandPrizeClaimed)
            return {Json::object(), "nothing_to_claim"};
        tour.grandPrizeClaimed = true;
        return {{{"rewards", {{{"type", "credits"}, {"amount", 5 * kChestCredits}}}},
                 {"next_world_tour", kNextTourIn}},
                std::nullopt};
    }
    auto& region = tour.regions[current];
    for (const auto& match : region.matches)
        if (match.result.empty())
            return {Json::object(), "region_not_done"};
    region.claimed = true;
    Json data{{"rewards", {{{"type", "credits"}, {"amount", kChestCredits}}}}};
    if (current + 1 < kRegions) {
        tour.regions[current + 1].opensAt = now + kNextRegionIn;
        data["next_region_available_in"] = kNextRegionIn;
    } else {
        data["next_world_tour"] = kNextTourIn;
    }
    return {data, std::nullopt};
}

void RegisterFirstWorldTourEndpoints(ApiRouter& router, LoginState& login, FirstWorldTour& tour) {
    using Operation = std::function<FirstWorldTour::Result(std::int64_t, const ApiRequest&)>;
    auto add = [&router, &login](const std::string& endpoint, Operation operation) {
        router.Register(endpoint, [&router, &login, operation](const ApiRequest& request) {
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            const auto result = operation(*club, request);
            if (result.error)
                return Reply::ApiError(200, *result.error);
            return Reply::FromJson({{"data", result.data}, {"error", nullptr}});
        });
    };
    add("tournament/get-world-tour", [&tour](std::int64_t club, const ApiRequest& r) {
        return tour.Get(club, r.Field("start").value_or("") == "1", std::time(nullptr));
    });
    add("tournament/create-world-tour-match",
        [&tour](std::int64_t club, const ApiRequest&) { return tour.CreateMatch(club); });
    add("tournament/claim-world-tour-reward",
        [&tour](std::int64_t club, const ApiRequest&) { return tour.Claim(club, std::time(nullptr)); });
}

} // namespace Quorvela::DevServer
