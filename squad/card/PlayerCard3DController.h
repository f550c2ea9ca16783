#pragma once
#include "ui/cards/PlayerCardConfig.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/PlayerCardViewer.h"

#include "platform/engine/Event.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Camera;
class Image;
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomButton;
class CustomSwipe;
class DNAInfo;
class EffectTutorialArrow;
class HandEffect;
class PageAssistantButtonView;
class PlayerCard3DBack;
class PlayerCard3DFrontCover;
class PlayerCardBase;
class PlayerModel;

// The 3D player card ("PlayerCard/PlayerCard3D"): one robot on a card with three sides (cover, main
// side, DNA side) that turns like a physical card, with the robot's own model drawn into the card by its
// portrait and landscape cameras. It loads the player, buys an offered one, closes, runs the intro flows
// that teach swiping and raises the card manager's events. The card manager builds it once; the model,
// its render texture and cameras live as long as the card, and every later card only dresses them again.
// Main thread only.
class PlayerCard3DController : public PlayerCardViewer {
public:
    static constexpr int RENDER_TEXTURE_SIZE = 1024;
    static constexpr char freeAgentBuyAPICall[] = "transfer/buy-free-agent";
    static constexpr char transferBuyAPICall[] = "transfer/buy";
    static constexpr char GET_PLAYER_CALL[] = "player/get-player";
    // The page option that names the buy endpoint of a transfer listing.
    static constexpr char TRANSFER_BUY_OPTION[] = "transfer_buy";
    // The model faces the studio's cameras at this yaw.
    static constexpr float MODEL_REST_YAW = 180;
    static constexpr float BOUGHT_HANDOVER_TIME = 1.5f;

    // Player state.
    std::shared_ptr<Player> playerData;
    std::vector<std::shared_ptr<DNAInfo>> playerDNAInfos;
    bool CardOwnedByPlayer() const { return cardOwnedByPlayer_; }
    const std::shared_ptr<PlayerCardAdditionalData>& CurrentAdditionalData() const { return additionalData_; }

    // Turning state.
    int currentCardSideIndex = 0;
    bool allowedToAnimate = false;
    bool cardTurnDisabled = false;
    bool autoSwipeEnabled = false;

    // Closing state.
    bool BlockCloseCard = false;
    bool animateCloseToTacticsList = false;
    float exitTime = 0.3f;

    // Buying.
    bool transferBuy = false;
    std::string buyAgentAPICall = freeAgentBuyAPICall;

    // Model.
    PlayerModel* playerModel = nullptr;
    platform::Camera* playerModelCameraPortrait = nullptr;
    platform::Camera* playerModelCameraLandscape = nullptr;
    const platform::RenderTexturePtr& PlayerModelRenderTexture() const { return renderTexture_; }
    std::string portraitPose;
    std::string landscapePose;
    platform::TweenId tweenUpdate3DModelWithNewItemsID = 0;

    // Tutorial effects, while shown.
    platform::Weak<HandEffect> tutHand;
    platform::Weak<EffectTutorialArrow> tutArrow;

    // Raised after every turn request that was acted on.
    platform::Event<> OnCardSwipe;
    // Set by the main side: the old and the new player after an item change.
    std::function<void(std::shared_ptr<Player>, std::shared_ptr<Player>)> OnCardUpdateData;

    // Layout (set by the template; parts of the card's own tree).
    platform::SceneObject* cardHolderAnchor = nullptr;
    platform::SceneObject* cardHolder = nullptr;
    platform::SceneObject* canvasObj = nullptr;
    platform::SceneObject* playerModelHolder = nullptr;
    ButtonClickBehaviour* navigationArrowNext = nullptr;
    ButtonClickBehaviour* navigationArrowPrevious = nullptr;
    platform::RectTransform* navigationArrowNextRect = nullptr;
    platform::RectTransform* navigationArrowPreviousRect = nullptr;
    platform::Image* nextArrowGlow = nullptr;
    platform::Image* previousArrowGlow = nullptr;
    platform::SpritePtr nextArrowAlertSprite;
    CustomSwipe* customSwipe = nullptr;
    CustomButton* buttonBuildPlayer = nullptr;
    platform::SceneObject* buttonBuildPlayerHolder = nullptr;
    PageAssistantButtonView* pageAssistantButton = nullptr;
    PlayerCardConfig rarityConfig;
    PlayerCard3DFrontCover* frontCover = nullptr;
    // The main side and the DNA side.
    std::vector<PlayerCardBase*> backSides;

