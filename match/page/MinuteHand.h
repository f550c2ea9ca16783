#pragma once
#include "platform/engine/Component.h"

namespace platform {
class Image;
}

namespace Quorvela {

// One tick of the match clock: its colour tells a played, an overtime or an open minute.
class MinuteHand : public platform::Component {
public:
    platform::Image* minuteIndicator = nullptr;

    void SetIndicator(bool on, bool overtime);
};

} // namespace Quorvela
