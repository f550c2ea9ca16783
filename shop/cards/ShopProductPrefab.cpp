/*
 * Builds the shop's product cards and fills them from a product. Create makes the card object with
 * its whole set of widgets, nearly all hidden, and the fill method of the card's kind then
 * switches on the ones it needs. A fill starts with Keep, because the picture request, the sticker
 * and price rules and the buy tap read the product and modal stored there. Backgrounds are chosen
 * by overwriting: a later SetBackground replaces an earlier one, so the order of the steps decides
 * the final look. Two things finish after the fill returns: the picture, and the line through an
 * old price, which waits a frame.
 */
#include "shop/cards/ShopProductPrefab.h"

#include "shop/ShopProduct.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/store/ShopManager.h"

#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/content/CDNManager.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {

namespace {

using P = TemplateBlocks;
using Type = ShopSection::SectionType;

// The card's size, shared by the root, the background and the overlay. The top-edge offset of
// topMainText is also worked out from it, while the other positions in BuildWidgets are fixed
// numbers that must be adjusted by hand if it changes.
constexpr platform::Vec2 kCard{360, 400};
// The number of content lines on a card. FillContents stops when the labels run out, so a fifth
// recognised entry is not shown.
constexpr int kTextLines = 4;
// Black at roughly half opacity, so a picture that could not be had darkens its area instead of
// leaving it white.
const platform::Color kFailedTint{0, 0, 0, 125.0f / 255};

// Labels start switched off, so a text a fill never mentions stays invisible. Show is the usual
// way to set one and switch it on together.
platform::Text* Label(platform::SceneObject* card, const char* name, platform::Vec2 at, float size = 30,
                      platform::Vec2 box = {330, 44}) {
    auto* label = P::Caption(card, name, box, size, at);
    label->GetSceneObject().SetActive(false);
    return label;
}

// Same rule as Label: hidden until a fill wants it. The sprite may be null for images whose
// picture is chosen or downloaded later.
platform::Image* Sticker(platform::SceneObject* card, const char* name, platform::SpritePtr sprite,
                         platform::Vec2 at, platform::Vec2 size = {110, 110}) {
    auto* image = P::Picture(card, name, size, std::move(sprite), {1, 1, 1, 1}, at);
    image->GetSceneObject().SetActive(false);
    return image;
}

// Every widget of the family, hidden until a fill operation shows it.
void BuildWidgets(ShopProductPrefab* card, platform::SceneObject* object) {
    const auto& config = ShopConfig::Instance();
    // Made with Picture rather than Sticker, so the background is not switched off and is there
    // before any fill.
    card->productBackground = P::Picture(object, "productBackground", kCard, config.blueBackground);
    card->productBackgroundOverlay = Sticker(object, "productBackgroundOverlay", nullptr, {0, 0}, kCard);
    card->centerImage = Sticker(object, "centerImage", nullptr, {0, 20}, {200, 200});
    // timeValueOverlay and timeValueUnderlay share a sprite and a place. A fill passes one of them
    // to ShowTimesValue: loyalty cards the underlay, first-purchase and bundle cards the overlay.
    card->timeValueOverlay =
        Sticker(object, "timeValueOverlay", config.timesValueUnderlay, {-120, 150}, {110, 60});
    card->timeValueUnderlay =
        Sticker(object, "timeValueUnderlay", config.timesValueUnderlay, {-120, 150}, {110, 60});
    card->timesValue = Label(object, "timesValue", {-120, 150}, 26, {110, 50});
    // Both stickers and both percent labels sit on the same spot. A card family writes either
    // savePercent or percentText, and one label serves bonus and discount alike.
    card->dicountSticker = Sticker(object, "dicountSticker", config.stickerDiscount, {130, 160});
    card->bonusSticker = Sticker(object, "bonusSticker", config.stickerBonus, {130, 160});
    card->savePercent = Label(object, "savePercent", {130, 160}, 28, {100, 44});
    card->percentText = Label(object, "percentText", {130, 160}, 28, {100, 44});
    card->topProductName = Label(object, "topProductName", {0, 160}, 34);
    card->topSubHeader = Label(object, "topSubHeader", {0, 115}, 26);
    card->topMainText = Label(object, "topMainText", {0, 150}, 40);
    // Hung from the card's top edge, so that a lone amount stretched across that edge keeps its height.
    if (auto* rect = card->topMainText->GetSceneObject().GetComponent<platform::RectTransform>()) {
        // Keeps the label where it was, measured from another edge: 150 above the centre of a
        // 400-high card is 150 - 200 = -50, that is 50 below the top.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetAnchoredPosition({0, 150 - kCard.y / 2});
    }
    // The holder is what is hidden here, not the text inside it. Showing the text therefore has no
    // visible effect until the holder is switched on too, as FillAmounts does.
    auto* holder = P::Child(object, "topSecondaryTextHolder", {330, 44}, {0, 110});
    card->topSecondaryTextHolder = &holder->GetSceneObject();
    card->topSecondaryText = P::Caption(card->topSecondaryTextHolder, "topSecondaryText", {330, 44}, 28);
    card->topSecondaryTextHolder->SetActive(false);
    // Lines run downwards 42 apart, at heights 70, 28, -14 and -56.
    for (int i = 0; i < kTextLines; ++i)
        card->textList.push_back(
            Label(object, ("text" + std::to_string(i)).c_str(), {0, 70 - 42.0f * i}, 28));
    card->bottomOrgPrice = Label(object, "bottomOrgPrice", {-90, -165}, 26, {160, 40});
    card->bottomRealPrice = Label(object, "bottomRealPrice", {60, -165}, 32, {220, 44});
    card->orgPrice = Label(object, "orgPrice", {-90, -165}, 26, {160, 40});
    card->realPrice = Label(object, "realPrice", {60, -165}, 30, {220, 44});
    card->bottomLeftText = Label(object, "bottomLeftText", {-90, -165}, 26, {160, 40});
    card->bottomRightText = Label(object, "bottomRightText", {60, -165}, 32, {220, 44});
    // Centred on the same point as bottomOrgPrice, orgPrice and bottomLeftText, so one strike
    // serves whichever of them a card uses. The width of 100 is replaced by SetStrikeSizeCR; the
    // height of 6 is kept.
    card->strikeOut = Sticker(object, "strikeOut", config.strikeoutIcon, {-90, -165}, {100, 6});
    card->unlockText = Label(object, "unlockText", {0, -60}, 28);
    card->reopenText = Label(object, "reopenText", {0, -60}, 28);
    auto* active = P::Child(object, "activeUnderlay", {330, 50}, {0, 110});
    card->activeUnderlay = &active->GetSceneObject();
    card->activeText = P::Caption(card->activeUnderlay, "activeText", {330, 50}, 30);
    card->activeUnderlay->SetActive(false);
    card->daysLeft = Label(object, "daysLeft", {0, 70}, 28);
    card->cashPrizeText = Label(object, "cashPrizeText", {-70, 60}, 24, {190, 40});
    card->cashPrizeValue = Label(object, "cashPrizeValue", {100, 60}, 24, {150, 40});
    card->dailyPrizeText = Label(object, "dailyPrizeText", {-70, 20}, 24, {190, 40});
    card->dailyPrizeValue = Label(object, "dailyPrizeValue", {100, 20}, 24, {150, 40});
    card->totalPrizeText = Label(object, "totalPrizeText", {-70, -20}, 24, {190, 40});
    card->totalPrizeValue = Label(object, "totalPrizeValue", {100, -20}, 24, {150, 40});
    card->lastPayout = Label(object, "lastPayout", {0, -110}, 24);
    card->button = P::Input(object);
}

// The template argument decides which Fill override will run; the name only labels the scene
// object. The object is switched on last, once BuildWidgets has set the widget pointers.
template <class Card> ShopProductPrefab* Make(platform::SceneObject* parent, const char* name) {
    auto* root = P::Root(parent, name, kCard);
    auto* object = &root->GetSceneObject();
    auto* card = object->AddComponent<Card>();
    BuildWidgets(card, object);
    object->SetActive(true);
    return card;
}

} // namespace

