#pragma once
#include "devserver/ClubStock.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <string>

namespace Quorvela::DevServer {

// The clubs' loyalty subscriptions for the server's run. A loyalty product pays its "credits" "amount"
// at once (the purchase's grant) and then its "daily" amount for "days" days: a payout falls due a day
// after the last one and is paid into the club's balance when the manager next starts the game (the
// login), one payout per login. Every club starts with the running subscriptions of the world's shop (a
// loyalty product that cannot be bought and has "days_left", last paid "last_payout" seconds before the
// club's first look); store/loyalty.json may give a club its own. Times are Unix seconds.
class LoyaltyPayouts {
public:
    static constexpr std::int64_t kDay = 86400;

    // The world's shop "data" and the clubs' own subscriptions
    // ({"subscriptions": [{"club", "sku", "days_left", "last_payout"}]}).
    explicit LoyaltyPayouts(platform::Json shop = platform::Json::object(),
                            const platform::Json& clubs = platform::Json::object());

    // True for a product that pays daily ("credits" entries with "daily" and "days").
    static bool IsLoyalty(const platform::Json& product);
    // A loyalty product bought: its first daily payout falls due a day from now. A product already
    // running is left as it is.
    void Start(std::int64_t club, const platform::Json& product, std::int64_t now);
    // True while the club's subscription to the product has payouts left.
    bool Running(std::int64_t club, const std::string& sku, std::int64_t now);
    // The login: each subscription whose payout is due pays its daily amount once; answers the credits
    // paid.
    std::int64_t PayDue(std::int64_t club, std::int64_t now, ClubStock& stock);
    // The shop's "data" as the club sees it: a running subscription's product cannot be bought and
    // carries "daily_payout", "last_payout" (seconds since) and "days_left"; a finished one has
    // "days_left" 0.
    void Show(std::int64_t club, std::int64_t now, platform::Json& shop);

private:
    struct Subscription {
        std::int64_t daily = 0;
        std::int64_t daysLeft = 0;
        std::int64_t lastPaidAt = 0;
    };
    // By SKU.
    std::map<std::string, Subscription>& Of(std::int64_t club, std::int64_t now);

    platform::Json shop_;
    platform::Json clubSubscriptions_;
    std::map<std::int64_t, std::map<std::string, Subscription>> clubs_;
};

} // namespace Quorvela::DevServer
