/*
 * Lets the user pick a super-league division and group, then opens the super-league page on that
 * choice. Three views replace one another: the start view, the division list and the group view,
 * which offers either buttons or a typed number. Show has to run first, since it stores the
 * division list and binds the buttons. The choice gathers in selectedDivision, a 1-based position
 * in that list, and in selectedGroup, while amountGroup holds the chosen division's group count.
 * The page learns of the choice only in UpdateSelection.
 */
#include "competitions/league/SuperLeagueTable_Modal.h"

#include "competitions/league/ModalButton.h"
#include "competitions/league/SuperLeagueTable_Slide.h"
#include "competitions/league/SuperLeague_Page.h"

#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace Quorvela {
namespace {

using platform::Json;
using platform::SceneObject;

// The division list's own shape for 15 divisions or more.
constexpr int kLayoutDivisionColumns = 3;
const platform::Color kDark{0.15f, 0.18f, 0.25f, 1};

// Each view has the full size of the modal, so one can replace another just by switching which is
// active.
SceneObject* View(SceneObject* parent, const std::string& name) {
    return &TemplateBlocks::Child(parent, name, {1000, 1100})->GetSceneObject();
}

template <class P>
P* Placer(SceneObject* parent, const std::string& name, platform::Vec2 size, platform::Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().template AddComponent<P>();
}

// The whole number a text reads as, or nullopt.
std::optional<int> Number(const std::string& text) {
    int value = 0;
    // from_chars stops at the first character that does not fit, so the end check turns down
    // "12a". The error check turns down empty text and numbers beyond the range of int.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// Centres the items around the holder's origin, either row by row or, with verticalStart, column
// by column. For 14 items in two columns filled downwards there are 7 rows, so index 9 gets column
// 1 and row 2; with cells of 440 by 90 it lands at x 220, y 90.
void SuperLeagueTable_Modal::Grid::LayOut(const std::vector<SceneObject*>& items) const {
    const int count = static_cast<int>(items.size());
    // There are no more columns than items but at least one, so the division below is valid. An
    // empty list gives 0 rows, and the loop that divides by rows does not run.
    const int columns = std::max(1, std::min(constraintCount, std::max(count, 1)));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int column = verticalStart ? i / std::max(rows, 1) : i % columns;
        const int row = verticalStart ? i % std::max(rows, 1) : i / columns;
        // Filling downwards can leave columns empty, and centring must count only the used ones: 4
        // items with a limit of 3 columns make 2 rows and fill just 2 columns.
        const int usedColumns = verticalStart ? (count + rows - 1) / rows : columns;
        items[i]->GetTransform().SetLocalPosition(
            {(column - (usedColumns - 1) / 2.0f) * cell.x, ((rows - 1) / 2.0f - row) * cell.y, 0});
    }
}

// Registers a builder that wires every view up front and leaves only the start view active, the
// same state the two Hide methods return to.
void SuperLeagueTable_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "SuperLeagueSelection_Modal", {1000, 1100});
        auto* object = &root->GetSceneObject();
        auto* modal = object->AddComponent<SuperLeagueTable_Modal>();
        modal->modalType = ModalType::SUPER_LEAGUE_SELECTION;
        TemplateBlocks::Picture(object, "background", {1000, 1100}, ShapeSprites::RoundedRect(1000, 1100, 40),
                                {0.95f, 0.96f, 0.98f, 1});
        modal->headerLabel = TemplateBlocks::Caption(object, "headerLabel", {900, 90}, 46, {0, 470});
        modal->headerLabel->SetColor(kDark);

        modal->selectStartObj = View(object, "selectStartObj");
        modal->btnDivision =
            WidgetTemplates::BuildCustomButton(modal->selectStartObj, "btnDivision", {760, 120});
        modal->btnDivision->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(
            {0, 200});
        modal->divisionText = TemplateBlocks::Caption(&modal->btnDivision->GetSceneObject(), "divisionText",
                                                      {560, 90}, 38, {40, 0});
        modal->divisionText->SetColor(kDark);
        modal->leagueLevelBadge = Placer<PPLeagueLevelBadge>(&modal->btnDivision->GetSceneObject(),
                                                             "leagueLevelBadge", {80, 80}, {-300, 0});
        modal->btnGroup = WidgetTemplates::BuildCustomButton(modal->selectStartObj, "btnGroup", {360, 120});
        modal->btnGroup->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(
            {0, 20});
        modal->updateLeagueSelection =
            Placer<PPMainButton>(modal->selectStartObj, "updateLeagueSelection", {500, 130}, {0, -380});

        modal->selectDivisionObj = View(object, "selectDivisionObj");
        modal->divisionGrid.holder =
            &TemplateBlocks::Child(modal->selectDivisionObj, "divisionGrid", {960, 900}, {0, -40})
                 ->GetSceneObject();
        modal->divisionGrid.cell = {440, 90};
        modal->divisionGrid.constraintCount = kLayoutDivisionColumns;
        modal->selectDivisionObj->SetActive(false);

        modal->selectGroupObj = View(object, "selectGroupObj");
        modal->groupButtonLayoutObj =
            &TemplateBlocks::Child(modal->selectGroupObj, "groupButtonLayoutObj", {960, 900}, {0, -40})
                 ->GetSceneObject();
        modal->groupGrid.holder =
            &TemplateBlocks::Child(modal->groupButtonLayoutObj, "groupGrid", {960, 900})->GetSceneObject();
        modal->groupGrid.cell = {115, 85};
        modal->groupGrid.constraintCount = 8;
        modal->groupSearchLayoutObj =
            &TemplateBlocks::Child(modal->selectGroupObj, "groupSearchLayoutObj", {960, 900}, {0, -40})
                 ->GetSceneObject();
        auto* input =
            TemplateBlocks::Child(modal->groupSearchLayoutObj, "groupSearchInputField", {400, 110}, {0, 120});
        TemplateBlocks::Picture(&input->GetSceneObject(), "background", {400, 110},
                                ShapeSprites::RoundedRect(400, 110, 20), {1, 1, 1, 1});
        modal->groupSearchInputField = input->GetSceneObject().AddComponent<platform::InputField>();
        auto* inputText = TemplateBlocks::Caption(&input->GetSceneObject(), "text", {360, 90}, 44);
        modal->groupSearchInputField->SetTextComponent(inputText);
        modal->groupSearchInputField->SetCharacterLimit(6);
        modal->groupSearchMaxValueLabel = TemplateBlocks::Caption(
            modal->groupSearchLayoutObj, "groupSearchMaxValueLabel", {800, 70}, 32, {0, 0});
        modal->groupSearchMaxValueLabel->SetColor(kDark);
        modal->btnGroupSearch =
            Placer<PPMainButton>(modal->groupSearchLayoutObj, "btnGroupSearch", {400, 120}, {0, -200});
        // Both group layouts take the same place, so they start hidden and ShowGroupSelect turns
        // on the one that suits the group count.
        modal->groupButtonLayoutObj->SetActive(false);
        modal->groupSearchLayoutObj->SetActive(false);
        modal->selectGroupObj->SetActive(false);
        // The modal is activated last because OnEnable subscribes to groupSearchInputField, which
        // must be set by then.
        object->SetActive(true);
        return object;
    });
}