ShopProductPrefab* ShopProductPrefab::Create(Type kind, platform::SceneObject* parent) {
    switch (kind) {
    case Type::FIRST:
        return Make<FirstShopProductPrefab>(parent, "FirstShopProductPrefab");
    case Type::PRECREDITS:
        return Make<PreCreditsProductPrefab>(parent, "PreCreditsProductPrefab");
    case Type::CREDITS:
        return Make<CreditsShopProductPrefab>(parent, "CreditsShopProductPrefab");
    case Type::ITEMS:
        return Make<ItemsShopProductPrefab>(parent, "ItemsShopProductPrefab");
    case Type::MATCHCARDS:
        return Make<MatchCardShopProductPrefab>(parent, "MatchCardShopProductPrefab");
    case Type::BUNDLES:
        return Make<BundlesShopProductPrefab>(parent, "BundlesShopProductPrefab");
    case Type::LOYALTY:
        return Make<LoyaltyShopProductPrefab>(parent, "LoyaltyShopProductPrefab");
    case Type::DNA:
        return Make<DNAShopProductPrefab>(parent, "DNAShopProductPrefab");
    default:
        return nullptr;
    }
}

// Both limits are exclusive: 98,999,999 is written in full with the current culture's digit
// grouping, while 99,000,000 and -99,000,000 take the shortened form.
std::string ShopProductPrefab::CashText(std::int64_t amount) {
    // Below the shortened range the amount is written whole: a float would lose the last digits of
    // amounts above 2^24 (20,000,001 would read 20,000,000).
    if (amount > -kShortenedFrom && amount < kShortenedFrom)
        return platform::Localization::Instance().CurrentCulture().FormatNumber(amount, "n0");
    return UtilityFunctions::CashToString(static_cast<double>(amount), true);
}

