#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The match bar's clock: a dial filled up to the minute of the half (with a second fill for the minutes
// beyond 45) and the minute as text, "90" and "+n" in added time.
class MatchClock : public platform::Component {
public:
    // Builds the clock's layout under parent.
    static MatchClock* Build(platform::SceneObject* parent);

    platform::SceneObject* panel_Relive = nullptr;
    platform::Text* text_Relive = nullptr;
    platform::Text* text_ReliveInjury = nullptr;
    platform::Image* clockFaceFill = nullptr;
    platform::Image* clockFaceFillOvertime = nullptr;

    void SetClock(int analogMin, int realMin, int injuryTimeMin, bool dontSetMin);
    void SetIndicator(int analogMin);
    static float GetFill(int analogMin) { return static_cast<float>(analogMin) / 60.0f; }

protected:
    void Awake() override;
};

} // namespace Quorvela
