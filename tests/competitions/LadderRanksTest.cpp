// The ranks page in both modes: what each page of the list shows around the own club, scope changes,
// the world tour's season tabs and reward cells.
#include "competitions/ladder/LadderRanksCellView.h"
#include "competitions/ladder/LadderRanksScrollerController.h"
#include "competitions/ladder/LadderRanks_Page.h"
#include "competitions/ladder/LadderRanks_Slide.h"
#include "session/DataManager.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;

// Stands for the "Show More" row in the lists that Rows returns. Ranks start at 1, so -1 can't be
// taken for a club.
constexpr int kShowMore = -1;

// A ranking of a hundred clubs with the own club at ownRank, paged as the server pages it.
struct Ranking {
    int ownRank = 57;
    int clubs = 100;
    // Rows a page holds at most (the request's limit by default).
    std::optional<int> pageRows;
    // Picks the reply's shape: the keys of both lists, the form of the reward and the season
    // fields all follow it.
    bool worldTour = false;

    // The club id is 5200 plus the rank, so a test can tell from an id which row was used: rank 2
    // is club 5202, which ARowOpensItsClub expects. Points fall as the rank number rises, so
    // sorting by either gives the same order.
    Json Row(int rank) const {
        Json club{{"id", 5200 + rank},          {"name", "Club " + std::to_string(rank)},
                  {"manager_name", "M"},        {"franchise_id", 3},
                  {"league_type", "ll"},        {"division", 2},
                  {"own_club", rank == ownRank}};
        Json row{{"club", club}, {"rank", rank}, {"points_season", 2000 - rank}};
        if (worldTour)
            row["reward"] = {{"type", "credits"}, {"values", 100}};
        else
            row["reward_credits"] = rank <= 3 ? 500 : 0;
        return row;
    }
    // The reply is worked out from the request's own offset and limit, so a single route can serve
    // page after page of the list.
    FakeHttpClient::Reply Answer(const platform::HttpRequest& request) const {
        const int offset = std::stoi(FakeHttpClient::Field(request, "offset").value_or("0"));
        // pageRows, when set, wins over the limit that was asked for, which lets a test send a
        // short page. The request's limit is still parsed in that case, as the argument of
        // value_or is evaluated first.
        const int limit =
            pageRows.value_or(std::stoi(FakeHttpClient::Field(request, "limit").value_or("21")));
        Json page = Json::array();
        // Offset 20 with limit 21 gives ranks 21 to 41. A page past the last club is cut short:
        // offset 80 gives 81 to 100, twenty rows.
        for (int rank = offset + 1; rank <= clubs && rank <= offset + limit; ++rank)
            page.push_back(Row(rank));
        Json around = Json::array();
        // Up to five rows starting two above the own club: rank 57 gives 55 to 59, rank 5 gives 3
        // to 7. The max keeps a club at rank 1 or 2 from starting below 1.
        for (int rank = std::max(1, ownRank - 2); rank <= clubs && around.size() < 5; ++rank)
            around.push_back(Row(rank));
        // The four ranks differ, so a test can see which scope the slide took its value from.
        Json data{{"own_ranks", {{"global", ownRank}, {"region", 9}, {"franchise", 4}, {"division", 2}}}};
        data[worldTour ? "ranks" : "ladder"] = page;
        data[worldTour ? "surrounding_ranks" : "own_ladder"] = around;
        if (worldTour)
            data.update({{"current_season", 4}, {"show_season_tabs", true}});
        return FakeHttpClient::Reply::With(200, Json{{"data", data}, {"error", nullptr}}.dump());
    }
};

