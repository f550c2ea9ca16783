#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/World.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The shop for the server's run: the world's shop (replies/shop/get-shop.json) with each club's
// bi-weekly gift, claimable once, and two credit chests bought with the club's credits (ClubStock). Values
// in, values out; an error changes nothing.
class ShopState {
public:
    static constexpr std::int64_t kGiftCredits = 250;
    static constexpr std::int64_t kChestCreditsPerRarity = 120;

    explicit ShopState(platform::Json shop = platform::Json::object()) : shop_(std::move(shop)) {}
    static ShopState FromWorld(const World& world);

    using Result = ClubStock::Result;

    // "shop/get-shop": the world's "data", the gift unavailable once the club claimed it.
    Result Get(std::int64_t club) const;
    // "shop/claim-timed-offer": "credits1" the gift, "chest1" and "chest2" the chests, with their rewards
    // in token form. Errors: "unknown_offer", "already_claimed", "not_enough_credits".
    Result Claim(std::int64_t club, const std::optional<std::string>& type, ClubStock& stock);

private:
    const platform::Json* Special() const;

    platform::Json shop_;
    std::set<std::int64_t> giftClaimed_;
};

void RegisterShopEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, ShopState& shop);

} // namespace Quorvela::DevServer
