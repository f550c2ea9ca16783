/*
 * Lets the user pick a formation card and a line-up, save or delete their own, and apply both
 * together. SetContent loads the data and resets the choices; taps on cards go through
 * TacticsPresetFormation, which tells the modal so that one card at most stays selected. Saved
 * entries are written to Settings at once, while ApplyTactics gathers the choices into the modal's
 * result members, checks their sizes and hides the modal. Until the preset tutorial step is
 * complete, the controls are locked and released one after another: card, best available, apply.
 */
#include "tactics/TacticsPresetSelect_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Quorvela {

namespace {
using P = MatchPlayer::FieldPositions;
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr platform::Color kRed{1, 0, 0, 1};

// The numeric value lets LineCounts test a position against a range.
int Value(P position) {
    return static_cast<int>(position);
}
} // namespace

// --- Formation cards ---

namespace {
// Defenders, defensive midfielders, midfielders, attacking midfielders and forwards; the keeper and
// any other value count nowhere.
std::array<int, 5> LineCounts(const std::vector<P>& positions) {
    // Index 0 is defence and 4 the forwards. Each test takes in the enumerators from a line's
    // leftmost to its rightmost position, so the enum has to keep every line in one unbroken run.
    std::array<int, 5> counts{};
    for (P position : positions) {
        const int value = Value(position);
        if (value >= Value(P::DL) && value <= Value(P::DR))
            ++counts[0];
        else if (value >= Value(P::DML) && value <= Value(P::DMR))
            ++counts[1];
        else if (value >= Value(P::ML) && value <= Value(P::MR))
            ++counts[2];
        else if (value >= Value(P::OML) && value <= Value(P::OMR))
            ++counts[3];
        else if (value >= Value(P::FCL) && value <= Value(P::FCR))
            ++counts[4];
    }
    return counts;
}
} // namespace

// Joins the lines that have players and skips the empty ones: counts of 4, 2, 0, 3 and 1 give
// "4-2-3-1". The keeper is not part of the name.
std::string TacticsPresetFormation::FormationName(const std::vector<FieldPositions>& positions) {
    const auto counts = LineCounts(positions);
    std::string name;
    for (std::size_t i = 0; i < 4; ++i)
        if (counts[i] > 0)
            name += std::to_string(counts[i]) + "-";
    if (counts[4] > 0)
        name += std::to_string(counts[4]);
    return name;
}

// Runs once the card becomes active, by which time BuildCard has set both buttons; it would find
// them null if the card were active from the start.
void TacticsPresetFormation::OnEnable() {
    // The card owns its buttons, which own these callbacks.
    if (formationButton)
        formationButton->Setup("", [this] { ClickAction(); });
    if (formationDeleteButton)
        formationDeleteButton->Setup("", [this] { ClickDelete(); });
}

// The list is taken by value and moved in, so the caller's own list is unaffected. ClickAction
// depends on this when it passes the modal's current formation.
void TacticsPresetFormation::SetFormation(TacticsPresetSelect_Modal* script,
                                          std::vector<FieldPositions> playerPositions, bool isSaved,
                                          bool isSelected) {
    tacticsPresetSelectScript = script;
    savedListOfPlayerPosition = std::move(playerPositions);
    formationSaved = isSaved;
    formationSelected = isSelected;
    // FormationPlayerList goes first because it marks the occupied dots, which
    // FormationSelectToggle then shows through ColorFormation.
    if (isSaved) {
        FormationPlayerList();
        FormationSaveToggle(true);
        FormationSelectToggle(isSelected);
        return;
    }
    // An empty card keeps its old dot marks, but they stay out of sight since their parent object
    // is switched off here.
    FormationSaveToggle(false);
    if (formationNameLabel)
        formationNameLabel->SetText(LocalizeHelper::Get("Matches/Empty slot"));
    FormationSelectToggle(false);
}

