/*
 * Builds the shop's special offer cards and fills them for rewarded videos, the offerwall, the
 * biweekly gift, chests and the cross promotion. Create lays out a neutral card, then one of the
 * SetSpecialShop methods gives it its texts, look and tap action. Gift and chest claims are posted
 * by ClaimSpecialOffer and end in OnData or OnError. Video and offerwall cards listen to
 * OffersManager instead and redraw when availability changes. The modal and the tutorial arrow are
 * reached through handles that can come back null, so each use tests them; OnDisable drops the
 * subscriptions and hides the arrow.
 */
#include "shop/cards/OfferShopProductCard.h"

#include "shop/modal/Shop_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "client/services/OffersManager.h"
#include "client/services/Vornic_IronSource.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/config/ShopConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/scene3d/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <limits>

namespace Quorvela {

namespace {

using P = TemplateBlocks;
using Json = platform::Json;
using Event = PlayerPrefsEvent;

constexpr platform::Vec2 kCard{360, 250};

// Only a JSON true opens an offer. A missing flag, the text "true" or the number 1 all lead to the
// closed look.
bool Available(const Json& offer) {
    const Json* available = JsonRead::Present(offer, "available");
    return available && available->is_boolean() && available->get<bool>();
}

void Grey(platform::Text* label) {
    if (label)
        label->SetColor(UIColorPresets::GetColorF(ColorPresets::LIGHTER_GREY));
}

std::string FloatText(float value) {
    return Extensions::DecimalText(value);
}

} // namespace

// Parts that only some offers need start hidden, and the setter for that offer turns them on. A
// setter does not hide what another one revealed, so each card is expected to be set up for one
// kind of offer.
SpecialShopProductPrefab* SpecialShopProductPrefab::Create(platform::SceneObject* parent) {
    auto* root = P::Root(parent, "SpecialShopProductPrefab", kCard);
    auto* object = &root->GetSceneObject();
    auto* card = object->AddComponent<SpecialShopProductPrefab>();
    const auto& config = ShopConfig::Instance();
    card->productBackground = P::Picture(object, "productBackground", kCard, config.blueBackground);
    card->centerImage = P::Picture(object, "centerImage", {120, 120}, nullptr, {1, 1, 1, 1}, {0, 5});
    card->centerImage->GetSceneObject().SetActive(false);
    // Returns the widget it hides, so that creating, hiding and storing it fit in one assignment.
    auto hidden = [](auto* widget) {
        widget->GetSceneObject().SetActive(false);
        return widget;
    };
    card->topText = P::Caption(object, "topText", {330, 44}, 30, {0, 95});
    card->bottomRightText = P::Caption(object, "bottomRightText", {220, 44}, 30, {55, -95});
    card->bottomLeftText = hidden(P::Caption(object, "bottomLeftText", {140, 40}, 26, {-100, -95}));
    card->strikeOut =
        hidden(P::Picture(object, "strikeOut", {100, 6}, config.strikeoutIcon, {1, 1, 1, 1}, {-100, -95}));
    card->dicountSticker = hidden(
        P::Picture(object, "dicountSticker", {100, 100}, config.stickerDiscount, {1, 1, 1, 1}, {130, 80}));
    card->bonusSticker =
        hidden(P::Picture(object, "bonusSticker", {100, 100}, config.stickerBonus, {1, 1, 1, 1}, {130, 80}));
    card->savePercent = hidden(P::Caption(object, "savePercent", {100, 40}, 26, {130, 80}));
    card->timeValueUnderlay = hidden(P::Picture(object, "timeValueUnderlay", {110, 56},
                                                config.timesValueUnderlay, {1, 1, 1, 1}, {-120, 40}));
    card->timesValue = hidden(P::Caption(object, "timesValue", {110, 50}, 24, {-120, 40}));
    card->checkMark =
        hidden(P::Picture(object, "checkMark", {70, 70}, nullptr, {0.3f, 0.85f, 0.4f, 1}, {120, 0}));
    // The progress texts and slider hang under this one object, so a single SetActive shows or
    // hides the whole group.
    auto* promo = P::Child(object, "crossPromoObj", {330, 120}, {0, 0});
    card->crossPromoObj = &promo->GetSceneObject();
    card->progressPromoHeaderText =
        P::Caption(card->crossPromoObj, "progressPromoHeaderText", {330, 40}, 26, {0, 40});
    card->progressPromoCurrentText =
        P::Caption(card->crossPromoObj, "progressPromoCurrentText", {330, 40}, 24, {0, -40});
    card->progressPromoSlider = P::Child(card->crossPromoObj, "progressPromoSlider", {300, 24})
                                    ->GetSceneObject()
                                    .AddComponent<platform::Slider>();
    card->crossPromoObj->SetActive(false);
    card->button = P::Input(object);
    // Activation comes last, when every widget pointer and the button are set, so code that runs
    // on activation finds a complete card.
    object->SetActive(true);
    return card;
}

// Not the opposite of NoGiftFlagComplete: with just one of the two flags complete, both methods
// return false. Video and offerwall cards need both flags, while chests and the cross promotion
// are closed only as long as neither is complete. One completed flag therefore opens a chest but
// not a video.
bool SpecialShopProductPrefab::BothGiftFlagsComplete() {
    return PlayerPrefsHelper::IsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED) &&
           PlayerPrefsHelper::IsComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
}

