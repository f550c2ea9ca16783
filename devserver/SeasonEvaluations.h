#pragma once
#include <cstdint>
#include <mutex>
#include <set>

#include "devserver/ApiRouter.h"
#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

// Which clubs have a season evaluation to claim: due from the start for the clubs named, until claimed.
class SeasonEvaluations {
public:
    explicit SeasonEvaluations(std::set<std::int64_t> due = {}) : due_(std::move(due)) {}

    bool Due(std::int64_t club);
    void Claim(std::int64_t club);

private:
    std::mutex lock_;
    std::set<std::int64_t> due_;
};

// "club/claim-season-evaluation" answers the world's evaluation and marks the club's one claimed.
void RegisterSeasonEvaluationEndpoints(ApiRouter& router, LoginState& login, SeasonEvaluations& evaluations);

} // namespace Quorvela::DevServer