// Derives everything else from savedListOfPlayerPosition: the dots, the text for Settings, the
// line counts and the name. Dots are only marked here; ColorFormation makes them visible.
void TacticsPresetFormation::FormationPlayerList() {
    for (auto* dot : playersInFormation) {
        dot->playerSet = false;
        if (dot->playerDot) {
            dot->playerDot->SetSprite(dotBlue);
            dot->playerDot->GetSceneObject().SetActive(false);
        }
    }
    savedFormation.clear();
    for (P position : savedListOfPlayerPosition) {
        // A position without a dot is left off the pitch but still enters the text. A position
        // listed twice lights one dot, yet counts twice in the name.
        auto dot = std::find_if(playersInFormation.begin(), playersInFormation.end(),
                                [position](auto* d) { return d->playerPosition == position; });
        if (dot != playersInFormation.end())
            (*dot)->playerSet = true;
        // Each name is followed by a comma, the last one included.
        savedFormation += std::string(MatchPlayer::FieldPositionName(position)) + ",";
    }
    const auto counts = LineCounts(savedListOfPlayerPosition);
    dCount = counts[0];
    dmCount = counts[1];
    mCount = counts[2];
    omCount = counts[3];
    fCount = counts[4];
    if (formationNameLabel)
        formationNameLabel->SetText(FormationName(savedListOfPlayerPosition));
}

// Swaps the two faces of a card: the pitch with its players, or the grey card with a plus sign.
void TacticsPresetFormation::FormationSaveToggle(bool saved) {
    if (formationBackground)
        formationBackground->SetColor(saved ? kWhite : kGrey);
    if (formationPlayerObj)
        formationPlayerObj->SetActive(saved);
    if (formationSaveIconObj)
        formationSaveIconObj->SetActive(!saved);
}

// The flag is set before anything else because ColorFormation reads it. Selecting also informs the
// modal, which deselects the other cards through this same method; those calls pass false and do
// not report back, so the exchange ends after one round.
void TacticsPresetFormation::FormationSelectToggle(bool selected) {
    formationSelected = selected;
    ColorFormation();
    if (selected && tacticsPresetSelectScript)
        tacticsPresetSelectScript->NewFormationChosen(formationIndex);
    if (formationSelectedObj)
        formationSelectedObj->SetActive(selected);
    // Cards 0 to 3 never offer deletion; from index 4 on a card can be deleted while it is
    // selected.
    if (formationDeleteObj)
        formationDeleteObj->SetActive(selected && formationIndex >= 4);
}

// Needed after a change of selection as well as of positions, since the sprite depends on the
// first and the visibility on the second.
void TacticsPresetFormation::ColorFormation() {
    for (auto* dot : playersInFormation) {
        if (!dot->playerDot)
            continue;
        dot->playerDot->GetSceneObject().SetActive(dot->playerSet);
        dot->playerDot->SetSprite(formationSelected ? dotOrange : dotBlue);
    }
}

// Handles both uses of a card. An empty one takes over the modal's current formation and becomes
// selected; a filled one is just selected. A tap on the selected card changes nothing, so tapping
// cannot deselect it.
void TacticsPresetFormation::ClickAction() {
    // The tutorial's hook runs before the card's own action, so the tap that advances the tutorial
    // also selects the card.
    if (OnTapped)
        OnTapped(*this);
    auto* modal = tacticsPresetSelectScript;
    if (!modal)
        return;
    if (!formationSaved) {
        // A formation is stored complete or not at all; with any other number of positions the
        // error appears and the card stays empty.
        if (modal->currentTacticsFormation.size() != TacticsPresetSelect_Modal::FORMATION_SIZE) {
            modal->ToggleFormationError(true);
            return;
        }
        modal->ToggleFormationError(false);
        // Has to precede the write below, because this call fills savedFormation with the text to
        // store.
        SetFormation(modal, modal->currentTacticsFormation, true, true);
        if (!savedFormationName.empty())
            platform::Settings::SetString(savedFormationName, savedFormation);
        return;
    }
    if (formationSelected)
        return;
    modal->ToggleFormationError(false);
    FormationSelectToggle(true);
}

// Empties the card in place and removes its stored text. Dropping the selection also hides the
// delete mark, and with no other card selected ApplyTactics falls back on the current formation.
void TacticsPresetFormation::ClickDelete() {
    if (!savedFormationName.empty())
        platform::Settings::DeleteKey(savedFormationName);
    formationSaved = false;
    savedListOfPlayerPosition.clear();
    FormationSaveToggle(false);
    if (formationNameLabel)
        formationNameLabel->SetText(LocalizeHelper::Get("Matches/Empty slot"));
    FormationSelectToggle(false);
}

// --- The modal ---

bool TacticsPresetSelect_Modal::TutorialPending() const {
    return !TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED);
}

