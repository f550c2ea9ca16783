#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The settings page (SETTINGS): the manager settings slide, then the account settings slide.
class Settings_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Settings_Page";
    enum class Slides { PlayerSettings = 1, GameSettings = 2 };

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
