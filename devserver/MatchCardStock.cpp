/*
 * Holds one list of match cards per club and serves the card page, the offer's purchase and the
 * "match_cards" lists inside other replies from it. CardsOf copies the list from the world's page
 * when it first meets a club, and later changes stay with that club. BuyOffer checks the offer,
 * the amount and then the credits before it calls Grant, which adds the copies and raises the
 * rarity. The stamp writes only cards with at least one copy, while the page shows the full list.
 */
#include "devserver/MatchCardStock.h"

#include "devserver/FormFields.h"
#include "devserver/PlayerCardEndpoints.h"
#include "devserver/TacticsEndpoints.h"

#include <cmath>

namespace Quorvela::DevServer {

namespace {

using platform::Json;

// A fractional number is cut to a whole one; a missing or non-numeric field reads as 0.
std::int64_t IntOf(const Json& card, const char* key) {
    const auto at = card.find(key);
    return at != card.end() && at->is_number() ? at->get<std::int64_t>() : 0;
}

// Every object of the reply that stands for that club and lists its match cards.
void ReplaceClubCards(Json& node, std::int64_t club, const Json& held, bool& replaced) {
    if (node.is_object()) {
        // Other clubs' objects keep their cards. The search goes on below a match, because the
        // same club may stand in several places of one reply.
        if (node.contains("match_cards") && IntOf(node, "id") == club) {
            node["match_cards"] = held;
            replaced = true;
        }
        for (auto& [key, value] : node.items())
            if (key != "match_cards")
                ReplaceClubCards(value, club, held, replaced);
    } else if (node.is_array()) {
        for (auto& value : node)
            ReplaceClubCards(value, club, held, replaced);
    }
}

} // namespace

MatchCardStock MatchCardStock::FromWorld(const World& world) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "club/get-match-cards";
    const auto found = world.Find(request);
    // Without an object under "data" the stock gets an empty page: clubs start with no cards and
    // BuyOffer finds no offer.
    if (found.reply && found.reply->contains("data") && (*found.reply)["data"].is_object())
        return MatchCardStock((*found.reply)["data"]);
    return MatchCardStock();
}

Json& MatchCardStock::CardsOf(std::int64_t club) {
    auto [it, added] = clubs_.try_emplace(club);
    // page_ itself is never changed, so one club's grants do not reach the clubs that are seeded
    // later.
    if (added)
        it->second = page_.contains("cards") && page_["cards"].is_array() ? page_["cards"] : Json::array();
    return it->second;
}

MatchCardStock::Result MatchCardStock::Page(std::int64_t club) {
    Json page = page_;
    page["cards"] = CardsOf(club);
    return {page, std::nullopt};
}

Json MatchCardStock::Grant(std::int64_t club, int kind, std::int64_t amount) {
    if (kind < 1 || kind > kKinds || amount < 1)
        return nullptr;
    Json& cards = CardsOf(club);
    Json* card = nullptr;
    for (auto& entry : cards)
        if (entry.is_object() && IntOf(entry, "card_id") == kind)
            card = &entry;
    // A kind missing from the club's list starts at rarity 1 with its first upgrade at 6 copies.
    if (!card) {
        cards.push_back({{"card_id", kind},
                         {"rarity", 1},
                         {"amount", 0},
                         {"current", 0},
                         {"next", 6},
                         {"value", 0},
                         {"is_new", false},
                         {"last_used", 0}});
        // Taken after the push, since growing the array may move its elements.
        card = &cards.back();
    }
    const std::int64_t before = IntOf(*card, "amount");
    const std::int64_t total = before + amount;
    (*card)["amount"] = total;
    // Marks the card new only when the club goes from no copies to some.
    if (before == 0)
        (*card)["is_new"] = true;
    std::int64_t rarity = std::max<std::int64_t>(1, IntOf(*card, "rarity"));
    std::int64_t current = IntOf(*card, "current");
    std::int64_t next = IntOf(*card, "next");
    // Each rarity takes as many copies again as the one before it.
    while (rarity < kMaxRarity && next > current && total >= next) {
        // One grant may pass several rarities: 20 copies of a fresh card pass 6, 12 and 18, ending
        // at rarity 4 with "current" 18 and "next" 24. At kMaxRarity "next" stays equal to
        // "current", which for a fresh card is 36.
        const std::int64_t step = next - current;
        ++rarity;
        current = next;
        next = rarity < kMaxRarity ? next + step : next;
    }
    (*card)["rarity"] = rarity;
    (*card)["current"] = current;
    (*card)["next"] = next;
    return {{"type", "matchcard"}, {"amount", amount}, {"card", *card}};
}

