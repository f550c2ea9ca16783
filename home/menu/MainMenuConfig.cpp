/*
 * Decides which menu items stay closed for young clubs and accounts, from the session's club, the
 * factory level and the stored player progress. A query runs the start rules whatever item it asks
 * about, so asking for one item can put the forced badge on another area.
 */
#include "home/menu/MainMenuConfig.h"

#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"

#include <algorithm>
#include <vector>

namespace Quorvela {

bool MainMenuConfig::HideDuringBeta(MainMenuItemType) const {
    return false;
}

bool MainMenuConfig::HideDuringStart(MainMenuItemType item) const {
    using Span = DateAndTimeHelper::NewUserTimeSpan;
    auto& session = DataManager::Instance();
    const auto club = session.Club();
    const int division = club ? club->league_division : 0;
    const bool normalLeague = club && club->LeagueType == LeaguelLevelType::NORMAL;
    std::vector<MainMenuItemType> locked;

    // Both conditions must hold: a new account at division 1 is locked, while the same account at
    // division 2 is open and gets the badge until its first training click.
    if (DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_HOUR_4) && division < 2)
        locked.push_back(MainMenuItemType::PLAYERS_TRAINING);
    else if (!Alerts::ForcedAlertExist(Alerts::AlertType::TRAINING) &&
             PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::TRAINING_CLICKED_FIRST_TIME))
        Alerts::ForcedAlertAdd(Alerts::AlertType::TRAINING);

    // A normal-league club is locked at division 2 and open at division 3; another league type is
    // open at any division.
    if (division <= 2 && normalLeague)
        locked.push_back(MainMenuItemType::RD_DNA_LAB);
    else if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::DNA_LAB_FIRST_VISIT) &&
             !Alerts::ForcedAlertExist(Alerts::AlertType::DNA_LAB))
        Alerts::ForcedAlertAdd(Alerts::AlertType::DNA_LAB);

    // The fixed debug club keeps player items and the market open for testing.
    if (!session.CurrentClubIsHalviks()) {
        if (session.FactoryLevel < 2)
            locked.push_back(MainMenuItemType::PLAYERS_PLAYER_ITEMS);
        else if (!Alerts::ForcedAlertExist(Alerts::AlertType::PLAYER_ITEMS) &&
                 PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT))
            Alerts::ForcedAlertAdd(Alerts::AlertType::PLAYER_ITEMS);

        // Either a first purchase or an older account opens the market.
        if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SCOUTING_FIRST_PLAYER_BUY) &&
            DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_DAYS_7))
            locked.push_back(MainMenuItemType::PLAYERS_TRANSFER_MARKET);
    }
    return std::find(locked.begin(), locked.end(), item) != locked.end();
}

} // namespace Quorvela
