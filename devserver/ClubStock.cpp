/*
 * Turns form text into purchases, sales and item changes for one club, answering with JSON data or
 * an error key. Text goes through Number, the club's state comes from Of and the robot from
 * Player; checks run in order before credits or stock change. Both lookups give access to live
 * data, so edits land directly in the club's balance and stock or in the squad document held by
 * SquadLineUps. Refreshed recomputes the figures that depend on stock, so it must run after a
 * stock change. Robots on offer are built anew from a squad robot per request and join the squad
 * through Buy.
 */
#include "devserver/ClubStock.h"

#include <algorithm>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// A whole number of the form, or nothing.
std::optional<std::int64_t> Number(const std::optional<std::string>& text) {
    // Eighteen digits stay below 10^18, which fits in 64 bits, so the conversion below cannot
    // overflow. Missing, empty or longer text gives nothing.
    if (!text || text->empty() || text->size() > 18)
        return std::nullopt;
    // Signs, spaces and decimal points are refused, so "-5" gives nothing and callers never get a
    // negative number, while "007" gives 7.
    if (!std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(*text);
}

// A missing or non-boolean "is_gk" counts as an outfielder, which also decides who is counted in
// SellPlayer.
bool IsGoalkeeper(const Json& player) {
    return player.contains("is_gk") && player["is_gk"].is_boolean() && player["is_gk"].get<bool>();
}

// Kind 9 is for outfielders only, kind 10 for goalkeepers only.
bool Wearable(int kind, bool goalkeeper) {
    // A kind outside 1 to 10 reaches the last comparison and is false for both sorts of player.
    return kind >= 1 && kind <= 8 ? true : kind == 9 ? !goalkeeper : kind == 10 && goalkeeper;
}

// Replaces a missing or malformed "items" with an empty array, so callers can loop and append
// without checking. Because of this, even a lookup through Fitted can write to the player's
// record.
Json& Items(Json& player) {
    if (!player.contains("items") || !player["items"].is_array())
        player["items"] = Json::array();
    return player["items"];
}

// Points into the player's own array, so the caller can edit the item in place; the pointer must
// not be used after items are added or removed. Null means that the kind is not fitted. AddItem
// refuses a second item of the same kind, so the first match is enough.
Json* Fitted(Json& player, int kind) {
    for (auto& item : Items(player))
        if (item.is_object() && item.value("item_id", 0) == kind)
            return &item;
    return nullptr;
}

} // namespace

// The first access creates the club with its starting credits and stock, which is why even plain
// reads such as Credits are not const. Map references stay valid when other clubs are added, so
// callers may hold one across further calls to Of.
ClubStock::Club& ClubStock::Of(std::int64_t club) {
    return clubs_[club];
}

std::int64_t ClubStock::Credits(std::int64_t club) {
    return Of(club).credits;
}

bool ClubStock::Spend(std::int64_t club, std::int64_t price) {
    auto& credits = Of(club).credits;
    // A price equal to the balance is accepted and leaves 0; a price of 0 succeeds and changes
    // nothing.
    if (price < 0 || credits < price)
        return false;
    credits -= price;
    return true;
}

void ClubStock::Pay(std::int64_t club, std::int64_t amount) {
    if (amount > 0)
        Of(club).credits += amount;
}

// Points into the squad document, so changes through it persist. Adding or removing squad players
// can invalidate the pointer. Null when no robot of the squad has the id.
Json* ClubStock::Player(std::int64_t club, std::int64_t id) {
    for (auto& player : squads_.Squad(club)["players"])
        if (player.is_object() && player.value("id", std::int64_t{0}) == id)
            return &player;
    return nullptr;
}

