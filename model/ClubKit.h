#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <memory>
#include <string>

namespace Quorvela {

// A club's kit: colours and pattern names of shirt, shorts and socks, plus three colours that stand for
// the club in tinted interface pictures. A colour is six hexadecimal digits RRGGBB, with or without a
// leading "#" (server and random kits carry it, the default kit does not). A pattern names a kit
// pattern texture ("FPlayer_Color_PT07", "Goalkeeper_Color_PT01").
//
// Kits are shared, not copied: the own club's kit object is what robots without a kit of their own wear.
class ClubKit {
public:
    std::string shirt_color_1;
    std::string shirt_color_2;
    std::string shirt_color_3;
    std::string shirt_pattern;
    // The shirt has a polo collar, drawn with the shorts' pattern and colours.
    bool polo_collar = false;
    std::string shorts_color_1;
    std::string shorts_color_2;
    std::string shorts_color_3;
    std::string shorts_pattern;
    std::string socks_color_1;
    std::string socks_color_2;
    std::string socks_color_3;
    std::string socks_pattern;
    std::string single_color;
    std::string two_colors_1;
    std::string two_colors_2;

    // A kit read over the default kit. Guarded ("Construct t-shirt error "): a value that is no object
    // gives the default kit, and a failure keeps what was read over the defaults. Never throws.
    static std::shared_ptr<ClubKit> FromJToken(platform::JsonValue token);
    // All white, plain pattern, no collar.
    static std::shared_ptr<ClubKit> CreateDefault();
    // Random colours ("#" and six upper-case hexadecimal digits, each drawn on its own) and patterns.
    static std::shared_ptr<ClubKit> CreateRandom(bool isGK);
    // "FPlayer_Color_PT00" to "FPlayer_Color_PT86", or for a goalkeeper "Goalkeeper_Color_PT00" to "…02".
    static std::string RandomPattern(bool isGK);
};

} // namespace Quorvela
