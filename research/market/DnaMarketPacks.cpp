/*
 * Turns the market reply's JSON into plain values and answers the page's display questions from
 * them, with no widget, clock or stored state involved. FromToken builds the packs and the
 * goodwill block; the other functions take a tier, a pack or plain numbers and return what to show
 * or send. A tier counts from 0 throughout and becomes 1-based in DrawForm alone. OfferOf holds
 * the precedence between free, boosted and discounted, and BuyButtonForm builds on it, so the
 * button and the offer agree.
 */
#include "research/market/DnaMarketPacks.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"

#include <algorithm>

#include <cmath>

namespace Quorvela {

using platform::Json;

TierPackInfo TierPackInfo::FromToken(const Json& pack) {
    TierPackInfo p;
    if (!pack.is_object())
        return p;
    // The pack count is multiplied for the shown strands: a count's range keeps that an int.
    FieldInRange(JsonRead::View(pack), "packs", p.packsAmount, 0, kMostCount);
    JsonRead::Field(pack, "price", p.price);
    JsonRead::Field(pack, "price_before", p.priceBefore);
    JsonRead::Field(pack, "free_in", p.freePackIn);
    JsonRead::Field(pack, "drop_per_day", p.dropPerDay);
    JsonRead::Field(pack, "bonus_percent", p.bonusPercent);
    JsonRead::Field(pack, "packs_before", p.packsBefore);
    JsonRead::Field(pack, "discount", p.priceDiscount);
    JsonRead::Field(pack, "offer_id", p.offerID);
    JsonRead::Field(pack, "offer_expires_in", p.offerExpiresTime);
    if (const Json* bonus = JsonRead::Present(pack, "bonus")) {
        // Emplaced before the entries are read, so a present but empty "bonus" gives an empty
        // list, while a missing one gives no list.
        p.bonusList.emplace();
        for (const auto& entry : JsonRead::Array(*bonus, "bonus")) {
            if (!entry.is_object())
                continue;
            TierPackInfoBonus b;
            JsonRead::Field(entry, "rarity", b.rarityTier);
            JsonRead::Field(entry, "amount", b.amount);
            p.bonusList->push_back(b);
        }
    }
    return p;
}

DnaMarketGoodwill DnaMarketGoodwill::FromToken(const Json& goodwill) {
    DnaMarketGoodwill g;
    auto required = [&goodwill](const char* key) -> const Json& {
        const Json* value = JsonRead::Member(goodwill, key);
        if (!value)
            throw ParseError(std::string("goodwill: no \"") + key + "\"");
        return *value;
    };
    g.currentGoodwill = JsonRead::As<int>(required("points"), "points");
    g.maxGoodwill = JsonRead::As<int>(required("points_max"), "points_max");
    g.chestRarity = JsonRead::As<int>(required("reward_rarity"), "reward_rarity");
    g.isGoodwillClaimable = JsonRead::As<bool>(required("claimable"), "claimable");
    return g;
}

DnaMarketPacks::BuyForm DnaMarketPacks::BuyButtonForm(const TierPackInfo& pack) {
    if (pack.price == 0)
        return BuyForm::FREE_PULL;
    return OfferOf(pack) == Offer::DISCOUNT ? BuyForm::SALE : BuyForm::PLAIN;
}

DnaMarketPacks::Offer DnaMarketPacks::OfferOf(const TierPackInfo& pack) {
    if (pack.price == 0)
        return Offer::NONE;
    if (pack.packsBefore != 0)
        return Offer::BOOST;
    if (pack.priceDiscount != 0)
        return Offer::DISCOUNT;
    return Offer::NONE;
}

// With packs[0].freePackIn at 3600 and 600 seconds gone, tier 0 gets COUNTDOWN with 3000 left. The
// difference may reach 0 or below; CountdownLabelFor turns that into a reload. A drops-per-day
// value wins over the countdown, and tiers other than 0 have no countdown.
DnaMarketPacks::FreePull DnaMarketPacks::FreePullFor(const std::vector<TierPackInfo>& packs, int tier,
                                                     std::int64_t elapsedSeconds) {
    if (tier < 0 || tier >= static_cast<int>(packs.size()))
        return {};
    if (packs[static_cast<std::size_t>(tier)].dropPerDay != 0)
        return {FreePullText::DROPS_PER_DAY, 0};
    if (tier != 0 || packs[0].freePackIn <= 0)
        return {};
    return {FreePullText::COUNTDOWN, packs[0].freePackIn - elapsedSeconds};
}

DnaMarketPacks::CountdownLabel DnaMarketPacks::CountdownLabelFor(std::int64_t secondsLeft) {
    CountdownLabel label;
    if (secondsLeft <= 0) {
        label.reload = true;
        return label;
    }
    // Both limits are inclusive: 86400 seconds hides the days, 86401 shows them within the hours
    // term, and 172801 is the first value for the days term.
    if (secondsLeft <= 172800) {
        label.term = "Players/Next free DNA in hours";
        label.placeholder = "[coundown]";
        label.dontShowDays = secondsLeft <= 86400;
        return label;
    }
    label.term = "Players/Next free DNA in days";
    label.placeholder = "[days]";
    label.showOnlyDaysNumber = true;
    return label;
}

DnaMarketPacks::Glow DnaMarketPacks::GlowFor(const std::vector<TierPackInfo>& packs, int markerCount) {
    Glow glow;
    // One flag per marker, not per pack, so a caller can index the result by its own markers;
    // markers past the last pack stay false.
    glow.markers.assign(static_cast<std::size_t>(std::max(markerCount, 0)), false);
    for (int i = 0; i < markerCount && i < static_cast<int>(packs.size()); ++i) {
        const auto& p = packs[static_cast<std::size_t>(i)];
        if (p.price == 0 || (p.bonusPercent == 0 && p.priceDiscount == 0))
            continue;
        glow.markers[static_cast<std::size_t>(i)] = true;
        if (glow.firstTier < 0)
            glow.firstTier = i;
    }
    return glow;
}

std::optional<int> DnaMarketPacks::BannerValue(int current, int gained, int maximum, float fraction) {
    // With 10 points, 5 gained and a fraction of 0.5 the value is 12.5, shown as 12. The sum is
    // taken in double, so adding the two cannot overflow an int.
    const double value = current + static_cast<double>(gained) * std::clamp(fraction, 0.0f, 1.0f);
    // nearbyint rounds halves to even in the default rounding mode.
    const int shown = static_cast<int>(std::nearbyint(value));
    if (shown > maximum)
        return std::nullopt;
    return shown;
}

std::vector<DnaMarketPacks::CanisterPlace> DnaMarketPacks::CanistersFor(int tier) {
    using S = CanisterSpawn;
    switch (tier) {
    case 1:
        return {{S::CENTER_MIDDLE, 2}};
    case 2:
        return {{S::CENTER_MIDDLE, 3}, {S::RIGHT_INNER, 2}};
    case 3:
        return {{S::CENTER_MIDDLE, 4}, {S::RIGHT_INNER, 3}, {S::LEFT_INNER, 3}};
    case 4:
        return {{S::CENTER_MIDDLE, 5},
                {S::LEFT_INNER, 4},
                {S::LEFT_OUTER, 4},
                {S::RIGHT_INNER, 4},
                {S::RIGHT_OUTER, 4}};
    default:
        return {};
    }
}

platform::HttpFields DnaMarketPacks::DrawForm(int tier, std::int64_t currentOfferId) {
    // Tier 0 is sent as "1" and tier 4 as "5"; an offer id of 0 stands for no offer and is left
    // out.
    platform::HttpFields form{{"type", std::to_string(tier + 1)}, {"goodwill", "1"}};
    if (currentOfferId != 0)
        form.emplace_back("offer_id", std::to_string(currentOfferId));
    return form;
}

} // namespace Quorvela
