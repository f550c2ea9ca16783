#pragma once
#include "shop/cards/ShopProductPrefab.h"

#include "core/RarityConfig.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <functional>
#include <string>

namespace platform {
class Slider;
} // namespace platform

namespace Quorvela {

class OverlayEffect;

// The special section's free and premium-coin offers: the rewarded video, the offerwall, the bi-weekly
// gift, the two credit chests and the cross-promotion progress. The gift and chests are claimed with
// "shop/claim-timed-offer" and their rewards shown by the reward modal, which returns to the shop.
class SpecialShopProductPrefab : public ShopProductPrefab {
public:
    static constexpr char CLAIM_CALL[] = "shop/claim-timed-offer";
    enum class SpecialProductType {
        VIDEO = 0,
        OFFERWALL = 1,
        GIFT = 2,
        CHEST1 = 3,
        CHEST2 = 4,
        CROSSPROMO = 5
    };

    platform::Image* checkMark = nullptr;
    platform::Text* topText = nullptr;
    platform::Text* progressPromoHeaderText = nullptr;
    platform::Text* progressPromoCurrentText = nullptr;
    platform::Slider* progressPromoSlider = nullptr;
    platform::SceneObject* crossPromoObj = nullptr;

    SpecialProductType specialType = SpecialProductType::VIDEO;
    platform::Weak<OverlayEffect> effect;
    int _rarity = 0;
    // The claim's "type": the gift's or chest's section key.
    std::string key;

    static SpecialShopProductPrefab* Create(platform::SceneObject* parent);
    void Fill(const std::shared_ptr<ShopProduct>&, Shop_Modal*) override {}

    void SetSpecialShopVideo(const platform::Json& packageData, Shop_Modal* modalRef);
    void SetSpecialShopOfferwall(const platform::Json& packageData, Shop_Modal* modalRef);
    void SetSpecialShopCreditsl(const platform::Json& packageData, Shop_Modal* modalRef,
                                const std::string& key);
    void SetSpecialShopChest(const platform::Json& packageData, Shop_Modal* modalRef, const std::string& key,
                             SpecialProductType type);
    void SetSpecialShopCrossPromo(const platform::Json& packageData, Shop_Modal* modalRef);

    void ClaimSpecialOffer(const std::string& claimKey);
    void UpdateRewardedVideo();
    void UpdateOfferWall();
    void ClaimVideoReward(const std::string& placement, int amount);
    void ToggleRewardedVideoAvailability(bool on) { ToggleAvailability(on); }
    void ToggleOfferwallAvailability(bool on) { ToggleAvailability(on); }
    void ToggleCrossPromoAvailability(bool on) { ToggleAvailability(on); }

protected:
    void OnDisable() override;

private:
    void ToggleAvailability(bool on);
    void Greyscale(platform::Image* image, bool grey);
    void OnData(const platform::Json& reply);
    void OnError(const std::string& message);
    static bool BothGiftFlagsComplete();
    static bool NoGiftFlagComplete();

    platform::ScopedSubscription availability_;
    platform::ScopedSubscription videoRewarded_;
    std::function<void()> confirmAction_;
};

} // namespace Quorvela
