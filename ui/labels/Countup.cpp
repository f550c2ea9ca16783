/*
 * Advances a running count each frame, raises an event when a whole second is passed and writes
 * the time into the label. Counting begins at startFromSeconds, which Awake and Reset copy into
 * the elapsed time. Reset also stops the count, so Play has to follow it.
 */
#include "ui/labels/Countup.h"

#include "ui/labels/TimeNumberText.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

void Countup::Awake() {
    if (auto* label = GetSceneObject().GetComponent<platform::Text>())
        _timeText = label->WeakThis<platform::Text>();
    _timeGoneBy = startFromSeconds;
    if (!_splittersSet) {
        splitterDays = " ";
        splitterHours = ":";
        splitterMinutes = ":";
        splitterSeconds.clear();
    }
}

void Countup::Update() {
    if (!_running)
        return;
    // The first running frame after a Reset is not counted, so its frame time, which may cover
    // work done before the start, does not enter the count.
    if (_skipOneFrame) {
        _skipOneFrame = false;
        return;
    }
    const float count = _timeGoneBy + platform::Time::DeltaTime();
    const bool wholeSecondPassed = std::floor(count) > std::floor(_timeGoneBy);
    // Stored before the event is raised, so a handler that resets or jumps the count keeps its
    // effect.
    _timeGoneBy = count;
    if (wholeSecondPassed)
        OnCountupUpdate.Invoke(count);
    WriteLabel();
}

void Countup::WriteLabel() {
    if (auto* label = _timeText.Get())
        label->SetText(SecondsToTimeString(_timeGoneBy));
}

Countup& Countup::Play() {
    _running = true;
    return *this;
}

Countup& Countup::Pause() {
    _running = false;
    return *this;
}

// The label keeps its old text until a later running frame or JumpToNextMinute writes it.
Countup& Countup::Reset() {
    _running = false;
    _timeGoneBy = startFromSeconds;
    _skipOneFrame = true;
    return *this;
}

Countup& Countup::ResetSeconds(float seconds) {
    startFromSeconds = seconds;
    return Reset();
}

// The current count is untouched. The new start takes effect at the next Reset, whereas
// ResetSeconds applies it at once.
Countup& Countup::SetStartFromSeconds(float seconds) {
    startFromSeconds = seconds;
    return *this;
}

Countup& Countup::SetSplitterText(std::string days, std::string hours, std::string minutes,
                                  std::string seconds) {
    splitterDays = std::move(days);
    splitterHours = std::move(hours);
    splitterMinutes = std::move(minutes);
    splitterSeconds = std::move(seconds);
    _splittersSet = true;
    return *this;
}

// Always moves forward: 125 becomes 180, and exactly 120 also becomes 180. The label is written
// here because Update does not write it while paused, and no update event is raised for the
// skipped seconds.
Countup& Countup::JumpToNextMinute() {
    _timeGoneBy = (std::floor(_timeGoneBy / 60.0f) + 1) * 60.0f;
    WriteLabel();
    return *this;
}

std::string Countup::SecondsToTimeString(float sec) const {
    sec = TimerSecondsInRange(sec);
    const float s = std::floor(std::fmod(sec, 60.0f));
    // Minutes are not wrapped at 60, so 3725 seconds gives m = 62 and s = 5.
    const float m = std::floor((sec - s) / 60.0f);
    const std::string zero = LeadingZeros ? "00" : "0";
    std::string text;
    if (!hideOnZero || ShowDaysOnZero)
        text += zero + splitterDays;
    if (!hideOnZero || ShowHoursOnZero)
        text += zero + splitterHours;
    // Without seconds after them, the minutes end the time and take no splitter ("02", not "02:").
    if (m > 0 || !hideOnZero || ShowMinutesOnZero)
        text += TimeNumberText(m, LeadingZeros) + (HideSeconds ? std::string() : splitterMinutes);
    // With hideOnZero and no Show flag set, a count below one second gives an empty text.
    if (!HideSeconds && (m > 0 || s > 0 || !hideOnZero || ShowSecondsOnZero))
        text += TimeNumberText(s, LeadingZeros) + splitterSeconds;
    return text;
}

} // namespace Quorvela
