/*
 * Shows one ranking and loads it page by page. OnShow takes the league and the kind of ranking
 * from the page options, sets the texts and starts the first load; LoadData sends the form made by
 * RequestForm, and OnDataSuccess passes the reply to the scroller controller. LoadNextPage repeats
 * this with a higher offset. dataTypeToLoad ties the steps together, as it is both sent to the
 * server and used as the key into the reply.
 */
#include "competitions/league/TopPlayers_Slide.h"

#include "competitions/league/LeagueStats_Slide.h"
#include "competitions/league/TopPlayersScrollerController.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/topbar/TopBar.h"

#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::Json;

// type is compared with the page option, sent as stats_type and looked up in the reply, so the
// three uses must agree. header and amount are localization terms.
struct Kind {
    const char* type;
    const char* header;
    const char* amount;
};
constexpr Kind kKinds[] = {
    {"goals", "Players/Stats/Top Goalscorer", "Players/Stats/Goals(scored by player)"},
    {"assists", "Players/Stats/Top Assistmaker", "Players/Stats/Assists"},
    {"rating", "Players/Stats/Top Performer", "Players/Stats/AvrRating"},
};

} // namespace

void TopPlayers_Slide::OnShow() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    leagueTypeSL = options->GetBool(LeagueStats_Slide::OPTS_TOP_LEAGUE_TYPE);
    if (auto* bar = pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr; bar && bar->labelSlideName)
        bar->labelSlideName->SetText(LocalizeHelper::Get(
            leagueTypeSL ? "Tournaments/TourneyNames/Super League" : "Tournaments/TourneyNames/League"));
    const std::string type = options->GetString(LeagueStats_Slide::OPTS_STAT_ID);
    // A stat id that matches no kind leaves the labels and dataTypeToLoad as they were.
    for (const Kind& kind : kKinds)
        if (type == kind.type) {
            pageHeaderLabel->SetText(LocalizeHelper::Get(kind.header));
            pageAmountLabel->SetText(LocalizeHelper::Get(kind.amount));
            dataTypeToLoad = kind.type;
        }
    // A later publication only refreshes the texts: loading again would add the same page twice.
    if (loaded_)
        return;
    // Set before the request goes out, so a second OnShow while the reply is pending does not send
    // it again.
    loaded_ = true;
    ShowLoadingOverlay();
    LoadData();
}

platform::HttpFields TopPlayers_Slide::RequestForm(const PageOptions& options) const {
    platform::HttpFields form;
    if (!dataTypeToLoad.empty())
        form.emplace_back("stats_type", dataTypeToLoad);
    // The first page asks for offset 0 and limit 10, the next one for offset 10.
    form.emplace_back("offset", std::to_string(loadOffset));
    form.emplace_back("limit", std::to_string(ENTRIES_TO_LOAD));
    if (!leagueTypeSL)
        return form;
    auto& session = DataManager::Instance();
    // A filter in the options takes precedence over the club's own league. The division is a level
    // string directly followed by its number.
    if (options.GetBool("stat_has_filter")) {
        form.emplace_back("division", options.GetString("stat_division_type") +
                                          std::to_string(options.GetInt("stat_division_league")));
        form.emplace_back("group", std::to_string(options.GetInt("stat_group", 0)));
    } else if (session.LEAGUETYPE() == LeaguelLevelType::NORMAL) {
        // A club of a normal league sees the premier division.
        form.emplace_back("division", "pd");
        form.emplace_back("group", "1");
    } else {
        form.emplace_back("division", Club::GetLeagueLevelString(session.LEAGUETYPE()) +
                                          std::to_string(session.DIVISION()));
        form.emplace_back("group", std::to_string(session.GROUP()));
    }
    return form;
}

void TopPlayers_Slide::LoadData() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    APICallManager::Instance().Post(
        RequestForm(*options), GET_LEAGUE_STATS_CALL,
        {WeakThis<TopPlayers_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

// The overlay is hidden on both paths, so a reply with an error or without data does not leave the
// slide covered.
void TopPlayers_Slide::OnDataSuccess(const Json& reply) {
    if (!JsonRead::Present(reply, "error") && JsonRead::Present(reply, "data")) {
        TopPlayersScrollerController->FillData(reply, dataTypeToLoad);
        magicScroller->Set();
    }
    HideLoadingOverlay();
}

void TopPlayers_Slide::LoadNextPage() {
    // Advanced before LoadData, because RequestForm reads loadOffset when it builds the form.
    loadOffset += ENTRIES_TO_LOAD;
    LoadData();
    ShowLoadingOverlay();
}

} // namespace Quorvela
