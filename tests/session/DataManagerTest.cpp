/*
 * Checks the shared game-data object: its defaults, its views of the current user and club, and
 * the values it keeps in the settings store. Fixture tests set up a TestWorld, take the one
 * DataManager instance and then write on one side and read on the other, through data or straight
 * through Settings. That tells values fetched from the store on each call from values held after
 * the first read. The default checks need an instance that carries nothing over from an earlier
 * test.
 */
#include "session/DataManager.h"
#include "core/Config.h"
#include "platform/engine/Settings.h"
#include "tests/core/DebugSwitch.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Settings;

namespace {
// Members are initialised in declaration order, so the world stands before Instance() is called.
// Swapping the two would create or fetch the instance outside the test world.
struct DataManagerTest : ::testing::Test {
    testing_support::TestWorld world;
    DataManager& data = DataManager::Instance();

    // Returns the same shared club that data holds, so a test can go on editing it and see the
    // change through data. Only the ID is filled in.
    std::shared_ptr<Club> StoreClub(std::int64_t id) {
        auto club = std::make_shared<Club>();
        club->ID = id;
        data.SetClub(club);
        return club;
    }
};
} // namespace

// Reads the defaults before anything is set. The checks on front, index 9 and back pin the order
// of the language list, so a language inserted ahead of "gr-GR" fails here.
TEST_F(DataManagerTest, OneInstanceForTheRun) {
    EXPECT_EQ(&DataManager::Instance(), &data);
    EXPECT_EQ(data.FactoryLevel, -1);
    EXPECT_TRUE(data.SHOWLOGINREWARDMODAL());
    EXPECT_EQ(data.Credits, 0);
    EXPECT_FALSE(data.LiveMatches);
    EXPECT_FALSE(data.AvailableStaff);
    EXPECT_EQ(data.GetLoginRewardDay5t11FirstDateValue(), "");
    EXPECT_EQ(DataManager::languagesQuorvela.front(), "en-GB");
    EXPECT_EQ(DataManager::languagesQuorvela[9], "gr-GR");
    EXPECT_EQ(DataManager::languagesQuorvela.back(), "zh-CN");
}

// Uses its own world instead of the fixture, because the fixture calls Instance() while it is
// being built and the message would be due before debug is switched on. Two calls must leave one
// log entry.
TEST(DataManagerCreationTest, TheFirstCreationIsLoggedInDebugBuilds) {
    testing_support::TestWorld world;
    core_test::SetDebug(true);
    DataManager::Instance();
    DataManager::Instance();
    ASSERT_EQ(world.Logs().size(), 1u);
    EXPECT_EQ(world.Logs()[0].text,
              "<color=green>************************** This is the first time DataManager is "
              "instantiated **************************</color> ");
}

// UserID and HasBoughtStarterPack are asked first, as User() itself makes the object and would
// hide how they answer without one.
TEST_F(DataManagerTest, UserIdBeforeLoginIsZeroAndReadingTheUserMakesAnEmptyOne) {
    EXPECT_EQ(data.UserID(), "0");
    EXPECT_FALSE(data.HasBoughtStarterPack());
    auto user = data.User();
    ASSERT_TRUE(user);
    // The user made on the first read is kept, so the second read gives the same pointer and an id
    // written to it shows up as text in UserID.
    EXPECT_EQ(data.User(), user);
    user->id = 4711;
    EXPECT_EQ(data.UserID(), "4711");
    data.SetHasBoughtStarterPack(true);
    EXPECT_TRUE(user->hasPurchasedStarterPack);
    EXPECT_TRUE(data.HasBoughtStarterPack());
}

// User() would make a user anyway, so it is the flag reading true afterwards that shows the setter
// stored it on the user that is kept.
TEST_F(DataManagerTest, SettingTheStarterPackWithoutAUserMakesOne) {
    data.SetHasBoughtStarterPack(true);
    ASSERT_TRUE(data.User());
    EXPECT_TRUE(data.HasBoughtStarterPack());
}

