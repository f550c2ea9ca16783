/*
 * Builds the league page's object tree in code and registers that builder under the page's load
 * path. The page template supplies the table slide together with its container, and the statistics
 * and fixtures slides are then added to that container. LeaguePageLayout creates the widgets,
 * while Build attaches the behaviours and hands them their parts. The page component is added
 * last, when the three slides it points to exist.
 */
#include "competitions/league/League_Page.h"

#include "competitions/league/LeagueFixtures_Slide.h"
#include "competitions/league/LeaguePageLayout.h"
#include "competitions/league/LeagueStats_Slide.h"
#include "competitions/league/LeagueTable_Slide.h"
#include "competitions/league/TopPlayers_Page.h"

#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;

SceneObject* League_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* tableRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "LeagueTable_Slide");
    // PageWithOneSlide returns the slide's rect, so the other two levels are reached by walking
    // up: the slide's parent is the container, and the container's parent is the page root.
    auto* tableObject = &tableRect->GetSceneObject();
    auto* container = tableObject->Parent();
    auto* page = container->Parent();
    auto* table = tableObject->AddComponent<LeagueTable_Slide>();
    const auto parts = LeaguePageLayout::BuildTable(tableObject);
    table->scroller = parts.scroller;
    table->scrollerCanvasGroup = parts.scrollerCanvasGroup;
    table->leagueTableScrollerController = parts.controller;
    table->scrollMagicContent = parts.scrollMagicContent;
    table->labelHeader = parts.labelHeader;
    table->leagueLevelBadge = parts.leagueLevelBadge;
    table->teammanagerLabel = parts.teammanagerLabel;
    table->magicScroll = parts.magicScroll;
    table->suPendingObj = parts.suPendingObj;
    table->objNoLeague = parts.objNoLeague;
    table->labelNoLeague = parts.labelNoLeague;
    auto* statsObject = LeaguePageLayout::NewSlide(container, "LeagueStats_Slide");
    auto* stats = statsObject->AddComponent<LeagueStats_Slide>();
    LeaguePageLayout::BuildStats(stats, statsObject);
    auto* fixturesObject = LeaguePageLayout::NewSlide(container, "LeagueFixtures_Slide");
    auto* fixtures = fixturesObject->AddComponent<LeagueFixtures_Slide>();
    LeaguePageLayout::BuildFixtures(fixtures, fixturesObject);

    auto* leaguePage = page->AddComponent<League_Page>();
    leaguePage->pageState = PageState::TOURNAMENTS_LEAGUE;
    leaguePage->slideContainer = container;
    leaguePage->table = table;
    leaguePage->stats = stats;
    leaguePage->fixtures = fixtures;
    page->SetActive(true);
    return page;
}

void League_Page::RegisterTemplate() {
    // Two char arrays cannot be added, so the prefix becomes a std::string first; the key is then
    // "Pages/League_Page".
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    TopPlayers_Page::RegisterTemplate();
}

} // namespace Quorvela