Json ClubStock::ItemRecord(int kind, int amount, int rarity) const {
    Json values = Json::object();
    // Keys "1" to "7" are the rarities, each with three figures: kind 3 at rarity 2 gives [5, 4,
    // 2].
    for (int r = 1; r <= 7; ++r)
        values[std::to_string(r)] = {kind + r, 2 * r, r};
    // The rarity test comes first because the cost table has seven entries, indexes 0 to 6, and
    // rarity 7 would read past its end. The remainders keep skill numbers within 0 to 7: kind 3
    // gets skills 3, 6, 0 and goalkeeper skills 4, 7, 1.
    return {{"item_id", kind},
            {"amount", amount},
            {"rarity", rarity},
            {"can_upgrade", rarity < 7 && amount >= kUpgradeCosts[static_cast<std::size_t>(rarity)]},
            {"skills", {(kind + 0) % 8, (kind + 3) % 8, (kind + 5) % 8}},
            {"gk_skills", {(kind + 1) % 8, (kind + 4) % 8, (kind + 6) % 8}},
            {"values", values},
            {"sell_value", kItemSellValue}};
}

// Takes no credits, so a caller that sells the items has to charge for them itself. The range
// check also guards the array index, since kind 1 is kept at index 0.
Json ClubStock::GiveItems(std::int64_t club, int kind, int amount) {
    if (kind < 1 || kind > kItemKinds || amount < 1 || amount > kMaxItemsBought)
        return nullptr;
    auto& stock = Of(club).stock[static_cast<std::size_t>(kind - 1)];
    stock += amount;
    return ItemRecord(kind, stock, 1);
}

Json ClubStock::Costs() const {
    Json costs = Json::object();
    for (std::size_t i = 0; i < kUpgradeCosts.size(); ++i)
        costs[std::to_string(i + 1)] = kUpgradeCosts[i];
    return costs;
}

// Updates the stored player in place and returns a copy for the reply. The figures are snapshots
// of the club's stock, so a record refreshed earlier goes stale once that stock changes.
Json ClubStock::Refreshed(std::int64_t club, Json& player) {
    const auto& stock = Of(club).stock;
    const bool goalkeeper = IsGoalkeeper(player);
    int usable = 0;
    // Counts the stock of kinds this player can wear and does not have fitted yet. With the
    // starting stock and nothing fitted, an outfielder gets 3+1+2+0+12+0+1+0+2 = 21; with kind 5
    // fitted, 9.
    for (int kind = 1; kind <= kItemKinds; ++kind)
        if (Wearable(kind, goalkeeper) && !Fitted(player, kind))
            usable += stock[static_cast<std::size_t>(kind - 1)];
    player["items_available"] = usable;
    for (auto& item : Items(player)) {
        const int kind = item.value("item_id", 0);
        const int rarity = item.value("rarity", 1);
        // An item of an unknown kind counts as having no stock instead of indexing outside the
        // array.
        const int have = kind >= 1 && kind <= kItemKinds ? stock[static_cast<std::size_t>(kind - 1)] : 0;
        item["amount"] = have;
        item["can_upgrade"] =
            rarity < 7 && have >= kUpgradeCosts[static_cast<std::size_t>(std::clamp(rarity, 0, 6))];
    }
    player["club_id"] = club;
    return player;
}

// Builds the robot afresh from the pattern, replacing its identity and emptying its items, while
// other fields such as "is_gk" carry over. The price is the former 1000 less 20 percent, 800, and
// BuyFreeAgent charges the figure written here.
Json ClubStock::FreeAgent(std::int64_t club) const {
    Json robot = Pattern(club);
    robot["id"] = kFreeAgentId;
    robot["club_id"] = 0;
    robot["field_position"] = "";
    robot["items"] = Json::array();
    robot["names"] = Json{{"full_name", "Nia Sorrel"}, {"short_name", "N. Sorrel"}};
    robot["transfer"] = Json{{"offer_id", kFreeAgentOffer},
                             {"price", 800},
                             {"price_before", 1000},
                             {"discount", 20},
                             {"expires_in", 3600}};
    return robot;
}

