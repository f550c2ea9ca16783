/*
 * Builds the super-league page in code: a container with the table, statistics and fixtures
 * slides, and the page behaviour that points to them. RegisterTemplate hands Build to the resource
 * registry, and Build creates the slides, fills in their pointers and activates the page last.
 * BuildTable takes the shared league layout and adds what this table needs on top: a background, a
 * subheader, the change-league button and the information note. The slide code uses these pointers
 * without null checks, so a part left unwired here would fail there.
 */
#include "competitions/league/SuperLeague_Page.h"

#include "competitions/league/LeaguePageLayout.h"
#include "competitions/league/LeagueTableScrollerController.h"
#include "competitions/league/SuperLeagueFixtures_Slide.h"
#include "competitions/league/SuperLeagueStats_Slide.h"
#include "competitions/league/SuperLeagueTable_Slide.h"

#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;

// Sizes and offsets set here are the starting point for SuperLeagueTable_Slide::ShowInfoNote,
// which shifts them by relative amounts. A changed layout has to be checked with the note shown as
// well as hidden.
void BuildTable(SuperLeagueTable_Slide* s, SceneObject* slide) {
    // The background of the table's block goes first, behind it.
    s->bgRct = TemplateBlocks::Child(slide, "bgRct", {1080, 1740}, {0, -40});
    TemplateBlocks::Picture(&s->bgRct->GetSceneObject(), "image", {1080, 1740}, ShapeSprites::Plain(),
                            {0.08f, 0.12f, 0.22f, 0.6f})
        ->GetSceneObject()
        .GetComponent<platform::RectTransform>()
        ->Stretch();
    const auto parts = LeaguePageLayout::BuildTable(slide);
    s->scroller = parts.scroller;
    s->scrollerCanvasGroup = parts.scrollerCanvasGroup;
    s->superLeagueTableScrollerController = parts.controller;
    s->labelHeader = parts.labelHeader;
    s->leagueLevelBadge = parts.leagueLevelBadge;
    s->teammanagerLabel = parts.teammanagerLabel;
    s->magicScroll = parts.magicScroll;
    s->suPendingObj = parts.suPendingObj;
    s->objNoLeague = parts.objNoLeague;
    s->labelNoLeague = parts.labelNoLeague;
    s->headerObj = parts.header;
    // The list and its parent are kept separately because ShowInfoNote treats them differently:
    // the parent is moved in slide units, the list is resized in the parent's scaled units.
    s->rectForScroller = parts.scroller->GetSceneObject().GetComponent<platform::RectTransform>();
    s->rectHeadForScroller =
        parts.scroller->GetSceneObject().Parent()->GetComponent<platform::RectTransform>();
    // The table's header is shown from the start; its texts come with the reply.
    parts.scrollMagicContent->GetComponent<platform::FadeGroup>()->SetAlpha(1);
    s->labelSubHeader = LeaguePageLayout::Label(parts.header, "labelSubHeader", {200, 30}, 16, {0, -4});
    // The badge stands beside the league's name at the name's height.
    s->leagueLevelBadge->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});

    // The change-league button follows the list beside the header.
    auto* holder = parts.scroller->GetSceneObject().Parent();
    // Half the height is the top edge measured from the holder's centre, so the button sits 50
    // below that edge. A holder 1600 high gives y = 800 - 50 = 750.
    const float top = s->rectHeadForScroller->Height() / 2;
    auto* follower = &TemplateBlocks::Child(holder, "scrollMagicButton", {100, 10})->GetSceneObject();
    s->changeLeagueBtn = WidgetTemplates::BuildCustomButton(follower, "changeLeagueBtn", {64, 40});
    s->changeLeagueBtn->GetSceneObject().GetComponent<platform::RectTransform>()->SetAnchoredPosition(
        {250, top - 50});
    // The button has no label; its mark says it opens a list.
    auto* mark = TemplateBlocks::Caption(&s->changeLeagueBtn->GetSceneObject(), "icon", {64, 40}, 22);
    mark->SetText("...");
    mark->SetColor({0.15f, 0.18f, 0.25f, 1});
    // Stays hidden until a reply brings "super_league_divisions"; the slide then stores them and
    // shows the button.
    s->changeLeagueBtn->GetSceneObject().SetActive(false);
    // A second MagicScroll beside the layout's own. It watches the same list but has the button's
    // follower as its content, and the slide calls Set on both once the table is filled.
    auto* magic = slide->AddComponent<MagicScroll>();
    magic->scroller = parts.scroller;
    magic->magicScrollContent = follower;
    s->magicScrollButton = magic;

    // The note is its mark with the text beside it; the slide moves the mark so that the text is centred.
    s->infoAlertObj = &TemplateBlocks::Child(slide, "infoAlertObj", {56, 56}, {0, 770})->GetSceneObject();
    TemplateBlocks::Picture(s->infoAlertObj, "mark", {56, 56}, ShapeSprites::Circle(56, true),
                            {0.3f, 0.6f, 0.95f, 1});
    LeaguePageLayout::Label(s->infoAlertObj, "markLabel", {56, 56}, 34, {0, 0})->SetText("i");
    s->infoAlertText = TemplateBlocks::Caption(s->infoAlertObj, "infoAlertText", {960, 90}, 30, {40, 0},
                                               platform::TextAlignment::Left);
    s->infoAlertText->SetColor({0.92f, 0.94f, 0.98f, 1});
    // With the pivot at the left middle, the text's left edge stays 40 from the mark's centre
    // whatever its width. The slide's centring calculation relies on that 40, so the two must
    // change together.
    s->infoAlertText->GetSceneObject().GetComponent<platform::RectTransform>()->SetPivot({0, 0.5f});
    s->infoAlertObj->SetActive(false);
}

} // namespace

// Returns the page object, two levels above the table slide: the slide's parent is the container,
// and the container's parent is the page.
SceneObject* SuperLeague_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* tableRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "SuperLeagueTable_Slide");
    auto* tableObject = &tableRect->GetSceneObject();
    auto* container = tableObject->Parent();
    auto* page = container->Parent();
    auto* table = tableObject->AddComponent<SuperLeagueTable_Slide>();
    BuildTable(table, tableObject);
    // The slides are created in the order of the Slides enum: table, statistics, fixtures.
    auto* statsObject = LeaguePageLayout::NewSlide(container, "SuperLeagueStats_Slide");
    auto* stats = statsObject->AddComponent<SuperLeagueStats_Slide>();
    LeaguePageLayout::BuildStats(stats, statsObject);
    auto* fixturesObject = LeaguePageLayout::NewSlide(container, "SuperLeagueFixtures_Slide");
    auto* fixtures = fixturesObject->AddComponent<SuperLeagueFixtures_Slide>();
    LeaguePageLayout::BuildFixtures(fixtures, fixturesObject);

    // Added after the slides exist, so its pointers to them can be filled in at once.
    auto* superLeague = page->AddComponent<SuperLeague_Page>();
    superLeague->pageState = PageState::TOURNAMENTS_SUPER_LEAGUE;
    superLeague->slideContainer = container;
    superLeague->table = table;
    superLeague->stats = stats;
    superLeague->fixtures = fixtures;
    // Activation comes last, when slides and page have their pointers, so code that runs on waking
    // finds them set.
    page->SetActive(true);
    return page;
}

void SuperLeague_Page::RegisterTemplate() {
    // Build is passed as a function, not called, under the name "Pages/SuperLeague_Page".
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
