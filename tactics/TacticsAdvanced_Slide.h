#pragma once
#include "model/MatchPlayer.h"
#include "tactics/TacticsFocusSelect_Modal.h"
#include "tactics/TacticsPlayerSelect_Modal.h"
#include "tactics/TacticsSave.h"
#include "tactics/TacticsStyle.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PlayerProfileFrame;

// The second slide of the tactics page: the attacking style, the focus side, the captain and the takers
// of free kicks, corners and penalties. It loads the club's tactics once per page and saves each choice
// at once; a refused or failed save shows the choice the server holds again.
class TacticsAdvanced_Slide : public Slide {
public:
    using PickerKind = TacticsPlayerSelect_Modal::TacticsPlayerModalType;
    using PlayerPtr = std::shared_ptr<MatchPlayer>;
    static constexpr char GET_TACTICS[] = "tactics/get-tactics";

    // One role: its picker, frame, name, picker kind and endpoint.
    struct Role {
        CustomButton* dropdown = nullptr;
        PlayerProfileFrame* frame = nullptr;
        platform::Text* name = nullptr;
        PickerKind kind = PickerKind::CAPTAIN;
        const char* endpoint = "";
    };
    // The roles in the order a player's roles are looked up: free kicks, penalties, corners, captain.
    static constexpr std::size_t ROLE_COUNT = 4;
    static constexpr const char* ROLE_CALLS[ROLE_COUNT] = {"tactics/set-freekick", "tactics/set-penalty",
                                                           "tactics/set-corner", "tactics/set-captain"};

    // Layout.
    platform::FadeGroup* contentCanvasGroup = nullptr;
    TacticsStyle* tacticsStyle = nullptr;
    CustomButton* freeKickDropdown = nullptr;
    PlayerProfileFrame* freeKickerFrame = nullptr;
    platform::Text* freeKickPlayer = nullptr;
    CustomButton* captainDropdown = nullptr;
    PlayerProfileFrame* captainFrame = nullptr;
    platform::Text* captainPlayer = nullptr;
    CustomButton* cornerKickDropdown = nullptr;
    PlayerProfileFrame* cornerKickerFrame = nullptr;
    platform::Text* cornerKickPlayer = nullptr;
    CustomButton* penaltyDropdown = nullptr;
    PlayerProfileFrame* penaltyKickerFrame = nullptr;
    platform::Text* penaltyKickPlayer = nullptr;
    CustomButton* focusSideDropdown = nullptr;
    platform::Text* focusSet = nullptr;

    Role RoleAt(std::size_t role) const;

    // State.
    bool isFirstLoad = true;
    bool loadRequested_ = false;
    std::vector<PlayerPtr> _players;
    std::shared_ptr<TacticsStyle::Tactics> _tactics;

    void OnShow() override;
    std::string GetSlideName() override;

    void OnTacticsReply(const platform::Json& reply);
    void Fill();
    void OpenPicker(std::size_t role);
    void OnPicked(std::size_t role, std::int64_t playerId);
    void OpenFocusPicker();
    // The role's field of the tactics record.
    std::int64_t& RoleId(std::size_t role);

    static platform::SceneObject* Build(platform::SceneObject* slidesContainer);

protected:
    void OnEnable() override;

private:
    // One save queue per role, in RoleAt's order, and the focus side's.
    TacticsSave roleSaves_[ROLE_COUNT] = {{ROLE_CALLS[0], "player_id"},
                                          {ROLE_CALLS[1], "player_id"},
                                          {ROLE_CALLS[2], "player_id"},
                                          {ROLE_CALLS[3], "player_id"}};
    TacticsSave focusSave_{TacticsFocusSelect_Modal::SET_FOCUS_SIDE_CALL, "focus_side"};
    PlayerPtr SquadPlayer(std::int64_t id) const;
    void ShowHolder(std::size_t role, const PlayerPtr& player);
};

} // namespace Quorvela
