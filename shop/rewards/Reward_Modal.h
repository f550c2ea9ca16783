#pragma once
#include "core/RarityConfig.h"
#include "model/DNAInfo.h"
#include "ui/confirm/RewardModal.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Camera;
class FadeGroup;
class HorizontalLayoutGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CanisterOpener;
class ConfettiController;
class MatchCard;
class MatchCardReward;
class OpenRewardChest;
class OverlayEffect;
class Player;
class PlayerItem;
class PlayerItemLargeIcon;
class PPDNACard;
class PPMainButton;

// The modal REWARD_CHESTS: every reward the server grants is shown here. It queues a "rewards" array of
// reward tokens ({"type": "credits", "amount": 100}, "item", "matchcard", "dna", "dna_pack",
// "staff_booster", "wt-ticket") and shows them one after the other: credits first when they lead, then
// all items and match cards together, then credits, dna and dna_pack, then the rest in queue order,
// optionally out of one or three 3D chests to tap. After the last one it reloads or changes the page,
// or reopens the shop. It is made anew for every opening; every delayed step belongs to it and stops
// when it goes.
class Reward_Modal : public RewardModal {
public:
    static constexpr char LOAD_PATH[] = "RewardChests_Modal";
    // The render layer of the chests and reward objects, drawn only by the chest camera.
    static constexpr char CHEST_LAYER[] = "RewardChests";
    // Half the chest picture's height, in units of the interface.
    static constexpr float CHEST_VIEW_HALF_HEIGHT = 600;

    enum class CurrentOjectType : int {
        CREDITS = 0,
        ITEM = 1,
        MATCHBOOSTER = 2,
        SINGLE_DNA = 3,
        MULTIPLE_DNAS = 4,
        DNA_OVERVIEW = 5,
        STAFF_BOOSTER = 6,
        SINGLE_DNA_BONUS_ONLY = 7,
        WT_TICKET = 8,
    };
    // The reward objects built from primitives (RewardModels).
    enum class RewardObject { NONE, CREDITS, STAFF_BOOSTER, PLAYER, XP, STARS };

    // --- Queue and state ---
    std::vector<platform::Json> rewardList;
    std::vector<platform::Json> sortedRewardList;
    // Empty at creation; none once the items and match cards have been shown.
    std::optional<std::vector<platform::Json>> itemsAndMatchcards = std::vector<platform::Json>{};
    int chestSpawnAmount = 0;
    RarityConfig::Rarity chestRarityLevel = RarityConfig::Rarity::COMMON;
    CurrentOjectType currentState = CurrentOjectType::CREDITS;
    std::string rewardType;
    int rewardAmount = 0;
    platform::Json rewardData;
    bool multipleRewards = false;
    bool spawnItemsFromChest = false;
    bool canisterInGift = false;
    bool showCanisterOverview = false;
    bool itemMode = false;
    bool investorFinalClaimTask = false;
    bool tutorialModeActive = false;
    bool showTutorialArrow = false;
    platform::Weak<OverlayEffect> tutorialArrow;
    std::vector<std::shared_ptr<DNAInfo>> completeDnaList;
    std::vector<std::shared_ptr<DNAInfo>> dnaList;
    std::vector<std::shared_ptr<DNAInfo>> dnaListBonus;

    // --- Template parts ---
    platform::Text* headerLabel = nullptr;
    platform::Text* rewardLabel = nullptr;
    // Under the amount and shown with it: what the amount counts ("Credits").
    platform::Text* rewardKindLabel = nullptr;
    PPMainButton* continueBtn = nullptr;
    PPMainButton* revealBtn = nullptr;
    PPMainButton* nextPackBtn = nullptr;
    PPMainButton* closeConfirmationBtn = nullptr;
    ButtonClickBehaviour* closeModalBtn = nullptr;
    platform::Camera* chestCamera = nullptr;
    platform::SceneObject* dnaCardGroupLayoutGroup = nullptr;
    // The chests' and reward objects' parent, in the chest camera's view; one holder unit is one unit of
    // the modal's canvas.
    platform::SceneObject* chestHolderObj = nullptr;
    // Where the chests' tap areas lie, over the chest camera's picture.
    platform::SceneObject* chestTapAreaHolder = nullptr;
    ConfettiController* confettiController = nullptr;
    platform::HorizontalLayoutGroup* itemLayoutGroup = nullptr;
    platform::SceneObject* itemFlash = nullptr;

