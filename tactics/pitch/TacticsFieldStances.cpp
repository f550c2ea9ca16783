/*
 * Spreads the pitch rows for a stance and keeps neighbouring central slots apart. SetFieldStance
 * picks one of seven stances, each a fixed level from 1 to 7, and ApplyStance hands that level
 * with the field's rows to PitchRows, which does the layout. Spacing is a separate path:
 * SetMidAndDefSpacing counts the occupied boxes of each central group through
 * FixPaddingForCenterPlayers, so it has to run again after boxes are filled or emptied for the
 * gaps to fit.
 */
#include "tactics/pitch/TacticsField.h"

#include "core/DebugLog.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/PitchRows.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

namespace {
using platform::RectTransform;

void SetSpacing(RectTransform* rect, int spacing) {
    PitchRows::SetSpacing(rect, spacing);
}

const char* RowName(TacticsField::PaddingFixEnumRow row) {
    switch (row) {
    case TacticsField::PaddingFixEnumRow::DEFENSIVE:
        return "DEFENSIVE";
    case TacticsField::PaddingFixEnumRow::DEFENSIVE_MID:
        return "DEFENSIVE_MID";
    case TacticsField::PaddingFixEnumRow::MIDFIELD:
        return "MIDFIELD";
    case TacticsField::PaddingFixEnumRow::OFFENSIVE_MID:
        return "OFFENSIVE_MID";
    case TacticsField::PaddingFixEnumRow::FORWARD:
        return "FORWARD";
    }
    return "";
}
} // namespace

void TacticsField::SetFieldStance(int stance) {
    switch (static_cast<FieldStance>(stance)) {
    case FieldStance::CATENACCIO:
        SetCatenaccioStance();
        break;
    case FieldStance::DEFENSIVE:
        SetDefensiveStance();
        break;
    case FieldStance::SLIGHTLY_DEFENSIVE:
        SetSlightlyDefensiveStance();
        break;
    case FieldStance::NORMAL:
        SetNormalStance();
        break;
    case FieldStance::SLIGHTLY_ATTACKING:
        SetSlightlyAttackingStance();
        break;
    case FieldStance::ATTACKING:
        SetAttackingStance();
        break;
    case FieldStance::ALL_OUT:
        SetAllOutStance();
        break;
    // A number that matches no stance leaves the rows as they are.
    default:
        break;
    }
}

void TacticsField::ApplyStance(int stance) {
    // A temporary PitchRows carries copies of the row pointers, so the stance acts on the same
    // rows the field holds. A row added to the field must be copied here too, or the stance will
    // not reach it.
    PitchRows rows;
    rows.row_Forewards = row_Forewards;
    rows.row_OffensiveMids = row_OffensiveMids;
    rows.row_OffensiveMids_Center = row_OffensiveMids_Center;
    rows.row_Midfielders = row_Midfielders;
    rows.row_Midfielders_Center = row_Midfielders_Center;
    rows.row_DefensiveMids = row_DefensiveMids;
    rows.row_DefensiveMids_Center = row_DefensiveMids_Center;
    rows.row_Defenders = row_Defenders;
    rows.row_Defenders_Center = row_Defenders_Center;
    rows.row_Goalkeeper = row_Goalkeeper;
    rows.ApplyStance(stance);
}

void TacticsField::SetCatenaccioStance() {
    ApplyStance(1);
}
void TacticsField::SetDefensiveStance() {
    ApplyStance(2);
}
void TacticsField::SetSlightlyDefensiveStance() {
    ApplyStance(3);
}
void TacticsField::SetNormalStance() {
    ApplyStance(4);
}
void TacticsField::SetSlightlyAttackingStance() {
    ApplyStance(5);
}
void TacticsField::SetAttackingStance() {
    ApplyStance(6);
}
void TacticsField::SetAllOutStance() {
    ApplyStance(7);
}

void TacticsField::SetRowOffsets(platform::RectTransform* row, float miny, float maxy) {
    PitchRows::SetRowOffsets(row, miny, maxy);
}

void TacticsField::SetPositionOffsets(platform::RectTransform* rect, float minx, float maxx, float miny,
                                      float maxy) {
    PitchRows::SetPositionOffsets(rect, minx, maxx, miny, maxy);
}

void TacticsField::SetMidAndDefSpacing(bool placingNew) {
    // With placingNew the four central groups close up to zero; the forward row is not in this
    // branch and keeps its last spacing. A later call with false works the gaps out again.
    if (placingNew) {
        SetSpacing(row_Midfielders_Center, 0);
        SetSpacing(row_Defenders_Center, 0);
        SetSpacing(row_OffensiveMids_Center, 0);
        SetSpacing(row_DefensiveMids_Center, 0);
        return;
    }
    // The slots are only counted, so their order among the arguments does not matter. A group with
    // two central slots passes nullptr as the third and can reach the two-slot spacing at most.
    SetSpacing(row_Forewards, FixPaddingForCenterPlayers(FCR, FC, FCL, PaddingFixEnumRow::FORWARD));
    SetSpacing(row_OffensiveMids_Center,
               FixPaddingForCenterPlayers(OMCL, OMCR, nullptr, PaddingFixEnumRow::OFFENSIVE_MID));
    SetSpacing(row_Midfielders_Center, FixPaddingForCenterPlayers(MCL, MC, MCR, PaddingFixEnumRow::MIDFIELD));
    SetSpacing(row_Defenders_Center, FixPaddingForCenterPlayers(DCL, DC, DCR, PaddingFixEnumRow::DEFENSIVE));
    SetSpacing(row_DefensiveMids_Center,
               FixPaddingForCenterPlayers(DMCL, DMCR, nullptr, PaddingFixEnumRow::DEFENSIVE_MID));
}

int TacticsField::FixPaddingForCenterPlayers(FieldPositionBox* cl, FieldPositionBox* c, FieldPositionBox* cr,
                                             PaddingFixEnumRow rowType) {
    int occupied = 0;
    for (auto* slot : {cl, c, cr})
        if (slot && slot->boxSet)
            ++occupied;
    // Spacing for two and for three occupied central slots, by row.
    static constexpr int kTwo[5] = {30, 30, 35, 25, 45};
    static constexpr int kThree[5] = {8, 0, 0, 0, 30};
    // The enum's value is the column in both tables, so its order must match them. Row 4 with two
    // occupied slots gets 45 and with three gets 30; row 2 gets 35 and then 0.
    const int row = static_cast<int>(rowType);
    // A lone player has no neighbour to be kept apart from, so counts of 0 and 1 give 0; the range
    // check keeps the index inside the five columns.
    if (occupied < 2 || row < 0 || row > 4)
        return 0;
    const int spacing = occupied == 2 ? kTwo[row] : kThree[row];
    DebugLog::Log(std::string(RowName(rowType)) + " " + std::to_string(spacing));
    return spacing;
}

} // namespace Quorvela