class LadderRanksTest : public OverlayScene {
protected:
    static constexpr char kLadder[] = "/api/v1/tournament/get-ladder";
    static constexpr char kWorldTour[] = "/api/v1/world-tour/get-ranks";

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        LadderRanks_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, LadderRanks_Page::LOAD_PATH, true);
    }
    // Answers both endpoints with the same ranking, so a request to the wrong one still gets a
    // reply and shows only in the recorded requests. The lambda holds its own copy of the ranking,
    // since it runs after the parameter is gone. Opening again replaces the routes. Callers check
    // the result for null.
    LadderRanks_Slide* Open(Ranking ranking, PageOptionsPtr options = nullptr) {
        for (const char* path : {kLadder, kWorldTour})
            http->Route(HttpMethod::Post, path,
                        [ranking](const platform::HttpRequest& request) { return ranking.Answer(request); });
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS,
                        options ? options : PageOptions::GetInstance(), false);
        // The load finishes only as the world's time moves on; without this step the slide would
        // have no rows yet.
        world.Advance(0.1);
        return ShownSlide<LadderRanks_Slide>();
    }
    // Flattens the scroller's data to one number per row, so that a whole list can be compared in
    // a single check.
    static std::vector<int> Rows(const LadderRanks_Slide* slide) {
        std::vector<int> ranks;
        for (const auto& row : slide->ladderScroller->listData)
            ranks.push_back(row.isShowMoreButton ? kShowMore : row.rankPosition);
        return ranks;
    }
    static std::vector<int> Span(int from, int to) {
        std::vector<int> ranks;
        for (int r = from; r <= to; ++r)
            ranks.push_back(r);
        return ranks;
    }
    static std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // The two markers keep three cases apart: no request at all, a request without the field, and
    // a field sent empty, which the world tour's first request does with its season.
    std::string LastField(const char* path, const char* field) const {
        const auto sent = http->RequestsTo(path);
        return sent.empty() ? "<none>"
                            : FakeHttpClient::Field(sent.back().request, field).value_or("<absent>");
    }
    // Waits for the reply after the press, because the slide drops a press made while a page is
    // still loading.
    void ShowMore(LadderRanks_Slide* slide) {
        slide->ShowMore();
        world.Advance(0.1);
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

// With the own club at 57, the presses ask for offsets 0, 20, 40 and 60. The surroundings 55 to 59
// stay below the list until it reaches rank 57 itself.
TEST_F(LadderRanksTest, TheListStartsWithTheTopAndTheOwnSurroundingsThenPagesOnByTwenty) {
    auto* slide = Open({});
    ASSERT_NE(slide, nullptr);
    const auto sent = http->RequestsTo(kLadder);
    ASSERT_EQ(1u, sent.size());
    for (const char* other : {"region", "franchise_id", "division", "season"})
        EXPECT_EQ(FakeHttpClient::Field(sent[0].request, other), std::nullopt) << other;
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "global"), "1");
    // One row more than the twenty a page shows.
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "limit"), "21");
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "offset"), "0");
    EXPECT_EQ(Rows(slide), Join({Span(1, 3), {kShowMore}, Span(55, 59)}));
    EXPECT_EQ(slide->scopeValues[0]->GetText(), "57");

    ShowMore(slide);
    // The first press asks for offset 0 again, because only the top three of that page were on
    // show. The list then holds 1 to 20 in full.
    EXPECT_EQ(LastField(kLadder, "offset"), "0");
    EXPECT_EQ(Rows(slide), Join({Span(1, 20), {kShowMore}, Span(55, 59)}));
    ShowMore(slide);
    EXPECT_EQ(LastField(kLadder, "offset"), "20");
    EXPECT_EQ(Rows(slide), Join({Span(1, 40), {kShowMore}, Span(55, 59)}));
    // Two presses at once: the one at offset 40 takes the list past rank 57, and the one at offset
    // 60 takes it to 80.
    ShowMore(slide);
    ShowMore(slide);
    // The own club is reached in the list: its own rows are no longer added.
    EXPECT_EQ(LastField(kLadder, "offset"), "60");
    EXPECT_EQ(Rows(slide), Join({Span(1, 80), {kShowMore}}));
    // The list view draws the rows it is given.
    EXPECT_EQ(slide->ladderScroller->ladderRanksScroller->NumberOfCells(), 81);
}

