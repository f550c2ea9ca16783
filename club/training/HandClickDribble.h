#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// The tutorial's tapping hand: each time it is shown it plays its press.
class HandClickDribble : public platform::Component {
public:
    static constexpr char ANIMATION[] = "handClickAnimation";

protected:
    void OnEnable() override;
};

} // namespace Quorvela
