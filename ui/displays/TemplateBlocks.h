#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <string>

namespace platform {
class Image;
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class ProgressSquares;

// Building blocks of the code-built widget templates: named child rectangles, pictures and captions.
struct TemplateBlocks {
    // An inactive root of the given size; the caller activates it once its parts are wired.
    static platform::RectTransform* Root(platform::SceneObject* parent, const std::string& name,
                                         platform::Vec2 size);
    // An inactive page root stretched over parent with its fade group and slide container, holding one
    // stretched slide (with its fade group) named slideName, which it returns. The caller adds the page
    // and slide behaviours, wires the parts and then activates the page (the slide's parent's parent).
    static platform::RectTransform* PageWithOneSlide(platform::SceneObject* parent,
                                                     const std::string& pageName,
                                                     const std::string& slideName);
    // A child centred on its parent at a position, of a size.
    static platform::RectTransform* Child(platform::SceneObject* parent, const std::string& name,
                                          platform::Vec2 size = {100, 100}, platform::Vec2 position = {0, 0});
    static platform::Image* Picture(platform::SceneObject* parent, const std::string& name,
                                    platform::Vec2 size, platform::SpritePtr sprite,
                                    platform::Color color = {1, 1, 1, 1}, platform::Vec2 position = {0, 0});
    static platform::Text* Caption(platform::SceneObject* parent, const std::string& name,
                                   platform::Vec2 size, float fontSize, platform::Vec2 position = {0, 0},
                                   platform::TextAlignment alignment = platform::TextAlignment::Center);
    // The touch area, engine button and click behaviour of a tappable root.
    static ButtonClickBehaviour* Input(platform::SceneObject* root);
    // A built-in picture of the resources ("pictures/stadium/stadium_1.png"); none is a "missing picture"
    // warning naming it, since the image would otherwise be a plain square with nothing said.
    static platform::SpritePtr BuiltIn(const char* path);
    // A copy of a white shape picture in another colour (for pictures that carry their own colour).
    static platform::SpritePtr Tinted(const platform::SpritePtr& sprite, platform::Color color);
    // A bar of progress squares with its three strips (empty, filled, half), sized by the caller.
    static ProgressSquares* Squares(platform::SceneObject* parent, const std::string& name,
                                    platform::Vec2 size, platform::Vec2 position = {0, 0});
    // A solid disc of the given diameter.
    static platform::SpritePtr Disc(int diameter);
};

} // namespace Quorvela
