#include "tactics/live/LiveTactics_Modal.h"

#include "match/controller/MatchController.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void LiveTactics_Modal::SetLiveTactics(MatchController* controller, bool reset) {
    controllerPrivate =
        controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    if (!reset || !resetPanel)
        return;
    resetPanel->SetActive(true);
    platform::Tweens::DelayedCall(
        RESET_NOTICE_SECONDS, [this] { resetPanel->SetActive(false); },
        platform::Weak<void>(WeakThis<LiveTactics_Modal>()));
}

void LiveTactics_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
        root->Stretch();
        auto* object = &root->GetSceneObject();
        object->SetActive(false);
        object->AddComponent<platform::FadeGroup>();
        auto* modal = object->AddComponent<LiveTactics_Modal>();
        modal->modalType = ModalType::LIVE_MATCH_TACTICS;
        modal->resetPanel = &platform::RectTransform::Create("resetPanel", object)->GetSceneObject();
        modal->resetPanel->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
