#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class Image;
}

namespace Quorvela {

// The interface's icons by name ("back", "coin", "trophy"), from resources/config/iconTable.json: each a
// glyph of the installed icon font and the colour it is drawn in. Pictures are drawn at the size they
// are shown and kept (platform::IconFont). A name the table lacks, or a glyph the font lacks, is a
// warning naming it, and the image keeps no picture.
class IconTable {
public:
    static constexpr char DEFAULT_FILE[] = "config/iconTable.json";

    struct Icon {
        std::string glyph;
        platform::Color colour;
    };
    std::map<std::string, Icon> icons;
    // The icons rich text's "<sprite=N>" shows, by N (names of `icons`).
    std::vector<std::string> textSprites;

    static const IconTable& Instance();
    static IconTable FromJson(const platform::Json& table);

    // The icon's entry; null (warning logged) when the table has no such name.
    const Icon* Find(const std::string& name) const;
    // The icon's white picture, square, of that many pixels; none (warning logged) when it cannot be made.
    static platform::SpritePtr Picture(const std::string& name, int pixelSize);
    // Shows the icon on the image, drawn at the image's size in the icon's colour; false (warning
    // logged) when there is no such icon.
    static bool Show(platform::Image* image, const std::string& name);
    // The same in another colour (an icon on a coloured plate, a greyed-out entry).
    static bool Show(platform::Image* image, const std::string& name, platform::Color colour);
    // Gives every text the sheet of `textSprites`, each icon drawn in its colour, once: prices and
    // messages then show their coins and signs where "<sprite=N>" stands.
    static void InstallTextSprites();
};

} // namespace Quorvela
