/*
 * Gets a check box from PrepareWidget, sets it up with the caption fitted to its scale and
 * activates it only then, so it appears already filled in.
 */
#include "ui/controls/PPFormButtonCheckBox.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

platform::SceneObject* PPFormButtonCheckBox::Setup(const std::string& buttonText, bool startState,
                                                   std::function<void(bool)> OnButtonClickWithState) {
    auto* box = PrepareWidget(placed_);
    if (!box)
        return nullptr;
    box->Setup(buttonText, startState, std::move(OnButtonClickWithState), true);
    box->Activate();
    return &box->GetSceneObject();
}

} // namespace Quorvela
