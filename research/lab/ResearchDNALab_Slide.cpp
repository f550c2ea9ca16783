/*
 * Runs the lab screen from loading through picking, merging and claiming. OnEnable prepares views,
 * texts and listeners, then LoadData asks the server; the reply passes through OnLabReply and
 * ApplyStrands, and through ApplyMerge if a merge is running, which set the view mode that
 * OnDNALabDataLoaded puts on screen. Slot changes arrive through the data's change event and
 * refresh the merge button and the canister. A merge leads to the countdown, its end to the claim
 * view, and a successful claim starts over with a new load. The data's slots, countdownSeconds and
 * upgradeRowId carry the state between these steps.
 */
#include "research/lab/ResearchDNALab_Slide.h"

#include "research/lab/DnaButonHighlighterBehaviour.h"
#include "research/lab/LeanCanvasFader.h"
#include "research/lab/LeanScaler.h"
#include "research/lab/ResearchDNALab_Page.h"
#include "research/lab/SelectDNAButton.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAInfo.h"
#include "model/DNAManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/visuals/Canister.h"
#include "ui/visuals/FloatWobble.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <map>

namespace Quorvela {
namespace {

using platform::Json;

std::string Caps(const std::string& term) {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get(term));
}

void SetShown(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The setting lives on the placed prefab, so a call made before one is placed has no effect.
void Interactable(PPMainButton* button, bool on) {
    if (auto* placed = button ? button->PlacedPrefab() : nullptr)
        placed->SetIsInteractable(on);
}

} // namespace

std::string ResearchDNALab_Slide::GetSlideName() {
    return Caps("Players/DNA Lab");
}

// Gives the reply's "data" part, or null when the reply is not an object, carries an error or has
// no data. The callers treat null as a refusal.
const Json* ResearchDNALab_Slide::DataOf(const Json& reply) {
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    return JsonRead::Present(reply, "data");
}

void ResearchDNALab_Slide::OnEnable() {
    Slide::OnEnable();
    // Stays off until the reply shows that strands can be picked.
    ToggleResetColliders(false);
    if (questionMarkImage) {
        questionMarkFader = questionMarkImage->GetSceneObject().GetComponent<LeanCanvasFader>();
        questionMarkScaler = questionMarkImage->GetSceneObject().GetComponent<LeanScaler>();
    }
    // Covers the screen until a reply has been handled; OnDNALabDataLoaded or the general error
    // view takes it away again.
    ShowLoadingOverlay();
    if (auto* d = currentDNALabData) {
        d->headerDnaMergeString = Caps("Players/DNA Lab header text");
        d->addDnaString = Caps("Players/Add DNA");
        d->replaceDnaString = LocalizeHelper::Get("Misc/Replace");
        d->remainingToMergeStrandString = LocalizeHelper::Get("Players/strand(s) needed to upgrade");
        d->upgradesToString = LocalizeHelper::Get("Players/Upgrade to");
        d->claimDnaString = Caps("Players/Claim DNA Upgrade");
        d->dnaUpgradeReadyInString = Caps("Players/DNA upgrade ready in");
        d->generalErrorHeaderString = LocalizeHelper::Get("Game/Error/An Error occured when loading");
        d->generalErrorDescriptionString = LocalizeHelper::Get("Game/Error/Sorry");
        d->tryAgainString = LocalizeHelper::Get("Misc/Try Again");
        d->notEnoughDNAErrorHeaderString = Caps("Players/Not enough DNA strands in inventory");
        d->notEnoughDNAErrorDescriptionString =
            LocalizeHelper::Get("Players/Need at least 6 strands of same rarity");
        d->goToDNAMarketString = Caps("Players/Go to DNA Market");
        d->ExcludedRarity = excludedRarity;
    }
    auto* pages = PageManager::Instance();
    // Without a page manager the shared PageOptions instance is asked instead; if there are no
    // options at all, the player ID becomes 0.
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    playerID = options ? options->GetLong(ResearchDNALab_Page::PLAYER_ID, 0) : 0;
    currentNumberOfStrands = 0;
    SetShown(mainView, true);
    if (mainButtonsView)
        mainButtonsFader = mainButtonsView->GetComponent<LeanCanvasFader>();
    if (headerLabel && currentDNALabData)
        headerLabel->SetText(currentDNALabData->headerDnaMergeString);
    if (mergeButton) {
        // The count was just set to 0, so the label asks for the full number of strands. The
        // button is off as well as grey until UpdateMergeButton finds every slot filled.
        mergeButton->Setup(
            Extensions::ReplaceAll(LocalizeHelper::Get("Players/strand(s) needed to upgrade"), "[amount]",
                                   std::to_string(maxNumberOfStrands - currentNumberOfStrands)),
            MainButtonColorPreset::GREY_DISABLED, [this] { MergeStrands(); });
        Interactable(mergeButton, false);
    }
    if (resetButton)
        resetButton->Setup("", [this] { ResetDNAStrands(); });
    if (upgradesToText)
        upgradesToText->SetText(LocalizeHelper::Get("Players/Upgrade to"));

    SetShown(generalErrorView, false);
    if (generalErrorHeaderText)
        generalErrorHeaderText->SetText(LocalizeHelper::Get("Game/Error/An Error occured when loading"));
    if (generalErrorDescriptionText)
        generalErrorDescriptionText->SetText(LocalizeHelper::Get("Game/Error/Sorry"));
    // Trying again asks the page manager for this same page instead of repeating the failed
    // request.
    if (generalErrorButton)
        generalErrorButton->Setup(LocalizeHelper::Get("Misc/Try Again"), [] {
            if (auto* manager = PageManager::Instance())
                manager->ShowPage(PageState::RESEARCH_DNA_LAB, true);
        });
    SetShown(notEnoughDNAErrorView, false);
    if (notEnoughDNAHeaderText)
        notEnoughDNAHeaderText->SetText(Caps("Players/Not enough DNA strands in inventory"));
    if (notEnoughDNADescriptionText)
        notEnoughDNADescriptionText->SetText(
            LocalizeHelper::Get("Players/Need at least 6 strands of same rarity"));
    if (notEnoughDNAErrorButton)
        notEnoughDNAErrorButton->Setup(Caps("Players/Go to DNA Market"), [] {
            if (auto* manager = PageManager::Instance())
                manager->ShowPage(PageState::RESEARCH_DNA_MARKET, true);
        });

    if (waitingForUpgradeView)
        waitingForUpgradeFader = waitingForUpgradeView->GetComponent<LeanCanvasFader>();
    SetShown(waitingForUpgradeView, false);
    if (_countdownToClaim) {
        _countdownToClaim->LeadingZeros = false;
        _countdownToClaim->hideOnZero = true;
        _countdownToClaim->SetSplitterText("", LocalizeHelper::Get("Misc/Time/hours.abbr") + "  ",
                                           LocalizeHelper::Get("Misc/Time/minutes.abbr") + " ",
                                           LocalizeHelper::Get("Misc/Time/seconds.abbr"));
        // The countdown reports elapsed time, not time left; WriteWaitingText does the
        // subtraction. Both subscriptions are kept as members so that OnDisable can end them.
        countdownUpdate_ = _countdownToClaim->OnCountdownUpdate.Subscribe(
            [this](float elapsed) { WriteWaitingText(elapsed); });
        countdownEnd_ =
            _countdownToClaim->OnCountdownEnd.Subscribe([this](float seconds) { ShowClaimView(seconds); });
    }
    if (claimCanisterView)
        claimDNAFader = claimCanisterView->GetComponent<LeanCanvasFader>();
    SetShown(claimCanisterView, false);
    if (claimButton)
        claimButton->Setup(Caps("Players/Claim DNA Upgrade"), MainButtonColorPreset::ORANGE_IMPORTANT,
                           [this] { ClaimUpgradedDNAStrand(); });

    if (currentDNALabData) {
        // Replaces the filter of an earlier visit before the slots are initialized with the data.
        currentDNALabData->FilterOptions = DNALabData::FreshFilter();
        for (int i = 0; i < maxNumberOfStrands; ++i)
            if (selectDNAButtons[i])
                selectDNAButtons[i]->Initialize(i, currentDNALabData);
        // Both listeners count filled slots, which works because the data sets every filled flag
        // before it raises the event. The handles are kept for OnDisable; without the removal
        // there, each new visit would add the pair once more.
        mergeHandle_ = currentDNALabData->onCurrentDataUpdated.Add([this] { UpdateMergeButton(); });
        upgradesHandle_ = currentDNALabData->onCurrentDataUpdated.Add([this] { UpdateUpgradesToView(); });
    }
    Alerts::ForcedAlertRemove(Alerts::AlertType::DNA_LAB);
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::DNA_LAB_FIRST_VISIT))
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::DNA_LAB_FIRST_VISIT);
    // Comes last, so that views, listeners and countdown are ready however soon the reply arrives.
    LoadData();
}

