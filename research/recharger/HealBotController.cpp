/*
 * Keeps the bot flying in a loop for as long as a charger is filled. Setup gathers the targets of
 * the filled chargers, places the bot on its first one and calls Move. Move picks the next target
 * and schedules a delayed call that starts the position and rotation tweens together; when the
 * position tween completes, TriggerZap plays the zap and calls Move again. CancelTweens breaks
 * this chain, both before Setup restarts it and when the component is disabled.
 */
#include "research/recharger/HealBotController.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {

void HealBotController::Setup(const std::vector<std::shared_ptr<ChargerInfo>>& chargers) {
    isCharging = std::any_of(chargers.begin(), chargers.end(),
                             [](const auto& charger) { return charger && charger->IsFilled(); });
    GetSceneObject().SetActive(isCharging);
    if (!isCharging)
        return;
    // An earlier Setup may have left a flight pending; without this, the Move below would start a
    // second chain beside it.
    CancelTweens();
    allMoveTargets.clear();
    const std::vector<platform::SceneObject*>* targets[] = {&moveTargetsCharger1, &moveTargetsCharger2,
                                                            &moveTargetsCharger3};
    // Chargers and target lists are paired by index, and entries past the third are ignored. With
    // the first and third filled, the pool holds the points of lists 1 and 3.
    for (std::size_t i = 0; i < 3 && i < chargers.size(); ++i)
        if (chargers[i] && chargers[i]->IsFilled())
            allMoveTargets.insert(allMoveTargets.end(), targets[i]->begin(), targets[i]->end());
    // Only the first successful placement jumps to a target. Later calls find previousTarget set
    // and leave the bot where it is.
    if (!previousTarget) {
        currentTarget = previousTarget = GetMoveToTarget();
        if (healbotHolder && currentTarget) {
            // The target's place and turn in the world, whatever holds the target and the bot.
            auto& holder = healbotHolder->GetTransform();
            const auto& target = currentTarget->GetTransform();
            holder.SetPosition(target.Position());
            auto euler = target.LocalEulerAngles();
            const auto* parent = healbotHolder->Parent();
            // Subtracting the parent's world turn gives the local angle that matches the target's
            // world turn: a target at 90 under a parent at 30 needs a local 60.
            euler.z = target.WorldRotationZ() - (parent ? parent->GetTransform().WorldRotationZ() : 0.0f);
            holder.SetLocalEulerAngles(euler);
        }
    }
    Move();
}

platform::SceneObject* HealBotController::GetMoveToTarget() {
    std::vector<platform::SceneObject*> others;
    for (auto* target : allMoveTargets)
        if (target && target != previousTarget)
            others.push_back(target);
    if (others.empty())
        return nullptr;
    return others[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(others.size())))];
}

void HealBotController::Move() {
    // No other target ends the loop here; a later Setup can start it again.
    auto* next = GetMoveToTarget();
    if (!next || !previousTarget)
        return;
    currentTarget = next;
    const float distance =
        (currentTarget->GetTransform().Position() - previousTarget->GetTransform().Position()).Length();
    // Time grows with distance but has a floor: 2 units take 1.6 seconds, while 0.5 units would
    // take 0.4 and are raised to 0.6.
    moveTime = std::max(MIN_MOVE_TIME, distance * MOVE_TIME_PER_UNIT);
    delay = isInitialMove ? 0 : platform::Random::Range(MIN_DELAY, MAX_DELAY);
    isInitialMove = false;
    auto self = WeakThis<HealBotController>();
    tweenDelayID =
        platform::Tweens::DelayedCall(
            delay,
            [this] {
                if (!healbotHolder || !currentTarget)
                    return;
                tweenMoveID =
                    platform::Tweens::Move(healbotHolder, currentTarget->GetTransform().Position(), moveTime)
                        .SetEase(platform::Ease::InOutSine)
                        .SetOwner(WeakThis<HealBotController>())
                        .OnComplete([this] { TriggerZap(); })
                        .Id();
                auto euler = currentTarget->GetTransform().LocalEulerAngles();
                // fmod keeps the sign of its input, so negative remainders are shifted up by a
                // full turn: -90 becomes 270, and 450 becomes 90.
                const auto positive = [](float degrees) {
                    const float wrapped = std::fmod(degrees, 360.0f);
                    return wrapped < 0 ? wrapped + 360.0f : wrapped;
                };
                euler = {positive(euler.x), positive(euler.y), positive(euler.z)};
                auto* holder = healbotHolder;
                tweenRotateID =
                    platform::Tweens::To(
                        [holder] { return holder->GetTransform().LocalEulerAngles(); },
                        [holder](platform::Vec3 e) { holder->GetTransform().SetLocalEulerAngles(e); }, euler,
                        moveTime)
                        .SetEase(platform::Ease::InOutSine)
                        .SetTarget(holder)
                        .SetOwner(WeakThis<HealBotController>())
                        .Id();
            },
            self)
            .Id();
    // Recorded as soon as the flight is scheduled, not on arrival, so the next pick excludes this
    // target and measures its distance from it.
    previousTarget = currentTarget;
}

void HealBotController::TriggerZap() {
    if (anim)
        anim->SetTrigger("Zap");
    Move();
}

void HealBotController::CancelTweens() {
    // Zero stands for no tween, so the ids are reset afterwards and a repeated call does nothing.
    for (auto id : {tweenDelayID, tweenMoveID, tweenRotateID})
        if (id)
            platform::Tweens::Cancel(id);
    tweenDelayID = tweenMoveID = tweenRotateID = 0;
}

} // namespace Quorvela