// In both lists the last entry is what is in use now; entries before it are read by index,
// formations by card and line-ups by slot. Calling this again starts over with nothing selected.
void TacticsPresetSelect_Modal::SetContent(std::vector<std::vector<FieldPositions>> formations,
                                           std::vector<std::vector<std::int64_t>> lineUps, int totalPlayers) {
    formationsGotten = std::move(formations);
    lineUpsGotten = std::move(lineUps);
    totalPlayers_ = totalPlayers;
    currentTacticsFormation =
        formationsGotten.empty() ? std::vector<FieldPositions>{} : formationsGotten.back();
    // The current line-up has to stay last while the list grows to four, so the padding goes in
    // just before it: a saved A and the current C become A, empty, empty, C. An empty list simply
    // turns into four empty entries.
    currentLineUp = lineUpsGotten.empty() ? std::vector<std::int64_t>{} : lineUpsGotten.back();
    // The saved slots are read by index; a short list counts as empty slots.
    while (lineUpsGotten.size() < 4)
        lineUpsGotten.insert(lineUpsGotten.end() - (lineUpsGotten.empty() ? 0 : 1),
                             std::vector<std::int64_t>{});
    if (labelError)
        labelError->SetColor(kRed);
    // Slots and cards count from 0, so -1 matches none of them.
    currentLineUpChosen = tacticsChosenFormation = tacticsChosenLineUp = -1;
    if (labelHeader)
        labelHeader->SetText(LocalizeHelper::Get("Matches/Preset/Quick tactics settings"));
    if (labelFormation)
        labelFormation->SetText(LocalizeHelper::Get("Matches/Formations"));
    if (labelLineups)
        labelLineups->SetText(LocalizeHelper::Get("Matches/Lineups"));
    // The modal owns its buttons, which own these callbacks.
    if (applyTacticsButton)
        applyTacticsButton->Setup(LocalizeHelper::Get("Matches/Preset/Apply tactics"),
                                  MainButtonColorPreset::ORANGE_IMPORTANT, [this] { ApplyTactics(); });
    for (std::size_t i = 0; i < formationsArray.size(); ++i) {
        auto* card = formationsArray[i];
        const bool saved = i < formationsGotten.size() && !formationsGotten[i].empty();
        card->SetFormation(this, saved ? formationsGotten[i] : std::vector<FieldPositions>{}, saved, false);
    }
    // The tutorial comes last on purpose: the calls before it colour the cards and enable the save
    // buttons, which would undo its greying and locks.
    SetupLineUpButtons();
    if (TutorialPending())
        SetUpTutorial();
}

// Deselects the other cards. Those already unselected are passed over, which spares them a
// repaint.
void TacticsPresetSelect_Modal::NewFormationChosen(int chosen) {
    for (auto* card : formationsArray)
        if (card->formationIndex != chosen && card->formationSelected)
            card->FormationSelectToggle(false);
}

void TacticsPresetSelect_Modal::ToggleFormationError(bool errorHappend) {
    if (errorHappend)
        ShowError("Matches/Preset/errortxt_formationsave");
    else
        ClearError();
}

// The message and the separator line occupy the same place in the layout, so one is hidden while
// the other shows. ClearError reverses this.
void TacticsPresetSelect_Modal::ShowError(const std::string& term) {
    if (seperatorLine)
        seperatorLine->SetActive(false);
    if (labelError)
        labelError->SetText(LocalizeHelper::Get(term));
}

void TacticsPresetSelect_Modal::ClearError() {
    if (labelError)
        labelError->SetText("");
    if (seperatorLine)
        seperatorLine->SetActive(true);
}

// The icon is put in front for a slot that can be saved; LineUpButtonsVisibility asks for the bare
// text when it cannot.
std::string TacticsPresetSelect_Modal::GetSaveLineUpString(bool withIcon) {
    const std::string label = LocalizeHelper::Get("Matches/Preset/Save lineup");
    return withIcon ? SpriteHelper::GetSprite(RichTextSpriteType::DOWNLOAD_SAVE) + " " + label : label;
}

// Writes each id followed by a comma, so 12 and 7 become "12,7,"; an empty list gives an empty
// text.
std::string TacticsPresetSelect_Modal::LineUpText(const std::vector<std::int64_t>& ids) {
    std::string text;
    for (std::int64_t id : ids)
        text += std::to_string(id) + ",";
    return text;
}

