#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
}

namespace Quorvela {

// The shine that sweeps once over a kick-off button when the button's league changes. Nothing in the
// code calls it; a control or an animation event of the layout can.
class ButtonShine : public platform::Component {
public:
    platform::FadeGroup* shineObj = nullptr;
    int currentID = 1;

    void KickOffShine(int leagueID);
};

} // namespace Quorvela
