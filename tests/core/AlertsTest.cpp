/*
 * Checks the alert state that Alerts keeps in static lists: the current alerts, the forced alerts
 * and the menu badges derived from them. Server menus go in as JSON through UpdateAlerts, while
 * client alerts enter through AddAlert or the forced-alert calls, and the tests then compare the
 * resulting lists and the count of update notifications. Because that state is static, cases
 * within one test build on what earlier steps left behind, so the order of calls matters.
 */
#include "core/Alerts.h"
#include "core/PlayerPrefsHelper.h"
#include "tests/core/DebugSwitch.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;
using Type = Alerts::AlertType;
using Menu = MainMenuItemType;

namespace {

// The fixture's constructor turns debug on and subscribes to the update event before each test
// body runs, so a test counts its own notifications from zero.
struct AlertsTest : ::testing::Test {
    testing_support::TestWorld world;
    int updates = 0;
    AlertsTest() {
        core_test::SetDebug(true);
        Alerts::OnAlertsUpdated.Add([this] { ++updates; });
    }
    // Parses the text into a local that outlives the call, since UpdateAlerts takes a pointer.
    // Passing nullptr directly to UpdateAlerts is the separate case of having no menu.
    void Update(const char* menu) {
        const Json parsed = Json::parse(menu);
        Alerts::UpdateAlerts(&parsed);
    }
};

// Each server key, the alert it gives and the badges that follow from it.
TEST_F(AlertsTest, ServerKeysAndTheirBadges) {
    // Badges are compared as ordered lists: the alert's own entry comes first, then its parent if
    // it has one. "staff" gives CLUB_STAFF, then MAIN_CLUB; "build_chamber" has no parent badge,
    // and "shop" has no badge at all.
    const struct {
        const char* key;
        Type type;
        std::vector<Menu> badges;
    } cases[] = {
        {"achievements", Type::ACHIEVEMENTS, {Menu::CLUB_ACHIEVEMENTS, Menu::MAIN_CLUB}},
        {"build_chamber", Type::BUILD_CHAMBER, {Menu::RD_BUILD_CHAMBER}},
        {"discoveries", Type::DISCOVERIES, {Menu::PLAYERS_DISCOVERIES, Menu::MAIN_DNA}},
        {"dna_lab", Type::DNA_LAB, {Menu::RD_DNA_LAB, Menu::MAIN_RD}},
        {"dna_market", Type::DNA_MARKET, {Menu::RD_DNA_MARKET, Menu::MAIN_DNA}},
        {"factory", Type::FACTORY, {Menu::RD_FACTORY, Menu::MAIN_RD}},
        {"fansection", Type::FAN_SECTION, {Menu::FAN_ZONE_FAN_SECTION, Menu::MAIN_FAN_ZONE}},
        {"fanleague", Type::FAN_LEAGUE, {Menu::FAN_ZONE_FAN_LEAGUE, Menu::MAIN_FAN_ZONE}},
        {"friends_center", Type::FRIENDS, {Menu::FAN_ZONE_FRIENDS, Menu::MAIN_FAN_ZONE}},
        {"inbox", Type::INBOX, {Menu::SMALL_INBOX}},
        {"manager_hub", Type::MANAGER_HUB, {Menu::SMALL_HOME}},
        {"match_cards", Type::MATCH_CARDS, {Menu::MATCHES_MATCH_CARDS, Menu::MAIN_MATCH_PREPARATION}},
        {"next_match", Type::NEXT_MATCH, {Menu::MATCHES_NEXT_MATCH}},
        {"player_items", Type::PLAYER_ITEMS, {Menu::PLAYERS_PLAYER_ITEMS, Menu::MAIN_PLAYERS}},
        {"chargers", Type::RECHARGER, {Menu::RD_RECHARGER, Menu::MAIN_RD}},
        {"shop", Type::SHOP, {}},
        {"sponsor", Type::SPONSOR, {Menu::CLUB_MY_FRANCHISE, Menu::MAIN_CLUB}},
        {"squad", Type::SQUAD, {Menu::PLAYERS_SQUAD, Menu::MAIN_PLAYERS}},
        {"staff", Type::STAFF, {Menu::CLUB_STAFF, Menu::MAIN_CLUB}},
        {"stadium", Type::STADIUM, {Menu::CLUB_STADIUM, Menu::MAIN_CLUB}},
        {"tactics", Type::TACTICS, {Menu::MATCHES_TACTICS, Menu::MAIN_MATCH_PREPARATION}},
        {"training", Type::TRAINING, {Menu::PLAYERS_TRAINING, Menu::MAIN_PLAYERS}},
        {"transfer", Type::TRANSFER_MARKET, {Menu::PLAYERS_TRANSFER_MARKET, Menu::MAIN_PLAYERS}},
    };
    for (const auto& c : cases) {
        // A menu with a single key makes the exact comparison below also prove that each update
        // replaces the previous case's alert instead of adding to it.
        const Json menu = {{c.key, 1}};
        Alerts::UpdateAlerts(&menu);
        EXPECT_EQ(Alerts::currentAlerts, std::vector<Type>{c.type}) << c.key;
        EXPECT_EQ(Alerts::currentMainMenuAlerts, c.badges) << c.key;
        EXPECT_TRUE(Alerts::AlertIsActive(c.type)) << c.key;
    }
    // Checked once after the loop, so it covers every key in the table.
    EXPECT_FALSE(world.Logged("Unrecognized alert type"));
    // The client-only alerts.
    const struct {
        Type type;
        std::vector<Menu> badges;
    } clientOnly[] = {
        {Type::LEAGUE, {Menu::TOURNAMENTS_LEAGUE, Menu::MAIN_TOURNAMENTS}},
        {Type::SCOUTING, {Menu::PLAYERS_SCOUTING, Menu::MAIN_PLAYERS}},
        {Type::SUPER_LEAGUE, {Menu::TOURNAMENTS_SUPER_LEAGUE, Menu::MAIN_TOURNAMENTS}},
        {Type::TRAINING_CAMP, {}},
        {Type::TRAINING_PERSONAL, {}},
    };
    for (const auto& c : clientOnly) {
        // Clears what the previous case left. Without this, SUPER_LEAGUE would be compared against
        // a list that still held the LEAGUE badges.
        Alerts::UpdateAlerts(nullptr);
        Alerts::AddAlert(c.type);
        EXPECT_EQ(Alerts::currentMainMenuAlerts, c.badges) << static_cast<int>(c.type);
    }
}

TEST_F(AlertsTest, ParentsFollowFromTheMenuEntry) {
    // The name's prefix does not settle the parent: PLAYERS_DNA_INVENTORY belongs to MAIN_DNA, and
    // MATCHES_NEXT_MATCH has none although MATCHES_FIXTURES does. Top-level entries such as
    // MAIN_CLUB also yield nullopt.
    const std::pair<Menu, std::optional<Menu>> cases[] = {
        {Menu::CLUB_HISTORY, Menu::MAIN_CLUB},
        {Menu::PLAYERS_DNA_INVENTORY, Menu::MAIN_DNA},
        {Menu::MATCHES_FIXTURES, Menu::MAIN_MATCH_PREPARATION},
        {Menu::TOURNAMENTS_CUP, Menu::MAIN_TOURNAMENTS},
        {Menu::TOURNAMENTS_WORLD_TOUR, Menu::MAIN_TOURNAMENTS},
        {Menu::FAN_ZONE_COMMUNITY, Menu::MAIN_FAN_ZONE},
        {Menu::TOURNAMENTS_MASTERS_LEAGUE, std::nullopt},
        {Menu::RD_RESEARCH_LAB, std::nullopt},
        {Menu::RD_BUILD_CHAMBER, std::nullopt},
        {Menu::MATCHES_NEXT_MATCH, std::nullopt},
        {Menu::MAIN_CLUB, std::nullopt},
        {Menu::SMALL_INBOX, std::nullopt},
    };
    for (const auto& [item, parent] : cases)
        EXPECT_EQ(Alerts::ParentOf(item), parent) << static_cast<int>(item);
}

TEST_F(AlertsTest, ValuesBelowOneAndUnknownKeys) {
    // The accepted keys appear here in alphabetical order too, so the expected lists hold whether
    // the parser keeps written order or sorts by key.
    Update(R"({"inbox": 2, "sponsor": 1, "squad": 0, "staff": null, "stadium": 0.5, "cheats": 3,
               "tactics": "2", "training": true, "transfer": "0", "shop": false})");
    // Only null, numbers below 1 and false are skipped: any text counts, as true does.
    EXPECT_EQ(Alerts::currentAlerts, (std::vector<Type>{Type::INBOX, Type::SPONSOR, Type::TACTICS,
                                                        Type::TRAINING, Type::TRANSFER_MARKET}));
    // Training and transfer share MAIN_PLAYERS. It is added right after the first child's badge
    // and not repeated for the second, so five alerts give eight badges.
    EXPECT_EQ(Alerts::currentMainMenuAlerts,
              (std::vector<Menu>{Menu::SMALL_INBOX, Menu::CLUB_MY_FRANCHISE, Menu::MAIN_CLUB,
                                 Menu::MATCHES_TACTICS, Menu::MAIN_MATCH_PREPARATION, Menu::PLAYERS_TRAINING,
                                 Menu::MAIN_PLAYERS, Menu::PLAYERS_TRANSFER_MARKET}));
    EXPECT_TRUE(world.Logged("Alert type squad has value < 1"));
    EXPECT_TRUE(world.Logged("Alert type staff has value < 1"));
    EXPECT_TRUE(world.Logged("Alert type stadium has value < 1"));
    EXPECT_TRUE(world.Logged("Alert type shop has value < 1"));
    EXPECT_TRUE(world.Logged("Unrecognized alert type: cheats"));
    // One notification per update, however many alerts it brought.
    EXPECT_EQ(updates, 1);
    // A menu that is no object counts as none.
    Update("[1, 2]");
    // The previous five alerts are gone, and the event is still raised for a menu that yields
    // nothing.
    EXPECT_TRUE(Alerts::currentAlerts.empty());
    EXPECT_EQ(updates, 2);
}

