/*
 * Formats a ranking amount for display: 7 gives "7", 6.5 gives "6.5", and 7 with the decimal
 * forced gives "7.0".
 */
#include "competitions/league/TopPlayersData.h"

#include <cmath>
#include <cstdio>

namespace Quorvela {

std::string TopPlayersData::AmountText(float amount, bool forceDecimal) {
    char text[32];
    if (forceDecimal || std::floor(amount) != amount)
        std::snprintf(text, sizeof text, "%.1f", amount);
    else
        std::snprintf(text, sizeof text, "%.0f", amount);
    return text;
}

} // namespace Quorvela
