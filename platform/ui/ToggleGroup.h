#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <vector>

namespace platform {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, the one that is on stays on
// when clicked.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (raising their events when asked).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Weak<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

} // namespace platform