// Callers may ask for any of these values before a club is set: numbers answer 0, flags false and
// the kit null, with no check for a club needed first.
TEST_F(DataManagerTest, ClubViewsAnswerDefaultsWithoutAClub) {
    EXPECT_EQ(data.Club(), nullptr);
    EXPECT_EQ(data.CLUBID(), 0);
    EXPECT_EQ(data.CLUBKIT(), nullptr);
    EXPECT_EQ(data.CLUBFRANCHISEID(), 0);
    EXPECT_EQ(data.CLUBNAME(), "");
    EXPECT_EQ(data.CLUBNAMEMED(), "");
    EXPECT_EQ(data.GROUP(), 0);
    EXPECT_EQ(data.CLUBCOUNTRY(), "");
    EXPECT_FALSE(data.HASLEAGUETYPE());
    EXPECT_EQ(data.DIVISION(), 0);
    // Compared as a number, since the default is the enum's zero value whichever name that has.
    EXPECT_EQ(static_cast<int>(data.LEAGUETYPE()), 0);
    EXPECT_EQ(data.NATIONALITY(), "");
    EXPECT_FALSE(data.ENTEREDLEAGUE());
    EXPECT_FALSE(data.CurrentClubIsHalviks());
}

// Nothing is copied when the club is set: the fields are filled in after StoreClub and still come
// through.
TEST_F(DataManagerTest, ClubViewsReadTheClubAtTheMomentOfTheCall) {
    auto club = StoreClub(7);
    club->FranchiseID = 3;
    club->SetName("Ai United");
    club->SetNameMed("Ai Utd");
    club->Group = 2;
    club->Country = "pt";
    club->HasLeagueType = true;
    club->league_division = 4;
    club->LeagueType = LeaguelLevelType::SILVER;
    club->ManagerCountry = "de";
    club->EnteredLeague = true;
    EXPECT_EQ(data.Club(), club);
    EXPECT_EQ(data.CLUBID(), 7);
    EXPECT_EQ(data.CLUBFRANCHISEID(), 3);
    // As the club's getters answer them, capital words corrected.
    EXPECT_EQ(data.CLUBNAME(), club->Name());
    EXPECT_EQ(data.CLUBNAMEMED(), club->NameMed());
    EXPECT_EQ(data.GROUP(), 2);
    EXPECT_EQ(data.CLUBCOUNTRY(), "pt");
    EXPECT_TRUE(data.HASLEAGUETYPE());
    EXPECT_EQ(data.DIVISION(), 4);
    EXPECT_EQ(data.LEAGUETYPE(), LeaguelLevelType::SILVER);
    EXPECT_EQ(data.NATIONALITY(), "de");
    EXPECT_TRUE(data.ENTEREDLEAGUE());

    // Changing the club directly is enough; DIVISION follows from 4 to 1 without another SetClub.
    club->league_division = 1;
    EXPECT_EQ(data.DIVISION(), 1);
    // While a club is set its own values win: after these two calls the getters still answer 1 and
    // SILVER. To move them, change the club.
    data.SetDIVISION(9);
    data.SetLEAGUETYPE(LeaguelLevelType::GOLD);
    EXPECT_EQ(data.DIVISION(), 1);
    EXPECT_EQ(data.LEAGUETYPE(), LeaguelLevelType::SILVER);
}

// Id 22 matches and its neighbour 23 does not. The second StoreClub replaces the first club, so
// the answer follows the current one and is not remembered.
TEST_F(DataManagerTest, TheTestClubIsRecognisedByItsId) {
    StoreClub(22);
    EXPECT_TRUE(data.CurrentClubIsHalviks());
    StoreClub(23);
    EXPECT_FALSE(data.CurrentClubIsHalviks());
}