Json ClubStock::Pattern(std::int64_t club) const {
    const auto& players = squads_.Squad(club)["players"];
    // Takes the second squad entry, so the offered robots can change when the squad does. A squad
    // of fewer than two gives an empty object, to which FreeAgent still adds its own fields.
    return players.size() > 1 ? players[1] : Json::object();
}

ClubStock::Result ClubStock::GetPlayer(std::int64_t club, const std::optional<std::string>& playerId) {
    const auto id = Number(playerId);
    if (!id)
        return {Json::object(), "missing_player"};
    // The squad is searched first because a bought free agent keeps its id: once owned, the club's
    // own record must be answered, not the offer.
    if (auto* player = Player(club, *id))
        return {{{"player", Refreshed(club, *player)}}, std::nullopt};
    if (*id == kFreeAgentId)
        return {{{"player", FreeAgent(club)}}, std::nullopt};
    if (const auto listing = TransferListings::IndexOfPlayer(*id))
        return {{{"player", TransferListings::Listing(Pattern(club), *listing)}}, std::nullopt};
    // A free squad slot: no player in the data.
    return {Json::object(), std::nullopt};
}

ClubStock::Result ClubStock::GetItems(std::int64_t club) {
    Json items = Json::array();
    const auto& stock = Of(club).stock;
    for (int kind = 1; kind <= kItemKinds; ++kind)
        items.push_back(ItemRecord(kind, stock[static_cast<std::size_t>(kind - 1)], 1));
    // The squad with its fitted items, for the item screens' player lists.
    Json players = Json::array();
    // Refreshing here also writes the current figures back into the squad document.
    for (auto& player : squads_.Squad(club)["players"])
        if (player.is_object())
            players.push_back(Refreshed(club, player));
    Json data{{"items", items},
              {"upgrade_costs", Costs()},
              {"item_cost", kItemCost},
              {"players", players},
              {"sell_value", kItemSellValue}};
    Json offers = Json::array();
    for (const auto& offer : kItemOffers) {
        // A bought offer is left out for good, and once both are bought the reply has no "offers"
        // key at all.
        if (Of(club).offersBought.count(offer.id))
            continue;
        // The amount in this record is the size of the offered stack, not the club's stock.
        Json record = ItemRecord(offer.kind, offer.amount, 1);
        record["expires_in"] = kOfferExpiresIn;
        record["discount"] = offer.discount;
        record["offer_id"] = offer.id;
        offers.push_back(record);
    }
    if (!offers.empty())
        data["offers"] = offers;
    return {data, std::nullopt};
}

ClubStock::Result ClubStock::GetItem(std::int64_t club, const std::optional<std::string>& kind) {
    const auto k = Number(kind);
    if (!k || *k < 1 || *k > kItemKinds)
        return {Json::object(), "unknown_item"};
    const int amount = Of(club).stock[static_cast<std::size_t>(*k - 1)];
    return {{{"item", ItemRecord(static_cast<int>(*k), amount, 1)},
             {"upgrade_costs", Costs()},
             {"item_cost", kItemCost}},
            std::nullopt};
}

ClubStock::Result ClubStock::AddItem(std::int64_t club, const std::optional<std::string>& playerId,
                                     const std::optional<std::string>& kind) {
    const auto id = Number(playerId);
    const auto k = Number(kind);
    Json* player = id ? Player(club, *id) : nullptr;
    if (!player)
        return {Json::object(), "unknown_player"};
    // The range is checked before the narrowing cast and before the kind is used as a stock index.
    if (!k || *k < 1 || *k > kItemKinds || !Wearable(static_cast<int>(*k), IsGoalkeeper(*player)))
        return {Json::object(), "unknown_item"};
    auto& stock = Of(club).stock[static_cast<std::size_t>(*k - 1)];
    if (stock < 1)
        return {Json::object(), "no_items"};
    if (Fitted(*player, static_cast<int>(*k)))
        return {Json::object(), "item_already_equipped"};
    // A player without "item_slots" has no slots, so nothing can be fitted.
    if (static_cast<int>(Items(*player).size()) >= player->value("item_slots", 0))
        return {Json::object(), "no_free_slot"};
    // Stock is taken only after the last check, and before Refreshed so that the reply shows the
    // reduced amount.
    --stock;
    Items(*player).push_back({{"item_id", *k}, {"rarity", 1}});
    return {{{"player", Refreshed(club, *player)}}, std::nullopt};
}

