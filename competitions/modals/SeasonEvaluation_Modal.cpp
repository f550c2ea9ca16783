#include "competitions/modals/SeasonEvaluation_Modal.h"

#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void SeasonEvaluation_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "SeasonEvaluation_Modal", {900, 1200});
        auto* object = &root->GetSceneObject();
        auto* modal = object->AddComponent<SeasonEvaluation_Modal>();
        modal->modalType = ModalType::SEASON_EVALUATION;
        modal->labelModalHeader =
            TemplateBlocks::Caption(object, "labelModalHeader", {800, 80}, 44, {0, 520});
        modal->buttonClaim = TemplateBlocks::Child(object, "buttonClaim", {500, 130}, {0, -480})
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void SeasonEvaluation_Modal::OnEnable() {
    labelModalHeader->SetText(LocalizeHelper::Get("Game/Season evaluation"));
}

void SeasonEvaluation_Modal::Set(const platform::Json& data) {
    data_ = data;
    // The modal owns its button, which owns the callback.
    buttonClaim->Setup(LocalizeHelper::Get("Game/Claim") + "!", MainButtonColorPreset::ORANGE_IMPORTANT,
                       [this] { Claim(); });
}

void SeasonEvaluation_Modal::Claim() {
    const platform::Json* rewards = data_.is_object() ? JsonRead::Member(data_, "rewards") : nullptr;
    const auto after = OnAfterHideThis;
    ModalHelper::PopRewardsModal(rewards ? *rewards : platform::Json::array());
    // The reward modal replaced this one; its hide runs the opener's action.
    auto* modals = ModalManager::Instance();
    if (after && modals && modals->CurrentModal() &&
        modals->CurrentModal()->modalType == ModalType::REWARD_CHESTS)
        modals->OnHide = after;
}

void SeasonEvaluation_Modal::ActionAfter() {
    if (OnAfterHideThis)
        OnAfterHideThis();
}

} // namespace Quorvela
