#pragma once
#include "platform/engine/Component.h"

#include <functional>
#include <vector>

namespace Quorvela {

// The clock-driven source of five forced menu alerts (recharger, league, super league, scouting,
// stadium): each check runs when the component starts and then every 300 seconds of frame time. Every
// check does nothing while a tutorial runs.
class TimeChecker : public platform::Component {
public:
    static constexpr float DEFAULT_TIMER_IN_SECONDS = 300.0f;

    struct ScheduledCheck {
        std::function<void()> Action;
        float CheckIntervalInSeconds = DEFAULT_TIMER_IN_SECONDS;
        // Seconds since the check last ran.
        float timer = 0;
    };

    // The last frame's duration in seconds.
    float deltaTime = 0;
    std::vector<ScheduledCheck> checks;

    // The checks themselves; each catches its own errors.
    static void CheckRecharger();
    static void CheckLeague();
    static void CheckSuperLeague();
    static void CheckScouting();
    static void CheckStadium();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Quorvela