void SuperLeagueTable_Modal::OnEnable() {
    // The typed group keeps digits only, and is bounded when editing ends.
    valueChanged_ = groupSearchInputField->OnValueChanged.Subscribe([this](const std::string& text) {
        std::string digits;
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                     [](char c) { return c >= '0' && c <= '9'; });
        // The field is rewritten only if a character was dropped, and without notification, so
        // that this handler does not trigger itself.
        if (digits != text)
            groupSearchInputField->SetTextWithoutNotify(digits);
    });
    endEdit_ =
        groupSearchInputField->OnEndEdit.Subscribe([this](const std::string&) { OnInputFieldEndEdit(); });
}

// Drops both subscriptions, whose handlers hold this modal, and cancels tweens on the input field,
// where ConfirmTypedGroup may have left a shake running.
void SuperLeagueTable_Modal::OnDisable() {
    valueChanged_ = {};
    endEdit_ = {};
    platform::Tweens::CancelAll(&groupSearchInputField->GetSceneObject());
}

// A position outside the list, including the 0 that stands for no choice yet, falls back to the
// first entry: 9 in a list of 5 gives entry 1. The result is null for a list that is empty or not
// an array, and for an entry that is not an object. The pointer leads into divInfo, so it must not
// be kept across a later Show.
const Json* SuperLeagueTable_Modal::Entry(int position) const {
    if (!divInfo.is_array() || divInfo.empty())
        return nullptr;
    if (position < 1 || position > static_cast<int>(divInfo.size()))
        position = 1;
    const Json& entry = divInfo[static_cast<std::size_t>(position - 1)];
    return entry.is_object() ? &entry : nullptr;
}