void TacticsPresetSelect_Modal::SetupLineUpButtons() {
    if (bestPlayersButton)
        bestPlayersButton->Setup(LocalizeHelper::Get("Matches/Preset/Best available"),
                                 [this] { ChoseLineUp(BEST_AVAILABLE); });
    // The loop counter is captured by value, so each button keeps its own slot. Slots are 0 to 2
    // in code and 1 to 3 in labels and Settings keys.
    for (int n = 0; n < 3; ++n) {
        if (auto* save = saveLineUpButtons[static_cast<std::size_t>(n)])
            save->Setup(GetSaveLineUpString(true), [this, n] { SaveLineUp(n); });
        if (auto* choose = choseLineUpButtons[static_cast<std::size_t>(n)]) {
            std::string label = LocalizeHelper::Get("Matches/Preset/Saved lineup");
            // The translated label may carry the placeholder "[letter]", which is 8 characters
            // long and gives way to the slot's number. A label without it is used unchanged.
            if (const auto at = label.find("[letter]"); at != std::string::npos)
                label.replace(at, 8, std::to_string(n + 1));
            choose->Setup(label, [this, n] { ChoseLineUp(n); });
        }
        if (auto* remove = deleteLineUpButtons[static_cast<std::size_t>(n)])
            remove->Setup("", [this, n] { DeleteLineUp(n); });
    }
    LineUpButtonsVisibility();
}

// Repaints all slots from lineUpsGotten and currentLineUpChosen, so it is called after either of
// them changes. A filled slot offers choosing and deleting, an empty one saving.
void TacticsPresetSelect_Modal::LineUpButtonsVisibility() {
    for (std::size_t n = 0; n < 3; ++n) {
        const bool saved = n < lineUpsGotten.size() && !lineUpsGotten[n].empty();
        auto* choose = choseLineUpButtons[n];
        auto* remove = deleteLineUpButtons[n];
        auto* save = saveLineUpButtons[n];
        if (choose)
            choose->GetSceneObject().SetActive(saved);
        if (remove)
            remove->GetSceneObject().SetActive(saved);
        if (save)
            save->GetSceneObject().SetActive(!saved);
        // The chosen slot is blue and other filled slots are white; the save button is hidden for
        // these, so the rest of the loop body is skipped.
        if (saved) {
            if (auto* button = choose ? choose->PlacedPrefab() : nullptr)
                button->UpdateButtonColor(currentLineUpChosen == static_cast<int>(n)
                                              ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                              : MainButtonColorPreset::WHITE_STANDARD);
            continue;
        }
        if (!save)
            continue;
        // A slot can be saved once the slot before it is.
        const bool usable =
            n == 0 || (choseLineUpButtons[n - 1] && choseLineUpButtons[n - 1]->GetSceneObject().ActiveSelf());
        // The test above reads the visibility that the previous pass has just set, so the slots
        // must be handled in ascending order. With slot 0 filled and the others empty, slot 1 can
        // be saved and slot 2 is greyed out.
        save->SetIsInteractable(usable);
        save->UpdateButtonColor(usable ? MainButtonColorPreset::WHITE_STANDARD
                                       : MainButtonColorPreset::GREY_DISABLED);
        save->UpdateLabel(GetSaveLineUpString(usable));
    }
    if (auto* best = bestPlayersButton ? bestPlayersButton->PlacedPrefab() : nullptr)
        best->UpdateButtonColor(currentLineUpChosen == BEST_AVAILABLE
                                    ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                    : MainButtonColorPreset::WHITE_STANDARD);
}

// Takes a slot index or BEST_AVAILABLE. The choice is merely remembered and coloured here;
// ApplyTactics turns it into a line-up.
void TacticsPresetSelect_Modal::ChoseLineUp(int n) {
    currentLineUpChosen = n;
    LineUpButtonsVisibility();
    ClearError();
    // The tutorial's second step: the arrow moves on to the apply button, which is unlocked, while
    // the button just used is locked.
    if (n == BEST_AVAILABLE && TutorialPending()) {
        HideArrow();
        ShowArrow(applyTacticsButton ? &applyTacticsButton->GetSceneObject() : nullptr, 180);
        if (auto* best = bestPlayersButton ? bestPlayersButton->PlacedPrefab() : nullptr) {
            best->SetIsInteractable(false);
            best->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
            best->UpdateLabelColor(ColorPresets::WHITE);
        }
        if (auto* apply = applyTacticsButton ? applyTacticsButton->PlacedPrefab() : nullptr)
            apply->SetIsInteractable(true);
    }
}

