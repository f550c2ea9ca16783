/*
 * Builds and fills one match row of the cup bracket. Create lays out the two club strips, the
 * score boxes and the arrow once; SetData can then run again and again on the same row, first
 * wiping it with ResetCells and then adding what the new match has. Index 0 is the upper, home
 * side and index 1 the lower, away side in all arrays. Touches on a strip go through Relay to both
 * brackets of the slide, so a drag that starts on a club can still move the bracket.
 */
#include "competitions/knockout/CupScheduleMatchCellView.h"

#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using namespace KnockOutRowParts;

CupScheduleMatchCellView* CupScheduleMatchCellView::Create(platform::SceneObject* parent,
                                                           platform::Vec2 size) {
    auto* root = TemplateBlocks::Root(parent, "CupScheduleMatchCellView", size);
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<CupScheduleMatchCellView>();
    // For a row of 360 by 150 a strip is 67 high and 260 wide. The strips sit at y 35.5 and -35.5,
    // which leaves a gap of 4 between them, and at x -40, so they end at 90. The score boxes,
    // centred at 120, begin at 92, and the arrow at 166 takes the right edge.
    const float stripHeight = (size.y - 16) / 2;
    const float stripWidth = size.x - 100;
    for (int i = 0; i < 2; ++i) {
        const float y = i == 0 ? stripHeight / 2 + 2 : -stripHeight / 2 - 2;
        view->sides[i] =
            MakeSide(object, "", i, {stripWidth, stripHeight}, {-size.x / 2 + 10 + stripWidth / 2, y});
        view->results[i] = MakeScore(object, "results" + std::to_string(i), {size.x / 2 - 60, y},
                                     {56, stripHeight}, &view->clubBackgroundsResults[i]);
        // The handler holds the row, not the slide: slideParent is still null here and is assigned
        // when the list hands the row out, so Relay reads it at the time of the touch.
        RelayTouches(view->sides[i].tapArea,
                     [view](int touch, platform::PointerEventData& e) { view->Relay(touch, e); });
    }
    view->nextRoundArrow = TemplateBlocks::Picture(object, "nextRoundArrow", {18, 30}, nullptr, {1, 1, 1, 1},
                                                   {size.x / 2 - 14, 0});
    IconTable::Show(view->nextRoundArrow, "arrow_right", {1, 1, 1, 0.8f});
    view->nextRoundArrow->SetRaycastTarget(false);
    object->SetActive(true);
    return view;
}

void CupScheduleMatchCellView::Relay(int touch, platform::PointerEventData& event) {
    if (!slideParent)
        return;
    Deliver(slideParent->knockoutView1, touch, event);
    Deliver(slideParent->knockoutView2, touch, event);
}

void CupScheduleMatchCellView::ResetCells() {
    for (int i = 0; i < 2; ++i) {
        results[i]->SetText("X");
        Paint(results[i], ColorPresets::LIGHT_GREY);
        SetShown(sides[i], false);
        Fill(sides[i].background, MainButtonColorPreset::WHITE_STANDARD);
        Fill(clubBackgroundsResults[i], MainButtonColorPreset::GREY_DISABLED);
        // A recycled row must not keep the tap of the club it showed before.
        SetClubTap(sides[i].tapArea, 0);
    }
}

void CupScheduleMatchCellView::ColorName(int index) {
    // A side without a club has ID 0. Without the first test it would count as the own club
    // whenever CLUBID() is 0 too.
    const bool own = clubIDs[index] != 0 && clubIDs[index] == DataManager::Instance().CLUBID();
    ColourSide(sides[index], own);
}

void CupScheduleMatchCellView::ColorCell(int index) {
    Paint(results[index], ColorPresets::WHITE);
}

void CupScheduleMatchCellView::SetData(const CupScheduleMatchCellData& data) {
    franchiseIDs = data.franchiseIDs;
    clubIDs = data.clubIDs;
    // Must come before the rest, which only adds to the row: an absent side is skipped below, and
    // an unplayed match sets no score, so both rely on the hidden strips, the "X" and the grey
    // boxes set here.
    ResetCells();
    if (data.hasIds)
        for (int i = 0; i < 2; ++i)
            sides[i].logo->Setup(franchiseIDs[i], true);
    // Only the depth is put back to 0; x and y keep the place the row already has in its list.
    auto position = GetSceneObject().GetTransform().LocalPosition();
    GetSceneObject().GetTransform().SetLocalPosition({position.x, position.y, 0});
    const bool present[2] = {data.homeTeamPresent, data.awayTeamPresent};
    for (int i = 0; i < 2; ++i) {
        if (!present[i])
            continue;
        SetNames(sides[i], data.clubNames[i], data.managerNames[i]);
        SetClubTap(sides[i].tapArea, data.clubIDs[i]);
        SetShown(sides[i], true);
    }
    if (data.matchHasBeenPlayed) {
        for (int i = 0; i < 2; ++i) {
            results[i]->SetText(std::to_string(data.results[i]));
            ColorCell(i);
        }
        // Level scores colour the away side as the winner, as the server's brackets do.
        const bool homeWon = data.results[0] > data.results[1];
        const auto green = UIColorPresets::GetColorF(ColorPresets::GREEN);
        const auto red = UIColorPresets::GetColorF(ColorPresets::RED);
        clubBackgroundsResults[0]->SetColor(homeWon ? green : red);
        clubBackgroundsResults[1]->SetColor(homeWon ? red : green);
    }
    // Uses the clubIDs stored at the top of SetData and runs after ResetCells, which has just
    // filled both strips with the standard white.
    if (data.hasIds)
        for (int i = 0; i < 2; ++i)
            ColorName(i);
    nextRoundArrow->GetSceneObject().SetActive(!data.isLastDivision);
}

} // namespace Quorvela
