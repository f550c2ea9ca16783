#pragma once
#include "model/RobotType.h"
#include "ui/photo/PlayerModelViewModes.h"

#include "platform/engine/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Quorvela {

class ClubKit;
class Player;
class PlayerAppearance;

// A preset body for RandomizeModel.
struct PlayerModelData {
    int robotType = 0;
    int headType = 0;
    int hairType = 0;
    int facialHairType = 0;
    int skinColor = 0;
    int hairColor = 0; // index into the hair materials
    bool hasHair = false;
    bool hasFacialHair = false;
    float eyeColor = 0; // carried; the model does not read it
    int headTexture = 0;

    PlayerModelData() = default;
    PlayerModelData(int robotType, float eyeColor, int headType, int hairType, int facialHairType,
                    int headTexture, int skinColor, int hairColor, bool hasHair, bool hasFacialHair)
        : robotType(robotType), headType(headType), hairType(hairType), facialHairType(facialHairType),
          skinColor(skinColor), hairColor(hairColor), hasHair(hasHair), hasFacialHair(hasFacialHair),
          eyeColor(eyeColor), headTexture(headTexture) {}
};

// What the interface asks of the 3D player model; the match presentation's player model implements it.
class PlayerModelControls : public platform::Component {
public:
    RobotType currentRobotType = RobotType::ROBOT_TIER_ZERO;

    // Dresses the model as the player in a view: without a chosen pose the still pose of its rarity, with
    // one that pose, frozen at chosenTime when it is above 0.05.
    virtual void SetPlayer(std::shared_ptr<const Player> player, PlayerModelViewModes mode,
                           std::optional<std::string> chosenPose, float chosenTime) = 0;
    void SetPlayer(std::shared_ptr<const Player> player, PlayerModelViewModes mode) {
        SetPlayer(std::move(player), mode, std::nullopt, 0);
    }
    // A random body for a field player or a goalkeeper, or the preset's body when one is given.
    virtual void RandomizeModel(bool isGK, const PlayerModelData* preset) = 0;
    // A random still pose.
    virtual void RandomPose() = 0;
    virtual void PlayerAnimPose(const std::string& pose, bool avoidStonePose) = 0;
    // Dress the current body, or a new random or preset one, in a kit.
    virtual void SetKit(const ClubKit& kit, bool isGK, bool randomizeModel,
                        const PlayerModelData* preset) = 0;
    // Indices of the appearance that are out of range are lowered and written back.
    virtual void SetKit(PlayerAppearance& appearance, bool isGK, bool randomizeModel,
                        const PlayerModelData* preset) = 0;
    // The black silhouette look, and back.
    virtual void SetAsUnknown() = 0;
    virtual void RevertUnknown() = 0;
};

} // namespace Quorvela