TEST_F(AlertsTest, ForcedAlertsSurviveUpdatesUntilRemoved) {
    Alerts::ForcedAlertAdd(Type::LEAGUE);
    // A second add of the same type must leave a single entry.
    Alerts::ForcedAlertAdd(Type::LEAGUE);
    EXPECT_EQ(Alerts::forcedAlerts, std::vector<Type>{Type::LEAGUE});
    EXPECT_EQ(updates, 0); // adding raises nothing
    // The badge appears at once, without waiting for the next server update.
    EXPECT_TRUE(Alerts::MenuItemHasAlert(Menu::TOURNAMENTS_LEAGUE));

    Update(R"({"inbox": 1})");
    EXPECT_TRUE(Alerts::AlertIsActive(Type::LEAGUE));
    EXPECT_TRUE(Alerts::MenuItemHasAlert(Menu::MAIN_TOURNAMENTS));

    // With no menu, the inbox alert from the previous update drops out and only the forced one is
    // carried over.
    Alerts::UpdateAlerts(nullptr);
    EXPECT_EQ(Alerts::currentAlerts, std::vector<Type>{Type::LEAGUE});
    EXPECT_EQ(updates, 2);

    // A parent badge stays while another child keeps it.
    Alerts::ForcedAlertAdd(Type::SUPER_LEAGUE);
    // Both leagues share MAIN_TOURNAMENTS, so removing LEAGUE takes away its own badge but the
    // parent remains until SUPER_LEAGUE goes as well.
    Alerts::ForcedAlertRemove(Type::LEAGUE);
    EXPECT_FALSE(Alerts::ForcedAlertExist(Type::LEAGUE));
    EXPECT_FALSE(Alerts::MenuItemHasAlert(Menu::TOURNAMENTS_LEAGUE));
    EXPECT_TRUE(Alerts::MenuItemHasAlert(Menu::MAIN_TOURNAMENTS));
    Alerts::ForcedAlertRemove(Type::SUPER_LEAGUE);
    EXPECT_FALSE(Alerts::MenuItemHasAlert(Menu::MAIN_TOURNAMENTS));
    EXPECT_TRUE(Alerts::currentMainMenuAlerts.empty());
    // Still the two from the UpdateAlerts calls: forced removals raise nothing either.
    EXPECT_EQ(updates, 2);
}

