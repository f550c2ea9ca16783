#pragma once
#include "shop/ShopSection.h"

#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace platform {
class FadeGroup;
class Image;
class LayoutElement;
class RectTransform;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class ShopSectionPage;
class SnapScroll;

// The tab pictures and labels of the shop's pages.
struct ShopTabConfig {
    platform::SpritePtr spriteCredits, spriteBundle, spriteStar, spriteLoyalty, spriteMatchCards,
        spritePlayerItems, spriteSpecial, spritePlayers, spriteDNA;
    static std::string GetTabName(const ShopSectionPage& page);
    platform::SpritePtr GetSprite(ShopSection::SectionType type) const;
};

// One page's tab: collapsed (110) or, for the current page, expanded (300) with its label.
class ShopTab : public platform::Component {
public:
    static constexpr char PREFAB[] = "PoolablePrefabs/ShopTab";
    static constexpr float LAYOUT_WIDTH_DEFAULT = 110;
    static constexpr float LAYOUT_WIDTH_EXPANDED = 300;
    static constexpr float LAYOUT_WIDTH_RECT_TRANSFORM_SCALE_FACTOR = 1.62f;

    CustomButton* button = nullptr;
    platform::LayoutElement* layoutElement = nullptr;
    platform::Image* imageIcon = nullptr;
    platform::Text* label = nullptr;
    platform::FadeGroup* canvasGroupLabel = nullptr;
    ShopTabConfig config;
    ShopSection::SectionType type = ShopSection::SectionType::NONE;
    bool buttonActivated = false;
    bool isExpanded = false;
    platform::TweenId tweenLabelFadeID = 0;

    static void RegisterTemplate();

    void SetShopTab(ShopSectionPage& page, int sectionIndex, SnapScroll* pager);
    void SetActive(bool active, bool highlight);
    void Expand(bool expand);
    void AnimateExpansion(float from, float to);
    void DisableButtonClick();
    // The layout width and the button's drawn width from it.
    void SetWidth(float width);

private:
    platform::TweenId widthTween_ = 0;
};

} // namespace Quorvela
