#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"
#include "devserver/SquadLineUps.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

// Each club's daily training for the server's run: a training is due at the club's first call; a run
// trains the club's squad (kept in SquadLineUps) by the mini-game result, remembers the squad before and
// after as the club's last report and makes the next training wait kWaitSeconds. Skipping the mini-game
// costs kSkipCost from the club's one balance (ClubStock). Values in, values out: times are Unix seconds
// given by the caller; an error changes nothing.
class TrainingState {
public:
    // Short, so a run of the client sees the report's countdown end.
    static constexpr std::int64_t kWaitSeconds = 300;
    static constexpr std::int64_t kSkipCost = 150;
    static constexpr int kLowestResult = 100;
    static constexpr int kBestResult = 120;

    TrainingState(ClubStock& stock, SquadLineUps& squads) : stock_(stock), squads_(squads) {}

    using Result = ClubStock::Result;

    // "training/get-training": {"can_train", "seconds", "skip_cost"}.
    Result Get(std::int64_t club, std::int64_t now);
    // "training/run-training": "minigame" 100 to 120 ("skip" "1" pays kSkipCost and counts as 120);
    // {"players_before", "players_after"}. Errors: "invalid_minigame", "training_not_ready",
    // "not_enough_credits".
    Result Run(std::int64_t club, const std::optional<std::string>& minigame,
               const std::optional<std::string>& skip, std::int64_t now);
    // "training/get-training-report": the last run's squads and "gains" (per player id, its
    // "skill_sum_increases"); empty lists before the first run.
    Result Report(std::int64_t club);

private:
    struct Club {
        std::int64_t nextTraining = 0; // due from this time on
        platform::Json before = platform::Json::array();
        platform::Json after = platform::Json::array();
        platform::Json gains = platform::Json::object();
    };
    // One player trained by the result: its AI, skills and the sums of its line.
    static platform::Json Trained(const platform::Json& player, std::size_t index, int result,
                                  platform::Json& increases);

    ClubStock& stock_;
    SquadLineUps& squads_;
    std::map<std::int64_t, Club> clubs_;
};

void RegisterTrainingEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock,
                               TrainingState& training, std::function<std::int64_t()> now);

} // namespace Quorvela::DevServer
