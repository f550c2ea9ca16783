/*
 * Builds PreMatch objects from a reply's prematch part and its two team tokens, and checks the
 * match fields, the localised personnel message and the clubs. The fixture points the resource
 * folder at a copy with a small English table, so the expected messages depend on texts written
 * here. The later tests take the reply apart piece by piece to show which input each side's club
 * and lineup come from. They also show what survives when construction fails half way.
 */
#include "model/PreMatch.h"
#include "platform/engine/Resources.h"
#include "tests/core/DebugSwitch.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestResources.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Quorvela;
using model_test::J;
using platform::Json;

namespace {
// The real tables with a localisation table of the test's own.
struct PreMatchTest : ::testing::Test {
    // The world must be declared first, because the constructor body builds its folder inside
    // world.DataFolder(). The destructor body runs before members are destroyed, so the old folder
    // is back in place before the world goes away.
    testing_support::TestWorld world;
    // Read before the constructor body changes the setting. Without it the destructor could not
    // put the folder back, and later tests in the same process would look for resources in this
    // test's folder.
    std::filesystem::path originalResources = platform::Resources::Folder();
    PreMatchTest() {
        const auto resources = testing_support::MakeResourcesFolder(world.DataFolder() / "resources");
        std::filesystem::create_directories(resources / "i18n");
        // The stream is a temporary that closes at the end of this statement, so the table is
        // fully written before SetFolder makes it current.
        std::ofstream(resources / "i18n" / "English.json") << Json{
            {"Staff/Prematch/strong_opponent", "[club] are strong. [club] need [points] points."},
            {"Staff/Prematch/plain", "Keep it simple."},
            {"Misc/Coming soon", "Coming soon"}}.dump();
        platform::Resources::SetFolder(resources);
    }
    ~PreMatchTest() override { platform::Resources::SetFolder(originalResources); }

    // Returned by value, so a test can erase or overwrite members without touching another test's
    // data.
    static Json Reply() { return model_test::Fixture("prematch.json")["data"]; }
    static PreMatch FromReply(const Json& data) {
        return PreMatch(data["prematch"], data["home_team"], data["away_team"]);
    }
    std::string MessageOf(const char* personnel) {
        return PreMatch(Json{{"personnel_text_2", Json::parse(personnel)}}, Json(), Json()).personnelMessage;
    }
};
} // namespace

TEST_F(PreMatchTest, ReadsThePreMatchReply) {
    auto prematch = FromReply(Reply());
    EXPECT_EQ(prematch.matchType, "league");
    EXPECT_EQ(prematch.matchStatus, 11);
    EXPECT_EQ(prematch.personnelMessage, "Rivet Rovers are strong. Rivet Rovers need 3 points.");
    ASSERT_NE(prematch.clubs, nullptr);
    const auto& clubs = *prematch.clubs;
    ASSERT_NE(clubs.home, nullptr);
    EXPECT_EQ(clubs.home->ID, 5001);
    EXPECT_EQ(clubs.home->matchData->mentality, 4); // from the club's own "mentality"
    EXPECT_EQ(clubs.home->availableMatchCards.size(), 3u);
    EXPECT_EQ(clubs.away->NameShort(), "RIV");
    EXPECT_EQ(clubs.homeLineup.size(), 14u);
    EXPECT_EQ(clubs.awayLineup[0]->fieldPositionEnum, MatchPlayer::FieldPositions::GK);
    EXPECT_EQ(clubs.homeAttacking, 2);
    EXPECT_EQ(clubs.awayAttacking, 6);
    EXPECT_EQ(clubs.homeMent, 4);
    EXPECT_EQ(clubs.awayMent, 5);
    EXPECT_EQ(clubs.homeStrength->attacking, 63);
    EXPECT_EQ(clubs.homeStrength->midfeilding, 61);
    EXPECT_EQ(clubs.homeStrength->defending, 58);
    EXPECT_EQ(clubs.homeStrength->goalkeeping, 60);
    EXPECT_EQ(clubs.FindPlayer(9110)->clubID, 5002);
    EXPECT_EQ(clubs.FindPlayer(1), nullptr);
    EXPECT_EQ(clubs.FindPlayerClubId(9003), 5001);
    EXPECT_EQ(clubs.FindPlayerClubId(9103), 5002);
    // Player 1 is in neither lineup, yet the answer is the away club's ID. The result alone does
    // not prove that a player was found; FindPlayer does, by returning null.
    EXPECT_EQ(clubs.FindPlayerClubId(1), 5002);
}

