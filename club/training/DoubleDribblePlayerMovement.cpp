/*
 * Moves the dribble game's runner between two lanes and the ball at his feet. Right and Left set
 * the lane and call LerpStart, whose tween ends in LerpDone, where the signs for the way back are
 * set. The ball moves in two pairs of touches that go through Touch: DribbleOne leads to
 * DribbleTwo, and DribbleThree to DribbleFour. The second touch of a pair starts nothing further,
 * so each pair needs its own call.
 */
#include "club/training/DoubleDribblePlayerMovement.h"

#include "club/training/DoubleDribbleUI.h"
#include "club/training/KickBallListener.h"
#include "presentation/model/PlayerModel.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

using platform::Random;
using platform::Tweens;
using platform::Vec3;
using State = DoubleDribbleUI::GameState;

void DoubleDribblePlayerMovement::Awake() {
    // The first live runner stays and a second one removes itself. If the first is already being
    // destroyed, the new one takes its place.
    if (instance && instance != this && !instance->GetSceneObject().BeingDestroyed()) {
        GetSceneObject().Destroy();
        return;
    }
    instance = this;
    if (auto* game = DoubleDribbleUI::instance; game && game->spawnedPlayer)
        TakeModel(game->spawnedPlayer);
}

void DoubleDribblePlayerMovement::OnDestroy() {
    // By now a newer runner may have taken over the instance, and that one must not be cleared.
    if (instance == this)
        instance = nullptr;
}

// A null model, or one without a PlayerModel, leaves thisPlayerModel null, and Pose then does
// nothing. The listener is added once, even if the same model is taken again.
void DoubleDribblePlayerMovement::TakeModel(platform::SceneObject* model) {
    thisPlayerModel = model ? model->GetComponentInChildren<PlayerModel>(true) : nullptr;
    if (!thisPlayerModel)
        return;
    auto& object = thisPlayerModel->GetSceneObject();
    if (!object.GetComponent<KickBallListener>())
        object.AddComponent<KickBallListener>();
}

void DoubleDribblePlayerMovement::Start() {
    currentlane = 0;
}

void DoubleDribblePlayerMovement::OnDisable() {
    StopDribble();
}

bool DoubleDribblePlayerMovement::CanSwitch() const {
    auto* game = DoubleDribbleUI::instance;
    return game && (game->currentGameState == State::PLAYING ||
                    (game->currentGameState == State::TUTORIAL && game->tutorialPart3Playing));
}

void DoubleDribblePlayerMovement::Right() {
    if (!CanSwitch())
        return;
    WidgetSound::Play(&SoundConfig::generalSwipe);
    currentlane = 1;
    LerpStart();
    Pose("MG_move_right");
}

// Stricter than Right: this needs the normal game, so in part 3 of the tutorial only the switch to
// the right works.
void DoubleDribblePlayerMovement::Left() {
    auto* game = DoubleDribbleUI::instance;
    if (!game || game->currentGameState != State::PLAYING)
        return;
    WidgetSound::Play(&SoundConfig::generalSwipe);
    // The lane changes when the switch begins, not when it ends, so tacklers that compare lanes
    // react at once.
    currentlane = 0;
    LerpStart();
    Pose("MG_move_left");
}

void DoubleDribblePlayerMovement::LerpStart() {
    if (!CanSwitch())
        return;
    Lerping = true;
    auto* object = &GetSceneObject();
    // The pitch's own space: the game's root stands apart from the rest of the world.
    CurrentPos = object->GetTransform().LocalPosition();
    const auto owner = platform::Weak<void>(WeakThis<DoubleDribblePlayerMovement>());
    // LaneYPos is an offset along x. After ResetPos the first switch adds -LANE_OFFSET, and
    // LerpDone turns the sign so that the next one leads back. y and z are set to 0 and 8
    // outright.
    Tweens::MoveLocal(object, {CurrentPos.x + LaneYPos, 0, 8}, howLongItTakesToSwitchLane)
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(object)
        .SetOwner(owner)
        .OnComplete([this] { LerpDone(); });
    const auto lean = platform::Eases3D::Of(platform::Ease::OutCubic);
    // The body turns to 225 degrees (135 on the way back) in the first 80 percent of the switch
    // and returns to 180 in the last 20, so the delay of the second turn must equal the length of
    // the first.
    platform::Tweens3D::RotateLocal(object, {0, rotationDirection * 45 + 180, 0},
                                    howLongItTakesToSwitchLane * 0.8f, lean);
    platform::Tweens3D::RotateLocal(object, {0, 180, 0}, howLongItTakesToSwitchLane * 0.2f, lean)
        .SetDelay(howLongItTakesToSwitchLane * 0.8f);
}

