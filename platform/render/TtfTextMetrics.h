#pragma once
#include "platform/ui/TextMetrics.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace platform {

class FontLibrary;

// Text measures from the TrueType fonts that draw the text: glyph advances and line extents of each font,
// measured once at a reference size and scaled, so layout does not depend on the drawing scale.
class TtfTextMetrics : public TextMetrics {
public:
    explicit TtfTextMetrics(std::shared_ptr<FontLibrary> fonts);

    float Advance(char32_t character, float size, const FontFace& face) override;
    float Ascent(float size, const FontFace& face) override;
    float Descent(float size, const FontFace& face) override;
    bool Glyph(char32_t character, int pixelSize, const FontFace& face, GlyphBitmap& out) override;

private:
    static constexpr int kReferenceSize = 64;
    struct FileMetrics {
        float ascent = 0.93f, descent = 0.24f; // per unit of font size
        std::unordered_map<char32_t, float> advances;
        bool measured = false;
    };
    FileMetrics& For(const FontFace& face, int& fileId);

    std::shared_ptr<FontLibrary> fonts_;
    std::map<int, FileMetrics> files_;
};

} // namespace platform
