/*
 * Ties twelve skill buttons in three rows, and Any, to a skill and a player type. Setup writes
 * labels and callbacks once; Show then recolours the buttons to match the current options, places
 * the rows that suit the player type and fades the menu in. A click reports both values and closes
 * the menu. The buttons marked at one opening are remembered in markedButtons so that the next can
 * clear them.
 */
#include "research/dna/DNAFilterSelectMenuSkills.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using Skill = DNAFilter::SkillFilterType;
using PlayerType = DNAFilter::PlayerType;

// Shared by the outfielder and goalkeeper rows. MarkSkillButton finds a button as the skill's
// value minus 5, so this order has to follow the enum's values.
constexpr std::array<Skill, 4> kPositionSkills{Skill::TACKLING, Skill::HEADING, Skill::SHOOTING,
                                               Skill::TECHNIQUE};
// Same rule for the general row, where the index is the skill's value minus 1.
constexpr std::array<Skill, 4> kGeneralSkills{Skill::ROBUSTNESS, Skill::VISION, Skill::RESISTANCE,
                                              Skill::SPEED};

} // namespace

// The menu owns its buttons, which own these callbacks.
void DNAFilterSelectMenuSkills::Setup() {
    struct RowSpec {
        SkillRow* row;
        const char* heading;
        const std::array<Skill, 4>* skills;
        // The player type sent along with a skill from this row. General skills fit both kinds of
        // player and report UNDECIDED.
        PlayerType reported;
    };
    const RowSpec rows[] = {
        {&rowOutfielder, "Players/Outfielder", &kPositionSkills, PlayerType::OUTFIELDER},
        {&rowGeneral, "Players/General", &kGeneralSkills, PlayerType::UNDECIDED},
        {&rowGoalkeeper, "Players/Tactics/Subs/Goalkeeper", &kPositionSkills, PlayerType::GOALKEEPER},
    };
    for (const auto& entry : rows) {
        if (entry.row->heading)
            entry.row->heading->SetText(LocalizeHelper::Get(entry.heading));
        for (std::size_t i = 0; i < entry.row->buttons.size(); ++i) {
            auto* button = entry.row->buttons[i];
            if (!button)
                continue;
            const Skill skill = (*entry.skills)[i];
            // Both position rows hold the same skills, but the goalkeeper row asks for the
            // goalkeeper's wording.
            button->Setup(
                LocalizeHelper::Skills(static_cast<int>(skill), entry.reported == PlayerType::GOALKEEPER),
                [this, skill, type = entry.reported] { ButtonClick(skill, type); });
        }
    }
    // Any clears the skill and reports no player type either.
    if (buttonAny && buttonAny->Setup(LocalizeHelper::Get("Clubs/Any"),
                                      [this] { ButtonClick(Skill::ANY, PlayerType::UNDECIDED); }))
        if (auto* placed = buttonAny->PlacedPrefab())
            placed->UpdateLabelColor(ColorPresets::LIGHT_GREY);
}

void DNAFilterSelectMenuSkills::Show(const DNAFilter::FilterOptions& options) {
    // Only the buttons marked last time are set back to white, before the new marks are made;
    // otherwise old choices would stay coloured.
    for (auto* button : markedButtons)
        if (button)
            if (auto* placed = button->PlacedPrefab())
                placed->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    markedButtons.clear();
    for (Skill skill : {options.skillA, options.skillB, options.skillC})
        MarkSkillButton(skill, true, options.playerType);
    // Rows are 380 wide and 400 apart. With a known player type the other type's row is hidden and
    // the remaining two are centred at -200 and 200; with none, all three stand at -400, 0 and
    // 400.
    switch (options.playerType) {
    case PlayerType::OUTFIELDER:
        PlaceSkillRow(rowOutfielder, true, -200);
        PlaceSkillRow(rowGeneral, true, 200);
        PlaceSkillRow(rowGoalkeeper, false, 0);
        break;
    case PlayerType::GOALKEEPER:
        PlaceSkillRow(rowOutfielder, false, 0);
        PlaceSkillRow(rowGeneral, true, -200);
        PlaceSkillRow(rowGoalkeeper, true, 200);
        break;
    case PlayerType::UNDECIDED:
        PlaceSkillRow(rowOutfielder, true, -400);
        PlaceSkillRow(rowGeneral, true, 0);
        PlaceSkillRow(rowGoalkeeper, true, 400);
        break;
    }
    ShowGroup();
}

void DNAFilterSelectMenuSkills::ButtonClick(Skill skill, PlayerType type) {
    if (OnReturn)
        OnReturn(skill, type);
    Close();
}

void DNAFilterSelectMenuSkills::Mark(PPMainButton* button, bool marked) {
    if (!button)
        return;
    if (auto* placed = button->PlacedPrefab())
        placed->UpdateButtonColor(marked ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                         : MainButtonColorPreset::WHITE_STANDARD);
    // Remembered even if no prefab was placed; Show checks for one again when it clears the marks.
    if (marked)
        markedButtons.push_back(button);
}

// Turns a skill's value into a row and an index: 1 to 4 are the general row, 5 to 8 a position
// row. Value 7 with OUTFIELDER gives index 2, the third button of the outfielder row. Other values
// mark nothing.
void DNAFilterSelectMenuSkills::MarkSkillButton(Skill skill, bool marked, PlayerType type) {
    const int value = static_cast<int>(skill);
    if (value >= 1 && value <= 4)
        Mark(rowGeneral.buttons[value - 1], marked);
    else if (value >= 5 && value <= 8)
        Mark((type == PlayerType::OUTFIELDER ? rowOutfielder : rowGoalkeeper).buttons[value - 5], marked);
}

// The position is set for a hidden row too, so callers pass 0 as a placeholder.
void DNAFilterSelectMenuSkills::PlaceSkillRow(SkillRow& row, bool show, int x) {
    if (!row.row)
        return;
    row.row->GetSceneObject().SetActive(show);
    row.row->SetAnchoredPosition({static_cast<float>(x), ROW_Y});
}

} // namespace Quorvela
