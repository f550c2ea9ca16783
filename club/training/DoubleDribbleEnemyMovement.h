#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Quorvela {

class ColorFadeIn;

// A tackler of the dribble game. Each fixed step it runs at the runner, follows his lane until it is past
// the middle of the pitch (local z 0), starts its tackle when its short ray finds the runner ahead, and
// is scored and removed once past him (local z 10.3): a near miss gives 10 and a praise, a clean pass 5,
// points only while the game is being played. Touching the runner costs him 20. Nothing moves while
// the game is paused.
class DoubleDribbleEnemyMovement : public platform::Component {
public:
    static constexpr float PASSED_Z = 10.3f;
    static constexpr float LANE_X = 1.51f;
    static constexpr float TACKLE_RAY = 0.7f;

    float LaneSwitchTimerRemember = 1;
    bool LaneSwitchTimerOn = false;
    float howLongItTakesToSwitchLanes = 1;
    float currentMovement = 0;
    float movementSpeed = 5;
    float tackleSpeed = 15;
    int CurrentLane = -1;
    int pointsScoredWhenAvoided = 5;
    int pointsScoredWhenCloseToTackled = 10;
    int pointsLostWhenHit = 20;
    bool isTackling = false;
    bool tackledPlayer = false;
    bool hasRewardedPoints = false;
    ColorFadeIn* colorFade = nullptr;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveForward();
    void LaneCheck();
    void LerpDone();
    void Play(const char* state);
    void OnContact(platform::SceneObject& other);

    platform::ScopedSubscription trigger_;
};

} // namespace Quorvela
