#pragma once
#include "squad/PlayersSquadData.h"

#include "platform/engine/Event.h"
#include "platform/ui/RecyclingCellView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PlayerProfileFrame;
class PPSkillCircle;

// One row of the squad list: portrait, name, skill circles and the value column that follows the stored
// sort (the eight skills, the charge or the sell price). A tap opens the 3D card, or for the locked bot
// the robot constructor's message; the row redraws itself when the card reports a change of its player.
class PlayersSquadCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 80;
    static constexpr int SKILLS = 8;

    // Builds the row template under parent.
    static PlayersSquadCellView* Create(platform::SceneObject* parent);

    platform::Text* playerNameLabel = nullptr;
    // In the layout's column order: robustness, vision, resistance, speed, tackling, heading, shooting,
    // technique.
    std::array<platform::Text*, SKILLS> skills{};
    platform::Text* energyLabel = nullptr;
    platform::Text* sellPrice = nullptr;
    PPSkillCircle* leftCircle = nullptr;
    PPSkillCircle* middleCircle = nullptr;
    PPSkillCircle* rightCircle = nullptr;
    PlayerProfileFrame* playerProfile = nullptr;
    ButtonClickBehaviour* btnClick = nullptr;
    std::int64_t playerID = 0;

    // Called with a row's new data; the list's own record is replaced by the caller that changed it.
    std::function<void(const PlayersSquadData&)> OnDataChanged;

    void SetData(const PlayersSquadData& data);
    void UpdatePlayerData(const std::shared_ptr<Player>& player);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ScopedSubscription cardUpdate_;
};

} // namespace Quorvela
