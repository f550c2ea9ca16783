#include "tactics/pitch/TacticsField.h"

#include "core/DebugLog.h"
#include "tactics/pitch/FieldPositionBox.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

namespace {
constexpr float kRowHalfWidth = 280;
constexpr float kNarrowCentreHalfWidth = 150; // offensive and defensive midfield: two central slots
constexpr float kWideCentreHalfWidth = 154;   // midfield and defence: three central slots

// The y extent (min, max) of forwards, offensive midfield, midfield, defensive midfield, defence and
// goalkeeper, per stance 1 to 7.
constexpr float kRowExtents[7][6][2] = {
    {{500.5f, 604.5f}, {396.5f, 500.5f}, {292.5f, 396.5f}, {188.5f, 292.5f}, {84.5f, 188.5f}, {0, 104}},
    {{507, 611}, {403, 507}, {299, 403}, {195, 299}, {91, 195}, {0, 110.5f}},
    {{513.5f, 617.5f}, {409.5f, 513.5f}, {305.5f, 409.5f}, {201.5f, 305.5f}, {97.5f, 201.5f}, {0, 117}},
    {{520, 624}, {416, 520}, {312, 416}, {208, 312}, {104, 208}, {0, 117}},
    {{520, 624}, {429, 533}, {325, 429}, {221, 325}, {117, 221}, {0, 117}},
    {{526.5f, 630.5f}, {442, 546}, {338, 442}, {234, 338}, {130, 234}, {0, 123.5f}},
    {{533, 637}, {468, 572}, {364, 468}, {260, 364}, {156, 260}, {0, 130}},
};
// The y extent of the four centre sub-rows per stance 1 to 7.
constexpr float kCentreExtents[7][2] = {{0, 104},  {0, 104},        {0, 104}, {0, 104},
                                        {-13, 91}, {-19.5f, 84.5f}, {-39, 65}};

void SetSpacing(platform::RectTransform* rect, int spacing) {
    if (!rect)
        return;
    if (auto* group = rect->GetSceneObject().GetComponent<platform::HorizontalLayoutGroup>())
        group->SetSpacing(static_cast<float>(spacing));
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
    default:
        break;
    }
}

void TacticsField::ApplyStance(int stance) {
    const auto& rows = kRowExtents[stance - 1];
    const float centreMinY = kCentreExtents[stance - 1][0];
    const float centreMaxY = kCentreExtents[stance - 1][1];
    platform::RectTransform* const ordered[6] = {row_Forewards,     row_OffensiveMids, row_Midfielders,
                                                 row_DefensiveMids, row_Defenders,     row_Goalkeeper};
    for (int i = 0; i < 6; ++i)
        SetRowOffsets(ordered[i], rows[i][0], rows[i][1]);
    SetPositionOffsets(row_OffensiveMids_Center, -kNarrowCentreHalfWidth, kNarrowCentreHalfWidth, centreMinY,
                       centreMaxY);
    SetPositionOffsets(row_Midfielders_Center, -kWideCentreHalfWidth, kWideCentreHalfWidth, centreMinY,
                       centreMaxY);
    SetPositionOffsets(row_DefensiveMids_Center, -kNarrowCentreHalfWidth, kNarrowCentreHalfWidth, centreMinY,
                       centreMaxY);
    SetPositionOffsets(row_Defenders_Center, -kWideCentreHalfWidth, kWideCentreHalfWidth, centreMinY,
                       centreMaxY);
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
    SetPositionOffsets(row, -kRowHalfWidth, kRowHalfWidth, miny, maxy);
}

void TacticsField::SetPositionOffsets(platform::RectTransform* rect, float minx, float maxx, float miny,
                                      float maxy) {
    if (!rect)
        return;
    rect->SetOffsetMin({minx, miny});
    rect->SetOffsetMax({maxx, maxy});
}

void TacticsField::SetMidAndDefSpacing(bool placingNew) {
    if (placingNew) {
        SetSpacing(row_Midfielders_Center, 0);
        SetSpacing(row_Defenders_Center, 0);
        SetSpacing(row_OffensiveMids_Center, 0);
        SetSpacing(row_DefensiveMids_Center, 0);
        return;
    }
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
    const int row = static_cast<int>(rowType);
    if (occupied < 2 || row < 0 || row > 4)
        return 0;
    const int spacing = occupied == 2 ? kTwo[row] : kThree[row];
    DebugLog::Log(std::string(RowName(rowType)) + " " + std::to_string(spacing));
    return spacing;
}

} // namespace Quorvela
