#pragma once
#include "ui/helpers/EnumUtils.h"

#include "platform/engine/Math.h"

#include <cstdint>
#include <string>

namespace Quorvela {

// Stateless helpers that screens of every kind call: money texts, shortened names, hex colours.
class UtilityFunctions {
public:
    using EnumUtils = Quorvela::EnumUtils;

    // The money text in the device's number culture, with the localised thousands, millions or billions
    // abbreviation where the value is shortened.
    static std::string CashToString(float cash, bool abbrValue, bool eightDigits = true,
                                    const std::string& mod = "");
    // Cuts cash down (towards minus infinity) to the precision of "n0", "n1" or "n2"; other formats
    // leave it unchanged.
    static float FloorCashValue(float cash, const std::string& mod);
    // "J.  Smiths"-style shortening to at most maxCharacters characters.
    static std::string GetShortenedManagerName(const std::string& inputName, int maxCharacters);
    static platform::Color HexToColor(const std::string& hex);
    static platform::Color HexToColor(const std::string& hex, std::uint8_t alpha);
};

} // namespace Quorvela
