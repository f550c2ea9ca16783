#pragma once

namespace Quorvela {

// Layout constants of the small widgets, in layout units.
struct UIDefinitions {
    static constexpr float SKILL_CIRCLE_SIZE_NORMAL = 1.0f;
    static constexpr float SKILL_CIRCLE_SIZE_SMALL = 0.75f;
    static constexpr float SKILL_CIRCLE_SIZE_LARGE = 1.25f;
    static constexpr float PROGRESS_BAR_SIZE_PRESET_NORMAL = 1.0f;
    // Inset of a progress bar's parts on every side.
    static constexpr float PROGRESS_BAR_FILL_PADDING = 4.0f;
    static constexpr float CLUB_FRAME_LOGO_POS_X = 5.0f;
    static constexpr float CLUB_FRAME_LOGO_POS_Y = 9.0f;
    // The main button's height factors.
    static constexpr float MAIN_BUTTON_HEIGHT_PRESET_BIG = 1.0f;
    static constexpr float MAIN_BUTTON_HEIGHT_PRESET_THIN = 0.5f;
    static constexpr float MAIN_BUTTON_HEIGHT_PRESET_NORMAL = 0.62f;
};

} // namespace Quorvela
