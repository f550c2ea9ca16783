#include "squad/PlayersDNAInventoryFilter_Modal.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void PlayersDNAInventoryFilter_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "PlayersDnaInventoryFilter_Modal", {860, 1100});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {860, 1100}, ShapeSprites::RoundedRect(860, 1100, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<PlayersDNAInventoryFilter_Modal>();
        modal->modalType = ModalType::PLAYERS_DNA_INVENTORY_FILTER;
        auto* panel = TemplateBlocks::Child(object, "dnaFilter", {820, 1060});
        modal->dnaFilter = panel->GetSceneObject().AddComponent<DNAFilter>();
        modal->dnaFilter->buttonReset =
            TemplateBlocks::Child(&panel->GetSceneObject(), "buttonReset", {360, 110}, {-200, -440})
                ->GetSceneObject()
                .AddComponent<PPMainButton>();
        modal->dnaFilter->buttonOkay =
            TemplateBlocks::Child(&panel->GetSceneObject(), "buttonOkay", {360, 110}, {200, -440})
                ->GetSceneObject()
                .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void PlayersDNAInventoryFilter_Modal::Setup(DNAFilter::Options options) {
    if (dnaFilter)
        dnaFilter->Setup(std::move(options));
}

void PlayersDNAInventoryFilter_Modal::OnEnable() {
    if (!dnaFilter)
        return;
    // The modal owns the panel, which owns this callback.
    dnaFilter->OnReturn = [this](const DNAFilter::Options& options) {
        if (OnReturn)
            OnReturn(options);
    };
}

void PlayersDNAInventoryFilter_Modal::OpenModalSound() {
    Modal::OpenModalSound();
    WidgetSound::Play(&SoundConfig::generalFilterOpen);
}

} // namespace Quorvela
