#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

// A timer text that counts up from a start value in minutes and seconds (minutes are not wrapped at 60).
// Wired in scenes; setters chain like the countdown's.
class Countup : public platform::Component {
public:
    using CountupEvent = platform::Event<float>;

    float startFromSeconds = 0;
    // The separators were set by code and are kept when the label wakes.
    bool _splittersSet = false;
    std::string splitterDays;
    std::string splitterHours;
    std::string splitterMinutes;
    std::string splitterSeconds;
    bool hideOnZero = true;
    bool HideSeconds = false;
    bool LeadingZeros = true;
    bool ShowSecondsOnZero = false;
    bool ShowMinutesOnZero = false;
    bool ShowHoursOnZero = false;
    bool ShowDaysOnZero = false;

    // Raised when a whole second is passed, with the count.
    CountupEvent OnCountupUpdate;

    Countup& Play();
    Countup& Pause();
    // Counting off, back to the start value; the next frame's step is skipped.
    Countup& Reset();
    Countup& ResetSeconds(float seconds);
    Countup& SetStartFromSeconds(float seconds);
    Countup& SetSplitterText(std::string days, std::string hours, std::string minutes, std::string seconds);
    // Moves the count on to the start of the next whole minute and shows it at once.
    Countup& JumpToNextMinute();
    std::string SecondsToTimeString(float sec) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void WriteLabel();

    float _timeGoneBy = 0;
    platform::Weak<platform::Text> _timeText;
    bool _running = false;
    bool _skipOneFrame = false;
};

} // namespace Quorvela
