/*
 * Lays out parsed rich text in a box whose y axis points up. LayOutText() flattens the items into
 * measured glyphs, splits those into line ranges, places characters relative to their line, and
 * finally aligns the lines and shifts the characters with them. Breaking and placing each walk the
 * same glyphs and must treat advances and position jumps alike. Text also runs this repeatedly to
 * search for a fitting size, so a call keeps no state of its own between runs.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Malformed input never fails: each broken sequence yields one replacement character and decoding
// resumes after the bytes it used.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte or invalid lead gives 0. For C3 A9, extra is 1, the mask 0x1F leaves 3, and (3 <<
        // 6) | 0x29 is 0xE9.
        std::size_t extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 0;
        char32_t c = b & (0x3F >> extra);
        std::size_t taken = 0; // continuation bytes that belong to this sequence
        while (taken < extra && i + 1 + taken < s.size() &&
               (static_cast<unsigned char>(s[i + 1 + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(s[i + 1 + taken]) & 0x3F);
            ++taken;
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 80 decodes
        // to 0, below 0x80. Surrogates and values past 0x10FFFF are rejected too.
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (extra == 0 || taken < extra || c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // One replacement for the broken sequence, as far as it went.
            out.push_back(0xFFFD);
            // Skips only the bytes that belonged to the sequence, so in E2 82 41 the final 'A' is
            // still read.
            i += 1 + taken;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

namespace {

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    // 0x3C2, the final sigma, is left alone because the code point 32 below it is unassigned.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 32; // Greek
    if (c >= 0x430 && c <= 0x44F)
        return c - 32; // Cyrillic
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149)
        return c - 1;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c >= 0x391 && c <= 0x3A9)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    if (c >= 0x100 && c <= 0x17F && !(c & 1) && c != 0x130 && c != 0x138)
        return c + 1;
    return c;
}

// These characters are invisible and offer a line break after them. The no-break space 0xA0 is
// absent, so it offers none.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x200B || c == 0x3000;
}

struct Glyph {
    enum class Kind { Char, Sprite, Newline, Position } kind = Kind::Char;
    char32_t c = 0;
    int sprite = -1;
    float size = 0;
    bool bold = false;
    bool strike = false;
    bool noBreak = false;
    int face = 0;
    Rgba color;
    float voffset = 0;
    RichTextLength position;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
};

// Em lengths follow the font size and percentages the box width: 1.5em at size 20 is 30, and 50%
// of 200 is 100.
float LengthIn(RichTextLength l, float size, float width) {
    switch (l.unit) {
    case RichTextLength::Unit::Em:
        return l.value * size;
    case RichTextLength::Unit::Percent:
        return l.value / 100.0f * width;
    case RichTextLength::Unit::Pixels:
        break;
    }
    return l.value;
}

// Faces are only ever appended, so indices already stored in glyphs stay valid.
int FaceIndex(std::vector<FontFace>& faces, FontFace face) {
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (faces[i] == face)
            return static_cast<int>(i);
    faces.push_back(std::move(face));
    return static_cast<int>(faces.size() - 1);
}

// Adding 127 rounds to nearest, and 255 leaves the other alpha exactly as it was.
std::uint8_t MulAlpha(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

} // namespace

TextInfo LayOutText(const RichText& text, const TextLayoutSettings& st, TextMetrics& metrics) {
    TextInfo info;
    info.fontSize = st.fontSize * st.sizeScale;
    info.faces.push_back(st.face);

    std::vector<Glyph> glyphs;
    for (auto& item : text.Items()) {
        Glyph base;
        // The scale applies to tagged sizes as well: a tag of 20 at scale 0.5 becomes 10, keeping
        // proportions within the text.
        base.size = (item.style.size ? *item.style.size : st.fontSize) * st.sizeScale;
        base.bold = st.face.bold || item.style.bold;
        base.strike = item.style.strike;
        base.noBreak = item.style.noBreak;
        FontFace face{item.style.font.empty() ? st.face.name : item.style.font, base.bold};
        base.face = FaceIndex(info.faces, face);
        if (item.style.color) {
            base.color = *item.style.color;
            // A colour tag replaces the hue but still takes the label's alpha, so fading the label
            // fades tagged text too.
            base.color.a = MulAlpha(base.color.a, st.color.a);
        } else {
            base.color = st.color;
        }
        if (item.style.verticalOffset)
            base.voffset = LengthIn(*item.style.verticalOffset, base.size, st.box.width);
        // Taken after FaceIndex(), which may reallocate the vector; nothing later in this pass
        // adds a face, so the reference holds.
        const FontFace& f = info.faces[static_cast<std::size_t>(base.face)];
        base.ascent = metrics.Ascent(base.size, f);
        base.descent = metrics.Descent(base.size, f);
        switch (item.kind) {
        case RichTextItem::Kind::Position: {
            Glyph g = base;
            g.kind = Glyph::Kind::Position;
            g.position = item.position;
            glyphs.push_back(g);
            break;
        }
        case RichTextItem::Kind::Sprite: {
            Glyph g = base;
            g.kind = Glyph::Kind::Sprite;
            g.sprite = item.sprite;
            // An icon takes a width equal to the full line height of its font: ascent 15 and
            // descent 5 give 20.
            g.advance = base.ascent + base.descent;
            glyphs.push_back(g);
            break;
        }
        case RichTextItem::Kind::Text:
            for (char32_t c : DecodeUtf8(item.text)) {
                // Dropping the carriage return makes "\r\n" a single line break.
                if (c == U'\r')
                    continue;
                Glyph g = base;
                if (c == U'\n') {
                    g.kind = Glyph::Kind::Newline;
                } else {
                    if (item.style.uppercase)
                        c = ToUpper(c);
                    else if (item.style.lowercase)
                        c = ToLower(c);
                    g.advance = metrics.Advance(c, g.size, f);
                }
                g.c = c;
                glyphs.push_back(g);
            }
            break;
        }
    }

    // Break into lines: [start, end) ranges of glyphs.
    struct Range {
        std::size_t start, end;
    };
    std::vector<Range> ranges;
    const float limit = st.box.width;
    std::size_t i = 0, lineStart = 0;
    float x = 0;
    std::ptrdiff_t lastSpace = -1;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.kind == Glyph::Kind::Newline) {
            // The newline stays in the line it ends, so it keeps an entry among the characters.
            ranges.push_back({lineStart, i + 1});
            lineStart = ++i;
            x = 0;
            lastSpace = -1;
            continue;
        }
        if (g.kind == Glyph::Kind::Position) {
            // A position is absolute within the line: it sets x and adds nothing to it.
            x = LengthIn(g.position, g.size, st.box.width);
            ++i;
            continue;
        }
        bool space = g.kind == Glyph::Kind::Char && IsSpace(g.c);
        // Spaces may hang past the edge without wrapping. Requiring i > lineStart lets a glyph
        // wider than the box have a line to itself; otherwise the loop would break at the same
        // glyph forever.
        if (st.wrap && !space && x + g.advance > limit + 0.001f && i > lineStart) {
            if (lastSpace >= static_cast<std::ptrdiff_t>(lineStart)) {
                // Goes back to just after the last space. With glyphs 20 wide and a limit of 100,
                // "abc def" overflows at 'e' (index 5), so the line is [0, 4) and 'd' is measured
                // again on the next.
                i = static_cast<std::size_t>(lastSpace) + 1;
            } else {
                // With no space to go back to, the word is split here. Auto sizing reads this flag
                // to turn the size down.
                info.brokeWord = true;
            }
            ranges.push_back({lineStart, i});
            lineStart = i;
            x = 0;
            lastSpace = -1;
            continue;
        }
        x += g.advance;
        // Spaces under a no-break style take up width but are not remembered as break points.
        if (space && !g.noBreak)
            lastSpace = static_cast<std::ptrdiff_t>(i);
        ++i;
    }
    // Adds the last line, which may be empty: "a\n" has two lines and empty text has one. Testing
    // ranges.empty() before glyphs.back() matters, as no glyphs means no ranges either.
    if (lineStart < glyphs.size() || ranges.empty() || glyphs.back().kind == Glyph::Kind::Newline)
        ranges.push_back({lineStart, glyphs.size()});

    // Place characters along each line.
    const float baseAscent = metrics.Ascent(info.fontSize, st.face);
    const float baseDescent = metrics.Descent(info.fontSize, st.face);
    for (auto& r : ranges) {
        TextLine line;
        line.firstCharacter = static_cast<int>(info.characters.size());
        float pen = 0, width = 0;
        bool any = false;
        for (std::size_t k = r.start; k < r.end; ++k) {
            const Glyph& g = glyphs[k];
            if (g.kind == Glyph::Kind::Position) {
                pen = LengthIn(g.position, g.size, st.box.width);
                width = std::max(width, pen);
                continue;
            }
            TextCharacter ch;
            ch.character = g.kind == Glyph::Kind::Sprite ? 0xFFFC : g.c;
            ch.isSprite = g.kind == Glyph::Kind::Sprite;
            ch.sprite = g.sprite;
            ch.visible = ch.isSprite || (g.kind == Glyph::Kind::Char && !IsSpace(g.c) && g.c != 0x200B);
            ch.line = static_cast<int>(info.lines.size());
            ch.x = pen;
            ch.baseline = g.voffset; // line baseline added below
            ch.advance = g.advance;
            ch.ascent = g.ascent;
            ch.descent = g.descent;
            ch.size = g.size;
            ch.bold = g.bold;
            ch.strike = g.strike;
            ch.face = g.face;
            ch.color = g.color;
            pen += g.advance;
            // Only visible glyphs extend the width, so trailing spaces don't shift centred or
            // right-aligned lines: "ab " at 10 per glyph is 20 wide. Spaces between words count
            // through the glyph that follows.
            if (ch.visible)
                width = std::max(width, pen);
            if (g.kind != Glyph::Kind::Newline) {
                // Raised text needs room above and lowered text below: ascent 15 raised by 5 asks
                // for 20, and descent 4 lowered by 5 asks for 9.
                line.ascent = std::max(line.ascent, g.ascent + std::max(0.0f, g.voffset));
                line.descent = std::max(line.descent, g.descent - std::min(0.0f, g.voffset));
                any = true;
            }
            info.characters.push_back(ch);
        }
        // A line with no glyph but its newline would have no height, so it takes that of the
        // label's own font.
        if (!any) {
            line.ascent = baseAscent;
            line.descent = baseDescent;
        }
        // For a line without characters this is one less than firstCharacter.
        line.lastCharacter = static_cast<int>(info.characters.size()) - 1;
        line.width = width;
        info.lines.push_back(line);
    }

    // Vertical placement.
    float total = 0;
    for (auto& l : info.lines)
        total += l.ascent + l.descent;
    // Lines are stacked downwards from here. For a box 100 high and text 40 high, middle alignment
    // lowers the start by 30 and bottom alignment by 60. Text taller than the box makes the shift
    // negative, so it spills over both edges or over the top.
    float top = st.box.YMax();
    switch (st.alignment) {
    case TextAlignment::Left:
    case TextAlignment::Center:
    case TextAlignment::Right:
        top -= (st.box.height - total) / 2;
        break;
    case TextAlignment::BottomLeft:
    case TextAlignment::Bottom:
    case TextAlignment::BottomRight:
        top -= st.box.height - total;
        break;
    default:
        break;
    }
    float y = top;
    for (auto& l : info.lines) {
        l.baseline = y - l.ascent;
        y = l.baseline - l.descent;
        // Negative when a line is wider than the box; centring then lets it overhang equally on
        // both sides.
        float free = st.box.width - l.width;
        switch (st.alignment) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            l.x = st.box.x + free / 2;
            break;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            l.x = st.box.x + free;
            break;
        default:
            l.x = st.box.x;
            break;
        }
        info.width = std::max(info.width, l.width);
    }
    info.height = total;

    bool haveBounds = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (auto& ch : info.characters) {
        const TextLine& l = info.lines[static_cast<std::size_t>(ch.line)];
        // Until now x and baseline were relative to the line. They can be completed only here,
        // once each line's width and height have settled its place.
        ch.x += l.x;
        ch.baseline += l.baseline;
        if (!ch.visible)
            continue;
        Rect b = ch.Box();
        if (!haveBounds) {
            x0 = b.x, y0 = b.y, x1 = b.XMax(), y1 = b.YMax();
            haveBounds = true;
        } else {
            x0 = std::min(x0, b.x), y0 = std::min(y0, b.y), x1 = std::max(x1, b.XMax()),
            y1 = std::max(y1, b.YMax());
        }
    }
    // With nothing visible, the bounds are an empty rect at the box's top-left corner.
    info.bounds = haveBounds ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{st.box.x, st.box.YMax(), 0, 0};
    return info;
}

} // namespace platform