// If switching is no longer allowed when the move ends, nothing changes here; StopLerp clears
// Lerping, and ResetPos restores the signs.
void DoubleDribblePlayerMovement::LerpDone() {
    if (!CanSwitch())
        return;
    Lerping = false;
    rotationDirection = -rotationDirection;
    LaneYPos = -LaneYPos;
    Pose("MG_run_loop");
}

void DoubleDribblePlayerMovement::StopLerp() {
    Tweens::CancelAll(&GetSceneObject());
    Lerping = false;
}

// These values belong together: the start position is lane 0, so the next switch must go by
// -LANE_OFFSET and lean with direction 1.
void DoubleDribblePlayerMovement::ResetPos() {
    auto& t = GetSceneObject().GetTransform();
    t.SetLocalPosition(START_POSITION);
    t.SetLocalEulerAngles({0, 180, 0});
    LaneYPos = -LANE_OFFSET;
    rotationDirection = 1;
    currentlane = 0;
}

// Sends the ball to a point in its parent's space while turning it, then calls the next touch if
// one is given. Earlier tweens on the ball are cancelled first, so two moves do not pull at it
// together. The spin is added to the current angles, so the ball rolls on from where it is.
void DoubleDribblePlayerMovement::Touch(Vec3 spin, Vec3 to, float time,
                                        void (DoubleDribblePlayerMovement::*then)()) {
    if (!ballToDribble)
        return;
    Tweens::CancelAll(ballToDribble);
    const Vec3 angles = ballToDribble->GetTransform().LocalEulerAngles();
    platform::Tweens3D::RotateLocal(ballToDribble, angles + spin, time);
    auto move = Tweens::MoveLocal(ballToDribble, to, time)
                    .SetTarget(ballToDribble)
                    .SetOwner(platform::Weak<void>(WeakThis<DoubleDribblePlayerMovement>()));
    if (then)
        move.OnComplete([this, then] { (this->*then)(); });
}

// The goal is picked at random within a small area, so repeated touches differ a little.
void DoubleDribblePlayerMovement::DribbleOne() {
    Touch({Random::Range(40.0f, 50.0f), Random::Range(40.0f, 50.0f), -Random::Range(10.0f, 20.0f)},
          {Random::Range(-0.15f, 0.15f), 0, Random::Range(0.7f, 0.9f)}, ballDribbleTimeOne,
          &DoubleDribblePlayerMovement::DribbleTwo);
}

// Ends the first pair at a fixed point, which evens out the random goal before DribbleThree.
void DoubleDribblePlayerMovement::DribbleTwo() {
    Touch({Random::Range(40.0f, 50.0f), Random::Range(10.0f, 20.0f), Random::Range(0.0f, 4.0f)},
          ballPositionThree, ballDribbleTimeTwo, nullptr);
}

void DoubleDribblePlayerMovement::DribbleThree() {
    Touch({Random::Range(40.0f, 50.0f), -Random::Range(40.0f, 50.0f), Random::Range(10.0f, 20.0f)},
          {Random::Range(-0.15f, 0.15f), 0, Random::Range(0.7f, 0.9f)}, ballDribbleTimeThree,
          &DoubleDribblePlayerMovement::DribbleFour);
}

// Brings the ball back to ballPositionOne, where StartBallDribble put it, and so closes the cycle.
void DoubleDribblePlayerMovement::DribbleFour() {
    Touch({Random::Range(40.0f, 50.0f), -Random::Range(10.0f, 20.0f), -Random::Range(0.0f, 4.0f)},
          ballPositionOne, ballDribbleTimeFour, nullptr);
}

void DoubleDribblePlayerMovement::StartBallDribble() {
    if (!ballToDribble)
        return;
    ballToDribble->SetActive(true);
    ballToDribble->GetTransform().SetLocalPosition(ballPositionOne);
}

// Cancels the running touch before placing the ball, or the tween would move it away again. The
// ball stays visible at ballPositionEnd, whereas StopDribble hides it and returns it to the first
// position.
void DoubleDribblePlayerMovement::StopBallDribble() {
    if (!ballToDribble)
        return;
    Tweens::CancelAll(ballToDribble);
    ballToDribble->GetTransform().SetLocalPosition(ballPositionEnd);
}

void DoubleDribblePlayerMovement::StopDribble() {
    if (!ballToDribble)
        return;
    ballToDribble->SetActive(false);
    ballToDribble->GetTransform().SetLocalPosition(ballPositionOne);
}

void DoubleDribblePlayerMovement::Pose(const char* pose) {
    if (thisPlayerModel)
        thisPlayerModel->PlayerAnimPose(pose, true);
}

} // namespace Quorvela
