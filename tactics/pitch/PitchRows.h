#pragma once
#include "model/MatchPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

class FieldPositionBox;

// The 22 pitch slots in their six rows, as every pitch lays them out: rows anchored at the pitch's
// bottom centre, four middle rows with a wide slot at each end and their central slots in a laid-out
// sub-row, and the mentality stances that move the rows up or down. Parts are named after the fields
// that hold them ("row_Midfielders/row_Midfielders_Center/MCL"). The tactics pitch and the read-only
// match pitch share it.
struct PitchRows {
    using FieldPositions = MatchPlayer::FieldPositions;

    platform::RectTransform* row_Forewards = nullptr;
    platform::RectTransform* row_OffensiveMids = nullptr;
    platform::RectTransform* row_OffensiveMids_Center = nullptr;
    platform::RectTransform* row_Midfielders = nullptr;
    platform::RectTransform* row_Midfielders_Center = nullptr;
    platform::RectTransform* row_DefensiveMids = nullptr;
    platform::RectTransform* row_DefensiveMids_Center = nullptr;
    platform::RectTransform* row_Defenders = nullptr;
    platform::RectTransform* row_Defenders_Center = nullptr;
    platform::RectTransform* row_Goalkeeper = nullptr;
    // By position value (1 GK .. 24 FCR); DMC, OMC and every other value have none.
    FieldPositionBox* slots[25] = {};

    FieldPositionBox* Slot(FieldPositions position) const;

    // The rows and their 22 slots on the pitch object, in the stance the layout starts in.
    static PitchRows Build(platform::SceneObject* pitch);
    // A pitch or bench slot of the shared look (touch area, click control, highlight circle).
    static FieldPositionBox* BuildSlot(platform::SceneObject* parent, const std::string& name, bool bench);

    // Stances 1 (catenaccio) to 7 (all out) place the rows; any other value leaves them.
    void ApplyStance(int stance) const;
    // Sets a row's offsets to min (-280, miny) and max (280, maxy).
    static void SetRowOffsets(platform::RectTransform* row, float miny, float maxy);
    static void SetPositionOffsets(platform::RectTransform* rect, float minx, float maxx, float miny,
                                   float maxy);
    // The players on the slots' tokens who are starters and neither sent off nor injured, highest top
    // skill first; equal values keep the slot order, so a star does not flicker between ties.
    static std::vector<std::shared_ptr<MatchPlayer>>
    RankedStarters(const std::vector<FieldPositionBox*>& slots);
    // A centred horizontal layout on the rect that leaves its children's sizes alone.
    static platform::HorizontalLayoutGroup* LaysOut(platform::RectTransform* rect);
    // The layout spacing of a centre sub-row.
    static void SetSpacing(platform::RectTransform* rect, int spacing);
};

} // namespace Quorvela
