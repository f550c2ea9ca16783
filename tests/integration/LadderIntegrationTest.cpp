/*
 * Tests the ladder and the world tour from two sides. The push fixture runs the client as a
 * separate process and reads what it leaves behind, the server's request log and the client's
 * settings file. The page fixture builds the ladder pages in this process, presses a button or
 * calls the slide, and reads the slide's data directly. Expected ranks, points and ids come from
 * the local server's sample world and change with it.
 */
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderMatch_Slide.h"
#include "competitions/ladder/LadderRanksScrollerController.h"
#include "competitions/ladder/LadderRanks_Page.h"
#include "competitions/ladder/LadderRanks_Slide.h"

#include <filesystem>
#include <string>

// The ladder, its ranks and the first world tour against the local game server: what the pages ask for
// when a push opens them in the real client, and a challenge played from the ladder page.
namespace Quorvela::testing_overlays {
namespace {

namespace fs = std::filesystem;

using integration::RequestLine;

// Holds a server and a data folder for one test. The folder is deleted at the end, pass or fail,
// so files in it have to be read inside the test.
class LadderPushIntegrationTest : public ::testing::Test {
protected:
    LadderPushIntegrationTest() : folder(integration::ClubDataFolder("quorvela-ladder")) {}
    ~LadderPushIntegrationTest() override { fs::remove_all(folder); }

    // Returns the client's exit code once the page named in the push has been opened. The name
    // goes into the JSON as it is, without escaping.
    int Run(const std::string& page, const std::string& logName) {
        const std::string push = R"({"clicked":true,"data":{"p":")" + page + R"("}})";
        return integration::RunClientOnPush(server, folder, "4", push, folder / logName);
    }

    integration::DevServerProcess server;
    fs::path folder;
};

TEST_F(LadderPushIntegrationTest, TheRanksPageAsksForTheWorldScopesFirstPage) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    ASSERT_EQ(Run("MATCHES_NEXTMATCH_LADDER_RANKS", "ranks.log"), 0)
        << integration::ReadFile(folder / "ranks.log");
    server.Stop();
    const std::string line = RequestLine(server.LogText(), "tournament/get-ladder");
    ASSERT_FALSE(line.empty()) << server.LogText();
    for (const char* field : {"global=1", "limit=21", "offset=0"})
        EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
    // Fields that must be absent: each would narrow the list to less than the whole world. The
    // equals sign makes the search match a field's name and not a word inside a value.
    for (const char* field : {"region=", "franchise_id=", "division=", "season="})
        EXPECT_EQ(line.find(field), std::string::npos) << field << " in " << line;
    EXPECT_EQ(integration::ReadFile(folder / "ranks.log").find("Page definition doesnt exist"),
              std::string::npos);
}

TEST_F(LadderPushIntegrationTest, TheFirstWorldTourLoadsWithoutFieldsAndRemembersWhereItIs) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    ASSERT_EQ(Run("MATCHES_NEXTMATCH_WORLD_TOUR", "tour.log"), 0)
        << integration::ReadFile(folder / "tour.log");
    server.Stop();
    const std::string line = RequestLine(server.LogText(), "tournament/get-world-tour");
    ASSERT_FALSE(line.empty()) << server.LogText();
    EXPECT_EQ(line.find("start="), std::string::npos) << line;
    // The client writes this file itself, so it can be read only after the run has ended.
    const auto settings = platform::Json::parse(integration::ReadFile(folder / "data" / "settings.json"));
    // An entry looks like {"type":"string","value":"sam"} and gives "sam". A missing key gives
    // "<unset>" and an entry without a value field "<not text>", so a failure shows which it was.
    auto stored = [&settings](const char* key) -> std::string {
        const auto& values = settings["values"];
        return values.contains(key) ? values[key].value("value", "<not text>") : "<unset>";
    };
    // The sample club is in its second region, whose next match is not made yet.
    EXPECT_EQ(stored("world_tour_country"), "sam") << settings.dump();
    EXPECT_EQ(stored("ShowPointsOnReturn"), "0") << settings.dump();
}

class LadderIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        LadderMatch_Page::RegisterTemplate();
        LadderRanks_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER, LadderMatch_Page::LOAD_PATH, true);
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, LadderRanks_Page::LOAD_PATH, true);
        // A bare page is enough here, since the test only checks that it opens and which options
        // it is given.
        RegisterPageTemplate("Redirect", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "Redirect", true);
    }
};

TEST_F(LadderIntegrationTest, AChallengeOpensTheLadderMatch) {
    pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER, false);
    ASSERT_TRUE(Settle(0.3));
    auto* slide = ShownSlide<LadderMatch_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->opponentID.size(), 3u);
    EXPECT_EQ(slide->ladderHeader->GetText(), "Ladder points: 120");
    Click(slide->cards[0].challengeButton);
    ASSERT_TRUE(Settle(0.3));
    const std::string line = RequestLine(server.LogText(), "tournament/create-ladder-match");
    // Id 5401 shows that the first card's button sends that card's own opponent.
    EXPECT_NE(line.find("opponent_id=5401"), std::string::npos) << server.LogText();
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    // The redirect page learns which match to open from its options, so the id has to arrive
    // there.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700006);
}

TEST_F(LadderIntegrationTest, ShowMoreListsTheTopTheOwnRowsAndThenTheFirstTwenty) {
    pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, false);
    ASSERT_TRUE(Settle(0.3));
    auto* slide = ShownSlide<LadderRanks_Slide>();
    ASSERT_NE(slide, nullptr);
    // Reduces the rows to their ranks, with -1 for the Show More row, so a whole list can be
    // compared at once. It reads the list anew on each call.
    auto ranks = [slide] {
        std::vector<int> shown;
        for (const auto& row : slide->ladderScroller->listData)
            shown.push_back(row.isShowMoreButton ? -1 : row.rankPosition);
        return shown;
    };
    // The top three, the button, then five rows with rank 57 in their middle.
    EXPECT_EQ(ranks(), (std::vector<int>{1, 2, 3, -1, 55, 56, 57, 58, 59}));
    slide->ShowMore();
    ASSERT_TRUE(Settle(0.3));
    const auto shown = ranks();
    // Ranks 1 to 20 fill indexes 0 to 19, the button takes 20 and ranks 55 to 59 take 21 to 25: 26
    // rows, with rank 57 at index 23.
    ASSERT_EQ(shown.size(), 26u);
    EXPECT_EQ(shown[19], 20);
    EXPECT_EQ(shown[20], -1);
    EXPECT_EQ(shown[23], 57);
}

} // namespace
} // namespace Quorvela::testing_overlays
