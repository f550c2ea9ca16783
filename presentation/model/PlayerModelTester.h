#pragma once
#include "presentation/model/PlayerModel.h"

#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// Drives the player model on its own object in a preview scene: each switch, set by code or a debugger,
// runs one model operation on the next frame and is turned off again.
class PlayerModelTester : public platform::Component {
public:
    std::shared_ptr<Player> firstPlayer;
    std::vector<std::string> clipsForAnimations;
    PlayerModel* thisPlayerModel = nullptr;
    RobotType currentRobotType = RobotType::ROBOT_TIER_ZERO;
    PlayerModel::SpecialStates currentSpecialStates = PlayerModel::SpecialStates::NONE;
    bool resetPose = false, noItem = false, noSpecialState = false, RandomPose = false,
         RandomAnimation = false, RandomKit = false, RandomModel = false, RandomState = false,
         RandomItem = false, setSpecificRobotType = false;
    RobotType robotType = RobotType::ROBOT_TIER_ZERO;
    bool setSpecificSpecialState = false;
    PlayerModel::SpecialStates specialStates = PlayerModel::SpecialStates::NONE;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Quorvela
