#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The next-match hub (MATCHES_NEXTMATCH): a plain page with one slide, NextMatch_Slide.
class NextMatch_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "NextMatch_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
