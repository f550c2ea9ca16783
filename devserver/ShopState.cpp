#include "devserver/ShopState.h"

#include "devserver/PlayerCardEndpoints.h"

namespace Quorvela::DevServer {

namespace {

using Json = platform::Json;

} // namespace

ShopState ShopState::FromWorld(const World& world) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "shop/get-shop";
    const auto found = world.Find(request);
    if (!found.reply || !found.reply->contains("data") || !(*found.reply)["data"].is_object())
        return ShopState();
    return ShopState((*found.reply)["data"]);
}

const Json* ShopState::Special() const {
    if (!shop_.contains("sections") || !shop_["sections"].is_array())
        return nullptr;
    for (const auto& section : shop_["sections"])
        if (section.is_object() && section.value("section", "") == "special")
            return &section;
    return nullptr;
}

ShopState::Result ShopState::Get(std::int64_t club) const {
    Json data = shop_;
    if (giftClaimed_.contains(club) && data.contains("sections"))
        for (auto& section : data["sections"])
            if (section.is_object() && section.value("section", "") == "special" &&
                section.contains("credits1"))
                section["credits1"]["available"] = false;
    return {data, std::nullopt};
}

ShopState::Result ShopState::Claim(std::int64_t club, const std::optional<std::string>& type,
                                   ClubStock& stock) {
    const Json* special = Special();
    if (!type || !special || !special->contains(*type) ||
        (*type != "credits1" && *type != "chest1" && *type != "chest2"))
        return {nullptr, "unknown_offer"};
    if (*type == "credits1") {
        if (giftClaimed_.contains(club))
            return {nullptr, "already_claimed"};
        giftClaimed_.insert(club);
        stock.Pay(club, kGiftCredits);
        return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", kGiftCredits}}})}}, std::nullopt};
    }
    const Json& chest = (*special)[*type];
    const std::int64_t cost = chest.value("cost", std::int64_t{0});
    if (!stock.Spend(club, cost))
        return {nullptr, "not_enough_credits"};
    // The chest's credits grow with its rarity.
    const std::int64_t amount = kChestCreditsPerRarity * chest.value("rarity", 1);
    stock.Pay(club, amount);
    return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", amount}}})}}, std::nullopt};
}

void RegisterShopEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, ShopState& shop) {
    RegisterClubEndpoint(router, login, stock, "shop/get-shop",
                         [&shop](std::int64_t club, const ApiRequest&) { return shop.Get(club); });
    RegisterClubEndpoint(router, login, stock, "shop/claim-timed-offer",
                         [&shop, &stock](std::int64_t club, const ApiRequest& r) {
                             return shop.Claim(club, r.Field("type"), stock);
                         });
}

} // namespace Quorvela::DevServer
