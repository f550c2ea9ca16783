/*
 * Builds the scene objects of the ranks page in code and wires them into its slide. Build makes
 * the frame, lets four builders add the scope buttons, the update line, the season tabs and the
 * list under the frame's content, and then finishes the page. Each builder stores what it creates
 * in the slide's fields, which the slide later uses to set texts, colours and rows.
 */
#include "competitions/ladder/LadderRanks_Page.h"

#include "competitions/CompetitionPages.h"
#include "competitions/ladder/LadderRanksScrollerController.h"
#include "competitions/ladder/LadderRanks_Slide.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;

using CompetitionPages::Placer;
using Frame = CompetitionPages::OneSlidePage<LadderRanks_Page, LadderRanks_Slide>;

void BuildScopes(LadderRanks_Slide* s, SceneObject* content) {
    auto* scopes = Panel(content, "scopes", {1040, 280}, {0, 680});
    // The order is that of LadderRanks_Slide::Scopes(): the index of a button is the scope it
    // opens. The loop runs to SCOPES, so a further scope needs a name in both arrays.
    static const char* const buttons[] = {"worldRank", "regionRank", "clubRank", "leagueRank"};
    static const char* const values[] = {"worldRankValue", "regionRankValue", "clubRankValue",
                                         "leagueRankValue"};
    for (int i = 0; i < LadderRanks_Slide::SCOPES; ++i) {
        // The centres are -390, -130, 130 and 390, which the four labels below repeat by hand.
        // Buttons 245 wide at a step of 260 leave gaps of 15.
        const float x = -390.0f + 260.0f * i;
        s->scopeButtons[i] = Placer<PPMainButton>(scopes, buttons[i], {245, 100}, {x, 20});
        s->scopeValues[i] = Label(scopes, values[i], {240, 50}, 34, {x, -80});
    }
    s->labelButtonWorld = Label(scopes, "labelButtonWorld", {240, 34}, 20, {-390, 105});
    s->labelButtonCountry = Label(scopes, "labelButtonCountry", {240, 34}, 20, {-130, 105});
    s->labelButtonClub = Label(scopes, "labelButtonClub", {240, 34}, 20, {130, 105});
    s->labelButtonLeagueLevel = Label(scopes, "labelButtonLeagueLevel", {240, 34}, 20, {390, 105});
}

void BuildUpdateLine(LadderRanks_Slide* s, SceneObject* content) {
    auto* line = Holder(content, "updateLine", {1040, 50}, {0, 510});
    s->updateLabel = Label(line, "updateLabel", {400, 44}, 22, {0, 0});
    // Both fields point to the same text, so what the slide writes through labelUpdateMinutes is
    // what it measures through updateLabel when it places the icon.
    s->labelUpdateMinutes = s->updateLabel;
    s->updateIcon = TemplateBlocks::Picture(line, "updateIcon", {30, 30}, ShapeSprites::Circle(30, false));
    s->updateIcon->SetRaycastTarget(false);
    auto* countdown = Holder(line, "worldTourCountdown", {600, 44}, {0, -40});
    countdown->AddComponent<platform::Text>()->SetFontSize(22);
    s->worldTourCountdown = countdown->AddComponent<Countdown>();
    s->worldTourCountdown->hideOnZero = false;
}

void BuildSeasonTabs(LadderRanks_Slide* s, SceneObject* content) {
    s->objectWorldTourButtons = Holder(content, "objectWorldTourButtons", {1040, 100}, {0, 450});
    s->buttonWorldTourLastSeason =
        Placer<PPMainButton>(s->objectWorldTourButtons, "buttonWorldTourLastSeason", {400, 90}, {-220, 0});
    s->buttonWorldTourNewSeason =
        Placer<PPMainButton>(s->objectWorldTourButtons, "buttonWorldTourNewSeason", {400, 90}, {220, 0});
    // The tabs have to start inactive: the slide takes an active object as a sign that they are
    // already set up, and would then neither give the buttons their callbacks nor make room in the
    // list.
    s->objectWorldTourButtons->SetActive(false);
}

void BuildList(LadderRanks_Slide* s, SceneObject* content) {
    s->columnHeaders = Holder(content, "columnHeaders", {1000, 44}, {0, 470});
    auto* h = s->columnHeaders;
    s->labelPosition = Label(h, "labelPosition", {120, 40}, 22, {-440, 0});
    s->labelManager = Label(h, "labelManager", {300, 40}, 22, {-150, 0});
    s->labelPoints = Label(h, "labelPoints", {140, 40}, 22, {110, 0});
    s->labelLeagueLevel = Label(h, "labelLeagueLevel", {160, 40}, 22, {240, 0});
    s->labelReward = Label(h, "labelReward", {180, 40}, 22, {400, 0});
    // The slide keeps this rect because it shortens and lowers the list when the season tabs
    // appear.
    s->listRect = TemplateBlocks::Child(content, "ladderRanksScroller", {1000, 1100}, {0, -110});
    auto* listObject = &s->listRect->GetSceneObject();
    auto* list = listObject->AddComponent<platform::RecyclingListView>();
    s->ladderScroller = listObject->AddComponent<LadderRanksScrollerController>();
    // The controller reloads through this pointer; while it is null, FillData still changes the
    // rows but the view is not told.
    s->ladderScroller->ladderRanksScroller = list;
}

} // namespace

SceneObject* LadderRanks_Page::Build(SceneObject* parent) {
    // The builders write through frame.slide and hang their objects under frame.content, so the
    // frame comes first and Finish last.
    auto frame = Frame::Make(parent, {0, -60});
    BuildScopes(frame.slide, frame.content);
    BuildUpdateLine(frame.slide, frame.content);
    BuildSeasonTabs(frame.slide, frame.content);
    BuildList(frame.slide, frame.content);
    return frame.Finish(PageState::MATCHES_NEXTMATCH_LADDER_RANKS);
}

void LadderRanks_Page::RegisterTemplate() {
    Frame::Register(Build);
}

} // namespace Quorvela