// A null entry gives 0. An exception from reading the field is logged and goes no further, so one
// bad value does not stop the picker.
int SuperLeagueTable_Modal::IntOf(const Json* entry, const char* key) {
    int value = 0;
    if (entry) {
        try {
            JsonRead::Field(*entry, key, value);
        } catch (const std::exception& failure) {
            DebugLog::LogWarning("group picker: ", key, ": ", failure.what());
        }
    }
    return value;
}

// A null entry or an absent key gives empty text, so callers can pass on the result of Entry
// unchecked.
std::string SuperLeagueTable_Modal::TextOf(const Json* entry, const char* key) {
    const Json* value = entry ? JsonRead::Present(*entry, key) : nullptr;
    return value ? JsonRead::TextOf(*value) : "";
}

// Shared with ModalButton, so the list and the start view name a division alike. The badge may be
// null. The number goes only to the badge and is not part of the returned name; a type other than
// "pd" or "sl" is returned as it came.
std::string SuperLeagueTable_Modal::DivisionName(PPLeagueLevelBadge* badge, const std::string& leagueType,
                                                 int division) {
    if (badge)
        badge->Setup(Club::GetLeagueLevelType(leagueType, division), division, false);
    if (leagueType == "pd")
        return LocalizeHelper::Get("Tournaments/TourneyNames/Premier Division");
    if (leagueType == "sl")
        return LocalizeHelper::Get("Tournaments/TourneyNames/Super League");
    return leagueType;
}

// Besides returning the name, this records the number in divisionValue and updates the start
// view's badge.
std::string SuperLeagueTable_Modal::Divisioni2LConverter(const std::string& leagueType, int division) {
    divisionValue = division;
    return DivisionName(leagueLevelBadge, leagueType, division);
}

void SuperLeagueTable_Modal::Show(const Json& divisionInfo, SuperLeagueTable_Slide* slide) {
    // The list is copied and the slide is held weakly, so the picker does not depend on the
    // caller's data and must check slTableSlide.Get() for null at each use.
    divInfo = divisionInfo;
    slTableSlide =
        slide ? slide->WeakThis<SuperLeagueTable_Slide>() : platform::Weak<SuperLeagueTable_Slide>{};
    groupNum = slide ? slide->activeValueGroup : 0;
    btnDivision->UpdateLabelColor(ColorPresets::WHITE);
    btnGroup->UpdateLabelColor(ColorPresets::WHITE);
    headerLabel->SetText(LocalizeHelper::Get("Tournaments/Select league"));
    // The modal owns its buttons, which own the callbacks.
    btnDivision->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { ShowDivisionSelect(); });
    btnGroup->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { ShowGroupSelect(); });
    updateLeagueSelection->Setup(LocalizeHelper::Get("Misc/Buttons/Update"),
                                 MainButtonColorPreset::ORANGE_IMPORTANT, [this] { UpdateSelection(); });
    btnGroupSearch->Setup(LocalizeHelper::Get("Misc/Buttons/Confirm"), MainButtonColorPreset::WHITE_STANDARD,
                          [this] { ConfirmTypedGroup(); });
    if (slide) {
        // Turns the slide's type and number into a list position. A "pd" division keeps its
        // number, and the others move up by one, so "sl" number 1 becomes position 2. This relies
        // on the list starting with exactly one "pd" entry.
        selectedDivision = slide->activeValueDivision + (slide->activeValueLeagueType == "pd" ? 0 : 1);
        selectedGroup = slide->activeValueGroup;
    }
    // Comes after the selection is set, because it reads it and also fills amountGroup, which
    // ShowGroupSelect needs.
    UpdateSelectorButtons();
}

// Brings the start view and amountGroup in line with the current choice. A positive groupNum takes
// precedence over selectedGroup in the label.
void SuperLeagueTable_Modal::UpdateSelectorButtons() {
    btnGroup->UpdateLabel(std::to_string(groupNum > 0 ? groupNum : selectedGroup));
    const Json* entry = Entry(selectedDivision);
    divisionText->SetText(Divisioni2LConverter(TextOf(entry, "league_type"), IntOf(entry, "division")));
    amountGroup = IntOf(entry, "groups");
}

// Recolours all the given buttons, so the one chosen before goes back to white. The match is on
// the button's value, not on its index in the vector.
void SuperLeagueTable_Modal::Highlight(const std::vector<SceneObject*>& buttons, int selection) const {
    for (auto* object : buttons)
        if (auto* button = object->GetComponent<ModalButton>())
            button->btn->UpdateButtonColor(button->value == selection
                                               ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                               : MainButtonColorPreset::WHITE_STANDARD);
}

