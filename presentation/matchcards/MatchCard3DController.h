#pragma once
#include "ui/overlays/MatchCardViewer.h"

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <vector>

namespace platform {
class Image;
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomSwipe;
class MatchCard3DBack;
class MatchCard3DFront;

// The 3D match card ("MatchCard/MatchCard3D"): one card laid over the screen by its own camera. It grows
// out of where it was opened, sways, turns between its front and back sides by swipe or arrows, and on a
// tap or the back button shrinks back and tells the card manager. A live-match card opens on its back
// with the Activate button, which plays it: the card turns to its front and flies to the match slide,
// and the live match hides the viewer. The card manager builds it once and only re-enables it later.
// Main thread only.
class MatchCard3DController : public MatchCardViewer {
public:
    static constexpr float AUTO_SWIPE_TIMER_DEFAULT = 0.3f;
    static constexpr float AUTO_SWIPE_TIMER_UPGRADE = 2.0f;
    static constexpr float CARD_ACTIVATION_TARGET_SCALE = 0.6324422f;
    static constexpr float CARD_ACTIVATION_TARGET_ROTATION_Z = 9;
    static constexpr float CARD_ACTIVATION_TIME = 0.4f;
    static constexpr float ARROW_SLIDE = 25;
    static constexpr float ARROW_SLIDE_TIME = 0.25f;

    platform::Vec3 cardActivationMoveTarget{99.9f, -84.7f, 0};
    bool autoSwipeEnabled = false;
    bool cardTurnDisabled = false;
    bool interactionBlocked = false;
    std::shared_ptr<MatchCard> thisMatchCard;
    platform::Vec3 StartPosition;
    platform::Vec3 StartScale;
    bool ShowUpgradeEffect = false;

    // Layout (set by the template; parts of the card's own tree).
    ButtonClickBehaviour* navigationArrowNext = nullptr;
    ButtonClickBehaviour* navigationArrowPrevious = nullptr;
    platform::RectTransform* navigationArrowNextRect = nullptr;
    platform::RectTransform* navigationArrowPreviousRect = nullptr;
    platform::SceneObject* cardHolderAnchor = nullptr;
    platform::SceneObject* cardHolder = nullptr;
    CustomSwipe* customSwipe = nullptr;
    platform::Image* imageCloseCollider = nullptr;
    MatchCard3DFront* frontCover = nullptr;
    // In turning order; at least one.
    std::vector<MatchCard3DBack*> backSides;

    // Animation settings; the opening sets the start and turn values for each kind of card.
    platform::Ease startEaseType = platform::Ease::OutElastic;
    float startTimeIn = 0.8f;
    platform::Ease easeTypeIn = platform::Ease::InCubic;
    platform::Ease easeTypeOut = platform::Ease::OutExpo;
    float animationTimeIn = 0.3f;
    float animationTimeOut = 0.4f;
    float cardPortraitSize = 0.9f;
    float anchorAnimationAngle = 15;
    float anchorAnimationTime = 2.5f;
    float autoSwipeTimer = 0;
    platform::Ease anchorEaseTypeLoop = platform::Ease::InOutSine;
    platform::Ease anchorEaseTypeStart = platform::Ease::OutSine;
    platform::Ease exitEaseType = platform::Ease::InQuad;
    float exitTime = 0.2f;
    // 0 the front, k back side k − 1.
    int currentCardSideIndex = 0;
    bool allowedToAnimate = false;

    // MatchCardViewer.
    void Setup(std::shared_ptr<MatchCard> card,
               std::shared_ptr<MatchCardAdditionalData> additionalData) override;
    // Refused during the auto-swipe wait and while a live card is being played.
    void CloseMatchCard() override;

    // Plays a live-match card, once per opening.
    void ActivateCard();
    bool IsActivating() const { return activating_; }
    void CardTurn(int directionModifier) { CardTurn(directionModifier, false); }
    void CardTurn(int directionModifier, bool forceTurn);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetCard();
    void Show();
    void SetNavigationArrows();
    void AnimateNavigationArrow(platform::RectTransform* rect, float from, float to, bool hideAtEnd);
    void HideArrows();
    void AnchorAnimation();
    void FrontBackTransition(int direction);
    void CardAnimationFrontTurning(platform::Vec3 midStep, platform::Vec3 finalStep,
                                   platform::Component* toDisable, platform::Component* toEnable,
                                   float animationTimeScale);
    void CardAnimationBackTurning(float rotateAmountY, int indexToDisable, int indexToEnable);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<MatchCard3DController>()); }

    // Set from Activate until the viewer is set up again: the card is on its way to the match slide.
    bool activating_ = false;
    platform::ScopedSubscription swipeLeft_, swipeRight_;
};

} // namespace Quorvela
