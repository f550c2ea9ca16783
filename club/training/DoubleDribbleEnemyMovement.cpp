/*
 * Runs one tackler from its approach to its scoring and removal. FixedUpdate first checks whether
 * the tackler is past the runner, then follows the tutorial or the normal game. In the normal game
 * either MoveForward or a lane-switch tween moves it, and LaneSwitchTimerOn tells which. The game
 * and the runner are reached through their static instances, which are tested for null where they
 * are used.
 */
#include "club/training/DoubleDribbleEnemyMovement.h"

#include "club/training/ColorFadeIn.h"
#include "club/training/DoubleDribblePlayerMovement.h"
#include "club/training/DoubleDribbleUI.h"
#include "club/training/collisionSpawn.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Collider3D.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Quorvela {

using State = DoubleDribbleUI::GameState;

void DoubleDribbleEnemyMovement::OnEnable() {
    if (auto* collider = GetSceneObject().GetComponent<platform::Collider3D>())
        trigger_ = collider->TriggerEntered.Subscribe(
            [this](platform::Collider3D& other) { OnContact(other.GetSceneObject()); });
}

// Drops the subscription, whose handler holds this object, so contacts are not handled while the
// component is disabled.
void DoubleDribbleEnemyMovement::OnDisable() {
    trigger_.Reset();
}

void DoubleDribbleEnemyMovement::Start() {
    LaneSwitchTimerRemember = howLongItTakesToSwitchLanes;
    currentMovement = movementSpeed;
    auto* game = DoubleDribbleUI::instance;
    if (game && game->currentGameState == State::TUTORIAL) {
        auto& t = GetSceneObject().GetTransform();
        auto p = t.LocalPosition();
        t.SetLocalPosition({1.5f, p.y, p.z});
    }
}

void DoubleDribbleEnemyMovement::FixedUpdate() {
    auto* game = DoubleDribbleUI::instance;
    if (!game || game->isPaused || hasRewardedPoints)
        return;
    auto& transform = GetSceneObject().GetTransform();
    if (transform.LocalPosition().z > PASSED_Z) {
        // Set before the scoring, so that a further step finds the tackler done and cannot score
        // it twice.
        hasRewardedPoints = true;
        if (!tackledPlayer && game->currentGameState == State::PLAYING) {
            if (isTackling) {
                game->PraisePlayer();
                game->AddPoint(pointsScoredWhenCloseToTackled);
                WidgetSound::Play(&SoundConfig::miniGameDribbleCloseSuccess);
            } else {
                game->AddPoint(pointsScoredWhenAvoided);
                WidgetSound::Play(&SoundConfig::miniGameDribbleEasy);
            }
        }
        // The game's list holds a plain pointer to this object, so the entry has to go before the
        // object is destroyed.
        std::erase(game->enemiesSpawned, &GetSceneObject());
        GetSceneObject().Destroy();
        return;
    }
    if (game->currentGameState == State::TUTORIAL) {
        if (game->tutorialPart1Playing) {
            const float counter = game->tutorialTabCounter;
            auto p = transform.LocalPosition();
            if (counter >= 0) {
                // Turns the countdown into a position from -7 to 6: counter 10 gives 0.001 and z
                // -6.987, counter 5 gives 0.501 and z -0.487, and counter 0 is capped at 1 and
                // gives z 6. A counter above 10.01 makes the fraction negative and holds the
                // tackler at -7.
                const float fraction = std::min((10.01f - counter) / 10, 1.0f);
                p.z = fraction < 0 ? -7.0f : fraction * 13 - 7;
                if (counter == 2 && !isTackling) {
                    isTackling = true;
                    if (colorFade)
                        colorFade->setTackleColor();
                }
            } else {
                p.z = 7;
            }
            transform.SetLocalPosition(p);
            if (counter < 1)
                game->PlayTutorialPart2();
        } else if (game->tutorialPart3Playing) {
            MoveForward();
        }
        return;
    }
    if (game->currentGameState != State::PLAYING)
        return;
    // While the timer runs, the tween from LaneCheck moves the tackler and MoveForward is left
    // out, as both write the position. When it runs out, the lane is checked again at once, in
    // case the runner has moved on meanwhile.
    if (LaneSwitchTimerOn) {
        LaneSwitchTimerRemember -= platform::Time::DeltaTime();
        if (LaneSwitchTimerRemember <= 0) {
            LaneSwitchTimerOn = false;
            LaneSwitchTimerRemember = howLongItTakesToSwitchLanes;
            LaneCheck();
        }
    } else {
        MoveForward();
        LaneCheck();
    }
    if (isTackling)
        return;
    platform::Transform3D view(GetSceneObject());
    auto hit = platform::Raycast(view.Position(), view.Forward(), TACKLE_RAY);
    auto* runner = DoubleDribblePlayerMovement::instance;
    // A runner in the middle of a lane switch does not set off the tackle, even when the ray finds
    // him.
    if (hit && hit->collider->GetSceneObject().Tag() == "Player" && !(runner && runner->Lerping)) {
        isTackling = true;
        currentMovement = tackleSpeed;
        if (colorFade)
            colorFade->setTackleColor();
    }
}

void DoubleDribbleEnemyMovement::MoveForward() {
    auto& transform = GetSceneObject().GetTransform();
    auto p = transform.LocalPosition();
    p.z += currentMovement * platform::Time::FixedDeltaTime();
    transform.SetLocalPosition(p);
}

// CurrentLane starts at -1, which matches neither lane, so the first check at z 0 or below sends
// the tackler to the runner's lane. Lane 0 lies at x 1.51 and lane 1 at -1.51.
void DoubleDribbleEnemyMovement::LaneCheck() {
    auto* runner = DoubleDribblePlayerMovement::instance;
    auto& transform = GetSceneObject().GetTransform();
    const auto p = transform.LocalPosition();
    if (!runner || runner->currentlane == CurrentLane || p.z > 0)
        return;
    CurrentLane = runner->currentlane;
    Play(CurrentLane == 0 ? "MG_move_left" : "MG_move_right");
    // The timer must last as long as the tween, so both use howLongItTakesToSwitchLanes. Over the
    // default second the tween also covers 4 along z, a little less than the 5 of a normal run.
    LaneSwitchTimerOn = true;
    platform::Tweens::MoveLocal(&GetSceneObject(), {CurrentLane == 0 ? LANE_X : -LANE_X, p.y, p.z + 4},
                                howLongItTakesToSwitchLanes)
        .SetTarget(&GetSceneObject())
        .SetOwner(platform::Weak<void>(WeakThis<DoubleDribbleEnemyMovement>()))
        .OnComplete([this] { LerpDone(); });
}

void DoubleDribbleEnemyMovement::LerpDone() {
    Play("MG_run_loop");
}

void DoubleDribbleEnemyMovement::Play(const char* state) {
    if (auto* animator = GetSceneObject().GetComponentInChildren<platform::Animator>())
        animator->Play(state);
}

void DoubleDribbleEnemyMovement::OnContact(platform::SceneObject& other) {
    if (other.Tag() != "Player")
        return;
    // Remembered for the pass check in FixedUpdate, which then gives no points for this tackler.
    tackledPlayer = true;
    if (auto* runner = DoubleDribblePlayerMovement::instance; runner && runner->collisionSpawnScript)
        runner->collisionSpawnScript->trigger();
    if (auto* game = DoubleDribbleUI::instance)
        game->HitObstacle(pointsLostWhenHit);
    WidgetSound::Play(&SoundConfig::miniGameTackled);
}

} // namespace Quorvela