// Reading consumes the reward: the first get returns "credits" and lowers the flag, the second
// returns an empty text. Code that needs the reward twice must keep its own copy.
TEST_F(DataManagerTest, AReturnRewardIsHandedOutOnce) {
    data.SetReturnReward("credits");
    EXPECT_TRUE(data.hasReturnReward);
    EXPECT_EQ(data.GetReturnReward(), "credits");
    EXPECT_FALSE(data.hasReturnReward);
    EXPECT_EQ(data.GetReturnReward(), "");
    // An empty reward counts as none, so the flag stays down.
    data.SetReturnReward("");
    EXPECT_FALSE(data.hasReturnReward);
}

// Both answers start false, turn true once id and token are present and fall back when the two are
// emptied, so neither state sticks.
TEST_F(DataManagerTest, SignInStates) {
    EXPECT_FALSE(data.FacebookIsConnected());
    EXPECT_FALSE(data.FacebookIsLoggedIn());
    data.SetFacebookId("10001");
    data.FacebookToken = "token";
    EXPECT_TRUE(data.FacebookIsConnected());
    EXPECT_TRUE(data.FacebookIsLoggedIn());
    data.SetFacebookId("");
    data.FacebookToken.clear();
    EXPECT_FALSE(data.FacebookIsConnected());
    EXPECT_FALSE(data.FacebookIsLoggedIn());
    EXPECT_FALSE(data.FACEBOOK_APP_IS_PRESENT_ON_DEVICE());
}

TEST_F(DataManagerTest, LanguageAndIdentityIdAreLoggedInDebugBuilds) {
    // Set while debug is off, so it must leave no entry; that is why the later messages sit at 0
    // and 1.
    data.SetLanguage("en-GB");
    EXPECT_TRUE(world.Logs().empty());
    core_test::SetDebug(true);
    data.SetLanguage("de-DE");
    data.SetFirebaseId("fb-1");
    ASSERT_EQ(world.Logs().size(), 2u);
    EXPECT_EQ(world.Logs()[0].text, "SET LANGUAGE de-DE ");
    EXPECT_EQ(world.Logs()[1].text, "SET FIREBASE ID fb-1 ");
    EXPECT_EQ(data.LANGUAGE(), "de-DE");
    EXPECT_EQ(data.FIREBASEID(), "fb-1");
}

// Runs the same steps on each flag; the key is streamed into the expectations to name the row that
// failed.
TEST_F(DataManagerTest, OneWayFlagsCannotBeCleared) {
    DataManager* d = &data;
    // The keys must match what the setters write to the letter, "Lenght" included, because the
    // loop looks them up in Settings directly.
    const struct {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
    } flags[] = {
        {"firstPurchase", [d] { return d->FIRSTPURCHASE(); }, [d](bool v) { d->SetFirstPurchase(v); }},
        {"LoginFirstSession", [d] { return d->LOGIN_FIRST_SESSION(); },
         [d](bool v) { d->SetLoginFirstSession(v); }},
        {"LoginFirstSessionLenght", [d] { return d->FIRST_SESSION_LENGTH(); },
         [d](bool v) { d->SetFirstSessionLenght(v); }},
        {"LoginDay5-10", [d] { return d->LOGINDAY_5_10(); }, [d](bool v) { d->SetLogin_Day_5_10(v); }},
        {"LoginDay9-16", [d] { return d->LOGINDAY_9_16(); }, [d](bool v) { d->SetLoginDay_9_16(v); }},
        {"LoginDay10-20", [d] { return d->LOGINDAY_10_20(); }, [d](bool v) { d->SetLogin_Day_10_20(v); }},
        {"LoginDay20+", [d] { return d->LOGINDAY_20(); }, [d](bool v) { d->SetLogin_Day_20(v); }},
        {"LoginDay23-30", [d] { return d->LOGINDAY_23_30(); }, [d](bool v) { d->SetLoginDay_23_30(v); }},
    };
    for (const auto& flag : flags) {
        EXPECT_FALSE(flag.get()) << flag.key;
        // Passing false to an unset flag writes nothing at all, not even a 0, so the key must
        // still be missing.
        flag.set(false);
        EXPECT_FALSE(Settings::HasKey(flag.key)) << flag.key;
        flag.set(true);
        EXPECT_EQ(Settings::GetInt(flag.key), 1) << flag.key;
        // Once 1 is stored, false is ignored and the getter goes on answering true.
        flag.set(false);
        EXPECT_TRUE(flag.get()) << flag.key;
        // Only a stored 1 counts as set: 2 reads as false. It also shows that the getter looks at
        // the store again after having answered true.
        Settings::SetInt(flag.key, 2);
        EXPECT_FALSE(flag.get()) << flag.key;
    }
}

