#pragma once
#include "platform/ui/Sprite.h"

#include <vector>

namespace Quorvela {

// The stadium page's pictures: the stadium of each level, and the facilities' icons in the order of
// their picture indexes with the lock last (StadiumTables::LOCK_ICON_INDEX). A picture that cannot be
// made is a warning naming it and an empty entry.
struct StadiumPictures {
    // Level 1 first.
    static std::vector<platform::SpritePtr> Stadiums();
    // Each icon drawn in its colour, square, of that many pixels.
    static std::vector<platform::SpritePtr> FacilityIcons(int pixelSize);
};

} // namespace Quorvela
