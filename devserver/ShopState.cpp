/*
 * Answers the shop's requests from one shared ShopState, which holds the world's shop data, the
 * gifts claimed, the purchases granted and the hub visit counts. A request's token is resolved to
 * a club first; the state then decides, and pays what it grants into the stock, research and card
 * states passed in. A payment passes through signature, form, replay and product checks before
 * anything is granted, and is then remembered by its signature so that it can't be granted again.
 * The shop data itself is not changed by requests: what differs per club is put into a copy for
 * the reply.
 */
#include "devserver/ShopState.h"

#include "devserver/PlayerCardEndpoints.h"
#include "devserver/TacticsEndpoints.h"

#include <fstream>

namespace Quorvela::DevServer {

namespace {

using Json = platform::Json;

constexpr char kSandboxPrefix[] = "sandbox-";

// A grant is remembered by what follows a payload's last ":" (its signature).
std::string ReplayKeyOf(const std::string& payload) {
    // Without a ":" rfind gives npos, and adding one wraps to 0, so the whole text is the key.
    return payload.substr(payload.rfind(':') + 1);
}

// An entry's whole "amount" (1 to a million), or 0.
std::int64_t AmountOf(const Json& entry) {
    const auto at = entry.find("amount");
    if (at == entry.end() || !at->is_number_integer())
        return 0;
    const auto amount = at->get<std::int64_t>();
    return amount >= 1 && amount <= 1000000 ? amount : 0;
}

Json Refused(const std::string& error) {
    return Json{{"data", {{"purchase", {{"success", false}}}}}, {"error", error}};
}

} // namespace

ShopState ShopState::FromWorld(const World& world) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "shop/get-shop";
    const auto found = world.Find(request);
    // The clubs' own loyalty subscriptions (store/loyalty.json).
    std::ifstream loyalty(world.Dir() / "store" / "loyalty.json");
    // A missing file means no subscriptions; one that doesn't parse gives a discarded value
    // instead of an exception.
    const Json subscriptions = loyalty ? Json::parse(loyalty, nullptr, false) : Json::object();
    ShopState shop;
    // This assignment replaces the whole state, so it must come before the stored purchases are
    // filled in.
    if (found.reply && found.reply->contains("data") && (*found.reply)["data"].is_object())
        shop = ShopState((*found.reply)["data"], subscriptions);
    // The purchases granted before the server's run (store/granted.json), so that their receipts count
    // as used.
    std::ifstream in(world.Dir() / "store" / "granted.json");
    const Json granted = in ? Json::parse(in, nullptr, false) : Json();
    // Entries without a text payload are skipped. One stored without a transaction id can't be
    // answered again by Validate, which asks for a non-empty id, so its receipt is simply used up.
    if (granted.is_object() && granted.contains("purchases") && granted["purchases"].is_array())
        for (const auto& entry : granted["purchases"])
            if (entry.is_object() && entry.contains("payload") && entry["payload"].is_string())
                shop.purchases_[ReplayKeyOf(entry["payload"].get<std::string>())] =
                    Purchase{.club = entry.value("club", std::int64_t{0}),
                             .transaction = entry.value("transaction", ""),
                             .rewards = entry.value("rewards", Json::array())};
    return shop;
}

// The pointer leads into shop_ and holds only as long as shop_ is left as it is.
const Json* ShopState::Special() const {
    if (!shop_.contains("sections") || !shop_["sections"].is_array())
        return nullptr;
    for (const auto& section : shop_["sections"])
        if (section.is_object() && section.value("section", "") == "special")
            return &section;
    return nullptr;
}

ShopState::Result ShopState::Get(std::int64_t club, std::int64_t now) {
    // Works on a copy, so that one club's claimed gift and subscriptions don't show in another
    // club's shop.
    Json data = shop_;
    loyalty_.Show(club, now, data);
    if (giftClaimed_.contains(club) && data.contains("sections"))
        for (auto& section : data["sections"])
            if (section.is_object() && section.value("section", "") == "special" &&
                section.contains("credits1"))
                section["credits1"]["available"] = false;
    return {data, std::nullopt};
}

ShopState::Result ShopState::Claim(std::int64_t club, const std::optional<std::string>& type,
                                   ClubStock& stock) {
    // Being a key of the special section isn't enough, since "section" is a key there too; the
    // type must also be one of the three offers.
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
    // Only the two chests get here. A chest without a "cost" is free, and one without a "rarity"
    // counts as rarity 1.
    const Json& chest = (*special)[*type];
    const std::int64_t cost = chest.value("cost", std::int64_t{0});
    // The cost is taken before the reward is paid, so a chest's own credits can't help to buy it.
    if (!stock.Spend(club, cost))
        return {nullptr, "not_enough_credits"};
    // The chest's credits grow with its rarity.
    const std::int64_t amount = kChestCreditsPerRarity * chest.value("rarity", 1);
    stock.Pay(club, amount);
    return {{{"rewards", Json::array({{{"type", "credits"}, {"amount", amount}}})}}, std::nullopt};
}

