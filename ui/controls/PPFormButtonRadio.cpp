/*
 * Gets a radio button from PrepareWidget, sets it up, which also joins it to the group, and
 * activates it last, so it appears with caption and circle drawn.
 */
#include "ui/controls/PPFormButtonRadio.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

platform::SceneObject*
PPFormButtonRadio::Setup(const std::string& buttonText,
                         const std::shared_ptr<PPFormButtonRadioController>& toggleController,
                         std::function<void()> OnClickCallback) {
    auto* radio = PrepareWidget(placed_);
    if (!radio)
        return nullptr;
    radio->Setup(buttonText, toggleController, std::move(OnClickCallback));
    radio->Activate();
    return &radio->GetSceneObject();
}

} // namespace Quorvela
