// The cup page against the sample world's reply and variations of it: which bracket and columns each
// round of the club shows, the panels and messages, the rows' names and colours, and the switches
// between the two phases.
#include "tests/competitions/KnockOutScene.h"

#include "competitions/knockout/CupScheduleMatchCellView.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

// Tests build a reply with Cup(), hand it to OpenCup() and then read the slide's own members. The
// scene underneath supplies the clock, the spinner and the touches.
class CupScheduleTest : public KnockOutScene {
protected:
    // The changes are merged one level deep into the reply's data: a key given here replaces the
    // sample's whole value, and a null value is stored as null rather than removing the key.
    // Cup({}) passes a null Json, not an object, so the check skips the merge and the sample is
    // returned as it is.
    Json Cup(const Json& changes) {
        Json reply = WorldReply("tournament/get-cup.json");
        if (changes.is_object())
            reply["data"].update(changes);
        return reply;
    }
    // A null object counts as hidden, so a negative check also passes when the member was never
    // set.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    // A missing label gives a text no test expects, so the comparison fails with a readable
    // message instead of crashing.
    static std::string Text(platform::Text* label) { return label ? label->GetText() : "<none>"; }
};

TEST_F(CupScheduleTest, TheClubsRoundPicksTheViewAndItsColumns) {
    struct Case {
        Json changes;
        int view, anchor;
    };
    // Round numbers fall towards the final. In the first bracket 9 is column 0 and 6 is column 3.
    // The club's round goes in the middle of three visible columns where it can, so 6 would start
    // at 3 - 1 = 2, but four columns allow no start beyond 4 - 3 = 1. In the second bracket 1 is
    // column 4, which is capped at 5 - 3 = 2, and 0 ends at the same place.
    const Case cases[] = {
        {{{"club_last_round", 9}}, 1, 0},
        {{{"club_last_round", 8}}, 1, 0},
        {{{"club_last_round", 6}}, 1, 1},
        {{{"status", "phase_2"}, {"club_last_round", 5}}, 2, 0},
        {{{"status", "phase_2"}, {"club_last_round", 1}}, 2, 2},
        {{{"status", "phase_2"}, {"club_last_round", 0}}, 2, 2},
    };
    for (const Case& c : cases) {
        auto* cup = OpenCup(Cup(c.changes));
        ASSERT_NE(cup, nullptr);
        auto* view = ShownView(cup);
        EXPECT_EQ(view, c.view == 1 ? cup->knockoutView1 : cup->knockoutView2) << c.changes.dump();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->currentDivisionAnchor, c.anchor) << c.changes.dump();
        // The spinner is checked for each case because a path that shows its bracket but forgets
        // to stop loading would pass the checks above.
        EXPECT_FALSE(spinner->LoadingSpinnerIsActive()) << c.changes.dump();
    }
}

