/*
 * Turns a section page into a tab of the shop's row: its section type picks the label and picture,
 * and a tap sends the pager to that page. SetShopTab fills the tab and leaves it at collapsed
 * width, so it comes before SetActive. SetActive picks the button colour and hands over to Expand,
 * which compares against isExpanded and starts the width and label animations. Every width,
 * animated or not, goes through SetWidth.
 */
#include "shop/modal/ShopTab.h"

#include "shop/ShopProduct.h"
#include "shop/modal/SnapScroll.h"
#include "shop/sections/ShopSectionPage.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

using Type = ShopSection::SectionType;

std::string ShopTabConfig::GetTabName(const ShopSectionPage& page) {
    switch (page.sectionType) {
    case Type::CREDITS:
        return LocalizeHelper::Get("Game/Shop/shoptab");
    case Type::LOYALTY:
        return LocalizeHelper::Get("Game/Shop/loyaltytab");
    case Type::BUNDLES:
        return LocalizeHelper::Get("Game/Shop/bundlestab");
    case Type::ITEMS:
        return LocalizeHelper::Get("Game/Shop/itemstab");
    case Type::MATCHCARDS:
        return LocalizeHelper::Get("Game/Shop/matchcardstab");
    case Type::DNA:
        return Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/DNA"));
    case Type::SPECIAL:
        return LocalizeHelper::Get("Game/Shop/specialtab");
    // The name comes from the page itself here, not from the localization table.
    case Type::PRECREDITS:
        return page.preCreditProductName;
    default:
        // The first listed product names the page, whether its card is shown or not.
        if (!page.shopProductsList || page.shopProductsList->empty() || !page.shopProductsList->front())
            return {};
        return page.shopProductsList->front()->getName();
    }
}

// Types without a case of their own, PRECREDITS among them, get the star.
platform::SpritePtr ShopTabConfig::GetSprite(Type type) const {
    switch (type) {
    case Type::CREDITS:
        return spriteCredits;
    case Type::LOYALTY:
        return spriteLoyalty;
    case Type::BUNDLES:
        return spriteBundle;
    case Type::ITEMS:
        return spritePlayerItems;
    case Type::MATCHCARDS:
        return spriteMatchCards;
    case Type::DNA:
        return spriteDNA;
    case Type::SPECIAL:
        return spriteSpecial;
    default:
        return spriteStar;
    }
}

// The index is captured by value, so the tab keeps opening the position it was given here. The
// pager is captured as a plain pointer and has to outlive the button's callback.
void ShopTab::SetShopTab(ShopSectionPage& page, int sectionIndex, SnapScroll* pager) {
    buttonActivated = true;
    type = page.sectionType;
    const std::string name = Extensions::AllCapsWordCorrector(ShopTabConfig::GetTabName(page));
    if (button)
        button->Setup(name, [this, sectionIndex, pager] {
            if (isExpanded)
                return;
            if (pager)
                pager->JumpToSectionAnchor(sectionIndex);
            // Runs even without a pager. If the tab has been expanded by then, Expand returns at
            // once and the animation does not restart.
            SetActive(true, false);
        });
    if (imageIcon)
        imageIcon->SetSprite(config.GetSprite(type));
    if (canvasGroupLabel)
        canvasGroupLabel->SetAlpha(0);
    SetWidth(LAYOUT_WIDTH_DEFAULT);
}

void ShopTab::SetActive(bool active, bool highlight) {
    if (button)
        button->UpdateButtonColor(active ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                         : MainButtonColorPreset::WHITE_STANDARD);
    Expand(active);
    // Painted last, so the highlight colour wins over the one chosen above.
    if (highlight && button)
        button->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
}

void ShopTab::Expand(bool expand) {
    // Shop_Modal::OnNewSectionIndex sends SetActive(false) to tabs that are already collapsed.
    // Without this check each of them would shrink from 300 to 110 again on every page change.
    if (expand == isExpanded)
        return;
    isExpanded = expand;
    if (expand) {
        AnimateExpansion(LAYOUT_WIDTH_DEFAULT, LAYOUT_WIDTH_EXPANDED);
        if (canvasGroupLabel) {
            // The fade starts from the label's present alpha, not from 0, and its callback needs
            // only the group.
            auto* group = canvasGroupLabel;
            tweenLabelFadeID =
                platform::Tweens::Value(group->Alpha(), 1, 0.2f, [group](float a) { group->SetAlpha(a); })
                    .SetDelay(0.05f)
                    .SetEase(platform::Ease::InQuad)
                    .SetOwner(platform::Weak<void>(WeakThis<ShopTab>()))
                    .Id();
        }
        return;
    }
    AnimateExpansion(LAYOUT_WIDTH_EXPANDED, LAYOUT_WIDTH_DEFAULT);
    // The fade is cancelled before the alpha is set to 0; one still running would bring the label
    // back on a collapsed tab.
    platform::Tweens::Cancel(tweenLabelFadeID);
    if (canvasGroupLabel)
        canvasGroupLabel->SetAlpha(0);
}

void ShopTab::AnimateExpansion(float from, float to) {
    // Only one width animation may run, or two would write different widths in the same frame.
    platform::Tweens::Cancel(widthTween_);
    widthTween_ = platform::Tweens::Value(from, to, 0.25f, [this](float width) { SetWidth(width); })
                      .SetEase(platform::Ease::InOutQuad)
                      .SetOwner(platform::Weak<void>(WeakThis<ShopTab>()))
                      .Id();
}

// Used by the gift tutorial: the SPECIAL tab stays open to taps, and so does a tab that never went
// through SetShopTab.
void ShopTab::DisableButtonClick() {
    if (buttonActivated && type != Type::SPECIAL && button)
        button->SetIsInteractable(false);
}

void ShopTab::SetWidth(float width) {
    if (layoutElement)
        layoutElement->SetPreferredWidth(width);
    if (button && button->mainRectTransform) {
        auto* rect = button->mainRectTransform;
        // The button is drawn under the inverse scale, so its own size is larger than its place in
        // the row: 110 gives 178.2 and 300 gives 486. The height is kept.
        rect->SetSizeDelta({width * LAYOUT_WIDTH_RECT_TRANSFORM_SCALE_FACTOR, rect->SizeDelta().y});
    }
}

} // namespace Quorvela
