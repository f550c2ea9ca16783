#pragma once
#include "club/sponsor/HandshakeRules.h"

#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
struct PointerEventData;
} // namespace platform

namespace Quorvela {

class MiniGameTextBoxSystem;
class NegotationDistractionScript;
class OnDragEventComponent;
class PPMainButton;
class TutorialHandController;

// The handshake negotiation that decides the next sponsor contract's bonus. For 20 seconds of physics
// time the manager drags their hand (right) toward the sponsor's (left); the sponsor's hand is lured
// while the gap stays inside a window and withdraws when it is too wide or a distraction has its
// attention; distractions come every few seconds and are tapped away. The score follows how far right
// the sponsor's hand has come. The deal is struck when the hands touch or the time is up; its result
// (100 + score, 110 for a skip) is stored in the settings store and handed, with the final-deal box, to
// the sponsor page. The first game teaches itself with a twelve-step tutorial, and until the manager
// first leaves for the sponsor page a result of 109 or less may be retried. No server call of its own.
class MinigameHandshake : public Slide {
public:
    enum class Hands : int { left = 1, right = 2 };

    // State.
    bool playing = false;
    bool gameEnded = false;
    int dealScore = 0;
    int finalDealScore = 0;
    float timeLeftAtStartOfMiniGame = HandshakeRules::GAME_LENGTH;
    float timePassedOfMiniGame = 0;
    float timeUntilNextDistraction = 0;
    bool isDistracted = false;
    bool allowedToDragHand = false;
    float currentDistanceBetweenHands = 1000;
    float currentDistanceToLure = 0;
    float distanceToRetreat = 0;
    float currentLureSpeed = 0, currentRetreatSpeed = 0;
    bool warningModeOn = false, warningModeCompleted = false;
    bool gameSkippedTutorial = false;
    bool retryOnce = false;
    bool turnTutorialModeOn = false, tutorialModeOn = false;
    platform::Vec3 mouseDragOffset{};
    HandshakeRules::Tuning tuning;
    platform::Color normalHandOutlineColor = platform::Color::FromBytes(255, 121, 0, 255);
    platform::Color distractedHandColor = platform::Color::FromBytes(255, 148, 148, 255);
    platform::Color distractedHandOutlineColor = platform::Color::FromBytes(255, 0, 0, 255);

    // Tutorial state.
    int currentTutorialStep = 0;
    bool canProgressTutorial = false;

    // Layout wiring.
    PPMainButton *startNegotiationButton = nullptr, *howToPlayButton = nullptr, *skipNegotiation = nullptr,
                 *skipButtonTutorial = nullptr, *skipHowToButton = nullptr, *retryOnceButton = nullptr,
                 *proceedOnceButton = nullptr;
    platform::SceneObject* timerBarObj = nullptr;
    platform::SceneObject* gameCameraHolder = nullptr;
    platform::SceneObject* gameCamera = nullptr;
    platform::SceneObject* gameBackground = nullptr;
    platform::SceneObject* negotiatorHand = nullptr;
    platform::SceneObject* playerHand = nullptr;
    platform::Image* playerHandImage = nullptr;
    platform::Image* negotiatorHandImage = nullptr;
    platform::Image* negotiatorOutlineImage = nullptr;
    platform::SceneObject* gameScore = nullptr;
    platform::Text* dealScoreLabel = nullptr;
    platform::SceneObject* gameHands = nullptr;
    MiniGameTextBoxSystem* finalDealTextBox = nullptr;
    platform::SceneObject* finalDealHandshake = nullptr;
    platform::SceneObject* confettiMachine = nullptr;
    platform::SceneObject* goStartGameObj = nullptr;
    platform::SceneObject* goArrow = nullptr;
    platform::SceneObject* distractionUIObjects = nullptr;
    std::vector<NegotationDistractionScript*> distractions;
    platform::SceneObject* retryHolder = nullptr;
    platform::SceneObject* fullScreenImpact = nullptr;
    platform::SceneObject* warningArrow = nullptr;
    OnDragEventComponent* handDrag = nullptr;
    // Tutorial objects.
    platform::SceneObject* tutorialHolderObj = nullptr;
    MiniGameTextBoxSystem* tutorialTextBoxBig = nullptr;
    MiniGameTextBoxSystem* tutorialTextBoxSmall = nullptr;
    platform::SceneObject* handPointerClick = nullptr;
    TutorialHandController* tutHandController = nullptr;
    platform::SceneObject* stepFourHolder = nullptr;
    platform::SceneObject *arrowLineMask = nullptr, *arrowLine = nullptr, *arrowHead = nullptr;
    platform::SceneObject *moneyBagSmall = nullptr, *moneyBagMedium = nullptr, *moneyBagLarge = nullptr;
    platform::SceneObject* handSiloutte = nullptr;
    platform::SceneObject* handLightning = nullptr;

    std::string GetSlideName() override;

    // The game's operations.
    void ResetGameState();
    void GameIntro();
    void DealStruck(bool skipNegotiation);
    void StartADistraction(bool isTutorial);
    void DisableDistraction();
    void OnBeginDragHand(platform::PointerEventData& event);
    void OnDragHand(platform::PointerEventData& event);
    void MoveHand(Hands whichHandToMove, float amountToMove, float timeToMove);
    void GameResetAnimation(bool startAgain);
    void ChangeToSponsor();
    float SponsorX() const;
    float ManagerX() const;

    // The tutorial's operations.
    void GoToNextTutorialStep();
    void TutorialStepSystem(int tutorialStep);
    void SpawnTextBox(bool big, const std::string& text1, float posY, const std::string& text2,
                      bool showSfxEffects);
    void ActivatePointerClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void StartPressed();
    void HowToPlayPressed();
    void Endgame();
    void StartTutorial();
    void SetHandLook(bool distracted);
    void SetScoreLabel();
    void SetManagerTouchable(bool touchable);
    void ShowSkipButtons(bool shown);
    void PointerAfter(float seconds);
    void CancelPointer();
    void RepeatingStepFiveTween();
    void CheckStepFiveDrag();
    void TopBarShown(bool shown);
    platform::Weak<void> Owner();
    MiniGameTextBoxSystem* Box(bool big) const { return big ? tutorialTextBoxBig : tutorialTextBoxSmall; }

    // Delayed steps and value tweens of the tutorial, cancelled when it ends.
    platform::TweenHandle& Track(platform::TweenHandle handle);
    platform::TweenHandle& Later(float seconds, std::function<void()> call, platform::Weak<void> owner);
    std::vector<platform::TweenHandle> tutorialTweens_;
    platform::TweenHandle pointerCall_;
    platform::TweenHandle stepFiveCall_;
    platform::TweenHandle handOverCall_;
    std::vector<platform::ScopedSubscription> subscriptions_;
};

} // namespace Quorvela
