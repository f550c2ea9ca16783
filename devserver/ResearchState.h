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

    Copies CopiesOf(std::int64_t club, std::int64_t dna);
    std::int64_t SellValue(std::int64_t dna) const;

private:
    struct Definition {
        std::string checksum;
        int rarity = 1;
    };
    std::map<std::int64_t, Copies>& Of(std::int64_t club);

    std::map<std::int64_t, Definition> definitions_;
    std::map<std::int64_t, std::map<std::int64_t, Copies>> clubs_;
};

// The research endpoints on the state: "player/get-dna-inventory" and "player/sell-dna". Every reply
// carries "user"."credits".
void RegisterResearchEndpoints(ApiRouter& router, LoginState& login, ResearchState& research,
                               ClubStock& stock);

} // namespace Quorvela::DevServer
