/*
 * Checks how User::UserFromToken fills a user from a JSON object, which keys may be absent and
 * which values are refused. The last test puts the user into DataManager and shows that both sides
 * work on one shared object.
 */
#include "model/User.h"
#include "core/ParseError.h"
#include "session/DataManager.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(UserTest, ReadsTheLoginUser) {
    auto user = User::UserFromToken(model_test::Fixture("user.json"));
    EXPECT_EQ(user->id, 100001);
    EXPECT_EQ(user->managerName, "Dev Manager");
    EXPECT_EQ(user->credits, 250);
    EXPECT_EQ(user->picture, "avatars/100001.png");
    EXPECT_EQ(user->language, "en-GB");
    EXPECT_EQ(user->localisationLanguage, "English");
    EXPECT_EQ(user->firebaseId, "fb-7f3c2a");
    EXPECT_FALSE(user->googlePlay);
    EXPECT_FALSE(user->hasPurchasedStarterPack);
    EXPECT_TRUE(user->hasCompletedTutorial);
    EXPECT_EQ(user->userCreated, 1700000000);
    EXPECT_TRUE(user->hasGottenRetentionRewards);
    EXPECT_TRUE(user->hasStartedRetentionFlow);
}

TEST(UserTest, MissingAndNullKeysLeaveDefaults) {
    // Null counts as absent, so the name stays empty. The credits exceed 32 bits and must arrive
    // unshortened.
    auto user = User::UserFromToken(J(R"({"id": 5, "name": null, "credits": 9000000000})"));
    EXPECT_EQ(user->id, 5);
    EXPECT_EQ(user->managerName, "");
    EXPECT_EQ(user->credits, 9000000000LL);
    EXPECT_FALSE(user->hasCompletedTutorial);
}

TEST(UserTest, FailuresReachTheCaller) {
    // A present value of the wrong kind is an error, not a default: text for a number, an object
    // for a flag, an array for the whole user.
    EXPECT_THROW(User::UserFromToken(J(R"({"id": "me"})")), ParseError);
    EXPECT_THROW(User::UserFromToken(J(R"({"tutorial_done": {}})")), ParseError);
    EXPECT_THROW(User::UserFromToken(J("[]")), ParseError);
}

TEST(UserTest, SettersAndTheSessionCache) {
    testing_support::TestWorld world;
    auto user = User::UserFromToken(model_test::Fixture("user.json"));
    user->SetManagerName("Renamed");
    EXPECT_EQ(user->managerName, "Renamed");
    DataManager::Instance().SetUser(user);
    EXPECT_EQ(DataManager::Instance().UserID(), "100001");
    // A change made through DataManager shows in the test's own pointer, and one made on the user
    // shows through DataManager. A cache holding a copy would fail here, as would the pointer
    // comparison at the end.
    DataManager::Instance().SetHasBoughtStarterPack(true);
    EXPECT_TRUE(user->hasPurchasedStarterPack);
    user->SetHasPurchasedStarterPack(false);
    EXPECT_FALSE(DataManager::Instance().HasBoughtStarterPack());
    EXPECT_EQ(DataManager::Instance().User(), user);
}
