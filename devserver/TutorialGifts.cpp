/*
 * Remembers which login tokens have claimed the first-loss gift and answers the two tutorial gift
 * endpoints from that set. Both handlers share one TutorialGifts object, whose mutex is held for
 * each lookup and each insert, so a finished claim shows in the next status request. The set is
 * held in memory only.
 */
#include "devserver/TutorialGifts.h"

namespace Quorvela::DevServer {

void TutorialGifts::Claim(const std::string& token) {
    std::lock_guard guard(lock_);
    claimed_.insert(token);
}

bool TutorialGifts::Claimed(const std::string& token) {
    std::lock_guard guard(lock_);
    return claimed_.contains(token);
}

void RegisterTutorialGiftEndpoints(ApiRouter& router, TutorialGifts& gifts) {
    router.Register("tutorial/is-gift-claimed", [&gifts](const ApiRequest& request) {
        if (request.Field("type").value_or("") != TutorialGifts::kFirstLoss)
            return Reply::ApiError(200, "unknown_gift");
        const bool claimed = gifts.Claimed(request.Field("token").value_or(""));
        return Reply::FromJson({{"data", {{"is_claimed", claimed}}}, {"error", nullptr}});
    });
    // The router outlives its handlers.
    router.Register("tutorial/claim-gift", [&router, &gifts](const ApiRequest& request) {
        return ClaimTutorialGift(router, gifts, request);
    });
}

Reply ClaimTutorialGift(const ApiRouter& router, TutorialGifts& gifts, const ApiRequest& request) {
    if (request.Field("type").value_or("") != TutorialGifts::kFirstLoss)
        return router.WorldReply(request);
    // Claiming twice changes nothing: the set keeps one entry and the reply is the same success.
    gifts.Claim(request.Field("token").value_or(""));
    return Reply::FromJson({{"data", {{"success", true}}}, {"error", nullptr}});
}

} // namespace Quorvela::DevServer
