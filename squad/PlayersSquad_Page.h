#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The squad page (PLAYERS_SQUAD): a plain page with one slide, PlayersSquad_Slide.
class PlayersSquad_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersSquad_Page";
    // Page options: the build chamber's first full squad, the daily quest's upgrade hint, and the bought
    // `Player` record itself (not an id) after a purchase on the 3D card.
    static constexpr char IS_DISMANTLE_INTRO_FLOW[] = "isDismantleIntroFlow";
    static constexpr char IS_PLAYER_UPGRADE_FLOW[] = "isPlayerUpgradeFlow";
    static constexpr char NEW_PLAYER_FROM_TRANSFER_ID[] = "newPlayerFromTransferID";

    // Registers the page template under "Pages/" + LOAD_PATH and the templates of the squad and
    // DNA-inventory filter modals.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
