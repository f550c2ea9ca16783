#include "devserver/TrainingState.h"

#include "devserver/FormFields.h"
#include "devserver/PlayerCardEndpoints.h"

#include <cmath>
#include <utility>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

double OneDecimal(double value) {
    return std::round(value * 10.0) / 10.0;
}

double NumberOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

} // namespace

TrainingState::Result TrainingState::Get(std::int64_t club, std::int64_t now) {
    auto& state = clubs_[club];
    const std::int64_t seconds = state.nextTraining > now ? state.nextTraining - now : 0;
    return {Json{{"can_train", seconds == 0}, {"seconds", seconds}, {"skip_cost", kSkipCost}}, std::nullopt};
}

Json TrainingState::Trained(const Json& player, std::size_t index, int result, Json& increases) {
    const double factor = result / 100.0;
    Json after = player;
    after["ai"] = OneDecimal(NumberOf(player, "ai") + (0.5 + 0.25 * static_cast<double>(index % 4)) * factor);
    if (auto skills = after.find("skills"); skills != after.end() && skills->is_array())
        for (auto& skill : *skills)
            if (skill.is_number())
                skill = OneDecimal(skill.get<double>() + 0.2 * factor);
    increases = Json{{"a", 0}, {"m", 0}, {"d", 0}, {"g", 0}};
    const bool keeper = player.value("is_gk", false);
    static constexpr int kLineGains[] = {1, 2, 0, 3};
    auto& sums = after["skill_sum"];
    if (!sums.is_object())
        sums = Json::object();
    auto raise = [&](const char* key, int base) {
        const int gain = static_cast<int>(std::lround(base * factor));
        sums[key] = static_cast<int>(NumberOf(sums, key)) + gain;
        increases[key] = gain;
    };
    if (keeper) {
        raise("g", 2);
    } else {
        raise("a", kLineGains[index % 4]);
        raise("m", kLineGains[(index + 1) % 4]);
        raise("d", kLineGains[(index + 2) % 4]);
    }
    return after;
}

TrainingState::Result TrainingState::Run(std::int64_t club, const std::optional<std::string>& minigame,
                                         const std::optional<std::string>& skip, std::int64_t now) {
    const bool skipping = skip && *skip == "1";
    const auto result = WholeNumber(minigame);
    if (!skipping && (!result || *result < kLowestResult || *result > kBestResult))
        return {Json(nullptr), "invalid_minigame"};
    auto& state = clubs_[club];
    if (state.nextTraining > now)
        return {Json(nullptr), "training_not_ready"};
    if (skipping && !stock_.Spend(club, kSkipCost))
        return {Json(nullptr), "not_enough_credits"};
    const int applied = skipping ? kBestResult : static_cast<int>(*result);
    Json& players = squads_.Squad(club)["players"];
    Json before = Json::array(), after = Json::array(), gains = Json::object();
    if (players.is_array())
        for (std::size_t i = 0; i < players.size(); ++i) {
            Json& player = players[i];
            if (!player.is_object() || player.value("is_empty", false))
                continue;
            Json increases;
            Json trained = Trained(player, before.size(), applied, increases);
            before.push_back(player);
            gains[std::to_string(player.value("id", std::int64_t{0}))] = {{"skill_sum_increases", increases}};
            player = trained;
            after.push_back(std::move(trained));
        }
    state.before = before;
    state.after = after;
    state.gains = gains;
    state.nextTraining = now + kWaitSeconds;
    return {Json{{"players_before", std::move(before)}, {"players_after", std::move(after)}}, std::nullopt};
}

TrainingState::Result TrainingState::Report(std::int64_t club) {
    const auto& state = clubs_[club];
    return {Json{{"players_before", state.before}, {"players_after", state.after}, {"gains", state.gains}},
            std::nullopt};
}

void RegisterTrainingEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                               TrainingState& training, std::function<std::int64_t()> now) {
    auto add = [&router, &login, &stock](const std::string& endpoint, ClubOperation operation) {
        RegisterClubEndpoint(router, login, stock, endpoint, std::move(operation));
    };
    add("training/get-training",
        [&training, now](std::int64_t club, const ApiRequest&) { return training.Get(club, now()); });
    add("training/run-training", [&training, now](std::int64_t club, const ApiRequest& r) {
        return training.Run(club, r.Field("minigame"), r.Field("skip"), now());
    });
    add("training/get-training-report",
        [&training](std::int64_t club, const ApiRequest&) { return training.Report(club); });
}

} // namespace Quorvela::DevServer
