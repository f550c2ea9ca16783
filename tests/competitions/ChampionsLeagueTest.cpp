// The champions league: the hub's routing, the group view at the own group with its table and fixtures,
// the knock-out bracket's columns, ties and final, and the two pages opened without the hub's reply.
#include "tests/competitions/KnockOutScene.h"

#include "club/FixtureCellView.h"
#include "competitions/knockout/CLMatchCellView.h"
#include "competitions/knockout/CLMatchScrollerController.h"
#include "competitions/knockout/ChampionsLeagueKnockOut_Slide.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupViewScroller.h"
#include "competitions/knockout/TournamentsChampionsLeagueHub_Slide.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

// This club stands second in group D of the stored reply. Signing in with its id is what makes
// rows and fixtures count as the own club's.
constexpr std::int64_t kFinalsClub = 5004;

// Builds the replies for the group stage and the knock-out phase and opens the hub with them.
// Tests that depend on the own club call SignInFinals before OpenHub, since the views compare ids
// while they fill.
class ChampionsLeagueTest : public KnockOutScene {
protected:
    static constexpr char kCall[] = "tournament/get-international-cup";

    // The finals club's reply (drawn into group D) with changes to its "data".
    Json GroupStage(const Json& changes = nullptr) {
        // The reply is loaded anew on each call, so a test may edit its copy without affecting the
        // next.
        Json reply = WorldReply("tournament/get-international-cup/group-d.json");
        // The default null is not an object and leaves the reply as stored. Otherwise whole keys
        // of "data" are replaced or added; nested objects are not merged.
        if (changes.is_object())
            reply["data"].update(changes);
        return reply;
    }
    // A knock-out phase over the group stage: round of 16 played over both legs, quarter-finals with a
    // first leg only, no semi-finals, and the final (when given).
    Json KnockOut(int lastRound, Json final = nullptr) {
        // Built on the group stage, so the reply still holds the tables that fill the first column
        // of the bracket.
        Json reply = GroupStage({{"status", "knock_out"}, {"club_last_round", lastRound}});
        auto fixture = [](std::int64_t home, std::int64_t away, Json score) {
            // The id depends on who plays at home, which keeps the two legs of a tie apart: 5502
            // against 5503 gives 785023, the return match 785032.
            Json f{{"match_id", 730000 + home * 10 + away % 10},
                   {"match_type", "cl"},
                   {"home_team_id", home},
                   {"away_team_id", away},
                   {"home_team_info",
                    {{"id", home}, {"name_medium", "Club " + std::to_string(home)}, {"manager_name", "M"}}},
                   {"away_team_info",
                    {{"id", away}, {"name_medium", "Club " + std::to_string(away)}, {"manager_name", "M"}}},
                   {"show_score", !score.is_null()}};
            // An unplayed match carries no score keys at all, only show_score set to false.
            if (!score.is_null())
                f.update({{"home_score", score[0]}, {"away_score", score[1]}});
            return f;
        };
        Json r16 = Json::array(), qf = Json::array();
        for (int k = 0; k < 8; ++k) {
            // The own club takes the place of 5500 in the first tie; the other ties pair an even
            // id with the next odd one, such as 5502 and 5503.
            const std::int64_t a = k == 0 ? kFinalsClub : 5500 + 2 * k, b = 5501 + 2 * k;
            // The second tie: lost 0-1 at home, won 2-1 away: level, more away goals, and still club B's.
            r16.push_back(fixture(a, b, k == 1 ? Json::array({0, 1}) : Json::array({2, 0})));
            // Home and away are swapped for the second leg, so the first number is now club B's.
            // In the second tie [1, 2] means two away goals for club A, which makes it 2-2 over
            // both legs.
            r16.push_back(fixture(b, a, k == 1 ? Json::array({1, 2}) : Json::array({2, 1})));
        }
        for (int k = 0; k < 4; ++k) {
            qf.push_back(fixture(5600 + k, 5610 + k, Json::array({1, 0})));
            // The null score leaves the second leg unplayed, so no quarter-final has a winner.
            qf.push_back(fixture(5610 + k, 5600 + k, nullptr));
        }
        // The keys count down towards the final: 4 is the round of 16, 3 the quarter-finals, 1 the
        // final. Key 2 is left out on purpose of the semi-final placeholders, and key 1 appears
        // only when a final score is passed.
        Json rounds{{"4", r16}, {"3", qf}};
        if (!final.is_null())
            rounds["1"] = Json::array({fixture(kFinalsClub, 5700, final)});
        reply["data"]["knockout"] = {{"knockout_rounds_info", rounds}};
        return reply;
    }
    // Passing through the manager hub first puts it behind the champions league in the history,
    // which the going-back checks rely on. The answer must be set before the second page opens,
    // and the final advance gives the hub time to route onwards once the reply is in.
    void OpenHub(const Json& reply) {
        Answer(kCall, reply);
        pages->ShowPage(PageState::MANAGER_HUB);
        world.Advance(0.5);
        pages->ShowPage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE);
        world.Advance(0.5);
        http->PollUntilIdle();
        world.Advance(1);
    }
    // Changes the id of the club held by DataManager, so it has to run before the pages are
    // opened.
    void SignInFinals() {
        auto club = DataManager::Instance().Club();
        club->ID = kFinalsClub;
    }
};