    // Animation settings.
    platform::Ease startEaseType = platform::Ease::OutBack;
    float startTimeIn = 0.35f;
    float startDelay = 0;
    platform::Ease easeTypeIn = platform::Ease::InQuad;
    platform::Ease easeTypeOut = platform::Ease::OutQuad;
    platform::Ease easeTypeScale = platform::Ease::InOutQuad;
    float animationTimeIn = 0.5f;
    float animationTimeOut = 0.5f;
    float cardPortraitSize = 1;
    float cardLandScapeSize = 1.5f;
    float anchorAnimationAngle = 20;
    float anchorAnimationTime = 2;
    float anchorPlayerModelAngle = 10;
    platform::Ease anchorEaseTypeStart = platform::Ease::OutQuad;
    platform::Ease anchorEaseTypeLoop = platform::Ease::InOutQuad;
    platform::Ease exitEaseType = platform::Ease::InCubic;
    float autoSwipeTimer = 0.6f;

    // PlayerCardViewer.
    void LoadData(std::shared_ptr<Player> player, bool autoSwipe,
                  std::shared_ptr<PlayerCardAdditionalData> data) override;
    void LoadData(const std::string& playerID, bool autoSwipe,
                  std::shared_ptr<PlayerCardAdditionalData> data) override;
    void ClosePlayerCard() override;
    const PlayerCardBase* FrontCover() const override;

    void BuyPlayer(std::shared_ptr<Player> player);
    // The main side's upgrade animation.
    void UpdatePlayerStatsPriorToUgrade(const platform::Json& stats) override;
    void CardTurn(int directionModifier) { CardTurn(directionModifier, false); }
    void CardTurn(int directionModifier, bool forceTurn);
    void AnimateCloseTacticsNewCard() override { animateCloseToTacticsList = true; }
    void UpdateArrowColors();
    void SetNavigationArrows();
    void AnchorAnimation();
    void SetPlayerModelCameraMode(bool isPortrait);
    void AllowDragAndAnimation(bool toggle) { allowedToAnimate = toggle; }
    int GetCurrentCardIndex() const { return currentCardSideIndex; }
    bool InTrainingMode() const;

    // The buy endpoint the current page's options allow: a listing's only when the option is exactly
    // "transfer/buy"; anything else there buys a free agent and is logged.
    struct BuyTarget {
        std::string endpoint;
        bool transferBuy = false;
    };
    static BuyTarget BuyTargetFor(const PageOptions* options);
    // The form of a purchase: a listing by its transfer id, a free agent by its id and offer.
    static std::vector<std::pair<std::string, std::string>> BuyForm(const Player& player, bool listing);
    // The index into a model's seven-entry pose arrays for a rarity number.
    static std::size_t PoseIndex(int rarity);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupFromPlayer();
    void SetupPlayerData();
    void SetupEmptyBot();
    void SetCardContent();
    void ConfigureModel();
    void ShowPlayerCard();
    void OnDataFail();
    void OnGetPlayerReply(const platform::Json& reply, std::uint64_t load);
    void OnBuyReply(const platform::Json& reply);
    void UpdateCardData(std::shared_ptr<Player> updatedPlayer);
    void PlayEquipItemEffect();
    void CancelItemEquipAnimation();
    void SetupPageAssistant();
    void SpawnEffectHand();
    void HideEffectHand();
    void HideTutorialArrow();
    void TutPlayerUpgradeFlowCheck();
    void FrontTransition(bool forward);
    void BackTurn(float angle, PlayerCardBase* show, PlayerCardBase* hide);
    // Turns the card holder by the angle about the world's up axis.
    platform::TweenHandle TurnAboutWorldUp(float angle, float duration, platform::Ease ease);
    void SetSpecialState(bool portrait);
    void SlideArrow(platform::RectTransform* rect, bool show, float hiddenX);
    void Glow(platform::Image* glow, bool glowing);
    void ResetNextArrowGlow();
    bool ItemsNeedAttention() const;
    void StopModelSway();
    static void ShowSide(PlayerCardBase* side, bool shown);

    std::shared_ptr<PlayerCardAdditionalData> additionalData_;
    bool cardOwnedByPlayer_ = false;
    platform::RenderTexturePtr renderTexture_;
    platform::SceneObject* modelObject_ = nullptr;
    platform::Vec3 canvasRestPosition_;
    // Counts loads, so that the answers of an earlier load of this reused card are dropped.
    std::uint64_t load_ = 0;
    platform::ScopedSubscription cardUpdate_, swipeCancelsEquip_, swipeRefreshesArrows_, swipeLeft_,
        swipeRight_;
};

} // namespace Quorvela
