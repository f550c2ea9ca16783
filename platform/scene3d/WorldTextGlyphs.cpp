#include "platform/scene3d/WorldTextGlyphs.h"

#include <algorithm>

namespace platform {
namespace {
// Most sizes show a few dozen glyphs: the first page is small and each further one doubles.
constexpr int kFirstPage = 256;
constexpr int kLargestPage = 1024;
} // namespace

void WorldTextGlyphs::BeginPass() {
    ++pass_;
    if (metricsGeneration_ != TextMetrics::Generation()) {
        metricsGeneration_ = TextMetrics::Generation();
        atlases_.clear();
    }
    std::erase_if(atlases_, [&](const auto& entry) { return pass_ - entry.second.lastUsed > kIdlePasses; });
}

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
    auto& slot = atlas.glyphs[character];
    GlyphBitmap bitmap;
    Glyph glyph;
    if (TextMetrics::Current().Glyph(character, pixelSize, face, bitmap) && Place(atlas, bitmap, glyph))
        slot = std::move(glyph);
    return slot ? &*slot : nullptr;
}

bool WorldTextGlyphs::Place(Atlas& atlas, const GlyphBitmap& bitmap, Glyph& glyph) {
    const int w = bitmap.width, h = bitmap.height;
    if (w <= 0 || h <= 0 || w > kLargestPage || h > kLargestPage ||
        bitmap.rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
        return false;
    int pageSize = atlas.pages.empty() ? 0 : atlas.pages.back()->Width();
    if (!atlas.pages.empty() && atlas.x + w > pageSize) {
        atlas.x = 0;
        atlas.y += atlas.row;
        atlas.row = 0;
    }
    if (atlas.pages.empty() || atlas.y + h > pageSize || w > pageSize) {
        int size = atlas.pages.empty() ? kFirstPage : std::min(pageSize * 2, kLargestPage);
        while (size < std::max(w, h))
            size *= 2;
        atlas.pages.push_back(
            std::make_shared<Texture>(size, size, std::vector<std::uint8_t>{}, "WorldTextGlyphs"));
        pageSize = size;
        atlas.x = atlas.y = atlas.row = 0;
    }
    auto& page = atlas.pages.back();
    page->SetRegion(atlas.x, atlas.y, w, h, bitmap.rgba);
    const float size = static_cast<float>(pageSize);
    glyph.page = page;
    glyph.uv = {static_cast<float>(atlas.x) / size, 1 - static_cast<float>(atlas.y + h) / size,
                static_cast<float>(w) / size, static_cast<float>(h) / size};
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    glyph.ascent = static_cast<float>(bitmap.ascent);
    // A pixel of space between glyphs, so linear filtering does not bleed a neighbour in.
    atlas.x += w + 1;
    atlas.row = std::max(atlas.row, h + 1);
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
