/*
 * Drives the fixtures and statistics slides of the league page, from a reply's JSON to list rows,
 * labels and the pages that taps open. A test sets its reply with Answer and then calls Open,
 * which shows the page at its table and swipes on; the slide sends its request only at that point,
 * so the reply must be in place before. The fixture list mixes matchday headers with matches, so a
 * match's row index is higher than its index in the reply.
 */
#include "tests/competitions/LeagueScene.h"

#include "competitions/league/LeagueFixtureScrollerController.h"
#include "competitions/league/LeagueFixtures_Slide.h"
#include "competitions/league/LeagueStats_Slide.h"
#include "competitions/league/LeagueTable_Slide.h"

#include "club/FixtureCellView.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela::testing_overlays {
namespace {

constexpr char kFixtures[] = "tournament/get-league-fixtures";
constexpr char kStats[] = "tournament/get-league-stats";

class LeagueFixturesAndStatsTest : public LeagueScene {
protected:
    // The page opens on its table, so the table needs a reply even where a test looks at another
    // slide. The statistics get empty data by default; a test that shows the fixtures sets their
    // reply itself.
    void SetUp() override {
        LeagueScene::SetUp();
        Answer("tournament/get-league", Table(3, 2));
        Answer(kStats, Json{{"data", Json::object()}, {"error", nullptr}});
    }
    // The league page, swiped to one of its later slides.
    template <class S> S* Open(League_Page::Slides slide, PageOptionsPtr options = nullptr) {
        // The type given here is the table slide, the first one shown; S is shown only after the
        // swipe.
        OpenPage<LeagueTable_Slide>(PageState::TOURNAMENTS_LEAGUE, options);
        GoToSlide(slide);
        return ShownSlide<S>();
    }
    // The sample club's 27 league matches and three more to come: 30 fixtures, the eleventh (index 10)
    // the oldest playable one.
    static Json Fixtures(Json extra = Json::object()) {
        Json reply = WorldReply("tournament/get-league-fixtures.json");
        Json& fixtures = reply["data"]["fixtures"];
        for (int i = 0; i < 3; ++i) {
            // A copy of the last of the 27 matches in which just the id changes, so the three
            // added ones share its date, matchday and play state.
            Json more = fixtures[26];
            more["match_id"] = 790001 + i;
            fixtures.push_back(std::move(more));
        }
        // Merged into data beside the fixtures, so a test can add flags such as season_update or
        // has_live_match.
        reply["data"].update(extra);
        return reply;
    }
    // The scorers share one club and differ in id, name and figures, which is enough to tell whose
    // value a label shows.
    static Json Scorer(int id, int goals, int assists, double rating) {
        return {{"id", id},
                {"names", {{"full_name", "Robot " + std::to_string(id)}}},
                {"club", {{"id", 6001}, {"name", "Club 1"}, {"manager_name", "Manager 1"}}},
                {"stats", {{"goals", goals}, {"assists", assists}, {"avg_rating", rating}}}};
    }
};

TEST_F(LeagueFixturesAndStatsTest, ASeasonInMatchdaysScrolledToTheOldestPlayableMatch) {
    Answer(kFixtures, Fixtures());
    ASSERT_TRUE(Sent(kFixtures).empty()) << "the fixtures load when their slide shows";
    auto* slide = Open<LeagueFixtures_Slide>(League_Page::Slides::Fixtures);
    ASSERT_NE(slide, nullptr);
    auto* list = slide->leagueFixtureScrollerController;
    // 30 matches plus a header for each of the three matchdays. Headers at rows 0, 15 and 30 mean
    // matchdays of 14, 14 and 2 matches.
    ASSERT_EQ(list->listOfCellData.size(), 33u);
    for (const auto& [row, matchday] : {std::pair{0, 1}, std::pair{15, 2}, std::pair{30, 3}}) {
        EXPECT_TRUE(list->listOfCellData[row].isHeader) << row;
        EXPECT_EQ(list->listOfCellData[row].matchDayIntNumber, matchday);
    }
    EXPECT_EQ(list->listOfCellData[1].calenderDate, "17");
    EXPECT_EQ(list->listOfCellData[1].teamScore1, "2");
    // A match not yet played shows "X" for its score.
    EXPECT_EQ(list->listOfCellData[12].teamScore1, "X");
    // Index 10 in the reply becomes row 11, as one header stands above it.
    EXPECT_EQ(list->indexOfOldestUnplayedMatch, 11);
    // The oldest playable match is the third row from the top.
    auto* view = list->scroller;
    const float rowStep = LeagueFixtureScrollerController::ROW_HEIGHT + view->Spacing();
    // Eleven row steps lead to the match and two are taken back, which leaves two rows above it.
    const float third = view->GetPadding().top + 11 * rowStep - 2 * rowStep;
    EXPECT_GT(view->ScrollPosition(), 0);
    // The list can't scroll beyond its end, so the target is capped at ScrollSize.
    EXPECT_FLOAT_EQ(view->ScrollPosition(), std::min(third, view->ScrollSize()));
    // For the own league the request names no division or group.
    EXPECT_EQ(FormOf(Sent(kFixtures).at(0)), "");

    // Its tap opens the match.
    auto* row = dynamic_cast<FixtureCellView*>(view->GetCellViewAtDataIndex(11));
    ASSERT_NE(row, nullptr);
    Click(row->clickBehaviour);
    world.Advance(0.5);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700001);
}

