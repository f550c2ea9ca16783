/*
 * Loads the stored formations and line-ups, offers them in the preset modal and takes the choice
 * back to the pitch. A click rebuilds both lists from settings, adds what the slide holds now as a
 * last entry, and hands them to the modal before it is shown. When the modal hides, the chosen
 * values are copied into the tacticsPreset fields, which have to be set before RefreshField runs.
 * The parsed lists keep the order of their slots, so a broken text gives an empty entry rather
 * than a missing one.
 */
#include "tactics/pitch/TacticsField.h"

#include "session/TutorialManager.h"
#include "tactics/TacticsPresetSelect_Modal.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/PresetTexts.h"
#include "ui/buttons/CustomButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Settings.h"

namespace Quorvela {

namespace {
constexpr std::size_t kFormationSize = 11;
constexpr std::size_t kLineUpSize = 16;

// The stored text's list, or an empty slot (and a log line) when the text breaks the format; the key is
// kept, so the manager can save over it.
template <class T>
std::vector<T> SlotOf(const std::string& key, std::optional<std::vector<T>> read, std::size_t size) {
    // An empty list passes without a log line, as an unused slot; a formation with 10 entries
    // fails against 11 and falls through to the warning.
    if (read && (read->empty() || read->size() == size))
        return *read;
    platform::Log::Warning("TacticsField: the preset \"" + key + "\" breaks the format or holds no " +
                           std::to_string(size) + " entries; its slot shows empty");
    return {};
}
} // namespace

void TacticsField::UpdateStoredFormations() {
    playerSavedFormation1 = platform::Settings::GetString("playerSavedFormation1");
    playerSavedFormation2 = platform::Settings::GetString("playerSavedFormation2");
    playerSavedFormation3 = platform::Settings::GetString("playerSavedFormation3");
    formationStrings = {staticFormation442,   staticFormation41221,  staticFormation42211,
                        staticFormation32212, playerSavedFormation1, playerSavedFormation2,
                        playerSavedFormation3};
    formationEnums = {};
    for (std::size_t i = 0; i < formationStrings.size(); ++i) {
        // Indexes 0 to 3 are the built-in formations and 4 to 6 the saved ones, so i = 5 gives
        // playerSavedFormation2, the key it was read from.
        const std::string key = i < 4 ? "built-in formation " + std::to_string(i + 1)
                                      : "playerSavedFormation" + std::to_string(i - 3);
        formationEnums.push_back(
            SlotOf(key, PresetTexts::ReadFormation(formationStrings[i]), kFormationSize));
    }
}

void TacticsField::UpdateStoredLineUps() {
    // The settings keys spell "Lineup" while the members spell "LineUp"; with a changed key,
    // line-ups already stored would no longer be found.
    playerSavedLineUp1 = platform::Settings::GetString("playerSavedLineup1");
    playerSavedLineUp2 = platform::Settings::GetString("playerSavedLineup2");
    playerSavedLineUp3 = platform::Settings::GetString("playerSavedLineup3");
    lineUpStrings = {playerSavedLineUp1, playerSavedLineUp2, playerSavedLineUp3};
    listOfSavedLineUps = {};
    for (std::size_t i = 0; i < lineUpStrings.size(); ++i)
        listOfSavedLineUps.push_back(SlotOf("playerSavedLineup" + std::to_string(i + 1),
                                            PresetTexts::ReadLineUp(lineUpStrings[i]), kLineUpSize));
}

void TacticsField::OnPresetsClicked() {
    auto* slide = parentSlide.Get();
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP)) {
        if (button_Refresh)
            button_Refresh->SetIsInteractable(false);
        TutorialManager::MarkComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP);
        if (slide && EffectManager::IsInstantiated())
            EffectManager::Instance()->HideEffect(slide->effect.Get());
    }
    UpdateStoredFormations();
    UpdateStoredLineUps();
    // The current state goes in after the seven stored formations and, below, after the three
    // stored line-ups. The lists were rebuilt just above, so repeated clicks do not pile up extra
    // entries.
    formationEnums.push_back(slide ? slide->currentFormation : std::vector<FieldPositions>{});
    listOfSavedLineUps.push_back(slide ? slide->currentPLayerLineUp : std::vector<std::int64_t>{});

    auto* modals = ModalManager::Instance();
    if (!modals) {
        platform::Log::Warning("TacticsField: no modal layer for the presets");
        return;
    }
    auto* modal =
        dynamic_cast<TacticsPresetSelect_Modal*>(modals->SetModal(ModalType::TACTICS_PRESET_SELECT));
    if (!modal) {
        platform::Log::Warning("TacticsField: the presets modal could not be made");
        return;
    }
    const int squadSize = slide ? static_cast<int>(slide->_playersList.size()) : 0;
    modal->SetContent(formationEnums, listOfSavedLineUps, squadSize);
    modals->Show();
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED))
        modals->SetBlockHide(true);
    // The modal waits for destruction until the end of the frame in which it closes, so it still holds
    // the choice when this runs.
    platform::OwnedCallback<> onClose(WeakThis<TacticsField>(),
                                      [this, chosen = modal->WeakThis<TacticsPresetSelect_Modal>()] {
                                          // The modal is held weakly, so Get can give null here if
                                          // it has already gone; OnPresetsModalClosed accepts
                                          // that.
                                          OnPresetsModalClosed(chosen.Get());
                                      });
    modals->OnHide = [onClose] { onClose(); };
}

void TacticsField::OnPresetsModalClosed(TacticsPresetSelect_Modal* modal) {
    // With no modal the three preset values stay as they were, and the overlays below are still
    // reset.
    if (modal) {
        tacticsPresetPositions = modal->savedFormation;
        tacticsPresetPlayerIds = modal->savedLineup;
        tacticsPresetUseBest = modal->useBestLineUp;
    }
    ToggleProtLines(false);
    ResetBrutFieldOFF();
    if (modal && (modal->formationHasChanged || modal->lineUpHasChanged))
        RefreshField();
}

} // namespace Quorvela
