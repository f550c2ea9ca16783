/*
 * Drives the top-players ranking page against a scripted server and checks the request forms, the
 * rows behind the list, the paging row and the texts in the cells. Serve installs a reply
 * generator that cuts its page from the posted offset and limit, Open shows the slide, and Rows
 * reads the controller's list, so tests can check data and cells separately. The route has to be
 * in place before the page opens, because opening sends the first request. Further pages come from
 * NextPage or from a click on the last row, and either way the client is polled and the world
 * advanced before the list is read again.
 */
#include "tests/competitions/LeagueScene.h"

#include "competitions/league/TopPlayersCellView.h"
#include "competitions/league/TopPlayersScrollerController.h"
#include "competitions/league/TopPlayers_Slide.h"

#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela::testing_overlays {
namespace {

constexpr char kRankingCall[] = "tournament/get-league-stats";

class TopPlayersTest : public LeagueScene {
protected:
    // A ranking of that many players (goals count down from the count), paged as the server does.
    // shuffled: each page comes back in rising order; listless: this offset's reply has no list.
    void Serve(int players, Json sold = nullptr, bool shuffled = false, int listless = -1) {
        // The settings are captured by value because the handler runs on later requests, after
        // Serve has returned.
        http->Route(platform::HttpMethod::Post, Path(kRankingCall),
                    [players, sold, shuffled, listless](const platform::HttpRequest& request) {
                        const auto field = [&](const char* name) {
                            return platform::FakeHttpClient::Field(request, name).value_or("");
                        };
                        // std::stoi throws on empty text, so a request that leaves out offset or
                        // limit fails here instead of getting a default page.
                        const int offset = std::stoi(field("offset"));
                        const int limit = std::stoi(field("limit"));
                        Json page = Json::array();
                        // The bound cuts the last page short: 25 players at offset 20 give five
                        // rows, and 20 players at offset 20 give an empty list.
                        for (int i = offset; i < std::min(players, offset + limit); ++i) {
                            Json player = {
                                {"id", 930001 + i},
                                {"names", {{"full_name", "Robot " + std::to_string(i + 1)}}},
                                {"club", {{"id", 6001}, {"name", "Club <1>"}, {"manager_name", "Manager 1"}}},
                                {"stats", {{"goals", players - i}, {"assists", 1}, {"avg_rating", 7}}}};
                            // Replaces the club of the overall first player alone, which leaves
                            // the next row as an ordinary one to compare with.
                            if (i == 0 && !sold.is_null())
                                player["club"] = sold;
                            page.push_back(player);
                        }
                        // Reverses within the page, not across the ranking: with 25 players the
                        // first page runs from 16 to 25 goals and the second from 6 to 15.
                        if (shuffled)
                            std::reverse(page.begin(), page.end());
                        Json stats = Json::object();
                        // At the listless offset the stats object stays empty, which differs from
                        // a list with no players. The default of -1 matches no real offset.
                        if (offset != listless)
                            stats[field("stats_type")] = page;
                        return platform::FakeHttpClient::Reply::With(
                            200, Json{{"data", {{"stats", stats}}}, {"error", nullptr}}.dump());
                    });
    }
    TopPlayers_Slide* Open(const std::string& kind, bool superLeague = false) {
        auto options = PageOptions::GetInstance("PageType", kind);
        options->Add("top_league_type", superLeague);
        return OpenPage<TopPlayers_Slide>(PageState::TOURNAMENTS_TOP_PLAYERS, options);
    }
    // Returns the controller's own vector, not a copy. Fetch rows again after a page load, since a
    // change to the vector can invalidate references to its elements.
    static std::vector<TopPlayersData>& Rows(TopPlayers_Slide* slide) {
        return slide->TopPlayersScrollerController->listData;
    }
    void NextPage(TopPlayers_Slide* slide) {
        // Calls the loader directly and so bypasses the show-more cell; the click path has its own
        // test.
        slide->LoadNextPage();
        http->PollUntilIdle();
        world.Advance(0.2);
    }
};

TEST_F(TopPlayersTest, PagesOfTenAccumulateWhileAPageComesBackFull) {
    // The show-more row counts as a row: 10 + 1, then 20 + 1, then 25 without it. With 20 players
    // the second page is still full, so the row stays until the empty third page removes it.
    const struct {
        int players;
        std::vector<std::size_t> rows;
        std::vector<bool> showMore;
    } cases[] = {{25, {11, 21, 25}, {true, true, false}}, {20, {11, 21, 20}, {true, true, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players");
        http->ClearRequests();
        Serve(c.players);
        auto* slide = Open("goals");
        ASSERT_NE(slide, nullptr);
        for (std::size_t page = 0; page < c.rows.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            // Open has already loaded the first page, so the first round must not ask for another.
            if (page)
                NextPage(slide);
            const auto& rows = Rows(slide);
            ASSERT_EQ(rows.size(), c.rows[page]);
            EXPECT_EQ(rows.back().isShowMoreButton, c.showMore[page]);
            // The show-more row is left out of the order check because it is no player. The
            // comparison with > makes is_sorted accept falling amounts.
            EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end() - (c.showMore[page] ? 1 : 0),
                                       [](auto& a, auto& b) { return a.amount > b.amount; }));
        }
        const auto sent = Sent(kRankingCall);
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(FormOf(sent[0]), "stats_type=goals offset=0 limit=10");
        EXPECT_EQ(FormOf(sent[2]), "stats_type=goals offset=20 limit=10");
    }
}

TEST_F(TopPlayersTest, TheShowMoreRowLoadsTheNextPageAndAPlayerRowOpensTheCard) {
    Serve(25);
    auto* slide = Open("goals");
    ASSERT_NE(slide, nullptr);
    auto* list = slide->TopPlayersScrollerController->myReportScroller;
    // The list recycles its cells, so the row at index 10 must be scrolled into view before it has
    // a cell to click.
    list->SetScrollPosition(list->ScrollSize());
    world.Advance(0.2);
    auto* more = dynamic_cast<TopPlayersCellView*>(list->GetCellViewAtDataIndex(10));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->showMore->ActiveSelf());
    Click(more->showMoreButton);
    http->PollUntilIdle();
    world.Advance(0.2);
    EXPECT_EQ(Rows(slide).size(), 21u);