// Undoes the registrations made in OnEnable: the two data listeners by handle, the two countdown
// subscriptions by reset.
void ResearchDNALab_Slide::OnDisable() {
    if (currentDNALabData) {
        currentDNALabData->onCurrentDataUpdated.Remove(mergeHandle_);
        currentDNALabData->onCurrentDataUpdated.Remove(upgradesHandle_);
    }
    mergeHandle_ = upgradesHandle_ = 0;
    countdownUpdate_.Reset();
    countdownEnd_.Reset();
}

// Reads the lab's whole state from the server. It runs when the page opens, after a claim, and as
// the step handed over for a lost merge or claim reply, so what follows must cope with any view
// mode.
void ResearchDNALab_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{{ResearchDNALab_Page::PLAYER_ID, std::to_string(playerID)}}, GET_LAB_CALL,
        {WeakThis<ResearchDNALab_Slide>(), [this](const Json& reply) { OnLabReply(reply); }},
        {WeakThis<ResearchDNALab_Slide>(), [this](const std::string&) { ShowGeneralErrorView(); }});
}

// Checks the reply in steps: a refusal or missing "dna" ends in the error view, while missing
// "upgrades" is passed on as null for ApplyStrands to handle.
void ResearchDNALab_Slide::OnLabReply(const Json& reply) {
    const Json* data = DataOf(reply);
    if (!data) {
        // A refused reply is an error, not a screen without its slots.
        ShowGeneralErrorView();
        return;
    }
    const Json* dna = data->is_object() ? JsonRead::Present(*data, "dna") : nullptr;
    if (!dna) {
        ShowGeneralErrorView();
        return;
    }
    // The rows are copied because the strand list comes back through a callback, which must not
    // depend on the reply still being alive.
    std::optional<Json> upgrades;
    if (const Json* rows = JsonRead::Present(*data, "upgrades"))
        upgrades = *rows;
    try {
        DNAManager::GetDNAList(*dna, {WeakThis<ResearchDNALab_Slide>(),
                                      [this, upgrades](const std::vector<std::shared_ptr<DNAInfo>>& strands) {
                                          ApplyStrands(strands, upgrades ? &*upgrades : nullptr);
                                      }});
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("DNA lab: the strands are unreadable: ") + failure.what());
        ShowGeneralErrorView();
    }
}

