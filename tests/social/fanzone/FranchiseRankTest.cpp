// The franchise ranking: its rows, the own franchise's extra row, paging, the region picker and errors.
#include "social/fanzone/FanSectionClubFranchiseRank_Page.h"
#include "social/fanzone/FanSectionGlobalRank.h"

#include "tests/social/fanzone/FanZoneScene.h"

#include "competitions/modals/SortByRegion_Modal.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

constexpr char kStandings[] = "club/get-fan-league-standings";

// Franchises from id 100 + first; the own one (3) is not among them.
Json RankedFranchises(int count, int first = 1, std::set<int> inactive = {}, int ownAt = 0) {
    // Ranks run from first to first + count - 1, so (21, 21, {22}) gives 21 to 41 with 22
    // inactive. An ownAt of 0 matches no rank here, while 4 puts id 3 in fourth place. Reputation
    // is 30 + i, which makes rank 20 land exactly on 50, a value the row test depends on.
    Json list = Json::array();
    for (int i = first; i < first + count; ++i)
        list.push_back({{"id", i == ownAt ? 3 : 100 + i},
                        {"name", "Franchise <b>" + std::to_string(i)},
                        {"active", !inactive.contains(i)},
                        {"reputation", 30 + i},
                        {"world_rank", i},
                        {"region_rank", i},
                        {"won", 12.5},
                        {"draw", 4},
                        {"fan_score", 12.5},
                        {"country", "seu"}});
    return list;
}

// The own franchise has world rank 27 and region rank 6, so the number in its extra row tells
// which of the two was used. Without withOwn the key is missing, not null.
Json StandingsReply(Json franchises, bool withOwn = true) {
    Json data{{"franchises", std::move(franchises)}, {"regions", Json::array({"utk", "seu"})}};
    if (withOwn)
        data["own"] = {{"id", 3},
                       {"name", "Dev Circuit"},
                       {"active", true},
                       {"reputation", 128},
                       {"world_rank", 27},
                       {"region_rank", 6},
                       {"won", 9},
                       {"draw", 1},
                       {"fan_score", 480.25},
                       {"country", "utk"}};
    return {{"data", std::move(data)}, {"error", nullptr}};
}

class FranchiseRankTest : public FanZoneScene {
protected:
    // The base SetUp has already served a plain test page for this state, so the real page must be
    // served after it.
    void SetUp() override {
        FanZoneScene::SetUp();
        FanSectionClubFranchiseRank_Page::RegisterTemplate();
        SortByRegion_Modal::RegisterTemplate();
        ServePage(PageState::FANZONE_FANSECTION_FRANCHISE_RANK, FanSectionClubFranchiseRank_Page::LOAD_PATH,
                  true);
    }
    // Registers the reply before showing the page, because opening it sends the request. The sort
    // type comes back as the request's "region" field. The result is null if another slide is
    // shown, so callers assert on it first.
    FanSectionClubFranchiseRank_Slide* Open(const std::string& sortType, const Json& reply) {
        Answer(kStandings, reply);
        pages->ShowPage(PageState::FANZONE_FANSECTION_FRANCHISE_RANK,
                        PageOptions::GetInstance("sort_type", sortType), false);
        Settle();
        return ShownSlide<FanSectionClubFranchiseRank_Slide>();
    }
    // The rows as positions; the "Show More" row as -1.
    static std::vector<int> Positions(FanSectionClubFranchiseRank_Slide* slide) {
        std::vector<int> positions;
        for (const auto& row : slide->scroller->listData)
            positions.push_back(row.isShowMoreButton ? -1 : row.pos);
        return positions;
    }
    // Both ends are included: Run(1, 3) is {1, 2, 3}.
    static std::vector<int> Run(int from, int to) {
        std::vector<int> run;
        for (int i = from; i <= to; ++i)
            run.push_back(i);
        return run;
    }
    // Takes the list by value, so the appended entries go on a copy and calls can be nested in an
    // expectation.
    static std::vector<int> Then(std::vector<int> list, std::initializer_list<int> more) {
        list.insert(list.end(), more);
        return list;
    }
};

