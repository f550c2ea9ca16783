#pragma once
#include "platform/text/RichTextTag.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a piece of rich text is drawn. Unset values mean the text component's own colour, size and font.
struct RichTextStyle {
    std::optional<Rgba> color;
    std::optional<float> size;
    bool bold = false;
    bool strike = false;
    bool uppercase = false; // drawn in upper case (the renderer applies the culture's casing)
    bool lowercase = false;
    bool noBreak = false; // not broken across lines
    std::string font;
    std::string material;
    std::optional<RichTextLength> verticalOffset;
    friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

// One piece of parsed rich text: characters of one style, an inline icon, or a horizontal position.
struct RichTextItem {
    enum class Kind { Text, Sprite, Position };
    Kind kind = Kind::Text;
    std::string text;        // Text: UTF-8, '\n' where a line breaks
    int sprite = -1;         // Sprite: index of the icon in the text sprite sheet
    RichTextLength position; // Position: where the text goes on along the line
    RichTextStyle style;
    friend bool operator==(const RichTextItem&, const RichTextItem&) = default;
};

// The rich-text subset of RichTextTag, parsed into items. Parsing accepts any input: text that is not a
// tag of the subset stays literal, a closer with nothing open is dropped, tags left open run to the end.
class RichText {
public:
    // Stands for an icon in PlainText(): U+FFFC OBJECT REPLACEMENT CHARACTER.
    static constexpr std::string_view kSpritePlaceholder = "\xEF\xBF\xBC";

    static RichText Parse(std::string_view text);

    const std::vector<RichTextItem>& Items() const { return items_; }

    // The text as it reads, for tests and logs: tags removed, <br> as '\n', each icon as
    // kSpritePlaceholder, positions as nothing. Letters are as written; <uppercase> is not applied.
    std::string PlainText() const;
    static std::string Plain(std::string_view text) { return Parse(text).PlainText(); }

    // Makes outside text (names, chat, messages of other players) safe to put into rich text: every '<'
    // becomes "<noparse><</noparse>", so nothing in it can open a tag, and it reads exactly as given.
    static std::string Escape(std::string_view text);

private:
    std::vector<RichTextItem> items_;
};

} // namespace platform
