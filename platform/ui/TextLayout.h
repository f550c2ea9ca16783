#pragma once
#include "platform/engine/Math.h"
#include "platform/text/RichText.h"
#include "platform/ui/TextMetrics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One laid-out character of a text: a letter, a space, a line break or an inline icon. Positions are in
// the text's local space (y up).
struct TextCharacter {
    char32_t character = 0;
    bool visible = false; // has something to draw (not a space or a line break)
    bool isSprite = false;
    int sprite = -1;
    int line = 0;
    float x = 0;        // left edge of the pen box
    float baseline = 0; // y of the baseline
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    float size = 0;
    bool bold = false;
    bool strike = false;
    int face = 0; // index into TextInfo::faces
    Rgba color;
    Rect Box() const { return {x, baseline - descent, advance, ascent + descent}; }
};

struct TextLine {
    int firstCharacter = 0;
    int lastCharacter = -1; // inclusive; below firstCharacter for an empty line
    float width = 0;        // without trailing spaces
    float x = 0;            // left edge after alignment
    float baseline = 0;
    float ascent = 0;
    float descent = 0;
};

// The result of laying out a text: its characters, lines, the fonts they use, and its extent.
struct TextInfo {
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<FontFace> faces;
    float fontSize = 0;
    float width = 0;        // widest line
    float height = 0;       // all lines
    Rect bounds;            // around the visible characters (empty at the box's corner when none)
    bool brokeWord = false; // a word had to be split to fit the width
    int CharacterCount() const { return static_cast<int>(characters.size()); }
};

struct TextLayoutSettings {
    Rect box;            // where the text goes, in local space (margins already taken off)
    float fontSize = 36; // size of text without a size tag
    float sizeScale = 1; // applied to every size, size tags included (auto sizing)
    bool wrap = true;    // break lines at the box's width
    TextAlignment alignment = TextAlignment::TopLeft;
    Rgba color; // colour of text without a colour tag; its alpha scales tagged colours too
    FontFace face{"DejaVuSans", false};
};

// Lays out parsed rich text in a box with the given measures.
TextInfo LayOutText(const RichText& text, const TextLayoutSettings& settings, TextMetrics& metrics);

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace platform