// Chooses between a running merge and free picking. A running merge wins, and then the player's
// own strand list is not used.
void ResearchDNALab_Slide::ApplyStrands(const std::vector<std::shared_ptr<DNAInfo>>& strands,
                                        const Json* upgrades) {
    if (!upgrades) {
        HideLoadingOverlay();
        return;
    }
    // Takes the first row that is an object, has "ready_in" and lists exactly as many strands as
    // there are slots. A row with five strands, for instance, is passed over and the search goes
    // on.
    const Json* running = nullptr;
    if (upgrades->is_array())
        for (const auto& row : *upgrades) {
            if (!row.is_object() || !JsonRead::Has(row, "ready_in"))
                continue;
            const Json* formatted = JsonRead::Present(row, "formatted_dnas");
            if (formatted && formatted->is_array() && formatted->size() == maxNumberOfStrands) {
                // The row that counted, wherever it stands in the list.
                running = &row;
                break;
            }
        }
    if (!running) {
        // Filtering erases entries, so it works on a copy of the caller's list.
        auto list = strands;
        FilterDNAInfoList(list);
        if (!list.empty() && currentDNALabData) {
            currentDNALabData->InitializeData(list);
            // Emptying the slots raises the change event, which sets the merge button back to the
            // full missing count and puts away a canister left from before.
            currentDNALabData->SetCurrentButtonDnaInfos({});
            _pageViewMode = DNA_LAB_VIEW_MODE::PICK_DNA;
        } else {
            _pageViewMode = DNA_LAB_VIEW_MODE::NOT_ENOUGH_DNA;
        }
        OnDNALabDataLoaded();
        return;
    }
    // The pointer leads into the caller's list, so the row is copied before the callback below
    // captures it.
    const Json row = *running;
    try {
        DNAManager::GetDNAList(row.at("formatted_dnas"),
                               {WeakThis<ResearchDNALab_Slide>(),
                                [this, row](const std::vector<std::shared_ptr<DNAInfo>>& merging) {
                                    ApplyMerge(row, merging);
                                }});
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("DNA lab: the merging strands are unreadable: ") + failure.what());
        ShowGeneralErrorView();
    }
}