// Keeps the current line-up in slot n, in memory and in Settings, and selects it. Indexing relies
// on SetContent having padded the list, so slots 0 to 2 exist.
void TacticsPresetSelect_Modal::SaveLineUp(int n) {
    if (n < 0 || n > 2)
        return;
    // An incomplete line-up is refused and the slot keeps its content.
    if (currentLineUp.size() != LINEUP_SIZE) {
        ShowError("Matches/Preset/errortxt_lineupsave");
        LineUpButtonsVisibility();
        return;
    }
    lineUpsGotten[static_cast<std::size_t>(n)] = currentLineUp;
    ClearError();
    platform::Settings::SetString(SAVED_LINEUP_KEY + std::to_string(n + 1), LineUpText(currentLineUp));
    // Also repaints the buttons, so the slot switches from saving to choosing.
    ChoseLineUp(n);
}

// If the deleted slot was the chosen one the choice goes back to NO_LINEUP, so ApplyTactics does
// not pick up an emptied slot.
void TacticsPresetSelect_Modal::DeleteLineUp(int n) {
    if (n < 0 || n > 2)
        return;
    if (currentLineUpChosen == n)
        currentLineUpChosen = NO_LINEUP;
    // Cleared, not erased: removing the entry would shift the later slots and the current line-up
    // behind them.
    lineUpsGotten[static_cast<std::size_t>(n)].clear();
    platform::Settings::DeleteKey(SAVED_LINEUP_KEY + std::to_string(n + 1));
    LineUpButtonsVisibility();
}

// Works in three steps: settle the formation, settle the line-up, then check both and close. With
// card 2 selected and no line-up chosen, savedFormation takes that card's positions,
// tacticsChosenFormation is 2, and savedLineup is the line-up already in use with lineUpHasChanged
// false.
void TacticsPresetSelect_Modal::ApplyTactics() {
    formationHasChanged = false;
    lineUpHasChanged = false;
    // At most one card is selected, as NewFormationChosen sees to it, so the first match is the
    // one.
    auto selected = std::find_if(formationsArray.begin(), formationsArray.end(),
                                 [](auto* card) { return card->formationSelected; });
    if (selected != formationsArray.end()) {
        savedFormation = (*selected)->savedListOfPlayerPosition;
        formationHasChanged = true;
        tacticsChosenFormation = (*selected)->formationIndex;
        platform::Settings::SetInt(LAST_USED_FORMATION_KEY, tacticsChosenFormation);
    } else {
        // Nothing selected means the formation in use is kept, and formationHasChanged stays
        // false.
        savedFormation = currentTacticsFormation;
    }
    tacticsChosenLineUp = currentLineUpChosen;
    if (currentLineUpChosen == NO_LINEUP) {
        savedLineup = currentLineUp;
    } else {
        lineUpHasChanged = true;
        // For the best available players no ids are filled in; useBestLineUp alone carries the
        // choice, and the size check below leaves savedLineup out of account.
        if (currentLineUpChosen == BEST_AVAILABLE) {
            useBestLineUp = true;
        } else {
            useBestLineUp = false;
            savedLineup = lineUpsGotten[static_cast<std::size_t>(currentLineUpChosen)];
        }
    }
    // A concrete line-up must be complete. The formation has to be complete as soon as any line-up
    // was chosen, the best available included. On failure the modal stays open with the error
    // shown.
    if ((!useBestLineUp && savedLineup.size() != LINEUP_SIZE) ||
        (currentLineUpChosen != NO_LINEUP && savedFormation.size() != FORMATION_SIZE)) {
        ShowError("Matches/Preset/errortxt_applyerror");
        return;
    }
    auto* modals = ModalManager::Instance();
    if (TutorialPending()) {
        // The block is lifted before Hide is called below, so that it does not hold the modal
        // open.
        if (modals)
            modals->SetBlockHide(false);
        HideArrow();
    }
    if (modals)
        modals->Hide();
}

// --- Tutorial (until the first preset is applied) ---