// The surroundings of rank 5 are 3 to 7, which lie within the first twenty, so the slide shows
// that page whole. The first press can then go on at offset 20 instead of asking for offset 0
// again.
TEST_F(LadderRanksTest, AClubNearTheTopSeesTwentyAtOnceAndTheFirstPressPagesOn) {
    auto* slide = Open({.ownRank = 5});
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(Rows(slide), Join({Span(1, 20), {kShowMore}}));
    ShowMore(slide);
    EXPECT_EQ(LastField(kLadder, "offset"), "20");
    EXPECT_EQ(Rows(slide), Join({Span(1, 40), {kShowMore}}));
}

// Twenty rows count as full. 19 rows give 19 entries and no "Show More"; 20 and 21 rows both give
// 20 clubs plus that row, the 21st club being left out.
TEST_F(LadderRanksTest, TheShowMoreRowFollowsAFullPage) {
    for (int rows : {19, 20, 21}) {
        auto* slide = Open({.ownRank = 5, .pageRows = rows});
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Rows(slide).back() == kShowMore, rows >= 20) << rows;
        EXPECT_EQ(static_cast<int>(Rows(slide).size()), std::min(rows, 20) + (rows >= 20 ? 1 : 0)) << rows;
    }
}

TEST_F(LadderRanksTest, ScopeChangesWaitForTheLoadAndIgnoreTheShownScope) {
    auto* slide = Open({});
    ASSERT_NE(slide, nullptr);
    // Drops the request made by opening, so that the checks below see just what the scope changes
    // send.
    http->ClearRequests();
    // Index 0 is the global scope, which is already on show.
    slide->ChangeScope(0);
    EXPECT_TRUE(http->Requests().empty());

    slide->ChangeScope(1);
    // Time has not moved since the change, so the reply is still on its way and the next two calls
    // meet a loading page.
    EXPECT_TRUE(slide->pageIsLoading);
    // While that page loads, neither another scope nor "Show More" asks again.
    slide->ChangeScope(3);
    slide->ShowMore();
    world.Advance(0.1);
    const auto sent = http->RequestsTo(kLadder);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "region"), "1");
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "global"), std::nullopt);
    EXPECT_EQ(slide->sortType, "region");
    // 9 is the region's entry in own_ranks. The press made during the load must not be counted
    // either, or the next one would ask for the wrong page.
    EXPECT_EQ(slide->ownCurrentRank, 9);
    EXPECT_EQ(slide->showMorePresses, 0);
}

TEST_F(LadderRanksTest, AFurtherPageWithoutRanksEndsTheList) {
    auto* slide = Open({});
    ASSERT_NE(slide, nullptr);
    ShowMore(slide);
    // An empty page takes the "Show More" row away but keeps the rows loaded so far and the own
    // surroundings.
    http->Route(HttpMethod::Post, kLadder,
                FakeHttpClient::Reply::With(200, R"({"data":{"ladder":[],"own_ladder":[]},"error":null})"));
    ShowMore(slide);
    EXPECT_EQ(Rows(slide), Join({Span(1, 20), Span(55, 59)}));
    // A failed page leaves the list and ends the loading.
    http->Route(HttpMethod::Post, kLadder,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"busy"})"));
    ShowMore(slide);
    EXPECT_FALSE(slide->pageIsLoading);
    EXPECT_EQ(Rows(slide), Join({Span(1, 20), Span(55, 59)}));
}

