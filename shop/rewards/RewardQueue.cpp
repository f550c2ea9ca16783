/*
 * Stateless helpers that read a reward token's type and amount, choose which queued reward comes
 * next, and map the current page to a follow-up route.
 */
#include "shop/rewards/RewardQueue.h"

#include "core/JsonRead.h"

#include "platform/engine/Log.h"

#include <exception>

namespace Quorvela {

std::string RewardQueue::KindOf(const platform::Json& token) {
    if (!token.is_object())
        return {};
    const platform::Json* type = JsonRead::Present(token, "type");
    return type ? JsonRead::TextOf(*type) : std::string();
}

// A missing amount gives the fallback quietly; one that fails to convert is logged and gives it
// too.
int RewardQueue::AmountOf(const platform::Json& token, int fallback) {
    try {
        if (token.is_object())
            if (const platform::Json* amount = JsonRead::Present(token, "amount"))
                return JsonRead::As<int>(*amount, "amount");
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("reward amount unreadable: ") + error.what());
    }
    return fallback;
}

// Kind outranks position, and the inner loop runs from the back, so the last match wins: item,
// credits, dna, credits gives 3. Without a ranked kind the result is 0, also for an empty queue,
// so check for that before indexing.
std::size_t RewardQueue::PickIndex(const std::vector<platform::Json>& queue) {
    static const char* const ranked[] = {"credits", "dna", "dna_pack"};
    for (const char* kind : ranked)
        for (std::size_t i = queue.size(); i-- > 0;)
            if (KindOf(queue[i]) == kind)
                return i;
    return 0;
}

RewardQueue::Route RewardQueue::RouteAfter(PageState page, const std::string& rewardType) {
    switch (page) {
    case PageState::CLUB_ACHIEVEMENTS:
        return rewardType == "staff_booster" ? Route::CLUB_STAFF : Route::RELOAD;
    case PageState::MANAGER_HUB:
    case PageState::RESEARCH_FACTORY:
    case PageState::FANZONE_FANSECTION:
    case PageState::FANZONE_FAN_LEAGUE:
        return Route::RELOAD;
    case PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR:
        return Route::WORLD_TOUR_POST_CLAIM;
    default:
        return Route::NOTHING;
    }
}

} // namespace Quorvela