bool SpecialShopProductPrefab::NoGiftFlagComplete() {
    return PlayerPrefsHelper::IsNotComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED) &&
           PlayerPrefsHelper::IsNotComplete(Event::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT);
}

// Greyed with the shop's grayscale material, which keeps the picture's light and dark.
void SpecialShopProductPrefab::Greyscale(platform::Image* image, bool grey) {
    if (!image)
        return;
    auto& object = image->GetSceneObject();
    auto* holder = object.GetComponent<platform::GraphicMaterial>();
    // The material holder is added the first time a picture is greyed and then kept, so later
    // calls merely switch it on or off. Clearing the grey from a picture that never had it adds
    // nothing.
    if (!holder) {
        if (!grey)
            return;
        holder = object.AddComponent<platform::GraphicMaterial>();
        holder->material = platform::Material::Create("Grayscale", ShopConfig::Instance().grayscaleMaterial);
    }
    holder->SetEnabled(grey);
}

// Background, tapping and picture change together, so that a closed card neither looks open nor
// reacts to a tap.
void SpecialShopProductPrefab::ToggleAvailability(bool on) {
    SetBackground(on ? Background::AVAILABLE : Background::DISABLED);
    SetTappable(on);
    Greyscale(centerImage, !on);
}

void SpecialShopProductPrefab::SetSpecialShopVideo(const Json& packageData, Shop_Modal* modalRef) {
    Keep(nullptr, modalRef);
    specialType = SpecialProductType::VIDEO;
    if (centerImage) {
        centerImage->SetSprite(ShopConfig::Instance().videoIcon);
        centerImage->GetSceneObject().SetActive(true);
    }
    Show(topText, LocalizeHelper::Get("Game/Offers/Rewarded videos"));
    Show(bottomRightText, LocalizeHelper::Get("Game/Offers/watchandearn"));
    // A closed card returns before it subscribes, so a later availability event cannot open it; it
    // has to be set up again with new data.
    if (!Available(packageData) || !BothGiftFlagsComplete()) {
        ToggleRewardedVideoAvailability(false);
        return;
    }
    auto& offers = OffersManager::Instance();
    // The handle is stored because the callback captures this, and OnDisable resets it to end the
    // subscription. The event reports changes only, which is why UpdateRewardedVideo is also
    // called directly at the end to set the first state.
    availability_ = offers.OnVideoAvailabilityChanged.Subscribe([this] { UpdateRewardedVideo(); });
    // The reward hook is in place before ShowVideo starts, so a reward cannot arrive unheard.
    // Clearing the offerable flag afterwards makes the next UpdateRewardedVideo close the card,
    // even if another video is ready.
    button->OnButtonClick = [this] {
        auto& manager = OffersManager::Instance();
        // One hook per card: a second tap must not claim the same video twice.
        if (!videoRewarded_.Active())
            videoRewarded_ = manager.OnVideoRewarded.Subscribe(
                [this](const std::string& placement, int amount) { ClaimVideoReward(placement, amount); });
        manager.ShowVideo();
        manager.SetVideoOfferable(false);
    };
    UpdateRewardedVideo();
}

// Both conditions are needed: a video must be ready, and the offer must not have been used up by a
// tap.
void SpecialShopProductPrefab::UpdateRewardedVideo() {
    auto& offers = OffersManager::Instance();
    ToggleRewardedVideoAvailability(offers.IsVideoAvailable() && offers.VideoOfferable());
}

