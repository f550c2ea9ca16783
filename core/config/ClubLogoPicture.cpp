/*
 * Draws club logos in code, pixel by pixel, into RGBA buffers of SIZE by SIZE. For derives colours
 * and shape from the franchise number, while WithInitials lays a club's letters over a logo that
 * already exists. Both give the texture a callback that does the drawing and keep the sprite in a
 * singleton map, so the same key gives the same sprite until that map is cleared. Draw samples its
 * shape through Inside; DrawWithInitials scales the source picture, gathers the glyphs and puts
 * them on with Blend.
 */
#include "core/config/ClubLogoPicture.h"

#include "platform/engine/Singleton.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Texture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quorvela {
namespace {

struct Colours {
    std::uint8_t main[3];
    std::uint8_t trim[3];
};

// Pairs that read apart on the dark panels the logos sit on.
constexpr std::array<Colours, 8> kPalette{{
    {{200, 30, 45}, {250, 250, 250}},
    {{20, 70, 160}, {245, 200, 40}},
    {{15, 120, 70}, {240, 240, 240}},
    {{110, 40, 150}, {250, 190, 60}},
    {{230, 120, 20}, {30, 30, 40}},
    {{25, 150, 190}, {250, 250, 250}},
    {{40, 40, 50}, {220, 60, 60}},
    {{180, 150, 30}, {20, 60, 130}},
}};

enum class Shape { Shield, Circle, Diamond, Hexagon };

// Whether the point (from -1 to 1 both ways, y down) lies inside the shape.
bool Inside(Shape shape, float x, float y, float scale) {
    // Dividing the point by the scale shrinks the shape: at scale 0.80 a point at 0.72 is tested
    // as 0.9.
    x /= scale;
    y /= scale;
    switch (shape) {
    case Shape::Circle:
        return x * x + y * y <= 1;
    case Shape::Diamond:
        return std::fabs(x) + std::fabs(y) <= 1;
    case Shape::Hexagon:
        // Flat at top and bottom, with corners at x = 1 and -1 on the middle line; at y = 0.87 the
        // second test leaves x up to 0.5.
        return std::fabs(y) <= 0.87f && std::fabs(x) * 0.87f + std::fabs(y) * 0.5f <= 0.87f;
    case Shape::Shield:
        if (y < -0.85f || std::fabs(x) > 0.85f)
            return false;
        // Full width down to y = 0.1, then a square-root taper: half of 0.85 at y = 0.775 and
        // nothing at y = 1. Scaled points can lie beyond y = 1, where the max keeps the root's
        // argument from going negative.
        if (y <= 0.1f)
            return true;
        // The lower half narrows to a point at the bottom.
        return std::fabs(x) <= 0.85f * std::sqrt(std::max(0.0f, 1 - (y - 0.1f) / 0.9f));
    }
    return false;
}

std::vector<std::uint8_t> Draw(int franchiseId) {
    // Unsigned, so a negative franchise number still gives a valid palette index.
    const unsigned id = static_cast<unsigned>(franchiseId);
    const Colours& c = kPalette[id % kPalette.size()];
    // Franchises eight apart share colours, so the quotient shifts the shape between them: 3 gives
    // (0 + 3) % 4, a hexagon, and 11 gives (1 + 11) % 4, a shield. Colours and shape together
    // repeat after 32 numbers.
    const Shape shape = static_cast<Shape>((id / kPalette.size() + id) % 4);
    const int n = ClubLogoPicture::SIZE;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(n) * n * 4, 0);
    constexpr int kSamples = 3; // per side, for smooth edges
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            float cover = 0, trim = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The sample's centre, mapped from pixels to the -1 to 1 range that Inside
                    // expects.
                    const float x = ((px + (sx + 0.5f) / kSamples) / n) * 2 - 1;
                    const float y = ((py + (sy + 0.5f) / kSamples) / n) * 2 - 1;
                    // The outline at 0.96 leaves a thin clear margin; the rim is what lies between
                    // it and the same shape at 0.80.
                    if (!Inside(shape, x, y, 0.96f))
                        continue;
                    cover += 1;
                    // A rim of the trim colour, and a band across the middle.
                    if (!Inside(shape, x, y, 0.80f) || std::fabs(y) < 0.14f)
                        trim += 1;
                }
            // No sample hit: the pixel stays transparent, and the division below never sees zero.
            if (cover == 0)
                continue;
            // The colour is mixed over the covered samples only, and coverage goes into alpha
            // alone, so edges don't darken. With 6 of 9 samples inside and 3 of them trim, t is
            // 0.5 and alpha 170.
            const float t = trim / cover;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * n + px) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(std::lround(c.main[k] * (1 - t) + c.trim[k] * t));
            p[3] = static_cast<std::uint8_t>(std::lround(255 * cover / (kSamples * kSamples)));
        }
    return pixels;
}

