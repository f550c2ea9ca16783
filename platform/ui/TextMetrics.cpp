/*
 * Holds the process-wide choice of glyph measures: the installed set when there is one, otherwise
 * a fixed approximation created together with the shared state. Installing swaps the pointer and
 * raises a generation number, which callers can compare with one they stored.
 */
#include "platform/ui/TextMetrics.h"

namespace platform {
namespace {

class ApproximateMetrics : public TextMetrics {
public:
    float Advance(char32_t c, float size, const FontFace& face) override {
        // Line breaks and the zero-width space take no room: at size 20 they advance 0, a space 6
        // and a regular letter 11.
        if (c == U'\n' || c == U'\r' || c == 0x200B)
            return 0;
        if (c == U' ' || c == 0xA0)
            return 0.3f * size;
        if (c == U'\t')
            return 1.2f * size;
        return (face.bold ? 0.6f : 0.55f) * size;
    }
    float Ascent(float size, const FontFace&) override { return 0.93f * size; }
    float Descent(float size, const FontFace&) override { return 0.24f * size; }
};

struct State {
    std::shared_ptr<TextMetrics> approximation = std::make_shared<ApproximateMetrics>();
    std::shared_ptr<TextMetrics> installed;
    std::uint64_t generation = 1;
};

State& S() {
    static State state;
    return state;
}
} // namespace

bool TextMetrics::Glyph(char32_t, int, const FontFace&, GlyphBitmap&) {
    return false;
}

TextMetrics& TextMetrics::Current() {
    auto& s = S();
    return s.installed ? *s.installed : *s.approximation;
}

void TextMetrics::Install(std::shared_ptr<TextMetrics> metrics) {
    auto& s = S();
    s.installed = std::move(metrics);
    // Raised for null and for the same measures installed again, too.
    ++s.generation;
}

const std::shared_ptr<TextMetrics>& TextMetrics::Installed() {
    return S().installed;
}

std::uint64_t TextMetrics::Generation() {
    return S().generation;
}

std::shared_ptr<TextMetrics> TextMetrics::Approximation() {
    return S().approximation;
}

} // namespace platform