// The placement and amount serve the log line alone; the claim is made through the engagement
// helper without them.
void SpecialShopProductPrefab::ClaimVideoReward(const std::string& placement, int amount) {
    DebugLog::Log("Claim Video Reward:" + placement + " - " + std::to_string(amount));
    DeltaDNAEngageHelper::ClaimEngagement();
}

void SpecialShopProductPrefab::SetSpecialShopOfferwall(const Json& packageData, Shop_Modal* modalRef) {
    Keep(nullptr, modalRef);
    specialType = SpecialProductType::OFFERWALL;
    if (centerImage) {
        centerImage->SetSprite(ShopConfig::Instance().offerwallIcon);
        centerImage->GetSceneObject().SetActive(true);
    }
    Show(topText, LocalizeHelper::Get("Game/Offers/Offerwall"));
    Show(bottomRightText, LocalizeHelper::Get("Game/Offers/Complete tasks"));
    // The same gate as for videos: the card stays closed without a subscription unless the offer
    // is available and both gift flags are complete.
    if (!Available(packageData) || !BothGiftFlagsComplete()) {
        ToggleOfferwallAvailability(false);
        return;
    }
    availability_ =
        OffersManager::Instance().OnOfferWallAvailabilityChanged.Subscribe([this] { UpdateOfferWall(); });
    // Needs no capture, since the tap just opens the offerwall and the card has no reward hook of
    // its own for it.
    button->OnButtonClick = [] { Vornic_IronSource::Instance().ShowOfferwall(); };
    UpdateOfferWall();
}

void SpecialShopProductPrefab::UpdateOfferWall() {
    ToggleOfferwallAvailability(OffersManager::Instance().IsOfferwallAvailable());
}

void SpecialShopProductPrefab::SetSpecialShopCreditsl(const Json& packageData, Shop_Modal* modalRef,
                                                      const std::string& offerKey) {
    Keep(nullptr, modalRef);
    key = offerKey;
    specialType = SpecialProductType::GIFT;
    Show(topText, LocalizeHelper::Get("Game/Shop/Biweekly gift"));
    if (centerImage) {
        centerImage->SetSprite(ShopConfig::Instance().giftIcon);
        centerImage->GetSceneObject().SetActive(true);
    }
    // For the gift, unavailable means already claimed: the card shows its check mark and the
    // claimed text, and returns before any tap action or arrow is set up.
    if (!Available(packageData)) {
        if (checkMark)
            checkMark->GetSceneObject().SetActive(true);
        SetBackground(Background::DISABLED);
        SetTappable(false);
        Show(bottomRightText, LocalizeHelper::Get("Game/Claimed"));
        Grey(bottomRightText);
        Grey(topText);
        Greyscale(centerImage, true);
        return;
    }
    // There is no gift-flag test here, unlike on the other cards, so the gift can be claimed while
    // both flags are still open.
    SetBackground(Background::OFFER);
    Show(bottomRightText, LocalizeHelper::Get("Game/Claim"));
    if (modalRef)
        modalRef->SetBiWeeklyGiftIsReady(true);
    // The modal and its arrow flag are read when the delay ends, not when it starts, because
    // either can change in that half second. The card's weak handle goes along with the call
    // because the lambda uses this.
    platform::Tweens::DelayedCall(
        0.5f,
        [this] {
            auto* modal = modal_.Get();
            auto* effects = EffectManager::Instance();
            if (!modal || !modal->biWeeklyArrowShown || !effects)
                return;
            auto* arrow = effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW);
            if (!arrow)
                return;
            // Kept so that OnDisable can find the arrow again; the card does not own it, and it
            // may be gone by then.
            effect = arrow->WeakThis<OverlayEffect>();
            const auto at = GetSceneObject().GetTransform().Position();
            arrow->Setup({at.x - 0.5f, at.y}, -90, true);
        },
        platform::Weak<void>(WeakThis<SpecialShopProductPrefab>()));
    // The overlay goes up before the request leaves. OnData and OnError each take it down, and a
    // new exit path in either must do the same or the loading overlay stays up.
    button->OnButtonClick = [this] {
        PageManager::ShowLoadingOverlay();
        ClaimSpecialOffer("credits1");
    };
}