// Traces the lookup order: a held answer of three letters, then the stored text, then "aaa".
TEST_F(DataManagerTest, InterviewAnswersFallBackToTheStoreThenToDefault) {
    EXPECT_EQ(data.InterviewAnswers(), "aaa");
    data.SetInterviewAnswers("abc");
    EXPECT_EQ(Settings::GetString("InterviewAnswers"), "abc");
    Settings::SetString("InterviewAnswers", "ccc");
    EXPECT_EQ(data.InterviewAnswers(), "abc"); // three letters held: the store is not asked

    data.SetInterviewAnswers("ab"); // held, and stored, whatever its length
    EXPECT_EQ(Settings::GetString("InterviewAnswers"), "ab");
    // The held "ab" is too short to be used, so this answer comes from the store, as the next
    // change to "bcb" shows.
    EXPECT_EQ(data.InterviewAnswers(), "ab");
    Settings::SetString("InterviewAnswers", "bcb");
    EXPECT_EQ(data.InterviewAnswers(), "bcb");
    // Puts a short value back, so that no three-letter answer can be held when the key is deleted.
    // With neither source left, the default answers.
    data.SetInterviewAnswers("ab");
    Settings::DeleteKey("InterviewAnswers");
    EXPECT_EQ(data.InterviewAnswers(), "aaa");
}

// The store is filled before the first getter runs, since that first read fixes the value.
TEST_F(DataManagerTest, StadiumValuesAreReadOnce) {
    Settings::SetInt("StadiumDataLevel", 3);
    Settings::SetString("StadiumDataBoostType1", "4");
    Settings::SetFloat("StadiumDataBoostValue2", 1.5f);
    EXPECT_EQ(data.StadiumDataLevel(), 3);
    EXPECT_EQ(data.StadiumDataBoostType1(), "4");
    EXPECT_EQ(data.StadiumDataBoostValue2(), 1.5f);
    // The store now says 5 and "6", but the getters keep the 3 and "4" they read first.
    Settings::SetInt("StadiumDataLevel", 5);
    Settings::SetString("StadiumDataBoostType1", "6");
    EXPECT_EQ(data.StadiumDataLevel(), 3);
    EXPECT_EQ(data.StadiumDataBoostType1(), "4");

    // The setter replaces the held value and the stored one together; writing through Settings
    // alone would leave the getter at its old answer.
    data.SetStadiumDataLevel(7);
    EXPECT_EQ(data.StadiumDataLevel(), 7);
    EXPECT_EQ(Settings::GetInt("StadiumDataLevel"), 7);
    data.SetStadiumDataTypeInProgress("seats");
    EXPECT_EQ(Settings::GetString("StadiumDataTypeInProgress"), "seats");
    EXPECT_EQ(data.StadiumDataTypeInProgress(), "seats");
}

