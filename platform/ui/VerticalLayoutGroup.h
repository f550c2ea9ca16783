#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children one below the other from the top.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

} // namespace platform
