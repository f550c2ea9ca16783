/*
 * Keeps, under one lock, the set of clubs whose evaluation is still due, and lets a request's
 * token take its club out of it.
 */
#include "devserver/SeasonEvaluations.h"

#include "devserver/TacticsEndpoints.h"

namespace Quorvela::DevServer {

bool SeasonEvaluations::Due(std::int64_t club) {
    std::lock_guard guard(lock_);
    return due_.contains(club);
}

void SeasonEvaluations::Claim(std::int64_t club) {
    std::lock_guard guard(lock_);
    due_.erase(club);
}

void RegisterSeasonEvaluationEndpoints(ApiRouter& router, LoginState& login, SeasonEvaluations& evaluations) {
    // The router and the states outlive their handlers.
    router.Register("club/claim-season-evaluation", [&router, &login,
                                                     &evaluations](const ApiRequest& request) {
        const auto token = request.Field("token");
        // Without a club for the token nothing is claimed, but the reply below is the world's
        // either way.
        if (const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt)
            evaluations.Claim(*club);
        return router.WorldReply(request);
    });
}

} // namespace Quorvela::DevServer
