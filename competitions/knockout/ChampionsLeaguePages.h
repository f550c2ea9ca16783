#pragma once
#include "ui/navigation/GamePage.h"

#include "platform/engine/Json.h"

#include <optional>

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The page option the hub hands the group view and the knock-out page: the whole champions-league reply.
namespace ChampionsLeagueData {
inline constexpr char OPTION[] = "CL_Data";
// The reply handed over, or none (a push message names these pages with texts only).
std::optional<platform::Json> FromOptions();
// A page opened without the reply sends the player to the hub, which loads it.
void OpenHubInstead();
} // namespace ChampionsLeagueData

// The champions-league entry (TOURNAMENTS_CHAMPIONS_LEAGUE): loads the competition and replaces itself by
// the page that fits the club and the phase; stays only to show a message.
class TournamentsChampionsLeagueHub_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TournamentsChampionsLeagueHub_Page";
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The notice for a club that did not qualify (TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ).
class TournamentsChampionsLeagueDNQ_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "TournamentsChampionsLeagueDNQ_Page";
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

} // namespace Quorvela
