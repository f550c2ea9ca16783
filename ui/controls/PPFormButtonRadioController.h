#pragma once
#include "platform/engine/Weak.h"

#include <functional>
#include <vector>

namespace Quorvela {

class FormButtonRadio_Poolable;

// One group of radio buttons, owned by the screen that makes it (held in a shared pointer, which the
// buttons of the group only observe). Selecting a button fills its circle, empties the others, ticks
// and, when asked, raises OnValueSet with the selected index.
class PPFormButtonRadioController {
public:
    std::function<void(int)> OnValueSet;
    // In the order assigned; a button assigned twice is listed twice.
    std::vector<platform::Weak<FormButtonRadio_Poolable>> assignedButtons;

    int SelectedIndex() const { return selectedIndex_; }

    void Assign(FormButtonRadio_Poolable* button);
    // Removes the button's first entry.
    void Unassign(FormButtonRadio_Poolable* button);
    void UnassignAll() { assignedButtons.clear(); }
    // Stops without a change, a tick or a signal at the first entry whose button is gone.
    void SetToggle(FormButtonRadio_Poolable* button, bool signalChange);
    // The button at the index; an index outside the group is ignored.
    void SetSelectedIndex(int index, bool signalChange);
    // Selects the button at the index and signals it; an index outside the group is ignored.
    void SetStartTogglePosition(int index);

private:
    int selectedIndex_ = 0;
};

} // namespace Quorvela
