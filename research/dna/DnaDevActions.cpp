/*
 * Registers two developer buttons that open the DNA picker and the DNA card modal on the club's
 * loaded strands. Both go through WithStrands, which posts the inventory call, checks the reply
 * and lets DNAManager turn it into records before the button's own callback runs. That callback
 * selects its modal, hangs the set-up on OnBeforeShow and calls Show last, so the hook is in place
 * when showing begins.
 */
#include "research/dna/DnaDevActions.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "model/DNAManager.h"
#include "research/DNAFilter.h"
#include "research/dna/DNACardInfo_Modal.h"
#include "research/dna/DNAPicker_Modal.h"
#include "ui/devpages/DevPageActions.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

using platform::Json;

// The test page keeps its picker's filter for the run, as a host screen keeps its own.
DNAFilter::Options& PickerOptions() {
    // The pointer can be null here, so OpenPicker fills it before use.
    return platform::Singleton<DNAFilter::Options>([](auto& options) { options.reset(); });
}

} // namespace

void DnaDevActions::Install() {
    DevPageActions::Add("DNA picker", [] { OpenPicker(); });
    DevPageActions::Add("DNA card", [] { OpenCard(); });
}

void DnaDevActions::WithStrands(std::function<void(const std::vector<std::shared_ptr<DNAInfo>>&)> open) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // This weak handle is the owner of both the reply handler and the list callback, which ties
    // them to the modal layer's life.
    auto owner = modals->WeakThis<ModalManager>();
    APICallManager::Instance().Post(
        INVENTORY_CALL,
        {owner,
         [owner, open](const Json& reply) {
             // An error entry outweighs data: a reply that has both gives null here, and no modal
             // opens.
             const Json* data = reply.is_object() && !JsonRead::Present(reply, "error")
                                    ? JsonRead::Present(reply, "data")
                                    : nullptr;
             const Json* strands = data && data->is_object() ? JsonRead::Present(*data, "dna") : nullptr;
             if (!strands)
                 return;
             // A standard exception thrown during this call becomes a logged warning instead of
             // leaving the reply handler.
             try {
                 DNAManager::GetDNAList(
                     *strands,
                     {owner, [open](const std::vector<std::shared_ptr<DNAInfo>>& list) { open(list); }});
             } catch (const std::exception& failure) {
                 platform::Log::Warning(std::string("DNA test buttons: the strands are unreadable: ") +
                                        failure.what());
             }
         }},
        nullptr);
}

void DnaDevActions::OpenPicker() {
    WithStrands([](const std::vector<std::shared_ptr<DNAInfo>>& list) {
        auto* modals = ModalManager::Instance();
        auto* modal =
            modals ? dynamic_cast<DNAPicker_Modal*>(modals->SetModal(ModalType::DNA_PICKER)) : nullptr;
        if (!modal)
            return;
        auto& options = PickerOptions();
        // Created only when missing, so a later opening hands the picker the same object, with the
        // filter it was left with.
        if (!options)
            options = std::make_shared<DNAFilter::FilterOptions>();
        // The list is captured by value, since the hook must not depend on a reference that lasts
        // only for this callback.
        modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<DNAPicker_Modal>(), [modal, list] {
            modal->Setup(list, PickerOptions());
            modal->OnReturn = [](std::shared_ptr<DNAInfo> picked) {
                if (picked)
                    platform::Log::Info("DNA picked: " + std::to_string(picked->ID));
            };
        });
        modals->Show();
    });
}

void DnaDevActions::OpenCard() {
    WithStrands([](const std::vector<std::shared_ptr<DNAInfo>>& list) {
        std::shared_ptr<DNAInfo> owned;
        for (const auto& record : list)
            if (record && record->Available > 0) {
                // With Available values 0, 0, 2, 1 the third record is taken, and the modal gets a
                // separate object from the one in the list.
                owned = record->Clone();
                break;
            }
        auto* modals = ModalManager::Instance();
        // Tested before SetModal, so a club without any copy leaves the selected modal as it was.
        if (!owned || !modals)
            return;
        auto* modal = dynamic_cast<DNACardInfo_Modal*>(modals->SetModal(ModalType::DNA_CARD_INFO));
        if (!modal)
            return;
        auto self = modal->WeakThis<DNACardInfo_Modal>();
        modals->OnBeforeShow = platform::OwnedCallback<>(self, [modal, owned] {
            modal->Setup(owned);
            modal->OnSell = [] {};
        });
        modals->OnBeforeHide = platform::OwnedCallback<>(self, [modal] { modal->HideCanister(); });
        modals->Show();
    });
}

} // namespace Quorvela