// Letters and digits of any script count (beyond ASCII, everything does: the C library's classes there
// depend on the locale); only ASCII letters are upper-cased, for the same reason.
bool Counts(char32_t c) {
    // The range test must come first, because isalnum is only defined for unsigned char values and
    // EOF.
    return c >= 0x80 || std::isalnum(static_cast<int>(c)) != 0;
}

char32_t Upper(char32_t c) {
    return c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
}

// Blends a glyph's coverage in one colour onto the picture, its top-left corner at (x0, y0).
void Blend(std::vector<std::uint8_t>& pixels, const platform::GlyphBitmap& glyph, int x0, int y0,
           const std::uint8_t (&colour)[3], float opacity) {
    const int n = ClubLogoPicture::SIZE;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const int px = x0 + x, py = y0 + y;
            // Letters or shadows that reach past the edge are cut off here; without this they
            // would write outside the buffer.
            if (px < 0 || px >= n || py < 0 || py >= n)
                continue;
            // Only the glyph's alpha is read, so its own colour doesn't matter.
            const float a =
                opacity * glyph.rgba[(static_cast<std::size_t>(y) * glyph.width + x) * 4 + 3] / 255.0f;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * n + px) * 4];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<std::uint8_t>(std::lround(p[k] * (1 - a) + colour[k] * a));
            // The higher alpha wins: a shadow at 153 leaves an opaque logo pixel at 255, yet
            // letters over transparent corners still show.
            p[3] = std::max(p[3], static_cast<std::uint8_t>(std::lround(255 * a)));
        }
}

// The logo picture scaled to the drawn size, with the initials across its middle in white over a soft
// shadow, so they read on any franchise's colours.
std::vector<std::uint8_t> DrawWithInitials(const platform::Sprite& base, const std::u32string& initials) {
    const int n = ClubLogoPicture::SIZE;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(n) * n * 4, 0);
    // Dereferenced unchecked: the caller has to rule out a logo without a texture, as WithInitials
    // does.
    const auto& source = *base.texture;
    const auto& from = source.Pixels();
    const int sw = source.Width(), sh = source.Height();
    // An empty source is skipped, since the clamps below need an upper bound of at least 0; the
    // canvas then stays transparent under the letters.
    for (int y = 0; y < n && sw > 0 && sh > 0; ++y)
        for (int x = 0; x < n; ++x) {
            // Takes the nearest source pixel within the sprite's rectangle, which may be just a
            // part of the texture. With a rectangle 256 wide at 0, x = 10 reads column 21.
            const int sx =
                std::clamp(static_cast<int>(base.rect.x + (x + 0.5f) * base.rect.width / n), 0, sw - 1);
            const int sy =
                std::clamp(static_cast<int>(base.rect.y + (y + 0.5f) * base.rect.height / n), 0, sh - 1);
            std::copy_n(&from[(static_cast<std::size_t>(sy) * sw + sx) * 4], 4,
                        &pixels[(static_cast<std::size_t>(y) * n + x) * 4]);
        }
    // The letters keep to the middle of the shape: a wide set is drawn again smaller.
    int pixelSize = initials.size() > 2 ? n * 30 / 100 : n * 38 / 100;
    std::vector<platform::GlyphBitmap> glyphs;
    int width = 0, ascent = 0;
    // The first round measures, and the second redraws only if the letters are wider than 55% of
    // the picture, 70 pixels. Three letters start at size 38; if they measure 95, the next size is
    // 38 * 70 / 95 = 28.
    for (int attempt = 0; attempt < 2; ++attempt) {
        glyphs.clear();
        width = ascent = 0;
        for (char32_t letter : initials) {
            platform::GlyphBitmap glyph;
            if (!platform::TextMetrics::Current().Glyph(letter, pixelSize, platform::FontFace{{}, true},
                                                        glyph))
                return pixels; // no font renderer: the logo alone
            width += glyph.width;
            ascent = std::max(ascent, glyph.ascent);
            glyphs.push_back(std::move(glyph));
        }
        const int widest = n * 55 / 100;
        if (width <= widest)
            break;
        pixelSize = std::max(1, pixelSize * widest / width);
    }
    constexpr std::uint8_t kWhite[3] = {255, 255, 255}, kShadow[3] = {10, 12, 20};
    // Centres the letters by their tallest ascent: with 34 the baseline is at 81, leaving 47
    // pixels above and below.
    const int baseline = (n + ascent) / 2;
    // All shadows go down before any white letter, so no shadow darkens the letter beside it.
    for (const bool shadow : {true, false}) {
        int x = (n - width) / 2;
        for (const auto& glyph : glyphs) {
            const int offset = shadow ? n / 64 : 0;
            Blend(pixels, glyph, x + offset, baseline - glyph.ascent + offset, shadow ? kShadow : kWhite,
                  shadow ? 0.6f : 1.0f);
            x += glyph.width;
        }
    }
    return pixels;
}

} // namespace

