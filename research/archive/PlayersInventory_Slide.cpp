/*
 * Runs the DNA inventory screen: enabling it requests the player's strands, prepares the machine
 * clip and wires the list and filter button, and disabling it tears the video side down. The reply
 * is turned into DNAInfo objects by DNAManager, and only then does the scroller receive the list
 * and the loading overlay go away. The chosen filter is kept in DataManager rather than in the
 * slide, so it outlives the slide and is applied again on the next load. Both modals follow one
 * order: select the modal, attach the callbacks, then show it.
 */
#include "research/archive/PlayersInventory_Slide.h"

#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/DNAManager.h"
#include "research/dna/DNACardInfo_Modal.h"
#include "research/dna/DNAScroller.h"
#include "session/DataManager.h"
#include "squad/PlayersDNAInventoryFilter_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/audio/VideoPlayer.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RawImage.h"

namespace Quorvela {

using platform::Json;

PlayersInventory_Slide::PlayersInventory_Slide()
    : machineVideoPlayer(std::make_unique<platform::VideoPlayer>()) {}
PlayersInventory_Slide::~PlayersInventory_Slide() = default;

std::string PlayersInventory_Slide::GetSlideName() {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/DNA Inventory"));
}

// The pointer form of any_cast yields null instead of throwing when nothing, or another type, is
// stored. Callers must therefore accept null: the list setup replaces it with default options,
// while the filter modal is handed it unchanged.
DNAFilter::Options PlayersInventory_Slide::SavedFilter() {
    auto& stored = DataManager::Instance().PageDNAInventoryFilterOptions;
    if (const auto* options = std::any_cast<DNAFilter::Options>(&stored))
        return *options;
    return nullptr;
}

void PlayersInventory_Slide::OnEnable() {
    Slide::OnEnable();
    ShowLoadingOverlay();
    if (mainCanvasGroup)
        mainCanvasGroup->SetAlpha(0);
    SetupVideoRT();
    LoadData();
    if (dnaScroller) {
        // Scrolling the list is what starts the machine clip; scrolls that come before the clip is
        // prepared are ignored.
        dnaScroller->OnGroupScroll = [this] {
            if (machineVideoPlayer->IsPrepared())
                machineVideoPlayer->Play();
        };
        dnaScroller->OnDNACardClick = [this](std::shared_ptr<DNAInfo> dna) { OpenDNACard(std::move(dna)); };
    }
    if (buttonFilter) {
        auto* graphics = &buttonFilter->GetSceneObject();
        buttonFilter->OnButtonDown = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, true); };
        buttonFilter->OnButtonUp = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, false); };
        buttonFilter->OnButtonClick = [this] { OpenFilter(); };
    }
}

void PlayersInventory_Slide::OnDisable() {
    // The subscription is dropped before the texture is released, because its handler hands that
    // texture to the image. SetupVideoRT creates a new texture on the next enable.
    prepared_ = {};
    machineVideoPlayer->Stop();
    if (machineRenderTexture) {
        machineRenderTexture->Release();
        machineRenderTexture.reset();
    }
    Slide::OnDisable();
}

void PlayersInventory_Slide::SetupVideoRT() {
    machineRenderTexture = platform::RenderTexture::Create(VIDEO_SIZE, VIDEO_SIZE, 16, "DNAMachineVideo");
    machineVideoPlayer->SetClip(MACHINE_CLIP);
    // Subscribing comes before Prepare, so a Prepared event cannot be missed however quickly the
    // clip becomes ready.
    prepared_ = machineVideoPlayer->Prepared.Subscribe([this] {
        if (machineRawImage) {
            machineRawImage->SetTexture(machineRenderTexture);
            machineRawImage->SetEnabled(true);
        }
        LeanTweenHelper::FadeInContent(videoCanvasGroup);
    });
    machineVideoPlayer->Prepare();
}

void PlayersInventory_Slide::LoadData() {
    APICallManager::Instance().Post(
        INVENTORY_CALL,
        {WeakThis<PlayersInventory_Slide>(), [this](const Json& reply) { OnGetDataSuccess(reply); }},
        nullptr);
}