TEST_F(ChampionsLeagueTest, TheHubRoutesByPhaseAndPart) {
    struct Case {
        const char* what;
        Json data;
        PageState page;
        // Null means the hub passes on to another page or shows no text to check; otherwise the
        // hub itself stays open with this message.
        const char* message;
    };
    const Json groups = GroupStage()["data"]["all_groups_standings"];
    // A round with an empty list is enough to count as a knock-out phase. An empty knock-out
    // object is not, and sends a club that is out to the DNQ page.
    const Json someKnockOut = {{"knockout_rounds_info", {{"4", Json::array()}}}};
    // Three states of in_cup matter. Before the draw a missing flag still means waiting, and only
    // an explicit false leads to the DNQ page; after the draw a missing flag is reported as
    // missing data.
    const Case cases[] = {
        {"out, knock-out",
         {{"cup_drawn", true}, {"in_cup", false}, {"status", "knock_out"}, {"knockout", someKnockOut}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT,
         nullptr},
        {"out, empty knock-out",
         {{"cup_drawn", true}, {"in_cup", false}, {"status", "knock_out"}, {"knockout", Json::object()}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ,
         nullptr},
        {"in, groups",
         {{"cup_drawn", true},
          {"in_cup", true},
          {"status", "group"},
          {"all_groups_standings", groups},
          {"group_standings", {{"group_name", "D"}}}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW,
         nullptr},
        {"in, group A empty",
         {{"cup_drawn", true},
          {"in_cup", true},
          {"status", "group"},
          {"all_groups_standings", {{"A", Json::object()}}}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE,
         "Game/Error/NoDataAvailable"},
        {"in, knock-out",
         {{"cup_drawn", true}, {"in_cup", true}, {"status", "knock_out"}, {"knockout", someKnockOut}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT,
         nullptr},
        {"not drawn",
         {{"cup_drawn", false}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE,
         "Matches/NextMatch/WaitingForDraw"},
        {"not drawn, in",
         {{"cup_drawn", false}, {"in_cup", true}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE,
         "Matches/NextMatch/WaitingForDraw"},
        {"not drawn, out",
         {{"cup_drawn", false}, {"in_cup", false}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ,
         nullptr},
        {"no draw flag",
         {{"in_cup", true}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE,
         "Game/Error/NoDataAvailable"},
        {"drawn, no part",
         {{"cup_drawn", true}, {"status", "group"}},
         PageState::TOURNAMENTS_CHAMPIONS_LEAGUE,
         "Game/Error/NoDataAvailable"},
    };
    for (const Case& c : cases) {
        // Wraps the case in the envelope of a successful reply, so the routing depends on "data"
        // alone.
        OpenHub(Json{{"data", c.data}, {"error", nullptr}});
        EXPECT_EQ(ShownPage(), c.page) << c.what;
        if (c.message) {
            auto* hub = ShownSlide<TournamentsChampionsLeagueHub_Slide>();
            ASSERT_NE(hub, nullptr) << c.what;
            EXPECT_EQ(hub->errorMessage->GetText(), LocalizeHelper::Get(c.message)) << c.what;
        }
        // Must hold on each route, including those that end in a message on the hub.
        EXPECT_FALSE(spinner->LoadingSpinnerIsActive()) << c.what;
    }
    // The hub is not kept: going back leaves the champions league.
    pages->HistoryGoBack();
    world.Advance(1);
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
}

// A letter's distance from A is its slide index, so D gives 3. Letters beyond the eight groups and
// an empty name fall back to the first slide.
TEST_F(ChampionsLeagueTest, GroupLettersPickTheSlide) {
    using Hub = TournamentsChampionsLeagueHub_Slide;
    EXPECT_EQ(Hub::SlideOfGroup("A"), 0);
    EXPECT_EQ(Hub::SlideOfGroup("D"), 3);
    EXPECT_EQ(Hub::SlideOfGroup("H"), 7);
    EXPECT_EQ(Hub::SlideOfGroup("Z"), 0);
    EXPECT_EQ(Hub::SlideOfGroup(""), 0);
}

TEST_F(ChampionsLeagueTest, TheGroupViewOpensAtTheOwnGroup) {
    SignInFinals();
    OpenHub(GroupStage());
    ASSERT_EQ(ShownPage(), PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW);
    auto* scroller = ShownSlide<TournamentsChampionsLeagueGroupViewScroller>();
    ASSERT_NE(scroller, nullptr);
    // The content object hangs under the slide of the group it shows, so the parent's name tells
    // which slide the page opened at.
    EXPECT_EQ(scroller->GetSceneObject().Parent()->Name(), "GroupD");
    EXPECT_EQ(scroller->groupNameLabel->GetText(), LocalizeHelper::Get("Tournaments/Group") + " D");
    const auto green = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREEN_WIN);
    const auto red = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::RED_LOSE);
    // The first two places are marked green and the last two red.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(scroller->groupLeftSideGraphics[i]->GetColor(), i < 2 ? green : red) << i;
    // The finals club is second: its row is blue.
    EXPECT_EQ(scroller->clubStandingIDs[1], kFinalsClub);
    EXPECT_EQ(scroller->groupViewCellBackgrounds[1]->GetColor(), MainButtonDefinitions::colorBlue);
    EXPECT_EQ(scroller->groupViewCellBackgrounds[0]->GetColor(), MainButtonDefinitions::colorWhite);
    EXPECT_EQ(scroller->groupViewGFGA[0]->GetText(), "9-3");
    EXPECT_EQ(scroller->groupViewDifference[3]->GetText(), "-3");
    // Twelve fixtures; only those of the own club can be opened.
    ASSERT_EQ(scroller->fixtureCells.size(), 12u);
    int open = 0;
    for (auto* cell : scroller->fixtureCells) {
        ASSERT_TRUE(cell->GetSceneObject().ActiveInHierarchy());
        // A fixture is blocked exactly when the own club plays on neither side.
        EXPECT_EQ(cell->matchIsBlocked, cell->clubId1 != kFinalsClub && cell->clubId2 != kFinalsClub);
        open += cell->matchIsBlocked ? 0 : 1;
    }
    // Four clubs meeting twice make 4 * 3 = 12 fixtures, and each club plays in 6 of them.
    EXPECT_EQ(open, 6);
    // The next slide takes the content over, with its own group; a group without a table clears the rows.
    Json reply = GroupStage();
    // Group E keeps its entry but loses its rows, so anything still shown there would be left over
    // from group D.
    reply["data"]["all_groups_standings"]["E"]["standings"] = Json::array();
    OpenHub(reply);
    // Slides count from 0, so 4 is group E.
    pages->GoToSlide(4, false);
    world.Advance(1);
    // Fetched again because the page now shows another slide.
    scroller = ShownSlide<TournamentsChampionsLeagueGroupViewScroller>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->GetSceneObject().Parent()->Name(), "GroupE");
    EXPECT_EQ(scroller->groupViewClubName[0]->GetText(), "");
    EXPECT_EQ(scroller->clubStandingIDs[0], 0);
}

TEST_F(ChampionsLeagueTest, PagesOpenedWithoutTheReplyGoToTheHub) {
    for (auto page : {PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW,
                      PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT}) {
        // The hub sends this reply on to the DNQ page, so landing there shows that the page fell
        // back to the hub and that the hub asked the server itself.
        Answer(kCall, WorldReply("tournament/get-international-cup/dnq.json"));
        world.ExpectLog("opened without its reply");
        // A push message hands its options over as texts.
        pages->ShowPage(page, PageOptions::GetInstance(ChampionsLeagueData::OPTION, "{\"data\":{}}"), true);
        world.Advance(1);
        http->PollUntilIdle();
        world.Advance(1);
        EXPECT_EQ(ShownPage(), PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ) << static_cast<int>(page);
    }
    // One request for each of the two pages: the fallback asks once and does not loop.
    EXPECT_EQ(Sent(kCall).size(), 2u);
}

// Needs no scene, since the winner is computed from the four scores alone.
TEST(ChampionsLeagueTies, TheServersRulesDecideInTheirOrder) {
    // Each case is decided by the rule named; where aggregate and away goals would say otherwise the
    // case shows it.
    struct Case {
        const char* rule;
        // Goals of club A and club B in the first leg, then in the second, club A always named
        // first although it plays the second leg away. The winner is 1 for club A and 2 for club
        // B.
        int a1, b1, a2, b2, winner;
    };
    // The weighted rows fit away goals counting three times. For 1-1 and 2-2 club A has 1 + 3 * 2
    // = 7 and club B 3 * 1 + 2 = 5; for 2-1 and 1-2 both have 5, and an equal count goes to club
    // B.
    const Case cases[] = {
        {"both legs won", 1, 0, 1, 0, 1},
        {"first drawn, second won", 1, 1, 2, 1, 1},
        {"first won, second drawn", 2, 1, 1, 1, 1},
        {"first lost, aggregate drawn, more away goals", 0, 1, 2, 1, 2},
        {"first lost, aggregate won", 1, 2, 3, 0, 2},
        {"weighted: second leg counts three times", 1, 1, 2, 2, 1},
        {"weighted: aggregate lost", 2, 0, 1, 4, 1},
        {"weighted: aggregate won", 1, 0, 0, 3, 2},
        {"weighted: equal goes to club B", 2, 1, 1, 2, 2},
        {"weighted: goalless", 0, 0, 0, 0, 2},
        {"first lost, second goalless", 1, 2, 0, 0, 2},
        {"first won 2-0, second 1-2", 2, 0, 1, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLMatchCellData::TieWinner(c.a1, c.b1, c.a2, c.b2), c.winner) << c.rule;
}

TEST(ChampionsLeagueTies, GoalDifferenceIsSigned) {
    EXPECT_EQ(CLMatchCellView::SignedNumber(3), "+3");
    EXPECT_EQ(CLMatchCellView::SignedNumber(-2), "-2");
    // Zero takes no sign, so a plus is added only to numbers above 0.
    EXPECT_EQ(CLMatchCellView::SignedNumber(0), "0");
}

TEST_F(ChampionsLeagueTest, TheKnockOutBracketShowsGroupsTiesAndTheFinal) {
    SignInFinals();
    struct Case {
        int lastRound, anchor;
    };
    // The stored last round decides where the bracket opens: 4, the round of 16, and 5, which lies
    // before it, start at the first column, while 1, the final, starts at the third. The page
    // opened last stays up and serves the checks below.
    for (const Case c : {Case{4, 0}, Case{1, 2}, Case{5, 0}}) {
        OpenHub(KnockOut(c.lastRound, Json::array({2, 2})));
        ASSERT_EQ(ShownPage(), PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT);
        auto* slide = ShownSlide<ChampionsLeagueKnockOut_Slide>();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->knockOutScroller->currentDivisionAnchor, c.anchor) << c.lastRound;
    }
    auto* slide = ShownSlide<ChampionsLeagueKnockOut_Slide>();
    // The controllers follow the columns from left to right: 0 the groups, 1 the round of 16, 2
    // the quarter-finals, 3 the semi-finals, 4 the final.
    auto& groups = slide->controllers[0]->listOfCellData;
    ASSERT_EQ(groups.size(), 8u);
    EXPECT_EQ(groups[3].groupLetter, "D");
    EXPECT_EQ(groups[3].clubIDs[1], kFinalsClub);
    auto* list = KnockOutScroller::ListOf(slide->knockOutScroller->divisionScrollRects[0]);
    const float h = slide->knockOutScroller->matchCellSize.y;
    // Eight group cells, each as high as two match cells, give 16 heights.
    EXPECT_FLOAT_EQ(list->ContentSize(), 16 * h);
    auto* group = dynamic_cast<CLMatchCellView*>(list->GetCellViewAtDataIndex(0));
    ASSERT_NE(group, nullptr);
    for (auto* splitter : group->clubBackgroundsGroupResultsSplitter)
        EXPECT_EQ(splitter->GetColor(),
                  MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREY_DISABLED));
    // Both legs: 2-0, then club A lost 1-2 away: 3-2 on aggregate.
    const auto& tie = slide->controllers[1]->listOfCellData[0];
    EXPECT_EQ(tie.cellMatchA, (std::array<int, 2>{2, 0}));
    // The reply has this leg as 2-1 with club B at home; the cell turns it round so that club A
    // comes first in both legs.
    EXPECT_EQ(tie.cellMatchB, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(tie.winningTeam, 1);
    EXPECT_EQ(slide->controllers[1]->listOfCellData[1].winningTeam, 2);
    auto* r16 = KnockOutScroller::ListOf(slide->knockOutScroller->divisionScrollRects[1]);
    auto* lostFirstLeg = dynamic_cast<CLMatchCellView*>(r16->GetCellViewAtDataIndex(1));
    ASSERT_NE(lostFirstLeg, nullptr);
    // Index 2 is the total column. Its colours follow the winner and not the numbers, since the
    // totals of this tie are level at 2-2.
    EXPECT_EQ(lostFirstLeg->clubBBackgroundsThreeResults[2]->GetColor(),
              MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREEN_WIN));
    EXPECT_EQ(lostFirstLeg->clubABackgroundsThreeResults[2]->GetColor(),
              MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::RED_LOSE));
    // The third column shows each club's total over both legs.
    auto* wonTie = dynamic_cast<CLMatchCellView*>(r16->GetCellViewAtDataIndex(0));
    ASSERT_NE(wonTie, nullptr);
    // Club A has 2 + 1 = 3 and club B 0 + 2 = 2.
    EXPECT_EQ(wonTie->resultsThreeClubA[2]->GetText(), "3");
    EXPECT_EQ(wonTie->resultsThreeClubB[2]->GetText(), "2");
    EXPECT_EQ(lostFirstLeg->resultsThreeClubA[2]->GetText(), "2");
    EXPECT_EQ(lostFirstLeg->resultsThreeClubB[2]->GetText(), "2");
    // A first leg only: no winner yet; no semi-finals: placeholders.
    const auto& firstLeg = slide->controllers[2]->listOfCellData[0];
    // The two flags stand for the legs and not for the clubs: A is the first leg, B the second.
    EXPECT_TRUE(firstLeg.showScoreA);
    EXPECT_FALSE(firstLeg.showScoreB);
    EXPECT_EQ(firstLeg.winningTeam, 0);
    // Its white first-leg scores stand on dark boxes, its second leg unplayed.
    auto* qf = KnockOutScroller::ListOf(slide->knockOutScroller->divisionScrollRects[2]);
    auto* firstLegView = dynamic_cast<CLMatchCellView*>(qf->GetCellViewAtDataIndex(0));
    ASSERT_NE(firstLegView, nullptr);
    const auto dark = UIColorPresets::GetColorF(ColorPresets::HEADER_GREY);
    for (auto* score : {firstLegView->resultsTwoClubA[0], firstLegView->resultsTwoClubB[0]}) {
        EXPECT_EQ(score->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
        // The box is the image on the text's parent object.
        auto* box = score->GetSceneObject().Parent()->GetComponent<platform::Image>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetColor(), dark);
    }
    EXPECT_EQ(firstLegView->resultsTwoClubA[0]->GetText(), "1");
    EXPECT_EQ(firstLegView->resultsTwoClubA[1]->GetText(), "X");
    // The reply has no semi-final round, yet the column still gets its two cells, marked as empty.
    ASSERT_EQ(slide->controllers[3]->listOfCellData.size(), 2u);
    EXPECT_TRUE(slide->controllers[3]->listOfCellData[0].isEmpty);
    // A level final colours club B.
    const auto& final = slide->controllers[4]->listOfCellData[0];
    EXPECT_TRUE(final.isLastDivision);
    // The final is 2-2, and a single match that ends level is given to club B.
    EXPECT_EQ(final.winningTeam, 2);
    auto* finalList = KnockOutScroller::ListOf(slide->knockOutScroller->divisionScrollRects[4]);
    auto* view = dynamic_cast<CLMatchCellView*>(finalList->GetCellViewAtDataIndex(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->clubBBackgroundsOneResult->GetColor(),
              MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::GREEN_WIN));
    auto* semis = KnockOutScroller::ListOf(slide->knockOutScroller->divisionScrollRects[3]);
    auto* placeholder = dynamic_cast<CLMatchCellView*>(semis->GetCellViewAtDataIndex(0));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->resultsTwoClubA[0]->GetText(), "X");
    // Back leaves the champions league.
    pages->HistoryGoBack();
    // One step back is enough, because neither the hub nor the bracket leads back to the other.
    world.Advance(1);
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
}

// A final not drawn yet shows its unplayed marks on dark boxes, not light grey on white.
TEST_F(ChampionsLeagueTest, AnUndrawnFinalShowsItsMarksOnDarkBoxes) {
    SignInFinals();
    // No final score is passed, so the reply has no final round and the last column falls back to
    // an empty cell.
    OpenHub(KnockOut(4));
    ASSERT_EQ(ShownPage(), PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT);
    auto* slide = ShownSlide<ChampionsLeagueKnockOut_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->controllers[4]->listOfCellData[0].isEmpty);
    auto* finals = KnockOutScroller::ListOf(slide->knockOutScroller->divisionScrollRects[4]);
    auto* view = dynamic_cast<CLMatchCellView*>(finals->GetCellViewAtDataIndex(0));
    ASSERT_NE(view, nullptr);
    // Both the mark and its box are checked, since the mark is readable only against the dark
    // colour.
    for (auto* score : view->resultsFinal) {
        EXPECT_EQ(score->GetText(), "X");
        auto* box = score->GetSceneObject().Parent()->GetComponent<platform::Image>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetColor(), UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
