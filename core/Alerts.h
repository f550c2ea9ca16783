#pragma once
#include "core/MainMenuItemType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <optional>
#include <vector>

namespace Quorvela {

// The badges of the main menu and its sub-menus. The server names them in the "menu" object of the
// user block that comes with most replies; client code adds forced alerts of its own, which survive the
// server's updates until the screen in question removes them. A badge on a sub-menu entry also marks its
// top-level entry. Main thread only.
class Alerts {
public:
    enum class AlertType : int {
        ACHIEVEMENTS = 0,
        BUILD_CHAMBER = 1,
        DISCOVERIES = 2,
        DNA_LAB = 3,
        DNA_MARKET = 4,
        FACTORY = 5,
        FAN_SECTION = 6,
        FAN_LEAGUE = 7,
        FRIENDS = 8,
        INBOX = 9,
        LEAGUE = 10,
        MANAGER_HUB = 11,
        MATCH_CARDS = 12,
        NEXT_MATCH = 13,
        PLAYER_ITEMS = 14,
        RECHARGER = 15,
        SHOP = 16,
        SPONSOR = 17,
        SQUAD = 18,
        STAFF = 19,
        STADIUM = 20,
        SCOUTING = 21,
        TACTICS = 22,
        TRAINING = 23,
        TRANSFER_MARKET = 24,
        TRAINING_CAMP = 25,
        TRAINING_PERSONAL = 26,
        SUPER_LEAGUE = 27,
    };

    // The current alerts and menu badges (no duplicates), and the client's forced alerts.
    static std::vector<AlertType> currentAlerts;
    static std::vector<MainMenuItemType> currentMainMenuAlerts;
    static std::vector<AlertType> forcedAlerts;
    // Raised at the end of every UpdateAlerts.
    static platform::Event<> OnAlertsUpdated;

    // Rebuilds the alerts from the server's "menu" object (none: only the forced alerts remain).
    static void UpdateAlerts(const platform::Json* menu);
    static void AddAlert(AlertType type);
    static bool AlertIsActive(AlertType type);
    static bool MenuItemHasAlert(MainMenuItemType item);
    static bool ForcedAlertExist(AlertType type);
    static void ForcedAlertAdd(AlertType type);
    static void ForcedAlertRemove(AlertType type);
    // The build-chamber alert of start-up: a first DNA was received and the build chamber not visited since.
    static void CheckForcedAlertsCriteria();

    // The menu entry an alert marks, and the top-level entry that a menu entry's badge also marks.
    static std::optional<MainMenuItemType> MenuItemOf(AlertType type);
    static std::optional<MainMenuItemType> ParentOf(MainMenuItemType item);
};

} // namespace Quorvela