// Turns a running merge into slots and a view mode. The row is read first, so an unreadable one
// leads to the error view before any slot is changed.
void ResearchDNALab_Slide::ApplyMerge(const Json& row, const std::vector<std::shared_ptr<DNAInfo>>& merging) {
    try {
        std::int64_t readyIn = 0;
        JsonRead::Field(row, "ready_in", readyIn);
        // Kept for ClaimUpgradedDNAStrand, which sends it to say which merge is claimed.
        JsonRead::Field(row, "upgrade_row_id", upgradeRowId);
        // The value is the number of seconds left: 90 shows the countdown from 90, while 0 or less
        // goes straight to the claim view.
        if (readyIn >= 1) {
            countdownSeconds = readyIn;
            _pageViewMode = DNA_LAB_VIEW_MODE::MERGING;
        } else {
            _pageViewMode = DNA_LAB_VIEW_MODE::CLAIM;
        }
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("DNA lab: the running merge is unreadable: ") + failure.what());
        ShowGeneralErrorView();
        return;
    }
    // Strands the cache does not know leave their slots empty.
    DNALabData::Slots slots{};
    // Bounded by both sizes, because the strand list may be shorter or longer than the six slots.
    for (std::size_t i = 0; i < merging.size() && i < slots.size(); ++i)
        slots[i] = merging[i];
    // Raises the change event, so with every slot filled the canister of the running merge appears
    // without further work here.
    if (currentDNALabData)
        currentDNALabData->SetCurrentButtonDnaInfos(slots);
    OnDNALabDataLoaded();
}

// Keeps only strands of a rarity the player holds enough of for a whole merge. Copies are summed
// over all strands of that rarity, since a merge may mix different strands.
void ResearchDNALab_Slide::FilterDNAInfoList(std::vector<std::shared_ptr<DNAInfo>>& list) {
    std::map<int, int> available;
    for (const auto& strand : list)
        if (strand)
            available[static_cast<int>(strand->Rarity)] += strand->Available;
    // With six slots, two strands of one rarity with 4 and 2 available add up to 6 and both stay;
    // with 4 and 1 the sum is 5 and both go. Null entries go too.
    std::erase_if(list, [&](const auto& strand) {
        return !strand || available[static_cast<int>(strand->Rarity)] <= maxNumberOfStrands - 1;
    });
}

void ResearchDNALab_Slide::SetSlotsInteractable(bool interactable) {
    for (auto* slot : selectDNAButtons)
        if (slot)
            slot->SetInteractable(interactable);
}

void ResearchDNALab_Slide::ToggleResetColliders(bool on) {
    for (auto* object : resetHighlightingColliders)
        SetShown(object, on);
}

