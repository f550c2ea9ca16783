/*
 * Tests the club records and club history stats slides by serving canned replies and reading the
 * texts, medals and layout that result. Records replies start from a fixture file that a test then
 * edits, while stats replies are built season by season with Season. Both are wrapped by Reply,
 * routed by Answer and loaded by Open, which must come after Answer because showing the page sends
 * the request. The stats checks read either the data rows kept by the scroller or, through Row,
 * the cell views drawn from them.
 */
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "club/info/ClubRecords_Slide.h"
#include "club/info/ClubStats_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/text/RichText.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <fstream>
#include <string>

namespace Quorvela::testing_overlays {
namespace club_records_stats {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kRecords[] = "/api/v1/club/get-records";
constexpr char kStats[] = "/api/v1/club/get-history-stats";

Json Reply(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}};
}
// Reads the file anew on each call, so a test can change or erase entries without touching what
// another test gets.
Json Records() {
    std::ifstream file(std::string(testing_support::FixturesDir()) + "/club_records.json");
    return Json::parse(file);
}
// The defaults agree with each other: 5 + 2 + 3 = 10 matches, 5 * 3 + 2 = 17 points, and 12 goals
// each way for a difference of 0. Keys in extra replace a default or add a new field, so a test
// names only what matters to it.
Json Season(int season, int rank, Json extra = Json::object()) {
    Json s = {{"season", season}, {"division", "2"}, {"matches", 10}, {"won", 5},
              {"drawn", 2},       {"lost", 3},       {"goals", 12},   {"goals_against", 12},
              {"points", 17},     {"rank", rank},    {"cup", 0},      {"cl", 0}};
    s.update(extra);
    return s;
}

class ClubRecordsStatsTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        ClubRecords_Page::RegisterTemplate();
        ClubStats_Page::RegisterTemplate();
        // Both pages have to be served before Open asks for either of them.
        ServePage(PageState::CLUB_HISTORY_RECORDS, ClubRecords_Page::LOAD_PATH, true);
        ServePage(PageState::CLUB_HISTORY_STATS, ClubStats_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // S must be the slide that belongs to the state; callers check the result for null before they
    // use it.
    template <class S> S* Open(PageState state) {
        auto options = PageOptions::GetInstance();
        options->Add("club_id", std::int64_t{5002});
        pages->ShowPage(state, options);
        world.Advance(1);
        return ShownSlide<S>();
    }
    // Gives null when the cell at the index is of another kind, so the caller checks it before
    // reading its texts.
    ClubStats_CellView* Row(ClubStats_Slide* slide, int index) const {
        return dynamic_cast<ClubStats_CellView*>(
            slide->scrollerToFill->myReportScroller->GetCellViewAtDataIndex(index));
    }
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ClubRecordsStatsTest, RecordsFillBothBlocksWithDashesForMissingDates) {
    Json records = Records();
    // A time of 0 stands for an unknown date. It turns only the second text into a dash, while the
    // first keeps its value, as in "7" with "-".
    records["most_matches_won_in_a_row"]["time_from"] = 0;
    records["biggest_win"]["time"] = 0;
    records["biggest_win"]["opponent"] = "<b>Rust</b>";
    // A record missing from the reply must leave its entry in place with a dash in both texts, so
    // the entries after it don't shift.
    records.erase("fewest_points_season");
    Answer(kRecords, Reply({{"records", records}}));
    auto* slide = Open<ClubRecords_Slide>(PageState::CLUB_HISTORY_RECORDS);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kRecords).back().request, "club_id"), "5002");
    // The block pointer refers to a vector inside the slide, so the cases are valid only while
    // that slide exists.
    struct Case {
        const std::vector<Quorvela::ClubRecord>* block;
        int entry;
        std::string stat1, stat2;
    };
    const Case cases[] = {
        {&slide->overallRecords, 0, "Bram Kessel", "96"},
        {&slide->overallRecords, 5, "6 - 1 v " + platform::RichText::Escape("<b>Rust</b>"), "-"},
        {&slide->overallRecords, 8, "7", "-"},
        {&slide->seasonRecords, 3, "64", "3"},
        {&slide->seasonRecords, 8, "-", "-"},
    };
    for (const auto& c : cases) {
        const auto& record = (*c.block)[c.entry];
        EXPECT_EQ(record.stat1->GetText(), c.stat1) << c.entry;
        EXPECT_EQ(record.stat2->GetText(), c.stat2) << c.entry;
    }
    EXPECT_EQ(slide->overallRecords[0].header->GetText(),
              LocalizeHelper::Get("Clubs/Records/MostMatchesPlayed"));
    EXPECT_EQ(slide->overallRecords[3].header->GetText(), "");
    EXPECT_TRUE(slide->seasonRecordsObj->ActiveSelf());
    EXPECT_FLOAT_EQ(slide->canvasClub->Alpha(), 1);
}