void SpecialShopProductPrefab::SetSpecialShopChest(const Json& packageData, Shop_Modal* modalRef,
                                                   const std::string& offerKey, SpecialProductType type) {
    Keep(nullptr, modalRef);
    key = offerKey;
    specialType = type;
    const bool available = Available(packageData);
    int cost = 0;
    // A rarity as a number or a number's text, as every whole number of a reply is read.
    const Json* rarityValue = JsonRead::Present(packageData, "rarity");
    // Without a usable rarity the chest picture, the title and the reopening text are all skipped,
    // and _rarity keeps its earlier value. The price and the tap action below do not depend on
    // this block.
    if (const auto rarity =
            rarityValue ? NumberInRange<int>(*rarityValue, "rarity", 0, kMostCount) : std::nullopt) {
        _rarity = *rarity;
        if (centerImage) {
            centerImage->SetSprite(RarityConfig::Instance().GetChest(_rarity, false));
            centerImage->GetSceneObject().SetActive(true);
        }
        Show(topText, Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/raritychest"), "[rarity]",
                                             LocalizeHelper::GetRarityName(_rarity)));
        if (!available) {
            Show(bottomRightText, LocalizeHelper::Get("Players/Training/ReOpens_soon"));
            Grey(bottomRightText);
        }
    }
    if (available) {
        SetBackground(Background::AVAILABLE);
        if (const Json* price = JsonRead::Present(packageData, "cost"); price && price->is_number()) {
            cost = NumberInRange<int>(*price, "cost", 0, std::numeric_limits<int>::max()).value_or(0);
            Show(bottomRightText, std::to_string(cost) + " <sprite=1>");
        }
        // The presence of an earlier price is what marks a chest as discounted. With cost 80,
        // cost_before 100 and discount 20, the card shows 80 on the right, 100 struck out on the
        // left and "-20%" on the sticker; without discount the sticker stays hidden and the old
        // price still appears.
        if (const Json* before = JsonRead::Present(packageData, "cost_before")) {
            SetBackground(Background::OFFER);
            if (const Json* discount = JsonRead::Present(packageData, "discount")) {
                if (dicountSticker)
                    dicountSticker->GetSceneObject().SetActive(true);
                Show(savePercent, "-" + JsonRead::TextOf(*discount) + "%");
            }
            Show(bottomLeftText, JsonRead::TextOf(*before) + " <sprite=1>");
            if (bottomLeftText)
                bottomLeftText->SetColor({1, 1, 1, 0.5f});
            // Called after the label has its text, because the line is fitted to that label.
            SetStrikeSize(bottomLeftText, strikeOut);
        }
        // Stored rather than run: the tap passes it to the modal's confirmation, so the claim is
        // not sent by the tap itself.
        confirmAction_ = [this] {
            PageManager::ShowLoadingOverlay();
            ClaimSpecialOffer(key);
            PageBackActionInterception::ClearStack(PageBackActionInterception::InterceptType::MODAL);
        };
        // cost is captured by value because the local is gone by the time of a tap, whereas
        // _rarity and confirmAction_ are read from the card at that moment. If the modal no longer
        // exists, the tap does nothing.
        button->OnButtonClick = [this, cost] {
            if (auto* modal = modal_.Get())
                modal->ShowConfirm(cost, _rarity, confirmAction_);
        };
        // Placed after the price handling so that it overrides the available or offer background
        // set above. The price stays readable, but the card cannot be tapped.
        if (NoGiftFlagComplete()) {
            SetBackground(Background::DISABLED);
            SetTappable(false);
        }
    } else {
        SetBackground(Background::DISABLED);
        SetTappable(false);
        Grey(topText);
        Greyscale(centerImage, true);
    }
    // Stands outside the availability split, so a closed chest shows its value sticker too, with
    // text and underlay greyed.
    if (const Json* times = JsonRead::Present(packageData, "value_times_sticker")) {
        Show(timesValue, Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/Xvalue"), "[amount]",
                                                JsonRead::TextOf(*times)));
        if (timeValueUnderlay)
            timeValueUnderlay->GetSceneObject().SetActive(true);
        if (!available) {
            Grey(timesValue);
            Greyscale(timeValueUnderlay, true);
        }
    }
}