// Credits skip translation and get the coin as an inline sprite tag. The other types put the
// plain, ungrouped number into a translated template. The empty result for an unknown type is a
// signal: FillContents uses it to skip the entry.
std::string ShopProductPrefab::ContentText(const std::string& type, std::int64_t amount) {
    std::string text;
    if (type == "credits")
        return CashText(amount) + "<sprite=1>";
    if (type == "dna_pack")
        text = LocalizeHelper::Get("Game/Shop/dnastrands");
    else if (type == "dna")
        text = LocalizeHelper::Get("Game/Shop/stardna");
    else if (type == "item")
        text = LocalizeHelper::Get("Game/Shop/playeritems");
    else if (type == "matchcard")
        text = LocalizeHelper::Get("Game/Shop/matchcards");
    else
        return {};
    return Extensions::ReplaceAll(text, "[amount]", std::to_string(amount));
}

std::string ShopProductPrefab::LastPayoutText(int seconds) {
    // The divisions drop the remainder: 899 seconds gives 14 minutes and 86,399 gives 23 hours.
    // From a full day on, the text is fixed and takes no number.
    if (seconds < 900)
        return Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/last_paid_m"), "[mins]",
                                      std::to_string(seconds / 60));
    if (seconds < 86400)
        return Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/last_paid_h"), "[hours]",
                                      std::to_string(seconds / 3600));
    return LocalizeHelper::Get("Game/Shop/reboot_toclaim");
}

// Changes the sprite only. A tint set on the background, as the active loyalty card does, is
// separate and is not reset here.
void ShopProductPrefab::SetBackground(Background type) {
    if (productBackground)
        productBackground->SetSprite(ShopConfig::Instance().GetBackgroudnColor(type));
}

