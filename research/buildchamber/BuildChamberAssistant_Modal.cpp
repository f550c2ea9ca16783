/*
 * Builds the assistant modal's object tree in code and drives its questions. The registered
 * template fills the widget pointers; Awake then sets the texts, shows either the tutorial or the
 * start group, and hands over to SetupButtons and Highlight. Yes and no swap the two answer groups
 * through ToggleYesNo, and a tap inside a group ends in SelectionYes or SelectionNo, which call
 * the opener's action and then hide the modal. During the tutorial, hiding stays blocked from
 * Awake until SelectionYes lifts the block.
 */
#include "research/buildchamber/BuildChamberAssistant_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/TextRevealer.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using platform::SceneObject;

std::string Caps(const std::string& term) {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get(term));
}

PPMainButton* Button(SceneObject* parent, const char* name, platform::Vec2 at) {
    return P::Child(parent, name, {420, 100}, at)->GetSceneObject().AddComponent<PPMainButton>();
}

// The tutorial and start groups share this size and place, so they would overlap if both were
// shown; ToggleStartGroup keeps them exclusive.
SceneObject* Group(SceneObject* parent, const char* name) {
    return &P::Child(parent, name, {900, 700}, {0, -180})->GetSceneObject();
}

// A missing button, or one that has no placed prefab, is left as it is.
void Interactable(PPMainButton* button, bool on) {
    if (auto* placed = button ? button->PlacedPrefab() : nullptr)
        placed->SetIsInteractable(on);
}

void Recolour(PPMainButton* button, MainButtonColorPreset colour) {
    if (auto* placed = button ? button->PlacedPrefab() : nullptr)
        placed->UpdateButtonColor(colour);
}

} // namespace

void BuildChamberAssistant_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* root = P::Root(parent, "BuildChamberAssistant_Modal", {960, 1300});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {960, 1300}, ShapeSprites::RoundedRect(960, 1300, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<BuildChamberAssistant_Modal>();
        modal->modalType = ModalType::BUILD_CHAMBER_ASSISTANT;
        modal->staffImage = P::Picture(object, "staffImage", {360, 360}, nullptr, {1, 1, 1, 1}, {0, 420});
        modal->holderTutorial = Group(object, "holderTutorial");
        modal->labelTutorial = P::Caption(modal->holderTutorial, "labelTutorial", {860, 300}, 32, {0, 160});
        modal->buttonTutorial = Button(modal->holderTutorial, "buttonTutorial", {0, -100});
        modal->holderStart = Group(object, "holderStart");
        modal->labelStart = P::Caption(modal->holderStart, "labelStart", {860, 200}, 34, {0, 200});
        modal->buttonYes = Button(modal->holderStart, "buttonYes", {-220, 20});
        modal->buttonNo = Button(modal->holderStart, "buttonNo", {220, 20});
        modal->holderYes =
            &P::Child(modal->holderStart, "holderYes", {900, 400}, {0, -200})->GetSceneObject();
        modal->labelYes = P::Caption(modal->holderYes, "labelYes", {860, 60}, 28, {0, 150});
        modal->buttonYesAttacker = Button(modal->holderYes, "buttonYesAttacker", {-220, 50});
        modal->buttonYesDefender = Button(modal->holderYes, "buttonYesDefender", {220, 50});
        modal->buttonYesMidfielder = Button(modal->holderYes, "buttonYesMidfielder", {-220, -70});
        modal->buttonYesGoalkeeper = Button(modal->holderYes, "buttonYesGoalkeeper", {220, -70});
        // Lies at the same place as holderYes, so ToggleYesNo has to hide one group when it shows
        // the other.
        modal->holderNo = &P::Child(modal->holderStart, "holderNo", {900, 400}, {0, -200})->GetSceneObject();
        modal->labelNo = P::Caption(modal->holderNo, "labelNo", {860, 60}, 28, {0, 150});
        modal->buttonNoGoalkeeper = Button(modal->holderNo, "buttonNoGoalkeeper", {-220, 50});
        modal->buttonNoOutfielder = Button(modal->holderNo, "buttonNoOutfielder", {220, 50});
        for (auto* text : {modal->labelTutorial, modal->labelStart, modal->labelYes, modal->labelNo})
            text->SetColor({0.92f, 0.94f, 0.98f, 1});
        // Neither answer group is visible until the first tap on yes or no.
        modal->holderYes->SetActive(false);
        modal->holderNo->SetActive(false);
        modal->textRevealer = object->AddComponent<TextRevealer>();
        // Comes after the widget pointers that Awake reads have been filled.
        object->SetActive(true);
        return object;
    });
}

