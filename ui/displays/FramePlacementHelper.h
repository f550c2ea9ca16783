#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// Places a frame (anchored and pivoted at its top left) inside the 1280 by 720 reference screen.
class FramePlacementHelper : public platform::Component {
public:
    static constexpr float SCREEN_X = 1280;
    static constexpr float SCREEN_Y = 720;
    static constexpr float TOP_Y = -110;
    static constexpr float MARGIN = 20;

    // Top at y = -110.
    void SetTop();
    // Height down to 20 above the screen's bottom.
    void SetBottom();
    // Left at x = 20.
    void SetLeft();
    // Width up to 20 before the screen's right edge.
    void SetRight();
};

// The height of separator lines.
class SeperatorPlacementHelper : public platform::Component {
public:
    enum class SeperatorLineHeight : int { NORMAL = 0, THIN = 1 };
    SeperatorLineHeight seperatorHeight = SeperatorLineHeight::NORMAL;

    // THIN 6, anything else 9.
    static float GetHeight(SeperatorLineHeight height);
};

} // namespace Quorvela
