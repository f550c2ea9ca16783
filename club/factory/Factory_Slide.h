#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace platform {
class Animator;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class EffectTutorialArrow;
class PPMainButton;
class PPMainButtonDivided;

// The item factory (RESEARCH_FACTORY): a plain page with one slide, Factory_Slide.
class Factory_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Factory_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The item factory: built once for credits, then one production at a time (its rewards at once, shown
// with the factory's animation and the reward modal; then a timer until the next, which credits can
// skip) and upgrades through FactoryUpgrade_Modal. A new manager is guided around the first production.
class Factory_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "club/get-item-factory";
    static constexpr char BUILD_CALL[] = "club/create-item-factory";
    static constexpr char PRODUCE_CALL[] = "club/create-items";
    static constexpr char GET_BEST_CALL[] = "player/get-best";
    static constexpr char ANIMATION[] = "FactoryBuildAnimation";
    static constexpr char ANIMATION_END_EVENT[] = "OnAnimationFinished";
    static constexpr float SKIP_DELAY = 0.3f;

    PPMainButtonDivided* tutorialBuildFactoryBtn = nullptr;
    bool blockFactoryUpgrade = false;
    platform::SceneObject* upgradingFacObj = nullptr;
    Countdown* upgradingCountdown = nullptr;
    platform::Text *upgradingLabel = nullptr, *upgradingTimerLabel = nullptr;
    PPMainButton *startProductionBtn = nullptr, *upgradeFactoryBtn = nullptr;
    PPMainButtonDivided* skipTimerBtn = nullptr;
    platform::Text *currentLevelLabel = nullptr, *nextLevelLabel = nullptr, *maxLevelLabel = nullptr;
    platform::Animator* animator = nullptr;
    platform::SceneObject *ironBrokenObj = nullptr, *leftGun = nullptr, *rightGun = nullptr,
                          *revealExplosion = nullptr, *revealExplosion2 = nullptr;
    // The shards thrown out by the reveal.
    platform::ParticleSystem* shardParticles = nullptr;
    std::vector<platform::SpritePtr> batterySprites;
    platform::Image* batteryImg = nullptr;
    platform::Json savedData;
    std::vector<platform::Json> savedItemData;
    bool isCreatingItem = false;
    bool isMaxLevel = false;
    int maxLevelValue = 0;
    int timerValue = 0;
    int skipCostValue = 0;
    platform::Vec2 leftGunStartPos{}, rightGunStartPos{};
    float leftGunStartRotationZ = 0;
    std::vector<platform::TweenId> tweenID;
    platform::Weak<EffectTutorialArrow> tutorialArrow;

    static int CurrentLevelValue();
    static void SetCurrentLevelValue(int level);
    // The battery picture for whole seconds left (0 full to 6 empty).
    static int BatteryIndex(int secondsLeft);

    std::string GetSlideName() override;
    // Loads the factory ("club/get-item-factory"); also after a lost reply to one of its orders.
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void SetupFactoryLayout();
    void UpdateBattery(int secondsLeft);
    void SetTimerSeconds(int seconds);
    void StartProductionAction();
    void SkipTimer();
    void SkipTimerSuccess(const platform::Json& reply);
    void OnGetItemsSuccess(const platform::Json& reply);
    void OnAnimationFinished();
    void BuildFactory();
    void OpenFactoryUpgradeModal();
    void SpawnTutorialFirstProductionSequence();
    void HideTutorialArrow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnimateFactory();
    void HideBottomPartOfPage();
    void OnFirstCardHidden();
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<Factory_Slide>()); }

    // A factory build is under way: its button is not tappable.
    void SetBuildUnderWay(bool underWay);

    platform::ScopedSubscription menuOpen_, cardHidden_, countdownUpdate_, countdownEnd_, animationEvent_;
    bool buildUnderWay_ = false;
};

} // namespace Quorvela