// A reply that is no object, carries an error, or lacks a "dna" array starts no lookup. An empty
// array still goes to DNAManager.
void PlayersInventory_Slide::OnGetDataSuccess(const Json& reply) {
    const Json* data =
        reply.is_object() && !JsonRead::Present(reply, "error") ? JsonRead::Present(reply, "data") : nullptr;
    const Json* strands = data && data->is_object() ? JsonRead::Present(*data, "dna") : nullptr;
    bool asked = false;
    if (strands && strands->is_array()) {
        try {
            DNAManager::GetDNAList(
                *strands,
                {WeakThis<PlayersInventory_Slide>(),
                 [this](const std::vector<std::shared_ptr<DNAInfo>>& list) {
                     auto options = SavedFilter();
                     if (dnaScroller)
                         dnaScroller->Setup(list,
                                            options ? options : std::make_shared<DNAFilter::FilterOptions>());
                     HideLoadingOverlay();
                     LeanTweenHelper::FadeInContent(mainCanvasGroup);
                 }});
            // Reached only if GetDNAList did not throw. From then on the list callback is
            // responsible for hiding the overlay; in every other case it is hidden below, so a bad
            // reply does not leave the loading state up.
            asked = true;
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("DNA inventory: the strands are unreadable: ") +
                                   failure.what());
        }
    }
    if (!asked)
        HideLoadingOverlay();
    // Runs for failed replies too, and does not wait for the list.
    FirstVisit();
}

void PlayersInventory_Slide::FirstVisit() {
    if (!PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_INVENTORY_FIRST_VISIT))
        return;
    // Marked before the modal is looked up, so the introduction counts as seen even when there is
    // no FeedbackModal instance.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_INVENTORY_FIRST_VISIT);
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                            LocalizeHelper::Get("Staff/Staff_modals/firstvisit_inventory"),
                            StaffType::DNA_SPECIALIST, false);
}

void PlayersInventory_Slide::OpenFilter() {
    auto* modals = ModalManager::Instance();
    auto* modal = modals ? dynamic_cast<PlayersDNAInventoryFilter_Modal*>(
                               modals->SetModal(ModalType::PLAYERS_DNA_INVENTORY_FILTER))
                         : nullptr;
    // Null covers both a missing modal manager and a modal of another type, since dynamic_cast on
    // a pointer gives null for a mismatch.
    if (!modal)
        return;
    modals->OnBeforeShow = platform::OwnedCallback<>(WeakThis<PlayersInventory_Slide>(), [this, modal] {
        modal->Setup(SavedFilter());
        modal->OnReturn = [this](const DNAFilter::Options& options) {
            // Null options are stored as well but leave the visible list as it is. SavedFilter
            // then finds an Options holding null and returns it, so the next load falls back to
            // default options.
            DataManager::Instance().PageDNAInventoryFilterOptions = options;
            if (dnaScroller && options)
                dnaScroller->FilterAndShowList(options);
        };
    });
    modals->Show();
}

void PlayersInventory_Slide::OpenDNACard(std::shared_ptr<DNAInfo> dna) {
    auto* modals = ModalManager::Instance();
    auto* modal =
        modals ? dynamic_cast<DNACardInfo_Modal*>(modals->SetModal(ModalType::DNA_CARD_INFO)) : nullptr;
    if (!modal || !dna)
        return;
    // The flag is shared because both callbacks run after this method's locals may be gone: OnSell
    // sets it and the hide callback reads it. Each opening gets its own flag, so a sale in one
    // card never triggers a reload when a later card closes.
    auto sold = std::make_shared<bool>(false);
    auto self = WeakThis<PlayersInventory_Slide>();
    modals->OnBeforeShow = platform::OwnedCallback<>(self, [modal, dna, sold] {
        modal->Setup(dna);
        modal->OnSell = [sold] { *sold = true; };
    });
    // The canister is hidden on every close, while the reload waits for a sale, so closing a card
    // without selling leaves the list untouched.
    modals->OnBeforeHide = platform::OwnedCallback<>(self, [modal, sold] {
        modal->HideCanister();
        // A modal that led to another page (the build chamber) leaves that page alone.
        if (*sold)
            if (auto* pages = PageManager::Instance();
                pages && pages->CurrentPageInfo().PageState == PageState::PLAYERS_INVENTORY)
                pages->ReloadPage();
    });
    modals->Show();
}

} // namespace Quorvela