void BuildChamberAssistant_Modal::Awake() {
    if (auto* effects = EffectManager::Instance())
        effects->HideAll();
    if (staffImage)
        staffImage->SetSprite(
            StaffConfig::Instance().GetStaffSpriteLarge(StaffType::ASSISTANT_MANAGER, true));
    if (labelStart)
        labelStart->SetText(Caps("Players/build_ass1"));
    if (labelYes)
        labelYes->SetText(LocalizeHelper::Get("Players/build_ass2"));
    if (labelNo)
        labelNo->SetText(LocalizeHelper::Get("Players/build_ass3"));
    // The tutorial counts as running until a player has been built in it, so opening the modal
    // again before that shows the tutorial text again. The state marked below is a different one
    // and does not end this condition.
    const bool tutorial = TutorialManager::IsNotComplete(TutorialState::BUILD_PLAYER_PLAYER_BUILT);
    if (tutorial) {
        TutorialManager::MarkComplete(TutorialState::BUILD_PLAYER_ASSISTANT_SHOWN);
        if (auto* modals = ModalManager::Instance())
            modals->SetBlockHide(true);
        if (buttonTutorial) {
            buttonTutorial->Setup(LocalizeHelper::Get("Misc/Buttons/Got It"), [this] {
                ToggleStartGroup(true);
                if (textRevealer && labelStart)
                    textRevealer->Setup(labelStart);
            });
            // The button that leads on to the question stays hidden while the text is revealed;
            // the revealer's completion callback below shows it.
            buttonTutorial->GetSceneObject().SetActive(false);
        }
        if (labelTutorial)
            labelTutorial->SetText(Caps("Staff/Staff_modals/first_buildland"));
        ToggleStartGroup(false);
        if (textRevealer && labelTutorial)
            textRevealer->Setup(labelTutorial, [this] {
                if (buttonTutorial)
                    buttonTutorial->GetSceneObject().SetActive(true);
            });
    } else {
        ToggleStartGroup(true);
        if (textRevealer && labelStart)
            textRevealer->Setup(labelStart);
    }
    // The two helpers take opposite flags: SetupButtons wants to know whether the tutorial is
    // done, Highlight whether it is still running.
    SetupButtons(!tutorial);
    Highlight(tutorial);
}

void BuildChamberAssistant_Modal::SetupButtons(bool tutorialDone) {
    struct Row {
        PPMainButton* button;
        std::string text;
        std::function<void()> tap;
        bool interactable;
    };
    // While the tutorial runs, tutorialDone is false, which disables no, defender, midfielder and
    // goalkeeper and leaves yes followed by attacker as the one way through. The two buttons under
    // no can stay enabled, because their group opens through buttonNo alone.
    const Row rows[] = {
        {buttonYes, Caps("Players/build_ass11"), [this] { ToggleYesNo(true); }, true},
        {buttonNo, LocalizeHelper::Get("Players/build_ass12"), [this] { ToggleYesNo(false); }, tutorialDone},
        {buttonNoGoalkeeper, LocalizeHelper::Get("Players/Tactics/Subs/Goalkeeper"),
         [this] { SelectionNo(true); }, true},
        {buttonNoOutfielder, LocalizeHelper::Get("Players/build_ass21"), [this] { SelectionNo(false); },
         true},
        {buttonYesAttacker, LocalizeHelper::Get("Players/Tactics/Subs/Forward"),
         [this] { SelectionYes("a"); }, true},
        {buttonYesDefender, LocalizeHelper::Get("Players/Tactics/Subs/Defender"),
         [this] { SelectionYes("d"); }, tutorialDone},
        {buttonYesMidfielder, LocalizeHelper::Get("Players/Tactics/Subs/Midfielder"),
         [this] { SelectionYes("m"); }, tutorialDone},
        {buttonYesGoalkeeper, LocalizeHelper::Get("Players/Tactics/Subs/Goalkeeper"),
         [this] { SelectionYes("g"); }, tutorialDone},
    };
    for (const auto& row : rows) {
        if (!row.button)
            continue;
        row.button->Setup(row.text, row.tap);
        Interactable(row.button, row.interactable);
    }
}

