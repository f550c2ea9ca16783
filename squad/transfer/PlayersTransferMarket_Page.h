#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The transfer market (PLAYERS_TRANSFER_MARKET): a plain page with one slide, PlayersTransferMarket_Slide.
class PlayersTransferMarket_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PlayersTransferMarket_Page";

    // Registers the page template under "Pages/" + LOAD_PATH, the squad slot picker's and the value picker's.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
