/*
 * Adds a developer page entry that opens the build assistant modal and wires both of its answers
 * to log lines, so its flow can be tried on its own.
 */
#include "research/buildchamber/AssistantDevActions.h"

#include "research/buildchamber/BuildChamberAssistant_Modal.h"
#include "ui/devpages/DevPageActions.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"

namespace Quorvela {

void AssistantDevActions::Install() {
    DevPageActions::Add("Build assistant", [] { OpenAssistant(); });
}

void AssistantDevActions::OpenAssistant() {
    auto* modals = ModalManager::Instance();
    auto* modal =
        modals
            ? dynamic_cast<BuildChamberAssistant_Modal*>(modals->SetModal(ModalType::BUILD_CHAMBER_ASSISTANT))
            : nullptr;
    // A null manager and a modal of some other type both end up as a null pointer here.
    if (!modal)
        return;
    // Set before Show, and bound to a weak reference because the lambda holds the modal as a raw
    // pointer.
    modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<BuildChamberAssistant_Modal>(), [modal] {
        modal->OnReturnManual = [](const auto*, bool isGK) {
            platform::Log::Info(std::string("assistant: manual build, goalkeeper ") + (isGK ? "yes" : "no"));
        };
        modal->OnReturnSuggested = [](const std::string& position) {
            platform::Log::Info("assistant: suggested build for " + position);
        };
    });
    modals->Show();
}

} // namespace Quorvela