// Needs Keep to have run; without a stored product it returns silently. With overlay set the
// picture is stretched over the whole card, otherwise it keeps its own size times scale. The image
// must be switched on by the caller, since nothing here activates it.
void ShopProductPrefab::RequestPicture(platform::Image* target, bool overlay, float scale) {
    if (!target || !product_)
        return;
    if (product_->Image.empty()) {
        // No picture named: drawn as a failed one, without asking for the content folder itself.
        if (!overlay || productBackground)
            target->SetColor(kFailedTint);
        return;
    }
    // The answer can arrive after the card or image is gone, so both are held weakly and the image
    // is looked up again inside each handler.
    auto owner = WeakThis<ShopProductPrefab>();
    auto image = target->WeakThis<platform::Image>();
    auto request = CDNManager::Instance().SetImageSprite("/shop/" + product_->Image, target, true);
    request->OnSuccess(owner, [image, overlay, scale] {
        auto* picture = image.Get();
        if (!picture)
            return;
        // White shows the sprite in its true colours and removes a dark tint left by an earlier
        // failed request.
        picture->SetColor({1, 1, 1, 1});
        if (overlay) {
            picture->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
            picture->GetRectTransform()->SetPivot({0.5f, 0.5f});
            picture->GetRectTransform()->Stretch();
        } else {
            // The native size has to come from the loaded sprite, so this waits for success. A
            // picture 200 wide at the items' scale of 0.55 is drawn 110 wide.
            picture->SetNativeSize();
            picture->GetSceneObject().GetTransform().SetLocalScale({scale, scale, 1});
        }
    });
    request->OnFail(owner, [this, image, overlay](const std::string&, long) {
        auto* picture = image.Get();
        if (picture && (!overlay || productBackground))
            picture->SetColor(kFailedTint);
    });
}

// Call this before any other fill step. The card shares ownership of the product but holds the
// modal weakly, so it does not keep a closed shop alive. A null modal clears the handle, and buy
// taps then do nothing.
void ShopProductPrefab::Keep(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef) {
    product_ = product;
    modal_ = modalRef ? modalRef->WeakThis<Shop_Modal>() : platform::Weak<Shop_Modal>();
}

// The handler reads the product and modal when the tap happens, not when it is installed. Fills
// call this only on their buyable path, so an unavailable card gets no buy action.
void ShopProductPrefab::BuyOnTap() {
    if (!button)
        return;
    button->OnButtonClick = [this] {
        if (auto* modal = modal_.Get(); modal && product_)
            modal->OnBuyClick(*product_);
    };
}

void ShopProductPrefab::SetTappable(bool tappable) {
    if (button)
        button->isInteractable = tappable;
}

void ShopProductPrefab::HandOnDrags() {
    if (!button)
        return;
    // OnShopProductDrag is looked up at each drag, so the page may set it after the card was
    // filled. Until then drags are dropped.
    button->OnOnDrag = [this](platform::PointerEventData& data) {
        if (OnShopProductDrag)
            OnShopProductDrag(data);
    };
}

// A null label is ignored, so the shared rules can be used on a card without that widget. The text
// is set before the label is switched on, so no older text appears first.
void ShopProductPrefab::Show(platform::Text* label, const std::string& text) {
    if (!label)
        return;
    label->SetText(text);
    label->GetSceneObject().SetActive(true);
}

void ShopProductPrefab::Hide(platform::Component* widget) {
    // Switches off the widget's whole scene object, children included, not just the component.
    if (widget)
        widget->GetSceneObject().SetActive(false);
}

void ShopProductPrefab::Hide(platform::SceneObject* object) {
    if (object)
        object->SetActive(false);
}

namespace {
void ShowImage(platform::Image* image) {
    if (image)
        image->GetSceneObject().SetActive(true);
}
} // namespace

// The rule for bundle, loyalty and DNA cards, whose callers pass the label pair of their layout.
// Bonus and discount share savePercent and the discount is written second: with a bonus of "50"
// and a discount of 20, both stickers show and the text reads "-20%". The background is left
// alone, so callers choose it themselves.
void ShopProductPrefab::RuleA(platform::Text* before, platform::Text* real) {
    auto& shop = ShopManager::Instance();
    if (product_->Bonus) {
        ShowImage(bonusSticker);
        Show(savePercent, "+" + product_->BonusCreditPercent + "%");
    }
    if (product_->Discount > 0) {
        ShowImage(dicountSticker);
        Show(savePercent, "-" + std::to_string(product_->Discount) + "%");
        // The old price is not computed from the percentage; it is the store price of a separate
        // product id, SKUBefore.
        Show(before, shop.GetLocalizedPriceString(product_->SKUBefore));
        SetStrikeSize(before, strikeOut);
    }
    Show(real, shop.GetLocalizedPriceString(product_->SKU));
}

