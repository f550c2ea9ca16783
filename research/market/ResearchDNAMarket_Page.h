#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The DNA market (RESEARCH_DNA_MARKET): one slide, ResearchDNAMarket_Slide, with the tier slider, the
// case piles, the canister picture drawn by a camera of its own, the offers, the goodwill bar and the
// tutorial's reduced view.
class ResearchDNAMarket_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ResearchDNAMarket_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
