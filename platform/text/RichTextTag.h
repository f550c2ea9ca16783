#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A colour written in a rich-text tag, one byte per channel.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Rgba, Rgba) = default;
};

// A distance written in a rich-text tag: "65%" of the line, "-0.09em" of the font size, or "12" pixels.
struct RichTextLength {
    enum class Unit { Pixels, Em, Percent };
    float value = 0;
    Unit unit = Unit::Pixels;
    friend bool operator==(RichTextLength, RichTextLength) = default;
};

// One tag of the rich-text subset the client draws. Names are matched without regard to case.
//  <color=#RRGGBB> <color=#RRGGBBAA> <color=red> <#RRGGBB> <#RRGGBBAA>  ...  </color>
//  <size=N> </size>   <b> </b>   <s> </s>   <uppercase> </uppercase>   <lowercase> </lowercase>
//  <nobr> </nobr>   <voffset=L> </voffset>   <font="name" material="name"> </font>
//  <noparse> </noparse>: everything between the two is literal text
//  <br>: a line break   <sprite=N>: icon N of the sprite sheet   <pos=L>: the text goes on at L on the line
// A closer may carry a value ("</color=orange>"), which is ignored. Anything else that looks like a tag,
// and a tag with a value it cannot read, is not a tag: it stays literal text.
struct RichTextTag {
    enum class Kind { Open, Close, LineBreak, Sprite, Position };

    Kind kind = Kind::Open;
    // Open and Close: "color", "size", "b", "s", "uppercase", "lowercase", "nobr", "voffset", "font",
    // "noparse".
    std::string_view name;
    // Bytes of the whole tag, from '<' to '>'.
    std::size_t bytes = 0;

    Rgba color;                 // color
    float size = 0;             // size
    RichTextLength length;      // voffset, pos
    std::string font, material; // font (material empty when not given)
    int sprite = -1;            // sprite

    // The tag that starts at text[pos], or none when there is no tag of the subset there.
    static std::optional<RichTextTag> Read(std::string_view text, std::size_t pos);
    // Where the "</noparse>" that ends a literal block starting at text[from] begins, or npos.
    static std::size_t NoParseEnd(std::string_view text, std::size_t from);
};

} // namespace platform
