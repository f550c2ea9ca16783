#pragma once
#include "research/market/DnaMarketPacks.h"
#include "ui/navigation/Slide.h"
#include "ui/visuals/CanisterStudio.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Camera;
class FadeGroup;
class Image;
class RawImage;
class SceneObject;
class Slider;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Canister;
class Countdown;
class DNAInfo;
class EffectTutorialArrow;
class PPMainButton;
class PPMainButtonDivided;

// The DNA market's slide: packs of strands in five tiers chosen with a slider, each with its case pile,
// canisters, bonus strands, price and any timed offer; tier 0 is also the free pull. Every draw earns
// goodwill towards a chest, which blocks drawing while it waits to be claimed. Drawn strands open the
// reward modal. During the new-user tutorial only the button of the first, tutorial pack shows. The page
// is built anew on every showing and reloads after each draw, so the slide keeps nothing between visits.
class ResearchDNAMarket_Slide : public Slide {
public:
    static constexpr char GET_DRAW_CALL[] = "player/get-dna-draw";
    static constexpr char DRAW_CALL[] = "player/draw-dna";
    static constexpr char TUTORIAL_DRAW_CALL[] = "tutorial/draw-dna";
    static constexpr char CLAIM_GOODWILL_CALL[] = "player/claim-dna-goodwill";
    static constexpr int START_TIER = 0;
    static constexpr float CANISTER_TEXT_SPACING = 10.0f;
    static constexpr int CANISTER_POOL_SIZE = 6;
    static constexpr int RENDER_WIDTH = 1024, RENDER_HEIGHT = 512;
    static constexpr int CANISTER_LAYER = CanisterStudio::LAYER;
    static constexpr std::array<float, 5> casePileTierScales{0.8f, 0.6f, 0.45f, 0.35f, 0.27f};
    static constexpr std::array<float, 5> casePileTierHeights{69, 68, 45.5f, 31, 14.4f};

    using DNAList = std::vector<std::shared_ptr<DNAInfo>>;

    // --- State ---
    std::vector<TierPackInfo> tierPackInfoList;
    float timeWhenDataIsGotten = 0;
    int currentShownAmount = 0;
    int currentGoodwill = 0, maxGoodwill = 0, chestRarity = 0, gainedGoodwill = 0;
    bool isGoodwillClaimable = false;
    std::int64_t currentOfferId = 0;
    // The tier on show; the buy button draws it.
    int currentTier = START_TIER;
    std::vector<Canister*> canisterPool, canistersInUse;
    platform::RenderTexturePtr canisterRenderTexture;
    platform::TweenId canistersTweenID = 0, canistersLabelTweenID = 0;
    float wordOffset = 0, lineOffset = 0;
    bool isFirstLoad = true;
    float casePileAnimationTime = 0.25f;
    platform::Weak<EffectTutorialArrow> tutorialArrow;

    // --- Scene parts ---
    PPMainButtonDivided* buttonBuy = nullptr;
    PPMainButton *buttonFreePull = nullptr, *buttonTutorialDraw = nullptr;
    platform::Slider* slider = nullptr;
    std::vector<ButtonClickBehaviour*> sliderButtons;
    platform::SceneObject *viewStandard = nullptr, *viewTutorial = nullptr, *pageFrame = nullptr;
    Countdown* freePullCountDown = nullptr;
    platform::Text *freePullLabel = nullptr, *labelDNAStringsHeader = nullptr,
                   *labelDNAStringsHeaderTutorial = nullptr, *labelDNAStringsAmount = nullptr;
    std::vector<platform::FadeGroup*> casePile;
    platform::SceneObject* casePileHolder = nullptr;
    platform::Camera* canisterCam = nullptr;
    platform::RawImage* canisterImage = nullptr;
    platform::SceneObject* canisterPoolHolder = nullptr;
    // Indexed by DnaMarketPacks::CanisterSpawn.
    std::array<platform::SceneObject*, static_cast<std::size_t>(DnaMarketPacks::CanisterSpawn::COUNT)>
        canSpawnPoints{};
    std::vector<platform::SceneObject*> canisterObjectsToAnimate;
    platform::SceneObject* canistersLabelHolder = nullptr;
    platform::Text *canisterLabelAmountA = nullptr, *canisterLabelTierA = nullptr,
                   *canisterLabelPlus = nullptr, *canisterLabelAmountB = nullptr,
                   *canisterLabelTierB = nullptr, *canisterBonusLabel = nullptr;
    platform::SceneObject *canisterBroken = nullptr, *canisterGlow = nullptr, *clickBlockerOBJ = nullptr;
    platform::Image* chestImg = nullptr;
    platform::Text* goodwillLabel = nullptr;
    PPMainButton* goodwillClaimButton = nullptr;
    platform::SceneObject* goodwillInfoHolder = nullptr;
    platform::FadeGroup *goodwillBannerHolder = nullptr, *goodwillBannerLabelGroup = nullptr,
                        *goodwillBannerImgGroup = nullptr;
    platform::Text *goodwillBannerLabel = nullptr, *goodwillBannerNumber = nullptr;
    std::vector<platform::SceneObject*> glowPointsArray;
    platform::SceneObject *discountPriceHolder = nullptr, *boostedDNAAmountHolder = nullptr,
                          *expirationHolder = nullptr, *discountSticker = nullptr,
                          *amountBonusSticker = nullptr;
    Countdown* countDownObj = nullptr;
    platform::Text *originalPriceLabel = nullptr, *stickerDiscountLabel = nullptr,
                   *originalAmountLabel = nullptr, *stickerBonusLabel = nullptr;
    platform::SceneObject *strikeoutPrice = nullptr, *strikeoutAmount = nullptr;

