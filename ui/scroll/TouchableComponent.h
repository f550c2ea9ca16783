#pragma once
#include "platform/ui/Text.h"

namespace Quorvela {

// An invisible touch area: a text element without text that still takes touches over its rectangle.
class TouchableComponent : public platform::Text {
public:
    TouchableComponent() = default;
};

} // namespace Quorvela
