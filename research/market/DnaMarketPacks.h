#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Json.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// One bonus entry of a pack: strands of a rarity that come on top of the pack.
struct TierPackInfoBonus {
    RarityConfig::Rarity rarityTier = static_cast<RarityConfig::Rarity>(0);
    int amount = 0;
};

// One tier's pack as the market's reply gives it; a missing or null key leaves its field at 0 (a missing
// "bonus" leaves no bonus list).
struct TierPackInfo {
    int packsAmount = 0;
    std::int64_t price = 0;
    std::int64_t priceBefore = 0;
    std::optional<std::vector<TierPackInfoBonus>> bonusList;
    std::int64_t freePackIn = 0;
    std::int64_t dropPerDay = 0;
    std::int64_t bonusPercent = 0;
    std::int64_t packsBefore = 0;
    std::int64_t priceDiscount = 0;
    std::int64_t offerID = 0;
    std::int64_t offerExpiresTime = 0;

    // Throws ParseError for a value that does not convert.
    static TierPackInfo FromToken(const platform::Json& pack);
};

// The goodwill block of the reply: points towards a chest of a rarity.
struct DnaMarketGoodwill {
    int currentGoodwill = 0, maxGoodwill = 0, chestRarity = 0;
    bool isGoodwillClaimable = false;
    // Once the block is there its four keys are required: a block without one throws ParseError.
    static DnaMarketGoodwill FromToken(const platform::Json& goodwill);
};

// The market's rules as values in and values out: which buy button and which offer a tier's pack shows,
// what the free-pull label says, which tier glows and opens first, how the goodwill banner counts, and
// which canisters stand for a tier. The slide applies them to its widgets.
struct DnaMarketPacks {
    static constexpr int TIERS = 5;
    // Prices above this ask for a second tap.
    static constexpr std::int64_t CONFIRM_ABOVE = 19000;

    // The button under the pile: the free pull (price 0), the plain buy button or its sale form.
    enum class BuyForm { FREE_PULL, PLAIN, SALE };
    // A discount takes the sale form unless the pack is also boosted, when the boost is the offer shown
    // and the button keeps its plain form.
    static BuyForm BuyButtonForm(const TierPackInfo& pack);

    enum class Offer { NONE, BOOST, DISCOUNT };
    // Only a pack at a price carries an offer; a boosted amount goes before a discount.
    static Offer OfferOf(const TierPackInfo& pack);

    // What the free-pull label shows for a tier: the drops-per-day text, nothing, or the countdown to the
    // next free pull (secondsLeft).
    enum class FreePullText { DROPS_PER_DAY, NONE, COUNTDOWN };
    struct FreePull {
        FreePullText text = FreePullText::NONE;
        std::int64_t secondsLeft = 0;
    };
    // elapsedSeconds: whole seconds since the packs were read. A "free_in" of 0 or less runs no countdown.
    static FreePull FreePullFor(const std::vector<TierPackInfo>& packs, int tier,
                                std::int64_t elapsedSeconds);

    // The countdown's label for s seconds left: none at 0 or less (the page reloads), else the hours
    // term up to two days (days hidden up to one) or the days term with only the day number.
    struct CountdownLabel {
        bool reload = false;
        std::string term;
        std::string placeholder;
        bool dontShowDays = false;
        bool showOnlyDaysNumber = false;
    };
    static CountdownLabel CountdownLabelFor(std::int64_t secondsLeft);

    // The tiers whose markers glow (a price and a boost or a discount), up to markerCount, and the first
    // of them, which opens; -1 when none does.
    struct Glow {
        std::vector<bool> markers;
        int firstTier = -1;
    };
    static Glow GlowFor(const std::vector<TierPackInfo>& packs, int markerCount);

    // The goodwill banner's count at a fraction of its second: the points rounded to the nearest whole
    // number, halves to even; no value (the label keeps its text) once it passes the chest's maximum.
    static std::optional<int> BannerValue(int current, int gained, int maximum, float fraction);

    // The canisters of a tier: the spawn point's index in CanisterSpawn order and the look index
    // (0 common … 6 mythical). Tiers outside 0..4 have none.
    enum class CanisterSpawn {
        CENTER_MIDDLE,
        CENTER_A,
        CENTER_B,
        LEFT_INNER,
        LEFT_OUTER,
        RIGHT_INNER,
        RIGHT_OUTER,
        COUNT
    };
    struct CanisterPlace {
        CanisterSpawn spawn;
        int look;
    };
    static std::vector<CanisterPlace> CanistersFor(int tier);

    // The form of a draw of the tier: "type" tier + 1, "goodwill" "1" and the offer on show, if any.
    static platform::HttpFields DrawForm(int tier, std::int64_t currentOfferId);
};

} // namespace Quorvela
