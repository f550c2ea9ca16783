/*
 * Builds the object trees that the page templates start from. Page makes a full-size page whose
 * first child is the "Slides" container, and SlideObject later finds that container by position,
 * so a page has to be made here before slides are added to it. Rect and Label then place
 * fixed-size content inside a slide.
 */
#include "client/pages/PageLayout.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
// Anchors in opposite corners with no extra size make the rectangle follow its parent's size.
void Stretch(platform::RectTransform* rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
}
} // namespace

platform::SceneObject* PageLayout::Page(const std::string& name, platform::SceneObject* parent) {
    auto* page = platform::SceneObject::Create(name, parent);
    Stretch(page->AddComponent<platform::RectTransform>());
    page->AddComponent<platform::FadeGroup>();
    auto* slides = platform::SceneObject::Create("Slides", page);
    Stretch(slides->AddComponent<platform::RectTransform>());
    return page;
}

platform::SceneObject* PageLayout::SlideObject(const std::string& name, platform::SceneObject* page) {
    // Child 0 is the "Slides" container because Page creates it before anything else; an object
    // put ahead of it would receive the slides instead. A page without children takes the slide
    // directly.
    auto* container = page->Child(0);
    auto* slide = platform::SceneObject::Create(name, container ? container : page);
    Stretch(slide->AddComponent<platform::RectTransform>());
    slide->AddComponent<platform::FadeGroup>();
    return slide;
}

platform::SceneObject* PageLayout::Rect(const std::string& name, platform::SceneObject* parent,
                                        platform::Vec2 position, platform::Vec2 size) {
    auto* object = platform::SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    // The size delta is the real size only while both anchors are at the same point, so a caller
    // who spreads the anchors must set it again.
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

platform::Text* PageLayout::Label(const std::string& name, platform::SceneObject* parent,
                                  platform::Vec2 position, platform::Vec2 size, float fontSize) {
    auto* text = Rect(name, parent, position, size)->AddComponent<platform::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(platform::TextAlignment::Center);
    return text;
}

} // namespace Quorvela
