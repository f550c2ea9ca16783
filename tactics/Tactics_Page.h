#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class Slide;
class Tactics_Slide;

// The tactics page (MATCHES_TACTICS): the line-up slide, Tactics_Slide, and the advanced slide. Other screens
// open it with the page options IS_NEW_CARD (a boolean: a newly built player's 3D card is open above the
// page) and ORIGINAL_CARD_BEFORE_UPGRADE (the JSON object of a player before an upgrade, for the 3D card).
class Tactics_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Tactics_Page";
    static constexpr char IS_NEW_CARD[] = "is_new_card";
    static constexpr char ORIGINAL_CARD_BEFORE_UPGRADE[] = "orig_card_before_upgrade";

    Tactics_Slide* tactics = nullptr;
    // The advanced-tactics slide, TacticsAdvanced_Slide.
    Slide* advanced = nullptr;

    // Registers the page template under "Pages/" + LOAD_PATH and the templates of the tactics modals.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