std::u32string ClubLogoPicture::Initials(const std::string& clubName) {
    // Starts with one empty word so that back() is valid from the first character. A separator
    // opens a new word only after a filled one, so runs of them count once: "North - End 04" gives
    // NORTH, END and 04, hence "NE0".
    std::vector<std::u32string> words(1);
    for (char32_t c : platform::DecodeUtf8(clubName)) {
        if (Counts(c))
            words.back() += Upper(c);
        else if (!words.back().empty())
            words.emplace_back();
    }
    // A trailing separator, or a name with nothing that counts, leaves an empty last word, on
    // which front() below would be undefined.
    if (words.back().empty())
        words.pop_back();
    if (words.size() == 1)
        return words.front().substr(0, 2);
    std::u32string initials;
    for (std::size_t i = 0; i < words.size() && i < 3; ++i)
        initials += words[i].front();
    return initials;
}

platform::SpritePtr ClubLogoPicture::WithInitials(const platform::SpritePtr& logo,
                                                  const std::string& clubName) {
    const std::u32string initials = Initials(clubName);
    // Without a usable logo or initials the argument comes back unchanged, null included.
    if (!logo || !logo->texture || initials.empty())
        return logo;
    using Key = std::pair<std::string, std::u32string>;
    auto& made = platform::Singleton<std::map<Key, platform::SpritePtr>>([](auto& logos) { logos.clear(); });
    // Keyed by the logo's name, not its pointer or the club: clubs with the same logo name and
    // initials share one picture. The lookup inserts a null entry, which is filled below.
    auto& picture = made[{logo->name, initials}];
    if (!picture) {
        // The name is only a label, so initials beyond ASCII may become '?'; the map key still
        // tells them apart.
        std::string name = logo->name + " with ";
        for (char32_t c : initials)
            name += c < 0x80 ? static_cast<char>(c) : '?';
        // The callback captures copies because it may run after this call's parameters are gone.
        picture = platform::Sprite::FromTexture(
            platform::Texture::Deferred(
                SIZE, SIZE, [logo, initials] { return DrawWithInitials(*logo, initials); }, name),
            name);
    }
    return picture;
}

platform::SpritePtr ClubLogoPicture::For(int franchiseId) {
    auto& made = platform::Singleton<std::map<int, platform::SpritePtr>>([](auto& logos) { logos.clear(); });
    // A first request inserts a null entry here, and the reference lets the code below fill it in
    // place.
    auto& logo = made[franchiseId];
    if (!logo)
        logo = platform::Sprite::FromTexture(platform::Texture::Deferred(
                                                 SIZE, SIZE, [franchiseId] { return Draw(franchiseId); },
                                                 "club logo " + std::to_string(franchiseId)),
                                             "club logo " + std::to_string(franchiseId));
    return logo;
}

} // namespace Quorvela
