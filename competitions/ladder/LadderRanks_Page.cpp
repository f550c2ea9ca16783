#include "competitions/ladder/LadderRanks_Page.h"

#include "competitions/ladder/LadderRanksScrollerController.h"
#include "competitions/ladder/LadderRanks_Slide.h"
#include "match/before/ScreenBlocks.h"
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

template <class P> P* Placer(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().template AddComponent<P>();
}

void BuildScopes(LadderRanks_Slide* s, SceneObject* content) {
    auto* scopes = Panel(content, "scopes", {1040, 240}, {0, 690});
    static const char* const buttons[] = {"worldRank", "regionRank", "clubRank", "leagueRank"};
    static const char* const values[] = {"worldRankValue", "regionRankValue", "clubRankValue",
                                         "leagueRankValue"};
    for (int i = 0; i < LadderRanks_Slide::SCOPES; ++i) {
        const float x = -390.0f + 260.0f * i;
        s->scopeButtons[i] = Placer<PPMainButton>(scopes, buttons[i], {245, 150}, {x, 0});
        s->scopeValues[i] = Label(scopes, values[i], {240, 50}, 34, {x, -30});
    }
    s->labelButtonWorld = Label(scopes, "labelButtonWorld", {240, 34}, 20, {-390, 95});
    s->labelButtonCountry = Label(scopes, "labelButtonCountry", {240, 34}, 20, {-130, 95});
    s->labelButtonClub = Label(scopes, "labelButtonClub", {240, 34}, 20, {130, 95});
    s->labelButtonLeagueLevel = Label(scopes, "labelButtonLeagueLevel", {240, 34}, 20, {390, 95});
}

void BuildUpdateLine(LadderRanks_Slide* s, SceneObject* content) {
    auto* line = Holder(content, "updateLine", {1040, 50}, {0, 545});
    s->updateLabel = Label(line, "updateLabel", {400, 44}, 22, {0, 0});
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
    s->listRect = TemplateBlocks::Child(content, "ladderRanksScroller", {1000, 1100}, {0, -110});
    auto* listObject = &s->listRect->GetSceneObject();
    auto* list = listObject->AddComponent<platform::RecyclingListView>();
    s->ladderScroller = listObject->AddComponent<LadderRanksScrollerController>();
    s->ladderScroller->ladderRanksScroller = list;
}

SceneObject* BuildPage(SceneObject* parent) {
    auto* slideRect =
        TemplateBlocks::PageWithOneSlide(parent, LadderRanks_Page::LOAD_PATH, "LadderRanks_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<LadderRanks_Slide>();
    auto* content = Holder(slideObject, "contentHolder", {1080, 1600}, {0, -60});
    BuildScopes(slide, content);
    BuildUpdateLine(slide, content);
    BuildSeasonTabs(slide, content);
    BuildList(slide, content);
    page->AddComponent<LadderRanks_Page>()->pageState = PageState::MATCHES_NEXTMATCH_LADDER_RANKS;
    page->SetActive(true);
    return page;
}

} // namespace

SceneObject* LadderRanks_Page::Build(SceneObject* parent) {
    return BuildPage(parent);
}

void LadderRanks_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
