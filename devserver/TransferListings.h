#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The transfer market of the sample world: twenty robots for sale, made from one squad robot as a
// pattern, searched sixteen at a time and filtered by the searched skill group and the minimum rarity.
// Values in, values out; which listings a club bought is kept by the caller.
struct TransferListings {
    static constexpr int kCount = 20;
    static constexpr int kPerPage = 16;
    static constexpr std::int64_t kFirstPlayerId = 920002;
    static constexpr std::int64_t kFirstTransferId = 880001;

    struct Search {
        // "a", "m", "d" or "g" with the minimum sum; none searches every group.
        std::optional<std::pair<std::string, int>> skill;
        int minRarity = 1;
        int offset = 0;
    };

    // Listing 0 to kCount - 1 made from the pattern robot; listing 0 keeps the pattern's skills.
    static platform::Json Listing(const platform::Json& pattern, int index);
    static std::optional<int> IndexOfTransfer(std::int64_t transferId);
    static std::optional<int> IndexOfPlayer(std::int64_t playerId);
    // The "transfer/search" fields read; anything unreadable searches without that filter.
    static Search ReadSearch(const std::optional<std::string>& att, const std::optional<std::string>& mid,
                             const std::optional<std::string>& def, const std::optional<std::string>& gk,
                             const std::optional<std::string>& minRarity,
                             const std::optional<std::string>& offset);
    // "data" of "transfer/search": {"transfers": the unsold matches from the offset, at most kPerPage}.
    static platform::Json Find(const platform::Json& pattern, const std::set<int>& sold,
                               const Search& search);
    // "data" of "transfer/get": the squad's weakest robot (the smallest best group sum) as "weakest_link".
    static platform::Json Get(const platform::Json& players);
};

} // namespace Quorvela::DevServer
