/*
 * Turns a label's string and settings into a cached layout and the colours drawn for it. Setters
 * only mark what is stale; GetTextInfo() does the work on demand, parsing the string, choosing a
 * size and calling LayOutText(). Three caches go stale separately: the parsed text, the layout
 * with its drawn colours, and the preferred width. Edits to the layout's colours last until the
 * next layout replaces them.
 */
#include "platform/ui/Text.h"

#include "platform/engine/Singleton.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {
// Rounds to the nearest step, so 0.5 becomes 128; values outside 0..1 are held to the ends.
std::uint8_t ToByte(float c) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

std::vector<SpritePtr>& Sheet() {
    return Singleton<std::vector<SpritePtr>>([](std::vector<SpritePtr>& sheet) { sheet.clear(); });
}
} // namespace

// No label needs a new layout for this: a sprite's advance comes from the font's metrics, not from
// the sheet.
void Text::SetSpriteSheet(std::vector<SpritePtr> sprites) {
    Sheet() = std::move(sprites);
}

SpritePtr Text::SheetSprite(int index) {
    auto& sheet = Sheet();
    if (index < 0 || static_cast<std::size_t>(index) >= sheet.size())
        return nullptr;
    return sheet[static_cast<std::size_t>(index)];
}

// For changes that can alter the text's size. The parsed text stays valid here, since it depends
// on the string alone; SetText() drops it separately.
void Text::Invalidate() {
    dirty_ = true;
    preferredWidthValid_ = false;
    NoteChange(); // the size a layout gives it may differ
}

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    parsedValid_ = false;
    Invalidate();
}

void Text::SetColor(Color color) {
    Graphic::SetColor(color);
    // Colour is baked into the laid-out characters, so they must be rebuilt, but no size changes
    // and the preferred width is kept.
    dirty_ = true;
}

void Text::SetFontSize(float size) {
    if (size < 0)
        size = 0;
    if (size == fontSize_)
        return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Invalidate();
}

void Text::SetFontSizeMin(float size) {
    fontSizeMin_ = std::max(0.0f, size);
    Invalidate();
}

void Text::SetFontSizeMax(float size) {
    fontSizeMax_ = std::max(0.0f, size);
    Invalidate();
}

void Text::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetMargins(Margins margins) {
    margins_ = margins;
    Invalidate();
}

void Text::SetWordWrapping(bool wrap) {
    wrap_ = wrap;
    Invalidate();
}

void Text::SetFont(std::string name) {
    font_ = std::move(name);
    Invalidate();
}

void Text::SetBold(bool bold) {
    bold_ = bold;
    Invalidate();
}

void Text::OnEnable() {
    dirty_ = true;
}

TextLayoutSettings Text::Settings(Rect rect) const {
    TextLayoutSettings s;
    // Local y points up, so the bottom margin moves the origin. Margins wider than the rect leave
    // an empty box, not a negative one.
    s.box = {rect.x + margins_.left, rect.y + margins_.bottom,
             std::max(0.0f, rect.width - margins_.left - margins_.right),
             std::max(0.0f, rect.height - margins_.top - margins_.bottom)};
    s.fontSize = fontSize_;
    s.wrap = wrap_;
    s.alignment = alignment_;
    Color c = GetColor();
    s.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    s.face = {font_, bold_};
    return s;
}

TextInfo Text::LayOut(const Rect& rect, float sizeScale) const {
    auto s = Settings(rect);
    s.sizeScale = sizeScale;
    return LayOutText(parsed_, s, TextMetrics::Current());
}

