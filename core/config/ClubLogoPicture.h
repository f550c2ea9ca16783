#pragma once
#include "platform/ui/Sprite.h"

#include <string>

namespace Quorvela {

// A club logo drawn in code for a franchise the logo folder has no picture of: a shape per franchise
// (shield, circle, diamond, hexagon) in two colours of the franchise, with a band across it, in the flat
// look of the folder's pictures. Made once per franchise and kept. Any logo can carry the club's initials.
class ClubLogoPicture {
public:
    static constexpr int SIZE = 128;
    static platform::SpritePtr For(int franchiseId);

    // The logo with the club's initials across it, made once per logo and initials and kept; the logo
    // itself when the name gives no initials.
    static platform::SpritePtr WithInitials(const platform::SpritePtr& logo, const std::string& clubName);

    // Up to three letters: the first of each word ("Dev Circuit" gives "DC"), or a one-word name's first
    // two; ASCII letters upper-cased, ASCII other than letters and digits skipped.
    static std::u32string Initials(const std::string& clubName);
};

} // namespace Quorvela
