/*
 * Shows one row of the champions-league bracket, either as two clubs with their results or as a
 * group's table of four. Create builds both layouts once, hidden parts included, and SetData then
 * picks what to show. Rows are recycled, so SetData first clears the previous content through
 * ResetMatchCell and then fills a group, an empty tie or a known one. Code that adds a label or
 * colour has to set or reset it on each of these paths, or a row may keep what it showed before.
 */
#include "competitions/knockout/CLMatchCellView.h"

#include "competitions/knockout/ChampionsLeagueKnockOut_Slide.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using namespace KnockOutRowParts;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Layouts start hidden, so a fresh row shows no result boxes until SetData picks a set.
SceneObject* Layout(SceneObject* parent, const std::string& name, Vec2 size) {
    auto* object = &TemplateBlocks::Child(parent, name, size)->GetSceneObject();
    object->SetActive(false);
    return object;
}

} // namespace

CLMatchCellView* CLMatchCellView::Create(SceneObject* parent, Vec2 size) {
    auto* root = TemplateBlocks::Root(parent, "CLMatchCellView", size);
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<CLMatchCellView>();
    view->cellMatchUp = Layout(object, "cellMatchUp", size);
    view->cellMatchUp->SetActive(true);
    // For a row 116 high, strip is 50 and the centres lie at 27 and -27: a gap of 4 between the
    // two clubs and 6 free above and below. The width leaves 10 on the left and 160 on the right,
    // where the result boxes go.
    const float strip = (size.y - 16) / 2;
    const float width = size.x - 170;
    const float ys[2] = {strip / 2 + 2, -strip / 2 - 2};
    for (int i = 0; i < 2; ++i) {
        view->matchSides[i] =
            MakeSide(view->cellMatchUp, "", i, {width, strip}, {-size.x / 2 + 10 + width / 2, ys[i]});
        // The tap areas cover most of the row and would keep a drag from the list, so their
        // touches are passed on to the scroller. The raw view pointer is good here because the tap
        // areas are children of the view's own object.
        RelayTouches(view->matchSides[i].tapArea,
                     [view](int touch, platform::PointerEventData& e) { view->Relay(touch, e); });
    }
    const float right = size.x / 2;
    view->matchTwoResults = Layout(view->cellMatchUp, "matchTwoResults", size);
    view->matchThreeResults = Layout(view->cellMatchUp, "matchThreeResults", size);
    view->matchFinalResults = Layout(view->cellMatchUp, "matchFinalResults", size);
    for (int k = 0; k < 2; ++k) {
        const float x = right - 130 + 52.0f * k;
        // No code colours these boxes, and a first leg's score is white, an unplayed one light grey: a
        // dark grey box carries both.
        platform::Image* boxes[2] = {};
        view->resultsTwoClubA[k] = MakeScore(view->matchTwoResults, "resultsTwoClubA" + std::to_string(k),
                                             {x, ys[0]}, {48, strip}, &boxes[0]);
        view->resultsTwoClubB[k] = MakeScore(view->matchTwoResults, "resultsTwoClubB" + std::to_string(k),
                                             {x, ys[1]}, {48, strip}, &boxes[1]);
        for (auto* box : boxes)
            box->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    }
    // The columns are first leg, second leg and total. Their centres at right - 135, - 85 and - 35
    // with a width of 46 fill right - 158 to right - 12, inside the 160 left free by the strips.
    // The boxes are kept, since SetMatch recolours them.
    for (int k = 0; k < 3; ++k) {
        const float x = right - 135 + 50.0f * k;
        view->resultsThreeClubA[k] =
            MakeScore(view->matchThreeResults, "resultsThreeClubA" + std::to_string(k), {x, ys[0]},
                      {46, strip}, &view->clubABackgroundsThreeResults[k]);
        view->resultsThreeClubB[k] =
            MakeScore(view->matchThreeResults, "resultsThreeClubB" + std::to_string(k), {x, ys[1]},
                      {46, strip}, &view->clubBBackgroundsThreeResults[k]);
    }
    view->resultsFinal[0] = MakeScore(view->matchFinalResults, "resultsFinal0", {right - 60, ys[0]},
                                      {56, strip}, &view->clubABackgroundsOneResult);
    view->resultsFinal[1] = MakeScore(view->matchFinalResults, "resultsFinal1", {right - 60, ys[1]},
                                      {56, strip}, &view->clubBBackgroundsOneResult);
    view->nextRoundArrow = TemplateBlocks::Picture(view->cellMatchUp, "nextRoundArrow", {14, 30}, nullptr,
                                                   {1, 1, 1, 1}, {right - 8, 0});
    IconTable::Show(view->nextRoundArrow, "arrow_right", {1, 1, 1, 0.8f});
    view->nextRoundArrow->SetRaycastTarget(false);

    // A group takes twice the height passed to Create, so the list has to give such a row double
    // the space of a tie.
    const Vec2 groupSize{size.x, size.y * 2};
    view->cellGroup = Layout(object, "cellGroup", groupSize);
    view->groupName = TemplateBlocks::Caption(view->cellGroup, "groupName", {size.x - 20, 40}, 26,
                                              {0, groupSize.y / 2 - 24});
    view->groupName->SetColor({0.92f, 0.94f, 0.98f, 1});
    // The heading takes the top 52 units and 4 stay free at the bottom. For a row size of 116 the
    // group is 232 high and each line (232 - 56) / 4 = 44; the first is centred at 116 - 52 - 22 =
    // 42, the last at -90. Club strips end at size.x / 2 - 110, just where the result boxes begin.
    const float line = (groupSize.y - 56) / 4;
    for (int i = 0; i < 4; ++i) {
        const float y = groupSize.y / 2 - 52 - line * (static_cast<float>(i) + 0.5f);
        view->groupSides[i] = MakeSide(view->cellGroup, "group", i, {size.x - 120, line - 4}, {-50, y});
        auto* box = &TemplateBlocks::Child(view->cellGroup, "groupResults" + std::to_string(i),
                                           {100, line - 4}, {size.x / 2 - 60, y})
                         ->GetSceneObject();
        view->clubBackgroundsGroupResults[i] = box->AddComponent<platform::Image>();
        view->clubBackgroundsGroupResults[i]->SetSprite(ShapeSprites::Plain());
        view->clubBackgroundsGroupResults[i]->SetRaycastTarget(false);
        view->groupResultsModifier[i] =
            TemplateBlocks::Caption(box, "groupResultsModifier", {48, line - 8}, 20, {-25, 0});
        view->groupResultsTotal[i] =
            TemplateBlocks::Caption(box, "groupResultsTotal", {52, line - 8}, 20, {25, 0});
        // The grey line between the goal difference and the points.
        view->clubBackgroundsGroupResultsSplitter[i] = TemplateBlocks::Picture(
            box, "clubBackgroundsGroupResultsSplitter", {3, line - 14}, ShapeSprites::Plain(), {1, 1, 1, 1});
        view->clubBackgroundsGroupResultsSplitter[i]->SetRaycastTarget(false);
    }
    object->SetActive(true);
    return view;
}

