/*
 * Decides whether the characters at a position form a rich-text tag and, if so, fills a
 * RichTextTag from them. Read finds the closing '>' within a byte limit and hands the body between
 * the brackets to ReadBody, which recognises the name and passes the value to the reader for
 * colours, numbers, lengths or fonts. A failure in a value reader travels back up as false or
 * nullopt, so a half-understood tag is not returned. NoParseEnd stands apart and only searches for
 * the closer of a literal block.
 */
#include "platform/text/RichTextTag.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// A tag longer than this is taken for text: it keeps a stray '<' from swallowing a whole paragraph.
constexpr std::size_t kMaxTagBytes = 256;

// RichTextTag::name is a view, so what it points to must outlive the parsed text: it is set from
// these literals or from literals in ReadBody.
constexpr std::array<std::string_view, 10> kStyleNames{"color",     "size", "b",       "s",    "uppercase",
                                                       "lowercase", "nobr", "voffset", "font", "noparse"};
// Style tags whose opener carries no value.
constexpr std::array<std::string_view, 6> kFlagNames{"b", "s", "uppercase", "lowercase", "nobr", "noparse"};

constexpr std::array<std::pair<std::string_view, Rgba>, 8> kNamedColors{{
    {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"green", {0, 255, 0, 255}},
    {"orange", {255, 128, 0, 255}},
    {"purple", {160, 32, 240, 255}},
    {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Changes ASCII letters only and ignores the locale, so the bytes of multi-byte UTF-8 characters
// stay as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// The canonical spelling of a style tag name, or empty.
template <std::size_t N>
std::string_view Canonical(const std::array<std::string_view, N>& names, std::string_view name) {
    for (auto n : names)
        if (EqualsNoCase(n, name))
            return n;
    return {};
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends; mismatched quotes stay in
    // place.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Rgba> ReadHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Rgba> ReadColor(std::string_view value) {
    // Hex needs the '#': a bare "FF0000" is looked up as a colour name and fails.
    if (!value.empty() && value.front() == '#')
        return ReadHex(value.substr(1));
    for (const auto& [name, color] : kNamedColors)
        if (EqualsNoCase(name, value))
            return color;
    return std::nullopt;
}

std::optional<float> ReadNumber(std::string_view text) {
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12abc" fails. from_chars also accepts "inf" and
    // "nan", which the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<RichTextLength> ReadLength(std::string_view text) {
    RichTextLength length;
    // The unit is cut off before the number is read: "-0.09em" becomes -0.09 with Em, and a bare
    // "12" keeps Pixels. The length checks leave a lone "em" or "px" whole, and it then fails as a
    // number.
    if (text.ends_with('%')) {
        length.unit = RichTextLength::Unit::Percent;
        text.remove_suffix(1);
    } else if (text.size() > 2 && EqualsNoCase(text.substr(text.size() - 2), "em")) {
        length.unit = RichTextLength::Unit::Em;
        text.remove_suffix(2);
    } else if (text.size() > 2 && EqualsNoCase(text.substr(text.size() - 2), "px")) {
        text.remove_suffix(2);
    }
    auto value = ReadNumber(text);
    if (!value)
        return std::nullopt;
    length.value = *value;
    return length;
}

// Reads `value` or `"value"` from the front of text; text keeps what follows.
std::optional<std::string_view> TakeValue(std::string_view& text) {
    if (text.empty())
        return std::nullopt;
    // A quoted value may hold spaces but needs its matching closing quote; an unquoted one ends at
    // the first space.
    if (text.front() == '"' || text.front() == '\'') {
        std::size_t close = text.find(text.front(), 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view value = text.substr(1, close - 1);
        text.remove_prefix(close + 1);
        return value;
    }
    std::size_t end = std::min(text.find(' '), text.size());
    std::string_view value = text.substr(0, end);
    text.remove_prefix(end);
    return value;
}

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

// <font="name" material="name">: body is everything after "font=".
bool ReadFont(std::string_view body, RichTextTag& tag) {
    auto font = TakeValue(body);
    if (!font || font->empty())
        return false;
    tag.font = std::string(*font);
    SkipBlanks(body);
    if (body.empty())
        return true;
    constexpr std::string_view kMaterial = "material=";
    if (body.size() < kMaterial.size() || !EqualsNoCase(body.substr(0, kMaterial.size()), kMaterial))
        return false;
    body.remove_prefix(kMaterial.size());
    auto material = TakeValue(body);
    if (!material)
        return false;
    // An empty quoted material is accepted and reads the same as one that was not given.
    tag.material = std::string(*material);
    SkipBlanks(body);
    return body.empty();
}

// On false the tag may be partly filled, as ReadFont stores the font before it checks the rest;
// Read discards the tag then.
bool ReadBody(std::string_view body, RichTextTag& tag) {
    if (body.empty())
        return false;
    if (body.front() == '/') {
        std::string_view name = body.substr(1);
        // Cuts "color=orange" down to "color", so the value of a closer is dropped unread.
        name = name.substr(0, std::min(name.find('='), name.size()));
        tag.kind = RichTextTag::Kind::Close;
        tag.name = Canonical(kStyleNames, name);
        return !tag.name.empty();
    }
    if (body.front() == '#') {
        auto color = ReadHex(body.substr(1));
        if (!color)
            return false;
        tag.name = "color";
        tag.color = *color;
        return true;
    }
    std::size_t nameEnd = std::min({body.find('='), body.find(' '), body.size()});
    std::string_view name = body.substr(0, nameEnd);
    std::string_view rest = body.substr(nameEnd);
    // A flag name is settled here: with anything after it, as in "b=1", the tag is rejected and no
    // later case is tried.
    if (auto flag = Canonical(kFlagNames, name); !flag.empty()) {
        tag.name = flag;
        return rest.empty();
    }
    if (EqualsNoCase(name, "br")) {
        tag.kind = RichTextTag::Kind::LineBreak;
        return rest.empty();
    }
    if (rest.empty() || rest.front() != '=')
        return false;
    std::string_view value = rest.substr(1);
    if (EqualsNoCase(name, "color")) {
        auto color = ReadColor(Unquote(value));
        if (!color)
            return false;
        tag.name = "color";
        tag.color = *color;
        return true;
    }
    if (EqualsNoCase(name, "size")) {
        auto size = ReadNumber(Unquote(value));
        if (!size || *size <= 0)
            return false;
        tag.name = "size";
        tag.size = *size;
        return true;
    }
    if (EqualsNoCase(name, "voffset") || EqualsNoCase(name, "pos")) {
        auto length = ReadLength(Unquote(value));
        if (!length)
            return false;
        bool isPos = EqualsNoCase(name, "pos");
        tag.kind = isPos ? RichTextTag::Kind::Position : RichTextTag::Kind::Open;
        // A position has no closer to pair with, so its name stays empty.
        tag.name = isPos ? std::string_view{} : std::string_view{"voffset"};
        tag.length = *length;
        return true;
    }
    if (EqualsNoCase(name, "sprite")) {
        // Nine digits at most fit a 32-bit int. Quotes are not removed, so the index has to be
        // bare.
        if (value.empty() || value.size() > 9)
            return false;
        int index = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || end != value.data() + value.size() || index < 0)
            return false;
        tag.kind = RichTextTag::Kind::Sprite;
        tag.sprite = index;
        return true;
    }
    if (EqualsNoCase(name, "font")) {
        tag.name = "font";
        return ReadFont(value, tag);
    }
    return false;
}

} // namespace

std::optional<RichTextTag> RichTextTag::Read(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || text[pos] != '<')
        return std::nullopt;
    std::size_t limit = std::min(text.size(), pos + kMaxTagBytes);
    std::size_t end = pos + 1;
    // Stopping at a second '<' makes the first one literal: in "a < b <b>" the tag at the later
    // '<' can still be read by its own call.
    while (end < limit && text[end] != '>' && text[end] != '<')
        ++end;
    if (end >= limit || text[end] != '>')
        return std::nullopt;
    RichTextTag tag;
    if (!ReadBody(text.substr(pos + 1, end - pos - 1), tag))
        return std::nullopt;
    // Both brackets count: for "<b>" at 4, end is 6 and bytes is 3.
    tag.bytes = end - pos + 1;
    return tag;
}

std::size_t RichTextTag::NoParseEnd(std::string_view text, std::size_t from) {
    constexpr std::string_view kCloser = "</noparse>";
    // The result is the index of the closer's '<', so the closer itself can still be read as a
    // tag. Near the end of the text substr gives fewer bytes and the comparison fails on size.
    for (std::size_t i = text.find('<', from); i != std::string_view::npos; i = text.find('<', i + 1))
        if (EqualsNoCase(text.substr(i, kCloser.size()), kCloser))
            return i;
    return std::string_view::npos;
}

} // namespace platform