// Colours yes and one position orange to lead the player there. The first matching rule wins: if
// both the BRUT and the PROT conditions hold, the defender is highlighted and the attacker is not.
// When no rule matches, the colours stay as they were.
void BuildChamberAssistant_Modal::Highlight(bool tutorial) {
    auto highlight = [this](PPMainButton* position) {
        Recolour(buttonYes, MainButtonColorPreset::ORANGE_IMPORTANT);
        Recolour(position, MainButtonColorPreset::ORANGE_IMPORTANT);
    };
    using E = PlayerPrefsEvent;
    if (PlayerPrefsHelper::IsComplete(E::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA) &&
        PlayerPrefsHelper::IsNotComplete(E::FIRST_BRUT_PLAYER_BUILT)) {
        highlight(buttonYesDefender);
        return;
    }
    if (PlayerPrefsHelper::IsComplete(E::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA) &&
        PlayerPrefsHelper::IsNotComplete(E::FIRST_PROT_PLAYER_BUILT)) {
        highlight(buttonYesAttacker);
        return;
    }
    const bool newUser = DateAndTimeHelper::IsNewUser(DateAndTimeHelper::NewUserTimeSpan::NEWER_THAN_DAYS_7);
    // The visit is marked together with the highlight, so this hint for the midfielder appears
    // once.
    if (!tutorial && PlayerPrefsHelper::IsNotComplete(E::BUILD_CHAMBER_FIRST_VISIT_AFTER_TUT) && newUser) {
        PlayerPrefsHelper::MarkAsComplete(E::BUILD_CHAMBER_FIRST_VISIT_AFTER_TUT);
        highlight(buttonYesMidfielder);
        return;
    }
    // A user who is no longer new gets the mark without a highlight. A new user still in the
    // tutorial is left unmarked, which keeps the midfielder hint for the first opening after it.
    if (!newUser)
        PlayerPrefsHelper::MarkAsComplete(E::BUILD_CHAMBER_FIRST_VISIT_AFTER_TUT);
}

void BuildChamberAssistant_Modal::ToggleStartGroup(bool showStart) {
    if (holderStart)
        holderStart->SetActive(showStart);
    if (holderTutorial)
        holderTutorial->SetActive(!showStart);
}

// Paints the chosen side blue and the other white, and shows the matching answer group. This
// replaces the orange that Highlight may have put on buttonYes, while the orange on the position
// button stays and guides the next tap.
void BuildChamberAssistant_Modal::ToggleYesNo(bool highlightYes) {
    Recolour(buttonYes,
             highlightYes ? MainButtonColorPreset::BLUE_ALTERNATIVE : MainButtonColorPreset::WHITE_STANDARD);
    // Until SelectionYes has marked a setup as chosen, buttonNo keeps its present colour, so a tap
    // on yes in the first run does not repaint it.
    if (TutorialManager::IsComplete(TutorialState::BUILD_PLAYER_SETUP_CHOSEN))
        Recolour(buttonNo, highlightYes ? MainButtonColorPreset::WHITE_STANDARD
                                        : MainButtonColorPreset::BLUE_ALTERNATIVE);
    if (holderYes)
        holderYes->SetActive(highlightYes);
    if (holderNo)
        holderNo->SetActive(!highlightYes);
}

// Reports a manual build with a null list, so the receiver must accept null, then sends the engage
// call and hides the modal. It does not lift the hide block, since buttonNo is disabled whenever
// Awake has set that block.
void BuildChamberAssistant_Modal::SelectionNo(bool isGK) {
    if (OnReturnManual)
        OnReturnManual(nullptr, isGK);
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::BUILD_CHAMBER, {});
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

// The order matters: the hide block from the tutorial has to be lifted before Hide is called, or
// it would still be in force. The opener's action runs in between, while the modal is still up.
// Without a modal manager the mark is still set and the action still runs.
void BuildChamberAssistant_Modal::SelectionYes(const std::string& position) {
    TutorialManager::MarkComplete(TutorialState::BUILD_PLAYER_SETUP_CHOSEN);
    auto* modals = ModalManager::Instance();
    if (modals)
        modals->SetBlockHide(false);
    if (OnReturnSuggested)
        OnReturnSuggested(position);
    if (modals)
        modals->Hide();
}

} // namespace Quorvela
