/*
 * Tracks loyalty subscriptions by club and SKU and pays their daily credits into ClubStock. Of
 * seeds a club's map on first use, so the `now` of that first call fixes when the seeded payouts
 * fall due. After that Start adds a purchase, PayDue uses up days, and Show writes the current
 * state onto the shop its caller passes in, while the stored shop_ serves only as the source of
 * seeds.
 */
#include "devserver/LoyaltyPayouts.h"

#include <algorithm>
#include <functional>

namespace Quorvela::DevServer {

namespace {

using platform::Json;

std::int64_t IntOf(const Json& object, const char* key) {
    const auto at = object.find(key);
    return at != object.end() && at->is_number_integer() ? at->get<std::int64_t>() : 0;
}

std::string SkuOf(const Json& product) {
    const auto at = product.find("sku");
    return at != product.end() && at->is_string() ? at->get<std::string>() : std::string();
}

// The daily amount and the days of a product's "credits" entries.
std::pair<std::int64_t, std::int64_t> DailyOf(const Json& product) {
    std::int64_t daily = 0;
    std::int64_t days = 0;
    if (product.is_object() && product.contains("value") && product["value"].is_array())
        for (const auto& entry : product["value"])
            if (entry.is_object() && entry.value("type", "") == "credits") {
                // Amounts add up while the longest term wins: entries of 50 for 10 days and 20 for
                // 30 days give 70 a day for 30 days.
                daily += std::max<std::int64_t>(0, IntOf(entry, "daily"));
                days = std::max(days, IntOf(entry, "days"));
            }
    return {daily, days};
}

// Every product of the shop's sections.
void EachProduct(Json& shop, const std::function<void(Json&)>& visit) {
    if (!shop.is_object() || !shop.contains("sections") || !shop["sections"].is_array())
        return;
    for (auto& section : shop["sections"])
        if (section.is_object() && section.contains("products") && section["products"].is_array())
            for (auto& product : section["products"])
                if (product.is_object())
                    visit(product);
}

} // namespace

LoyaltyPayouts::LoyaltyPayouts(Json shop, const Json& clubs) : shop_(std::move(shop)) {
    clubSubscriptions_ =
        clubs.is_object() && clubs.contains("subscriptions") && clubs["subscriptions"].is_array()
            ? clubs["subscriptions"]
            : Json::array();
}

bool LoyaltyPayouts::IsLoyalty(const Json& product) {
    const auto [daily, days] = DailyOf(product);
    return daily > 0 && days > 0;
}

std::map<std::string, LoyaltyPayouts::Subscription>& LoyaltyPayouts::Of(std::int64_t club, std::int64_t now) {
    auto [it, added] = clubs_.try_emplace(club);
    if (!added)
        return it->second;
    auto& subscriptions = it->second;
    // The shop's running products come first; a missing "can_buy" counts as not for sale.
    EachProduct(shop_, [&](Json& product) {
        if (!IsLoyalty(product) || product.value("can_buy", false) || IntOf(product, "days_left") < 1)
            return;
        // "last_payout" is an age in seconds: 90000 puts the last payment more than a day back, so
        // the next PayDue pays. A negative age counts as 0, which keeps lastPaidAt from lying in
        // the future.
        subscriptions[SkuOf(product)] = {.daily = DailyOf(product).first,
                                         .daysLeft = IntOf(product, "days_left"),
                                         .lastPaidAt =
                                             now - std::max<std::int64_t>(0, IntOf(product, "last_payout"))};
    });
    // The club's own entries come second so that they replace a shop seed of the same SKU; 0 days
    // left marks that subscription as finished. An entry whose SKU matches no loyalty product in
    // the shop adds nothing.
    for (const auto& own : clubSubscriptions_) {
        if (!own.is_object() || IntOf(own, "club") != club)
            continue;
        const std::string sku = SkuOf(own);
        EachProduct(shop_, [&](Json& product) {
            if (SkuOf(product) != sku || !IsLoyalty(product))
                return;
            subscriptions[sku] = {.daily = DailyOf(product).first,
                                  .daysLeft = std::max<std::int64_t>(0, IntOf(own, "days_left")),
                                  .lastPaidAt = now - std::max<std::int64_t>(0, IntOf(own, "last_payout"))};
        });
    }
    return subscriptions;
}

void LoyaltyPayouts::Start(std::int64_t club, const Json& product, std::int64_t now) {
    // A finished subscription stays in the map with daysLeft 0, so it passes this check and the
    // assignment below restarts it with a full term.
    if (!IsLoyalty(product) || Running(club, SkuOf(product), now))
        return;
    const auto [daily, days] = DailyOf(product);
    Of(club, now)[SkuOf(product)] = {.daily = daily, .daysLeft = days, .lastPaidAt = now};
}

bool LoyaltyPayouts::Running(std::int64_t club, const std::string& sku, std::int64_t now) {
    const auto& subscriptions = Of(club, now);
    const auto it = subscriptions.find(sku);
    return it != subscriptions.end() && it->second.daysLeft > 0;
}

std::int64_t LoyaltyPayouts::PayDue(std::int64_t club, std::int64_t now, ClubStock& stock) {
    std::int64_t paid = 0;
    for (auto& [sku, subscription] : Of(club, now)) {
        if (subscription.daysLeft < 1 || now - subscription.lastPaidAt < kDay)
            continue;
        stock.Pay(club, subscription.daily);
        paid += subscription.daily;
        --subscription.daysLeft;
        // The day is counted from this login, so missed days are not made up at once: with 100 a
        // day, 5 days left and the last payment three days ago, one call pays 100, leaves 4 days
        // and makes the next payout due a day from now.
        subscription.lastPaidAt = now;
    }
    return paid;
}

void LoyaltyPayouts::Show(std::int64_t club, std::int64_t now, Json& shop) {
    const auto& subscriptions = Of(club, now);
    EachProduct(shop, [&](Json& product) {
        const auto it = subscriptions.find(SkuOf(product));
        if (it == subscriptions.end())
            return;
        const Subscription& subscription = it->second;
        product["daily_payout"] = subscription.daily;
        product["last_payout"] = std::max<std::int64_t>(0, now - subscription.lastPaidAt);
        product["days_left"] = subscription.daysLeft;
        // A finished subscription leaves "can_buy" as the passed shop had it.
        if (subscription.daysLeft > 0)
            product["can_buy"] = false;
    });
}

} // namespace Quorvela::DevServer