// The rule for credits, items and match cards. Unlike RuleA it sets the offer background itself,
// so it must run after the caller has set the available one. The order is also reversed: with both
// a bonus and a discount, percentText ends up with the bonus.
void ShopProductPrefab::RuleBStickers() {
    if (product_->Discount > 0) {
        SetBackground(Background::OFFER);
        ShowImage(dicountSticker);
        Show(percentText, "-" + std::to_string(product_->Discount) + "%");
        Show(bottomLeftText, ShopManager::Instance().GetLocalizedPriceString(product_->SKUBefore));
        SetStrikeSize(bottomLeftText, strikeOut);
    }
    if (product_->Bonus) {
        SetBackground(Background::OFFER);
        ShowImage(bonusSticker);
        Show(percentText, "+" + product_->BonusCreditPercent + "%");
    }
}

void ShopProductPrefab::RuleBPrice() {
    Show(bottomRightText, ShopManager::Instance().GetLocalizedPriceString(product_->SKU));
}

void ShopProductPrefab::ShowName() {
    // The plain name is used only when there is no key at all. KeyOrText differs: it also falls
    // back when the translation is empty.
    Show(topProductName, product_->NameKey.empty() ? product_->Name : LocalizeHelper::Get(product_->NameKey));
}

// With either widget missing no task is started, and the strike stays hidden.
void ShopProductPrefab::SetStrikeSize(platform::Text* text, platform::Image* strike) {
    if (text && strike)
        StartTask(SetStrikeSizeCR(text, strike));
}

platform::Task ShopProductPrefab::SetStrikeSizeCR(platform::Text* text, platform::Image* strike) {
    // The price is laid out a frame later.
    co_await platform::NextFrame();
    try {
        auto* rect = strike->GetRectTransform();
        rect->SetSizeDelta({text->RenderedWidth() + 10, rect->SizeDelta().y});
        strike->GetSceneObject().SetActive(true);
    } catch (const std::exception&) {
        // The strike stays as it was.
    }
}

// --- The card kinds ---

namespace {

// Bundle step 4: each entry of the five types takes the next label; other types leave the index, so the
// next entry reuses that label. Entries beyond the card's labels are left out.
void FillContents(ShopProductPrefab& card, const ShopProduct& product) {
    // A product may come without a content list; the labels then stay hidden.
    if (!product.Value)
        return;
    std::size_t line = 0;
    for (const auto& entry : *product.Value) {
        if (line >= card.textList.size())
            break;
        auto* label = card.textList[line];
        label->GetSceneObject().SetActive(true);
        const std::string text = ShopProductPrefab::ContentText(entry.Type, entry.Amount);
        if (text.empty())
            continue;
        label->SetText(text);
        ++line;
    }
}

// ValueSticker is text, and an empty one means no badge. A value of "3" replaces [amount] in the
// translated template.
void ShowTimesValue(ShopProductPrefab& card, platform::Image* underlay, const ShopProduct& product) {
    if (product.ValueSticker.empty())
        return;
    if (underlay)
        underlay->GetSceneObject().SetActive(true);
    if (card.timesValue) {
        card.timesValue->SetText(Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/Xvalue"), "[amount]",
                                                        product.ValueSticker));
        card.timesValue->GetSceneObject().SetActive(true);
    }
}

std::string KeyOrText(const std::string& key, const std::string& text) {
    // Returns the translation if there is one, else the plain text. The result can still be empty,
    // which SetFirstShopProduct checks before showing the sub-header.
    const std::string translated = key.empty() ? std::string() : LocalizeHelper::Get(key, std::string());
    return translated.empty() ? text : translated;
}

void Grey(platform::Text* label) {
    if (label)
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::LIGHTER_GREY));
}

} // namespace

