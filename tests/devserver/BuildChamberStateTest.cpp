/*
 * Tests the chamber where robots are built from strands: its contents, previews, builds,
 * overclocks and suggestions. The fixture loads the squads, stock and research and registers the
 * endpoints on them, so a test can send a request and then compare the reply with the research or
 * squad objects themselves. State carries over between the requests of one test but not between
 * tests.
 */
#include "devserver/BuildChamberState.h"
#include "devserver/LoginEndpoints.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

// The club whose strands the shortage test takes away directly through the research state.
constexpr std::int64_t kSampleClub = 5001;

class BuildChamberStateTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        std::string error;
        // The squads come first: the stock is built from them and the chamber endpoints take both.
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        ASSERT_TRUE(error.empty()) << error;
        stock.emplace(*squads);
        research = ResearchState::FromWorld(*world);
        RegisterLoginEndpoints(*api, login, [] { return 1800000000; });
        RegisterBuildChamberEndpoints(*api, login, *stock, research, *squads, chamber);
    }
    // Adds the sample token to every request, so all of them act for the same account. The status
    // is not checked; tests judge the body.
    Json Post(const std::string& endpoint, Fields fields) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = std::move(fields);
        request.fields.push_back({"token", devserver_tests::kSampleToken});
        return Json::parse(api->Handle(request).body);
    }
    // Writes the strands as indexed form fields. {"501", "502"} with player "910004" becomes
    // dna_ids[0]=501, dna_ids[1]=502, player_id=910004. A repeated id gets an index of its own and
    // so asks for a second copy. Player "0" stands for a new robot.
    static Fields Strands(std::vector<std::string> ids, const std::string& player) {
        Fields fields;
        for (std::size_t i = 0; i < ids.size(); ++i)
            fields.push_back({"dna_ids[" + std::to_string(i) + "]", ids[i]});
        fields.push_back({"player_id", player});
        return fields;
    }

    // Optional because it can only be filled in SetUp. The stock built from it is declared later
    // and is therefore destroyed earlier.
    std::optional<SquadLineUps> squads;
    std::optional<ClubStock> stock;
    LoginState login;
    ResearchState research;
    BuildChamberState chamber;
};

TEST_F(BuildChamberStateTest, TheChamberAnswersANewBuildAndASquadRobot) {
    const Json fresh = Post("player/get-build-chamber", {{"player_id", "0"}})["data"];
    EXPECT_EQ(fresh["available_robots"], BuildChamberState::kStartRobots);
    // A new build has no robot yet, so the key is absent rather than null.
    EXPECT_FALSE(fresh.contains("player"));
    EXPECT_TRUE(fresh["dna_slots"][0].is_null());
    // Slot 0 is open and holds null, while the slot at index kSlotsAvailable holds a text. A
    // reader of the list must accept both.
    EXPECT_EQ(fresh["dna_slots"][BuildChamberState::kSlotsAvailable], "SL2");
    const Json robot = Post("player/get-build-chamber", {{"player_id", "910004"}})["data"];
    // 910004 has three strands and 910005 eight. The build cases below rely on these counts: the
    // first can be upgraded, the second only overclocked.
    EXPECT_EQ(robot["player"]["dna"].size(), 3u);
    EXPECT_TRUE(robot["tmp_build"].contains("skills_pct"));
    EXPECT_EQ(Post("player/get-build-chamber", {{"player_id", "910005"}})["data"]["player"]["dna"].size(),
              8u);
}

TEST_F(BuildChamberStateTest, APreviewGivesEachShareInOneOfTwoForms) {
    const Json preview = Post("player/get-tmp-build-result", Strands({"501", "502"}, "910004"))["data"];
    // In one reply, strand 501's share is an array and strand 502's an object with eight entries,
    // so code reading the preview must handle both shapes.
    EXPECT_TRUE(preview["skills_pct_diff"]["501"].is_array());
    EXPECT_TRUE(preview["skills_pct_diff"]["502"].is_object());
    EXPECT_EQ(preview["skills_pct_diff"]["502"].size(), 8u);
}