const TextInfo& Text::GetTextInfo() {
    if (!parsedValid_) {
        parsed_ = RichText::Parse(text_);
        parsedValid_ = true;
    }
    Rect rect = GetRectTransform()->GetRect();
    Vec2 size{rect.width, rect.height};
    if (!dirty_ && size == laidOutSize_ && metricsGeneration_ == TextMetrics::Generation())
        return info_;
    if (autoSize_ && fontSize_ > 0) {
        // The largest size within the bounds that fits the box; the smallest when none does.
        float lo = std::min(fontSizeMin_, fontSizeMax_), hi = std::max(fontSizeMin_, fontSizeMax_);
        // Sizes are tried as a scale of fontSize_, so sizes set by tags shrink and grow along. A
        // size that splits a word counts as too large even if the box would hold it.
        auto fits = [&](float size) {
            TextInfo t = LayOut(rect, size / fontSize_);
            auto box = Settings(rect).box;
            return !t.brokeWord && t.height <= box.height + 0.01f && t.width <= box.width + 0.01f;
        };
        float best = lo;
        if (fits(hi)) {
            best = hi;
        } else if (fits(lo)) {
            // Bisection in which lo always fits and hi never does. The default bounds 18..72 start
            // 54 apart and get within 0.05 after 11 halvings.
            for (int step = 0; step < 12 && hi - lo > 0.05f; ++step) {
                float mid = (lo + hi) / 2;
                if (fits(mid))
                    lo = mid;
                else
                    hi = mid;
            }
            best = std::floor(lo * 20) / 20; // steps of 0.05 keep the result stable across runs
            // Rounding down can fall below the lower bound: 18.03 becomes 18.0 and is put back to
            // 18.03.
            if (best < std::min(fontSizeMin_, fontSizeMax_))
                best = std::min(fontSizeMin_, fontSizeMax_);
        }
        info_ = LayOut(rect, best / fontSize_);
    } else {
        info_ = LayOut(rect, 1);
    }
    drawn_.clear();
    drawn_.reserve(info_.characters.size());
    for (auto& ch : info_.characters)
        drawn_.push_back(ch.color);
    dirty_ = false;
    laidOutSize_ = size;
    metricsGeneration_ = TextMetrics::Generation();
    return info_;
}

TextInfo& Text::MutableTextInfo() {
    GetTextInfo();
    return info_;
}

void Text::ForceMeshUpdate() {
    dirty_ = true;
    GetTextInfo();
}

float Text::FontSizeUsed() {
    return GetTextInfo().fontSize;
}

void Text::SetCharacterColor(int index, Rgba color) {
    // Bringing the layout up to date first means the index is checked against the current
    // characters. The colour is drawn only after UpdateVertexData().
    auto& info = MutableTextInfo();
    if (index < 0 || index >= info.CharacterCount())
        return;
    info.characters[static_cast<std::size_t>(index)].color = color;
}

void Text::UpdateVertexData() {
    // Reads info_ directly, because GetTextInfo() might lay out again and discard the edits being
    // pushed.
    drawn_.clear();
    for (auto& ch : info_.characters)
        drawn_.push_back(ch.color);
}

const std::vector<Rgba>& Text::DrawnColors() {
    GetTextInfo();
    return drawn_;
}

Vec2 Text::GetPreferredValues(std::string_view text) {
    // An enormous width stands for no limit; a quarter of the float maximum leaves headroom for
    // the sums. Only the measured size is read, so where alignment puts the lines doesn't matter.
    auto s = Settings({0, 0, std::numeric_limits<float>::max() / 4, 0});
    s.wrap = false;
    // Auto-sized text is measured at its upper bound: 72 over a font size of 36 gives a scale of
    // 2.
    if (autoSize_)
        s.sizeScale = fontSize_ > 0 ? fontSizeMax_ / fontSize_ : 1;
    TextInfo t = LayOutText(RichText::Parse(text), s, TextMetrics::Current());
    return {t.width + margins_.left + margins_.right, t.height + margins_.top + margins_.bottom};
}

float Text::PreferredWidth() {
    if (!preferredWidthValid_ || preferredGeneration_ != TextMetrics::Generation()) {
        preferredWidth_ = GetPreferredValues(text_).x;
        preferredWidthValid_ = true;
        preferredGeneration_ = TextMetrics::Generation();
    }
    return preferredWidth_;
}

float Text::PreferredHeight() {
    const TextInfo& t = GetTextInfo();
    return t.height + margins_.top + margins_.bottom;
}

} // namespace platform
