// The players slide: its rows, batteries, marks, the quantum confuser's wrong positions, the end of the
// match with ratings and field positions, and the taps.
#include "MatchPageFixture.h"

#include "match/page/FavPos.h"
#include "match/page/Match_PlayersSlide_RowCellView.h"
#include "match/page/Match_PlayersSlide_ScrollerController.h"
#include "match/page/Match_Players_Slide.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

using Position = MatchPlayer::FieldPositions;
using RowView = Match_PlayersSlide_RowCellView;

// Plays a match through a real MatchController and checks what the players slide shows for it. A
// test changes the squads or the match data, raises one of the controller's events and steps the
// world. It then reads the result from the scroller's list data or from the row views on screen.
// Card effects are the exception: their badges are read right after the event, with no frame
// between. Row views belong to a recycling list, so a test fetches them again by data index after
// scrolling.
class MatchPlayersSlideTest : public MatchPageScene {
protected:
    void SetUp() override {
        MatchPageScene::SetUp();
        page = platform::SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, RunType::LIVEMATCH, Json{{"half1", match_test::Period(1, 45)}});
        slide = Match_Players_Slide::Build(page);
        world.Step();
        // The slide gets its controller only here, after Prepare has filled it and a frame has
        // passed since the build. The rows are not expected yet: tests raise
        // OnPlayerConditionsUpdated first.
        slide->OnData(controller);
    }
    // The sample squads padded to these sizes with copies of their last substitute.
    void Squads(std::size_t home, std::size_t away) {
        // A club that already has the wanted size or more is left as it is; nothing is trimmed.
        for (auto [club, size] :
             {std::pair{controller->HomeClub(), home}, std::pair{controller->AwayClub(), away}})
            while (club->players.size() < size) {
                // The source is the current last player, so from the second round on it is the
                // previous copy. Adding 1 to the id therefore gives a rising series: after a last
                // id of n come n+1, n+2 and so on, with no two copies alike.
                auto copy = std::make_shared<MatchPlayer>(*club->players.back());
                copy->id += 1;
                club->players.push_back(copy);
            }
    }
    // Null when the list gives no view for the index or the view is of another type, since
    // dynamic_cast passes null through. Tests check a row before they use it.
    RowView* RowAt(int index) const {
        return dynamic_cast<RowView*>(slide->scroller->myReportScroller->GetCellViewAtDataIndex(index));
    }
    static std::string Badge(const RowView::Side& side) {
        return side.favPos->text_PlayerPosition->GetText();
    }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    Match_Players_Slide* slide = nullptr;
};

TEST_F(MatchPlayersSlideTest, OneRowPerHomePlayerInMatchPositionOrder) {
    Squads(16, 18);
    auto& homePlayers = controller->HomeClub()->players;
    std::swap(homePlayers[0], homePlayers[5]); // the goalkeeper no longer first
    // Raised after the swap, so the order of the rows is worked out from the changed squad.
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    EXPECT_TRUE(slide->dataHasBeenFilled);
    // Home has 16 players and away 18, so the row count follows the home side: data indices 0 to
    // 15, with away players 16 and 17 left out.
    ASSERT_EQ(slide->scroller->listData.size(), 16u) << "the last two away players are not listed";
    EXPECT_EQ(slide->scroller->listData[0].homePlayer->matchPositionEnum, Position::GK);
    EXPECT_EQ(slide->scroller->listData[15].awayPlayer, controller->AwayClub()->players[15]);
    ASSERT_NE(RowAt(0), nullptr);
    EXPECT_EQ(Badge(RowAt(0)->home), "GK");
    EXPECT_EQ(RowAt(3)->cellRowIndex, 3);
}

TEST_F(MatchPlayersSlideTest, TheBatteryStepsDownWithTheEnergy) {
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    auto* row = RowAt(0);
    ASSERT_NE(row, nullptr);
    // Both sides of each boundary are listed: 85, 70, 50 and 30 still belong to the higher level,
    // while 84, 69, 49 and 29 fall to the next. The empty sprite is for exactly 0, as 0.5 is still
    // red. The table points into the row's own sprites, so the row must be checked for null first.
    const std::pair<double, const platform::SpritePtr*> cases[] = {
        {100, &row->batGreen}, {85, &row->batGreen},  {84, &row->batYellowGreen}, {70, &row->batYellowGreen},
        {69, &row->batYellow}, {50, &row->batYellow}, {49, &row->batOrange},      {30, &row->batOrange},
        {29, &row->batRed},    {0.5, &row->batRed},   {0, &row->batEmpty},
    };
    for (const auto& [energy, sprite] : cases)
        EXPECT_EQ(row->BatteryOf(energy), *sprite) << energy;
}

