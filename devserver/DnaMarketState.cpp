/*
 * Sells DNA packs in tiers and keeps each club's goodwill meter. A draw is paid from the club's
 * stock, or is free on the first tier when its timer has run out; the strands are added to the
 * club's copies in the research state, and the meter rises. A full meter blocks further draws
 * until the goodwill claim trades it for a strand and empties it. The tutorial pack stands apart:
 * it can be drawn once and moves neither the meter nor the timer.
 */
#include "devserver/DnaMarketState.h"

#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>
#include <charconv>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// Reads a whole text as a decimal number. Empty text, a leading space or plus sign, trailing
// characters as in "12x" and values too large for the type all give nothing, so callers need only
// one test.
std::optional<long long> Number(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    long long value = 0;
    const auto* end = text->data() + text->size();
    const auto [at, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

const std::array<DnaMarketState::Tier, DnaMarketState::kTiers>& DnaMarketState::Tiers() {
    // The request's type is the position in this table plus one, so the order of the rows is part
    // of the protocol. The figures shown to the player must agree with each other by hand: three
    // packs instead of two is a bonus of 50 percent, and 4000 less 30 percent is 2800. A bonus
    // pair is a rarity and then an amount.
    static const std::array<Tier, kTiers> tiers{{
        {.packs = 1, .price = kTierZeroPrice, .goodwill = 5, .topRarity = 2},
        {.packs = 2, .price = 900, .goodwill = 10, .topRarity = 3},
        // Boosted: three packs for the price of two.
        {.packs = 3,
         .price = 1500,
         .packsBefore = 2,
         .bonusPercent = 50,
         .offerId = 1,
         .goodwill = 20,
         .topRarity = 4},
        // Discounted by 30 percent.
        {.packs = 6,
         .price = 2800,
         .priceBefore = 4000,
         .discount = 30,
         .offerId = 2,
         .bonus = {{4, 1}},
         .goodwill = 35,
         .topRarity = 5},
        {.packs = 10, .price = 9000, .bonus = {{5, 1}, {4, 2}}, .goodwill = 60, .topRarity = 6},
    }};
    return tiers;
}

DnaMarketState::Result DnaMarketState::GetDnaDraw(std::int64_t club, std::int64_t now) {
    const Club& state = Of(club);
    Json packs = Json::array();
    for (int i = 0; i < kTiers; ++i) {
        const Tier& tier = Tiers()[static_cast<std::size_t>(i)];
        Json pack = {{"packs", tier.packs}, {"price", tier.price}};
        if (i == 0) {
            // With freeAt at 1000 and now at 940, the pack shows its normal price and 60 seconds
            // to wait; from 1000 on it shows a price of 0. DrawDna uses the same limit, so the
            // price shown is the price charged at that moment.
            const std::int64_t freeIn = std::max<std::int64_t>(0, state.freeAt - now);
            pack["price"] = freeIn == 0 ? 0 : tier.price;
            pack["free_in"] = freeIn;
        }
        // The optional keys appear only for tiers that set them; a zero in the table means the key
        // is left out.
        if (tier.packsBefore != 0) {
            pack["packs_before"] = tier.packsBefore;
            pack["bonus_percent"] = tier.bonusPercent;
        }
        if (tier.discount != 0) {
            pack["discount"] = tier.discount;
            pack["price_before"] = tier.priceBefore;
        }
        if (tier.offerId != 0) {
            pack["offer_id"] = tier.offerId;
            pack["offer_expires_in"] = kOfferExpiresIn;
        }
        if (!tier.bonus.empty()) {
            Json bonus = Json::array();
            for (const auto& [rarity, amount] : tier.bonus)
                bonus.push_back({{"rarity", rarity}, {"amount", amount}});
            pack["bonus"] = bonus;
        }
        packs.push_back(pack);
    }
    Json goodwill = {{"points", state.goodwill},
                     {"points_max", kGoodwillMax},
                     {"reward_rarity", kChestRarity},
                     {"claimable", state.goodwill >= kGoodwillMax}};
    return {{{"packs", packs}, {"goodwill", goodwill}}, std::nullopt};
}

// Adds up to count copies to the club, chosen from the definitions with a rarity from lowest to
// highest, both included. The choice is not random: it follows from the club's running count of
// drawn strands, so the same history gives the same strands. An empty pool gives an empty list and
// leaves the count alone.
Json DnaMarketState::Draw(std::int64_t club, int lowest, int highest, int count, ResearchState& research) {
    Json strands = Json::array();
    const auto pool = research.DefinitionsOf(lowest, highest);
    if (pool.empty())
        return strands;
    Club& state = Of(club);
    for (int i = 0; i < count; ++i) {
        // A stride through the pool, so that one pack mixes rarities.
        const auto dna = pool[(state.drawn * 7 + 3) % pool.size()];
        // In a pool of 10, counts 0, 1 and 2 pick the places 3, 0 and 7. The count carries over
        // between draws, so the next pack goes on from there.
        ++state.drawn;
        strands.push_back(research.AddCopy(club, dna));
    }
    return strands;
}

DnaMarketState::Result DnaMarketState::DrawDna(std::int64_t club, const std::optional<std::string>& type,
                                               const std::optional<std::string>& offerId, std::int64_t now,
                                               ResearchState& research, ClubStock& stock) {
    const auto number = Number(type);
    // The range is checked on the wide number, before the narrowing to int and the table lookup
    // below.
    if (!number || *number < 1 || *number > kTiers)
        return {nullptr, "invalid_type"};
    const int index = static_cast<int>(*number) - 1;
    const Tier& tier = Tiers()[static_cast<std::size_t>(index)];
    // The offer id is optional and does not change the price; when sent, it must be the tier's
    // own. Type 3 with offer 1 passes, while any offer sent for a tier without one is refused.
    if (offerId) {
        const auto offer = Number(offerId);
        if (!offer || tier.offerId == 0 || *offer != tier.offerId)
            return {nullptr, "offer_not_found"};
    }
    Club& state = Of(club);
    // This comes before the payment, so a club with a full meter is refused without losing
    // credits.
    if (state.goodwill >= kGoodwillMax)
        return {nullptr, "goodwill_claim_first"};
    const bool free = index == 0 && state.freeAt <= now;
    // Spend is reached only when the draw is not free, and it is the last step that can refuse.
    // Nothing of the club's market state has changed up to here.
    if (!free && !stock.Spend(club, tier.price))
        return {nullptr, "not_enough_credits"};
    // The wait starts at the moment of the pull, not at the time it fell due, so unused free pulls
    // do not add up.
    if (free)
        state.freeAt = now + kFreeEvery;
    // The reply reports the points really gained. A club 10 points below the maximum that buys the
    // fourth tier gets 10, not 35.
    const int before = state.goodwill;
    state.goodwill = std::min(kGoodwillMax, state.goodwill + tier.goodwill);
    // Each pack holds five strands, so type 3 asks for 15 strands of rarity 1 to 4.
    Json data = {{"dnas", Draw(club, 1, tier.topRarity, tier.packs * 5, research)},
                 {"goodwill_added", state.goodwill - before}};
    if (!tier.bonus.empty()) {
        Json bonus = Json::array();
        // Bonus strands have exactly the rarity named, and they come on top of the packs in a list
        // of their own.
        for (const auto& [rarity, amount] : tier.bonus)
            for (auto& strand : Draw(club, rarity, rarity, amount, research))
                bonus.push_back(std::move(strand));
        data["bonus"] = bonus;
    }
    return {data, std::nullopt};
}

DnaMarketState::Result DnaMarketState::TutorialDrawDna(std::int64_t club,
                                                       const std::optional<std::string>& tutVersion,
                                                       ResearchState& research) {
    // The version is compared as text, so only "2" itself passes.
    if (!tutVersion || *tutVersion != "2")
        return {nullptr, "tut_mismatch"};
    Club& state = Of(club);
    if (state.tutorialDrawn)
        return {nullptr, "tutorial_pack_drawn"};
    // Set before the copies are added, so a second request is refused whatever the first one
    // yielded.
    state.tutorialDrawn = true;
    Json strands = Json::array();
    // The pack's content is fixed and does not advance the club's draw count. A definition for
    // which no copy comes back is left out of the reply.
    for (const auto dna : kTutorialPack)
        if (Json entry = research.AddCopy(club, dna); !entry.is_null())
            strands.push_back(std::move(entry));
    return {{{"dnas", strands}, {"goodwill_added", 0}}, std::nullopt};
}

DnaMarketState::Result DnaMarketState::ClaimGoodwill(std::int64_t club, ResearchState& research) {
    Club& state = Of(club);
    if (state.goodwill < kGoodwillMax)
        return {nullptr, "goodwill_not_claimable"};
    Json strands = Draw(club, kChestRarity, kChestRarity, 1, research);
    // The meter starts again from nothing, which also lets DrawDna accept this club's draws again.
    state.goodwill = 0;
    return {{{"rewards", Json::array({{{"type", "dna"}, {"dnas", strands}}})}}, std::nullopt};
}

// The handlers hold the market, the research state and the stock by reference, so these must
// outlive the router's use of them. The clock is copied into the handlers that need it and read
// anew for each request.
void RegisterDnaMarketEndpoints(ApiRouter& router, LoginState& login, DnaMarketState& market,
                                ResearchState& research, ClubStock& stock,
                                std::function<std::int64_t()> now) {
    RegisterClubEndpoint(
        router, login, stock, "player/get-dna-draw",
        [&market, now](std::int64_t club, const ApiRequest&) { return market.GetDnaDraw(club, now()); });
    RegisterClubEndpoint(router, login, stock, "player/draw-dna",
                         [&market, &research, &stock, now](std::int64_t club, const ApiRequest& r) {
                             return market.DrawDna(club, r.Field("type"), r.Field("offer_id"), now(),
                                                   research, stock);
                         });
    RegisterClubEndpoint(router, login, stock, "tutorial/draw-dna",
                         [&market, &research](std::int64_t club, const ApiRequest& r) {
                             return market.TutorialDrawDna(club, r.Field("tut_version"), research);
                         });
    RegisterClubEndpoint(router, login, stock, "player/claim-dna-goodwill",
                         [&market, &research](std::int64_t club, const ApiRequest&) {
                             return market.ClaimGoodwill(club, research);
                         });
}

} // namespace Quorvela::DevServer