ClubStock::Result ClubStock::UpgradeItem(std::int64_t club, const std::optional<std::string>& playerId,
                                         const std::optional<std::string>& kind,
                                         const std::optional<std::string>& buyItems) {
    const auto id = Number(playerId);
    const auto k = Number(kind);
    Json* player = id ? Player(club, *id) : nullptr;
    Json* item = player && k ? Fitted(*player, static_cast<int>(*k)) : nullptr;
    if (!item)
        return {Json::object(), "unknown_item"};
    const int rarity = item->value("rarity", 1);
    // Rarity 7 is the top, and a stored rarity below 1 gets the same answer; both bounds also keep
    // the cost lookup within the table.
    if (rarity >= 7 || rarity < 1)
        return {Json::object(), "max_rarity"};
    const int cost = kUpgradeCosts[static_cast<std::size_t>(rarity)];
    auto& club_ = Of(club);
    auto& stock = club_.stock[static_cast<std::size_t>(*k - 1)];
    std::int64_t bought = 0;
    // Without this field nothing is bought and the stock alone must cover the cost. If it is
    // present but not a whole number, the upgrade is refused.
    if (buyItems) {
        const auto wanted = Number(buyItems);
        if (!wanted)
            return {Json::object(), "bad_amount"};
        bought = *wanted;
    }
    // Stock and purchase are weighed together: with 3 in stock and a cost of 4, buying 1 spends
    // 250 credits and leaves 0. Items bought beyond the cost stay in stock.
    if (stock + bought < cost)
        return {Json::object(), "not_enough_items"};
    if (bought * kItemCost > club_.credits)
        return {Json::object(), "not_enough_credits"};
    club_.credits -= bought * kItemCost;
    stock = static_cast<int>(stock + bought - cost);
    (*item)["rarity"] = rarity + 1;
    return {{{"player", Refreshed(club, *player)}}, std::nullopt};
}

ClubStock::Result ClubStock::DestroyItem(std::int64_t club, const std::optional<std::string>& playerId,
                                         const std::optional<std::string>& kind) {
    const auto id = Number(playerId);
    const auto k = Number(kind);
    Json* player = id ? Player(club, *id) : nullptr;
    if (!player || !k || !Fitted(*player, static_cast<int>(*k)))
        return {Json::object(), "unknown_item"};
    auto& items = Items(*player);
    // The removed item does not go back to the stock, so fitting the kind again uses up another
    // one.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const Json& item) { return item.value("item_id", 0) == *k; }),
                items.end());
    return {{{"player", Refreshed(club, *player)}}, std::nullopt};
}

// Shared last step for listings and the free agent. The caller's flag is set only once both checks
// have passed, so a failed purchase leaves the offer open.
ClubStock::Result ClubStock::Buy(std::int64_t club, Json robot, std::int64_t price, bool& sold) {
    auto& players = squads_.Squad(club)["players"];
    if (static_cast<int>(players.size()) >= SquadLineUps::kMaxPlayers)
        return {Json::object(), "max_players_reached"};
    auto& state = Of(club);
    if (price > state.credits)
        return {Json::object(), "not_enough_credits"};
    state.credits -= price;
    sold = true;
    // The sale details belong to the offer, so they are dropped before the robot is stored as a
    // squad member.
    robot.erase("transfer");
    robot["club_id"] = club;
    robot["is_new"] = true;
    players.push_back(robot);
    return {{{"player", Refreshed(club, players.back())}}, std::nullopt};
}

