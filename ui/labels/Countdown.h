#pragma once
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

#include <optional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

// The timer text of anything that runs out. Sits on an object with a label; while running it counts the
// frame time, writes the time left into the label in a days/hours/minutes/seconds form, raises an event
// at every whole elapsed second and once when the time is up, and adds the time the app spent in the
// background. It does not stop at zero: the label then keeps onZero. Setters chain:
//   countdown->ResetSeconds(60).SetPreText("Ends in ").Play();
class Countdown : public platform::Component {
public:
    using CountdownEvent = platform::Event<float>;

    float seconds = 1000;
    // The separators were set by code and are kept when the label wakes.
    bool _splittersSet = false;
    std::string splitterDays = " ";
    std::string splitterHours = ":";
    std::string splitterMinutes = ":";
    std::string splitterSeconds;
    bool hideOnZero = true;
    std::string onZero = "We're done!";
    bool HideSeconds = false;
    bool LeadingZeros = false;
    bool LeadingZeroExceptOnDays = false;
    bool showText = true;
    bool showOnlyDays = false;
    bool showOnlyDaysNumber = false;
    bool dontShowDays = false;
    bool overrideTextWhenTimeLessThanValue = false;
    float valueToCheck = 0;
    std::string overrideText;
    float debugSecondsLeft = 0;

    // Raised once when the time is up, with 0, and never before the countdown has run shortestRun
    // seconds: a time that is already up (a reply's "expires_in" of 0 or less) ends after that, so a
    // screen that reloads on the end reloads at most once a second.
    CountdownEvent OnCountdownEnd;
    // 0 for a countdown whose end only changes what it shows and must come at once.
    float shortestRun = 1.0f;
    // Raised when a whole elapsed second is passed, with the elapsed seconds.
    CountdownEvent OnCountdownUpdate;

    Countdown& Play();
    Countdown& Pause();
    Countdown& Reset();
    Countdown& ResetSeconds(float seconds);
    Countdown& SetSeconds(float seconds);
    Countdown& SetSplitterText(std::string days, std::string hours, std::string minutes, std::string seconds);
    Countdown& SetPreText(std::string text);
    Countdown& SetPostText(std::string text);
    // Elapsed seconds after the last step.
    float GetTimePassed() const { return newTime; }
    // The text for sec seconds with this countdown's settings.
    std::string SecondsToTimeString(float sec) const;
    // Development command: starts over with debugSecondsLeft.
    void DebugCountDownTime();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    bool _hitZero = false;
    float _timeGoneBy = 0;
    platform::Weak<platform::Text> _timeText;
    bool _running = false;
    std::string _postText;
    std::string _preText;
    float newTime = 0;
    // When the app went to the background; cleared once that time has been added.
    std::optional<platform::SystemTimePoint> dateTimePause;
};

} // namespace Quorvela
