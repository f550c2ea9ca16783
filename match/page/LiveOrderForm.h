#pragma once
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela {

// The form of "match/run-live-orders": "match_id", "min", then per order "orders[i][command]" and its
// parameters "orders[i][par1]" .. "orders[i][par3]" when given, the index counting from 0 without gaps.
// Both the live slide's match-card orders and the live tactics editor's orders are built here.
class LiveOrderForm {
public:
    static constexpr char ENDPOINT[] = "match/run-live-orders";

    struct Order {
        std::string command;
        std::optional<std::string> par1;
        std::optional<std::string> par2;
        std::optional<std::string> par3;
    };

    static platform::HttpFields Build(std::int64_t matchId, int minute, const std::vector<Order>& orders);
    // The order that plays the match card of this type number.
    static Order MatchCard(int cardType) {
        return Order{.command = "match_card", .par1 = std::to_string(cardType)};
    }
    // Writes each field to the debug log as "KEY: key   VALUE: value".
    static void Log(const platform::HttpFields& form);
};

} // namespace Quorvela
