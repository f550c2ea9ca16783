#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The recharger (RESEARCH_RECHARGER): a plain page with one slide, ResearchRecharger_Slide.
class ResearchRecharger_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ResearchRecharger_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
