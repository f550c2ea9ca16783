#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/RecyclingCellView.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Player;
class PlayerProfileFrame;
class PPSkillCircle;

using PlayerClick = std::function<void(std::shared_ptr<Player>)>;

// One row of the recharger's picker: two robots side by side.
struct RechargerSelectPlayerData {
    std::shared_ptr<Player> leftPlayer;
    // Null in the last row of an odd count.
    std::shared_ptr<Player> rightPlayer;
};

// One robot of a picker row: portrait, name, top skill and charge; hidden without a robot.
class RechargerSelectPlayer_CellViewSub : public platform::Component {
public:
    PlayerProfileFrame* playerFrame = nullptr;
    platform::Text* labelName = nullptr;
    platform::Text* labelCharge = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    PPSkillCircle* skillCircle = nullptr;

    void Setup(std::shared_ptr<Player> player, PlayerClick onClick);
    void SetupSkillCircle(const Player& player);
    // The charge followed by the energy coin; red when the robot has none.
    static std::string ChargeText(int charge);

    static RechargerSelectPlayer_CellViewSub* Create(platform::SceneObject* parent, const char* name,
                                                     float x);
};

class RechargerSelectPlayer_CellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "RechargerSelectPlayer_CellView";
    static constexpr float ROW_HEIGHT = 75;

    RechargerSelectPlayer_CellViewSub* cellLeft = nullptr;
    RechargerSelectPlayer_CellViewSub* cellRight = nullptr;

    void SetData(const RechargerSelectPlayerData& data, PlayerClick onClick);
    static platform::SceneObject* Create(platform::SceneObject* parent);
};

} // namespace Quorvela