ClubStock::Result ClubStock::BuyListing(std::int64_t club, const std::optional<std::string>& transferId) {
    const auto id = Number(transferId);
    const auto listing = id ? TransferListings::IndexOfTransfer(*id) : std::nullopt;
    auto& sold = Of(club).listingsSold;
    // A bad id, an unknown listing and one this club has already bought all get the same answer.
    if (!listing || sold.count(*listing))
        return {Json::object(), "transfer_not_found"};
    Json robot = TransferListings::Listing(Pattern(club), *listing);
    const std::int64_t price = robot["transfer"]["price"].get<std::int64_t>();
    bool bought = false;
    // The local flag tells a completed purchase from a refused one, so the listing is marked as
    // sold only when the robot has joined the squad.
    auto result = Buy(club, robot, price, bought);
    if (bought)
        sold.insert(*listing);
    return result;
}

ClubStock::Result ClubStock::GetTransfers(std::int64_t club) {
    return {TransferListings::Get(squads_.Squad(club)["players"]), std::nullopt};
}

ClubStock::Result ClubStock::SearchTransfers(std::int64_t club, const TransferListings::Search& search) {
    return {TransferListings::Find(Pattern(club), Of(club).listingsSold, search), std::nullopt};
}

ClubStock::Result ClubStock::BuyFreeAgent(std::int64_t club, const std::optional<std::string>& playerId,
                                          const std::optional<std::string>& offerId) {
    // An unreadable number is an empty optional, which compares unequal to the constant, so
    // missing fields are refused here too.
    if (Number(playerId) != kFreeAgentId || Number(offerId) != kFreeAgentOffer || Of(club).freeAgentSold)
        return {Json::object(), "transfer_not_found"};
    Json robot = FreeAgent(club);
    const std::int64_t price = robot["transfer"]["price"].get<std::int64_t>();
    return Buy(club, robot, price, Of(club).freeAgentSold);
}

ClubStock::Result ClubStock::SellPlayer(std::int64_t club, const std::optional<std::string>& playerId) {
    const auto id = Number(playerId);
    Json* player = id ? Player(club, *id) : nullptr;
    if (!player)
        return {Json::object(), "unknown_player"};
    auto& players = squads_.Squad(club)["players"];
    // Only outfielders have a minimum: with 11 a sale goes through, with 10 it is refused.
    // Goalkeepers can be sold without a limit.
    if (!IsGoalkeeper(*player)) {
        const auto outfielders = std::count_if(
            players.begin(), players.end(), [](const Json& p) { return p.is_object() && !IsGoalkeeper(p); });
        if (outfielders <= kMinOutfielders)
            return {Json::object(), "not_enough_outfielders"};
    }
    // Read before the erase below, which invalidates the player pointer. A negative value pays
    // nothing rather than lowering the balance. Items still fitted leave with the robot.
    const auto value = player->value("sell_value", std::int64_t{0});
    Of(club).credits += std::max<std::int64_t>(0, value);
    players.erase(
        std::remove_if(players.begin(), players.end(),
                       [&](const Json& p) { return p.is_object() && p.value("id", std::int64_t{0}) == *id; }),
        players.end());
    return {{{"value", value}}, std::nullopt};
}