// Only a stored 1 means true; 2 and -1 are false, so this is not a plain non-zero test.
TEST_F(DataManagerTest, UpgradeInProgressOnlyForAStoredOne) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, expected] : cases) {
        Settings::DeleteAll(); // forgets what was read once
        // Has to follow DeleteAll, which would otherwise wipe the case's own value.
        Settings::SetInt("StadiumDataUpgradeInProgress", stored);
        EXPECT_EQ(data.StadiumDataUpgradeInProgress(), expected) << stored;
    }
    Settings::DeleteAll();
    EXPECT_FALSE(data.StadiumDataUpgradeInProgress());
    data.SetStadiumDataUpgradeInProgress(true);
    EXPECT_EQ(Settings::GetInt("StadiumDataUpgradeInProgress"), 1);
    EXPECT_TRUE(data.StadiumDataUpgradeInProgress());
}

TEST_F(DataManagerTest, WipingTheStoreForgetsWhatWasReadFromIt) {
    Settings::SetInt("StadiumDataLevel", 3);
    data.SetInterviewAnswers("abc");
    EXPECT_EQ(data.StadiumDataLevel(), 3);
    // Drops both kinds of held value, the level that was read and the answers that were set.
    // Without that, 3 and "abc" would survive a wipe of the store.
    Settings::DeleteAll();
    EXPECT_EQ(data.StadiumDataLevel(), 0);
    EXPECT_EQ(data.InterviewAnswers(), "aaa");
    EXPECT_FALSE(data.StadiumDataUpgradeInProgress());
}

TEST_F(DataManagerTest, ValuesThroughTheStore) {
    data.SetSquadSortingOption(3);
    data.SetSquadDisplayOption(1);
    data.SetScoutingSearches(4);
    data.SetScoutingSearchCountDownValue(600);
    data.SetStadiumAlertTimeStamp("2026-01-01T12:00:00Z");
    data.SetScoutingSearchTimeStamp("2026-01-02T12:00:00Z");
    data.SetLoginRewardDay5t11FirstDate("1767225600");
    data.SetShowLoginReward2to4TutorialHandValue(1);
    // The stored names are listed by hand because some differ from the methods:
    // SetSquadDisplayOption writes "SquadDispByOption". Renaming a key would lose values already
    // saved under it.
    const std::pair<const char*, int> ints[] = {{"SquadSortingOption", 3},
                                                {"SquadDispByOption", 1},
                                                {"ScoutingSearches", 4},
                                                {"ScoutingSearchCountDownValue", 600},
                                                {"ShowLoginReward2to4TutorialHand", 1}};
    for (auto [key, value] : ints)
        EXPECT_EQ(Settings::GetInt(key), value) << key;
    EXPECT_EQ(Settings::GetString("StadiumAlertTimeStamp"), "2026-01-01T12:00:00Z");
    EXPECT_EQ(Settings::GetString("ScoutingSearchTimeStamp"), "2026-01-02T12:00:00Z");
    EXPECT_EQ(Settings::GetString("LoginRewardDay5t11FirstDate"), "1767225600");

    // Changed behind the setters, these three come back as 2, 30 and "5", so a value once set is
    // not held over the store. The others are left alone and return what was set.
    Settings::SetInt("SquadSortingOption", 2);
    Settings::SetInt("ScoutingSearchCountDownValue", 30);
    Settings::SetString("LoginRewardDay5t11FirstDate", "5");
    EXPECT_EQ(data.SquadSortingOption(), 2);
    EXPECT_EQ(data.SquadDisplayOption(), 1);
    EXPECT_EQ(data.SCOUTINGSEARCHES(), 4);
    EXPECT_EQ(data.SCOUTING_SEARCH_COUNTDOWN_VALUE(), 30);
    EXPECT_EQ(data.GetLoginRewardDay5t11FirstDateValue(), "5");
    EXPECT_EQ(data.GetShowLoginRewardDay2t4TutorialHandValue(), 1);
    EXPECT_EQ(data.STADIUM_ALERT_TIMESTAMP(), "2026-01-01T12:00:00Z");
    EXPECT_EQ(data.SCOUTING_SEARCH_TIMESTAMP(), "2026-01-02T12:00:00Z");
}

