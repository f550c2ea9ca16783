#pragma once
#include "platform/ui/Sprite.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The installed icon font (Material Design icons, Debian's fonts-material-design-icons-iconfont): glyph
// names to codepoints from the package's own name map, and glyphs drawn white through the text measures
// into square pictures that images tint. A picture is made once per glyph and size and drawn when
// something first reads its pixels; where no font renderer is installed (tests, headless runs) it reads as
// transparent, so a screen shows the same pictures everywhere.
class IconFont {
public:
    // The face texts and renderers name to reach the icon font's file.
    static constexpr const char* kFace = "MaterialIcons-Regular";
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/material-design-icons-iconfont";
    static constexpr const char* kNameMap =
        "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

    // The codepoint of a glyph name ("arrow_back"); none when the map lacks it. The map is read once (an
    // error logged when it cannot be).
    static std::optional<char32_t> Codepoint(const std::string& glyph);
    // The glyph centred in a square of that many pixels (held to 1..512); kept while anything holds it.
    static SpritePtr Picture(char32_t codepoint, int pixelSize);

    // Reads the map from another file (tests); the next lookup reads it again.
    static void UseNameMap(std::filesystem::path file);
};

} // namespace platform