// Puts the chosen view mode on screen. The modes set only the views they need and build on what
// OnEnable or ShowMainView prepared, so a new view has to be hidden there as well.
void ResearchDNALab_Slide::OnDNALabDataLoaded() {
    switch (_pageViewMode) {
    case DNA_LAB_VIEW_MODE::PICK_DNA:
        SetShown(mainButtonsView, true);
        SetShown(waitingForUpgradeView, false);
        ToggleResetColliders(true);
        SetShown(notEnoughDNAErrorView, false);
        break;
    // Everything that belongs to the lab is hidden, leaving the message with its button to the
    // market.
    case DNA_LAB_VIEW_MODE::NOT_ENOUGH_DNA:
        for (auto* view : {upgradesToView, mainView, mainButtonsView, waitingForUpgradeView,
                           claimCanisterView, generalErrorView})
            SetShown(view, false);
        SetShown(notEnoughDNAErrorView, true);
        break;
    case DNA_LAB_VIEW_MODE::MERGING:
        SetShown(mainButtonsView, false);
        SetShown(waitingForUpgradeView, true);
        // The strands of a running merge are fixed, so the slots take no taps until ShowMainView
        // switches them on again.
        SetSlotsInteractable(false);
        StartCountdown();
        ToggleResetColliders(false);
        break;
    case DNA_LAB_VIEW_MODE::CLAIM:
        SetSlotsInteractable(false);
        SetShown(claimCanisterView, true);
        SetShown(mainButtonsView, false);
        ToggleResetColliders(false);
        break;
    }
    HideLoadingOverlay();
}

void ResearchDNALab_Slide::StartCountdown() {
    if (_countdownToClaim)
        _countdownToClaim->Reset().SetSeconds(static_cast<float>(countdownSeconds)).Play();
    // Writes the full time at once, so the label is not blank or stale until the countdown's first
    // update.
    WriteWaitingText(0);
}

// Shows the start value less the elapsed time: with 3600 seconds to go and 60 elapsed, the label
// is made from 3540.
void ResearchDNALab_Slide::WriteWaitingText(float elapsed) {
    if (!_countdownText || !_countdownToClaim)
        return;
    _countdownText->SetText(Extensions::ReplaceAll(
        Caps("Players/DNA upgrade ready in"), "[countdown]",
        _countdownToClaim->SecondsToTimeString(static_cast<float>(countdownSeconds) - elapsed)));
}

// Follows the number of filled slots: with four of six filled the grey button asks for 2 more, and
// with all filled it turns orange and can be tapped.
void ResearchDNALab_Slide::UpdateMergeButton() {
    if (!mergeButton || !currentDNALabData)
        return;
    const int remaining = maxNumberOfStrands - currentDNALabData->CurrentlyFilledDnaPositions();
    if (remaining < 1) {
        mergeButton->Setup(LocalizeHelper::Get("Misc/Upgrade"), MainButtonColorPreset::ORANGE_IMPORTANT,
                           [this] { MergeStrands(); });
        Interactable(mergeButton, true);
        return;
    }
    mergeButton->Setup(Extensions::ReplaceAll(LocalizeHelper::Get("Players/strand(s) needed to upgrade"),
                                              "[amount]", std::to_string(remaining)),
                       MainButtonColorPreset::GREY_DISABLED, [this] { MergeStrands(); });
    Interactable(mergeButton, false);
}