void FirstShopProductPrefab::SetFirstShopProduct(const std::shared_ptr<ShopProduct>& product,
                                                 Shop_Modal* modalRef) {
    Keep(product, modalRef);
    // The picture is requested before the CanBuy check, so an unavailable card shows it too. An
    // empty Image is not tested here, so RequestPicture darkens the overlay in that case.
    ShowImage(productBackgroundOverlay);
    RequestPicture(productBackgroundOverlay, true);
    if (!product->CanBuy) {
        // An unavailable card ends here: no name, contents, price or buy action.
        SetBackground(Background::DISABLED);
        SetTappable(false);
        return;
    }
    SetBackground(Background::AVAILABLE);
    Show(topProductName, KeyOrText(product->NameKey, product->Name));
    const std::string sub = KeyOrText(product->SubHeaderKey, product->SubHeader);
    if (!sub.empty() && topSubHeader) {
        Show(topSubHeader, sub);
        topSubHeader->SetColor(UIColorPresets::GetColorF(ColorPresets::BLUE));
    }
    ShowTimesValue(*this, timeValueOverlay, *product);
    FillContents(*this, *product);
    // Must come after the sub-header and available background are set, because it recolours the
    // first and replaces the second for an offer that runs out.
    if (product->OfferExpiresIn > 0) {
        SetBackground(Background::OFFER);
        if (topSubHeader)
            topSubHeader->SetColor(UIColorPresets::GetColorF(ColorPresets::ORANGE));
    }
    auto& shop = ShopManager::Instance();
    if (product->Bonus) {
        ShowImage(bonusSticker);
        Show(savePercent, "+" + product->BonusCreditPercent + "%");
    }
    // Follows RuleA's sticker and old-price steps, but the real price goes onto the buy button
    // instead of a label. Here too the discount text replaces a bonus text.
    if (product->Discount > 0) {
        ShowImage(dicountSticker);
        Show(savePercent, "-" + std::to_string(product->Discount) + "%");
        Show(bottomOrgPrice, shop.GetLocalizedPriceString(product->SKUBefore));
        SetStrikeSize(bottomOrgPrice, strikeOut);
    }
    BuyOnTap();
    // The button is optional. Where present, it leads to the same purchase call as a tap on the
    // card.
    if (buyButton)
        buyButton->Setup(shop.GetLocalizedPriceString(product->SKU), [this] {
            if (auto* modal = modal_.Get(); modal && product_)
                modal->OnBuyClick(*product_);
        });
}

void PreCreditsProductPrefab::SetPreCreditsProduct(const std::shared_ptr<ShopProduct>& product,
                                                   Shop_Modal* modalRef) {
    SetFirstShopProduct(product, modalRef);
    // SetText instead of Show leaves the label switched off. The CanBuy test is repeated because
    // the early exit in SetFirstShopProduct returns only from that method.
    if (product->CanBuy && bottomRealPrice)
        bottomRealPrice->SetText(ShopManager::Instance().GetLocalizedPriceString(product->SKU));
}

// Shared fill for credits, items and match cards. Only entries of entryType are used, and if
// several match, the last one's texts remain. A null term marks the credits card, which formats
// money; the others pass the key of their translated template.
void CreditsShopProductPrefab::FillAmounts(const std::shared_ptr<ShopProduct>& product, Shop_Modal* modalRef,
                                           const char* entryType, const char* term, float pictureScale) {
    Keep(product, modalRef);
    HandOnDrags();
    // Everything this fill may switch on is switched off first, so what the product lacks stays
    // hidden. The list names its element type because images and texts only share the Component
    // base.
    for (platform::Component* widget : std::initializer_list<platform::Component*>{
             centerImage, strikeOut, dicountSticker, bonusSticker, topMainText, topSecondaryText, percentText,
             bottomLeftText, bottomRightText})
        Hide(widget);
    Hide(topSecondaryTextHolder);
    // Done before the CanBuy exit, so an unavailable card still shows its picture.
    if (!product->Image.empty()) {
        ShowImage(centerImage);
        RequestPicture(centerImage, false, pictureScale);
    }
    if (!product->CanBuy) {
        SetBackground(Background::DISABLED);
        SetTappable(false);
        return;
    }
    SetBackground(Background::AVAILABLE);
    RuleBStickers();
    const bool credits = term == nullptr;
    if (product->Value)
        for (const auto& entry : *product->Value) {
            if (entry.Type != entryType)
                continue;
            // The earlier amount appears only for a bonus product that has one. For an item with
            // Amount 15 and AmountBefore 10, the main text is "15x" and the secondary "10x";
            // without the bonus, 15 goes into the translated template and the secondary line stays
            // hidden.
            const bool twoAmounts = product->Bonus && entry.AmountBefore > 0;
            if (credits)
                Show(topMainText, CashText(entry.Amount) + "<sprite=1>");
            else
                Show(topMainText, twoAmounts ? std::to_string(entry.Amount) + "x"
                                             : Extensions::ReplaceAll(LocalizeHelper::Get(term), "[amount]",
                                                                      std::to_string(entry.Amount)));
            if (twoAmounts) {
                if (topSecondaryTextHolder)
                    topSecondaryTextHolder->SetActive(true);
                Show(topSecondaryText, credits ? CashText(entry.AmountBefore) + "<sprite=1>"
                                               : std::to_string(entry.AmountBefore) + "x");
            } else if (topMainText) {
                // A lone amount takes the card's full width. This relies on BuildWidgets having
                // anchored the label to the top edge.
                UtilityFunctions::StretchTransformHorizontalAnchorTop(&topMainText->GetSceneObject());
            }
        }
    RuleBPrice();
    BuyOnTap();
}

