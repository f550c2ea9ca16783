#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class PlayerModel;
class collisionSpawn;

// The dribble game's runner: switches between the two lanes when the game asks, leaning into each
// switch, and touches the ball along at the left-foot and right-foot moments of its run clip. One lives
// per scene (`instance`); a second one removes itself.
class DoubleDribblePlayerMovement : public platform::Component {
public:
    static inline DoubleDribblePlayerMovement* instance = nullptr;
    static constexpr platform::Vec3 START_POSITION{1.51f, 0, 8.31f};
    static constexpr float LANE_OFFSET = 1.8f;

    PlayerModel* thisPlayerModel = nullptr;
    platform::SceneObject* ballToDribble = nullptr;
    platform::Vec3 ballPositionOne{-0.071f, 0, 0.46f};
    platform::Vec3 ballPositionThree{0.152f, 0, 0.574f};
    platform::Vec3 ballPositionEnd{0.041f, 0.076f, 0.488f};
    float ballDribbleTimeOne = 0.2f, ballDribbleTimeTwo = 0.2f, ballDribbleTimeThree = 0.2f,
          ballDribbleTimeFour = 0.2f;
    bool Lerping = false;
    float LaneYPos = -LANE_OFFSET;
    platform::Vec3 CurrentPos;
    int currentlane = 0;
    float howLongItTakesToSwitchLane = 0.2f;
    float rotationDirection = 1;
    collisionSpawn* collisionSpawnScript = nullptr;

    // Takes the game's model and listens to its run clip.
    void TakeModel(platform::SceneObject* model);
    void Left();
    void Right();
    void ResetPos();
    // Ends a running switch where it is (a retry puts the runner back).
    void StopLerp();
    void StartBallDribble();
    void StopBallDribble();
    void StopDribble();
    void DribbleOne();
    void DribbleTwo();
    void DribbleThree();
    void DribbleFour();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanSwitch() const;
    void LerpStart();
    void LerpDone();
    void Touch(platform::Vec3 spin, platform::Vec3 to, float time,
               void (DoubleDribblePlayerMovement::*then)());
    void Pose(const char* pose);
};

} // namespace Quorvela