TEST_F(BuildChamberStateTest, BuildsNeedTheCopiesAndTheRightEndpoint) {
    struct Case {
        const char* name;
        const char* endpoint;
        std::vector<std::string> strands;
        const char* player;
        // Also tells whether the reply must carry the robot: a refusal leaves "player" out.
        bool success;
    };
    // 502 has one copy, 507 none.
    const Case cases[] = {
        {"a copy too many", "player/build", {"502", "502"}, "910004", false},
        {"no copy", "player/build", {"507"}, "910004", false},
        {"overclock of a 3-strand robot", "player/overclock", {"501"}, "910004", false},
        {"upgrade of an 8-strand robot", "player/build", {"501"}, "910005", false},
        {"too few for a new robot", "player/build", {"501", "503"}, "0", false},
        {"an upgrade", "player/build", {"501", "503"}, "910004", true},
        {"an overclock", "player/overclock", {"501"}, "910005", true},
        {"a new robot", "player/build", {"505", "505", "505"}, "0", true},
    };
    // The cases run in order against one state. The five refusals come first and must not leave
    // anything behind that would spoil the three accepted builds after them.
    for (const auto& c : cases) {
        const Json reply = Post(c.endpoint, Strands(c.strands, c.player));
        EXPECT_EQ(reply["data"]["success"], c.success) << c.name << reply.dump();
        EXPECT_EQ(reply["data"].contains("player"), c.success) << c.name;
    }
    const Json robot = Post("player/get-build-chamber", {{"player_id", "910004"}})["data"];
    // 910004 starts with 3 strands and the accepted upgrade adds 501 and 503, which makes 5. Had
    // the refused pair of 502 gone in as well, there would be 7.
    EXPECT_EQ(robot["player"]["dna"].size(), 5u) << "the upgrade alone changed the robot";
}

// The client draws a robot only from its look: a new robot takes its first strand's.
TEST_F(BuildChamberStateTest, ANewRobotLooksLikeItsFirstStrand) {
    // Three copies are enough for a new robot, whereas the two strands in the cases above were too
    // few.
    const Json built = Post("player/build", Strands({"505", "505", "505"}, "0"))["data"]["player"];
    ASSERT_TRUE(built["appearance"].is_object()) << built.dump();
    EXPECT_EQ(built["appearance"], research.AppearanceOf(505));
    EXPECT_TRUE(built["appearance"].contains("robot_type"));
}

TEST_F(BuildChamberStateTest, SuggestionsAnswerAVerdict) {
    EXPECT_EQ(Post("player/suggest-build", {{"position", "x"}})["error"], "unknown_position");
    // The tutorial has its own endpoint, which takes a version instead of a position.
    EXPECT_EQ(Post("tutorial/suggest-build", {{"tut_version", "2"}})["data"]["result"], "perfect");
    for (const std::string position : {"a", "d", "m", "g"}) {
        const Json suggested = Post("player/suggest-build", {{"position", position}})["data"];
        ASSERT_TRUE(suggested["dna"].is_array()) << position;
        for (const auto& id : suggested["dna"])
            EXPECT_EQ(research.IsGoalkeeper(id.get<std::int64_t>()), position == "g")
                << position << ": strand " << id;
        // Only a short list has a fixed verdict; for a longer one the verdict is left open.
        if (suggested["dna"].size() < BuildChamberState::kMinimumDnas) {
            EXPECT_EQ(suggested["result"], "not_enough_dna") << position;
        }
    }
}

// The strands of the asked position come first, one copy of each before any second copy.
TEST_F(BuildChamberStateTest, ASuggestionFollowsThePositionAskedFor) {
    for (const std::string position : {"a", "d", "m"}) {
        const Json suggested = Post("player/suggest-build", {{"position", position}})["data"]["dna"];
        // Fatal, because the checks below read the first two entries.
        ASSERT_GE(suggested.size(), 2u) << position;
        EXPECT_EQ(research.PositionOf(suggested[0].get<std::int64_t>()), position);
        EXPECT_NE(suggested[0], suggested[1]) << position << ": a second strand before a second copy";
        // Turns true at the first strand of another position and stays true; a fitting strand
        // after that fails. For "a", the order a, a, d passes and a, d, a fails at the third.
        bool others = false;
        for (const auto& id : suggested) {
            const bool fits = research.PositionOf(id.get<std::int64_t>()) == position;
            EXPECT_FALSE(others && fits) << position << ": " << suggested.dump();
            others = others || !fits;
        }
    }
    // Guards against one fixed list being answered for every position.
    EXPECT_NE(Post("player/suggest-build", {{"position", "a"}})["data"]["dna"],
              Post("player/suggest-build", {{"position", "d"}})["data"]["dna"]);
}

