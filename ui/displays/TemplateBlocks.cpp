#include "ui/displays/TemplateBlocks.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/scroll/TouchableComponent.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"

namespace Quorvela {

platform::RectTransform* TemplateBlocks::Root(platform::SceneObject* parent, const std::string& name,
                                              platform::Vec2 size) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->GetSceneObject().SetActive(false);
    rect->SetSizeDelta(size);
    return rect;
}

platform::RectTransform* TemplateBlocks::PageWithOneSlide(platform::SceneObject* parent,
                                                          const std::string& pageName,
                                                          const std::string& slideName) {
    auto* root = platform::RectTransform::Create(pageName, parent);
    root->Stretch();
    auto* page = &root->GetSceneObject();
    page->SetActive(false);
    page->AddComponent<platform::FadeGroup>();
    auto* container = platform::RectTransform::Create("Slides", page);
    container->Stretch();
    auto* slide = platform::RectTransform::Create(slideName, &container->GetSceneObject());
    slide->Stretch();
    slide->GetSceneObject().AddComponent<platform::FadeGroup>();
    return slide;
}

platform::RectTransform* TemplateBlocks::Child(platform::SceneObject* parent, const std::string& name,
                                               platform::Vec2 size, platform::Vec2 position) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

platform::Image* TemplateBlocks::Picture(platform::SceneObject* parent, const std::string& name,
                                         platform::Vec2 size, platform::SpritePtr sprite,
                                         platform::Color color, platform::Vec2 position) {
    auto* rect = Child(parent, name, size, position);
    auto* image = rect->GetSceneObject().AddComponent<platform::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

ProgressSquares* TemplateBlocks::Squares(platform::SceneObject* parent, const std::string& name,
                                         platform::Vec2 size, platform::Vec2 position) {
    auto* object = &Child(parent, name, size, position)->GetSceneObject();
    auto* squares = object->AddComponent<ProgressSquares>();
    auto strip = [&](const char* part) {
        auto* image = Picture(object, part, {0, ProgressSquares::SIZE_Y}, ShapeSprites::Plain());
        auto* rect = image->GetRectTransform();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        return image;
    };
    squares->defaultSquares = strip("DefaultSquares");
    squares->filledSquares = strip("FilledSquares");
    squares->halfSquare = strip("HalfSquare");
    squares->halfSquare->GetRectTransform()->SetSizeDelta(
        {ProgressSquares::SIZE_X / 2, ProgressSquares::SIZE_Y});
    return squares;
}

platform::Text* TemplateBlocks::Caption(platform::SceneObject* parent, const std::string& name,
                                        platform::Vec2 size, float fontSize, platform::Vec2 position,
                                        platform::TextAlignment alignment) {
    auto* rect = Child(parent, name, size, position);
    auto* text = rect->GetSceneObject().AddComponent<platform::Text>();
    text->SetFontSize(fontSize);
    text->SetAutoSize(true);
    text->SetFontSizeMin(12);
    text->SetFontSizeMax(fontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

ButtonClickBehaviour* TemplateBlocks::Input(platform::SceneObject* root) {
    root->AddComponent<TouchableComponent>();
    auto* button = root->AddComponent<platform::Button>();
    auto* behaviour = root->AddComponent<ButtonClickBehaviour>();
    behaviour->buttonComponent = button;
    return behaviour;
}

platform::SpritePtr TemplateBlocks::BuiltIn(const char* path) {
    auto picture = platform::LoadSprite(path);
    if (!picture)
        platform::Log::Warning(std::string("missing picture: ") + path);
    return picture;
}

platform::SpritePtr TemplateBlocks::Tinted(const platform::SpritePtr& sprite, platform::Color color) {
    if (!sprite || !sprite->texture)
        return sprite;
    const auto& source = *sprite->texture;
    auto pixels = source.Pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = static_cast<std::uint8_t>(pixels[i] * color.r);
        pixels[i + 1] = static_cast<std::uint8_t>(pixels[i + 1] * color.g);
        pixels[i + 2] = static_cast<std::uint8_t>(pixels[i + 2] * color.b);
        pixels[i + 3] = static_cast<std::uint8_t>(pixels[i + 3] * color.a);
    }
    auto texture = std::make_shared<platform::Texture>(source.Width(), source.Height(), std::move(pixels),
                                                       source.Name() + "-tinted");
    return platform::Sprite::Create(texture, sprite->rect, sprite->name);
}

platform::SpritePtr TemplateBlocks::Disc(int diameter) {
    return ShapeSprites::RoundedRect(diameter, diameter, diameter / 2);
}

} // namespace Quorvela
