#pragma once
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

// A caption style of the widgets (shadowed on white, plain on colour, dimmed when disabled): the face
// of the font and whether it is bold. A label remembers the style it was last given, so the look can be
// told from the label.
struct FontMaterial {
    std::string name;
    std::string font = "DejaVuSans";
    bool bold = false;

    friend bool operator==(const FontMaterial&, const FontMaterial&) = default;

    static FontMaterial Shadow() { return {"Shadow", "DejaVuSans", true}; }
    static FontMaterial Default() { return {"Default", "DejaVuSans", true}; }
    static FontMaterial Inactive() { return {"Inactive", "DejaVuSans", false}; }

    // Styles the label (nothing for none) and records the style on it.
    static void Apply(platform::Text* label, const FontMaterial& material);
    // The name of the style the label was last given; empty when none.
    static std::string NameOf(const platform::Text* label);
};

} // namespace Quorvela