    // The click on a player is recognised by the log about the absent card template, which is
    // announced beforehand as expected.
    world.ExpectLog("PlayerCard/PlayerCard3D");
    // The list is still scrolled down, so the first row on screen is taken; row 0 may have no cell
    // at this point.
    auto* first = dynamic_cast<TopPlayersCellView*>(list->GetCellViewAtDataIndex(list->StartDataIndex()));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isAShowMoreButton);
    Click(first->cellClick);
    EXPECT_TRUE(world.Logged("3D card template PlayerCard/PlayerCard3D is missing"));
}

TEST_F(TopPlayersTest, ShowMoreKeepsTheRankingInOrderWhateverOrderThePagesComeIn) {
    // Pages in rising order: the client's own sort is what the player sees. A reply without its list
    // ends the paging and keeps the rows shown.
    const struct {
        const char* name;
        int listless;
        std::size_t rows;
        bool showMore;
    } cases[] = {{"both pages", -1, 20, true}, {"second page without its list", 10, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(25, nullptr, true, c.listless);
        auto* slide = Open("goals");
        ASSERT_NE(slide, nullptr);
        auto* list = slide->TopPlayersScrollerController->myReportScroller;
        list->SetScrollPosition(list->ScrollSize());
        world.Advance(0.2);
        auto* more = dynamic_cast<TopPlayersCellView*>(list->GetCellViewAtDataIndex(10));
        ASSERT_NE(more, nullptr);
        Click(more->showMoreButton);
        http->PollUntilIdle();
        world.Advance(0.2);
        const auto& rows = Rows(slide);
        // Takes off the show-more row where there is one, so both cases compare players: 21 - 1 =
        // 20 and 10 - 0 = 10.
        ASSERT_EQ(rows.size() - (rows.back().isShowMoreButton ? 1 : 0), c.rows);
        EXPECT_EQ(rows.back().isShowMoreButton, c.showMore);
        // Amounts must fall from 25 by one per row, down to 6 after two pages. Appending the
        // second page without sorting the whole list would break this at the page boundary.
        for (std::size_t i = 0; i < c.rows; ++i)
            EXPECT_EQ(rows[i].amount, 25.0f - static_cast<float>(i)) << i;
    }
}

TEST_F(TopPlayersTest, RowTexts) {
    // Three players do not fill a page of ten, so no show-more row appears. All ratings are 7, so
    // the checks on rows 0 and 1 also need ties to keep the order of the reply.
    Serve(3, Json{{"id", 0}, {"name", ""}, {"manager_name", ""}});
    auto* slide = Open("rating");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->pageHeaderLabel->GetText(), LocalizeHelper::Get("Players/Stats/Top Performer"));
    EXPECT_EQ(slide->pageAmountLabel->GetText(), LocalizeHelper::Get("Players/Stats/AvrRating"));
    auto* list = slide->TopPlayersScrollerController->myReportScroller;
    auto* sold = dynamic_cast<TopPlayersCellView*>(list->GetCellViewAtDataIndex(0));
    auto* other = dynamic_cast<TopPlayersCellView*>(list->GetCellViewAtDataIndex(1));
    ASSERT_TRUE(sold && other);
    EXPECT_EQ(sold->amountLabel->GetText(), "7.0") << "the rating list always shows a decimal";
    EXPECT_EQ(sold->clubNameLabel->GetText(), LocalizeHelper::Get("Players/Stamps/Sold"));
    EXPECT_EQ(sold->clubOwnerLabel->GetText(), "");
    EXPECT_FALSE(sold->managerIcon->ActiveSelf());
    // The name contains angle brackets, so this checks that they reach the player as text and are
    // not swallowed as a tag.
    EXPECT_EQ(other->clubNameLabel->PlainText(), "Club <1>");
    EXPECT_TRUE(other->managerIcon->ActiveSelf());
    EXPECT_EQ(other->playerID, "930002");

    // The flag forces a decimal onto whole numbers, 7 to "7.0"; without it 12 stays "12", but 6.5
    // keeps its fraction.
    const struct {
        float amount;
        bool decimal;
        const char* text;
    } amounts[] = {{12, false, "12"}, {6.5f, false, "6.5"}, {7, true, "7.0"}, {7.4f, true, "7.4"}};
    for (const auto& a : amounts)
        EXPECT_EQ(TopPlayersData::AmountText(a.amount, a.decimal), a.text);
}