    // --- Chests and single rewards ---
    int chestObj = 1; // the chest rarity chosen for the current reward
    platform::Weak<OpenRewardChest> giftL, giftM, giftR;
    float tiltDelay = 0.4f;
    float tiltSpeed = 0.6f;
    platform::Vec3 giftScale{76, 76, 76};
    RewardObject mainRewardObj = RewardObject::NONE;
    RewardObject rewardSmallObj = RewardObject::NONE;
    platform::Weak<platform::SceneObject> rewardMainObj;
    std::vector<platform::SceneObject*> animTargets;
    std::vector<platform::Weak<platform::SceneObject>> rewardObj;
    platform::Vec3 rewardEndPos{0, 0, 0};
    bool animateToTopbar = false;
    std::shared_ptr<Player> rewardPlayerInfo;
    std::optional<std::vector<platform::Json>> tempItemListToSpawnFromChest;

    // --- Items and match cards ---
    std::vector<platform::Weak<platform::SceneObject>> shownItems;
    std::vector<platform::Weak<platform::SceneObject>> shownCards;
    std::vector<int> tmpItemAmount;
    std::vector<int> tmpCardAmount;

    // --- DNA canisters ---
    platform::HorizontalLayoutGroup* canisterLayoutGroup = nullptr;
    std::vector<platform::Weak<CanisterOpener>> canisterObj;
    std::vector<PPDNACard*> dnaCardModal;
    std::vector<platform::SceneObject*> dnaCardHolders;
    int canisterSpawnAmount = 0;
    int totalCanisterCount = 0;
    int remainingCanisters = 0;
    int canisterOpenCount = 0;
    int totalBonusCount = 0;
    int currentBonusCount = 0;
    bool bonusCanisterActive = false;
    bool allowFastOpening = false;
    bool canisterRemoveInProgress = false;
    bool SetupCanisterOverviewHasRun = false;
    platform::SceneObject* canisterOverviewObj = nullptr;
    platform::FadeGroup* canisterOverviewCanvasGroup = nullptr;
    std::vector<PPDNACard*> DNACardObj;
    std::vector<platform::Text*> canisterCounterOverviewLabels;
    std::array<int, 7> canisterCounterOverviewAmount{};
    platform::SceneObject* singleLayoutBioObj = nullptr;
    platform::Text* bioHeader = nullptr;
    platform::Text* bioDescription = nullptr;
    platform::Text* bonusCountDNALabel = nullptr;
    std::shared_ptr<DNAInfo> tutorialStaffDNA;
    platform::TweenId buttonHandlerTweenID = 0;
    platform::TweenId spawnCanisterRevealBtnID = 0;

