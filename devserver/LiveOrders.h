#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

// The orders of "match/run-live-orders", carried out at the next minute of their match on the feed: each
// request becomes one more event of that minute (a match card's use with the conditions it changed, a
// substitution, a position change, a change of style, focus or mentality). The finished match 700002
// refuses every order.
class LiveOrders {
public:
    static constexpr const char* kRefusingMatchId = "700002";
    // Every card of this server acts for this many minutes and animates this long.
    static constexpr int kCardMinutes = 10;
    static constexpr int kCardAnimationMs = 2500;
    // What the condition cards change: the opponent's field players lose, the own ones gain, and the ion
    // cannon's two targets lose more.
    static constexpr int kHellFireAmount = -12;
    static constexpr int kGammaTornadoAmount = 15;
    static constexpr int kIonCannonAmount = -30;

    // One request's orders as the event the feed carries: empty when none of them could be carried out.
    // `clubs` is the match's "clubs" record ({"home": …, "away": …}); the positions of earlier orders of
    // the same match are kept here.
    platform::Json EventFor(const std::string& matchId, std::int64_t club, const platform::Json& clubs,
                            const Fields& form);

    void Add(const std::string& matchId, platform::Json event);
    // The events waiting for this match, which no longer wait.
    std::vector<platform::Json> Take(const std::string& matchId);

    // A minute message of the feed ("min" and "data") with the waiting events appended to its "data". Any
    // other message comes back unchanged.
    static bool IsMinute(const std::string& message);
    static std::string WithEvents(const std::string& message, const std::vector<platform::Json>& events);

private:
    std::mutex lock_;
    std::map<std::string, std::vector<platform::Json>> waiting_;
    // Per match, each player's position after the orders carried out so far.
    std::map<std::string, std::map<std::int64_t, std::string>> positions_;
};

void RegisterLiveOrderEndpoints(ApiRouter& router, LoginState& login, LiveOrders& orders);

} // namespace Quorvela::DevServer
