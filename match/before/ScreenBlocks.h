#pragma once
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela::ScreenBlocks {

// The panels and light captions of the screens before a match (pre-match, match cards).
inline const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
inline const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

inline platform::SceneObject* Holder(platform::SceneObject* parent, const std::string& name,
                                     platform::Vec2 size, platform::Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

// A holder with a rounded panel picture behind its content; a panel that blocks taps keeps them from what
// lies beneath it.
inline platform::SceneObject* Panel(platform::SceneObject* parent, const std::string& name,
                                    platform::Vec2 size, platform::Vec2 position, bool blocksTaps = false,
                                    const std::string& backgroundName = "panelBackground") {
    auto* panel = Holder(parent, name, size, position);
    TemplateBlocks::Picture(panel, backgroundName, size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 24),
                            kPanel)
        ->SetRaycastTarget(blocksTaps);
    return panel;
}

inline platform::Text* Label(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                             float fontSize, platform::Vec2 position,
                             platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position, alignment);
    text->SetColor(kLight);
    return text;
}

// A holder carrying one component that builds the rest of its content.
template <class P>
P* Placer(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
          platform::Vec2 position) {
    return Holder(parent, name, size, position)->template AddComponent<P>();
}

} // namespace Quorvela::ScreenBlocks