void CreditsShopProductPrefab::SetCreditsShopProduct(const std::shared_ptr<ShopProduct>& product,
                                                     Shop_Modal* modalRef) {
    FillAmounts(product, modalRef, "credits", nullptr, 1);
}

void ItemsShopProductPrefab::SetItemsShopProduct(const std::shared_ptr<ShopProduct>& product,
                                                 Shop_Modal* modalRef) {
    FillAmounts(product, modalRef, "item", "Game/Shop/playeritems", 0.55f);
}

void MatchCardShopProductPrefab::SetMatchCardsShopProduct(const std::shared_ptr<ShopProduct>& product,
                                                          Shop_Modal* modalRef) {
    FillAmounts(product, modalRef, "matchcard", "Game/Shop/matchcards", 0.5f);
}

void BundlesShopProductPrefab::SetBundlesShopProduct(const std::shared_ptr<ShopProduct>& product,
                                                     Shop_Modal* modalRef) {
    Keep(product, modalRef);
    HandOnDrags();
    const auto& config = ShopConfig::Instance();
    if (!product->CanBuy) {
        // Unavailable bundles show a ready-made sprite from the shop configuration at its own
        // size, not the product's picture. The colour is set back to white so that no tint
        // remains.
        auto showOverlay = [this](const platform::SpritePtr& sprite) {
            ShowImage(productBackgroundOverlay);
            SetBackground(Background::DISABLED);
            if (productBackgroundOverlay) {
                productBackgroundOverlay->SetSprite(sprite);
                productBackgroundOverlay->SetNativeSize();
                productBackgroundOverlay->SetColor({1, 1, 1, 1});
            }
            SetTappable(false);
        };
        if (product->requiredProduct) {
            showOverlay(config.bundleLockedBackground);
            if (unlockText) {
                unlockText->GetSceneObject().SetActive(true);
                // The text is chosen by the id of the product that must be bought first. Another
                // required product needs its own branch here to get a text.
                if (product->requiredProduct->Id == 8)
                    unlockText->SetText(LocalizeHelper::Get("Game/Shop/bundles_unlock_professional"));
                else if (product->requiredProduct->Id == 9)
                    unlockText->SetText(LocalizeHelper::Get("Game/Shop/bundles_unlock_superstar"));
            }
        }
        if (product->RebuyIn >= 1) {
            showOverlay(config.bundleReopensBackground);
            // ReopenDays counts a started day as a whole one: 1 second left gives 1 day, and
            // 86,400 seconds gives 2.
            Show(reopenText, Extensions::ReplaceAll(LocalizeHelper::Get("Players/Training/ReOpens_inXdays"),
                                                    "[days]", std::to_string(ReopenDays(product->RebuyIn))));
            ShowName();
            Grey(topProductName);
        }
        return;
    }
    if (!product->Image.empty()) {
        ShowImage(productBackgroundOverlay);
        RequestPicture(productBackgroundOverlay, true);
    }
    SetBackground(Background::AVAILABLE);
    FillContents(*this, *product);
    ShowTimesValue(*this, timeValueOverlay, *product);
    ShowName();
    // Only a running expiry turns a bundle's background into the offer one; RuleA does not touch
    // it, so a discount alone leaves it as available.
    if (product->OfferExpiresIn > 0)
        SetBackground(Background::OFFER);
    RuleA(bottomOrgPrice, bottomRealPrice);
    BuyOnTap();
}