TEST_F(CupScheduleTest, PanelsAndMessagesInPlaceOfTheBracket) {
    struct Case {
        Json changes;
        // This is a localisation key, not the shown words: the check looks it up through the same
        // helper, so rewording a translation does not break the test.
        const char* text;
        bool back;
    };
    // Two kinds of case share the error label. The first two are proper states of the cup and
    // offer the back button; the other three are replies that cannot be drawn, and they show no
    // button. The last keeps the sample's status, so a missing round is enough on its own to drop
    // the bracket.
    const Case cases[] = {
        {{{"status", "not_qualified"}}, "Matches/NextMatch/CupWillStart_NextSeason", true},
        {{{"status", "not_drawn"}}, "Matches/NextMatch/WaitingForDraw", true},
        {{{"status", nullptr}}, "Game/Error/NoDataAvailable", false},
        {{{"status", "phase_3"}}, "Game/Error/NoDataAvailable", false},
        {{{"club_last_round", nullptr}}, "Game/Error/NoDataAvailable", false},
    };
    for (const Case& c : cases) {
        auto* cup = OpenCup(Cup(c.changes));
        ASSERT_NE(cup, nullptr);
        EXPECT_TRUE(Shown(&cup->errorLabel->GetSceneObject())) << c.changes.dump();
        EXPECT_EQ(Text(cup->errorLabel), LocalizeHelper::Get(c.text)) << c.changes.dump();
        EXPECT_EQ(Shown(&cup->backButton->GetSceneObject()), c.back) << c.changes.dump();
        EXPECT_EQ(ShownView(cup), nullptr) << c.changes.dump();
        EXPECT_FALSE(spinner->LoadingSpinnerIsActive()) << c.changes.dump();
    }
    // Outside a league, or waiting to enter one, the club sees the panel whatever the cup says.
    for (const char* status : {"not_entered", "pending"}) {
        auto* cup = OpenCup(Cup({{"league_status", status}}));
        ASSERT_NE(cup, nullptr);
        EXPECT_TRUE(Shown(cup->nullLeagueHolder)) << status;
        EXPECT_EQ(Text(cup->labelNullLeague), LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext3"));
        EXPECT_FALSE(Shown(cup->frameHolder)) << status;
    }
    // An unknown league status still shows the bracket, unlike an unknown cup status, which ends
    // in the error text above.
    auto* cup = OpenCup(Cup({{"league_status", "something_new"}}));
    ASSERT_NE(cup, nullptr);
    EXPECT_NE(ShownView(cup), nullptr);
}

TEST_F(CupScheduleTest, TheSeasonUpdateStopsTheViewSwitches) {
    auto* cup = OpenCup(Cup({{"season_update", true}}));
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(Shown(cup->suPendingObj));
    EXPECT_TRUE(cup->suPendingBool);
    // Calling the bracket's event directly stands for a swipe past its last column, so the test
    // depends on the cup's handler and not on touch distances. The second of clock time then gives
    // a wrongly started switch the chance to show itself.
    cup->knockoutView1->ScrollBeyondRightSide();
    world.Advance(1);
    EXPECT_FALSE(Shown(&cup->knockoutView2->GetSceneObject()));
    EXPECT_FALSE(spinner->LoadingSpinnerIsActive());
}

TEST_F(CupScheduleTest, RowsShowTheDrawAndTheScores) {
    Json reply = Cup({});
    // A level score colours the away side as the winner.
    reply["data"]["fixtures"]["9"]["1"].update({{"home_score", 2}, {"away_score", 2}});
    auto* cup = OpenCup(reply);
    ASSERT_NE(cup, nullptr);
    auto* round1 = cup->scrollerControllersView1[0];
    // Rows halve from round to round: 16, 8, 4, 2. The first size is asserted because rows 0 and 1
    // of this column are read below.
    ASSERT_EQ(round1->listOfCellData.size(), 16u);
    EXPECT_EQ(cup->scrollerControllersView1[1]->listOfCellData.size(), 8u);
    EXPECT_EQ(cup->scrollerControllersView1[2]->listOfCellData.size(), 4u);
    EXPECT_EQ(cup->scrollerControllersView1[3]->listOfCellData.size(), 2u);
    EXPECT_EQ(Text(cup->headersView1[1]), LocalizeHelper::Get("Tournaments/RoundNames/Round") + " 2");
    EXPECT_EQ(Text(cup->headersView2[4]), LocalizeHelper::Get("Tournaments/RoundNames/Final"));
    auto* list = List(cup->knockoutView1, 0);
    auto* own = dynamic_cast<CupScheduleMatchCellView*>(list->GetCellViewAtDataIndex(0));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Text(own->sides[0].name), "Dev Circuit");
    // Blue marks the club's own side and white its opponent; the result backgrounds are coloured
    // separately, by who won.
    EXPECT_EQ(own->sides[0].background->GetColor(), MainButtonDefinitions::colorBlue);
    EXPECT_EQ(own->sides[1].background->GetColor(), MainButtonDefinitions::colorWhite);
    EXPECT_EQ(own->clubBackgroundsResults[0]->GetColor(), UIColorPresets::GetColorF(ColorPresets::GREEN));
    auto* level = dynamic_cast<CupScheduleMatchCellView*>(list->GetCellViewAtDataIndex(1));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->clubBackgroundsResults[0]->GetColor(), UIColorPresets::GetColorF(ColorPresets::RED));
    EXPECT_EQ(level->clubBackgroundsResults[1]->GetColor(), UIColorPresets::GetColorF(ColorPresets::GREEN));
    // Round 3 of the phase is drawn as far as round 2 is played: its last matches wait for both sides.
    const auto& drawn = cup->scrollerControllersView1[2]->listOfCellData;
    EXPECT_TRUE(drawn[0].homeTeamPresent && drawn[0].awayTeamPresent);
    // Drawn and played are separate: both clubs are known here though no result exists yet.
    EXPECT_FALSE(drawn[0].matchHasBeenPlayed);
    EXPECT_FALSE(drawn[3].homeTeamPresent || drawn[3].awayTeamPresent);
    // Rounds the reply lacks get empty rows; the final has no arrow to a next round.
    EXPECT_FALSE(cup->scrollerControllersView1[3]->listOfCellData[0].hasIds);
}

TEST_F(CupScheduleTest, SwipingPastTheEndsSwitchesThePhases) {
    auto* cup = OpenCup(Cup({}));
    ASSERT_NE(cup, nullptr);
    auto* first = cup->knockoutView1;
    // One unit beyond the trigger distance is enough for a swipe, and the minus sign moves towards
    // later rounds.
    Swipe(first, -first->swipeTriggerDistance - 1);
    ASSERT_EQ(first->currentDivisionAnchor, 1);
    // Anchor 1 is already the last start for four columns with three in sight, so this second
    // swipe has no column left and raises the event that switches the phase.
    Swipe(first, -first->swipeTriggerDistance - 1);
    world.Advance(1);
    ASSERT_EQ(ShownView(cup), cup->knockoutView2);
    // A switch forward enters at the first column, not at the club's round as opening the page
    // would.
    EXPECT_EQ(cup->knockoutView2->currentDivisionAnchor, 0);
    EXPECT_EQ(cup->scrollerControllersView2[4]->listOfCellData.size(), 1u);
    EXPECT_FALSE(spinner->LoadingSpinnerIsActive());
    // Both phases are filled from the one reply; a second request here would mean that the switch
    // loads the cup again.
    EXPECT_EQ(Sent(Cup_Schedule_Slide::GET_CUP_CALL).size(), 1u);
    // Back past the second phase's first column: the first phase at its rounds 2 to 4.
    Swipe(cup->knockoutView2, cup->knockoutView2->swipeTriggerDistance + 1);
    world.Advance(1);
    ASSERT_EQ(ShownView(cup), first);
    EXPECT_EQ(first->currentDivisionAnchor, 1);
    // The bracket must be back at its resting place, since one that is active but still displaced
    // would pass the two checks above.
    EXPECT_FLOAT_EQ(first->GetSceneObject().GetTransform().LocalPosition().x, 0);
}

} // namespace
} // namespace Quorvela::testing_overlays
