/*
 * Tests the club ranking slide against a fake game server: what it requests, which rows it builds
 * from a reply, and how paging, region and list choices change the next request. A test sets a
 * reply with Answer, then calls Open, which shows the page and steps the scene so that the reply
 * reaches the slide. Checks read the last request through Sent and the rows through Rows or a
 * controller's listData. A reply has to be set before the action that asks for it, and
 * world.Advance has to run before the outcome is read.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "club/info/ClubManagerRanking_Slide.h"
#include "club/info/ClubRankingControllers.h"
#include "competitions/modals/SortByRegion_Modal.h"
#include "competitions/modals/SortByStrengthReputation_Modal.h"
#include "ui/buttons/CustomButton.h"

#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Quorvela::testing_overlays {
namespace club_ranking {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kClubs[] = "/api/v1/club/get-clubs-ranks";
constexpr char kReputation[] = "/api/v1/user/get-manager-reputation";
// SetUp gives the session's club this ID. It lies outside the 6000 + rank ids of the other
// records, so an own row can't be mistaken for a listed one.
constexpr std::int64_t kOwn = 5001;

// The markup in the manager name lets a test see whether the name is escaped before it is shown.
Json Record(std::int64_t id, int rank, const std::string& region = "utk") {
    return {{"id", id},
            {"user_id", id + 100000},
            {"name", "Club " + std::to_string(id)},
            {"manager_name", "<b>M</b>"},
            {"region", region},
            {"rank", rank},
            {"team_strength", {{"a", 50}, {"m", 51}, {"d", 52}, {"g", 53}}}};
}
// `count` clubs from rank `from` (ids 6000 + rank), the own club at `ownRank` when it falls inside.
Json Page(const char* key, int from, int count, int ownRank = 0) {
    Json clubs = Json::array();
    for (int rank = from; rank < from + count; ++rank)
        clubs.push_back(rank == ownRank ? Record(kOwn, rank) : Record(6000 + rank, rank));
    // The own record comes with every page, at rank 28 in region utk, even when the list already
    // holds that club. The slide must work out for itself whether an extra row is due.
    return {{"data", {{"regions", {"utk", "usa"}}, {key, clubs}, {"own", Record(kOwn, 28)}}},
            {"error", nullptr}};
}

// typeid on a reference to a polymorphic object gives its run-time type, which tells the row kinds
// apart; on the shared_ptr it would give the same pointer type for all rows. The row must not be
// null.
const std::type_info& Kind(const std::shared_ptr<ScrollerData>& row) {
    const ScrollerData& data = *row;
    return typeid(data);
}

class ClubRankingTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        ClubManagerRanking_Page::RegisterTemplate();
        ServePage(PageState::CLUB_MANAGER_RANKING, ClubManagerRanking_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto own = std::make_shared<Club>();
        own->ID = kOwn;
        session.SetClub(own);
    }
    // The status is 200 for error replies too, so a failure shows in the body alone. A later call
    // for the same path replaces the earlier reply, which the paging tests rely on.
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    ClubManagerRanking_Slide* Open(const std::string& region = "", const std::string& info = "") {
        auto options = PageOptions::GetInstance();
        // The franchise is 3 in every test, so a request that carries 0 or no franchise at all
        // shows the slide's own choice.
        options->Add("sort_type", region).Add("franchise_id", std::int64_t{3});
        if (!info.empty())
            options->Add("info_type", info);
        pages->ShowPage(PageState::CLUB_MANAGER_RANKING, options);
        world.Advance(1);
        return ShownSlide<ClubManagerRanking_Slide>();
    }
    std::string Sent(const char* path, const char* field) const {
        return FakeHttpClient::Field(http->RequestsTo(path).back().request, field).value_or("<none>");
    }
    // The strength list as ids, "own" for the extra own row and "more" for the show-more row.
    std::vector<std::string> Rows(ClubManagerRanking_Slide* slide) const {
        std::vector<std::string> rows;
        const auto& list = slide->clubStrengthScrollerController->listData;
        // The own row comes out as its club id, "5001", like any other club.
        for (std::size_t i = 0; i < list.size(); ++i)
            rows.push_back(list[i].isShowMoreButton ? "more" : std::to_string(list[i].clubId));
        return rows;
    }
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ClubRankingTest, PagesOfTwentyEndInTheOwnRowAndShowMoreWhichAsksForTheNextOffset) {
    // The slide asks for 21 clubs but shows 20; the extra one tells it that more follow. Ranks 1
    // to 21 don't include rank 28, so the list is 20 clubs, the own row and show-more: 22 rows.
    Answer(kClubs, Page("clubs", 1, 21));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(Sent(kClubs, "limit"), "21");
    EXPECT_EQ(Sent(kClubs, "offset"), "0");
    EXPECT_EQ(Sent(kClubs, "franchise_id"), "0");
    auto rows = Rows(slide);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[19], "6020");
    EXPECT_EQ(rows[20], "5001");
    EXPECT_EQ(rows[21], "more");
    EXPECT_TRUE(slide->clubStrengthScrollerController->listData[20].isOwnClub);
    // The own club among the next page: no extra row; the last page has no show-more.
    Answer(kClubs, Page("clubs", 21, 21, 28));
    // "-1" is the cell id that stands for show-more. The own row and show-more at the end of the
    // first page give way to 20 new clubs and a new show-more, 20 + 20 + 1 = 41, with rank 28 at
    // index 27.
    slide->clubStrengthScrollerController->OnCellClick("-1");
    world.Advance(1);
    EXPECT_EQ(Sent(kClubs, "offset"), "20");
    rows = Rows(slide);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows[27], "5001");
    EXPECT_EQ(rows[40], "more");
    // Five clubs are fewer than the 21 asked for, so nothing follows them: 40 + 5 = 45 rows, the
    // last with id 6000 + 45.
    Answer(kClubs, Page("clubs", 41, 5));
    slide->LoadNextPage();
    world.Advance(1);
    EXPECT_EQ(Sent(kClubs, "offset"), "40");
    EXPECT_EQ(Rows(slide).size(), 45u);
    EXPECT_EQ(Rows(slide).back(), "6045");
}

TEST_F(ClubRankingTest, AFailedPageOrADoubleTapDoesNotSkipOrRepeatRows) {
    Answer(kClubs, Page("clubs", 1, 21));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // A season_update reply without clubs counts as a failed page. The offset must stay at 0, or
    // the retry would ask for 40 and skip ranks 21 to 40.
    Answer(kClubs, Json{{"data", {{"season_update", true}}}, {"error", nullptr}});
    slide->LoadNextPage();
    world.Advance(1);
    EXPECT_TRUE(slide->errorLabel->ActiveSelf());
    EXPECT_EQ(slide->offset, 0);
    EXPECT_EQ(Rows(slide).size(), 22u);
    Answer(kClubs, Page("clubs", 21, 21));
    slide->LoadNextPage();
    // This call comes while the first is still waiting for its reply and must send nothing. The
    // opening, the failed page and one retry make the 3 requests.
    slide->LoadNextPage();
    world.Advance(1);
    EXPECT_EQ(http->RequestsTo(kClubs).size(), 3u);
    EXPECT_EQ(Sent(kClubs, "offset"), "20");
    EXPECT_EQ(slide->offset, 20);
}

TEST_F(ClubRankingTest, UnusableRepliesShowTheErrorLabelAndLeaveTheList) {
    // In turn: null data with an error, no data at all, data without a clubs list, and a
    // season_update given as a number beside a valid but empty list.
    const Json cases[] = {
        Json{{"data", nullptr}, {"error", "server_error"}}, Json{{"error", nullptr}},
        Json{{"data", Json::object()}, {"error", nullptr}},
        Json{{"data", {{"season_update", 1}, {"clubs", Json::array()}}}, {"error", nullptr}}};
    for (const auto& reply : cases) {
        Answer(kClubs, reply);
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(slide->errorLabel->ActiveSelf()) << reply.dump();
        EXPECT_TRUE(slide->clubStrengthScrollerController->listData.empty());
    }
}

TEST_F(ClubRankingTest, TheReputationListHighlightsOnlyTheExtraOwnRowAndSendsNoFranchise) {
    Answer(kReputation, Page("managers", 1, 21));
    auto* slide = Open("", "manager_reputation");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(Sent(kReputation, "franchise_id"), "<none>");
    // The empty suffix, for no region, comes before the regions of the reply, so the picker's
    // index 1 is "utk".
    EXPECT_EQ(slide->regionSuffixes, (std::vector<std::string>{"", "utk", "usa"}));
    const auto& rows = slide->reputationScrollerController->listData;
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(Kind(rows[19]), typeid(ManagerReputationScrollerData));
    EXPECT_EQ(Kind(rows[20]), typeid(OwnManagerReputationScrollerData));
    EXPECT_EQ(Kind(rows[21]), typeid(ShowMoreScrollerData));
    // Another region than the own club's: no extra row.
    Answer(kReputation, Page("managers", 1, 5));
    slide = Open("usa", "manager_reputation");
    EXPECT_EQ(slide->reputationScrollerController->listData.size(), 5u);
    EXPECT_EQ(Sent(kReputation, "region"), "usa");
    auto* view = dynamic_cast<ManagerReputationCellView*>(
        slide->reputationScrollerController->managerReputationScroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->managerName->GetText(), platform::RichText::Escape("<b>M</b>"));
}

// The pick of the choice at `index` of the shown sorter, as a tap on its button.
void PickSorterChoice(ModalManager* modals, int index) {
    // A failed ASSERT leaves only this helper, and the calling test runs on. The modal must
    // already be showing, so callers advance the world after the click that opens it.
    auto* sorter = dynamic_cast<RankingSorter_Modal*>(modals->CurrentModal());
    ASSERT_NE(sorter, nullptr);
    ASSERT_GT(static_cast<int>(sorter->buttonHolder->ChildCount()), index);
    auto* button = sorter->buttonHolder->Child(static_cast<std::size_t>(index))->GetComponent<CustomButton>();
    ASSERT_NE(button, nullptr);
    Click(button);
}

TEST_F(ClubRankingTest, ARegionOrListPickedAfterAPageStartsAgainAtOffsetZero) {
    SortByRegion_Modal::RegisterTemplate();
    SortByStrengthReputation_Modal::RegisterTemplate();
    Answer(kClubs, Page("clubs", 1, 21));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->LoadNextPage();
    world.Advance(1);
    // A return to 0 can be seen only from another offset, so this must hold before the region is
    // picked.
    ASSERT_EQ(Sent(kClubs, "offset"), "20");
    // The region picker: its second choice is the first region of the reply.
    Click(slide->sortByRegionButton);
    world.Advance(1);
    PickSorterChoice(modals, 1);
    world.Advance(1);
    EXPECT_EQ(Sent(kClubs, "region"), "utk");
    EXPECT_EQ(Sent(kClubs, "offset"), "0");
    EXPECT_EQ(slide->offset, 0);
    slide->LoadNextPage();
    world.Advance(1);
    ASSERT_EQ(Sent(kClubs, "offset"), "20");
    // The list picker: the second choice is the managers' reputation.
    Answer(kReputation, Page("managers", 1, 21));
    Click(slide->sortByStrengthReputationButton);
    world.Advance(1);
    PickSorterChoice(modals, 1);
    world.Advance(1);
    // Changing the list sends a single request and keeps the region picked before, but not the
    // offset of 20.
    ASSERT_EQ(http->RequestsTo(kReputation).size(), 1u);
    EXPECT_EQ(Sent(kReputation, "offset"), "0");
    EXPECT_EQ(Sent(kReputation, "region"), "utk");
}

TEST_F(ClubRankingTest, ARegionSendsTheFranchiseAndARowOpensItsClub) {
    Answer(kClubs, Page("clubs", 1, 3));
    auto* slide = Open("utk");
    ASSERT_NE(slide, nullptr);
    // With a region the franchise from the options is sent; without one, as in the first test, it
    // is 0.
    EXPECT_EQ(Sent(kClubs, "franchise_id"), "3");
    EXPECT_EQ(Sent(kClubs, "region"), "utk");
    slide->clubStrengthScrollerController->OnCellClick("6002");
    world.Advance(1);
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("club_id"), 6002);
}

} // namespace club_ranking
} // namespace Quorvela::testing_overlays
