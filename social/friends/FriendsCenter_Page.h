#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The friends centre (FANZONE_FRIENDS): the friends list, then the friend-bonus and gift slides.
class FriendsCenter_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FriendsCenter_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
