/*
 * Measures text by reading each font file at one reference size and scaling the result to the size
 * asked for. For finds or fills the cached entry of a face's file, and the measures are built on
 * it. Only Glyph bypasses the cache.
 */
#include "platform/render/TtfTextMetrics.h"

#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

namespace platform {

TtfTextMetrics::TtfTextMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

TtfTextMetrics::FileMetrics& TtfTextMetrics::For(const FontFace& face, int& fileId) {
    fileId = fonts_->FileId(face);
    FileMetrics& m = files_[fileId];
    if (!m.measured) {
        // Set before the font is opened, so a font that cannot be opened keeps the default extents
        // and is not tried again here.
        m.measured = true;
        if (TTF_Font* font = fonts_->Font(fileId, kReferenceSize)) {
            m.ascent = static_cast<float>(TTF_FontAscent(font)) / kReferenceSize;
            // SDL_ttf gives the descent as a negative number; -16 at size 64 is stored as 0.25.
            m.descent = static_cast<float>(-TTF_FontDescent(font)) / kReferenceSize;
        }
    }
    return m;
}

float TtfTextMetrics::Advance(char32_t c, float size, const FontFace& face) {
    if (c == U'\n' || c == U'\r' || c == 0x200B)
        return 0;
    int fileId = 0;
    FileMetrics& m = For(face, fileId);
    auto it = m.advances.find(c);
    if (it == m.advances.end()) {
        float advance = 0.55f;
        if (TTF_Font* font = fonts_->Font(fileId, kReferenceSize)) {
            char32_t shown = TTF_GlyphIsProvided32(font, c) ? c : 0xFFFD;
            // Checked after the replacement glyph, so a tab is measured as four spaces even in
            // fonts without a tab glyph: a space of 16 at size 64 makes a tab 1 em wide.
            if (c == U'\t')
                shown = U' ';
            int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
            if (TTF_GlyphMetrics32(font, shown, &minx, &maxx, &miny, &maxy, &adv) == 0)
                advance = static_cast<float>(adv) / kReferenceSize * (c == U'\t' ? 4 : 1);
        }
        it = m.advances.emplace(c, advance).first;
    }
    return it->second * size;
}

float TtfTextMetrics::Ascent(float size, const FontFace& face) {
    int fileId = 0;
    return For(face, fileId).ascent * size;
}

float TtfTextMetrics::Descent(float size, const FontFace& face) {
    int fileId = 0;
    return For(face, fileId).descent * size;
}

// Bitmaps are not scaled from the reference size but asked for at the real pixel size.
bool TtfTextMetrics::Glyph(char32_t character, int pixelSize, const FontFace& face, GlyphBitmap& out) {
    return fonts_->Glyph(fonts_->FileId(face), pixelSize, character, out);
}

} // namespace platform