TEST_F(ClubRecordsStatsTest, AFirstSeasonShowsOnlyTheAllTimeBlockMoved) {
    Json records = Records();
    // The season records are still in the reply; the flag alone must hide their block.
    records["first_season"] = true;
    Answer(kRecords, Reply({{"records", records}}));
    auto* slide = Open<ClubRecords_Slide>(PageState::CLUB_HISTORY_RECORDS);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->seasonRecordsObj->ActiveSelf());
    // The position and content height are compared exactly, so a change to the first-season layout
    // has to change these numbers too.
    EXPECT_EQ(slide->overallRecordObj->GetComponent<platform::RectTransform>()->AnchoredPosition().y, 152);
    EXPECT_EQ(slide->scrollContentRect->SizeDelta().y, 1009);
}

TEST_F(ClubRecordsStatsTest, SeasonRowsShowDivisionsDifferencesMedalsAndCups) {
    // Five entries give four rows, since the empty object at the end is dropped. The first entry
    // is taken as the current season and the others as past ones, which changes how the same rank
    // or cup round is shown.
    Answer(kStats,
           Reply({{"stats",
                   {Season(6, 1, {{"league_type", "SL"}, {"cup_round", "semi"}}),
                    Season(5, 2, {{"goals", 9}, {"cup_round", "semi"}, {"cl_round", "runnerup"}}),
                    Season(4, 3, {{"league_type", "pd"}, {"cup_round", "won"}, {"cl_round", "GS"}}),
                    Season(3, 7, {{"division", nullptr}, {"cup_round", "not_drawn"}}), Json::object()}}}));
    auto* slide = Open<ClubStats_Slide>(PageState::CLUB_HISTORY_STATS);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->scrollerToFill->_data.size(), 4u);
    const std::string sl = LocalizeHelper::Get("Tournaments/TourneyNames/Super League.abbr");
    const std::string pd = LocalizeHelper::Get("Tournaments/TourneyNames/Premier Division.abbr");
    struct Case {
        int index;
        std::string division, difference, placement, medal, cupText, cupNumber, clText, medalCL;
    };
    const Case cases[] = {
        // The current season: its place, no medal; the cup semi final in the cup column.
        {0, sl + "2", "+0", "1", "", "1/2", "", "-", ""},
        {1, "2", "-3", "", "2", "", "1/2", "", "2"},
        {2, pd, "+0", "", "3", "", "", LocalizeHelper::Get("Tournaments/RoundNames/Group Stage.abbr"), ""},
        {3, "", "+0", "7", "", "-", "", "-", ""},
    };
    for (const auto& c : cases) {
        auto* row = Row(slide, c.index);
        ASSERT_NE(row, nullptr) << c.index;
        EXPECT_EQ(row->divisionText->GetText(), c.division) << c.index;
        EXPECT_EQ(row->goalsDifferenceText->GetText(), c.difference) << c.index;
        EXPECT_EQ(row->placementText->GetText(), c.placement) << c.index;
        EXPECT_EQ(row->medalNumberLeague->GetText(), c.medal) << c.index;
        // The image must be hidden whenever there is no medal number, or a row without a medal
        // would still show one.
        EXPECT_EQ(row->leagueMedalImage->GetSceneObject().ActiveSelf(), !c.medal.empty()) << c.index;
        EXPECT_EQ(row->cupText->GetText(), c.cupText) << c.index;
        EXPECT_EQ(row->cupNumber->GetText(), c.cupNumber) << c.index;
        EXPECT_EQ(row->clText->GetText(), c.clText) << c.index;
        EXPECT_EQ(row->medalNumberCL->GetText(), c.medalCL) << c.index;
    }
    // A past cup win: the gold medal.
    EXPECT_EQ(Row(slide, 2)->medalNumberCup->GetText(), "1");
    // The sprite index is not the medal number: first place uses index 2.
    EXPECT_EQ(Row(slide, 2)->cupMedalImage->GetSprite(), Row(slide, 2)->medals[2]);
}

TEST_F(ClubRecordsStatsTest, ABrokenSeasonIsLeftOutAndUnusableRepliesShowNoRows) {
    Json broken = Season(5, 2);
    broken.erase("points");
    Answer(kStats, Reply({{"stats", {Season(6, 1), broken, Season(4, 3)}}}));
    // The warning is logged while the page loads, so it has to be expected before Open.
    world.ExpectLog("a season is left out", platform::LogLevel::Warning);
    auto* slide = Open<ClubStats_Slide>(PageState::CLUB_HISTORY_STATS);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->scrollerToFill->_data.size(), 2u);
    EXPECT_EQ(slide->scrollerToFill->_data[1].season, 4);
    // Cell numbers count the rows that are kept, starting at 1. Season 4 is third in the reply but
    // gets number 2, so the dropped season leaves no gap.
    EXPECT_EQ(slide->scrollerToFill->_data[1].cellNumber, 2);
    // The second reply holds a usable season, yet season_update outweighs it and no row may
    // appear.
    for (const Json& reply : {Json{{"data", nullptr}, {"error", "server_error"}},
                              Reply({{"season_update", true}, {"stats", {Season(6, 1)}}})}) {
        Answer(kStats, reply);
        slide = Open<ClubStats_Slide>(PageState::CLUB_HISTORY_STATS);
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(slide->scrollerToFill->_data.empty()) << reply.dump();
    }
}

} // namespace club_records_stats
} // namespace Quorvela::testing_overlays
