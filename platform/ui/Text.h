#pragma once
#include "platform/text/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(Margins, Margins) = default;
};

// A label of rich text (the subset RichText reads) laid out in its rect less the margins. With auto
// sizing, the largest font size between the bounds that fits the rect is used. The laid-out characters
// can be recoloured one by one: change them in MutableTextInfo() and push them with UpdateVertexData();
// the next layout (any change of text, colour, size or rect) starts again from the text's own colours.
class Text : public Graphic {
public:
    Text() = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The text as it reads: tags removed, line breaks as '\n', icons as RichText::kSpritePlaceholder.
    std::string PlainText() const { return RichText::Plain(text_); }

    void SetColor(Color color) override;

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    float FontSizeMin() const { return fontSizeMin_; }
    float FontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMin(float size);
    void SetFontSizeMax(float size);
    // The size the layout used (the auto size when auto sizing).
    float FontSizeUsed();

    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    Margins GetMargins() const { return margins_; }
    void SetMargins(Margins margins);
    bool WordWrapping() const { return wrap_; }
    void SetWordWrapping(bool wrap);
    const std::string& Font() const { return font_; }
    void SetFont(std::string name);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);

    // Width the text needs on one line per line break, margins included; height it needs at the rect's
    // current width.
    float PreferredWidth() override;
    float PreferredHeight() override;
    // Width and height another text would need in this label, without wrapping.
    Vec2 GetPreferredValues(std::string_view text);

    // The layout, made afresh when anything it depends on changed.
    const TextInfo& GetTextInfo();
    TextInfo& MutableTextInfo();
    // Lays the text out again now.
    void ForceMeshUpdate();
    void SetCharacterColor(int index, Rgba color);
    // Makes the character colours of the text info the ones drawn.
    void UpdateVertexData();
    // The colours drawn, one per character of the text info.
    const std::vector<Rgba>& DrawnColors();

    // Around the visible characters, in local space.
    Rect TextBounds() { return GetTextInfo().bounds; }
    float RenderedWidth() { return GetTextInfo().bounds.width; }
    float RenderedHeight() { return GetTextInfo().bounds.height; }

    // The icons that <sprite=N> shows, for every text.
    static void SetSpriteSheet(std::vector<SpritePtr> sprites);
    static SpritePtr SheetSprite(int index);

protected:
    void OnEnable() override;

private:
    TextLayoutSettings Settings(Rect rect) const;
    TextInfo LayOut(const Rect& rect, float sizeScale) const;
    void Invalidate();

    std::string text_;
    float fontSize_ = 36;
    bool autoSize_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    Margins margins_;
    bool wrap_ = true;
    std::string font_ = "DejaVuSans";
    bool bold_ = false;

    RichText parsed_;
    bool parsedValid_ = false;
    bool dirty_ = true;
    Vec2 laidOutSize_{-1, -1};
    std::uint64_t metricsGeneration_ = 0;
    TextInfo info_;
    std::vector<Rgba> drawn_;
    bool preferredWidthValid_ = false;
    float preferredWidth_ = 0;
    std::uint64_t preferredGeneration_ = 0;
};

} // namespace platform
