/*
 * Turns the server's badge block into two lists: the active alerts, and the main menu items that
 * show a mark because of them. UpdateAlerts rebuilds both from the JSON, adds the forced alerts on
 * top and then raises OnAlertsUpdated. Every alert enters through AddAlert, which also marks its
 * menu item and that item's parent. The state is static and shared by all callers, and the query
 * methods only read what the last update and later forced changes left there.
 */
#include "core/Alerts.h"

#include "core/DebugLog.h"
#include "core/JsonUtility.h"
#include "core/PlayerPrefsHelper.h"
#include "platform/engine/Singleton.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Quorvela {

std::vector<Alerts::AlertType> Alerts::currentAlerts;
std::vector<MainMenuItemType> Alerts::currentMainMenuAlerts;
// Alerts set by the client itself; unlike the two lists above, UpdateAlerts does not clear them,
// so they outlive each server reply.
std::vector<Alerts::AlertType> Alerts::forcedAlerts;
platform::Event<> Alerts::OnAlertsUpdated;

namespace {

using Type = Alerts::AlertType;
using Menu = MainMenuItemType;

// The server's key of each alert it sends.
constexpr std::pair<std::string_view, Type> kServerKeys[] = {
    {"achievements", Type::ACHIEVEMENTS},
    {"build_chamber", Type::BUILD_CHAMBER},
    {"discoveries", Type::DISCOVERIES},
    {"dna_lab", Type::DNA_LAB},
    {"dna_market", Type::DNA_MARKET},
    {"factory", Type::FACTORY},
    {"fansection", Type::FAN_SECTION},
    {"fanleague", Type::FAN_LEAGUE},
    {"friends_center", Type::FRIENDS},
    {"inbox", Type::INBOX},
    {"manager_hub", Type::MANAGER_HUB},
    {"match_cards", Type::MATCH_CARDS},
    {"next_match", Type::NEXT_MATCH},
    {"player_items", Type::PLAYER_ITEMS},
    {"chargers", Type::RECHARGER},
    {"shop", Type::SHOP},
    {"sponsor", Type::SPONSOR},
    {"squad", Type::SQUAD},
    {"staff", Type::STAFF},
    {"stadium", Type::STADIUM},
    {"tactics", Type::TACTICS},
    {"training", Type::TRAINING},
    {"transfer", Type::TRANSFER_MARKET},
};

// Keeps a list free of duplicates, which lets a single erase or a repeated add leave it
// consistent.
template <class T> void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

template <class T> bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether a badge value counts: anything but null, a number below 1 and false. Texts and true count
// as they are; the server's badges are numbers.
bool CountsAsAlert(const platform::Json& value) {
    // Null has to be handled before the final return, which would count it as an alert. Examples:
    // 0 and 0.5 do not count, 1 does, and the text "0" does because texts are not parsed.
    if (value.is_null())
        return false;
    if (value.is_number())
        return value.get<double>() >= 1;
    if (value.is_boolean())
        return value.get<bool>();
    return true;
}

void ResetState() {
    Alerts::currentAlerts.clear();
    Alerts::currentMainMenuAlerts.clear();
    Alerts::forcedAlerts.clear();
    Alerts::OnAlertsUpdated.Clear();
}

// Nothing reads this constant; it exists so that its initializer hands ResetState to the platform
// during static initialization.
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests(ResetState);

} // namespace

std::optional<MainMenuItemType> Alerts::MenuItemOf(AlertType type) {
    switch (type) {
    case Type::ACHIEVEMENTS:
        return Menu::CLUB_ACHIEVEMENTS;
    case Type::BUILD_CHAMBER:
        return Menu::RD_BUILD_CHAMBER;
    case Type::DISCOVERIES:
        return Menu::PLAYERS_DISCOVERIES;
    case Type::DNA_LAB:
        return Menu::RD_DNA_LAB;
    case Type::DNA_MARKET:
        return Menu::RD_DNA_MARKET;
    case Type::FACTORY:
        return Menu::RD_FACTORY;
    case Type::FAN_SECTION:
        return Menu::FAN_ZONE_FAN_SECTION;
    case Type::FAN_LEAGUE:
        return Menu::FAN_ZONE_FAN_LEAGUE;
    case Type::FRIENDS:
        return Menu::FAN_ZONE_FRIENDS;
    case Type::INBOX:
        return Menu::SMALL_INBOX;
    case Type::LEAGUE:
        return Menu::TOURNAMENTS_LEAGUE;
    case Type::MANAGER_HUB:
        return Menu::SMALL_HOME;
    case Type::MATCH_CARDS:
        return Menu::MATCHES_MATCH_CARDS;
    case Type::NEXT_MATCH:
        return Menu::MATCHES_NEXT_MATCH;
    case Type::PLAYER_ITEMS:
        return Menu::PLAYERS_PLAYER_ITEMS;
    case Type::RECHARGER:
        return Menu::RD_RECHARGER;
    case Type::SPONSOR:
        return Menu::CLUB_MY_FRANCHISE;
    case Type::SQUAD:
        return Menu::PLAYERS_SQUAD;
    case Type::STAFF:
        return Menu::CLUB_STAFF;
    case Type::STADIUM:
        return Menu::CLUB_STADIUM;
    case Type::SCOUTING:
        return Menu::PLAYERS_SCOUTING;
    case Type::TACTICS:
        return Menu::MATCHES_TACTICS;
    case Type::TRAINING:
        return Menu::PLAYERS_TRAINING;
    case Type::TRANSFER_MARKET:
        return Menu::PLAYERS_TRANSFER_MARKET;
    case Type::SUPER_LEAGUE:
        return Menu::TOURNAMENTS_SUPER_LEAGUE;
    // These alerts can be active but mark no menu item, so only AlertIsActive shows them.
    case Type::SHOP:
    case Type::TRAINING_CAMP:
    case Type::TRAINING_PERSONAL:
        return std::nullopt;
    }
    // Reached only by a value outside the enumeration. With no default label in the switch,
    // compilers can warn when a new alert type has no case.
    return std::nullopt;
}

