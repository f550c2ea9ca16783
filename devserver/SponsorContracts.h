#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

// Sponsor deals of the clubs, kept in the club directory's records (the club state "club/get-club"
// answers), so a signed contract shows on the club page with no second copy: "sponsor" (the sponsor),
// "sponsor_expiry" (seconds left, as the world file gives it) and, once signed during this run,
// "sponsor_income" and the end time the seconds left are counted from. Values in, values out: a refusal
// is an error key and changes nothing.
class SponsorContracts {
public:
    struct Deal {
        int days = 0;
        std::int64_t creditsPerDay = 0;
        int bonusPercent = 0;
    };
    // The deals on offer, shortest first: a shorter contract pays more a day.
    static constexpr std::array<Deal, 3> kDeals{{{3, 15000, 50}, {7, 12000, 20}, {14, 10000, 0}}};
    // The negotiation result the game can reach: 100 (no bonus) to 140.
    static constexpr int kLowestResult = 100;
    static constexpr int kHighestResult = 140;
    // A skipped negotiation's result, and the credits it costs at the signing.
    static constexpr int kSkipResult = 110;
    static constexpr std::int64_t kSkipPrice = 100;
    static constexpr int kSponsorCount = 5;

    SponsorContracts(platform::Json& directory, ClubStock& stock) : directory_(directory), stock_(stock) {}

    using Result = ClubStock::Result;
    // "club/get-sponsors": the running contract, or the offer.
    Result Get(std::int64_t club, std::int64_t now) const;
    // "club/sign-sponsor" and its tutorial twin. Refusals: "club_not_found", "sponsor_running",
    // "unknown_sponsor", "bad_sponsor_type", "bad_minigame_result", "bad_skip", "not_enough_credits".
    Result Sign(std::int64_t club, const std::optional<std::string>& sponsorId,
                const std::optional<std::string>& sponsorType, const std::optional<std::string>& result,
                const std::optional<std::string>& skip, std::int64_t now);

    // Seconds left of a club record's contract at `now` (0 when run out or never signed).
    static std::int64_t SecondsLeft(const platform::Json& club, std::int64_t now);
    // The record as "club/get-club" answers it: "sponsor_expiry" counted to `now`, the end time dropped.
    static platform::Json ClubView(platform::Json club, std::int64_t now);
    // A new record whose deal's "sponsor_expiry" (seconds left) counts down from now on.
    static platform::Json CountingFrom(platform::Json club, std::int64_t now);
    // An amount raised by a bonus in percent, exactly: amount × (100 + bonus) / 100, rounded down.
    static std::int64_t WithBonus(std::int64_t amount, int bonusPercent);

private:
    platform::Json* Record(std::int64_t club) const;
    // The sponsor a club is offered next: the one after its last, round the list.
    static int OfferedSponsor(const platform::Json& club);

    platform::Json& directory_;
    ClubStock& stock_;
};

// "club/get-sponsors", "club/sign-sponsor", "tutorial/sign-sponsor" for the token's club; each reply
// carries "user": {"credits": …}.
void RegisterSponsorEndpoints(ApiRouter& router, LoginState& login, SponsorContracts& sponsors,
                              ClubStock& stock, std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