TEST_F(MatchPlayersSlideTest, EveryMarkShowsItsIconAndTheCountHoldsThemAll) {
    auto scorer = controller->HomeClub()->players[9];
    scorer->matchEvents =
        std::make_shared<std::vector<MatchIcon>>(std::vector{MatchIcon::GOAL, MatchIcon::YELLOW});
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    auto* row = RowAt(9);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->home.goal->ActiveSelf());
    EXPECT_TRUE(row->home.yellow->ActiveSelf());
    EXPECT_FALSE(row->home.red->ActiveSelf());
    // The count covers marks of both kinds, not goals alone: one GOAL and one YELLOW make "x2".
    EXPECT_EQ(row->home.goalCount->GetText(), "x2");
}

TEST_F(MatchPlayersSlideTest, TheConfuserOfOneSideScramblesTheOthersBadgesUntilItEnds) {
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    ASSERT_NE(RowAt(2), nullptr);
    // Entry i - 1 belongs to row i, so row 1 reads "OMR" and row 10 reads "MC". Row 0 has no entry
    // because the keeper is not scrambled.
    const std::string wrong[] = {"OMR", "F", "DML", "MC", "DR", "DC", "F", "DL", "DMC", "MC"};
    // HOME is the side that played the card, so the away badges change. No frame is stepped before
    // they are read: the rows must react within the event itself.
    controller->OnMatchCardEffectStart.Invoke(MatchCardType::QUANTUM_CONFUSER, MatchBarTeam::HOME);
    EXPECT_EQ(Badge(RowAt(0)->away), "GK") << "row 0 keeps its position";
    // Stops at the first row without a view, so a short viewport checks fewer rows instead of
    // failing on null.
    for (int i = 1; i <= 10 && RowAt(i); ++i)
        EXPECT_EQ(Badge(RowAt(i)->away), wrong[i - 1]) << i;
    EXPECT_EQ(Badge(RowAt(1)->home), "DL") << "the side that played it sees the truth";
    EXPECT_EQ(Badge(RowAt(11)->away), "SUB");

    // The home side's confuser is still running here. An away confuser would scramble the home
    // badges, so this event shows that the type of card is looked at and not just the side.
    controller->OnMatchCardEffectStart.Invoke(MatchCardType::CRYO_CUBE, MatchBarTeam::AWAY);
    EXPECT_EQ(Badge(RowAt(1)->home), "DL") << "only the confuser scrambles";
    // The end event names the same card and side as the start. Rows 1 and 2, which read "OMR" and
    // "F", must return to their true "DL" and "DC".
    controller->OnMatchCardEffectEnd.Invoke(MatchCardType::QUANTUM_CONFUSER, MatchBarTeam::HOME);
    EXPECT_EQ(Badge(RowAt(1)->away), "DL");
    EXPECT_EQ(Badge(RowAt(2)->away), "DC");
}

TEST_F(MatchPlayersSlideTest, AReusedRowKeepsOneSubscriptionToEachCardEffectEvent) {
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    const std::size_t rows = slide->scroller->myReportScroller->ActiveCellViews().size();
    ASSERT_GT(rows, 0u);
    EXPECT_EQ(controller->OnMatchCardEffectStart.Count(), rows);
    auto* row = RowAt(0);
    // Filling a row again must replace its subscriptions. If SetData only added, three more calls
    // would leave rows + 3 handlers, and each effect would run several times on this row.
    for (int i = 0; i < 3; ++i)
        row->SetData(slide->scroller->listData[0], controller);
    EXPECT_EQ(controller->OnMatchCardEffectStart.Count(), rows);
    EXPECT_EQ(controller->OnMatchCardEffectEnd.Count(), rows);
}

