/*
 * Keeps promotion codes and claims per token in memory and answers the social endpoints. Handing
 * out a code stores it under the token, and the games reply later lays the stored codes over its
 * fixed sample ones. A claim marks the token first and the endpoint then pays the reward into the
 * club's stock, so the two steps are joined in the handler and not in the class. The club search
 * uses none of this state and reads the directory alone.
 */
#include "devserver/PromoCodes.h"

#include "devserver/TacticsEndpoints.h"

#include <algorithm>
#include <cctype>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

constexpr const char* kCodeGames[] = {"trvl", "pellar", "vm"};

std::string Lower(std::string text) {
    // The character is taken as unsigned because tolower is undefined for negative values, which a
    // plain char can hold for bytes beyond ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

Reply Answer(const PromoCodes::Result& result) {
    if (result.error)
        return Reply::ApiError(200, *result.error);
    return Reply::FromJson({{"data", result.data}, {"error", nullptr}});
}

} // namespace

Json PromoCodes::Games(const std::string& token) {
    std::lock_guard guard(lock_);
    State& state = tokens_[token];
    Json codes = Json::object();
    // Tarvoline's code was handed out before; Vornic Manager's was used there and stays on show.
    codes["trvl"] = {{"code", "QRV-TRVL-7F3K"}, {"claimed", false}, {"show", true}};
    codes["vm"] = {{"code", "QRV-VM-2B8Q"}, {"claimed", true}, {"show", true}};
    // Runs after the fixed entries so that a stored code replaces the sample one: once "trvl" has
    // been asked for, its entry shows QRV-TRVL-2026.
    for (const auto& [game, code] : state.codes)
        codes[game] = {{"code", code}, {"claimed", false}, {"show", true}};
    return {{"games",
             {{"pellar",
               {{"claimable", !state.pellarClaimed},
                {"claimed", state.pellarClaimed},
                {"reward", kPellarReward}}},
              {"trvl", {{"claimable", true}, {"claimed", false}, {"reward", 250}}},
              {"nestrum", {{"claimable", false}, {"claimed", true}, {"reward", 300}}}}},
            {"promos_enabled", {"trvl", "pellar", "vm"}},
            {"promo_codes", codes}};
}

PromoCodes::Result PromoCodes::Code(const std::string& token, const std::optional<std::string>& game) {
    if (!game || std::find(std::begin(kCodeGames), std::end(kCodeGames), *game) == std::end(kCodeGames))
        return {Json::object(), "unknown_game"};
    std::lock_guard guard(lock_);
    State& state = tokens_[token];
    // An existing entry is left alone, so asking again for the same game returns the code stored
    // the first time.
    auto [it, made] = state.codes.try_emplace(*game, "QRV-" + Upper(*game) + "-2026");
    return {{{"promo", {{"code", it->second}}}}, std::nullopt};
}

PromoCodes::Result PromoCodes::Claim(const std::string& token, const std::optional<std::string>& game,
                                     const std::optional<std::string>& code) {
    // One lock spans the check and the setting of the flag; without it two claims at the same
    // moment could both pass and both be paid.
    std::lock_guard guard(lock_);
    State& state = tokens_[token];
    // The code is compared exactly, case included, and before the flag, so a wrong code answers
    // "invalid_code" even after a successful claim.
    if (!game || *game != "pellar" || !code || *code != kSampleCode)
        return {Json::object(), "invalid_code"};
    if (state.pellarClaimed)
        return {Json::object(), "already_claimed"};
    state.pellarClaimed = true;
    return {{{"success", true}, {"rewards", {{{"type", "credits"}, {"amount", kPellarReward}}}}},
            std::nullopt};
}

// The handlers keep references to the objects passed in, the directory included, so these must
// outlive the handlers.
void RegisterSocialEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, PromoCodes& promos,
                             const Json& directory) {
    router.Register("user/get-promo-games", [&promos](const ApiRequest& request) {
        return Reply::FromJson(
            {{"data", promos.Games(request.Field("token").value_or(""))}, {"error", nullptr}});
    });
    router.Register("user/get-promo-code", [&promos](const ApiRequest& request) {
        return Answer(promos.Code(request.Field("token").value_or(""), request.Field("game")));
    });
    router.Register("user/claim-promo", [&router, &login, &stock, &promos](const ApiRequest& request) {
        const std::string token = request.Field("token").value_or("");
        const auto result = promos.Claim(token, request.Field("game"), request.Field("code"));
        if (!result.error)
            if (const auto club = ClubOfToken(router, login, token))
                stock.Pay(*club, PromoCodes::kPellarReward);
        return Answer(result);
    });
    router.Register("club/search", [&directory](const ApiRequest& request) {
        const std::string wanted = Lower(request.Field("q").value_or(""));
        Json clubs = Json::array();
        // An empty search text would be found at position 0 of each name and list the whole
        // directory, so it gives an empty list instead.
        if (!wanted.empty() && directory.is_array())
            for (const auto& club : directory)
                if (Lower(club.value("name", "")).find(wanted) != std::string::npos ||
                    Lower(club.value("manager_name", "")).find(wanted) != std::string::npos)
                    clubs.push_back(club);
        return Reply::FromJson({{"data", {{"clubs", clubs}}}, {"error", nullptr}});
    });
    router.Register("user/claim-friend-gifts", [](const ApiRequest&) {
        return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
    });
}

} // namespace Quorvela::DevServer