    // --- Entry points ---
    // A "rewards" array (token form), or a whole reply (object form: "data"."rewards", else "rewards").
    void SpawnMultipleRewards(const platform::Json& rewards, int chestAmount,
                              RarityConfig::Rarity chestRarity) override;
    // Without an array: goes on with the queue.
    void SpawnMultipleRewards(int chestAmount, RarityConfig::Rarity chestRarity);
    void SpawnRewardFromToken(const platform::Json* data, const std::vector<platform::Json>* dataList);
    void SpawnGift(int amount, RarityConfig::Rarity rarity, const platform::Json& data,
                   const platform::Json& dataToken) override;
    void SpawnGiftAndConfetti(int amount, RarityConfig::Rarity rarity, int confettiStyle,
                              const platform::Json& data);
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaStrings) override {
        Setup(&dnaStrings, nullptr);
    }
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>* dnaStrings,
               const std::vector<std::shared_ptr<DNAInfo>>* dnaStringsBonus);
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaStrings,
               const std::vector<std::shared_ptr<DNAInfo>>& dnaStringsBonus) {
        Setup(&dnaStrings, &dnaStringsBonus);
    }
    void SpawnPlayerItem(const std::vector<platform::Json>& data);
    void PrepareStaffModalPopAfterInvestorFlow(bool val) override;

    // --- Actions ---
    void ContinueButtonAction();
    void SkipAction();
    void PostGiftHandler();
    void CloseModal();
    void HideLabelsAndHeaders();

    // --- Chest step and single rewards ---
    void SpawnGift(int amount, RarityConfig::Rarity rarity, const platform::Json* rewards,
                   const platform::Json* dataToken, bool successTutorialCrap,
                   const std::vector<platform::Json>* itemList);
    void OpenGift(OpenRewardChest& chest);
    void SetChestRarity(int chestRarity);
    void SpawnSmallRewards(int val);
    void SpawnReward();
    void RemoveChest();
    void ShowContinueButton();
    void GiftSwayAnim(bool val, OpenRewardChest& chest, float delay);
    void DisableColliders();
    void ActivateConfetti();

    // --- Items and match cards ---
    static RarityConfig::Rarity ItemRarityFunction(int amount);
    void SpawnSingleItemLayout(const std::shared_ptr<PlayerItem>& itemData, int amount);
    void SpawnSingleMatchCardLayout(const std::shared_ptr<MatchCard>& matchCard);
    void ItemSpawning(const std::vector<std::shared_ptr<PlayerItem>>& items);
    void MatchCardsSpawning(const std::vector<std::shared_ptr<MatchCard>>& cards);

    // --- DNA canisters ---
    void SpawnCanister(const std::vector<std::shared_ptr<DNAInfo>>* dnaInfo,
                       const std::vector<std::shared_ptr<DNAInfo>>* dnaInfoBonus);
    void CanisterCounter();
    void SpawnSingleDNACardLayoutInfo(const std::shared_ptr<DNAInfo>& dnaInfo, bool showLayout);
    void ShowRevealButton();
    void RevealButtonAction();
    void ShowNextPackButton();
    void NextPackButtonAction();
    void RemoveCanister(bool closeModal);
    void SpawnCanistersFromChest(const std::vector<std::shared_ptr<DNAInfo>>& data);
    void AnimateCanistersFromChest();
    void SetupCanisterOverview();
    void ShowCanisterOverview();
    // The canisters of the current pack that are still there, in row order.
    std::vector<CanisterOpener*> Canisters() const;
    // Orders DNA by rarity, highest first, equal rarities in their order.
    static std::vector<std::shared_ptr<DNAInfo>> BestFirst(std::vector<std::shared_ptr<DNAInfo>> list);

    // The chests spawned now, left to right (absent ones left out).
    std::vector<OpenRewardChest*> Chests() const;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class OpenRewardChest;

    void PickNextReward();
    void ShowDNAToken(const platform::Json& token, bool pack);
    void ShowDNAList(const platform::Json& token, bool pack,
                     const std::vector<std::shared_ptr<DNAInfo>>& list);
    void ResolveDNA(const platform::Json& token,
                    std::function<void(const std::vector<std::shared_ptr<DNAInfo>>&)> then);
    void SetupRewardObjects();
    OpenRewardChest* SpawnChest(int slot);
    void AnimateOpenSequence(OpenRewardChest& chest);
    void RevealChest(OpenRewardChest& chest);
    void ShowItemFactoryHints(bool cardsShown, bool itemsShown, float& buttonDelay);
    void ShowContinueAfterItems(float buttonDelay);
    void SetupContinueButton(const std::string& label);
    void BlockHide(bool block);
    void ShowSkipButton(bool shown);
    void HideTutorialArrow();
    platform::SceneObject* Spawn3D(RewardObject kind);
    platform::SceneObject* RowContainer(const char* name, bool sized);
    // Delayed steps kept so that closing cancels them.
    platform::TweenHandle Later(float seconds, std::function<void()> step);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<Reward_Modal>()); }
    void CancelPending();
    // The credits' flight to the top bar, after which the next reward comes: ended once, by itself or by a
    // tap on the continue button.
    void EndFlight(int flight);
    void CutFlightShort();
    void HideContinueButton();
    void ShowBonusCountLabel(bool on);
    void ShowTutorialArrowAtOverview();
    void DestroyCanisters();

    std::vector<platform::TweenId> pending_;
    bool shownOnce_ = false;
    bool canisterShown_ = false;
    bool flightPending_ = false;
    int flight_ = 0;
};

} // namespace Quorvela
