#pragma once
#include "model/MatchPlayer.h"
#include "ui/modals/Modal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPSkillCircle;
class PlayerProfileFrame;
class SkillNumbers;
class TacticsPlayerSelectButton;

// The picker of the captain and the set-piece takers (TACTICS_PLAYER_SELECT): one row per starter who
// may take the job, each with the two values that matter for it, the present holder highlighted. The
// opener sets OnButtonClicked after InitPlayerSelect and sends the choice itself.
class TacticsPlayerSelect_Modal : public Modal {
public:
    enum class TacticsPlayerModalType : int { CORNER = 0, FREEKICKS = 1, PENALTY = 2, CAPTAIN = 3 };
    using PlayerPtr = std::shared_ptr<MatchPlayer>;
    using RowTemplate = std::function<TacticsPlayerSelectButton*(platform::SceneObject* parent)>;
    static constexpr char LOAD_PATH[] = "TacticsPlayerSelect_Modal";

    static void RegisterTemplate();

    // Layout.
    platform::Text* text_Header = nullptr;
    platform::Text* text_Tip = nullptr;
    RowTemplate button_Player;
    platform::SceneObject* listContainer = nullptr;

    std::vector<TacticsPlayerSelectButton*> spawnedButtons;
    std::function<void(std::int64_t playerId)> OnButtonClicked;

    // Rows for the starters the job allows (no player without a position, no substitute, the keeper
    // only for the captaincy), in the list's order.
    void InitPlayerSelect(const std::vector<PlayerPtr>& players, std::int64_t currentSelected,
                          TacticsPlayerModalType type);
    void SetModalTexts(TacticsPlayerModalType type);
};

// One row of the picker.
class TacticsPlayerSelectButton : public platform::Component {
public:
    using Type = TacticsPlayerSelect_Modal::TacticsPlayerModalType;

    PlayerProfileFrame* playerPic = nullptr;
    SkillNumbers* value1 = nullptr;
    SkillNumbers* value2 = nullptr;
    PPSkillCircle* skillCircle = nullptr;
    CustomButton* thisButton = nullptr;
    std::int64_t id = 0;

    // An artificial intelligence as shown: a plain decimal number and "%" ("87.5%").
    static std::string AiText(float ai);

    void Init(const std::shared_ptr<MatchPlayer>& player, Type type);
    void SetValueColors(Type type);
    static TacticsPlayerSelectButton* Create(platform::SceneObject* parent);
};

} // namespace Quorvela
