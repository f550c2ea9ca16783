#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The sponsor mini-game page (MINIGAME_SPONSOR): a plain page holding the handshake negotiation.
class MinigameSponsor_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "MinigameSponsor_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