void TacticsPresetSelect_Modal::ShowArrow(platform::SceneObject* control, float zRotation) {
    EffectTutorialArrow::ShowAt(tutorialArrow, control, zRotation);
}

void TacticsPresetSelect_Modal::HideArrow() {
    // The effect is handed back to the manager when there is one and the arrow still exists; the
    // handle is reset in either case.
    if (auto* effects = EffectManager::Instance(); effects && tutorialArrow.Get())
        effects->HideEffect(tutorialArrow.Get());
    tutorialArrow.Reset();
}

// Opens the first step: one card can be tapped, the arrow points at it, and the save, best
// available and apply buttons are locked. OnTutorialCardTapped and ChoseLineUp release the latter
// two in turn.
void TacticsPresetSelect_Modal::SetUpTutorial() {
    const std::string answers = DataManager::Instance().InterviewAnswers();
    // A second answer of 'b' picks card 2; another answer, or a text shorter than two characters,
    // picks card 1. The length test comes first and guards the index.
    const int target = answers.size() >= 2 && answers[1] == 'b' ? 2 : 1;
    platform::SceneObject* targetCard = nullptr;
    for (auto* card : formationsArray) {
        const bool isTarget = card->formationIndex == target;
        if (card->formationBackground)
            card->formationBackground->SetColor(isTarget ? kWhite : kGrey);
        if (card->formationButton)
            card->formationButton->SetIsInteractable(isTarget);
        if (isTarget) {
            // Hooks just the target card; its handler removes itself after the first tap.
            card->OnTapped = [this](TacticsPresetFormation& tapped) { OnTutorialCardTapped(tapped); };
            targetCard = &card->GetSceneObject();
        }
    }
    // At the formation card the step asks for.
    ShowArrow(targetCard, 90);
    for (auto* save : saveLineUpButtons)
        if (save)
            save->SetIsInteractable(false);
    for (auto* placer : {bestPlayersButton, applyTacticsButton})
        if (auto* button = placer ? placer->PlacedPrefab() : nullptr)
            button->SetIsInteractable(false);
}

// Called from the card's ClickAction, which goes on to select the card afterwards. Locking the
// button here does not stop that selection.
void TacticsPresetSelect_Modal::OnTutorialCardTapped(TacticsPresetFormation& card) {
    // Cleared so that a later tap on this card cannot restart the step.
    card.OnTapped = nullptr;
    HideArrow();
    if (card.formationButton)
        card.formationButton->SetIsInteractable(false);
    if (auto* best = bestPlayersButton ? bestPlayersButton->PlacedPrefab() : nullptr)
        best->SetIsInteractable(true);
    ShowArrow(bestPlayersButton ? &bestPlayersButton->GetSceneObject() : nullptr, 90);
}

// --- Layout ---

