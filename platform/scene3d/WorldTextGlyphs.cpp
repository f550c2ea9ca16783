/*
 * Keeps rasterised characters in shared texture pages and hands out their place there. Find makes
 * atlases and glyphs on demand and stamps the atlas with the current pass; BeginPass advances that
 * count and drops what has gone unused, so ageing works only if it runs for each drawing pass.
 */
#include "platform/scene3d/WorldTextGlyphs.h"

#include <algorithm>

namespace platform {
void WorldTextGlyphs::BeginPass() {
    ++pass_;
    if (metricsGeneration_ != TextMetrics::Generation()) {
        metricsGeneration_ = TextMetrics::Generation();
        atlases_.clear();
    }
    // An atlas last used in pass 10 stays through pass 610 and goes in pass 611.
    std::erase_if(atlases_, [&](const auto& entry) { return pass_ - entry.second.lastUsed > kIdlePasses; });
}

// The result points into the atlas, so a BeginPass or Find that drops the atlas leaves it
// dangling; a copied Glyph keeps its page alive.
const WorldTextGlyphs::Glyph* WorldTextGlyphs::Find(char32_t character, int pixelSize, const FontFace& face) {
    Key key{face.name, face.bold, pixelSize};
    auto found = atlases_.find(key);
    if (found == atlases_.end()) {
        if (static_cast<int>(atlases_.size()) >= kMaxAtlases)
            DropOldest();
        found = atlases_.emplace(key, Atlas{}).first;
    }
    Atlas& atlas = found->second;
    atlas.lastUsed = pass_;
    if (auto it = atlas.glyphs.find(character); it != atlas.glyphs.end())
        return it->second ? &*it->second : nullptr;
    // The slot stays empty when rasterising or placing fails, so the character is not tried again
    // while the atlas lives.
    auto& slot = atlas.glyphs[character];
    GlyphBitmap bitmap;
    Glyph glyph;
    if (TextMetrics::Current().Glyph(character, pixelSize, face, bitmap) && Place(atlas, bitmap, glyph))
        slot = std::move(glyph);
    return slot ? &*slot : nullptr;
}

bool WorldTextGlyphs::Place(Atlas& atlas, const GlyphBitmap& bitmap, Glyph& glyph) {
    const int w = bitmap.width, h = bitmap.height;
    if (w <= 0 || h <= 0 || bitmap.rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
        return false;
    const auto spot = atlas.shelf.Place(w, h);
    if (!spot)
        return false;
    if (spot->newPage)
        atlas.pages.push_back(std::make_shared<Texture>(spot->pageSize, spot->pageSize,
                                                        std::vector<std::uint8_t>{}, "WorldTextGlyphs"));
    auto& page = atlas.pages.back();
    page->SetRegion(spot->x, spot->y, w, h, bitmap.rgba);
    const float size = static_cast<float>(spot->pageSize);
    glyph.page = page;
    // A glyph 16 pixels high at y 0 on a page of 256 has v from 0.9375 to 1.
    glyph.uv = {static_cast<float>(spot->x) / size, 1 - static_cast<float>(spot->y + h) / size,
                static_cast<float>(w) / size, static_cast<float>(h) / size};
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    glyph.ascent = static_cast<float>(bitmap.ascent);
    return true;
}

void WorldTextGlyphs::DropOldest() {
    auto oldest = std::min_element(atlases_.begin(), atlases_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest != atlases_.end())
        atlases_.erase(oldest);
}

} // namespace platform
