#pragma once
#include "ui/navigation/Slide.h"
#include "ui/photo/PlayerModelViewModes.h"

#include "platform/engine/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

class Player;
class PlayerModelControls;
class PPFormButtonCheckBox;
class PPMainButton;

// Shows the 3D player model with the players of a fixed test club and buttons for random looks, poses
// and kits.
class ModelTest_Slide : public Slide {
public:
    static constexpr char ENDPOINT[] = "player/get-players";
    // A club of the test server.
    static constexpr char TEST_CLUB_ID[] = "2386";

    PPMainButton* spawnButton = nullptr;
    PPMainButton* poseButton = nullptr;
    PPMainButton* animationButton = nullptr;
    PPMainButton* randomTroopMember = nullptr;
    PPMainButton* randomShirtOnly = nullptr;
    PPMainButton* randomUpperBody = nullptr;
    PPMainButton* randomKit = nullptr;
    PPFormButtonCheckBox* unknownCheckBox = nullptr;
    PlayerModelControls* playerModel = nullptr;
    // Names of the animation clips the model can play as poses.
    std::vector<std::string> clipsForAnimations;
    platform::Json playerJArray = platform::Json::array();
    std::shared_ptr<Player> firstPlayer;

    void OnShow() override;

    void RandomModel();
    void RandomPose();
    void RandomAnimation();
    // Nothing with fewer than two players: index 0 is the one shown at start.
    void RandomPlayerFromClub();
    void RandomLook(PlayerModelViewModes view);
    void RandomKit();
    void SetUnknown(bool unknown);

private:
    void OnPlayers(const platform::Json& reply);
    void UnknownOff();
};

} // namespace Quorvela