void SuperLeagueTable_Modal::ShowDivisionSelect() {
    selectStartObj->SetActive(false);
    selectDivisionObj->SetActive(true);
    DebugLog::Log(divInfo.dump());
    const int count = divInfo.is_array() ? static_cast<int>(divInfo.size()) : 0;
    // Up to 7 divisions stand in one column. Up to 14 fill two columns downwards, so with 10 the
    // left column holds 1 to 5 and the right one 6 to 10. Longer lists run row by row.
    if (count <= 7) {
        divisionGrid.constraintCount = 1;
        divisionGrid.verticalStart = false;
    } else if (count <= 14) {
        divisionGrid.constraintCount = 2;
        divisionGrid.verticalStart = true;
    } else {
        divisionGrid.constraintCount = kLayoutDivisionColumns;
        divisionGrid.verticalStart = false;
    }
    for (int position = 1; position <= count; ++position) {
        auto* button = ModalButton::Create(divisionGrid.holder);
        button->value = position;
        button->GetSceneObject().SetActive(true);
        const Json& entry = divInfo[static_cast<std::size_t>(position - 1)];
        button->SetupBtnContent(entry.is_object() ? &entry : nullptr);
        divisionButtons.push_back(&button->GetSceneObject());
    }
    divisionGrid.LayOut(divisionButtons);
    // A stored choice wins; 0 means none was made. The fallback is then the division on the slide,
    // or position 1 if the slide is gone.
    int selection = selectedDivision;
    if (selection == 0) {
        // The position of the division the table shows, not its number.
        auto* slide = slTableSlide.Get();
        selection = slide ? slide->activeValueDivision + (slide->activeValueLeagueType == "pd" ? 0 : 1) : 1;
    }
    // This call only marks the present choice, so it does not ask for a refresh of the start view.
    SelectDivision(selection, false);
}

void SuperLeagueTable_Modal::SelectDivision(int selection, bool updateSelectorBtns) {
    amountGroup = IntOf(Entry(selection), "groups");
    // Stored before UpdateSelectorButtons can run, since that method looks up the entry by this
    // field.
    selectedDivision = selection;
    // A group number the new division does not have goes back to 1. With 8 groups, group 12
    // becomes 1 while group 5 is kept.
    if (amountGroup < groupNum) {
        groupNum = selectedGroup = 1;
        UpdateSelectorButtons();
    }
    Highlight(divisionButtons, selection);
    for (auto* object : divisionButtons)
        if (auto* button = object->GetComponent<ModalButton>(); button && button->value == selection)
            divisionText->SetText(button->textLabel->GetText());
    if (updateSelectorBtns)
        UpdateSelectorButtons();
}

// The vector is emptied along with the buttons because ShowDivisionSelect appends to it; leftover
// pointers would be laid out and coloured again.
void SuperLeagueTable_Modal::HideDivisionSelect() {
    for (auto* object : divisionButtons)
        object->Destroy();
    divisionButtons.clear();
    selectDivisionObj->SetActive(false);
    selectStartObj->SetActive(true);
}

void SuperLeagueTable_Modal::ShowGroupSelect() {
    selectStartObj->SetActive(false);
    selectGroupObj->SetActive(true);
    // A count equal to MAX_GROUP_BUTTONS still gets buttons; only a larger one switches to typing.
    // The typed path returns early and leaves groupButtons empty.
    if (amountGroup > MAX_GROUP_BUTTONS) {
        groupSearchLayoutObj->SetActive(true);
        groupButtonLayoutObj->SetActive(false);
        groupSearchMaxValueLabel->SetText(
            Extensions::ReplaceAll(LocalizeHelper::Get("Tournaments/selectgroup_maxnumber"), "[amount]",
                                   std::to_string(amountGroup)));
        if (auto* text = groupSearchInputField->TextComponent())
            text->SetColor(UIColorPresets::GetColorF(ColorPresets::BLACK));
        return;
    }
    groupButtonLayoutObj->SetActive(true);
    groupSearchLayoutObj->SetActive(false);
    for (int group = 1; group <= amountGroup; ++group) {
        auto* button = ModalButton::Create(groupGrid.holder);
        button->value = group;
        button->GetSceneObject().SetActive(true);
        // The number is written here because SetupBtnContent does not touch the text when it gets
        // no entry.
        button->textLabel->SetText(std::to_string(group));
        button->SetupBtnContent(nullptr);
        groupButtons.push_back(&button->GetSceneObject());
    }
    groupGrid.LayOut(groupButtons);
    SelectGroup(selectedGroup);
}

