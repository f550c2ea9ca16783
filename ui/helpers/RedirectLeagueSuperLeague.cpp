/*
 * Chooses between the league page and the super-league page and passes the division on to it.
 * Options naming a division decide by that division's level; without them the current club's own
 * level decides. GoToDefaultPremierDivision only fills in options and takes the same route.
 */
#include "ui/helpers/RedirectLeagueSuperLeague.h"

#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/navigation/PageManager.h"

namespace Quorvela {

void RedirectLeagueSuperLeague::RedirectViaPageOptions(const PageOptionsPtr& pageOptions) {
    auto* manager = PageManager::Instance();
    if (!manager)
        return;
    if (!pageOptions || !pageOptions->Has("division_num")) {
        auto club = DataManager::Instance().Club();
        // With no club this is false, so the super-league page opens.
        bool normal = club && club->LeagueType == LeaguelLevelType::NORMAL;
        manager->ShowPage(normal ? PageState::TOURNAMENTS_LEAGUE : PageState::TOURNAMENTS_SUPER_LEAGUE, true,
                          0);
        return;
    }
    int division = pageOptions->GetInt("division_num", 0);
    std::string type = pageOptions->GetString("division_type", "");
    int group = pageOptions->GetInt("group", 0);
    bool forced = pageOptions->GetBool("forced_pd");
    // A fresh set carries just the keys read above, so other entries of the caller's options do
    // not reach the page.
    auto options = PageOptions::GetInstance();
    options->Add("division_num", division).Add("division_type", type).Add("group", group);
    if (Club::GetLeagueLevelType(type, division) == LeaguelLevelType::NORMAL) {
        manager->ShowPage(PageState::TOURNAMENTS_LEAGUE, options, true, 0);
        return;
    }
    // Added only on this branch, so the league page never gets this key.
    options->Add("forced_pd", forced);
    manager->ShowPage(PageState::TOURNAMENTS_SUPER_LEAGUE, options, true, 0);
}

void RedirectLeagueSuperLeague::GoToDefaultPremierDivision() {
    auto options = PageOptions::GetInstance();
    options->Add("division_num", 1)
        .Add("division_type", std::string("pd"))
        .Add("group", 1)
        .Add("forced_pd", true);
    RedirectViaPageOptions(options);
}

} // namespace Quorvela
