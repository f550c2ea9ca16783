#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

// Match-card orders of "match/run-live-orders" waiting for the next minute of their match on the feed,
// which then carries the card's use. The finished match 700002 refuses every order.
class LiveOrders {
public:
    static constexpr const char* kRefusingMatchId = "700002";
    // Every card of this server acts for this many minutes and animates this long.
    static constexpr int kCardMinutes = 10;
    static constexpr int kCardAnimationMs = 2500;

    struct Card {
        std::int64_t club = 0;
        int type = 0;
    };

    void Add(const std::string& matchId, Card card);
    // The cards waiting for this match, which no longer wait.
    std::vector<Card> Take(const std::string& matchId);

    // A minute message of the feed ("min" and "data") with one more event per card: the card's use in a
    // "matchcard" parameter and a "boost" text. Any other message comes back unchanged.
    static bool IsMinute(const std::string& message);
    static std::string WithCards(const std::string& message, const std::vector<Card>& cards);

private:
    std::mutex lock_;
    std::map<std::string, std::vector<Card>> waiting_;
};

void RegisterLiveOrderEndpoints(ApiRouter& router, LoginState& login, LiveOrders& orders);

} // namespace Quorvela::DevServer