TEST_F(AlertsTest, TheBuildChamberAlertOfStartUp) {
    using Event = PlayerPrefsEvent;
    // The alert is due when a DNA type has been gotten and its own visit event is not complete. In
    // the last row PROT was gotten but only the BRUT visit is done, so the alert stays on.
    const struct {
        std::vector<Event> complete;
        bool alert;
    } cases[] = {
        {{}, false},
        {{Event::FIRST_BRUT_DNA_GOTTEN}, true},
        {{Event::FIRST_BRUT_DNA_GOTTEN, Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA}, false},
        {{Event::FIRST_PROT_DNA_GOTTEN}, true},
        {{Event::FIRST_PROT_DNA_GOTTEN, Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA}, false},
        {{Event::FIRST_PROT_DNA_GOTTEN, Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA}, true},
    };
    const Event all[] = {Event::FIRST_BRUT_DNA_GOTTEN, Event::FIRST_PROT_DNA_GOTTEN,
                         Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA,
                         Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA};
    for (const auto& c : cases) {
        // Resets all four events so that completions from the previous row cannot affect this one.
        for (Event event : all)
            PlayerPrefsHelper::MarkAsIncomplete(event);
        for (Event event : c.complete)
            PlayerPrefsHelper::MarkAsComplete(event);
        // Drops the alert a previous row may have forced, so the result comes from this row's
        // events alone.
        Alerts::ForcedAlertRemove(Type::BUILD_CHAMBER);
        Alerts::CheckForcedAlertsCriteria();
        EXPECT_EQ(Alerts::ForcedAlertExist(Type::BUILD_CHAMBER), c.alert);
        EXPECT_EQ(Alerts::MenuItemHasAlert(Menu::RD_BUILD_CHAMBER), c.alert);
    }
}

} // namespace