TEST_F(LeagueFixturesAndStatsTest, RepliesThatLeaveTheListEmptyOrBlocked) {
    Json live = Fixtures({{"has_live_match", true}});
    // Reply indices 11 and 12 become rows 12 and 13. With the playable match at index 10 that
    // makes three matches, of which just the one in row 12 is live.
    live["data"]["fixtures"][11]["play_info"] = {{"play_now", true}, {"is_live", true}};
    live["data"]["fixtures"][12]["play_info"] = {{"play_now", true}, {"is_live", false}};
    Json nonePlayable = Fixtures();
    // With the match at index 10 no longer playable there is nothing to scroll to, so the list is
    // filled but stays at the top.
    nonePlayable["data"]["fixtures"][10]["play_info"]["play_now"] = false;
    const struct {
        const char* name;
        Json reply;
        std::size_t rows;
        bool scrolled;
    } cases[] = {
        {"season update false", Fixtures({{"season_update", false}}), 0, false},
        {"error", Json{{"data", nullptr}, {"error", "no_league"}}, 0, false},
        {"empty data", Json{{"data", Json::object()}, {"error", nullptr}}, 0, false},
        {"nothing playable", nonePlayable, 33, false},
        {"a live match", live, 33, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(kFixtures, c.reply);
        auto* slide = Open<LeagueFixtures_Slide>(League_Page::Slides::Fixtures);
        ASSERT_NE(slide, nullptr);
        const auto& rows = slide->leagueFixtureScrollerController->listOfCellData;
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(slide->leagueFixtureScrollerController->scroller->ScrollPosition() > 0, c.scrolled);
        // The row checks run for this case alone, because they index into rows that the empty
        // cases don't have.
        if (std::string(c.name) == "a live match") {
            // The 11th and 13th fixtures can be played; only the one that is not live is blocked.
            EXPECT_TRUE(rows[11].liveMatchBlock);
            EXPECT_FALSE(rows[12].liveMatchBlock) << "the live match itself";
            EXPECT_TRUE(rows[13].liveMatchBlock);
            EXPECT_FALSE(rows[1].liveMatchBlock) << "a played match";
        }
    }
}

TEST_F(LeagueFixturesAndStatsTest, TheFixturesOfAnotherLeagueNameIt) {
    Answer(kFixtures, Fixtures());
    // Type "ll" and number 2 are sent joined as "ll2". The group is not given and goes out as 0.
    auto options = PageOptions::GetInstance("division_num", 2);
    options->Add("division_type", "ll");
    Open<LeagueFixtures_Slide>(League_Page::Slides::Fixtures, options);
    ASSERT_EQ(Sent(kFixtures).size(), 1u);
    EXPECT_EQ(FormOf(Sent(kFixtures)[0]), "division=ll2 group=0");
}

TEST_F(LeagueFixturesAndStatsTest, TheLeadersOfEachKindWithTheirRankings) {
    // Goals have one scorer, assists two, and ratings are missing, so one reply covers a leader
    // alone, a leader with more to show and an empty kind.
    Answer(kStats, Json{{"data",
                         {{"stats",
                           {{"goals", {Scorer(1, 12, 0, 6.1)}},
                            {"assists", {Scorer(2, 0, 9, 7.4), Scorer(3, 0, 8, 6.0)}}}}}},
                        {"error", nullptr}});
    ASSERT_TRUE(Sent(kStats).empty()) << "the statistics load when their slide shows";
    auto* slide = Open<LeagueStats_Slide>(League_Page::Slides::Stats);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(Sent(kStats).size(), 1u);
    // Two players are enough to show the leader and to know whether there is anyone else to show.
    EXPECT_EQ(FormOf(Sent(kStats)[0]), "limit=2");
    EXPECT_EQ(slide->goalsLabel->GetText(), "Goals: 12");
    EXPECT_EQ(slide->assistsLabel->GetText(), "Assists: 9");
    EXPECT_EQ(slide->buttonShowMoreTopScorer->PlacedPrefab(), nullptr) << "one scorer: nothing more to show";
    EXPECT_FALSE(slide->noGoalsLabel->ActiveSelf());
    // A kind without players shows its "none" label and hides its button.
    EXPECT_TRUE(slide->noRatingLabel->ActiveSelf());
    EXPECT_FALSE(slide->buttonShowMoreTopPerformer->GetSceneObject().ActiveSelf());
    EXPECT_NE(slide->topScorer2DCard->GetSceneObject().ChildCount(), 0u);

    Click(slide->buttonShowMoreTopAssister);
    world.Advance(0.5);
    EXPECT_EQ(ShownPage(), PageState::TOURNAMENTS_TOP_PLAYERS);
    const auto options = pages->GetPageOptions();
    EXPECT_EQ(options->GetString("PageType"), "assists");
    // The option has to be present and false, not just missing.
    EXPECT_TRUE(options->Has("top_league_type"));
    EXPECT_FALSE(options->GetBool("top_league_type"));
}

TEST_F(LeagueFixturesAndStatsTest, AnAverageRatingShowsOneDecimal) {
    // A whole number still gets its decimal: 7 reads "7.0". The first player of the list is the
    // one shown.
    Answer(kStats, Json{{"data", {{"stats", {{"rating", {Scorer(1, 0, 0, 7), Scorer(2, 0, 0, 6.5)}}}}}},
                        {"error", nullptr}});
    auto* slide = Open<LeagueStats_Slide>(League_Page::Slides::Stats);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->ratingLabel->GetText(), "Avg. rating: 7.0");
    EXPECT_TRUE(slide->noGoalsLabel->ActiveSelf());
}

} // namespace
} // namespace Quorvela::testing_overlays
