/*
 * Turns an icon value into a rich-text tag through a lookup table, so the order of the enumeration
 * and that of the sprite sheet can differ.
 */
#include "ui/helpers/SpriteHelper.h"

#include <array>

namespace Quorvela {
namespace {
// Sprite-sheet index by enumeration value.
constexpr std::array<int, 20> kSheetIndex = {0,  1, 8,  9, 10, 19, 11, 12, 2,  3,
                                             13, 4, 17, 5, 16, 6,  7,  18, 14, 15};
} // namespace

std::string SpriteHelper::GetSprite(RichTextSpriteType type) {
    int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kSheetIndex.size()))
        return {};
    // GOAL_BALL, value 4, finds 10 in the table and gives "<sprite=10>".
    return "<sprite=" + std::to_string(kSheetIndex[value]) + ">";
}

} // namespace Quorvela
