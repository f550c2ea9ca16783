#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The pre-match page (MATCHES_NEXTMATCH_PREMATCH): a plain page with one slide, PreMatch_Slide.
class PreMatch_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "PreMatch_Page";

    // Registers the page template under "Pages/" + LOAD_PATH and the pitch template it shows.
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
