#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/LoyaltyPayouts.h"
#include "devserver/MatchCardStock.h"
#include "devserver/ResearchState.h"
#include "devserver/World.h"

#include "platform/engine/Json.h"
#include "platform/net/ReceiptSignature.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The shop for the server's run: the world's shop (replies/shop/get-shop.json) with each club's
// bi-weekly gift, claimable once, two credit chests bought with the club's credits (ClubStock), and the
// store's purchases: a receipt of the client's sandbox store names the product it paid for, and is
// granted once, the product's contents going into the club's state. Values in, values out; an error
// changes nothing.
class ShopState {
public:
    static constexpr std::int64_t kGiftCredits = 250;
    static constexpr std::int64_t kChestCreditsPerRarity = 120;

    explicit ShopState(platform::Json shop = platform::Json::object(),
                       const platform::Json& subscriptions = platform::Json::object())
        : shop_(shop), loyalty_(std::move(shop), subscriptions) {}
    static ShopState FromWorld(const World& world);

    using Result = ClubStock::Result;

    // "shop/get-shop": the world's "data", the gift unavailable once the club claimed it, the loyalty
    // products as the club's subscriptions stand.
    Result Get(std::int64_t club, std::int64_t now);
    // "shop/claim-timed-offer": "credits1" the gift, "chest1" and "chest2" the chests, with their rewards
    // in token form. Errors: "unknown_offer", "already_claimed", "not_enough_credits".
    Result Claim(std::int64_t club, const std::optional<std::string>& type, ClubStock& stock);

    // "shop/validate-payment": the purchase's "data" ({"purchase": {"success": true, "rewards": [...]}})
    // with the rewards granted, or an error key with {"purchase": {"success": false}}. A payload is
    // "sandbox-" + SKU + ":" + the purchase's own id + ":" + the signature of what precedes it under the
    // key shared with the client's sandbox store (platform::ReceiptSignature); its SKU sells the shop's
    // product of that "sku". A payload unsigned, signed under another key or without a key set here,
    // longer than kLongestPayload, or with a transaction id longer than kLongestTransaction is
    // "receipt_invalid". A grant is remembered by its signature alone.
    // Each payload is granted once; the same payload sent again with the transaction id it was granted
    // under (a store delivering a purchase whose confirmation was lost) answers that grant again and
    // grants nothing. Errors: "receipt_invalid" (no such payload or product), "product_unavailable" (a
    // product that cannot be bought), "receipt_already_used" (a payload granted before, sent without
    // its transaction id or under another one), "too_many_purchases" (the server's memory is full).
    Result Validate(std::int64_t club, const std::optional<std::string>& payload,
                    const std::optional<std::string>& transaction, ClubStock& stock, ResearchState& research,
                    MatchCardStock& cards, std::int64_t now);
    // The login: the loyalty payouts due are paid into the club's balance; answers the credits paid.
    std::int64_t PayLoyalty(std::int64_t club, std::int64_t now, ClubStock& stock) {
        return loyalty_.PayDue(club, now, stock);
    }
    // The shop's sample club: the hub's engagement offers it a bonus offer at its third visit and the
    // store at its fourth (the first two are the login and the login gift's claim, whose modals would
    // cover them); every other club and visit get the world's engagement.
    static constexpr std::int64_t kShopClub = 5007;
    static constexpr int kBonusOfferVisit = 3;
    static constexpr int kShowStoreVisit = 4;
    // The home club of the sample world: its hub's engagement asks for the app's rating at the second
    // visit (the first carries the login gift's modal).
    static constexpr std::int64_t kHomeClub = 5013;
    static constexpr int kAppRatingVisit = 2;
    std::optional<platform::Json> Engagement(std::int64_t club, const std::string& decisionPoint);

    static constexpr std::size_t kLongestPayload = 256;
    static constexpr std::size_t kLongestTransaction = 128;
    // The key sandbox receipts are signed with; none refuses every receipt.
    void SetSigningKey(std::optional<std::string> key) { signingKey_ = std::move(key); }

    // The most purchases the server remembers; beyond it purchases are refused, never forgotten, so
    // that no receipt can be granted twice.
    static constexpr std::size_t kMaxPurchases = 100000;
    // The DNA a "dna" entry grants, one per amount, in turn: robots of no marked personality, so that a
    // pack opens without the first-personality announcements.
    static constexpr std::int64_t kPurchaseDna[] = {503, 311, 506, 510, 513, 516, 519};
    // The item kind an "item" entry without "item_id" grants.
    static constexpr int kPurchaseItemKind = 1;
    // The match-card kind a "matchcard" entry without "card_id" grants.
    static constexpr int kPurchaseCardKind = 6;

private:
    struct Purchase {
        std::int64_t club = 0;
        std::string transaction;
        platform::Json rewards;
    };
    const platform::Json* Special() const;
    const platform::Json* ProductOfSku(const std::string& sku) const;
    platform::Json Grant(std::int64_t club, const platform::Json& product, ClubStock& stock,
                         ResearchState& research, MatchCardStock& cards);

    platform::Json shop_;
    LoyaltyPayouts loyalty_;
    std::set<std::int64_t> giftClaimed_;
    // By the payload's signature.
    std::map<std::string, Purchase> purchases_;
    std::optional<std::string> signingKey_ = platform::ReceiptSignature::Key();
    std::size_t dnaGranted_ = 0;
    int shopClubHubVisits_ = 0;
    int homeClubHubVisits_ = 0;
};

void RegisterShopEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, ShopState& shop,
                           ResearchState& research, MatchCardStock& cards, std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
