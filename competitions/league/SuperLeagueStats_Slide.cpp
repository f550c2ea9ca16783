/*
 * Requests the statistics of one super-league group and opens the full rankings for that same
 * group. Form copies the type, division and group from the page options into fields while it
 * builds the request. LoadTopPlayersPage reads those fields later, so the filter reflects the last
 * call of Form.
 */
#include "competitions/league/SuperLeagueStats_Slide.h"

#include "competitions/league/LeagueOptions.h"
#include "competitions/league/SuperLeague_Page.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/navigation/PageManager.h"

namespace Quorvela {

std::string SuperLeagueStats_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Super League");
}

platform::HttpFields SuperLeagueStats_Slide::Form() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    leagueType = options->GetString(SuperLeague_Page::OPTS_DIVISION_TYPE);
    divisionNum = options->GetInt(SuperLeague_Page::OPTS_DIVISION_NUM);
    groupNum = options->GetInt(SuperLeague_Page::OPTS_GROUP);
    platform::HttpFields form;
    LeagueOptions::AddLeagueFields(*options, form);
    form.emplace_back("limit", "2");
    return form;
}

void SuperLeagueStats_Slide::LoadTopPlayersPage() {
    auto options = PageOptions::GetInstance(OPTS_STAT_ID, stringDataTypeToLoad);
    options->Add(SuperLeague_Page::OPTS_TOP_LEAGUE_TYPE, true);
    // The type decides for the whole filter: division and group go along with it, or the rankings
    // open with no filter options at all.
    if (!leagueType.empty()) {
        options->Add(SuperLeague_Page::OPTS_STAT_HASFILTER, true);
        options->Add(SuperLeague_Page::OPTS_STAT_DIVISON_TYPE, leagueType);
        options->Add(SuperLeague_Page::OPTS_STAT_DIVISON_LEAGUE, divisionNum);
        options->Add(SuperLeague_Page::OPTS_STAT_GROUP, groupNum);
    }
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::TOURNAMENTS_TOP_PLAYERS, options);
}

} // namespace Quorvela
