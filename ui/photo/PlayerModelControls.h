#pragma once
#include "model/RobotType.h"
#include "ui/photo/PhotoShoot.h"

#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Quorvela {

class ClubKit;
class Player;
class PlayerAppearance;

// What the interface asks of the 3D player model; the match presentation's player model implements it.
class PlayerModelControls : public platform::Component {
public:
    RobotType currentRobotType = RobotType::ROBOT_TIER_ZERO;

    // Dresses and poses the model as the player in a view.
    virtual void SetPlayer(std::shared_ptr<const Player> player, PlayerModelViewModes viewMode) = 0;
    // A random body for a field player or a goalkeeper.
    virtual void RandomizeModel(bool isGK) = 0;
    // A random frozen pose.
    virtual void RandomPose() = 0;
    virtual void PlayerAnimPose(const std::string& pose, bool avoidStonePose) = 0;
    virtual void SetKit(std::shared_ptr<const ClubKit> kit, bool isGK, bool randomizeModel) = 0;
    virtual void SetKit(std::shared_ptr<const PlayerAppearance> appearance, bool isGK,
                        bool randomizeModel) = 0;
    // The black silhouette look, and back.
    virtual void SetAsUnknown() = 0;
    virtual void RevertUnknown() = 0;
};

} // namespace Quorvela