namespace {
using platform::SceneObject;
using platform::Vec2;

// Where a dot stands on a card's little pitch: columns left to right, rows from the goal up.
Vec2 DotAt(P position) {
    struct Spot {
        P position;
        float x, y;
    };
    // Columns are 40 apart from -80 to 80 and rows 40 apart from -110 to 90. With dots of 26 the
    // lowest reaches -123 and the highest 103, inside the pitch's half height of 125. Every entry
    // of kDotPositions needs its spot here.
    static const Spot spots[] = {
        {P::GK, 0, -110},  {P::DL, -80, -70},  {P::DCL, -40, -70},  {P::DC, 0, -70},    {P::DCR, 40, -70},
        {P::DR, 80, -70},  {P::DML, -80, -30}, {P::DMCL, -40, -30}, {P::DMCR, 40, -30}, {P::DMR, 80, -30},
        {P::ML, -80, 10},  {P::MCL, -40, 10},  {P::MC, 0, 10},      {P::MCR, 40, 10},   {P::MR, 80, 10},
        {P::OML, -80, 50}, {P::OMCL, -40, 50}, {P::OMCR, 40, 50},   {P::OMR, 80, 50},   {P::FCL, -40, 90},
        {P::FC, 0, 90},    {P::FCR, 40, 90},
    };
    for (const auto& spot : spots)
        if (spot.position == position)
            return {spot.x, spot.y};
    // A position without a spot lands in the centre of the pitch.
    return {0, 0};
}

constexpr P kDotPositions[] = {P::GK,   P::DL,   P::DCL, P::DC,  P::DCR, P::DR,  P::DML, P::DMCL,
                               P::DMCR, P::DMR,  P::ML,  P::MCL, P::MC,  P::MCR, P::MR,  P::OML,
                               P::OMCL, P::OMCR, P::OMR, P::FCL, P::FC,  P::FCR};

// Builds one card with its parts hidden or neutral; SetFormation gives it content later. The index
// doubles as the card's place in the modal's list.
TacticsPresetFormation* BuildCard(SceneObject* parent, int index, Vec2 at) {
    auto* root = TemplateBlocks::Child(parent, "formation" + std::to_string(index), {220, 300}, at);
    auto* object = &root->GetSceneObject();
    auto* card = object->AddComponent<TacticsPresetFormation>();
    card->formationIndex = index;
    // Cards 4, 5 and 6 store under the numbers 1, 2 and 3. The first four keep an empty name,
    // which ClickAction and ClickDelete take as a sign to leave Settings alone.
    if (index >= 4)
        card->savedFormationName = "playerSavedFormation" + std::to_string(index - 3);
    // The card's touch area lies under its pictures, which show through it.
    card->formationButton = WidgetTemplates::BuildCustomButton(object, "formationButton", {220, 300});
    card->formationBackground = TemplateBlocks::Picture(object, "formationBackground", {220, 300},
                                                        ShapeSprites::RoundedRect(220, 300, 20), kWhite);
    TemplateBlocks::Picture(object, "pitch", {200, 250}, ShapeSprites::RoundedRect(200, 250, 12),
                            {0.18f, 0.5f, 0.28f, 1}, {0, 15});
    // Made once per card and shared by its dots; ColorFormation switches between them.
    card->dotBlue = TemplateBlocks::Tinted(TemplateBlocks::Disc(26), {0.25f, 0.55f, 1, 1});
    card->dotOrange = TemplateBlocks::Tinted(TemplateBlocks::Disc(26), {1, 0.6f, 0.15f, 1});
    // Has the size and offset of the pitch picture, so the coordinates from DotAt fall on the
    // pitch. Hiding this one object hides all the dots.
    card->formationPlayerObj =
        &TemplateBlocks::Child(object, "formationPlayerObj", {200, 250}, {0, 15})->GetSceneObject();
    for (P position : kDotPositions) {
        auto* dotObject = &TemplateBlocks::Child(card->formationPlayerObj,
                                                 std::string(MatchPlayer::FieldPositionName(position)),
                                                 {26, 26}, DotAt(position))
                               ->GetSceneObject();
        auto* dot = dotObject->AddComponent<TacticsFormationPlayer>();
        dot->playerPosition = position;
        dot->playerDot = dotObject->AddComponent<platform::Image>();
        // The dots take no touches, so a tap on a player still reaches the card's button.
        dot->playerDot->SetRaycastTarget(false);
        dot->playerDot->SetSprite(card->dotBlue);
        dotObject->SetActive(false);
        card->playersInFormation.push_back(dot);
    }
    auto* plus = TemplateBlocks::Caption(object, "formationSaveIconObj", {100, 100}, 70, {0, 20});
    plus->SetText("+");
    plus->SetColor({0.95f, 0.95f, 0.95f, 1});
    card->formationSaveIconObj = &plus->GetSceneObject();
    card->formationNameLabel =
        TemplateBlocks::Caption(object, "formationNameLabel", {200, 40}, 26, {0, -125});
    card->formationNameLabel->SetColor({0.1f, 0.1f, 0.15f, 1});
    // Six units larger than the card on each side and mostly transparent, so it forms a rim around
    // a selected card and tints its face.
    card->formationSelectedObj =
        &TemplateBlocks::Picture(object, "formationSelectedObj", {232, 312},
                                 ShapeSprites::RoundedRect(232, 312, 24), {1, 0.6f, 0.15f, 0.35f})
             ->GetSceneObject();
    card->formationSelectedObj->SetActive(false);
    // Groups the red mark and its button, so FormationSelectToggle shows or hides them with one
    // call.
    card->formationDeleteObj =
        &TemplateBlocks::Child(object, "formationDeleteObj", {60, 60}, {85, 125})->GetSceneObject();
    TemplateBlocks::Picture(card->formationDeleteObj, "mark", {56, 56}, TemplateBlocks::Disc(56),
                            {0.85f, 0.2f, 0.2f, 1});
    card->formationDeleteButton =
        WidgetTemplates::BuildCustomButton(card->formationDeleteObj, "formationDeleteButton", {60, 60});
    card->formationDeleteObj->SetActive(false);
    return card;
}

platform::Text* Heading(SceneObject* parent, const std::string& name, float font, Vec2 at) {
    auto* text = TemplateBlocks::Caption(parent, name, {900, 60}, font, at);
    text->SetColor({0.92f, 0.94f, 0.98f, 1});
    return text;
}

// Creates just the placeholder; its label and action come from a later Setup call on the
// PPMainButton.
PPMainButton* Placer(SceneObject* parent, const std::string& name, Vec2 size, Vec2 at) {
    return TemplateBlocks::Child(parent, name, size, at)->GetSceneObject().AddComponent<PPMainButton>();
}
} // namespace

