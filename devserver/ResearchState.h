#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/World.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// The research side of each club for the server's run: the DNA definitions the world knows (id,
// checksum, rarity, from its "public/get-dna-data" reply) and the club's copies of them. Every club
// starts with the same sample copies. Values in, values out: every operation answers the reply's "data"
// or an error key, and changes nothing on an error; credits earned go into the club's one balance
// (ClubStock).
class ResearchState {
public:
    // Credits paid for one copy scrapped, by rarity 1 to 7.
    static constexpr std::int64_t kSellValues[8] = {0, 25, 50, 100, 200, 400, 800, 1600};
    // The most copies one scrap request may take.
    static constexpr int kMaxSellAmount = 10;

    struct Copies {
        int available = 0;
        int total = 0;
        bool isNew = false;
    };
    using Result = ClubStock::Result;

    // From the world's reply of every definition; a reply without "data"."dna" knows none.
    explicit ResearchState(const platform::Json& dnaData = platform::Json::object());
    // On the world's reply of every definition.
    static ResearchState FromWorld(const World& world);

    // "player/get-dna-inventory": every DNA the club holds copies of, in the owned-DNA form ("id",
    // "checksum", "sell_value", "available", "total", "owned", "new").
    Result Inventory(std::int64_t club);
    // "player/sell-dna": scraps "amount" (1 to kMaxSellAmount) available copies of the DNA
    // "franchise_id" and pays their sell value ("value").
    Result SellDna(std::int64_t club, const std::optional<std::string>& franchiseId,
                   const std::optional<std::string>& amount, ClubStock& stock);

    // Seconds a merge of six strands of a rarity (1 to 6) takes; common strands merge at once, so the
    // sample world's whole road can be walked without waiting.
    static constexpr std::int64_t kMergeSeconds[7] = {0, 0, 3600, 7200, 10800, 14400, 18000};

    // "player/get-dna-lab": the club's strands ("dna", as the inventory) and its running merge, if any
    // ("upgrades": [{"ready_in", "upgrade_row_id", "formatted_dnas"}]). Times are Unix seconds.
    Result DnaLab(std::int64_t club, std::int64_t now);
    // "player/upgrade-dnas": merges the six strands "ids" (joined by ","), all of one rarity and not
    // mythical, into one strand of the next rarity; one merge at a time.
    Result UpgradeDnas(std::int64_t club, const std::optional<std::string>& ids, std::int64_t now);
    // "player/claim-upgraded-dna": the ready merge "id" becomes a copy of its strand, in the reward
    // token form ("rewards": [{"type": "dna", "dnas": [...]}]).
    Result ClaimUpgradedDna(std::int64_t club, const std::optional<std::string>& id, std::int64_t now);
    // A merge of six strands of one rarity that the club started before the server's run: it is done
    // at the club's first look at its lab. Strands of mixed rarity or unknown to the world are ignored.
    void SeedFinishedMerge(std::int64_t club, const std::vector<std::int64_t>& strands);

    // The DNA collections: nine definitions each, of one rarity, with credit prizes at 3, 6 and 9 ever
    // owned. A prize is claimable once its threshold is reached and every lower prize is claimed.
    struct Collection {
        int rarity = 1;
        std::vector<std::int64_t> dnas;
        std::int64_t prizes[3] = {0, 0, 0};
    };
    static const std::vector<Collection>& Collections();
    // "player/get-dna-collections": "collections" (id, rarity, owned_count, prizes, franchises), "rewards"
    // (collection number -> the claimable threshold) and "restart_enabled" (some collection fully claimed).
    Result DnaCollections(std::int64_t club);
    // "player/claim-collection-reward": pays the claimable prize of "collection_id" (1-based) into the
    // club's balance; answers "rewards" after the claim and "credits" paid.
    Result ClaimCollectionReward(std::int64_t club, const std::optional<std::string>& collectionId,
                                 ClubStock& stock);
    // "player/restart-dna-collection": every prize claimable again.
    Result RestartDnaCollection(std::int64_t club);

    Copies CopiesOf(std::int64_t club, std::int64_t dna);
    // Uses one available copy per entry (a DNA listed twice takes two); false, and nothing used, when
    // the club lacks any of them.
    bool TakeCopies(std::int64_t club, const std::vector<std::int64_t>& dnas);
    // The DNA in the owned-DNA form with the club's copies.
    platform::Json OwnedEntry(std::int64_t club, std::int64_t dna);
    // One more copy of a DNA the world knows (marked new), answered in the owned-DNA form; null for an
    // unknown DNA.
    platform::Json AddCopy(std::int64_t club, std::int64_t dna);
    // The ids of the world's definitions of rarities from lowest to highest, in id order.
    std::vector<std::int64_t> DefinitionsOf(int lowest, int highest) const;
    // 1 to 7; 1 for a DNA the world does not know.
    int RarityOf(std::int64_t dna) const;
    // False for a DNA the world does not know.
    bool IsGoalkeeper(std::int64_t dna) const;
    // The position letter its robot plays ("a", "m", "d", "g"); empty for a DNA the world does not know.
    std::string PositionOf(std::int64_t dna) const;
    std::int64_t SellValue(std::int64_t dna) const;
    // The look of the robot the DNA was taken from ("appearance"); null for a DNA the world does not know
    // or gives none.
    platform::Json AppearanceOf(std::int64_t dna) const;

private:
    struct Definition {
        std::string checksum;
        int rarity = 1;
        bool goalkeeper = false;
        std::string position;
        platform::Json appearance;
    };
    struct Merge {
        int rowId = 0;
        std::vector<std::int64_t> strands;
        std::int64_t result = 0;
        std::int64_t readyAt = 0;
    };
    std::map<std::int64_t, Copies>& Of(std::int64_t club);
    platform::Json Entry(std::int64_t dna, const Copies& copies) const;

    int OwnedCount(std::int64_t club, const Collection& collection);
    // The lowest prize threshold claimable now, or 0.
    int Claimable(std::int64_t club, std::size_t index);
    platform::Json Rewards(std::int64_t club);

    // Thresholds claimed, by club and collection index.
    std::map<std::int64_t, std::map<std::size_t, std::vector<int>>> claimed_;
    std::map<std::int64_t, Merge> merges_;
    // Finished merges not yet looked at, by club.
    std::map<std::int64_t, Merge> seeds_;
    void TakeSeed(std::int64_t club, std::int64_t now);
    // The strand a merge of that rarity gives: the world's first of the next rarity.
    std::optional<std::int64_t> NextRarityResult(int rarity) const;
    int lastRowId_ = 0;

    std::map<std::int64_t, Definition> definitions_;
    std::map<std::int64_t, std::map<std::int64_t, Copies>> clubs_;
};

// The research endpoints on the state: "player/get-dna-inventory" and "player/sell-dna". Every reply
// carries "user"."credits".
void RegisterResearchEndpoints(ApiRouter& router, LoginState& login, ResearchState& research,
                               ClubStock& stock);
// The DNA archive's endpoints: "player/get-dna-collections", "player/claim-collection-reward" and
// "player/restart-dna-collection".
void RegisterDnaCollectionEndpoints(ApiRouter& router, LoginState& login, ResearchState& research,
                                    ClubStock& stock);
// The DNA lab's endpoints on the state: "player/get-dna-lab", "player/upgrade-dnas" and
// "player/claim-upgraded-dna", on the given clock (Unix seconds).
void RegisterDnaLabEndpoints(ApiRouter& router, LoginState& login, ResearchState& research, ClubStock& stock,
                             std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
