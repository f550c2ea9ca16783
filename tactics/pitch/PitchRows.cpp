/*
 * Builds the pitch's rows and slots and moves the rows to fit a stance. Build creates the scene
 * objects and returns pointers to them, indexed by position value; ApplyStance then gives each row
 * its height on the pitch. Until a stance is applied, all rows lie on top of each other at the
 * bottom edge. Slots inside a row are spread by layout groups, except the wide ones, which are
 * fixed to the row's ends. RankedStarters stands apart and only reads players from slots.
 */
#include "tactics/pitch/PitchRows.h"

#include "tactics/pitch/FieldPositionBox.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quorvela {

namespace {
using platform::RectTransform;
using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kPitchSlotSize{96, 104};
constexpr Vec2 kBenchSlotSize{110, 140};
constexpr float kRowHeight = 104;
// Rows are therefore 560 wide.
constexpr float kRowHalfWidth = 280;
// Two slots of 96 take 192 of the 300 units.
constexpr float kNarrowCentreHalfWidth = 150; // offensive and defensive midfield: two central slots
// Three slots of 96 take 288 of the 308 units, leaving 20 for gaps.
constexpr float kWideCentreHalfWidth = 154;   // midfield and defence: three central slots
// Fully transparent: the image is there to receive touches, not to be seen.
constexpr platform::Color kTouchArea{1, 1, 1, 0};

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

// A rect anchored at its parent's bottom centre, so its offsets are those of the stance tables.
RectTransform* Row(SceneObject* parent, const std::string& name) {
    // Both anchors are the same point, so the offsets are plain coordinates from the parent's
    // bottom centre and also fix the size, here 560 by 104.
    auto* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetOffsetMin({-kRowHalfWidth, 0});
    rect->SetOffsetMax({kRowHalfWidth, kRowHeight});
    return rect;
}

// A side sub-row holding one wide slot at the row's left (side -1) or right (side 1) end.
RectTransform* SideRow(SceneObject* row, const std::string& name, int side) {
    // The anchors span the row's full height, so a height of 0 in the size means as tall as the
    // row, and the sub-row follows when a stance changes it. The pivot lies on the same edge as
    // the anchors, which keeps the 96 units of width inside the row.
    auto* rect = RectTransform::Create(name, row);
    const float x = side < 0 ? 0.0f : 1.0f;
    rect->SetAnchors({x, 0}, {x, 1});
    rect->SetPivot({x, 0.5f});
    rect->SetSizeDelta({kPitchSlotSize.x, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// One of the four middle rows: a wide slot on each side and the central slots between them.
struct MiddleRow {
    RectTransform* row;
    RectTransform* centre;
};
// Positions must be given from left to right: the first and last become the wide slots and the
// rest go to the centre. For OML, OMCL, OMCR, OMR the centre gets OMCL and OMCR. Each slot is also
// entered in the rows' table under its position value.
MiddleRow BuildMiddleRow(PitchRows& rows, SceneObject* pitch, const std::string& name,
                         std::vector<MatchPlayer::FieldPositions> positions) {
    auto* row = Row(pitch, name);
    auto* rowObject = &row->GetSceneObject();
    auto add = [&rows](SceneObject* parent, MatchPlayer::FieldPositions position) {
        rows.slots[static_cast<int>(position)] =
            PitchRows::BuildSlot(parent, std::string(MatchPlayer::FieldPositionName(position)), false);
    };
    add(&SideRow(rowObject, "Left", -1)->GetSceneObject(), positions.front());
    // The centre is a child of the row, so its offsets add to the row's and it can be shifted
    // apart from the wide slots.
    auto* centreRect = Row(rowObject, name + "_Center");
    PitchRows::LaysOut(centreRect);
    // Written as i + 1 < size because size is unsigned and subtracting from it could wrap around.
    for (std::size_t i = 1; i + 1 < positions.size(); ++i)
        add(&centreRect->GetSceneObject(), positions[i]);
    add(&SideRow(rowObject, "Right", 1)->GetSceneObject(), positions.back());
    return {row, centreRect};
}
} // namespace

// Values outside 1 to 24 give null, which covers the bench and unset positions and keeps the index
// inside the table.
FieldPositionBox* PitchRows::Slot(FieldPositions position) const {
    const int value = static_cast<int>(position);
    return value > 0 && value < 25 ? slots[value] : nullptr;
}

// Collects players who are on the pitch and able to play, best first. Null and empty slots are
// skipped.
std::vector<std::shared_ptr<MatchPlayer>>
PitchRows::RankedStarters(const std::vector<FieldPositionBox*>& slots) {
    std::vector<std::shared_ptr<MatchPlayer>> candidates;
    for (auto* slot : slots) {
        auto player = slot ? slot->Player() : nullptr;
        // A red card or an injury rules a player out, while a player without a status counts as
        // available.
        if (player && !player->IsSub(false) &&
            !(player->status && (player->status->red != 0 || player->status->injury != 0)))
            candidates.push_back(player);
    }
    // The stable sort keeps slot order among equals: skills 70, 82, 70 come out as 82, then the
    // first 70, then the second.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->topSkillValue > b->topSkillValue; });
    return candidates;
}

// The group only positions its children and centres them as a block. With size control and
// expansion off, slots keep the size BuildSlot gave them.
platform::HorizontalLayoutGroup* PitchRows::LaysOut(RectTransform* rect) {
    auto* group = rect->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    group->SetChildAlignment(platform::TextAlignment::Center);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return group;
}

// Creates a slot's object with its touch area, button, tag and highlight. The position is not set
// here, nor is the bench flag of the slot; both come from SetBoxPosition.
FieldPositionBox* PitchRows::BuildSlot(SceneObject* parent, const std::string& name, bool bench) {
    auto* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(bench ? kBenchSlotSize : kPitchSlotSize);
    auto* object = &rect->GetSceneObject();
    object->AddComponent<platform::Image>()->SetColor(kTouchArea);
    object->AddComponent<platform::Button>();
    object->SetTag(FieldPositionBox::TAG);
    auto* slot = object->AddComponent<FieldPositionBox>();
    slot->normalHighLight = ShapeSprites::Circle(128, false);
    slot->selectedHighLight = ShapeSprites::Circle(128, true);
    // These sizes and places match those of FieldPositionBox::ColoredCircle, so change them
    // together or the circle jumps at its first restyling.
    const Vec2 size = bench ? Vec2{130, 130} : Vec2{110, 110};
    const Vec2 at = bench ? Vec2{-2, 0} : Vec2{-2, -75};
    slot->positionHighlight = TemplateBlocks::Picture(object, "Highlight", size, slot->normalHighLight,
                                                      UIColorPresets::GetColorF(ColorPresets::ORANGE), at);
    // The circle is larger than the slot, 110 against 96 units wide on the pitch, and would
    // otherwise catch touches meant for its surroundings.
    slot->positionHighlight->SetRaycastTarget(false);
    return slot;
}

PitchRows PitchRows::Build(SceneObject* pitch) {
    using P = FieldPositions;
    PitchRows rows;
    rows.row_Forewards = Row(pitch, "row_Forewards");
    LaysOut(rows.row_Forewards);
    // The layout group places children in creation order, so this list is also the order from left
    // to right.
    for (P position : {P::FCL, P::FC, P::FCR})
        rows.slots[static_cast<int>(position)] =
            BuildSlot(&rows.row_Forewards->GetSceneObject(),
                      std::string(MatchPlayer::FieldPositionName(position)), false);

    auto offensive = BuildMiddleRow(rows, pitch, "row_OffensiveMids", {P::OML, P::OMCL, P::OMCR, P::OMR});
    rows.row_OffensiveMids = offensive.row;
    rows.row_OffensiveMids_Center = offensive.centre;
    auto midfield = BuildMiddleRow(rows, pitch, "row_Midfielders", {P::ML, P::MCL, P::MC, P::MCR, P::MR});
    rows.row_Midfielders = midfield.row;
    rows.row_Midfielders_Center = midfield.centre;
    auto holding = BuildMiddleRow(rows, pitch, "row_DefensiveMids", {P::DML, P::DMCL, P::DMCR, P::DMR});
    rows.row_DefensiveMids = holding.row;
    rows.row_DefensiveMids_Center = holding.centre;
    auto defence = BuildMiddleRow(rows, pitch, "row_Defenders", {P::DL, P::DCL, P::DC, P::DCR, P::DR});
    rows.row_Defenders = defence.row;
    rows.row_Defenders_Center = defence.centre;

    rows.row_Goalkeeper = Row(pitch, "row_Goalkeeper");
    LaysOut(rows.row_Goalkeeper);
    rows.slots[static_cast<int>(P::GK)] = BuildSlot(&rows.row_Goalkeeper->GetSceneObject(), "GK", false);
    return rows;
}

// A stance outside 1 to 7 leaves the rows where they are. In stance 7 the defence row spans 156 to
// 260 and its centre -39 to 65 within it, so the central sub-row lies at 117 to 221, 39 units
// behind the wide ones. In stances 1 to 4 the centre offset is 0 and each row forms a straight
// line.
void PitchRows::ApplyStance(int stance) const {
    if (stance < 1 || stance > 7)
        return;
    const auto& extents = kRowExtents[stance - 1];
    const float centreMinY = kCentreExtents[stance - 1][0];
    const float centreMaxY = kCentreExtents[stance - 1][1];
    // Must follow the order of the extents table, from forwards down to the goalkeeper.
    platform::RectTransform* const ordered[6] = {row_Forewards,     row_OffensiveMids, row_Midfielders,
                                                 row_DefensiveMids, row_Defenders,     row_Goalkeeper};
    for (int i = 0; i < 6; ++i)
        SetRowOffsets(ordered[i], extents[i][0], extents[i][1]);
    SetPositionOffsets(row_OffensiveMids_Center, -kNarrowCentreHalfWidth, kNarrowCentreHalfWidth, centreMinY,
                       centreMaxY);
    SetPositionOffsets(row_Midfielders_Center, -kWideCentreHalfWidth, kWideCentreHalfWidth, centreMinY,
                       centreMaxY);
    SetPositionOffsets(row_DefensiveMids_Center, -kNarrowCentreHalfWidth, kNarrowCentreHalfWidth, centreMinY,
                       centreMaxY);
    SetPositionOffsets(row_Defenders_Center, -kWideCentreHalfWidth, kWideCentreHalfWidth, centreMinY,
                       centreMaxY);
}

// The width never depends on the stance; only the vertical extent does.
void PitchRows::SetRowOffsets(RectTransform* row, float miny, float maxy) {
    SetPositionOffsets(row, -kRowHalfWidth, kRowHalfWidth, miny, maxy);
}

// Expects a rect anchored at its parent's bottom centre, as Row makes them; with other anchors the
// same numbers would mean other places. A row that was not built is skipped.
void PitchRows::SetPositionOffsets(RectTransform* rect, float minx, float maxx, float miny, float maxy) {
    if (!rect)
        return;
    rect->SetOffsetMin({minx, miny});
    rect->SetOffsetMax({maxx, maxy});
}

// Works on rects prepared by LaysOut; one without a layout group is left unchanged.
void PitchRows::SetSpacing(RectTransform* rect, int spacing) {
    if (!rect)
        return;
    if (auto* group = rect->GetSceneObject().GetComponent<platform::HorizontalLayoutGroup>())
        group->SetSpacing(static_cast<float>(spacing));
}

} // namespace Quorvela
