#pragma once
#include "research/recharger/ChargerInfo.h"

#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <vector>

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

namespace Quorvela {

// The decorative robot of the recharger: it flies between the target points of the occupied chargers,
// zaps at each one it reaches, waits 2.1 to 2.7 seconds and flies on. Hidden while no charger is
// occupied. Where it stands and whether it has moved yet survive every Setup. With fewer than two
// targets it has nowhere else to go and stays where it is.
class HealBotController : public platform::Component {
public:
    static constexpr float MIN_MOVE_TIME = 0.6f;
    static constexpr float MOVE_TIME_PER_UNIT = 0.8f;
    static constexpr float MIN_DELAY = 2.1f;
    static constexpr float MAX_DELAY = 2.7f;

    platform::SceneObject* healbotHolder = nullptr;
    platform::Animator* anim = nullptr;
    // Target points around each charger, set in the layout; they outlive the bot.
    std::vector<platform::SceneObject*> moveTargetsCharger1, moveTargetsCharger2, moveTargetsCharger3;
    std::vector<platform::SceneObject*> allMoveTargets;
    platform::SceneObject* currentTarget = nullptr;
    platform::SceneObject* previousTarget = nullptr;
    bool isCharging = false;
    bool isInitialMove = true;
    float moveTime = 0;
    float delay = 0;
    platform::TweenId tweenDelayID = 0, tweenMoveID = 0, tweenRotateID = 0;

    void Setup(const std::vector<std::shared_ptr<ChargerInfo>>& chargers);
    void Move();
    void TriggerZap();
    // A target other than previousTarget, uniformly at random; null when there is none.
    platform::SceneObject* GetMoveToTarget();
    void CancelTweens();

protected:
    void OnDisable() override { CancelTweens(); }
};

} // namespace Quorvela