// Compares the slots with canisterSpawned to find what changed: newly full brings the canister,
// full again after an exchange makes it pulse, and no longer full sends it away. Other changes do
// nothing.
void ResearchDNALab_Slide::UpdateUpgradesToView() {
    if (!currentDNALabData)
        return;
    const bool full = currentDNALabData->CurrentlyFilledDnaPositions() == maxNumberOfStrands;
    auto self = WeakThis<ResearchDNALab_Slide>();
    if (full && !canisterSpawned) {
        // Set before the delay, not when the canister appears, so a second change during the fade
        // takes the pulse branch and does not order another canister.
        canisterSpawned = true;
        // Slot 0 stands for the whole merge when the look is chosen.
        const auto& first = currentDNALabData->CurrentButtonDnaInfos()[0];
        const int rarity = first ? static_cast<int>(first->Rarity) : 1;
        ImageHide();
        // Waits as long as the question mark takes to fade, so that the two are not shown over
        // each other.
        platform::Tweens::DelayedCall(
            imageFadeTime, [this, rarity] { ShowCanister(rarity); }, self);
    } else if (full) {
        platform::Tweens::DelayedCall(
            0.15f,
            [this] {
                // The canister may not exist yet, or may have been sent away during the delay;
                // then there is nothing to pulse.
                if (!canisterScaler)
                    return;
                auto* scaler = canisterScaler;
                scaler->RunScale(CanisterSized(canisterEndScale), CanisterSized(canisterRefreshScale), 0.05f,
                                 platform::Ease::Linear);
                // The way back starts when the 0.05 second step to the refresh size is over. It
                // has the scaler as its owner, not the slide, because it uses the scaler, which
                // goes with the canister.
                platform::Tweens::DelayedCall(
                    0.05f,
                    [this, scaler] {
                        scaler->RunScale(CanisterSized(canisterRefreshScale), CanisterSized(canisterEndScale),
                                         canisterScaleTime, canisterCreateScaleEase);
                    },
                    scaler->WeakThis<LeanScaler>());
            },
            self);
    } else if (canisterSpawned) {
        canisterSpawned = false;
        DestroyCanister();
        // The canister takes canisterScaleTime to shrink, and the question mark waits that long
        // before it returns.
        platform::Tweens::DelayedCall(
            canisterScaleTime, [this] { ImageAppear(); }, self);
    }
}

// Replaces any canister still standing, then creates one from the prefab, gives it its look and a
// floating motion, and scales it up. Without a position or a prefab only canisterLook is set.
void ResearchDNALab_Slide::ShowCanister(int rarity) {
    if (canister) {
        canister->Destroy();
        canister = nullptr;
        canisterScaler = nullptr;
    }
    // The canister takes the look of the merge's result: its index is the strands' rarity value.
    canisterLook = rarity;
    if (!canisterPosition)
        return;
    canister = PrefabResourceLoader::Instantiate(PrefabResourceType::CANISTER, canisterPosition);
    if (!canister)
        return;
    // The template is laid out in its own units and stands at its own scale; the lab's sizes are
    // relative to that, or the canister would end a fraction of a point wide.
    canisterTemplateScale_ = canister->GetTransform().LocalScale();
    canister->GetTransform().SetLocalEulerAngles(canisterInitialEulerRotation);
    if (auto* look = canister->GetComponent<Canister>())
        look->SetMaterial(rarity, true);
    if (canisterCamera)
        canisterCamera->GetTransform().SetLocalPosition(canisterCameraPosition);
    auto* wobble = canister->AddComponent<FloatWobble>();
    wobble->amplitude = wobbleAmplitude;
    wobble->frequency = wobbleFrequency;
    wobble->rotationMultiplier = wobbleRotationMultiplier;
    wobble->sineRotation = wobbleSineRotation;
    canisterScaler = canister->AddComponent<LeanScaler>();
    // The template's scale had to be read before this call, because RunScale overwrites the
    // object's local scale straight away.
    canisterScaler->RunScale(CanisterSized(canisterStartScale), CanisterSized(canisterEndScale),
                             canisterScaleTime, canisterCreateScaleEase);
}

// Lets the canister shrink to nothing and then destroys it. The members are cleared at once, so
// the slide is free to make a new canister while the old one is still shrinking.
void ResearchDNALab_Slide::DestroyCanister() {
    canisterLook = -1;
    if (!canister)
        return;
    auto* object = canister;
    canister = nullptr;
    if (!canisterScaler) {
        object->Destroy();
        return;
    }
    // Captures the object itself, since the canister member is already null when the tween ends.
    canisterScaler->OnTweenEnd = [object] { object->Destroy(); };
    canisterScaler->RunScale(CanisterSized({1, 1, 1}), {0, 0, 0}, canisterScaleTime,
                             canisterDestroyScaleEase);
    canisterScaler = nullptr;
}