// The first product with the SKU wins. A product without a "sku" reads as "", which is why
// Validate refuses an empty SKU before it asks here.
const Json* ShopState::ProductOfSku(const std::string& sku) const {
    if (!shop_.contains("sections") || !shop_["sections"].is_array())
        return nullptr;
    for (const auto& section : shop_["sections"])
        if (section.is_object() && section.contains("products") && section["products"].is_array())
            for (const auto& product : section["products"])
                if (product.is_object() && product.value("sku", "") == sku)
                    return &product;
    return nullptr;
}

// Pays each entry of the product's "value" into the state its type belongs to and lists what was
// given. Entries with an unknown type or an amount out of range are passed over, so a product may
// yield fewer rewards than entries, or none; the purchase still counts as granted.
Json ShopState::Grant(std::int64_t club, const Json& product, ClubStock& stock, ResearchState& research,
                      MatchCardStock& cards) {
    Json rewards = Json::array();
    if (!product.contains("value") || !product["value"].is_array())
        return rewards;
    for (const auto& entry : product["value"]) {
        const std::int64_t amount = entry.is_object() ? AmountOf(entry) : 0;
        if (amount == 0)
            continue;
        const std::string type = entry.value("type", "");
        if (type == "credits") {
            stock.Pay(club, amount);
            rewards.push_back({{"type", "credits"}, {"amount", amount}});
        } else if (type == "item") {
            const int kind = entry.contains("item_id") && entry["item_id"].is_number_integer()
                                 ? entry["item_id"].get<int>()
                                 : kPurchaseItemKind;
            // The cast can't overflow, as AmountOf allows no more than a million. A null item
            // means that nothing is listed.
            Json item = stock.GiveItems(club, kind, static_cast<int>(amount));
            if (!item.is_null())
                rewards.push_back({{"type", "item"}, {"amount", amount}, {"item", std::move(item)}});
        } else if (type == "matchcard") {
            const int kind = entry.contains("card_id") && entry["card_id"].is_number_integer()
                                 ? entry["card_id"].get<int>()
                                 : kPurchaseCardKind;
            // The card's answer is already a whole reward entry, so it is listed as it is, unlike
            // an item.
            if (Json card = cards.Grant(club, kind, amount); !card.is_null())
                rewards.push_back(std::move(card));
        } else if (type == "dna") {
            Json dnas = Json::array();
            // One entry gives at most 100 copies, however large its amount.
            for (std::int64_t i = 0; i < amount && i < 100; ++i) {
                // The counter runs on across packs and clubs: a first pack of three gives 503, 311
                // and 506, and the next pack, whoever buys it, begins with 510. After the seventh
                // it returns to 503.
                const std::int64_t dna = kPurchaseDna[dnaGranted_++ % std::size(kPurchaseDna)];
                if (Json copy = research.AddCopy(club, dna); !copy.is_null())
                    dnas.push_back(std::move(copy));
            }
            rewards.push_back({{"type", "dna_pack"}, {"dnas", std::move(dnas)}});
        }
    }
    return rewards;
}

// The order of the checks matters: nothing in the payload is used before its signature holds, a
// known receipt is answered before the product is looked at, and the state changes only after the
// last refusal.
ShopState::Result ShopState::Validate(std::int64_t club, const std::optional<std::string>& payload,
                                      const std::optional<std::string>& transaction, ClubStock& stock,
                                      ResearchState& research, MatchCardStock& cards, std::int64_t now) {
    // A missing payload becomes empty text, which has no ":" and so ends as "receipt_invalid".
    const std::string text = payload.value_or("");
    if (text.size() > kLongestPayload || transaction.value_or("").size() > kLongestTransaction)
        return {nullptr, "receipt_invalid"};
    // "sandbox-" SKU ":" purchase id ":" signature: only what the client's sandbox store signed counts.
    const auto signedUpTo = text.rfind(':');
    // The key is tested first because Verify dereferences it. The signature covers everything
    // before the last ":", without that colon.
    if (!signingKey_ || signedUpTo == std::string::npos ||
        !platform::ReceiptSignature::Verify(*signingKey_, std::string_view(text).substr(0, signedUpTo),
                                            std::string_view(text).substr(signedUpTo + 1)))
        return {nullptr, "receipt_invalid"};
    const std::string body = text.substr(0, signedUpTo);
    const auto colon = body.rfind(':');
    // The array's size counts the closing zero, hence the minus one. For a body of
    // "sandbox-gold:17" the prefix is 8 and the colon stands at 12, so the SKU is the 4 characters
    // "gold" and the purchase id "17".
    const std::size_t prefix = std::size(kSandboxPrefix) - 1;
    // With position 0 rfind can match only at the start. A colon right at the prefix would mean an
    // empty SKU, and one at the end an empty purchase id; both are refused.
    if (body.rfind(kSandboxPrefix, 0) != 0 || colon == std::string::npos || colon <= prefix ||
        colon + 1 == body.size())
        return {nullptr, "receipt_invalid"};
    // The replay check needs no more than the signature, which names the payload it signs.
    const std::string replayKey = ReplayKeyOf(text);
    // Has to come before the product checks: a granted loyalty product may be running by now, and
    // its resent receipt would then get "product_unavailable" instead of its grant. The same holds
    // for the purchase limit.
    if (const auto known = purchases_.find(replayKey); known != purchases_.end()) {
        const Purchase& purchase = known->second;
        // The club must match too, so another club sending the same receipt and transaction id is
        // refused.
        if (transaction && !transaction->empty() && *transaction == purchase.transaction &&
            club == purchase.club)
            return {{{"purchase", {{"success", true}, {"rewards", purchase.rewards}}}}, std::nullopt};
        return {nullptr, "receipt_already_used"};
    }
    const Json* product = ProductOfSku(body.substr(prefix, colon - prefix));
    if (!product)
        return {nullptr, "receipt_invalid"};
    // A product that doesn't say "can_buy" is not for sale.
    if (!product->value("can_buy", false) || loyalty_.Running(club, product->value("sku", ""), now))
        return {nullptr, "product_unavailable"};
    // Purchases loaded from store/granted.json count towards the limit as well.
    if (purchases_.size() >= kMaxPurchases)
        return {nullptr, "too_many_purchases"};
    // Nothing below refuses any more, so the grant, the loyalty start and the record belong
    // together.
    Json rewards = Grant(club, *product, stock, research, cards);
    loyalty_.Start(club, *product, now);
    // The record takes a copy of the rewards, as the reply then moves them away; a resend is
    // answered from this copy.
    purchases_[replayKey] =
        Purchase{.club = club, .transaction = transaction.value_or(""), .rewards = rewards};
    return {{{"purchase", {{"success", true}, {"rewards", std::move(rewards)}}}}, std::nullopt};
}

