#pragma once
#include "devserver/SquadLineUps.h"
#include "devserver/TransferListings.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// What the 3D player card changes on the server, per club, for the server's run: the club's credits and
// its stock of the ten item kinds, the items fitted on its squad's players (kept in the club's squad
// document of SquadLineUps), and a few robots offered for sale, bought into the squad. Values in,
// values out: every operation answers the reply's "data" or an error key, and changes nothing on an
// error.
class ClubStock {
public:
    static constexpr int kItemKinds = 10;
    static constexpr std::int64_t kStartCredits = 20000;
    static constexpr int kItemCost = 250;
    // Credits paid for one item sold back.
    static constexpr int kItemSellValue = 100;
    // A squad keeps at least this many outfielders: the last ones cannot be dismantled.
    static constexpr int kMinOutfielders = 10;
    // The most items one purchase may buy.
    static constexpr int kMaxItemsBought = 1000;
    // The items that raise an item from rarity r to r + 1, under key r (1 to 7; 7 is the end).
    static constexpr std::array<int, 7> kUpgradeCosts{1, 4, 12, 47, 90, 200, 0};
    // The free agent and the listing every club is offered.
    static constexpr std::int64_t kFreeAgentId = 920001;
    static constexpr int kFreeAgentOffer = 31;
    static constexpr int kListingTransferId = TransferListings::kFirstTransferId;

    explicit ClubStock(SquadLineUps& squads) : squads_(squads) {}

    struct Result {
        platform::Json data;
        std::optional<std::string> error;
    };

    std::int64_t Credits(std::int64_t club);
    // The one way a feature's purchase spends the club's credits: false, and nothing spent, when the
    // balance is short (the caller answers "not_enough_credits") or the price is negative.
    bool Spend(std::int64_t club, std::int64_t price);
    // Credits paid to the club (a sale, a claim); a negative amount pays nothing.
    void Pay(std::int64_t club, std::int64_t amount);
    // Items given to the club (a purchase, a claim): its stock of that kind grows by amount (1 to
    // kMaxItemsBought); answers the item's record with the new stock, or null for an unknown kind or
    // amount, and then gives nothing.
    platform::Json GiveItems(std::int64_t club, int kind, int amount);
    // "player/get-player": a squad robot or an offered one by id.
    Result GetPlayer(std::int64_t club, const std::optional<std::string>& playerId);
    // "club/get-items" and "club/get-item".
    Result GetItems(std::int64_t club);
    Result GetItem(std::int64_t club, const std::optional<std::string>& kind);
    // "player/add-item", "player/upgrade-item" (optionally buying "buy_items" first), "player/destroy-item".
    Result AddItem(std::int64_t club, const std::optional<std::string>& playerId,
                   const std::optional<std::string>& kind);
    Result UpgradeItem(std::int64_t club, const std::optional<std::string>& playerId,
                       const std::optional<std::string>& kind, const std::optional<std::string>& buyItems);
    Result DestroyItem(std::int64_t club, const std::optional<std::string>& playerId,
                       const std::optional<std::string>& kind);
    // "player/sell-player": the robot leaves the squad and its "sell_value" is paid ("value").
    Result SellPlayer(std::int64_t club, const std::optional<std::string>& playerId);
    // "club/buy-items": "amount" items of a kind at kItemCost each, or with "offer_id" one of the
    // discounted offers "club/get-items" lists (replying its "rewards").
    Result BuyItems(std::int64_t club, const std::optional<std::string>& kind,
                    const std::optional<std::string>& amount,
                    const std::optional<std::string>& offerId = std::nullopt);
    // "club/sell-item": one item of a kind, or the whole stock when "all" is "1"; pays "credits".
    Result SellItem(std::int64_t club, const std::optional<std::string>& kind,
                    const std::optional<std::string>& all);
    // "transfer/buy" (a listing by "transfer_id") and "transfer/buy-free-agent" ("transfer_id" is the
    // robot's id, with its "offer_id").
    Result BuyListing(std::int64_t club, const std::optional<std::string>& transferId);
    Result BuyFreeAgent(std::int64_t club, const std::optional<std::string>& playerId,
                        const std::optional<std::string>& offerId);
    // "transfer/get" (the squad's weakest robot) and "transfer/search" (the unsold listings that match).
    Result GetTransfers(std::int64_t club);
    Result SearchTransfers(std::int64_t club, const TransferListings::Search& search);
    // "transfer/get-free-agents": the scouting batch (the free agent on offer and one already sold),
    // marked new at the club's first call, renewed after kScoutingCountdown seconds.
    Result GetFreeAgents(std::int64_t club);
    static constexpr std::int64_t kScoutingCountdown = 7200;

private:
    struct Club {
        std::int64_t credits = kStartCredits;
        std::array<int, kItemKinds> stock{3, 1, 2, 0, 12, 0, 1, 0, 2, 2};
        bool freeAgentSold = false;
        // The indexes of the market listings bought.
        std::set<int> listingsSold;
        bool scoutingSeen = false;
        // The ids of the discounted item offers bought.
        std::set<int> offersBought;
    };
    struct ItemOffer {
        int id, kind, amount, discount;
    };
    // Discounted stacks on the items screen, each to be bought once, at kItemCost an item less the discount.
    static constexpr std::array<ItemOffer, 2> kItemOffers{{{1, 2, 10, 25}, {2, 5, 6, 40}}};
    static constexpr int kOfferExpiresIn = 3600;
    Club& Of(std::int64_t club);
    platform::Json* Player(std::int64_t club, std::int64_t id);
    platform::Json ItemRecord(int kind, int amount, int rarity) const;
    platform::Json Costs() const;
    platform::Json FreeAgent(std::int64_t club) const;
    // The squad robot the offered robots are made from.
    platform::Json Pattern(std::int64_t club) const;
    Result Buy(std::int64_t club, platform::Json robot, std::int64_t price, bool& sold);
    // The player's record with its item figures brought up to date.
    platform::Json Refreshed(std::int64_t club, platform::Json& player);

    SquadLineUps& squads_;
    std::map<std::int64_t, Club> clubs_;
};

} // namespace Quorvela::DevServer
