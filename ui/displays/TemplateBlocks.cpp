/*
 * Builds the named parts that widget templates are made of, and makes tinted copies of shape
 * pictures. Child is the base of Picture, Caption and Squares: each takes its rectangle and adds
 * components to it. Squares also uses Picture for its strips. Tinted keeps a table shared by all
 * callers, which finds a tint again but does not keep it alive.
 */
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

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>

namespace Quorvela {

platform::RectTransform* TemplateBlocks::Root(platform::SceneObject* parent, const std::string& name,
                                              platform::Vec2 size) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->GetSceneObject().SetActive(false);
    rect->SetSizeDelta(size);
    return rect;
}

// Builds page, "Slides" and slide as three nested levels, each stretched. The page is switched off
// before its fade group and children are added, so it stays inactive while the caller completes
// it.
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
    // Pictures made here are no raycast targets; a tappable root gets its touch area from Input
    // instead.
    image->SetRaycastTarget(false);
    return image;
}

ProgressSquares* TemplateBlocks::Squares(platform::SceneObject* parent, const std::string& name,
                                         platform::Vec2 size, platform::Vec2 position) {
    auto* object = &Child(parent, name, size, position)->GetSceneObject();
    auto* squares = object->AddComponent<ProgressSquares>();
    // A strip starts with width 0 because ProgressSquares::Setup sets the real one. Anchor and
    // pivot sit at the left centre, so the offsets from ShapeFor count from the bar's left edge.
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
    // The half square needs its width of 33 here, since ProgressSquares::Setup only moves it.
    squares->halfSquare->GetRectTransform()->SetSizeDelta(
        {ProgressSquares::SIZE_X / 2, ProgressSquares::SIZE_Y});
    return squares;
}

// fontSize is the upper limit: the text may shrink from it down to 12 to fit its size. A fontSize
// below 12 would put the maximum under the minimum.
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
    // The behaviour is tied to the button on the same object, so callers need only keep the
    // returned behaviour.
    behaviour->buttonComponent = button;
    return behaviour;
}

platform::SpritePtr TemplateBlocks::BuiltIn(const char* path) {
    auto picture = platform::LoadSprite(path);
    // The null sprite is still returned after the warning, so callers must accept a picture that
    // is not there.
    if (!picture)
        platform::Log::Warning(std::string("missing picture: ") + path);
    return picture;
}

namespace {

// One tinted copy of a picture in one colour, while the picture it was made from lives unchanged.
struct TintKey {
    // Serves only as an identity to compare and is not followed; the entry's weak pointer tells
    // whether the texture still lives.
    const platform::Texture* source;
    // Part of the key so that a changed revision of the same texture misses the old tint and gets
    // a new one.
    std::uint64_t revision;
    float x, y, width, height;
    std::array<float, 4> color;
    // std::map needs an order; this one compares the members in the sequence they are declared.
    auto operator<=>(const TintKey&) const = default;
};
// Both pointers are weak, so the table keeps neither the source nor the tint in memory.
struct TintEntry {
    std::weak_ptr<const platform::Texture> source;
    std::weak_ptr<const platform::Sprite> tinted;
};

} // namespace

// Templates tint the same few shapes for every copy they build (a list of cards, each with seven rarity
// headers), so a tint is shared while anything holds it; and its pixels are made only when something
// first draws it, like the shapes themselves.
platform::SpritePtr TemplateBlocks::Tinted(const platform::SpritePtr& sprite, platform::Color color) {
    // With no pixels to tint, the sprite goes back as it came, null included.
    if (!sprite || !sprite->texture)
        return sprite;
    static std::map<TintKey, TintEntry> made;
    const auto& source = sprite->texture;
    const TintKey key{source.get(),
                      source->Revision(),
                      sprite->rect.x,
                      sprite->rect.y,
                      sprite->rect.width,
                      sprite->rect.height,
                      {color.r, color.g, color.b, color.a}};
    if (auto found = made.find(key); found != made.end()) {
        // A key match is not enough: a new texture can get the address of one that was freed.
        // Comparing the locked source with the current one rules that out, and locking the tint
        // makes sure it still exists.
        if (auto tinted = found->second.tinted.lock(); tinted && found->second.source.lock() == source)
            return tinted;
        made.erase(found);
    }
    // A tint is kept only while something holds it, so the table stays as small as the tints in use.
    std::erase_if(made, [](const auto& entry) {
        return entry.second.tinted.expired() || entry.second.source.expired();
    });
    // The copy has the source's full size, not just the sprite's part, so the same rect fits both.
    auto texture = platform::Texture::Deferred(
        source->Width(), source->Height(),
        [source, color] {
            // The captured shared pointer keeps the source alive for as long as this function is
            // kept, so the pixels can be read long after the call has returned.
            auto pixels = source->Pixels();
            // Steps through four bytes a pixel; the i + 3 test leaves an incomplete last pixel
            // alone.
            for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
                // Each channel is scaled and its fraction dropped: 255 at 0.66 is 168.3 and
                // becomes 168. Colour parts must lie between 0 and 1 for the result to fit a byte.
                pixels[i] = static_cast<std::uint8_t>(pixels[i] * color.r);
                pixels[i + 1] = static_cast<std::uint8_t>(pixels[i + 1] * color.g);
                pixels[i + 2] = static_cast<std::uint8_t>(pixels[i + 2] * color.b);
                pixels[i + 3] = static_cast<std::uint8_t>(pixels[i + 3] * color.a);
            }
            return pixels;
        },
        source->Name() + "-tinted");
    auto tinted = platform::Sprite::Create(texture, sprite->rect, sprite->name);
    // Stored weakly, so the returned pointer is what keeps the new tint alive.
    made[key] = {source, tinted};
    return tinted;
}

// A square whose corner radius is half its side is a circle. An odd diameter rounds the radius
// down: 45 gives 22.
platform::SpritePtr TemplateBlocks::Disc(int diameter) {
    return ShapeSprites::RoundedRect(diameter, diameter, diameter / 2);
}

} // namespace Quorvela
