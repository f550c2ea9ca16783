/*
 * Numbers the interface colours explicitly, in blocks with gaps, so a name can be added without
 * shifting the others; the values do not suit direct use as array indexes.
 */
#pragma once

namespace Quorvela {

// The named interface colours (UIColorPresets gives their values).
enum class ColorPresets {
    HEADER_GREY = 0,
    BLACK = 100,
    WHITE = 101,
    GREEN = 102,
    RED = 103,
    YELLOW = 104,
    GREY = 105,
    DARK_GREY = 106,
    LIGHT_GREY = 107,
    PURPLE = 108,
    ORANGE = 109,
    LIGHTER_GREY = 110,
    BLUE = 111,
    WARNING_ORANGE = 112,
    LIGHT_BLUE = 113,
    TOPBAR_PAGENAME = 200,
    TOPBAR_QUORCOINS = 201,
    UI_FORMS_BLUE = 300,
    PROGRESS_BAR_FULL = 400,
    PROGRESS_BAR_SEMI_FULL = 401,
};

} // namespace Quorvela
