#pragma once
#include "shop/ShopSection.h"

#include "core/config/ShopConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/ui/PointerEventData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PPMainButton;
class ShopProduct;
class Shop_Modal;

// The base of every shop card: its widgets (each card kind uses its own share; the others stay hidden),
// the drag hand-over to the page and the struck-out price's sizing.
class ShopProductPrefab : public platform::Component {
public:
    using Background = ShopConfig::ShopBackgroundType;

    std::function<void(platform::PointerEventData&)> OnShopProductDrag;

    ButtonClickBehaviour* button = nullptr;
    platform::Image* productBackground = nullptr;
    platform::Image* productBackgroundOverlay = nullptr;
    platform::Image* centerImage = nullptr;
    platform::Image* timeValueOverlay = nullptr;
    // The loyalty card's image behind its times-value label.
    platform::Image* timeValueUnderlay = nullptr;
    platform::Image* dicountSticker = nullptr;
    platform::Image* bonusSticker = nullptr;
    platform::Image* strikeOut = nullptr;
    platform::Text* topProductName = nullptr;
    platform::Text* topSubHeader = nullptr;
    platform::Text* savePercent = nullptr;
    platform::Text* percentText = nullptr;
    platform::Text* timesValue = nullptr;
    std::vector<platform::Text*> textList;
    platform::Text* topMainText = nullptr;
    platform::Text* topSecondaryText = nullptr;
    platform::SceneObject* topSecondaryTextHolder = nullptr;
    // Pre-discount and real prices: bottomOrgPrice/bottomRealPrice, orgPrice/realPrice or
    // bottomLeftText/bottomRightText by card kind.
    platform::Text* bottomOrgPrice = nullptr;
    platform::Text* bottomRealPrice = nullptr;
    platform::Text* orgPrice = nullptr;
    platform::Text* realPrice = nullptr;
    platform::Text* bottomLeftText = nullptr;
    platform::Text* bottomRightText = nullptr;
    PPMainButton* buyButton = nullptr;
    platform::Text* unlockText = nullptr;
    platform::Text* reopenText = nullptr;
    // The loyalty card's payout block.
    platform::SceneObject* activeUnderlay = nullptr;
    platform::Text* activeText = nullptr;
    platform::Text* daysLeft = nullptr;
    platform::Text* cashPrizeText = nullptr;
    platform::Text* cashPrizeValue = nullptr;
    platform::Text* dailyPrizeText = nullptr;
    platform::Text* dailyPrizeValue = nullptr;
    platform::Text* totalPrizeText = nullptr;
    platform::Text* totalPrizeValue = nullptr;
    // The loyalty and DNA cards' payout label, which no fill writes.
    platform::Text* lastPayout = nullptr;

    // The card of a product kind with all its widgets hidden, under parent; null for a kind without one.
    static ShopProductPrefab* Create(ShopSection::SectionType kind, platform::SceneObject* parent);
    // Fills the card once from the product.
    virtual void Fill(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef) = 0;

    void SetStrikeSize(platform::Text* text, platform::Image* strike);
    std::shared_ptr<ShopProduct> Product() const { return product_; }

    // A content line's text for its type; empty for other types.
    static std::string ContentText(const std::string& type, std::int64_t amount);
    // Amounts from this size on are shortened ("99.0M"), as every money text is.
    static constexpr std::int64_t kShortenedFrom = 99000000;
    static std::string CashText(std::int64_t amount);
    // The loyalty card's "last paid" text for seconds since the last payout.
    static std::string LastPayoutText(int seconds);
    // Days until a sold-out bundle reopens.
    static int ReopenDays(int rebuyIn) { return rebuyIn / 86400 + 1; }

protected:
    void SetBackground(Background type);
    // "/shop/" + the picture through the content cache; a refused or failed picture tints black.
    void RequestPicture(platform::Image* target, bool overlay, float scale = 1);
    void Keep(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
    // The card's tap buys the product.
    void BuyOnTap();
    void SetTappable(bool tappable);
    // Hands the button's drags to OnShopProductDrag.
    void HandOnDrags();
    void Show(platform::Text* label, const std::string& text);
    static void Hide(platform::Component* widget);
    static void Hide(platform::SceneObject* object);
    // Sticker and price rules of the two card families.
    void RuleA(platform::Text* before, platform::Text* real);
    void RuleBStickers();
    void RuleBPrice();
    void ShowName();

    std::shared_ptr<ShopProduct> product_;
    platform::Weak<Shop_Modal> modal_;

private:
    platform::Task SetStrikeSizeCR(platform::Text* text, platform::Image* strike);
};

class FirstShopProductPrefab : public ShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetFirstShopProduct(p, m); }
    void SetFirstShopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

// The first-purchase card that also writes its price, unshown, into bottomRealPrice. The shop renders no
// pre-credits section today (ShopSectionPage::VersionEnabled).
class PreCreditsProductPrefab : public FirstShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetPreCreditsProduct(p, m); }
    void SetPreCreditsProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

class CreditsShopProductPrefab : public ShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetCreditsShopProduct(p, m); }
    void SetCreditsShopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);

protected:
    // Credits, items and match cards differ only in their entry type and main text.
    void FillAmounts(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef, const char* entryType,
                     const char* term, float pictureScale);
};

class ItemsShopProductPrefab : public CreditsShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetItemsShopProduct(p, m); }
    void SetItemsShopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

class MatchCardShopProductPrefab : public CreditsShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override {
        SetMatchCardsShopProduct(p, m);
    }
    void SetMatchCardsShopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

class BundlesShopProductPrefab : public ShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetBundlesShopProduct(p, m); }
    void SetBundlesShopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

class LoyaltyShopProductPrefab : public ShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetLoyaltyShopProduct(p, m); }
    void SetLoyaltyShopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

class DNAShopProductPrefab : public ShopProductPrefab {
public:
    void Fill(const std::shared_ptr<ShopProduct>& p, Shop_Modal* m) override { SetDNAshopProduct(p, m); }
    void SetDNAshopProduct(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef);
};

} // namespace Quorvela
