#pragma once
#include "platform/engine/Math.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// Small builders for the page templates of this folder: a page with its slide container, slides and
// plain laid-out objects.
class PageLayout {
public:
    // A page object with a fade group and an empty "Slides" container.
    static platform::SceneObject* Page(const std::string& name, platform::SceneObject* parent);
    // A slide object inside the page's container, with a fade group; the slide component is the caller's.
    static platform::SceneObject* SlideObject(const std::string& name, platform::SceneObject* page);
    static platform::SceneObject* Rect(const std::string& name, platform::SceneObject* parent,
                                       platform::Vec2 position, platform::Vec2 size);
    static platform::Text* Label(const std::string& name, platform::SceneObject* parent,
                                 platform::Vec2 position, platform::Vec2 size, float fontSize);
};

} // namespace Quorvela
