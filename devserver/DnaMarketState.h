#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/ResearchState.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvela::DevServer {

// The DNA market of each club for the server's run: five tiers of packs (five strands a pack), a free
// pull on tier 0 that comes back kFreeEvery seconds after it was taken, a boosted tier and a discounted
// one, and goodwill points towards a chest. Strands drawn become copies on the research state; prices are
// spent from the club's one balance (ClubStock). Values in, values out: every operation answers the
// reply's "data" or an error key, and changes nothing on an error.
class DnaMarketState {
public:
    using Result = ClubStock::Result;

    static constexpr int kTiers = 5;
    static constexpr std::int64_t kFreeEvery = 72000;
    // Tier 0's price while its free pull is not due.
    static constexpr std::int64_t kTierZeroPrice = 300;
    static constexpr int kGoodwillMax = 100;
    static constexpr int kGoodwillStart = 40;
    static constexpr int kChestRarity = 3;
    static constexpr std::int64_t kOfferExpiresIn = 86400;

    struct Tier {
        int packs = 1;
        std::int64_t price = 0;
        std::int64_t priceBefore = 0;
        int packsBefore = 0;
        int bonusPercent = 0;
        int discount = 0;
        int offerId = 0;
        // Bonus strands: rarity and amount.
        std::vector<std::pair<int, int>> bonus;
        int goodwill = 0;
        // The pack's strands are of rarities 1 to this.
        int topRarity = 2;
    };
    static const std::array<Tier, kTiers>& Tiers();
    // The strands of the tutorial pack.
    static constexpr std::array<std::int64_t, 5> kTutorialPack{501, 508, 515, 522, 205};

    // "player/get-dna-draw": "packs" (one per tier) and "goodwill" {"points", "points_max",
    // "reward_rarity", "claimable"}. Times are Unix seconds.
    Result GetDnaDraw(std::int64_t club, std::int64_t now);
    // "player/draw-dna": "type" 1 to 5 is the tier plus one; "offer_id", when sent, must be the tier's
    // offer. Answers "dnas", "goodwill_added" and, for tiers with bonus strands, "bonus".
    Result DrawDna(std::int64_t club, const std::optional<std::string>& type,
                   const std::optional<std::string>& offerId, std::int64_t now, ResearchState& research,
                   ClubStock& stock);
    // "tutorial/draw-dna" with "tut_version" "2": the tutorial pack, once per club.
    Result TutorialDrawDna(std::int64_t club, const std::optional<std::string>& tutVersion,
                           ResearchState& research);
    // "player/claim-dna-goodwill": a full bar becomes one strand of the chest's rarity, in the reward token
    // form ("rewards": [{"type": "dna", "dnas": [...]}]); the bar starts over.
    Result ClaimGoodwill(std::int64_t club, ResearchState& research);

private:
    struct Club {
        std::int64_t freeAt = 0;
        int goodwill = kGoodwillStart;
        bool tutorialDrawn = false;
        // Strands handed out so far: the next strand of a pool is picked from it.
        std::size_t drawn = 0;
    };
    Club& Of(std::int64_t club) { return clubs_[club]; }
    platform::Json Draw(std::int64_t club, int lowest, int highest, int count, ResearchState& research);

    std::map<std::int64_t, Club> clubs_;
};

// The market's endpoints on the state, on the given clock (Unix seconds). Every reply carries
// "user"."credits".
void RegisterDnaMarketEndpoints(ApiRouter& router, LoginState& login, DnaMarketState& market,
                                ResearchState& research, ClubStock& stock, std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
