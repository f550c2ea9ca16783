#pragma once
#include "core/RarityConfig.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;
class CustomSwipe;
class DNAInfo;
class PPDNACard;
class PPMainButton;
class PPMainButtonDivided;
class ProgressSquares;

// One overview button per collection.
struct PlayersDNAArchiveButtonCollection {
    CustomButton* customButton = nullptr;
    ProgressSquares* progressSquares = nullptr;
    platform::Image* rarityImage = nullptr;
};

// The DNA collections: an overview of their progress and a carousel with one collection's nine cards,
// nine check marks and its three credit prizes (at 3, 6 and 9 ever owned), claimed here. The server
// names at most one claimable prize per collection; a restart, when allowed, resets the prizes.
class PlayersDiscoveries_Slide : public Slide {
public:
    // The most collections the archive shows.
    static constexpr std::size_t kMostCollections = 100;
    // The most robots one collection lists (a collection's prizes count up to nine); the rest is left
    // out, logged.
    static constexpr std::size_t kMostFranchises = 50;
    static constexpr char GET_COLLECTIONS_CALL[] = "player/get-dna-collections";
    static constexpr char CLAIM_CALL[] = "player/claim-collection-reward";
    static constexpr char RESTART_CALL[] = "player/restart-dna-collection";
    static constexpr int COLLECTION_GROUP_SIZE = 9;

    enum class RewardStatus : int { ALREADY_CLAIMED = 0, READY = 1, NOT_CLAIMABLE_YET = 2 };
    enum class CarousselDirection : int { LEFT = 0, RIGHT = 1 };

    struct CollectionGroupInfo {
        int ID = 0;
        RarityConfig::Rarity rarity = RarityConfig::Rarity::COMMON;
        std::vector<std::shared_ptr<DNAInfo>> dnaInfos;
        int ownedAmount = 0;
        int rewardAmount3 = 0, rewardAmount6 = 0, rewardAmount9 = 0;
        RewardStatus rewardStatus3 = RewardStatus::NOT_CLAIMABLE_YET,
                     rewardStatus6 = RewardStatus::NOT_CLAIMABLE_YET,
                     rewardStatus9 = RewardStatus::NOT_CLAIMABLE_YET;
    };

    std::vector<CollectionGroupInfo> collectionGroupInfos;
    int currentDetailViewIndex = 0;
    bool isInDetailMode = false;
    bool playerCanResetProgress = false;

    // Scene.
    CustomSwipe* customSwipe = nullptr;
    platform::FadeGroup* overviewCanvasGroup = nullptr;
    platform::FadeGroup* detailCanvasGroup = nullptr;
    std::vector<PlayersDNAArchiveButtonCollection> collectionButtons;
    platform::Text* labelTotalProgress = nullptr;
    platform::Text* labelTotalProgressCaption = nullptr;
    PPMainButton* buttonReset = nullptr;
    platform::SceneObject* overviewProgressHolder = nullptr;
    platform::SceneObject* detailHolder = nullptr;
    ButtonClickBehaviour* buttonNext = nullptr;
    ButtonClickBehaviour* buttonPrevious = nullptr;
    platform::Text* labelDetailHeader = nullptr;
    platform::Text* labelDetailProgress = nullptr;
    platform::Text* labelDetailProgressCaption = nullptr;
    std::array<platform::Text*, 3> labelPrizes{};
    std::array<PPDNACard*, COLLECTION_GROUP_SIZE> dnaCards{};
    std::array<platform::SceneObject*, COLLECTION_GROUP_SIZE> checkMarks{};
    std::array<platform::SceneObject*, 3> prizeHolders{};
    std::array<PPMainButtonDivided*, 3> claimButtons{};

    std::string GetSlideName() override;
    void LoadData();
    void OnGetDataSuccess(const platform::Json& reply);
    void ResetProgress();
    static void SetRewardStatus(const platform::Json* rewardToken, CollectionGroupInfo& groupInfo,
                                int groupNumber);
    void FirstTimeModal();
    void SetupArrows();
    void SetProgressionLabel();
    void SetupCollectionButtons();
    void ToggleDetailedView(bool toggle);
    void CarousselController(CarousselDirection direction);
    void DrawCollectionCaroussel(int index);
    void RefreshCarousselView();
    void ButtonClaimRewardClick(float x, float y);

    // The prize text of an amount: the credits and the coin symbol.
    static std::string PrizeText(int amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOverview();
    void OpenDNACard(std::shared_ptr<DNAInfo> dna);

    platform::ScopedSubscription swipeLeft_;
    platform::ScopedSubscription swipeRight_;
    // Collection lookups not answered yet for the reply being shown.
    int pendingLookups_ = 0;
};

} // namespace Quorvela
