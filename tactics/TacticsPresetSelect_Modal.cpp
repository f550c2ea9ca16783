#include "tactics/TacticsPresetSelect_Modal.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Quorvela {

void TacticsPresetSelect_Modal::SetContent(std::vector<std::vector<FieldPositions>> formations,
                                           std::vector<std::vector<std::int64_t>> lineUps, int totalPlayers) {
    formations_ = std::move(formations);
    lineUps_ = std::move(lineUps);
    totalPlayers_ = totalPlayers;
}

void TacticsPresetSelect_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
        root->Stretch();
        auto* object = &root->GetSceneObject();
        object->AddComponent<platform::FadeGroup>();
        object->AddComponent<TacticsPresetSelect_Modal>()->modalType = ModalType::TACTICS_PRESET_SELECT;
        return object;
    });
}

} // namespace Quorvela