TEST_F(LadderRanksTest, TheWorldTourAsksForItsSeasonAndShowsItsRewards) {
    // The reply still carries a franchise rank of 4, so the "-" checked below comes from the
    // signed-out club and not from the data.
    DataManager::Instance().SetClub(nullptr);
    auto* slide =
        Open({.worldTour = true}, PageOptions::GetInstance(LadderRanks_Page::OPTS_SHOW_WORLD_TOUR, true));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->isWorldTour);
    EXPECT_EQ(LastField(kWorldTour, "season"), "");
    EXPECT_TRUE(http->RequestsTo(kLadder).empty());
    // Without an own franchise its rank reads "-".
    EXPECT_EQ(slide->scopeValues[2]->GetText(), "-");
    EXPECT_EQ(slide->scopeValues[1]->GetText(), "9");
    ASSERT_TRUE(slide->objectWorldTourButtons->ActiveSelf());
    // The reply gives season 4 as the current one, so last season is sent as 3. The list starts
    // over at offset 0.
    Click(slide->buttonWorldTourLastSeason);
    world.Advance(0.1);
    EXPECT_EQ(LastField(kWorldTour, "season"), "3");
    EXPECT_EQ(LastField(kWorldTour, "offset"), "0");
    EXPECT_EQ(slide->GetSlideName(), "World Tour - Season score");
}

TEST_F(LadderRanksTest, CellsShowPrizesByKind) {
    auto* row = SceneObject::Create("Rows", pageHolder);
    row->AddComponent<platform::RectTransform>();
    // One cell takes all the cases in turn, so each SetData must also clear what the case before
    // it showed, such as the reward image of the "dna" case.
    auto* cell = LadderRanksCellView::Create(row);
    struct Case {
        Json reward;
        int rewardCredits;
        std::string prize;
        int itemRarity;
        bool rewardImage;
    };
    // Without a reward object the credits of the row count, and zero credits leave the text empty.
    // An item shows as an icon whose rarity follows from its amount: 7 gives rarity 3. A type the
    // cell doesn't know shows nothing.
    const Case cases[] = {
        {nullptr, 250, "250<sprite=1>", 0, false},
        {nullptr, 0, "", 0, false},
        {{{"type", "credits"}, {"values", 120}}, 0, "120<sprite=1>", 0, false},
        {{{"type", "dna"}, {"values", {{"rarity", 4}}}}, 0, "", 0, true},
        {{{"type", "item"}, {"values", {{"amount", 7}}}}, 0, "", 3, false},
        {{{"type", "other"}}, 0, "", 0, false},
    };
    for (const auto& c : cases) {
        Json element{{"club", {{"id", 1}, {"name", "A"}}}, {"rank", 4}, {"reward_credits", c.rewardCredits}};
        // A case without a reward leaves the key out altogether, as the ladder's rows do.
        if (!c.reward.is_null())
            element["reward"] = c.reward;
        cell->SetData(LadderRanksScrollerData::FromRow(element));
        EXPECT_EQ(cell->prize->GetText(), c.prize) << element.dump();
        EXPECT_EQ(cell->itemIconRarity, c.itemRarity) << element.dump();
        EXPECT_EQ(cell->itemIcon->GetSceneObject().ActiveSelf(), c.itemRarity != 0) << element.dump();
        EXPECT_EQ(cell->rewardImage->GetSceneObject().ActiveSelf(), c.rewardImage) << element.dump();
    }
    // The amount is looked up, not scaled: 1001 gives 7 while 1002 gives 1.
    for (auto [amount, rarity] : {std::pair{2, 1}, {3, 2}, {7, 3}, {1001, 7}, {1002, 1}})
        EXPECT_EQ(LadderRanksCellView::ItemRarityOfAmount(amount), rarity) << amount;
}

TEST_F(LadderRanksTest, ARowOpensItsClub) {
    auto* slide = Open({});
    ASSERT_NE(slide, nullptr);
    // Data index 1 is the second of the top three rows, so rank 2 and club 5202.
    auto* cell = dynamic_cast<LadderRanksCellView*>(
        slide->ladderScroller->ladderRanksScroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(cell, nullptr);
    Click(cell->clickBehaviour);
    world.Advance(0.1);
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("club_id"), 5202);
}

} // namespace
} // namespace Quorvela::testing_overlays