void SpecialShopProductPrefab::SetSpecialShopCrossPromo(const Json& packageData, Shop_Modal* modalRef) {
    Keep(nullptr, modalRef);
    specialType = SpecialProductType::CROSSPROMO;
    if (crossPromoObj)
        crossPromoObj->SetActive(true);
    Show(topText, LocalizeHelper::Get("Game/Shop/playother"));
    Show(progressPromoHeaderText, LocalizeHelper::Get("Game/Shop/progress"));
    // Missing keys, values that are not numbers and numbers outside the range all give the
    // fallback, so an empty offer reads as 0 of 500.
    auto number = [&packageData](const char* name, std::int64_t fallback) {
        const Json* value = JsonRead::Present(packageData, name);
        // Within a count's range, so the progress is exact as a float.
        return value && value->is_number()
                   ? NumberInRange<std::int64_t>(*value, name, 0, kMostCount).value_or(fallback)
                   : fallback;
    };
    const std::int64_t claimed = number("claimed", 0);
    const std::int64_t total = number("total", 500);
    // The larger number becomes the maximum, so progress past the goal cannot overrun the bar:
    // claimed 620 of total 500 gives a full bar and 620 for both amounts.
    const float maximum = static_cast<float>(std::max(total, claimed));
    if (progressPromoSlider) {
        // The maximum is set first, so that the value is placed against its final range.
        progressPromoSlider->SetMaxValue(maximum);
        progressPromoSlider->SetValueWithoutNotify(static_cast<float>(claimed));
    }
    // Read back from the slider so that the text agrees with the bar; without a slider the claimed
    // count is used directly.
    const float value = progressPromoSlider ? progressPromoSlider->Value() : static_cast<float>(claimed);
    Show(progressPromoCurrentText,
         Extensions::ReplaceAll(Extensions::ReplaceAll(LocalizeHelper::Get("Game/Shop/collectedbartxt"),
                                                       "[amount]", FloatText(value)),
                                "[amounttotal]", FloatText(maximum) + " <sprite=1>"));
    Show(bottomRightText, LocalizeHelper::Get("Misc/Buttons/Show More"));
    button->OnButtonClick = [] {
        PageManager::Navigate(PageState::CROSS_PROMO, nullptr, true, 0);
        if (auto* modals = ModalManager::Instance())
            modals->Hide();
    };
    // Runs last, so that the closed state has the final say over the setup above.
    if (NoGiftFlagComplete())
        ToggleCrossPromoAvailability(false);
}

// Both callbacks capture this, so each is registered with the card's weak handle, which ties it to
// the card's lifetime.
void SpecialShopProductPrefab::ClaimSpecialOffer(const std::string& claimKey) {
    APICallManager::Instance().Post(
        platform::HttpFields{{"type", claimKey}}, CLAIM_CALL,
        {WeakThis<SpecialShopProductPrefab>(), [this](const Json& reply) { OnData(reply); }},
        {WeakThis<SpecialShopProductPrefab>(), [this](const std::string& message) { OnError(message); }});
}

void SpecialShopProductPrefab::OnData(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    const Json* rewards = data ? JsonRead::Present(*data, "rewards") : nullptr;
    // With rewards, a rarity of 1 or more is passed on to the popup and a lower one opens it
    // plain. Without rewards no popup opens, so a running gift tutorial is ended here instead. The
    // overlay comes down on each of these paths.
    if (rewards) {
        if (_rarity < 1)
            ModalHelper::PopRewardsModal(*rewards, true);
        else
            ModalHelper::PopRewardsModal(*rewards, true, 3, static_cast<RarityConfig::Rarity>(_rarity));
    } else if (auto* modal = modal_.Get(); modal && modal->biWeeklyArrowShown) {
        modal->EndGiftTutorial();
    }
    PageManager::HideLoadingOverlay();
}

void SpecialShopProductPrefab::OnError(const std::string& message) {
    DebugLog::LogError("data err" + message);
    PageManager::HideLoadingOverlay();
    // A failed claim ends the gift tutorial, else the shop could not be closed.
    if (auto* modal = modal_.Get(); modal && modal->biWeeklyArrowShown)
        modal->EndGiftTutorial();
}

// Both subscriptions hold callbacks that capture this, so they end when the card is disabled. The
// arrow belongs to EffectManager and would otherwise remain on screen without its card.
void SpecialShopProductPrefab::OnDisable() {
    availability_.Reset();
    videoRewarded_.Reset();
    if (auto* arrow = effect.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
}

} // namespace Quorvela