ClubStock::Result ClubStock::BuyItems(std::int64_t club, const std::optional<std::string>& kind,
                                      const std::optional<std::string>& amount,
                                      const std::optional<std::string>& offerId) {
    const auto k = Number(kind);
    const auto n = Number(amount);
    if (!k || *k < 1 || *k > kItemKinds)
        return {Json::object(), "unknown_item"};
    // With an offer id the "amount" field is ignored, because the offer fixes how many items are
    // bought.
    if (offerId) {
        const auto id = Number(offerId);
        // Id and kind must both match, so offer 1, which is for kind 2, is unknown when asked for
        // with kind 5.
        const auto* offer = std::find_if(kItemOffers.begin(), kItemOffers.end(), [&](const ItemOffer& o) {
            return id && o.id == *id && o.kind == *k;
        });
        if (offer == kItemOffers.end() || Of(club).offersBought.count(offer->id))
            return {Json::object(), "unknown_offer"};
        // Multiplying before dividing keeps whole credits exact: 250 * 10 * 75 / 100 = 1875 for
        // the first offer and 250 * 6 * 60 / 100 = 900 for the second.
        const std::int64_t price =
            static_cast<std::int64_t>(kItemCost) * offer->amount * (100 - offer->discount) / 100;
        // Spend is the last thing that can fail, so the offer is marked as bought only after it
        // has been paid for.
        if (!Spend(club, price))
            return {Json::object(), "not_enough_credits"};
        auto& state = Of(club);
        state.offersBought.insert(offer->id);
        auto& stock = state.stock[static_cast<std::size_t>(*k - 1)];
        stock += offer->amount;
        Json reward{{"type", "item"},
                    {"amount", offer->amount},
                    {"item", ItemRecord(static_cast<int>(*k), stock, 1)}};
        return {{{"rewards", Json::array({reward})}}, std::nullopt};
    }
    // The upper limit holds the price to 250000 credits, so the product below cannot overflow.
    if (!n || *n < 1 || *n > kMaxItemsBought)
        return {Json::object(), "bad_amount"};
    auto& state = Of(club);
    if (*n * kItemCost > state.credits)
        return {Json::object(), "not_enough_credits"};
    state.credits -= *n * kItemCost;
    auto& stock = state.stock[static_cast<std::size_t>(*k - 1)];
    stock += static_cast<int>(*n);
    return {{{"item", ItemRecord(static_cast<int>(*k), stock, 1)}, {"amount", *n}}, std::nullopt};
}

ClubStock::Result ClubStock::SellItem(std::int64_t club, const std::optional<std::string>& kind,
                                      const std::optional<std::string>& all) {
    const auto k = Number(kind);
    if (!k || *k < 1 || *k > kItemKinds)
        return {Json::object(), "unknown_item"};
    auto& state = Of(club);
    auto& stock = state.stock[static_cast<std::size_t>(*k - 1)];
    if (stock < 1)
        return {Json::object(), "not_enough_items"};
    // Any value other than "1" sells a single item. Selling all 12 of kind 5 pays 1200 credits and
    // answers "amount" 0, which is the stock left rather than the number sold.
    const int sold = all && *all == "1" ? stock : 1;
    stock -= sold;
    const std::int64_t credits = static_cast<std::int64_t>(sold) * kItemSellValue;
    state.credits += credits;
    return {{{"credits", credits}, {"amount", stock}}, std::nullopt};
}

ClubStock::Result ClubStock::GetFreeAgents(std::int64_t club) {
    auto& state = Of(club);
    // Read before the flag is set, so only the club's first call marks the robots as new.
    const bool fresh = !state.scoutingSeen;
    state.scoutingSeen = true;
    Json offer = FreeAgent(club);
    offer["transfer"]["is_new"] = fresh;
    offer["transfer"]["is_bought"] = state.freeAgentSold;
    offer["transfer"]["offer_expires_in"] = 3600;
    // The second robot is for display: it is always marked as bought, and BuyFreeAgent accepts
    // neither its id nor its offer id 0.
    Json sold = FreeAgent(club);
    sold["id"] = kFreeAgentId - 1;
    sold["names"] = Json{{"full_name", "Odo Lark"}, {"short_name", "O. Lark"}};
    sold["transfer"] = Json{{"offer_id", 0}, {"price", 1200}, {"is_new", fresh}, {"is_bought", true}};
    return {{{"players", Json::array({offer, sold})}, {"reset_countdown", kScoutingCountdown}}, std::nullopt};
}

} // namespace Quorvela::DevServer
