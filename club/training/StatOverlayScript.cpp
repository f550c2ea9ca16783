#include "club/training/StatOverlayScript.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void StatOverlayScript::Proceed() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_TRAINING_CALL,
        {WeakThis<StatOverlayScript>(), [this](const platform::Json& reply) { OnTraining(reply); }}, nullptr);
}

void StatOverlayScript::OnTraining(const platform::Json& reply) {
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return;
    if (auto* pages = PageManager::Instance()) {
        auto options = PageOptions::GetInstance(ANIMATE_OPTION, true);
        options->SetData(reply);
        pages->ShowPage(PageState::TRAINING_REPORT, options, false, 0);
    }
    PageManager::UnblockSliding();
    // Deactivated, the overlay is removed: it is made anew for every training.
    GetSceneObject().SetActive(false);
    GetSceneObject().Destroy();
}

} // namespace Quorvela