// Sets selectedGroup and groupNum together, so the label and the later page request agree. The
// number is not checked against amountGroup here.
void SuperLeagueTable_Modal::SelectGroup(int selection) {
    selectedGroup = groupNum = selection;
    Highlight(groupButtons, selection);
    for (auto* object : groupButtons)
        if (auto* button = object->GetComponent<ModalButton>(); button && button->value == selection)
            btnGroup->UpdateLabel(button->textLabel->GetText());
}

// Serves both layouts: with the typed one there are no buttons to destroy, and with buttons the
// field is already empty. Clearing the field makes the next typed entry start blank.
void SuperLeagueTable_Modal::HideGroupSelect() {
    for (auto* object : groupButtons)
        object->Destroy();
    groupButtons.clear();
    groupButtonLayoutObj->SetActive(false);
    groupSearchLayoutObj->SetActive(false);
    groupSearchInputField->SetTextWithoutNotify("");
    selectGroupObj->SetActive(false);
    selectStartObj->SetActive(true);
}

// Forces the typed number into 1 to amountGroup. With 250 groups, "900" becomes "250" and "0"
// becomes "1". Empty text is left empty, so that ConfirmTypedGroup can tell that nothing was
// entered.
void SuperLeagueTable_Modal::ClampTypedGroup() {
    const std::string text = groupSearchInputField->GetText();
    if (text.empty())
        return;
    // Digits only reach the field; a number too long to read is above any group count.
    const int typed = Number(text).value_or(amountGroup);
    // std::clamp needs an upper bound no lower than the lower one, so a group count of 0 is raised
    // to 1.
    const int bounded = std::clamp(typed, 1, std::max(amountGroup, 1));
    // Comparing the texts rather than the numbers also removes leading zeros: "007" is rewritten
    // as "7".
    if (std::to_string(bounded) != text)
        groupSearchInputField->SetTextWithoutNotify(std::to_string(bounded));
}

void SuperLeagueTable_Modal::OnInputFieldEndEdit() {
    ClampTypedGroup();
}

// Clamps once more, so the result does not depend on the end-edit event having come before the
// tap.
void SuperLeagueTable_Modal::ConfirmTypedGroup() {
    ClampTypedGroup();
    const std::string text = groupSearchInputField->GetText();
    if (text.empty()) {
        auto* field = &groupSearchInputField->GetSceneObject();
        // An empty field is shaken sideways and the view stays open. The follow-up tween brings it
        // back to x 0, its place in the template.
        platform::Tweens::MoveLocalX(field, 10, 0.15f)
            .SetEase(platform::Ease::Punch)
            .SetOwner(platform::Weak<void>(WeakThis<SuperLeagueTable_Modal>()))
            .OnComplete(
                [field] { platform::Tweens::MoveLocalX(field, 0, 0.05f).SetEase(platform::Ease::OutExpo); });
        return;
    }
    groupNum = selectedGroup = Number(text).value_or(1);
    btnGroup->UpdateLabel(text);
    HideGroupSelect();
}

// Closes the modal whether or not the choice changed, then opens the page only for a new choice.
void SuperLeagueTable_Modal::UpdateSelection() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
    if (selectedGroup == 0)
        selectedGroup = 1;
    const Json* entry = Entry(selectedDivision);
    const int division = IntOf(entry, "division");
    const std::string type = TextOf(entry, "league_type");
    // The choice is compared by type, number and group, the form in which the slide keeps them. If
    // the slide is gone there is nothing to compare with, and the page is opened.
    if (auto* slide = slTableSlide.Get(); slide && slide->activeValueLeagueType == type &&
                                          slide->activeValueDivision == division &&
                                          slide->activeValueGroup == selectedGroup)
        return;
    // The page receives the division's type and number from the entry, not the list position:
    // position 2 holding "sl" number 1 goes out as "sl" and 1.
    auto options = PageOptions::GetInstance(SuperLeague_Page::OPTS_DIVISION_NUM, division);
    options->Add(SuperLeague_Page::OPTS_DIVISION_TYPE, type);
    options->Add(SuperLeague_Page::OPTS_GROUP, selectedGroup);
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::TOURNAMENTS_SUPER_LEAGUE, options, true);
}

} // namespace Quorvela