// Registers the builder for the whole modal under its path. The texts and callbacks are left to
// SetContent, which has to run on each opening.
void TacticsPresetSelect_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](SceneObject* parent) {
        auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
        root->Stretch();
        auto* object = &root->GetSceneObject();
        // Kept inactive while the tree is put together, so that OnEnable of the cards waits for
        // the activation at the end and finds their buttons in place.
        object->SetActive(false);
        object->AddComponent<platform::FadeGroup>();
        auto* modal = object->AddComponent<TacticsPresetSelect_Modal>();
        modal->modalType = ModalType::TACTICS_PRESET_SELECT;
        auto* panel =
            TemplateBlocks::Picture(object, "panel", {1000, 1560}, ShapeSprites::RoundedRect(1000, 1560, 40),
                                    {0.09f, 0.13f, 0.24f, 0.97f});
        auto* content = &panel->GetSceneObject();
        modal->labelHeader = Heading(content, "labelHeader", 44, {0, 720});
        modal->labelFormation = Heading(content, "labelFormation", 32, {0, 650});
        // Cards 0 to 3 form the upper row at x = -360, -120, 120 and 360; cards 4 to 6 the lower
        // one at -240, 0 and 240. They are added in index order because SetContent matches the
        // card at place i with formation i.
        for (int i = 0; i < 7; ++i) {
            const Vec2 at = i < 4 ? Vec2{-360.f + 240.f * static_cast<float>(i), 470}
                                  : Vec2{-240.f + 240.f * static_cast<float>(i - 4), 150};
            modal->formationsArray.push_back(BuildCard(content, i, at));
        }
        modal->labelLineups = Heading(content, "labelLineups", 32, {0, -40});
        modal->bestPlayersButton = Placer(content, "bestPlayersButton", {600, 100}, {0, -130});
        for (std::size_t n = 0; n < 3; ++n) {
            // The slots lie at y = -250, -365 and -480. Saving shares the row with choosing and
            // deleting, and LineUpButtonsVisibility shows one or the other: choosing ends at x =
            // 220 and deleting starts at 230.
            const float y = -250.f - 115.f * static_cast<float>(n);
            const std::string slot = std::to_string(n + 1);
            modal->saveLineUpButtons[n] =
                WidgetTemplates::BuildCustomButton(content, "saveLineUp" + slot + "Button", {600, 100});
            modal->saveLineUpButtons[n]->GetTransform().SetLocalPosition({0, y, 0});
            modal->choseLineUpButtons[n] =
                Placer(content, "choseLineUp" + slot + "Button", {520, 100}, {-40, y});
            modal->deleteLineUpButtons[n] =
                WidgetTemplates::BuildCustomButton(content, "deleteLineUp" + slot + "Button", {80, 80});
            modal->deleteLineUpButtons[n]->GetTransform().SetLocalPosition({270, y, 0});
        }
        modal->seperatorLine = &TemplateBlocks::Picture(content, "seperatorLine", {900, 4},
                                                        ShapeSprites::Plain(), {1, 1, 1, 0.4f}, {0, -600})
                                    ->GetSceneObject();
        // Placed exactly on the separator line, which ShowError hides while a message is up.
        modal->labelError = TemplateBlocks::Caption(content, "labelError", {900, 50}, 28, {0, -600});
        modal->applyTacticsButton = Placer(content, "applyTacticsButton", {600, 110}, {0, -700});
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
