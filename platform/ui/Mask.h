#pragma once
#include "platform/engine/Component.h"

namespace platform {

// Clips everything below its object to the object's rect (the upright screen rectangle around it), for
// drawing and for pointer input. A graphic on the mask's own object is drawn unless told otherwise.
class Mask : public Component {
public:
    Mask() = default;
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

} // namespace platform
