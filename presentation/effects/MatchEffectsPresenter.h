#pragma once
#include "match/controller/MatchControllerData.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
} // namespace platform

namespace Quorvela {

class MatchEffectAnimatedPlayerCard;
class MatchPlayer;

// The overlay on the match slide that presents the effect of one match action: a picture of the kind
// in a holder sliding in from the left and the player concerned as an animated 3D card sliding in from
// the right, with the kind's sounds. One is made per shown action and ShowMatchEffect is called once;
// the overlay then ends itself after the time it was given. The cards are scene objects of their own,
// owned by the overlay and destroyed at the end of the effect or with it.
class MatchEffectsPresenter : public platform::Component {
public:
    static constexpr char PREFAB[] = "Presentation/MatchEffectsPresenter";
    static constexpr char WHISTLE_PREFAB[] = "Presentation/MatchEffectWhistle";
    static constexpr char ARROW_DOWN_PREFAB[] = "Presentation/MatchEffectSubArrowDown";
    static constexpr char ARROW_UP_PREFAB[] = "Presentation/MatchEffectSubArrowUp";
    enum class AnimationType : int { SIDES = 0, CENTER = 1 };
    enum class Alignment : int { LEFT = 0, RIGHT = 1, MIDDLE = 2 };
    using MatchAction = MatchControllerData::MatchAction;
    using MatchEffect = MatchControllerData::MatchEffect;

    // Registers the overlay's templates, the card's among them.
    static void RegisterTemplate();

    // Template parts.
    platform::SceneObject* leftHolder = nullptr;
    platform::SceneObject* centerHolder = nullptr;
    platform::SceneObject* rightHolder = nullptr;
    platform::FadeGroup* effectPanelCanvasGroup = nullptr;
    platform::Image* leftImageComponent = nullptr;
    platform::Image* centerImageComponent = nullptr;
    platform::Image* rightImageComponent = nullptr;
    platform::SpritePtr spriteGoal, spritePenaltyGiven, spritePenaltyMiss, spriteInjury, spriteTactics,
        spriteCardYellow, spriteCardYellowRed, spriteCardRed, spriteBrutality;
    std::string animatedWhistle = WHISTLE_PREFAB;
    std::string subArrowDown = ARROW_DOWN_PREFAB;
    std::string subArrowUp = ARROW_UP_PREFAB;
    std::string animatedPlayerCardNew;

    // The anchors and cards shown on each side; a destroyed one counts as absent.
    platform::Weak<platform::SceneObject> spawnedAnimatedPlayerCardLeft;
    platform::Weak<platform::SceneObject> spawnedAnimatedPlayerCardRight;
    platform::Weak<MatchEffectAnimatedPlayerCard> matchEffectAnimatedPlayerCardLeft;
    platform::Weak<MatchEffectAnimatedPlayerCard> matchEffectAnimatedPlayerCardRight;

    float totalAnimationLength = 0;
    float animationInTime = 0.25f;
    float animationOutTime = 0.25f;
    platform::Ease animationInEaseType = platform::Ease::OutQuad;
    platform::Ease animationOutEaseType = platform::Ease::InQuad;
    bool effectIsEnding = false;
    AnimationType activeEffectType = AnimationType::SIDES;
    bool setBrutality = false;
    int brutalityDamage = 0;
    bool hasLiveClips = false;

    // Single handlers, set by the match controller.
    std::function<void()> OnEffectStart;
    std::function<void()> OnEffectWithMatchClipStart;
    std::function<void()> OnEffectEnd;

    // Presents one action for timeDurationInSeconds; nothing is shown once the match has ended, nor for
    // a kind that needs a player it does not have.
    void ShowMatchEffect(bool matchHasLiveClips, const MatchAction& matchAction, float timeDurationInSeconds,
                         bool matchHasEndedInfo);
    // Starts the slide-out (once).
    void EndEffect();
    // Ends the effect at once, without animation; raises OnEffectEnd on every call.
    void EndEffectInstant();
    bool hasCardSpawned() const;
    // Gives up the depth slots of the shown cards' cameras.
    void UnassignPlayerCardCams();

    MatchEffectAnimatedPlayerCard* InstantiateAnimatedPlayerCard(std::shared_ptr<MatchPlayer> cardInfo,
                                                                 Alignment alignment, int playerAnimation);
    void DestroyAnimatedPlayerCards();
    void ShowWhistleEffect(MatchEffect effect);
    void ClearDummies();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PrepareHolders();
    void ShowGoalEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowPenaltyGivenEffect();
    void ShowPenaltyMissEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowInjuryEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowBrutalityEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowYellowCardEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowRedCardEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowYellowRedCardEffect(std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowSubCardEffect(std::shared_ptr<MatchPlayer> leftPlayer, std::shared_ptr<MatchPlayer> rightPlayer);
    void ShowChangeTacticsEffect();
    // A card of the player on the right with the pose, after the picture.
    void ShowRightCardEffect(std::shared_ptr<MatchPlayer> player, const platform::SpritePtr& sprite, int pose,
                             std::function<void()> onAnimationInComplete);
    void StartEffect(AnimationType animationType, std::function<void()> onAnimationInComplete);
    void SetSprite(platform::Image* element, const platform::SpritePtr& picture);
    platform::SceneObject* InstantiateEffect(const std::string& obj, platform::SceneObject* parent);
    // Places the holders, the card anchors and the panel of the active layout.
    void SlideOut(float time);
    void SubstitutionExchange();
    void ClappingThenAnnouncer();
    static void Call(const std::function<void()>& callback) {
        if (callback)
            callback();
    }

    platform::SceneObject* arrowDown_ = nullptr;
    platform::SceneObject* arrowUp_ = nullptr;
    platform::ScopedSubscription modalShows_; // the subscription ends with this presenter
};

} // namespace Quorvela