std::optional<MainMenuItemType> Alerts::ParentOf(MainMenuItemType item) {
    // The ranges below compare the enumerators' numeric values, so the declaration order of
    // MainMenuItemType matters: an item inserted between two range ends joins that parent.
    const int value = static_cast<int>(item);
    auto within = [value](Menu first, Menu last) {
        return value >= static_cast<int>(first) && value <= static_cast<int>(last);
    };
    if (within(Menu::CLUB_MY_FRANCHISE, Menu::CLUB_HISTORY))
        return Menu::MAIN_CLUB;
    if (item == Menu::PLAYERS_SQUAD || within(Menu::PLAYERS_PLAYER_ITEMS, Menu::PLAYERS_SCOUTING))
        return Menu::MAIN_PLAYERS;
    if (item == Menu::PLAYERS_DISCOVERIES || item == Menu::PLAYERS_DNA_INVENTORY ||
        item == Menu::RD_DNA_MARKET)
        return Menu::MAIN_DNA;
    if (item == Menu::RD_DNA_LAB || item == Menu::RD_RECHARGER || item == Menu::RD_FACTORY)
        return Menu::MAIN_RD;
    if (within(Menu::MATCHES_TACTICS, Menu::MATCHES_MATCH_CARDS))
        return Menu::MAIN_MATCH_PREPARATION;
    if (within(Menu::TOURNAMENTS_LEAGUE, Menu::TOURNAMENTS_SUPER_LEAGUE) ||
        item == Menu::TOURNAMENTS_WORLD_TOUR)
        return Menu::MAIN_TOURNAMENTS;
    if (within(Menu::FAN_ZONE_FAN_SECTION, Menu::FAN_ZONE_FRIENDS))
        return Menu::MAIN_FAN_ZONE;
    return std::nullopt;
}

// A null or non-object menu leaves only the forced alerts. For {"shop": 2, "dna_lab": 1, "squad":
// 0} the active alerts become SHOP and DNA_LAB, the marked items RD_DNA_LAB and its parent
// MAIN_RD, and "squad" is logged and skipped.
void Alerts::UpdateAlerts(const platform::Json* menu) {
    currentAlerts.clear();
    currentMainMenuAlerts.clear();
    if (JsonUtility::NotNull(menu) && menu->is_object()) {
        for (const auto& item : menu->items()) {
            const std::string& key = item.key();
            const auto& value = item.value();
            if (!CountsAsAlert(value)) {
                DebugLog::LogError("Alert type " + key + " has value < 1");
                continue;
            }
            auto known = std::find_if(std::begin(kServerKeys), std::end(kServerKeys),
                                      [&key](const auto& entry) { return entry.first == key; });
            if (known == std::end(kServerKeys)) {
                DebugLog::LogError("Unrecognized alert type: " + key);
                continue;
            }
            AddAlert(known->second);
        }
    }
    // The clearing above also dropped the forced alerts from the current list, so they are put
    // back here; one the server sent as well is not doubled.
    for (AlertType forced : forcedAlerts)
        AddAlert(forced);
    // Raised last, so that handlers see both lists complete, and raised even when nothing changed.
    OnAlertsUpdated.Invoke();
}

void Alerts::AddAlert(AlertType type) {
    AddOnce(currentAlerts, type);
    if (auto item = MenuItemOf(type)) {
        AddOnce(currentMainMenuAlerts, *item);
        if (auto parent = ParentOf(*item))
            AddOnce(currentMainMenuAlerts, *parent);
    }
}

bool Alerts::AlertIsActive(AlertType type) {
    return Holds(currentAlerts, type);
}

bool Alerts::MenuItemHasAlert(MainMenuItemType item) {
    return Holds(currentMainMenuAlerts, item);
}

bool Alerts::ForcedAlertExist(AlertType type) {
    return Holds(forcedAlerts, type);
}

// Takes effect at once as well as in later updates, but raises no event; only UpdateAlerts does.
void Alerts::ForcedAlertAdd(AlertType type) {
    AddOnce(forcedAlerts, type);
    AddAlert(type);
}

void Alerts::ForcedAlertRemove(AlertType type) {
    std::erase(forcedAlerts, type);
    if (!Holds(currentAlerts, type))
        return;
    std::erase(currentAlerts, type);
    // Marks are rebuilt rather than erased singly, because alerts can share a parent: with FACTORY
    // and DNA_LAB active, removing FACTORY must drop RD_FACTORY but keep MAIN_RD for DNA_LAB.
    currentMainMenuAlerts.clear();
    // A copy, because AddAlert works on currentAlerts itself and the loop must not depend on a
    // list being written to.
    const auto remaining = currentAlerts;
    for (AlertType alert : remaining)
        AddAlert(alert);
}

// Forces the build chamber alert while either kind of DNA has been gotten without the matching
// later visit. It only ever adds, so ending the alert takes ForcedAlertRemove; repeated calls
// change nothing more.
void Alerts::CheckForcedAlertsCriteria() {
    const bool brutWaiting =
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN) &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA);
    const bool protWaiting =
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_DNA_GOTTEN) &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA);
    if (brutWaiting || protWaiting)
        ForcedAlertAdd(AlertType::BUILD_CHAMBER);
}

} // namespace Quorvela