// Too few strands: the verdict says so and the strands found are listed.
TEST_F(BuildChamberStateTest, TooFewStrandsListWhatIsThere) {
    std::vector<std::int64_t> keep;
    std::vector<std::int64_t> taken;
    // Taken before any copy is removed, so the loop works on a list that does not change.
    const Json owned = research.Inventory(kSampleClub).data["dna"];
    for (const auto& entry : owned) {
        const auto id = entry.value("id", std::int64_t{0});
        // Goalkeeper strands can stay in the inventory, since they are not suggested for an
        // attacker.
        if (research.IsGoalkeeper(id))
            continue;
        // Keeps the first copy of the first two strands found and marks every other copy for
        // removal. If 501 had two copies and 502 and 503 one each, 501 and 502 would be kept, and
        // one 501 and the 503 taken.
        for (int copy = 0; copy < entry.value("available", 0); ++copy)
            (keep.size() < 2 && copy == 0 ? keep : taken).push_back(id);
    }
    // Without exactly two strands left, the size expected at the end would mean nothing.
    ASSERT_EQ(keep.size(), 2u);
    ASSERT_TRUE(research.TakeCopies(kSampleClub, taken));
    const Json suggested = Post("player/suggest-build", {{"position", "a"}})["data"];
    EXPECT_EQ(suggested["result"], "not_enough_dna");
    EXPECT_EQ(suggested["dna"].size(), 2u) << suggested.dump();
}

// After the tutorial's build the robot just built is the club's only new one, as the tactics room says.
TEST_F(BuildChamberStateTest, TheTutorialsRobotIsTheClubsOnlyNewOne) {
    const Json built = Post("tutorial/build", {{"tut_version", "2"}})["data"];
    ASSERT_EQ(built["success"], true) << built.dump();
    std::vector<std::int64_t> fresh;
    for (const auto& player : squads->Squad(5001)["players"])
        if (player.value("is_new", false))
            fresh.push_back(player["id"].get<std::int64_t>());
    // Comparing whole lists demands exactly one new robot with the built robot's id; none, or a
    // second one, fails.
    EXPECT_EQ(fresh, std::vector<std::int64_t>{built["player"]["id"].get<std::int64_t>()});
}

} // namespace

namespace {

// The position a robot's skill sums make it: the largest of "a", "m" and "d".
std::string PositionOfSums(const Json& sums) {
    std::string best;
    // The first position is taken as it is and a later one must be strictly larger, so ties go to
    // the earlier: sums of a 10, m 10, d 4 give "a".
    for (const char* position : {"a", "m", "d"})
        if (best.empty() || sums[position].get<int>() > sums[best].get<int>())
            best = position;
    return best;
}

// A robot built from the strands suggested for a position plays that position, the tutorial's forward
// among them.
TEST_F(BuildChamberStateTest, ABuildPlaysThePositionItsStrandsWereSuggestedFor) {
    const Json tutorial = Post("tutorial/build", {{"tut_version", "2"}})["data"];
    ASSERT_EQ(tutorial["success"], true) << tutorial.dump();
    // A built robot carries its sums as "skill_sum" inside the player, while the preview below has
    // "skill_sums" at the top level.
    EXPECT_EQ(PositionOfSums(tutorial["player"]["skill_sum"]), "a") << tutorial["player"]["skill_sum"].dump();
    for (const std::string position : {"a", "m", "d"}) {
        const Json suggested = Post("player/suggest-build", {{"position", position}})["data"];
        std::vector<std::string> strands;
        // The ids arrive as numbers, but form fields are text.
        for (const auto& id : suggested["dna"])
            strands.push_back(std::to_string(id.get<std::int64_t>()));
        // A list too short for a new robot is skipped, so that position is not checked here.
        if (strands.size() < BuildChamberState::kMinimumDnas)
            continue;
        const Json preview = Post("player/get-tmp-build-result", Strands(strands, "0"))["data"];
        EXPECT_EQ(PositionOfSums(preview["skill_sums"]), position) << preview["skill_sums"].dump();
    }
}

} // namespace
