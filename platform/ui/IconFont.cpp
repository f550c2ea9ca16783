/*
 * Turns glyph names into codepoints, and codepoints into square sprites. The name map is parsed at
 * the first lookup and then kept, while pictures go through a cache of weak references, so a
 * caller's own pointer is what keeps one alive. Asking for a picture draws nothing yet: its
 * texture gets a callback that draws with whichever text metrics are current when it runs.
 */
#include "platform/ui/IconFont.h"

#include "platform/engine/Log.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

struct NameMap {
    std::filesystem::path file = IconFont::kNameMap;
    bool read = false;
    std::unordered_map<std::string, char32_t> codepoints;
};

NameMap& Map() {
    return Singleton<NameMap>([](NameMap& map) { map = NameMap{}; });
}

void ReadMap(NameMap& map) {
    // Set before the file is opened, so a missing map is logged once and later lookups just find
    // nothing.
    map.read = true;
    std::ifstream in(map.file);
    if (!in) {
        Log::Error("icon font: the glyph name map " + map.file.string() +
                   " cannot be read (scripts/setup installs it)");
        return;
    }
    // Lines of the map read `"arrow_back": e5c4,`.
    static const std::regex entry(R"re(^\s*"([a-z0-9_]+)"\s*:\s*([0-9a-fA-F]{2,6})\s*,?\s*$)re");
    // Lines of another shape are skipped, and emplace keeps the first codepoint when a name comes
    // twice. The digits are read as hexadecimal: e5c4 becomes 58820.
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, entry))
            map.codepoints.emplace(m[1].str(), static_cast<char32_t>(std::stoul(m[2].str(), nullptr, 16)));
}

// Pictures by codepoint and size, held weakly: a size nobody shows any more is let go.
using PictureKey = std::pair<char32_t, int>;
std::map<PictureKey, std::weak_ptr<const Sprite>>& Pictures() {
    return Singleton<std::map<PictureKey, std::weak_ptr<const Sprite>>>(
        [](auto& pictures) { pictures.clear(); });
}

std::vector<std::uint8_t> DrawGlyph(char32_t codepoint, int size) {
    // Zeroed pixels are transparent, which is also the answer when no glyph can be had.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    GlyphBitmap glyph;
    if (!TextMetrics::Current().Glyph(codepoint, size, FontFace{IconFont::kFace, false}, glyph))
        return pixels;
    // The font's glyphs fill its em square; centre what was drawn and cut what overhangs.
    const int left = (size - glyph.width) / 2, top = (size - glyph.height) / 2;
    // A glyph 30 wide and 20 high in a square of 24 gets left -3 and top 2, so three columns are
    // cut on either side.
    for (int y = 0; y < glyph.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= size)
            continue;
        for (int x = 0; x < glyph.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= size)
                continue;
            std::memcpy(&pixels[(static_cast<std::size_t>(ty) * size + tx) * 4],
                        &glyph.rgba[(static_cast<std::size_t>(y) * glyph.width + x) * 4], 4);
        }
    }
    return pixels;
}

} // namespace

std::optional<char32_t> IconFont::Codepoint(const std::string& glyph) {
    NameMap& map = Map();
    if (!map.read)
        ReadMap(map);
    auto it = map.codepoints.find(glyph);
    if (it == map.codepoints.end())
        return std::nullopt;
    return it->second;
}

SpritePtr IconFont::Picture(char32_t codepoint, int pixelSize) {
    const int size = std::clamp(pixelSize, 1, 512);
    // The key holds the clamped size, so requests for 0 and 1 pixels share a picture. An expired
    // entry stays in the map and is filled again here.
    auto& held = Pictures()[{codepoint, size}];
    if (auto sprite = held.lock())
        return sprite;
    // The callback copies the codepoint and size, as it may run after this call has returned.
    auto texture = Texture::Deferred(
        size, size, [codepoint, size] { return DrawGlyph(codepoint, size); },
        "icon U+" + std::to_string(static_cast<unsigned long>(codepoint)) + "@" + std::to_string(size));
    auto sprite = Sprite::FromTexture(std::move(texture), "icon:" + std::to_string(codepoint));
    held = sprite;
    return sprite;
}

void IconFont::UseNameMap(std::filesystem::path file) {
    NameMap& map = Map();
    // A fresh map drops the old names and the read flag, so the new file's names do not mix with
    // them.
    map = NameMap{};
    map.file = std::move(file);
}

} // namespace platform