// Only requests for "manager_hub" are counted. Nothing returned means that the handler gives the
// world's engagement.
std::optional<Json> ShopState::Engagement(std::int64_t club, const std::string& decisionPoint) {
    if (club == kHomeClub && decisionPoint == "manager_hub") {
        // The visit is counted before it is compared, so the request is made once: the first visit
        // leaves the count at 1, the second matches, and later ones are past it.
        if (++homeClubHubVisits_ != kAppRatingVisit)
            return std::nullopt;
        return Json{{"engagement", {{"parameters", {{"action", "app_rating"}}}}}};
    }
    if (club != kShopClub || decisionPoint != "manager_hub")
        return std::nullopt;
    ++shopClubHubVisits_;
    if (shopClubHubVisits_ == kBonusOfferVisit)
        return Json{
            {"engagement",
             {{"parameters",
               {{"action", "bonus_offer"}, {"offer", {{"type", "items_discount"}, {"expires_in", 3600}}}}}}}};
    if (shopClubHubVisits_ == kShowStoreVisit)
        return Json{
            {"engagement", {{"parameters", {{"action", "show_store"}, {"shop_section", "credits"}}}}}};
    return std::nullopt;
}

void RegisterShopEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, ShopState& shop,
                           ResearchState& research, MatchCardStock& cards,
                           std::function<std::int64_t()> now) {
    // The router, the login state and the states outlive their handlers.
    router.Register("shop/validate-payment", [&router, &login, &stock, &shop, &research, &cards,
                                              now](const ApiRequest& request) {
        // An empty token is treated like a missing one and is not looked up.
        const auto token = request.Field("token");
        const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
        if (!club)
            return Reply::ApiError(200, "no_club");
        const auto result = shop.Validate(*club, request.Field("payload"), request.Field("transaction_id"),
                                          stock, research, cards, now());
        Json reply = result.error ? Refused(*result.error) : Json{{"data", result.data}, {"error", nullptr}};
        // Read after Validate, so the balance already includes credits just granted; a refusal
        // carries the balance too.
        reply["user"] = {{"credits", stock.Credits(*club)}};
        return Reply::FromJson(reply);
    });
    router.Register("delta-dna/request-engagement", [&router, &login, &shop](const ApiRequest& request) {
        const auto token = request.Field("token");
        const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
        if (club)
            if (auto engagement = shop.Engagement(*club, request.Field("decision_point").value_or("")))
                return Reply::FromJson(Json{{"data", std::move(*engagement)}, {"error", nullptr}});
        return router.WorldReply(request);
    });
    // The clock is copied into the handlers because the parameter ends with this call, while the
    // states are held by reference.
    RegisterClubEndpoint(
        router, login, stock, "shop/get-shop",
        [&shop, now](std::int64_t club, const ApiRequest&) { return shop.Get(club, now()); });
    RegisterClubEndpoint(router, login, stock, "shop/claim-timed-offer",
                         [&shop, &stock](std::int64_t club, const ApiRequest& r) {
                             return shop.Claim(club, r.Field("type"), stock);
                         });
}

} // namespace Quorvela::DevServer
