#pragma once
#include "platform/ui/Sprite.h"

namespace Quorvela {

// A club logo drawn in code for a franchise the logo folder has no picture of: a shape per franchise
// (shield, circle, diamond, hexagon) in two colours of the franchise, with a band across it, in the flat
// look of the folder's pictures. Made once per franchise and kept.
class ClubLogoPicture {
public:
    static constexpr int SIZE = 128;
    static platform::SpritePtr For(int franchiseId);
};

} // namespace Quorvela