TEST_F(TopPlayersTest, ASuperLeagueRankingNamesItsLeague) {
    // The last case changes the signed-in club and nothing here restores it, so it has to stay
    // behind the first case, which relies on the starting club.
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool filter;
        const char* league;
    } cases[] = {
        {"normal club, no filter", [] {}, false, "division=pd group=1"},
        {"filter", [] {}, true, "division=sl2 group=4"},
        {"super-league club",
         [this] {
             SignIn(2);
             DataManager::Instance().Club()->LeagueType = LeaguelLevelType::SILVER;
         },
         false, "division=sl2 group=2"},
    };
    Serve(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http->ClearRequests();
        c.prepare();
        auto options = PageOptions::GetInstance("PageType", std::string("assists"));
        options->Add("top_league_type", true);
        // The type and the league travel joined, "sl" and 2 as division=sl2, while the group is a
        // field of its own.
        if (c.filter)
            options->Add("stat_has_filter", true)
                .Add("stat_division_type", "sl")
                .Add("stat_division_league", 2)
                .Add("stat_group", 4);
        OpenPage<TopPlayers_Slide>(PageState::TOURNAMENTS_TOP_PLAYERS, options);
        ASSERT_EQ(Sent(kRankingCall).size(), 1u);
        EXPECT_EQ(FormOf(Sent(kRankingCall)[0]),
                  std::string("stats_type=assists offset=0 limit=10 ") + c.league);
    }
}

TEST_F(TopPlayersTest, ASecondShowingKeepsThePage) {
    Serve(25);
    auto* slide = Open("goals");
    ASSERT_NE(slide, nullptr);
    pages->UpdatePageInfo(pages->CurrentPageInfo());
    // Gives a second request the chance to go out and be answered, so that the count of one below
    // means something.
    http->PollUntilIdle();
    world.Advance(0.2);
    EXPECT_EQ(Sent(kRankingCall).size(), 1u);
    EXPECT_EQ(Rows(slide).size(), 11u);
}

} // namespace
} // namespace Quorvela::testing_overlays
