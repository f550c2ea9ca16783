#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/GlyphShelf.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace platform {

// Glyph atlases for texts drawn on 3D surfaces: per font face and pixel size, pages of glyph pictures
// from the installed text measures, packed as characters are first drawn. Atlases live across frames, so
// a still text is rasterised once; those no text used for a while are dropped, and their number is
// capped, so memory stays bounded.
class WorldTextGlyphs {
public:
    struct Glyph {
        std::shared_ptr<Texture> page;
        Rect uv;         // in the page, v from the bottom as meshes read it
        float width = 0; // in pixels
        float height = 0;
        float ascent = 0; // pixels from the baseline up to the top row
    };

    // Starts a drawing pass: atlases idle for too many passes go, and all go when other measures are
    // installed.
    void BeginPass();
    // The character's glyph; null when the installed measures give no picture of it.
    const Glyph* Find(char32_t character, int pixelSize, const FontFace& face);
    int AtlasCount() const { return static_cast<int>(atlases_.size()); }

    static constexpr int kMaxAtlases = 24;
    static constexpr std::uint64_t kIdlePasses = 600;

private:
    struct Atlas {
        std::vector<std::shared_ptr<Texture>> pages;
        GlyphShelf shelf;
        std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, bool, int>;
    bool Place(Atlas& atlas, const GlyphBitmap& bitmap, Glyph& glyph);
    void DropOldest();

    std::map<Key, Atlas> atlases_;
    std::uint64_t pass_ = 0;
    std::uint64_t metricsGeneration_ = 0;
};

} // namespace platform
