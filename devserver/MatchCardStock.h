#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/World.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

// Each club's match cards for the server's run: every club starts with the world's collection
// (replies/club/get-match-cards.json: "cards", one per kind, "offer" and "card_cost"). The match-cards
// page, the offer's purchase, the store's packs and the live match's chooser all read and change this
// one stock. Values in, values out; an error changes nothing.
class MatchCardStock {
public:
    using Result = ClubStock::Result;
    // Card kinds 1 to 15; the highest rarity (mythical) takes no more upgrades.
    static constexpr int kKinds = 15;
    static constexpr int kMaxRarity = 7;
    // The most cards one purchase of the offer may take.
    static constexpr std::int64_t kMaxOfferAmount = 100;

    explicit MatchCardStock(platform::Json page = platform::Json::object()) : page_(std::move(page)) {}
    static MatchCardStock FromWorld(const World& world);

    // "club/get-match-cards": the world's page with the club's own "cards".
    Result Page(std::int64_t club);
    // "club/buy-match-card-upgrade" ("card_id", "offer_id", "amount"): the offer's cards at "card_cost"
    // each less its "discount", spent from the club's credits, answered as a "matchcard" reward token.
    // Errors: "unknown_offer", "invalid_amount", "not_enough_credits".
    Result BuyOffer(std::int64_t club, const std::optional<std::string>& cardId,
                    const std::optional<std::string>& offerId, const std::optional<std::string>& amount,
                    ClubStock& stock);
    // Adds `amount` copies of the card kind; a card reaching its "next" count is upgraded to the next
    // rarity, its "current" becoming that count and its "next" as far again. Answers the reward token
    // `{"type": "matchcard", "amount", "card": the card after the grant}`, or null for a kind outside
    // 1 to 15 or an amount below 1.
    platform::Json Grant(std::int64_t club, int kind, std::int64_t amount);
    // The cards the club holds (an "amount" of 1 or more), in kind order: its side of a live match.
    platform::Json Held(std::int64_t club);

private:
    platform::Json& CardsOf(std::int64_t club);

    platform::Json page_;
    std::map<std::int64_t, platform::Json> clubs_;
};

// "club/get-match-cards" and "club/buy-match-card-upgrade" on the stock, and every match reply's side of
// the token's club ("match_cards" of an object whose "id" is that club) answered from it.
void RegisterMatchCardEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                                MatchCardStock& cards);

} // namespace Quorvela::DevServer
