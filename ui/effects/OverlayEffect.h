#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// The base of the effects the effect manager shows above pages and modals.
class OverlayEffect : public platform::Component {
public:
    // Asks the effect manager to remove this effect.
    void Hide();
};

} // namespace Quorvela
