#pragma once
#include "club/page/ClubPlayersScrollerData.h"

#include "platform/ui/RecyclingCellView.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PlayerProfileFrame;
class PPSkillCircle;

// A row of a club's squad list: name, six season figures and the skill circles; a tap opens the
// player's 3D card. An empty bot shows its name alone.
class ClubPlayersCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 85;
    static ClubPlayersCellView* Create(platform::SceneObject* parent);

    platform::Text* nameLabel = nullptr;
    // Games played, goals, assists, man of the match, average rating, cards.
    std::array<platform::Text*, 6> statLabels{};
    std::int64_t playerID = 0;
    std::shared_ptr<Player> savedPlayer;
    PPSkillCircle* defenceCircle = nullptr;
    PPSkillCircle* middleCircle = nullptr;
    PPSkillCircle* attackCircle = nullptr;
    ButtonClickBehaviour* rowButton = nullptr;
    PlayerProfileFrame* profileFrame = nullptr;
    platform::SceneObject* retiringMarker = nullptr;

    void SetData(const ClubPlayersScrollerData& row);
};

} // namespace Quorvela
