#pragma once
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MinuteHand;

// The match bar's clock: a dial filled up to the minute of the half (with a second fill for the minutes
// beyond 45) and the minute as text, "90" and "+n" in added time. Around the dial, one tick every five
// minutes of the hour it shows lights up once its minute is played, in the overtime colour beyond 45.
class MatchClock : public platform::Component {
public:
    // Builds the clock's layout under parent.
    static MatchClock* Build(platform::SceneObject* parent);

    platform::SceneObject* panel_Relive = nullptr;
    platform::Text* text_Relive = nullptr;
    platform::Text* text_ReliveInjury = nullptr;
    platform::Image* clockFaceFill = nullptr;
    platform::Image* clockFaceFillOvertime = nullptr;
    static constexpr int MINUTES_PER_TICK = 5;
    // Clockwise from the tick of minute 5 to the one of minute 60.
    std::vector<MinuteHand*> minuteHands;

    void SetClock(int analogMin, int realMin, int injuryTimeMin, bool dontSetMin);
    void SetIndicator(int analogMin);
    static float GetFill(int analogMin) { return static_cast<float>(analogMin) / 60.0f; }

protected:
    void Awake() override;
};

} // namespace Quorvela
