/*
 * Checks how first-visit flags are kept in the settings store: the key of each event, which stored
 * values count as complete, and how the helper's memory relates to the store. Several tests change
 * the settings directly, past the helper, to tell what it remembers from what it reads. A
 * remembered answer holds until the event is marked again, the store is wiped or the singletons
 * are reset. The last test covers PlayerPrefsBool, which does notice a later direct write.
 */
#include "core/PlayerPrefsHelper.h"
#include "core/PlayerPrefsBool.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singletons.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <set>

using namespace Quorvela;
using platform::Settings;

namespace {
// Each test gets a world of its own and relies on starting with no flag stored or remembered.
struct PlayerPrefsHelperTest : ::testing::Test {
    testing_support::TestWorld world;
};
constexpr auto kScouting = PlayerPrefsEvent::SCOUTING_FIRST_VISIT;
} // namespace

TEST_F(PlayerPrefsHelperTest, KeysAreTheMemberNamesAsWritten) {
    // The spellings FIST and RECIEVED are part of the stored keys; correcting them would cut the
    // game off from flags already saved under them. A number outside the enum becomes its decimal
    // digits, so 77 gives "77".
    const std::pair<int, const char*> cases[] = {
        {0, "INTRO_FLOW_DISCOVERY_FIRST_VISIT"},
        {4, "INTRO_FLOW_FRANCHISE_FAN_SECTION_FIST_VISIT"},
        {18, "INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED"},
        {46, "SCOUTING_FIRST_VISIT"},
        {62, "MINIGAME_DRIBBLE"},
        {68, "WORLD_TOUR_FIRST_LOSS__STAFF_SHOWN"},
        {76, "DNA_LAB_FIRST_VISIT"},
        {77, "77"},
        {-1, "-1"},
    };
    for (auto [number, key] : cases)
        EXPECT_EQ(PlayerPrefsEventName(static_cast<PlayerPrefsEvent>(number)), key);

    // Two events with one name would share one stored flag. The set drops duplicates, so numbers 0
    // to 76 must leave 77 names.
    std::set<std::string> names;
    for (int i = 0; i <= 76; ++i)
        names.insert(PlayerPrefsEventName(static_cast<PlayerPrefsEvent>(i)));
    EXPECT_EQ(names.size(), 77u);
}

// The type counts as well as the value: a 1 stored as a float or as text is not converted, and
// other non-zero integers do not pass for true.
TEST_F(PlayerPrefsHelperTest, OnlyAStoredOneIsComplete) {
    const struct {
        const char* what;
        void (*store)();
        bool complete;
    } cases[] = {
        {"missing", [] {}, false},
        {"0", [] { Settings::SetInt("SCOUTING_FIRST_VISIT", 0); }, false},
        {"1", [] { Settings::SetInt("SCOUTING_FIRST_VISIT", 1); }, true},
        {"2", [] { Settings::SetInt("SCOUTING_FIRST_VISIT", 2); }, false},
        {"-1", [] { Settings::SetInt("SCOUTING_FIRST_VISIT", -1); }, false},
        {"float 1", [] { Settings::SetFloat("SCOUTING_FIRST_VISIT", 1.0f); }, false},
        {"text 1", [] { Settings::SetString("SCOUTING_FIRST_VISIT", "1"); }, false},
    };
    for (const auto& c : cases) {
        // Without this the false of the first case would be remembered, and the case that stores 1
        // would fail.
        Settings::DeleteAll(); // also forgets what the helper remembered
        c.store();
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(kScouting), c.complete) << c.what;
        EXPECT_EQ(PlayerPrefsHelper::IsNotComplete(kScouting), !c.complete) << c.what;
    }
}

TEST_F(PlayerPrefsHelperTest, TheFirstAnswerOfARunHolds) {
    // Asking is what fixes the answer: nothing is stored yet, so false is remembered and the
    // direct write below goes unseen.
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(kScouting));
    Settings::SetInt("SCOUTING_FIRST_VISIT", 1); // written by other means
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(kScouting));
}

TEST_F(PlayerPrefsHelperTest, MarkAsCompleteIsAnsweredFromMemory) {
    PlayerPrefsHelper::MarkAsComplete(kScouting);
    EXPECT_EQ(Settings::GetInt("SCOUTING_FIRST_VISIT"), 1);
    // With the key gone, just the helper's memory can still answer true.
    Settings::DeleteKey("SCOUTING_FIRST_VISIT");
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(kScouting));
}

TEST_F(PlayerPrefsHelperTest, WipingTheStoreForgetsTheRemembered) {
    PlayerPrefsHelper::MarkAsComplete(kScouting);
    // A second event shows that the wipe clears the whole memory and not a single entry.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::DNA_LAB_FIRST_VISIT);
    Settings::DeleteAll();
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(kScouting));
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::DNA_LAB_FIRST_VISIT));
}

TEST_F(PlayerPrefsHelperTest, MarkAsIncompleteStoresZero) {
    Settings::SetInt("MINIGAME_DRIBBLE", 1);
    // Asked first so that a true answer already exists and MarkAsIncomplete has to override it.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE));
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE));
    EXPECT_TRUE(Settings::HasKey("MINIGAME_DRIBBLE"));
    // The default of 7 proves that the 0 is stored, since a missing key would give 7.
    EXPECT_EQ(Settings::GetInt("MINIGAME_DRIBBLE", 7), 0);
}

TEST_F(PlayerPrefsHelperTest, ANewRunReadsTheStoreAgain) {
    PlayerPrefsHelper::MarkAsComplete(kScouting);
    // Saving must come before the reset, because the reopened store can know just what the file
    // holds.
    ASSERT_TRUE(Settings::Save());
    platform::Singletons::ResetAll();
    Settings::Open(world.DataFolder() / "settings.json");
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(kScouting));
}

TEST_F(PlayerPrefsHelperTest, PlayerPrefsBoolKeepsOneOrZero) {
    EXPECT_FALSE(PlayerPrefsBool::GetBool("SoundMuted"));
    EXPECT_TRUE(PlayerPrefsBool::GetBool("SoundMuted", true));
    PlayerPrefsBool::SetBool("SoundMuted", false);
    // The stored 0 wins over the default of true; a default applies to a missing key.
    EXPECT_FALSE(PlayerPrefsBool::GetBool("SoundMuted", true));
    EXPECT_EQ(Settings::GetInt("SoundMuted", 7), 0);
    PlayerPrefsBool::SetBool("SoundMuted", true);
    EXPECT_TRUE(PlayerPrefsBool::GetBool("SoundMuted"));
    EXPECT_EQ(Settings::GetInt("SoundMuted"), 1);
    // A stored 2 is neither true nor missing, so it reads as false even when the default is true.
    Settings::SetInt("SoundMuted", 2);
    EXPECT_FALSE(PlayerPrefsBool::GetBool("SoundMuted"));
    EXPECT_FALSE(PlayerPrefsBool::GetBool("SoundMuted", true));
}
