#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <functional>
#include <vector>

namespace Quorvela {

class PPFormButtonCheckBox;

// Makes a row of check boxes act as one choice: a tap leaves exactly the tapped box ticked and reports
// it as ticked.
class PPFormButtonCheckBox_ToggleGroup : public platform::Component {
public:
    std::vector<PPFormButtonCheckBox*> _checkBoxes;
    std::vector<std::function<void()>> _onClickCheckboxAction;
    bool initialized = false;
    // The box index and its state.
    platform::Event<int, bool> OnToggleClicked;

    void Setup(std::vector<PPFormButtonCheckBox*> checkBoxes);
    void ActivateCheckbox(int index, bool signalChange);
    void DisableAllButIndex(int index);

protected:
    void OnDisable() override;

private:
    // The boxes' own click handling, put back when the group lets them go.
    std::vector<std::function<void()>> ownClicks_;
};

} // namespace Quorvela