// The page asks for 21 franchises but lists at most 20; the last one just decides whether "Show
// More" appears, and does not count if it is inactive. With 2 and 5 inactive, 18 rows remain and
// are numbered 1 to 18 without gaps, so a position is not the server's rank. The own row is added
// with 27 for the global list or 6 for its own region "utk". It is left out for "world", for
// another region and when the franchise is already listed.
TEST_F(FranchiseRankTest, PagesOfTwentyWithTheOwnRowAndShowMore) {
    const struct {
        const char* name;
        const char* filter;
        Json franchises;
        std::vector<int> positions;
    } cases[] = {
        {"21, the last active", "", RankedFranchises(21), Then(Run(1, 20), {27, -1})},
        {"21, the last inactive", "", RankedFranchises(21, 1, {21}), Then(Run(1, 20), {27})},
        {"exactly 20", "", RankedFranchises(20), Then(Run(1, 20), {27})},
        {"inactive inside the page", "", RankedFranchises(21, 1, {2, 5}), Then(Run(1, 18), {27, -1})},
        {"own listed", "", RankedFranchises(21, 1, {}, 4), Then(Run(1, 20), {-1})},
        {"world: no own row", "world", RankedFranchises(21), Then(Run(1, 20), {-1})},
        {"own country: region rank", "utk", RankedFranchises(21), Then(Run(1, 20), {6, -1})},
        {"another region", "seu", RankedFranchises(3), Run(1, 3)},
        {"empty array", "", Json::array(), {27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slide = Open(c.filter, StandingsReply(c.franchises));
        ASSERT_NE(slide, nullptr);
        // An empty filter must still be sent as an empty field; a missing one would read
        // "<absent>" and fail here.
        EXPECT_EQ(LastField(kStandings, "region"), c.filter);
        EXPECT_EQ(LastField(kStandings, "limit"), "21");
        EXPECT_EQ(LastField(kStandings, "offset"), "0");
        EXPECT_EQ(Positions(slide), c.positions);
    }
}

TEST_F(FranchiseRankTest, RowsShowScoresCountsAndTheOwnHighlight) {
    // Puts the own franchise at rank 20, which is data index 19, the last row before "Show More".
    auto* slide = Open("", StandingsReply(RankedFranchises(21, 1, {}, 20)));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->sortButton->buttonLabel->PlainText(), LocalizeHelper::Get("Clubs/Global"));
    auto* row = dynamic_cast<FanSectionGlobalRankCellView*>(
        slide->scroller->myReportScroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    // The tag in the name must survive as literal text instead of being taken as markup.
    EXPECT_EQ(row->clubNameLabel->PlainText(), "Franchise <b>1");
    EXPECT_EQ(row->clubTotalScore->GetText(), "12.50");
    EXPECT_EQ(row->clubWins->GetText(), "12.5");
    EXPECT_EQ(row->clubDraws->GetText(), "4");
    // Rank 1 has reputation 31, shown as "<50"; the own row further down has exactly 50 and shows
    // the number itself, which pins the boundary.
    EXPECT_EQ(row->clubActiveManagers->GetText(), "<50");
    EXPECT_EQ(row->clubNameLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    // The list recycles its cells, so a row must be scrolled into view before its cell can be
    // fetched.
    slide->scroller->myReportScroller->JumpToDataIndex(19);
    auto* own = dynamic_cast<FanSectionGlobalRankCellView*>(
        slide->scroller->myReportScroller->GetCellViewAtDataIndex(19));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->clubActiveManagers->GetText(), "50");
    EXPECT_EQ(own->clubNameLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
    EXPECT_EQ(own->buttonRightGraphics->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    // A franchise row opens its fan section.
    Answer("club/get-club-fan-ranks", Ok(Json::object()));
    own->OpenFranchise();
    Settle();
    EXPECT_EQ(ShownPage(), PageState::FANZONE_FANSECTION);
    EXPECT_EQ(LastField("club/get-club-fan-ranks", "franchise_id"), "3");
}

TEST_F(FranchiseRankTest, ShowMoreCountsOnKeepsThePlaceAndMovesTheOwnRow) {
    auto* slide = Open("", StandingsReply(RankedFranchises(21)));
    ASSERT_NE(slide, nullptr);
    auto* list = slide->scroller->myReportScroller;
    list->SetScrollPosition(300);
    // Reads the position back instead of assuming 300, since the list may limit the value it is
    // given.
    const float before = list->ScrollPosition();
    auto* more = dynamic_cast<FanSectionGlobalRankCellView*>(list->GetCellViewAtDataIndex(21));
    // Indices 0 to 19 are franchises, 20 is the own row and 21 is "Show More". If that row has no
    // cell yet, the list jumps to it and then returns to 300, so that the final scroll comparison
    // still starts from the same place.
    if (!more) {
        list->JumpToDataIndex(21);
        more = dynamic_cast<FanSectionGlobalRankCellView*>(list->GetCellViewAtDataIndex(21));
        list->SetScrollPosition(300);
    }
    ASSERT_NE(more, nullptr);
    // The second page lacks "own": the one already read is kept.
    Answer(kStandings, StandingsReply(RankedFranchises(21, 21, {22}), false));
    more->buttonShowMore->clickBehaviour->OnButtonClick();
    Settle();
    // The offset is 20, not 21: the extra franchise of the first page was not listed, so it is
    // requested again as the first of the second.
    EXPECT_EQ(LastField(kStandings, "offset"), "20");
    // Of ranks 21 to 40 one is inactive, so 19 rows join the first 20 and end at 39. The active
    // rank 41 keeps "Show More", and the own row moves from below row 20 to below row 39.
    EXPECT_EQ(Positions(slide), Then(Run(1, 39), {27, -1}));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), before);
}

TEST_F(FranchiseRankTest, ARegionChoiceReloadsFromTheStart) {
    auto* slide = Open("world", StandingsReply(RankedFranchises(21)));
    ASSERT_NE(slide, nullptr);
    // Loads a second page first, so that the later offset of "0" proves a reset and not just an
    // untouched starting value.
    slide->LoadNextPage();
    Settle();
    ASSERT_EQ(LastField(kStandings, "offset"), "20");
    slide->PopSortRegionModal();
    ShowModal();
    auto* modal = dynamic_cast<SortByRegion_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    modal->OnSortSelection("seu");
    Settle();
    EXPECT_EQ(LastField(kStandings, "region"), "seu");
    EXPECT_EQ(LastField(kStandings, "offset"), "0");
    // The empty entry for the global list comes first, followed by the regions in the order the
    // server sent them.
    EXPECT_EQ(slide->regionSuffixes, (std::vector<std::string>{"", "utk", "seu"}));
    EXPECT_EQ(slide->sortButton->buttonLabel->PlainText(), LocalizeHelper::RegionNameHelper("seu"));
    // Twenty rows, not forty or more, show that the earlier pages were dropped. There is no own
    // row because the own franchise's country is "utk".
    EXPECT_EQ(Positions(slide), Then(Run(1, 20), {-1}));
}

TEST_F(FranchiseRankTest, FailedRepliesShowTheErrorAndKeepTheList) {
    // Covers an error key, data without "franchises", and data that holds just "season_update".
    // All three arrive with status 200, so the page has to tell them from the body.
    for (const Json& reply : {Error("server_error"), Json{{"data", Json::object()}, {"error", nullptr}},
                              Json{{"data", {{"season_update", true}}}, {"error", nullptr}}}) {
        SCOPED_TRACE(reply.dump());
        auto* slide = Open("", reply);
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(slide->errorLabel->GetSceneObject().ActiveSelf());
        // No successful reply came before these, so the list has nothing in it and must not gain
        // an own row or a "Show More" row.
        EXPECT_TRUE(slide->scroller->listData.empty());
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