Json MatchCardStock::Held(std::int64_t club) {
    Json held = Json::array();
    for (const auto& card : CardsOf(club))
        if (card.is_object() && IntOf(card, "amount") >= 1)
            held.push_back(card);
    return held;
}

MatchCardStock::Result MatchCardStock::BuyOffer(std::int64_t club, const std::optional<std::string>& cardId,
                                                const std::optional<std::string>& offerId,
                                                const std::optional<std::string>& amount, ClubStock& stock) {
    const Json* offer = page_.contains("offer") && page_["offer"].is_object() ? &page_["offer"] : nullptr;
    const auto kind = WholeNumber(cardId);
    const auto id = WholeNumber(offerId);
    // Both identifiers must name the offer now on the page, so a request for a different offer is
    // refused before anything is spent.
    if (!offer || !kind || !id || *kind != IntOf(*offer, "card_id") || *id != IntOf(*offer, "offer_id"))
        return {nullptr, "unknown_offer"};
    const auto count = WholeNumber(amount);
    if (!count || *count < 1 || *count > kMaxOfferAmount)
        return {nullptr, "invalid_amount"};
    const double cost = page_.contains("card_cost") && page_["card_cost"].is_number()
                            ? page_["card_cost"].get<double>()
                            : 0.0;
    const double discount = offer->contains("discount") && (*offer)["discount"].is_number()
                                ? (*offer)["discount"].get<double>()
                                : 0.0;
    // The client shows the full price less the discount, cut to whole credits.
    const double full = cost * static_cast<double>(*count);
    // With a cost of 99, one card and a discount of 15 the price is 99 - 14.85 = 84.15, cut to 84.
    const auto price = static_cast<std::int64_t>(std::floor(full - discount * full / 100.0));
    // The last check and the first change: if it fails, neither credits nor cards have moved. The
    // lower bound of 0 keeps a discount above 100 from making the spend negative.
    if (!stock.Spend(club, std::max<std::int64_t>(0, price)))
        return {nullptr, "not_enough_credits"};
    Json reward = Grant(club, static_cast<int>(*kind), *count);
    return {{{"rewards", Json::array({std::move(reward)})}}, std::nullopt};
}

void RegisterMatchCardEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                MatchCardStock& cards) {
    RegisterClubEndpoint(router, login, stock, "club/get-match-cards",
                         [&cards](std::int64_t club, const ApiRequest&) { return cards.Page(club); });
    RegisterClubEndpoint(router, login, stock, "club/buy-match-card-upgrade",
                         [&cards, &stock](std::int64_t club, const ApiRequest& r) {
                             return cards.BuyOffer(club, r.Field("card_id"), r.Field("offer_id"),
                                                   r.Field("amount"), stock);
                         });
    // The router and the login state outlive the stamp.
    router.AddStamp("\"match_cards\"", [&router, &login, &cards](const std::string& token, Json& body) {
        const auto club = ClubOfToken(router, login, token);
        if (!club)
            return false;
        // Stays false when the body has no object for this club, which tells the caller that
        // nothing was changed.
        bool replaced = false;
        ReplaceClubCards(body, *club, cards.Held(*club), replaced);
        return replaced;
    });
}

} // namespace Quorvela::DevServer
