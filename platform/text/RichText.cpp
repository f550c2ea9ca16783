/*
 * Turns tagged text into a flat list of styled items, and back into plain text. Parse walks the
 * input once: RichTextTag reads each tag, StyleStack tracks what is open, and Builder collects the
 * items. The current style is recomputed only after a tag opens or closes, and is copied into each
 * item made until the next change.
 */
#include "platform/text/RichText.h"

#include <tuple>
#include <utility>

namespace platform {

namespace {

// The tags open at one point of the text. Each kind closes its own latest opener.
class StyleStack {
public:
    // Valued tags push their value and plain switches raise a counter, so nested tags of one kind
    // need one closer each. A name not listed here changes nothing.
    void Open(const RichTextTag& tag) {
        if (tag.name == "color")
            colors_.push_back(tag.color);
        else if (tag.name == "size")
            sizes_.push_back(tag.size);
        else if (tag.name == "voffset")
            offsets_.push_back(tag.length);
        else if (tag.name == "font")
            fonts_.emplace_back(tag.font, tag.material);
        else if (tag.name == "b")
            ++bold_;
        else if (tag.name == "s")
            ++strike_;
        else if (tag.name == "uppercase")
            ++upper_;
        else if (tag.name == "lowercase")
            ++lower_;
        else if (tag.name == "nobr")
            ++noBreak_;
    }

    // Kinds are independent, so tags may close in crossed order: closing bold inside an open color
    // leaves the color in force. A closer without an opener is ignored.
    void Close(std::string_view name) {
        auto pop = [](auto& stack) {
            if (!stack.empty())
                stack.pop_back();
        };
        auto down = [](int& count) {
            // The count must not fall below zero; at -1, the next opener would only bring it back
            // to 0 and have no effect.
            if (count > 0)
                --count;
        };
        if (name == "color")
            pop(colors_);
        else if (name == "size")
            pop(sizes_);
        else if (name == "voffset")
            pop(offsets_);
        else if (name == "font")
            pop(fonts_);
        else if (name == "b")
            down(bold_);
        else if (name == "s")
            down(strike_);
        else if (name == "uppercase")
            down(upper_);
        else if (name == "lowercase")
            down(lower_);
        else if (name == "nobr")
            down(noBreak_);
    }

    // The innermost open value of each kind wins. A kind with nothing open keeps the RichTextStyle
    // default.
    RichTextStyle Style() const {
        RichTextStyle style;
        if (!colors_.empty())
            style.color = colors_.back();
        if (!sizes_.empty())
            style.size = sizes_.back();
        if (!offsets_.empty())
            style.verticalOffset = offsets_.back();
        if (!fonts_.empty())
            std::tie(style.font, style.material) = fonts_.back();
        style.bold = bold_ > 0;
        style.strike = strike_ > 0;
        style.uppercase = upper_ > 0;
        style.lowercase = lower_ > 0;
        style.noBreak = noBreak_ > 0;
        return style;
    }

private:
    std::vector<Rgba> colors_;
    std::vector<float> sizes_;
    std::vector<RichTextLength> offsets_;
    // Font and material are pushed as a pair, so one closer restores both from the enclosing tag.
    std::vector<std::pair<std::string, std::string>> fonts_;
    int bold_ = 0, strike_ = 0, upper_ = 0, lower_ = 0, noBreak_ = 0;
};

class Builder {
public:
    void Append(std::string_view text, const RichTextStyle& style) {
        if (text.empty())
            return;
        // Text joins the last item when that is text of an equal style. An "a", an empty bold pair
        // and a "c" therefore give the single item "ac". A sprite or position in between forces a
        // new item.
        if (items_.empty() || items_.back().kind != RichTextItem::Kind::Text ||
            items_.back().style != style) {
            RichTextItem item;
            item.style = style;
            items_.push_back(std::move(item));
        }
        items_.back().text.append(text);
    }
    void Add(RichTextItem item) { items_.push_back(std::move(item)); }
    // Moves the items out, so this is the last call on a builder.
    std::vector<RichTextItem> Take() { return std::move(items_); }

private:
    std::vector<RichTextItem> items_;
};

} // namespace

RichText RichText::Parse(std::string_view text) {
    StyleStack styles;
    RichTextStyle style;
    Builder out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = text.find('<', pos);
        if (next == std::string_view::npos)
            next = text.size();
        out.Append(text.substr(pos, next - pos), style);
        pos = next;
        if (pos >= text.size())
            break;

        auto tag = RichTextTag::Read(text, pos);
        if (!tag) {
            // A '<' that starts no readable tag is kept as text. Stepping one byte past it keeps
            // the loop from finding the same '<' again.
            out.Append("<", style);
            ++pos;
            continue;
        }
        // Moves past the tag before acting on it; the noparse branch relies on pos being the first
        // byte of its content.
        pos += tag->bytes;
        switch (tag->kind) {
        case RichTextTag::Kind::Open:
            if (tag->name == "noparse") {
                std::size_t end = RichTextTag::NoParseEnd(text, pos);
                // Without a closer, the rest of the text is literal. With one, pos skips it too,
                // so it never reaches the style stack.
                std::size_t stop = end == std::string_view::npos ? text.size() : end;
                out.Append(text.substr(pos, stop - pos), style);
                pos =
                    end == std::string_view::npos ? text.size() : end + std::string_view("</noparse>").size();
            } else {
                styles.Open(*tag);
                style = styles.Style();
            }
            break;
        case RichTextTag::Kind::Close:
            styles.Close(tag->name);
            style = styles.Style();
            break;
        case RichTextTag::Kind::LineBreak:
            // A line break is ordinary text, so it merges into the current run and shows up in
            // PlainText.
            out.Append("\n", style);
            break;
        case RichTextTag::Kind::Sprite: {
            RichTextItem item;
            item.kind = RichTextItem::Kind::Sprite;
            item.sprite = tag->sprite;
            item.style = style;
            out.Add(std::move(item));
            break;
        }
        case RichTextTag::Kind::Position: {
            RichTextItem item;
            item.kind = RichTextItem::Kind::Position;
            item.position = tag->length;
            item.style = style;
            out.Add(std::move(item));
            break;
        }
        }
    }
    RichText result;
    result.items_ = out.Take();
    return result;
}

std::string RichText::PlainText() const {
    std::string plain;
    for (const auto& item : items_) {
        // Position items add nothing, while a sprite leaves its placeholder so that it still
        // counts in the text.
        if (item.kind == RichTextItem::Kind::Text)
            plain += item.text;
        else if (item.kind == RichTextItem::Kind::Sprite)
            plain += kSpritePlaceholder;
    }
    return plain;
}

// Wraps each '<' in its own noparse pair, so Parse gives the input back as literal text. A closing
// noparse tag inside the input cannot end the wrapping early, because its own '<' is wrapped as
// well.
std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    // A lower bound only; each '<' grows from 1 to 20 characters.
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            escaped += "<noparse><</noparse>";
        else
            escaped += c;
    }
    return escaped;
}

} // namespace platform
