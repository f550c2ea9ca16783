#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvela {

// The login gift of the manager hub's reply ("gifts"): its kind, the day of the login streak and the
// seconds until the next gift.
class Gift {
public:
    bool hasDays = false;
    bool hasCountdown = false;
    std::string type;
    // Seconds until the next gift; 0 without "countdown".
    std::int64_t timeLeft = 0;
    // Day of the login streak; 0 without "days".
    int day = 0;

    // Guarded: on a failure the gift drops what it read and takes a fixed fallback (no type, no flags,
    // 1000 seconds left, day 0), logging "Construct gift error " in debug builds. Never throws.
    static std::shared_ptr<Gift> GiftFromToken(const platform::Json& clubdata);
    static void GiftFromToken(const platform::Json& giftData, Gift& gift);
};

} // namespace Quorvela
