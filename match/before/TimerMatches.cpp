/*
 * Runs a countdown that loses each frame's delta time and rewrites the clock text while time is
 * left, then hides the timer object and shows the button object. Enabling the component starts the
 * count again from the full START_SECONDS.
 */
#include "match/before/TimerMatches.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

namespace {

struct Parts {
    int hours, minutes, seconds;
    std::string h, m, s;
};

Parts Split(double t) {
    Parts p{};
    p.hours = static_cast<int>(t / 3600);
    p.minutes = static_cast<int>(std::fmod(t, 3600.0) / 60);
    p.seconds = static_cast<int>(std::fmod(t, 60.0));
    p.h = p.hours < 1 ? "" : std::to_string(p.hours) + ":";
    // Minutes get a leading zero only behind an hours part: 3905 s gives "1:05:05", while 65 s
    // gives "1:05".
    p.m = p.hours < 1 || p.minutes > 9 ? std::to_string(p.minutes) + ":"
                                       : "0" + std::to_string(p.minutes) + ":";
    p.s = p.seconds < 10 ? "0" + std::to_string(p.seconds) : std::to_string(p.seconds);
    return p;
}

} // namespace

std::string TimerMatches::TimeText(double t) {
    const Parts p = Split(t);
    return p.h + p.m + p.s;
}

void TimerMatches::OnEnable() {
    timeLeftBeforeMatch = START_SECONDS;
}

void TimerMatches::Update() {
    timeLeftBeforeMatch -= platform::Time::DeltaTime();
    // Fractions are cut, not rounded, so the last part-second still reads "0:00" before the swap.
    if (timeLeftBeforeMatch > 0) {
        const Parts p = Split(timeLeftBeforeMatch);
        hours = p.hours;
        minutes = p.minutes;
        seconds = p.seconds;
        stringHours = p.h;
        stringMinutes = p.m;
        stringSeconds = p.s;
        if (timeLeftText)
            timeLeftText->SetText(stringHours + stringMinutes + stringSeconds);
        return;
    }
    if (timerObject)
        timerObject->SetActive(false);
    if (timerButtonObject)
        timerButtonObject->SetActive(true);
}

} // namespace Quorvela
