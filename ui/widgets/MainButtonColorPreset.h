#pragma once

namespace Quorvela {

// The fills a button can have (MainButtonDefinitions gives the colours).
enum class MainButtonColorPreset {
    WHITE_STANDARD = 0,
    ORANGE_IMPORTANT = 1,
    BLUE_ALTERNATIVE = 2,
    PURPLE_CREDITS = 3,
    GREEN_WIN = 4,
    RED_LOSE = 5,
    GREY_UNDECIDED = 6,
    GREY_DISABLED = 7,
};

} // namespace Quorvela
