/*
 * Advances a running countdown each frame, writes the time left into the label and raises the
 * events. Elapsed time is what is stored, and the time left is derived as seconds minus
 * _timeGoneBy, so the length can change mid-run without losing progress. Time spent in the
 * background is added to the same elapsed value on return, and the next running frame picks it up.
 * Configure the countdown first and call Play last, since the reset methods also stop it.
 */
#include "ui/labels/Countdown.h"

#include "ui/labels/TimeNumberText.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <cmath>

namespace Quorvela {

void Countdown::Awake() {
    if (auto* label = GetSceneObject().GetComponent<platform::Text>())
        _timeText = label->WeakThis<platform::Text>();
    _timeGoneBy = 0;
    // Separators written straight into the fields are replaced here. Only those given through
    // SetSplitterText survive, because it sets the flag.
    if (!_splittersSet) {
        splitterDays = platform::Localization::Instance().TranslateOrEmpty("Misc/Time/days.abbr") + " ";
        splitterHours = ":";
        splitterMinutes = ":";
        splitterSeconds.clear();
    }
}

void Countdown::Update() {
    if (!_running)
        return;
    newTime = _timeGoneBy + platform::Time::DeltaTime();
    // Going from 2.9 to 3.1 raises the event with 3.1, not 3. A long frame that passes several
    // whole seconds raises it once.
    if (std::floor(newTime) > std::floor(_timeGoneBy))
        OnCountdownUpdate.Invoke(newTime);
    _timeGoneBy = newTime;

    auto* label = _timeText.Get();
    if (!label)
        return;
    const float remaining = seconds - _timeGoneBy;
    if (showText) {
        // The override wins over onZero: with valueToCheck 10 it appears below 10 seconds and
        // stays after the end, as the time left goes on falling below zero.
        if (overrideTextWhenTimeLessThanValue && remaining < valueToCheck)
            label->SetText(overrideText);
        else if (_hitZero)
            label->SetText(onZero);
        else
            // One second more shows the time left cut up to whole seconds: 10 during the tenth-last second.
            label->SetText(SecondsToTimeString(remaining + 1));
    }
    const bool atZero = remaining <= 0;
    // Time left again, for instance after SetSeconds with a longer time, re-arms the end event.
    if (!atZero) {
        _hitZero = false;
    } else if (!_hitZero && _timeGoneBy >= shortestRun) {
        // The flag is set before the event, so the end is raised once per run-out. With seconds 0
        // and shortestRun 1, this is reached on the first frame at or past one elapsed second.
        _hitZero = true;
        OnCountdownEnd.Invoke(0);
    }
}

void Countdown::OnApplicationPause(bool paused) {
    // Wall-clock time, in UTC so that a change of time zone or summer time while away adds no hour.
    const auto now = platform::Clock::Current().UtcNow();
    if (paused) {
        dateTimePause = now;
        return;
    }
    // A resume with no recorded pause has nothing to add.
    if (!dateTimePause)
        return;
    const auto away = std::chrono::duration_cast<std::chrono::milliseconds>(now - *dateTimePause);
    // Cleared so that a second resume cannot add the same absence again.
    dateTimePause.reset();
    // A clock set back while away does not wind the countdown back.
    if (away.count() > 0)
        _timeGoneBy += static_cast<float>(away.count()) / 1000.0f;
}

Countdown& Countdown::Play() {
    _running = true;
    return *this;
}

Countdown& Countdown::Pause() {
    _running = false;
    return *this;
}

// Unlike Pause, this also drops the elapsed time. Play must follow to start again.
Countdown& Countdown::Reset() {
    _running = false;
    _timeGoneBy = 0;
    return *this;
}

Countdown& Countdown::ResetSeconds(float newSeconds) {
    Reset();
    seconds = newSeconds;
    return *this;
}

// Keeps the elapsed time: after 20 of 60 seconds, setting 90 leaves 70.
Countdown& Countdown::SetSeconds(float newSeconds) {
    seconds = newSeconds;
    return *this;
}

Countdown& Countdown::SetSplitterText(std::string days, std::string hours, std::string minutes,
                                      std::string secondsText) {
    splitterDays = std::move(days);
    splitterHours = std::move(hours);
    splitterMinutes = std::move(minutes);
    splitterSeconds = std::move(secondsText);
    _splittersSet = true;
    return *this;
}

Countdown& Countdown::SetPreText(std::string text) {
    _preText = std::move(text);
    return *this;
}

Countdown& Countdown::SetPostText(std::string text) {
    _postText = std::move(text);
    return *this;
}

void Countdown::DebugCountDownTime() {
    _timeGoneBy = 0;
    seconds = debugSecondsLeft;
}

std::string Countdown::SecondsToTimeString(float sec) const {
    sec = TimerSecondsInRange(sec);
    // Each unit is taken out before the next is computed. For 93784: s = 4, m = 1563 mod 60 = 3, r
    // = 93600, h = 26 mod 24 = 2 and d = (93600 - 7200) / 86400 = 1.
    const float s = std::floor(std::fmod(sec, 60.0f));
    const float m = std::floor(std::fmod((sec - s) / 60.0f, 60.0f));
    const float r = sec - s - 60.0f * m;
    const float h = std::floor(std::fmod(r / 3600.0f, 24.0f));
    const float d = std::floor((r - 3600.0f * h) / 86400.0f);

    const bool twoDigits = LeadingZeros || LeadingZeroExceptOnDays;
    std::string text;
    if ((d >= 1 || !hideOnZero) && !dontShowDays)
        text += TimeNumberText(d, LeadingZeros && !LeadingZeroExceptOnDays) + splitterDays;
    // With hideOnZero, zero units are dropped only ahead of the first non-zero one: 3605 seconds
    // keeps its zero minutes between 1 hour and 5 seconds.
    if (d > 0 || h > 0 || !hideOnZero)
        text += TimeNumberText(h, twoDigits) + splitterHours;
    // Without seconds after them, the minutes end the time and take no splitter ("01:59", not "01:59:").
    if (d > 0 || h > 0 || m > 0 || !hideOnZero)
        text += TimeNumberText(m, twoDigits) + (HideSeconds ? std::string() : splitterMinutes);
    if (!HideSeconds && (d > 0 || h > 0 || m > 0 || s > 0 || !hideOnZero))
        text += TimeNumberText(s, twoDigits) + splitterSeconds;
    // From one full day on, this replaces the text built above. Shorter times keep it.
    if (sec >= 86400 && showOnlyDays)
        text = TimeNumberText(d, LeadingZeros) + " " +
               platform::Localization::Instance().TranslateOrEmpty("Misc/Time/days");
    // Comes last, so it wins over showOnlyDays, and it gives 0 below one day.
    if (showOnlyDaysNumber)
        text = TimeNumberText(d, LeadingZeros);
    return _preText + text + _postText;
}

} // namespace Quorvela