TEST_F(PreMatchTest, PersonnelMessages) {
    const struct {
        const char* personnel;
        std::string expected;
    } cases[] = {
        {R"({"text_key": "strong_opponent", "replace": {"[club]": "Volt", "[points]": 1}})",
         "Volt are strong. Volt need 1 points."},
        {R"({"text_key": "strong_opponent", "replace": []})",
         "[club] are strong. [club] need [points] points."},
        {R"({"text_key": "strong_opponent", "replace": {"[club]": null, "": "x"}})",
         " are strong.  need [points] points."},
        {R"({"text_key": "strong_opponent", "replace": {"[club]": "[club][club]"}})",
         "[club][club] are strong. [club][club] need [points] points."},
        {R"({"text_key": "missing_key", "replace": {"missing": "x"}})", "Staff/Prematch/missing_key"},
        {R"({"text_key": "plain"})", "Keep it simple."},
        {R"({"text_key": null})", "Coming soon"},
        {R"({})", "Coming soon"},
    };
    // Replacement is plain text and covers each occurrence. A null value becomes empty text, an
    // empty placeholder is ignored, and a replacement holding its own placeholder is not expanded
    // again. An unknown key yields its full path, which is left alone: replacing "missing" by "x"
    // there would give "Staff/Prematch/x_key".
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf(c.personnel), c.expected) << c.personnel;
    EXPECT_EQ(PreMatch(J("{}"), Json(), Json()).personnelMessage, "Coming soon");
}

TEST_F(PreMatchTest, ClubsComeFromTheTeamTokensOnlyWithASideObject) {
    auto data = Reply();
    // The home_team token is still passed in, but without the "home" object in the prematch part
    // it is not used, and the away side is unaffected.
    data["prematch"].erase("home");
    auto prematch = FromReply(data);
    ASSERT_NE(prematch.clubs, nullptr);
    EXPECT_EQ(prematch.clubs->home, nullptr);
    EXPECT_TRUE(prematch.clubs->homeLineup.empty());
    EXPECT_NE(prematch.clubs->away, nullptr);

    // The reverse case: the side object supplies the 14 lineup players, while the missing token
    // leaves the club itself null.
    auto noToken = PreMatch(Reply()["prematch"], Json(), Reply()["away_team"]);
    EXPECT_EQ(noToken.clubs->home, nullptr);
    EXPECT_EQ(noToken.clubs->homeLineup.size(), 14u);
    // The away fallback would give 5002, so 0 shows that the player was matched to the home side,
    // which has no club to take an ID from.
    EXPECT_EQ(noToken.clubs->FindPlayerClubId(9001), 0); // the home club is missing
}

TEST_F(PreMatchTest, AFailureDropsTheClubsButKeepsWhatWasRead) {
    core_test::SetDebug(true);
    auto data = Reply();
    // The null breaks the building of the away club. The home side is lost with it, since clubs is
    // dropped as a whole, while the type, status and message were read earlier and stay.
    data["away_team"]["match_cards"] = nullptr;
    auto prematch = FromReply(data);
    EXPECT_EQ(prematch.clubs, nullptr);
    EXPECT_EQ(prematch.matchType, "league");
    EXPECT_EQ(prematch.matchStatus, 11);
    EXPECT_EQ(prematch.personnelMessage, "Rivet Rovers are strong. Rivet Rovers need 3 points.");
    EXPECT_TRUE(world.Logged("Construct PreMatches error "));

    // "final" is not a number, so reading stops at match_stage with the status still 0. The "home"
    // object comes too late to produce any clubs.
    auto stage = PreMatch(J(R"({"match_type": "cup", "match_stage": "final", "home": {}})"), Json(), Json());
    EXPECT_EQ(stage.matchType, "cup");
    EXPECT_EQ(stage.matchStatus, 0);
    EXPECT_EQ(stage.clubs, nullptr);
    EXPECT_TRUE(world.Logged("Construct PreMatches error \"match_stage\""));
}
