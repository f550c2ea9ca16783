/*
 * Registers the picker's template and joins a card browser to a filter panel through one options
 * record. A change in the panel goes to the browser, which filters again, and then to
 * OnFilterUpdate. A tapped card goes to OnReturn, and the modal is then hidden.
 */
#include "research/dna/DNAPicker_Modal.h"

#include "model/DNAInfo.h"
#include "research/dna/DNAFilterLayout.h"
#include "research/dna/DNAScroller.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void DNAPicker_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "DnaPicker_Modal", {900, 1420});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {900, 1420}, ShapeSprites::RoundedRect(900, 1420, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<DNAPicker_Modal>();
        modal->modalType = ModalType::DNA_PICKER;
        modal->dnaScroller = DNAScroller::Build(object, {0, 330});
        // The picker re-filters at every change: the panel needs no Okay.
        modal->dnaFilter = DNAFilterLayout::Build(object, {0, -400}, false);
        // Activated last, once the browser and panel are in place.
        object->SetActive(true);
        return object;
    });
}

// The modal owns its browser and panel, which own these callbacks.
void DNAPicker_Modal::Setup(const std::vector<std::shared_ptr<DNAInfo>>& list, DNAFilter::Options options) {
    // Browser and panel both read this record, so a missing one is replaced by defaults before
    // either gets it.
    if (!options)
        options = std::make_shared<DNAFilter::FilterOptions>();
    if (dnaScroller) {
        // Already filters by the given options and draws the first page, so the list does not wait
        // for a change in the panel.
        dnaScroller->Setup(list, options);
        dnaScroller->OnDNACardClick = [this](std::shared_ptr<DNAInfo> record) {
            // The host gets the record before the picker is hidden.
            if (OnReturn)
                OnReturn(std::move(record));
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
        };
    }
    if (!dnaFilter)
        return;
    // The type is taken from the options as the host passed them, and locked before the panel is
    // set up with them.
    dnaFilter->LockPlayerType(options->playerType);
    dnaFilter->Setup(options);
    dnaFilter->OnFilterUpdated = [this](const DNAFilter::Options& updated) {
        // The browser is brought up to date first, so the host hears of the change when the new
        // list is already drawn.
        if (dnaScroller)
            dnaScroller->FilterAndShowList(updated);
        if (OnFilterUpdate)
            OnFilterUpdate(updated);
    };
}

} // namespace Quorvela
