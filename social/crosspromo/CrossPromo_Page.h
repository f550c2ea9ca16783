#pragma once
#include "ui/navigation/GamePage.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class CrossPromoTemplate;

// The cross-promotion page (CROSS_PROMO): a plain page with one slide, CrossPromoCodes_Slide.
class CrossPromo_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "CrossPromo_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
    // One game card under the parent.
    static CrossPromoTemplate* BuildCard(platform::SceneObject* parent);
};

} // namespace Quorvela