// Adds the plus that to_string leaves out: 3 gives "+3", 0 gives "0" and -2 gives "-2".
std::string CLMatchCellView::SignedNumber(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Without a slide there is no scroller to name, and Deliver is given null in its place.
void CLMatchCellView::Relay(int touch, platform::PointerEventData& event) {
    Deliver(slideParent ? slideParent->knockOutScroller : nullptr, touch, event);
}

void CLMatchCellView::MarkScoreAsUnplayed(platform::Text* label) {
    label->GetSceneObject().SetActive(true);
    label->SetText(SYMBOL_FOR_UNPLAYED_MATCH);
    Paint(label, ColorPresets::LIGHT_GREY);
}

// Shows and paints the label but leaves its text alone, so the caller must set the score, or the
// old one reappears.
void CLMatchCellView::MarkScoreAsNormal(platform::Text* label) {
    label->GetSceneObject().SetActive(true);
    Paint(label, ColorPresets::WHITE);
}

// Hides the three result layouts and their labels. A label therefore needs MarkScoreAsUnplayed or
// MarkScoreAsNormal to come back, as switching on its layout alone is not enough. Names, logos and
// box colours are not touched here.
void CLMatchCellView::ResetMatchCell() {
    for (auto* layout : {matchTwoResults, matchThreeResults, matchFinalResults})
        layout->SetActive(false);
    for (auto* label :
         {resultsTwoClubA[0], resultsTwoClubA[1], resultsTwoClubB[0], resultsTwoClubB[1],
          resultsThreeClubA[0], resultsThreeClubA[1], resultsThreeClubA[2], resultsThreeClubB[0],
          resultsThreeClubB[1], resultsThreeClubB[2], resultsFinal[0], resultsFinal[1]})
        label->GetSceneObject().SetActive(false);
    // A recycled row keeps no tap of the clubs it showed before.
    for (auto& side : matchSides)
        SetClubTap(side.tapArea, 0);
    for (auto& side : groupSides)
        SetClubTap(side.tapArea, 0);
}

// Sides beyond the end of clubIDs keep the 0 that ResetMatchCell gave them: with two IDs in a
// group, the third and fourth club have no tap. IDs beyond the sides are ignored. It must run
// after the reset, which would wipe the taps again.
void CLMatchCellView::SetUpButtons(const std::vector<std::int64_t>& clubIDs, bool isGroup) {
    const std::size_t count = isGroup ? groupSides.size() : matchSides.size();
    for (std::size_t i = 0; i < count && i < clubIDs.size(); ++i)
        SetClubTap(isGroup ? groupSides[i].tapArea : matchSides[i].tapArea, clubIDs[i]);
}

void CLMatchCellView::SetData(const CLMatchCellData& data) {
    ResetMatchCell();
    franchiseIDs = data.franchiseIDs;
    cellMatchUp->SetActive(!data.isGroupPlay);
    cellGroup->SetActive(data.isGroupPlay);
    if (!data.clubIDs.empty())
        SetUpButtons(data.clubIDs, data.isGroupPlay);
    // A group returns before isEmpty and the arrow are looked at; the arrow belongs to cellMatchUp
    // and is hidden along with it.
    if (data.isGroupPlay)
        return SetGroup(data);
    nextRoundArrow->GetSceneObject().SetActive(!data.isLastDivision);
    // A tie not yet known shows only unplayed marks: one pair for the final, which is a single
    // match, and two pairs for a tie over two legs.
    if (data.isEmpty) {
        auto* layout = data.isLastDivision ? matchFinalResults : matchTwoResults;
        layout->SetActive(true);
        if (data.isLastDivision) {
            for (auto* label : resultsFinal)
                MarkScoreAsUnplayed(label);
            // The grey mark of an unplayed final stands on a dark box, as the two-legged ties' do.
            for (auto* box : {clubABackgroundsOneResult, clubBBackgroundsOneResult})
                if (box)
                    box->SetColor(UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
        } else
            for (auto* label :
                 {resultsTwoClubA[0], resultsTwoClubA[1], resultsTwoClubB[0], resultsTwoClubB[1]})
                MarkScoreAsUnplayed(label);
        // Hides both clubs and brings the strips back to white, since the row may have shown
        // another tie, with its own colours, before.
        for (auto& side : matchSides) {
            SetShown(side, false);
            Fill(side.background, MainButtonColorPreset::WHITE_STANDARD);
        }
        return;
    }
    SetMatch(data);
}

void CLMatchCellView::SetGroup(const CLMatchCellData& data) {
    // The letter comes with the data, so it is escaped to show as plain text even if it holds
    // markup characters.
    groupName->SetText(LocalizeHelper::Get("Tournaments/Group") + " " +
                       platform::RichText::Escape(data.groupLetter));
    const std::int64_t own = DataManager::Instance().CLUBID();
    // Lines the four results up with the four sides by index. With resultsClubB = {3, 7} the
    // second line shows "+3" as goal difference and 7 followed by the short word for points.
    const std::array<int, 2>* results[4] = {&data.resultsClubA, &data.resultsClubB, &data.resultsClubC,
                                            &data.resultsClubD};
    for (std::size_t i = 0; i < groupSides.size(); ++i) {
        const auto& side = groupSides[i];
        // An ID of 0 stands for no club. Without this check such a place would count as the
        // player's own whenever CLUBID() is 0 too.
        const bool known = i < data.clubIDs.size() && data.clubIDs[i] != 0;
        SetNames(side, i < data.clubNames.size() ? data.clubNames[i] : "",
                 i < data.managerNames.size() ? data.managerNames[i] : "");
        ColourSide(side, known && data.clubIDs[i] == own);
        if (i < data.franchiseIDs.size())
            side.logo->Setup(static_cast<int>(data.franchiseIDs[i]), true);
        Fill(clubBackgroundsGroupResults[i],
             i < 2 ? MainButtonColorPreset::GREEN_WIN : MainButtonColorPreset::RED_LOSE);
        Fill(clubBackgroundsGroupResultsSplitter[i], MainButtonColorPreset::GREY_DISABLED);
        groupResultsModifier[i]->SetText(SignedNumber((*results[i])[0]));
        groupResultsTotal[i]->SetText(std::to_string((*results[i])[1]) +
                                      LocalizeHelper::Get("Tournaments/Points.abbreviated"));
    }
}

void CLMatchCellView::SetMatch(const CLMatchCellData& data) {
    const std::int64_t own = DataManager::Instance().CLUBID();
    const bool exists[2] = {data.homeExists, data.awayExists};
    for (std::size_t i = 0; i < matchSides.size(); ++i) {
        const auto& side = matchSides[i];
        // Clears the strip's earlier colour before ColourSide runs, so that what ColourSide paints
        // is what stays.
        Fill(side.background, MainButtonColorPreset::WHITE_STANDARD);
        if (i < data.clubNames.size())
            SetNames(side, data.clubNames[i], data.managerNames[i]);
        const bool known = i < data.clubIDs.size() && data.clubIDs[i] != 0;
        ColourSide(side, known && data.clubIDs[i] == own);
        if (i < data.franchiseIDs.size())
            side.logo->Setup(static_cast<int>(data.franchiseIDs[i]), true);
        SetShown(side, exists[i]);
    }
    const auto winner = MainButtonColorPreset::GREEN_WIN, loser = MainButtonColorPreset::RED_LOSE;
    // The final is one match, with both clubs' goals in resultsClubA and showScoreA telling
    // whether it has been played. Colours follow winningTeam and not the goals, so a 1-1 final
    // with winningTeam 2 still shows club B in green.
    if (data.isLastDivision) {
        matchFinalResults->SetActive(true);
        for (auto* label : resultsFinal)
            MarkScoreAsNormal(label);
        if (data.showScoreA) {
            resultsFinal[0]->SetText(std::to_string(data.resultsClubA[0]));
            resultsFinal[1]->SetText(std::to_string(data.resultsClubA[1]));
            Fill(clubABackgroundsOneResult, data.winningTeam == 1 ? winner : loser);
            Fill(clubBBackgroundsOneResult, data.winningTeam == 1 ? loser : winner);
        } else {
            resultsFinal[0]->SetText(SYMBOL_FOR_UNPLAYED_MATCH);
            resultsFinal[1]->SetText(SYMBOL_FOR_UNPLAYED_MATCH);
            Fill(clubABackgroundsOneResult, MainButtonColorPreset::GREY_DISABLED);
            Fill(clubBBackgroundsOneResult, MainButtonColorPreset::GREY_DISABLED);
        }
        nextRoundArrow->GetSceneObject().SetActive(false);
        return;
    }
    // Without a first-leg score both legs count as unplayed, and showScoreB is not looked at.
    if (!data.showScoreA) {
        matchTwoResults->SetActive(true);
        for (auto* label : {resultsTwoClubA[0], resultsTwoClubA[1], resultsTwoClubB[0], resultsTwoClubB[1]})
            MarkScoreAsUnplayed(label);
        return;
    }
    if (data.showScoreB) {
        matchThreeResults->SetActive(true);
        // cellMatchA is the first leg and cellMatchB the second, each with club A's goals first.
        // With {2, 1} and {0, 1}, club A's row reads 2, 0, 2 and club B's 1, 1, 2. Such a level
        // total is why the winner comes from winningTeam and is not worked out here.
        const int a[3] = {data.cellMatchA[0], data.cellMatchB[0], data.cellMatchA[0] + data.cellMatchB[0]};
        const int b[3] = {data.cellMatchA[1], data.cellMatchB[1], data.cellMatchA[1] + data.cellMatchB[1]};
        for (int k = 0; k < 3; ++k) {
            MarkScoreAsNormal(resultsThreeClubA[k]);
            MarkScoreAsNormal(resultsThreeClubB[k]);
            resultsThreeClubA[k]->SetText(std::to_string(a[k]));
            resultsThreeClubB[k]->SetText(std::to_string(b[k]));
            // Grey goes on all three columns first, because a recycled row may still have a green
            // or red total.
            Fill(clubABackgroundsThreeResults[k], MainButtonColorPreset::GREY_DISABLED);
            Fill(clubBBackgroundsThreeResults[k], MainButtonColorPreset::GREY_DISABLED);
        }
        // Only the total takes a winner's colour; while winningTeam is 0 it stays grey like the
        // legs.
        if (data.winningTeam != 0) {
            Fill(clubABackgroundsThreeResults[2], data.winningTeam == 1 ? winner : loser);
            Fill(clubBBackgroundsThreeResults[2], data.winningTeam == 1 ? loser : winner);
        }
        return;
    }
    // Just the first leg has been played. With cellMatchA = {3, 1}, club A shows 3 and club B
    // shows 1, each followed by the mark for an unplayed match.
    matchTwoResults->SetActive(true);
    MarkScoreAsNormal(resultsTwoClubA[0]);
    MarkScoreAsNormal(resultsTwoClubB[0]);
    resultsTwoClubA[0]->SetText(std::to_string(data.cellMatchA[0]));
    resultsTwoClubB[0]->SetText(std::to_string(data.cellMatchA[1]));
    MarkScoreAsUnplayed(resultsTwoClubA[1]);
    MarkScoreAsUnplayed(resultsTwoClubB[1]);
}

} // namespace Quorvela