// Has three outcomes: buyable, already running (DaysLeft of at least 1), or disabled. The picture
// and name are set up before the split and so appear in each of them.
void LoyaltyShopProductPrefab::SetLoyaltyShopProduct(const std::shared_ptr<ShopProduct>& product,
                                                     Shop_Modal* modalRef) {
    Keep(product, modalRef);
    if (!product->Image.empty()) {
        ShowImage(productBackgroundOverlay);
        RequestPicture(productBackgroundOverlay, true);
    }
    ShowName();
    const std::string coin = " <sprite=1>";
    if (product->CanBuy) {
        SetBackground(Background::AVAILABLE);
        if (product->Value)
            for (const auto& entry : *product->Value) {
                if (entry.Type != "credits")
                    continue;
                Show(cashPrizeText, LocalizeHelper::Get("Game/Shop/Instant payout"));
                Show(cashPrizeValue, CashText(entry.Amount) + coin);
                Show(dailyPrizeText, LocalizeHelper::Get("Game/Shop/Payoutday"));
                Show(dailyPrizeValue, CashText(entry.Daily) + coin);
                Show(totalPrizeText, LocalizeHelper::Get("Game/Shop/Potential value"));
                // The potential value is the instant payout plus all daily ones: 1,000,000 at once
                // and 50,000 a day for 30 days give 2,500,000.
                Show(totalPrizeValue, CashText(entry.Amount + entry.Daily * entry.Days) + coin);
            }
        ShowTimesValue(*this, timeValueUnderlay, *product);
        if (product->OfferExpiresIn > 0)
            SetBackground(Background::OFFER);
        RuleA(orgPrice, realPrice);
        BuyOnTap();
        return;
    }
    // Covers both remaining states: a running product cannot be bought again by tapping, nor can a
    // disabled one.
    SetTappable(false);
    if (product->DaysLeft < 1) {
        SetBackground(Background::DISABLED);
        return;
    }
    SetBackground(Background::FLAT);
    // The dark grey is a tint on top of the flat sprite, so it needs its own step after
    // SetBackground.
    if (productBackground)
        productBackground->SetColor({50.0f / 255, 50.0f / 255, 50.0f / 255, 1});
    // There is no price to show while the product runs, so the price label carries the time since
    // the last payout.
    Show(realPrice, LastPayoutText(product->LastPayout));
    if (activeUnderlay)
        activeUnderlay->SetActive(true);
    if (activeText)
        activeText->SetText(LocalizeHelper::Get("Game/Active"));
    Show(daysLeft, Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/days left"), "[days]",
                                          std::to_string(product->DaysLeft)));
    // The total labels are reused for the daily payout, taken from the product itself rather than
    // from its content entries.
    Show(totalPrizeText, LocalizeHelper::Get("Game/Shop/Payoutday"));
    Show(totalPrizeValue, CashText(product->DailyPayout) + coin);
}

void DNAShopProductPrefab::SetDNAshopProduct(const std::shared_ptr<ShopProduct>& product,
                                             Shop_Modal* modalRef) {
    Keep(product, modalRef);
    ShowName();
    if (!product->Image.empty()) {
        ShowImage(centerImage);
        RequestPicture(centerImage, false);
    }
    if (!product->CanBuy) {
        SetTappable(false);
        return;
    }
    SetBackground(Background::AVAILABLE);
    // A dna entry replaces the name written by ShowName above, so this has to come after it;
    // products without such an entry keep their own name.
    if (product->Value)
        for (const auto& entry : *product->Value)
            if (entry.Type == "dna")
                Show(topProductName, LocalizeHelper::Get("Game/Shop/stardna"));
    if (product->OfferExpiresIn > 0)
        SetBackground(Background::OFFER);
    RuleA(orgPrice, realPrice);
    BuyOnTap();
}

} // namespace Quorvela
