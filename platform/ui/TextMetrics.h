#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A font as texts name it: the family name ("DejaVuSans") and whether the bold face is wanted.
struct FontFace {
    std::string name;
    bool bold = false;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// One character drawn at a pixel size: white with its coverage in alpha, RGBA rows from the top. Its top
// row lies `ascent` pixels above the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int ascent = 0;
    std::vector<std::uint8_t> rgba;
};

// Glyph measures that text layout uses, in interface units for a given font size. Renderers that draw
// with real fonts install measures from those fonts, so that what is laid out is what is drawn. Without
// one, a fixed approximation keeps layout the same on every machine (tests, headless runs).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // How far the pen moves after the character.
    virtual float Advance(char32_t character, float size, const FontFace& face) = 0;
    // Height above and depth below the baseline (both positive) of a line of this font and size.
    virtual float Ascent(float size, const FontFace& face) = 0;
    virtual float Descent(float size, const FontFace& face) = 0;
    // The character's picture at that pixel size, for drawing texts where no painter of fonts draws them
    // (on 3D surfaces). False when these measures have no pictures (the approximation draws nothing).
    virtual bool Glyph(char32_t character, int pixelSize, const FontFace& face, GlyphBitmap& out);

    static TextMetrics& Current();
    // Installs measures for every text (null: the approximation). Texts lay themselves out again.
    static void Install(std::shared_ptr<TextMetrics> metrics);
    static const std::shared_ptr<TextMetrics>& Installed();
    // Changes with every Install, so texts can tell their layout is stale.
    static std::uint64_t Generation();
    // The fixed approximation: 0.55 em per character (0.6 bold), 0.3 em per space, ascent 0.93 em and
    // descent 0.24 em.
    static std::shared_ptr<TextMetrics> Approximation();
};

} // namespace platform
