#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The inbox page (INBOX): a plain page with one slide, Inbox_Slide. Other screens may pass these
// options; the inbox itself reads none of them.
class Inbox_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Inbox_Page";
    static constexpr char OPTS_PLAYER_ID[] = "player_id";
    static constexpr char OPTS_CLUB_ID[] = "club_id";
    static constexpr char OPTS_CLUB_NAME[] = "club_name";

    // Registers the page template under "Pages/" + LOAD_PATH.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
