#pragma once
#include "ui/widgets/MainButtonColorPreset.h"
#include "ui/widgets/MainButtonHeightPreset.h"

#include "platform/engine/Math.h"

namespace Quorvela {

// The button fills and the constants every button shares.
class MainButtonDefinitions {
public:
    static constexpr float CONFIRM_TIME_OUT = 3.0f;
    static constexpr int USE_CONFIRM_CREDITS_MIN_AMOUNT = 19000;

    static const platform::Color colorWhite;
    static const platform::Color colorOrange;
    static const platform::Color colorBlue;
    static const platform::Color colorPurple;
    static const platform::Color colorGreen;
    static const platform::Color colorRed;
    static const platform::Color colorGreyUndecided;
    static const platform::Color colorGreyDisabled;

    // The fill of the preset; white for a value that is no preset.
    static platform::Color GetColorPreset(MainButtonColorPreset preset);
    // The height factor of the class: 1.0 BIG, 0.5 THIN, 0.62 any other.
    static float GetPresetHeight(MainButtonHeightPreset preset);
};

} // namespace Quorvela