TEST_F(DataManagerTest, WorldTourPointsAreReadOnEveryGet) {
    EXPECT_EQ(data.WorldTourPoints(), 0);
    data.SetWorldTourPoints(120);
    data.SetWorldTourClaimPoints(50);
    EXPECT_EQ(Settings::GetInt("WorldTourPoints"), 120);
    // Both getters have to follow the store to 130 and 60, unlike the StadiumData values, which
    // stay as first read.
    Settings::SetInt("WorldTourPoints", 130);
    Settings::SetInt("WorldTourClaimPoints", 60);
    EXPECT_EQ(data.WorldTourPoints(), 130);
    EXPECT_EQ(data.WorldTourClaimPoints(), 60);
    data.SetStadiumLevel(2);
    // StadiumLevel also follows the store, from 2 to 1, while the similarly named StadiumDataLevel
    // holds its value.
    Settings::SetInt("StadiumLevel", 1);
    EXPECT_EQ(data.StadiumLevel(), 1);
}

// The event must go out once, on the start that completes ten, and not again on later starts.
TEST_F(DataManagerTest, TheTenthDribbleStartIsReportedOnce) {
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
    DataManager::SendAttributionEvent = [&](const std::string& name,
                                            const std::map<std::string, std::string>& values) {
        sent.emplace_back(name, values);
    };
    // The event carries both ids as text, "31" and "77", so user and club must be in place before
    // the loop.
    data.User()->id = 31;
    StoreClub(77);
    // Starts at 8 so that the loop crosses the limit: the second pass answers true and the passes
    // around it false.
    Settings::SetInt("DoubleDribble10", 8);

    std::vector<bool> answers;
    for (int start = 0; start < 4; ++start) {
        bool tenth = data.DOUBLEDRIBBLE10();
        answers.push_back(tenth);
        // Runs on the three passes that answer false. The count still ends at 10 and not 11, so it
        // stops growing there.
        if (!tenth)
            data.SetDoubleDribbleValue();
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false, false}));
    // Stops the test when nothing was sent, as the next lines read the first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "10_double_dribble_trainings");
    EXPECT_EQ(sent[0].second, (std::map<std::string, std::string>{{"userId", "31"}, {"clubId", "77"}}));
    EXPECT_EQ(Settings::GetInt("DoubleDribble10"), 10);
}

TEST_F(DataManagerTest, SmallScreenStateHolders) {
    data.SetInboxMessageID(12);
    data.SetInboxMessageSelectionID(3);
    data.SetMiniGameResult(2);
    // Held as std::any, so it must be read back as exactly the type put in. A bare literal would
    // be stored as const char* and the any_cast to std::string would throw.
    data.PageDNAInventoryFilterOptions = std::string("rare only");
    EXPECT_EQ(data.InboxMessageID(), 12);
    EXPECT_EQ(data.InboxMessageSelectionID(), 3);
    EXPECT_EQ(data.MINIGAMERESULT(), 2);
    EXPECT_EQ(std::any_cast<std::string>(data.PageDNAInventoryFilterOptions), "rare only");
    // The flag starts out true, so reading false here proves the setter took effect.
    data.SetLoginRewardShowValue(false);
    EXPECT_FALSE(data.SHOWLOGINREWARDMODAL());
}

TEST_F(DataManagerTest, PictureCachesKeepTheirLimits) {
    EXPECT_EQ(data.FacebookPictures().lifeTime, 600.0);
    EXPECT_EQ(data.FacebookPictures().maxCount, 200u);
    EXPECT_EQ(DataManager::DataProfilePictures::LIFE_TIME, 600.0);
    EXPECT_EQ(DataManager::DataProfilePictures::MAX_COUNT, 200);
    // The same cache object comes back on each call, so pictures added through one call are there
    // for the next.
    EXPECT_EQ(&data.FacebookPictures(), &data.FacebookPictures());
    // An unknown id gives null, so callers have to check before using the picture.
    EXPECT_EQ(data.FacebookPictures().Get("nobody"), nullptr);
}