    std::string GetSlideName() override;

    void LoadData();
    void GetDNADrawInfo(const platform::Json& reply);
    void UpdateTierVisuals(int tier, bool animate);
    void SetupBuyButton(int tier);
    void SetupPile(int tier, bool animate);
    void SetupCanisters(int tier);
    void SetupCanistersBonusText(int tier);
    void UpdateGoodwillInfo();
    void SetupOffers(int tier);
    void ResetOfferItems();
    void SetDNAAmountBoost(std::int64_t bonusPercent, std::int64_t amountBefore);
    void SetPriceDiscount(std::int64_t discount, int tier);
    void SetTimerSeconds(float seconds);
    void SetGlowpoints();
    void CountDownString(std::int64_t timeLeft);
    void SetLabel(float secondsLeft);

    void BuyButtonClick(int tier);
    void ButtonTutorialClick();
    void GetDNAList(const platform::Json& data);
    void ShowRewardModal(const DNAList* strands, const DNAList* bonus);
    void ChangeMusic(bool isOpeningRewardModal);
    void ClickClaimButton();
    void OnClaimRewardSuccess(const DNAList& strands);
    void ActivateGoodwillBanner(int goodwillGained);

    void InitCanisters();
    Canister* GetAndParentCanisterFromPool(platform::SceneObject* parent);
    void ReturnAllCanistersToPool();
    void SetCanisterLabelText(int amountA, int rarityA, int amountB, int rarityB);
    // Places the next label of the bonus line at the running offset and moves the offset past it.
    void OffsetLabel(platform::Text* label);
    // After the label is laid out: the strike spans its text plus 10.
    void SetStrikeSize(platform::Text* label, platform::SceneObject* strike);

    void ShowStandardView(bool standard);
    void ShowTutOpenArrow();
    void HideTutorialArrow();
    void OpenedShopModalForFirstDnaTut();

    // Canisters instantiated by this slide so far (one pool per visit).
    int CanistersMade() const { return canistersMade_; }
    bool ListeningToShop() const { return shopOpened_.Active(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<ResearchDNAMarket_Slide>()); }
    const TierPackInfo* Pack(int tier) const;
    void SetDrawingInteractable(bool on);
    // Points the slide's one arrow at a control.
    void ShowArrow(platform::SceneObject* control, float rotation);
    void AfterRewardModal(bool firstRealPull);
    void StartShopGuidance();
    void SwitchTopBarBack(bool on);
    void OnDrawReply(const platform::Json& reply, bool tutorial);
    // After the tutorial pack: its view goes and the arrow leads to the main menu.
    void LeadOnFromTutorialPack();
    void TutorialDrawRefused(const platform::Json& reply);
    void ReloadPage();

    int canistersMade_ = 0;
    platform::ScopedSubscription sliderChanged_, shopOpened_, mainMenuOpened_, freePullTick_, offerEnd_;
    std::vector<platform::ScopedSubscription> sliderButtonClicks_;
    platform::TweenId pileTweenIds_[4]{};
};

} // namespace Quorvela
