#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children side by side from left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

} // namespace platform