// Fades and shrinks the question mark together. ImageAppear is the reverse, and both pass false at
// the end because the picture should not take input in either state.
void ResearchDNALab_Slide::ImageHide() {
    if (questionMarkFader)
        questionMarkFader->RunFade(showImageAlpha, hiddenImageAlpha, imageFadeTime, imageDissapearFadeEase,
                                   false);
    if (questionMarkScaler)
        questionMarkScaler->RunScale(imageShowScale, imageHideScale, imageScaleTime, imageDissapearScaleEase);
}

void ResearchDNALab_Slide::ImageAppear() {
    if (questionMarkFader)
        questionMarkFader->RunFade(hiddenImageAlpha, showImageAlpha, imageFadeTime, imageAppearFadeEase,
                                   false);
    if (questionMarkScaler)
        questionMarkScaler->RunScale(imageHideScale, imageShowScale, imageScaleTime, imageAppearScaleEase);
}

// Sends the six chosen strands to be merged. The count is checked here too, since the grey button
// carries this same action.
void ResearchDNALab_Slide::MergeStrands() {
    if (!currentDNALabData || currentDNALabData->CurrentlyFilledDnaPositions() < maxNumberOfStrands)
        return;
    // Off while the request runs, so a second tap cannot send the same merge twice; refused
    // switches it on again.
    Interactable(mergeButton, false);
    std::string ids;
    // Joins the IDs in slot order with commas and keeps repeats: strands 7, 7 and 9 begin the text
    // "7,7,9". An empty slot would add 0, which keeps the positions.
    for (const auto& strand : currentDNALabData->CurrentButtonDnaInfos())
        ids += (ids.empty() ? "" : ",") + std::to_string(strand ? strand->ID : 0);
    auto refused = [this] {
        Interactable(mergeButton, true);
        ShowGeneralErrorView();
    };
    // LoadData is handed over for a lost reply: the merge may have started on the server, so the
    // state is read again instead of sending the merge a second time.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchDNALab_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{ResearchDNALab_Page::PLAYER_ID, std::to_string(playerID)}, {"ids", ids}},
              UPGRADE_CALL,
              {WeakThis<ResearchDNALab_Slide>(),
               [this, refused](const Json& reply) {
                   const Json* data = DataOf(reply);
                   if (!data) {
                       platform::Log::Debug("Cannot merge");
                       refused();
                       return;
                   }
                   const Json* upgrade = JsonRead::Present(*data, "new_dna_upgrade");
                   if (!upgrade)
                       return;
                   // Both values must be in place before OnMergeStrandsSuccess, which starts the
                   // countdown and the notification from countdownSeconds; the row ID is for the
                   // later claim.
                   try {
                       JsonRead::Field(*upgrade, "upgrade_row_id", upgradeRowId);
                       JsonRead::Field(*upgrade, "ready_in", countdownSeconds);
                   } catch (const std::exception& failure) {
                       platform::Log::Warning(std::string("DNA lab: the new merge is unreadable: ") +
                                              failure.what());
                       refused();
                       return;
                   }
                   OnMergeStrandsSuccess();
               }},
              {WeakThis<ResearchDNALab_Slide>(), [refused](const std::string&) { refused(); }});
}

// Moves from picking to waiting without another load: highlights and slots are switched off, the
// main buttons fade out, and the waiting row follows.
void ResearchDNALab_Slide::OnMergeStrandsSuccess() {
    ToggleResetColliders(false);
    if (buttonHighlighter)
        buttonHighlighter->ResetHighlighting();
    SetSlotsInteractable(false);
    auto showWaiting = [this] {
        SetShown(waitingForUpgradeView, true);
        if (waitingForUpgradeFader)
            waitingForUpgradeFader->RunFadeIn(VIEW_FADE_TIME, platform::Ease::Linear);
        StartCountdown();
    };
    if (mainButtonsFader) {
        // Set before the fade starts, as the fader takes it for one fade only. The waiting row has
        // the same place as the buttons, so it appears after they have faded.
        mainButtonsFader->OnFadeEnd = showWaiting;
        mainButtonsFader->RunFadeOut(VIEW_FADE_TIME, platform::Ease::Linear);
    } else {
        showWaiting();
    }
    // Scheduled at once, not after the fade, because the seconds count from the server's reply.
    LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::MERGING_DONE,
                                      countdownSeconds);
}

