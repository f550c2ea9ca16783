#pragma once
#include "research/lab/DNALabData.h"
#include "ui/navigation/Slide.h"

#include "core/RarityConfig.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Ease.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class CustomButton;
class DNAInfo;
class DnaButonHighlighterBehaviour;
class LeanCanvasFader;
class LeanScaler;
class PPMainButton;
class SelectDNAButton;

// The DNA lab's slide: six slots filled one after the other from the manager's strands, all of one
// rarity (never mythical), merged by the server into one strand of the next rarity after a countdown,
// then claimed into the reward modal. The running merge lives on the server and is found again on
// every visit. A manager without six available strands of one rarity is sent to the DNA market.
class ResearchDNALab_Slide : public Slide {
public:
    static constexpr char GET_LAB_CALL[] = "player/get-dna-lab";
    static constexpr char UPGRADE_CALL[] = "player/upgrade-dnas";
    static constexpr char CLAIM_CALL[] = "player/claim-upgraded-dna";
    static constexpr int maxNumberOfStrands = 6;
    static constexpr RarityConfig::Rarity excludedRarity = RarityConfig::Rarity::MYTHICAL;
    static constexpr RarityConfig::Rarity startingMaxRarity = RarityConfig::Rarity::LEGENDARY;
    static constexpr float VIEW_FADE_TIME = 0.5f;

    enum class DNA_LAB_VIEW_MODE : int { PICK_DNA = 0, NOT_ENOUGH_DNA = 1, MERGING = 2, CLAIM = 3 };

    std::int64_t playerID = 0;
    DNA_LAB_VIEW_MODE _pageViewMode = DNA_LAB_VIEW_MODE::PICK_DNA;
    std::int64_t countdownSeconds = 0;
    int upgradeRowId = 0;
    bool canisterSpawned = false;
    int currentNumberOfStrands = 0;
    DNALabData* currentDNALabData = nullptr;
    // The look index the shown canister was given; -1 without one.
    int canisterLook = -1;

    platform::SceneObject* canister = nullptr;
    LeanScaler* canisterScaler = nullptr;
    LeanScaler* questionMarkScaler = nullptr;
    LeanCanvasFader *questionMarkFader = nullptr, *mainButtonsFader = nullptr,
                    *waitingForUpgradeFader = nullptr, *claimDNAFader = nullptr;

    platform::SceneObject* canisterPosition = nullptr;
    // Framed on the canister's place; each canister moves it to canisterCameraPosition.
    platform::SceneObject* canisterCamera = nullptr;
    platform::Vec3 canisterCameraPosition{0, 0, -10};
    platform::Vec3 canisterInitialEulerRotation{0, 0, 0};
    float wobbleFrequency = 1, wobbleAmplitude = 0.5f;
    bool wobbleSineRotation = true;
    float wobbleRotationMultiplier = 1;
    float canisterScaleTime = 0.3f;
    platform::Vec3 canisterStartScale{0, 0, 0}, canisterEndScale{1, 1, 1},
        canisterRefreshScale{1.15f, 1.15f, 1.15f};
    platform::Ease canisterCreateScaleEase = platform::Ease::OutBack,
                   canisterDestroyScaleEase = platform::Ease::InBack;
    float imageFadeTime = 0.25f, showImageAlpha = 1, hiddenImageAlpha = 0;
    platform::Ease imageDissapearFadeEase = platform::Ease::Linear,
                   imageAppearFadeEase = platform::Ease::Linear;
    float imageScaleTime = 0.25f;
    platform::Vec3 imageHideScale{0.5f, 0.5f, 0.5f}, imageShowScale{1, 1, 1};
    platform::Ease imageDissapearScaleEase = platform::Ease::Linear,
                   imageAppearScaleEase = platform::Ease::Linear;

    std::array<SelectDNAButton*, maxNumberOfStrands> selectDNAButtons{};
    DnaButonHighlighterBehaviour* buttonHighlighter = nullptr;
    PPMainButton* mergeButton = nullptr;
    CustomButton* resetButton = nullptr;
    platform::Image* questionMarkImage = nullptr;
    platform::Text* headerLabel = nullptr;
    platform::SceneObject *mainView = nullptr, *mainButtonsView = nullptr, *notEnoughDNAErrorView = nullptr,
                          *generalErrorView = nullptr, *waitingForUpgradeView = nullptr,
                          *claimCanisterView = nullptr, *upgradesToView = nullptr;
    platform::Text *notEnoughDNAHeaderText = nullptr, *notEnoughDNADescriptionText = nullptr,
                   *generalErrorHeaderText = nullptr, *generalErrorDescriptionText = nullptr,
                   *_countdownText = nullptr, *upgradesToText = nullptr;
    PPMainButton *notEnoughDNAErrorButton = nullptr, *generalErrorButton = nullptr, *claimButton = nullptr;
    Countdown* _countdownToClaim = nullptr;
    std::vector<platform::SceneObject*> resetHighlightingColliders;

    std::string GetSlideName() override;

    void LoadData();
    // Drops every rarity with five or fewer available strands in all.
    static void FilterDNAInfoList(std::vector<std::shared_ptr<DNAInfo>>& list);
    void OnDNALabDataLoaded();
    void UpdateMergeButton();
    void UpdateUpgradesToView();
    void MergeStrands();
    void OnMergeStrandsSuccess();
    void ClaimUpgradedDNAStrand();
    void OnClaimDNASuccess(const platform::Json& data);
    void ResetDNAStrands();
    void ShowMainView();
    void ShowGeneralErrorView();
    void ShowClaimView(float);
    void ShowCanister(int rarity);
    void DestroyCanister();
    void ImageHide();
    void ImageAppear();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The tuning scales count in sizes of the canister as its template stands (1 = as made).
    platform::Vec3 CanisterSized(platform::Vec3 scale) const {
        return {scale.x * canisterTemplateScale_.x, scale.y * canisterTemplateScale_.y,
                scale.z * canisterTemplateScale_.z};
    }
    platform::Vec3 canisterTemplateScale_{1, 1, 1};

private:
    void OnLabReply(const platform::Json& reply);
    void ApplyStrands(const std::vector<std::shared_ptr<DNAInfo>>& strands, const platform::Json* upgrades);
    void ApplyMerge(const platform::Json& row, const std::vector<std::shared_ptr<DNAInfo>>& strands);
    void SetSlotsInteractable(bool interactable);
    void ToggleResetColliders(bool on);
    void WriteWaitingText(float elapsed);
    void StartCountdown();
    static const platform::Json* DataOf(const platform::Json& reply);

    platform::EventHandle mergeHandle_ = 0, upgradesHandle_ = 0;
    platform::ScopedSubscription countdownUpdate_, countdownEnd_;
};

} // namespace Quorvela
