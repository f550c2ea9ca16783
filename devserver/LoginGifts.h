#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/TutorialGifts.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

class SeasonEvaluations;

// Each club's run of login gifts for the server's run: "day1", "day2", "day3" and "day4" a day apart,
// then "day11" seven days after "day4", then the run starts over. A club starts at the gift the world's
// manager hub names (else "day1"), claimable at once; a claim when due moves the club to the next gift,
// due a day later. The hub's "gifts" says the club's gift with the seconds until it is due ("countdown",
// 0 when claimable) and "days" (for "day11" the days of the seven passed). Values in, values out: times
// are Unix seconds given by the caller; a refused claim changes nothing.
class LoginGifts {
public:
    static constexpr std::int64_t kDaySeconds = 86400;
    static constexpr int kDay11Days = 7;
    // The home clubs of the sample world start their runs at a gift of their own, so that a first visit
    // shows that gift's modal without days of waiting: 5013 the last gift, "day11"; 5014 the first,
    // "day1"; 5015 the day-4 canister.
    static constexpr std::int64_t kHomeClub = 5013;
    struct FirstGift {
        std::int64_t club;
        const char* type;
    };
    static constexpr FirstGift kHomeFirstGifts[] = {{kHomeClub, "day11"}, {5014, "day1"}, {5015, "day4"}};

    // The gift a club's run starts at (one of the run's types; another leaves "day1").
    void SetFirstGift(const std::string& type);
    // Seconds from a club's first offer until its first gift is due (0: at once).
    void SetFirstGiftDelay(std::int64_t seconds);

    // True for the gift types of the run.
    static bool IsRunGift(const std::string& type);
    // The hub's "gifts" object of the club.
    platform::Json Offer(std::int64_t club, std::int64_t now);
    // The claim of "type": the club's next gift ("gifts" of the reply), or the refusal: "wrong_gift"
    // (not the club's gift) or "gift_not_ready" (not due yet).
    struct Claim {
        platform::Json next;
        std::optional<std::string> error;
    };
    Claim ClaimGift(std::int64_t club, const std::string& type, std::int64_t now);

private:
    struct Run {
        int stage = 0;          // index into the run's gift types
        std::int64_t dueAt = 0; // when the gift may be claimed
        std::int64_t since = 0; // when the gift was offered
    };
    Run& Of(std::int64_t club, std::int64_t now);
    static platform::Json OfferOf(const Run& run, std::int64_t now);

    int firstStage_ = 0;
    std::int64_t firstDelay_ = 0;
    std::mutex lock_;
    std::map<std::int64_t, Run> runs_;
};

// "club/get-manager-hub" answers the world's hub with the club's gift as "gifts"; "tutorial/claim-gift"
// claims the run's gifts with the world's reply for that day and the club's next gift, pays the reply's
// credits into the club's balance (ClubStock), refuses with {"success": false} as the world's refusal
// does, and leaves every other type to TutorialGifts. The hub of a club whose season evaluation is due
// says "season_evaluation_claim" true.
void RegisterLoginGiftEndpoints(ApiRouter& router, LoginState& login, TutorialGifts& tutorial,
                                LoginGifts& gifts, ClubStock& stock, std::function<std::int64_t()> now,
                                SeasonEvaluations* evaluations = nullptr);

// The gift the world's hub reply names, else "day1".
std::string FirstLoginGift(const ApiRouter& router);

} // namespace Quorvela::DevServer
