/*
 * Hosts a DNA filter panel inside a modal and relays its result to the opener. The panel is
 * created with the template; Setup hands it the starting options, and OnEnable connects its return
 * callback to the modal's own.
 */
#include "squad/PlayersDNAInventoryFilter_Modal.h"

#include "research/dna/DNAFilterLayout.h"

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
        auto* root = TemplateBlocks::Root(parent, "PlayersDnaInventoryFilter_Modal", {860, 640});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {860, 640}, ShapeSprites::RoundedRect(860, 640, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<PlayersDNAInventoryFilter_Modal>();
        modal->modalType = ModalType::PLAYERS_DNA_INVENTORY_FILTER;
        modal->dnaFilter = DNAFilterLayout::Build(object, {0, 0}, true);
        object->SetActive(true);
        return object;
    });
}

void PlayersDNAInventoryFilter_Modal::Setup(DNAFilter::Options options) {
    if (dnaFilter)
        dnaFilter->Setup(std::move(options));
}

// The two callbacks share a name. The lambda looks up the modal's OnReturn when the panel reports,
// so an opener may assign it after the modal was enabled, and a result without an assigned
// callback is dropped.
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