// Called when the countdown ends while the page is open. The slots are already off from the merge,
// and upgradeRowId still names the merge to claim.
void ResearchDNALab_Slide::ShowClaimView(float) {
    SetShown(waitingForUpgradeView, false);
    SetShown(claimCanisterView, true);
    if (claimDNAFader)
        claimDNAFader->RunFadeIn(VIEW_FADE_TIME, platform::Ease::OutCubic);
}

// Claims the finished merge by its row ID. The button is off during the request; a failed request
// switches it on again behind the error view.
void ResearchDNALab_Slide::ClaimUpgradedDNAStrand() {
    Interactable(claimButton, false);
    auto refused = [this] {
        Interactable(claimButton, true);
        ShowGeneralErrorView();
    };
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchDNALab_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{ResearchDNALab_Page::PLAYER_ID, std::to_string(playerID)},
                                   {"id", std::to_string(upgradeRowId)}},
              CLAIM_CALL,
              {WeakThis<ResearchDNALab_Slide>(),
               // A refusal changes nothing: the button stays off, the request layer tells the manager.
               [this](const Json& reply) {
                   if (const Json* data = DataOf(reply))
                       OnClaimDNASuccess(*data);
               }},
              {WeakThis<ResearchDNALab_Slide>(), [refused](const std::string&) { refused(); }});
}

void ResearchDNALab_Slide::OnClaimDNASuccess(const Json& data) {
    Interactable(claimButton, true);
    const Json* rewards = data.is_object() ? JsonRead::Present(data, "rewards") : nullptr;
    // The overlay comes first to cover the change. The reset empties the slots, which also sends
    // the canister away, and the load then decides which view follows.
    auto startOver = [this] {
        ShowLoadingOverlay();
        ShowMainView();
        ResetDNAStrands();
        LoadData();
    };
    // An empty list stands in when the reply has no rewards.
    ModalHelper::PopRewardsModal(rewards ? *rewards : Json::array());
    auto* modals = ModalManager::Instance();
    // If the rewards are on show, starting over waits until that modal is about to hide, so the
    // lab does not change behind it. With no such modal there is nothing to wait for.
    if (modals && ModalManager::CurrentType() == ModalType::REWARD_CHESTS)
        modals->OnBeforeHide = platform::OwnedCallback<>(WeakThis<ResearchDNALab_Slide>(), startOver);
    else
        startOver();
}

// Empties all slots and lifts the rarity limit; used by the reset button and after a claim.
void ResearchDNALab_Slide::ResetDNAStrands() {
    if (!currentDNALabData)
        return;
    currentDNALabData->SetCurrentButtonDnaInfos({});
    // Comes after the slots are cleared, because the listeners run inside that call and still
    // write to the old filter. The new one drops a minimum and maximum that were narrowed to a
    // single rarity.
    currentDNALabData->FilterOptions = DNALabData::FreshFilter();
    currentDNALabData->IsRarityLocked = false;
}

// Brings back the picking layout after a claim, undoing what the merging and claim modes switched
// off. The reset colliders are left to OnDNALabDataLoaded.
void ResearchDNALab_Slide::ShowMainView() {
    SetSlotsInteractable(true);
    SetShown(claimCanisterView, false);
    SetShown(waitingForUpgradeView, false);
    SetShown(mainButtonsView, true);
    if (mainButtonsFader)
        mainButtonsFader->RunFadeIn(VIEW_FADE_TIME, platform::Ease::Linear);
    SetShown(mainView, true);
}

// The common end of failed loads, merges and claims. Hiding the main view takes the slots and all
// button rows with it, and the overlay is removed so that the retry button can be reached.
void ResearchDNALab_Slide::ShowGeneralErrorView() {
    SetShown(upgradesToView, false);
    SetShown(mainView, false);
    SetShown(generalErrorView, true);
    HideLoadingOverlay();
}

} // namespace Quorvela
