#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// A stand-alone countdown of the next-match scene: from 80000 s when enabled, shown as "h:mm:ss" (hours
// left out below one hour); at zero the timer gives way to its button. The parts are set by the layout.
class TimerMatches : public platform::Component {
public:
    static constexpr double START_SECONDS = 80000;

    platform::Text* timeLeftText = nullptr;
    platform::SceneObject* timerObject = nullptr;
    platform::SceneObject* timerButtonObject = nullptr;
    // In double: a float near 80000 s drops a part of each frame's time, and the count would run slow.
    double timeLeftBeforeMatch = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::string stringHours, stringMinutes, stringSeconds;

    // The text for t seconds left.
    static std::string TimeText(double t);

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace Quorvela