TEST_F(MatchPlayersSlideTest, AtFullTimeRatingsAndFieldPositionsShowAndTheRecordsDataWin) {
    auto sentOff = controller->HomeClub()->players[4];
    // Only the match position is cleared. The field position stays DR, and that is what the badge
    // falls back to once the match has ended.
    sentOff->matchPositionEnum = Position::NONE;
    sentOff->fieldPositionEnum = Position::DR;
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    // Sorted last: without a place on the pitch.
    ASSERT_EQ(slide->scroller->listData.back().homePlayer, sentOff);
    const int last = static_cast<int>(slide->scroller->listData.size()) - 1;
    auto* list = slide->scroller->myReportScroller;
    // The last row may lie outside the view, and only rows in view have a cell, so the list is
    // scrolled and stepped before RowAt.
    list->JumpToDataIndex(last);
    world.Step();
    ASSERT_NE(RowAt(last), nullptr);
    EXPECT_FALSE(RowAt(last)->home.favPos->GetSceneObject().ActiveSelf()) << "no place on the pitch";

    controller->postMatchData = PostMatch::GetPostMatch(Json{
        {"ratings", {{"home", {{"9010", 8.46}, {"9005", 6.0}}}, {"away", {{"9110", 5.4}}}}}, {"mom", 9110}});
    // Two sources disagree on purpose: player 9010 has 8.46 on the page and 7.2 in the match
    // record. The record holds no one else, so the 6.0 and 5.4 expected below can only come from
    // the page's data, which shows that the choice is made player by player.
    auto stored = std::make_shared<Match::PostMatchData>();
    stored->ratings = std::make_shared<Match::Ratings>();
    stored->ratings->home = std::make_shared<OrderedMap<std::string, float>>();
    stored->ratings->home->Add("9010", 7.2f);
    if (!controller->match->data)
        controller->match->data = std::make_shared<Match::MatchData>();
    controller->match->data->postMatch = stored;
    // The flag and both sets of data are in place before the event, so the slide finds them
    // complete when it handles the end of the match.
    controller->RunMatchEndCalled = true;
    controller->OnEndMatch.Invoke();
    world.Step();

    EXPECT_FLOAT_EQ(slide->holderContent->GetTransform().LocalPosition().y, 75);
    EXPECT_FLOAT_EQ(slide->scrollerContent->SizeDelta().y, 480);
    list->JumpToDataIndex(last);
    world.Step();
    auto* rowOf = RowAt(last);
    ASSERT_NE(rowOf, nullptr);
    EXPECT_TRUE(rowOf->home.favPos->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Badge(rowOf->home), "DR");
    EXPECT_FALSE(rowOf->home.bat->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(rowOf->home.rating->GetSceneObject().ActiveSelf());
    EXPECT_EQ(rowOf->home.rating->GetText(), "6.0");
    int scorer = 0;
    // The index is searched for because rows are sorted by position, not by id. The loop has no
    // bound and relies on 9010 being in the home squad.
    while (slide->scroller->listData[static_cast<std::size_t>(scorer)].homePlayer->id != 9010)
        ++scorer;
    list->JumpToDataIndex(scorer);
    world.Step();
    auto* scorerRow = RowAt(scorer);
    ASSERT_NE(scorerRow, nullptr);
    EXPECT_EQ(scorerRow->home.rating->GetText(), "7.2") << "the match record's rating wins";
    auto* momRow = RowAt(9);
    ASSERT_NE(momRow, nullptr);
    ASSERT_EQ(momRow->away.player->id, 9110);
    EXPECT_TRUE(momRow->away.mom->ActiveSelf()) << "the man of the match, on the away side";
    EXPECT_FALSE(momRow->home.mom->ActiveSelf());
    EXPECT_EQ(momRow->away.rating->GetText(), "5.4");
}

TEST_F(MatchPlayersSlideTest, TappingAnEmptyBotDoesNothing) {
    controller->AwayClub()->players[3]->isEmptyBot = true;
    controller->OnPlayerConditionsUpdated.Invoke();
    world.Step();
    auto* row = RowAt(3);
    ASSERT_NE(row, nullptr);
    // Taps are judged by whether a handler is set, not by clicking. A row holds two players, so
    // the bot's side must have none while the home side of the same row keeps its own.
    EXPECT_FALSE(static_cast<bool>(row->away.buttonComponent->OnButtonClick));
    EXPECT_TRUE(static_cast<bool>(row->home.buttonComponent->OnButtonClick));
}

} // namespace
} // namespace Quorvela::match_page_test
