/*
 * Moves and removes players on a field that already holds a line-up, then checks that slots,
 * players, callbacks and requests agree. A test sets up the squad, makes one change, runs a frame
 * or two and reads what was sent through Moves(). Several tests rest on one limit: with eleven
 * starters, a player who is not one of them can reach the pitch by taking an occupied slot but not
 * an empty one. The rest covers how slots are shown, coloured and clicked.
 */
#include "tests/tactics/pitch/PitchFixture.h"

#include "ui/visuals/MaterialProperties.h"

#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

// Adds nothing to the shared fixture and just gives these tests a suite of their own.
class TacticsFieldPlacementTest : public PitchFixture {};

// One manual move and everything it leaves behind: slots, flags, the event and the request.
TEST_F(TacticsFieldPlacementTest, MovesUnderTheSwapAndLimitRules) {
    // One move and the state expected after it. Ids 31, 21 and 22 serve as a player outside the
    // line-up and the substitutes on sub1 and sub2.
    struct Row {
        const char* what;
        bool tenStarters;
        // Goes both to Init() and to the move itself.
        bool live;
        std::int64_t mover;
        P target;
        std::string moverAfter;     // the mover's position text afterwards
        std::int64_t displaced;     // 0: nobody had to give up the slot
        // An empty text means that the displaced player has left the field altogether, bench
        // included.
        std::string displacedAfter; // its position text afterwards
        int startersAfter;
        // Outside live play a refused move still raises the event. In live play it does not.
        bool eventRaised;
        std::vector<Fields> request; // empty: nothing sent
    };
    // A mover who already has a slot swaps: 22 goes from sub2 to mcl and 7 gets sub2. A mover from
    // outside has no slot to give, so 31 on dcl sends 3 off the field. A refused move still sends
    // a request, carrying the position the mover keeps: 21 aims at dc and "sub1" is sent. Live
    // moves send nothing.
    const Row rows[] = {
        {"list player onto an occupied pitch slot",
         false,
         false,
         31,
         P::DCL,
         "dcl",
         3,
         "",
         11,
         true,
         {{{"player1_id", "31"}, {"player1_pos", "dcl"}, {"player2_id", "3"}, {"player2_pos", ""}}}},
        {"substitute onto an occupied pitch slot swaps",
         false,
         false,
         22,
         P::MCL,
         "mcl",
         7,
         "sub2",
         11,
         true,
         {{{"player1_id", "22"}, {"player1_pos", "mcl"}, {"player2_id", "7"}, {"player2_pos", "sub2"}}}},
        {"list player onto an occupied bench slot",
         false,
         false,
         31,
         P::SUB1,
         "sub1",
         21,
         "",
         11,
         true,
         {{{"player1_id", "31"}, {"player1_pos", "sub1"}, {"player2_id", "21"}, {"player2_pos", ""}}}},
        {"two starters swap",
         false,
         false,
         2,
         P::DR,
         "dr",
         5,
         "dl",
         11,
         true,
         {{{"player1_id", "2"}, {"player1_pos", "dr"}, {"player2_id", "5"}, {"player2_pos", "dl"}}}},
        {"starter onto an empty bench slot with 11 starters",
         false,
         false,
         6,
         P::SUB4,
         "sub4",
         0,
         "",
         10,
         true,
         {{{"player1_id", "6"}, {"player1_pos", "sub4"}}}},
        {"starter onto an empty pitch slot",
         false,
         false,
         3,
         P::DC,
         "dc",
         0,
         "",
         11,
         true,
         {{{"player1_id", "3"}, {"player1_pos", "dc"}}}},
        {"substitute onto an empty pitch slot with 11 starters is refused",
         false,
         false,
         21,
         P::DC,
         "sub1",
         0,
         "",
         11,
         true,
         {{{"player1_id", "21"}, {"player1_pos", "sub1"}}}},
        {"list player onto an empty pitch slot with 11 starters is refused",
         false,
         false,
         31,
         P::DC,
         "",
         0,
         "",
         11,
         true,
         {{{"player1_id", "31"}, {"player1_pos", ""}}}},
        {"substitute onto an empty pitch slot with 10 starters",
         true,
         false,
         21,
         P::DC,
         "dc",
         0,
         "",
         11,
         true,
         {{{"player1_id", "21"}, {"player1_pos", "dc"}}}},
        {"live: substitute onto an occupied pitch slot swaps, nothing sent",
         false,
         true,
         22,
         P::MCL,
         "mcl",
         7,
         "sub2",
         11,
         true,
         {}},
        {"live: a refused move is no substitution", false, true, 21, P::DC, "sub1", 0, "", 11, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Rebuild();
        Init(Squad(row.tenStarters), row.live);
        // Read after Init(), so changes raised by the set-up don't count.
        const int changesBefore = fieldChanges;
        std::vector<std::pair<std::int64_t, std::int64_t>> events;
        field->OnPlayerChange = [&](PlayerPtr p1, PlayerPtr p2) {
            // A missing second player is recorded as 0, which matches the displaced id of rows
            // where nobody gives up a slot.
            events.push_back({p1->id, p2 ? p2->id : 0});
        };

        field->SetPlayerFieldBox(Slot(row.target), Player(row.mover), false, row.live);
        world.Step(2);

        EXPECT_EQ(Player(row.mover)->fieldPosition, row.moverAfter);
        EXPECT_EQ(Player(row.mover)->onField, !row.moverAfter.empty());
        // A refused player from outside the line-up ends with an empty text and has no slot to
        // look up.
        if (!row.moverAfter.empty()) {
            EXPECT_EQ(Occupant(MatchPlayer::ParseFieldPosition(row.moverAfter)), row.mover);
        }
        if (row.displaced) {
            EXPECT_EQ(Player(row.displaced)->fieldPosition, row.displacedAfter);
            EXPECT_EQ(Player(row.displaced)->onField, !row.displacedAfter.empty());
            EXPECT_EQ(Player(row.displaced)->fieldPositionEnum,
                      row.displacedAfter.empty() ? P::NONE
                                                 : MatchPlayer::ParseFieldPosition(row.displacedAfter));
        }
        // Counts starters without the bench, so moving 6 from the pitch to sub4 lowers it from 11
        // to 10.
        EXPECT_EQ(list->GetOnFieldCount(), row.startersAfter);
        if (row.eventRaised)
            EXPECT_EQ(events,
                      (std::vector<std::pair<std::int64_t, std::int64_t>>{{row.mover, row.displaced}}));
        else
            EXPECT_TRUE(events.empty());
        EXPECT_EQ(Moves(), row.request);
        // A move raises exactly one field change, whether it swaps, is refused or is made live.
        EXPECT_EQ(fieldChanges, changesBefore + 1);
        // Every slot holds exactly the player that says it stands there.
        for (auto* slot : field->fieldPositions) {
            // Checks the link from the slot's side. The lines above checked it from the player's
            // side, so a stale entry in either direction is caught.
            EXPECT_EQ(slot->boxSet, slot->playerbox != nullptr);
            if (auto player = slot->Player()) {
                EXPECT_TRUE(player->onField);
                EXPECT_EQ(player->fieldPositionEnum, slot->GetBoxPosition());
            }
        }
    }
}

// Covers a player's own slot, a null player and a null slot. None of them sends a request.
TEST_F(TacticsFieldPlacementTest, DroppingAPlayerOnItsOwnSlotOrNothingDoesNothing) {
    Init(Squad());
    field->SetPlayerFieldBox(Slot(P::DCL), Player(3), false, false);
    field->SetPlayerFieldBox(Slot(P::DCL), nullptr, false, false);
    field->SetPlayerFieldBox(nullptr, Player(3), false, false);
    world.Step();
    EXPECT_TRUE(Moves().empty());
    // Still there after the call with a null player, so null is not a way to empty a slot.
    EXPECT_EQ(Occupant(P::DCL), 3);
}

TEST_F(TacticsFieldPlacementTest, TokensAreScaledAndPlacedByKindOfSlot) {
    Init(Squad());
    auto& pitchToken = Slot(P::GK)->playerbox->GetTransform();
    EXPECT_FLOAT_EQ(pitchToken.LocalScale().x, 0.55f);
    EXPECT_EQ(pitchToken.LocalPosition(), (platform::Vec3{0, 0, 0}));
    auto& benchToken = Slot(P::SUB1)->playerbox->GetTransform();
    EXPECT_FLOAT_EQ(benchToken.LocalScale().y, 0.6f);
    // A bench token is not just larger than a pitch token, it also sits 10 units above the centre
    // of its slot.
    EXPECT_EQ(benchToken.LocalPosition(), (platform::Vec3{0, 10, 0}));
}

TEST_F(TacticsFieldPlacementTest, RemovalSendsAnEmptyPositionUnlessToldNotTo) {
    Init(Squad());
    const int before = fieldChanges;
    int playerChanges = 0;
    // Counts calls to show that a removal is not reported as a player change, although it does
    // raise a field change.
    field->OnPlayerChange = [&](PlayerPtr, PlayerPtr) { ++playerChanges; };
    field->RemovePlayerFromField(Player(7), false);
    world.Step();
    EXPECT_EQ(Moves(), (std::vector<Fields>{{{"player1_id", "7"}, {"player1_pos", ""}}}));
    // The player and the slot hold the position separately, so both sides must be cleared.
    EXPECT_FALSE(Player(7)->onField);
    EXPECT_EQ(Player(7)->fieldPositionEnum, P::NONE);
    EXPECT_FALSE(Slot(P::MCL)->boxSet);
    EXPECT_EQ(fieldChanges, before + 1);
    EXPECT_EQ(playerChanges, 0);

    // Drops the request of the first removal, so an empty list below speaks for the second one
    // alone.
    http->ClearRequests();
    // The second removal runs with this flag set and with the silent argument. The slot is emptied
    // as before, but neither a request nor a field change follows.
    field->alteringFieldPresent = true;
    field->RemovePlayerFromField(Player(8), true);
    world.Step();
    EXPECT_TRUE(Moves().empty());
    EXPECT_FALSE(Slot(P::MCR)->boxSet);
    EXPECT_EQ(fieldChanges, before + 1);
}

TEST_F(TacticsFieldPlacementTest, RemovingABrutalStarterSwitchesOffOnlyItsZone) {
    auto players = Squad();
    // Index 2 is the player with id 3 and index 12 the one with id 22, as the removals below use
    // them.
    players[2]->Personality->type = Player::PersonalityType::BRUTAL;  // dcl
    players[12]->Personality->type = Player::PersonalityType::BRUTAL; // sub2
    Init(players);
    // Both keywords are enabled by hand, so that the removals have something to switch off.
    field->brutMat->EnableKeyword("_DCL_ON");
    field->brutMat->EnableKeyword("_SUB2_ON");
    field->RemovePlayerFromField(Player(22), true);
    // A substitute's keyword is left alone even though he is brutal; the removal of a starter
    // clears his.
    EXPECT_TRUE(field->brutMat->IsKeywordEnabled("_SUB2_ON"));
    field->RemovePlayerFromField(Player(3), true);
    EXPECT_FALSE(field->brutMat->IsKeywordEnabled("_DCL_ON"));
    EXPECT_FALSE(world.Logged("_DCL_ON", platform::LogLevel::Info)) << "a diagnostic line, debug builds only";
}

TEST_F(TacticsFieldPlacementTest, ShowPositionsHidesEmptyPitchSlotsOnlyForANewStarterAtEleven) {
    struct Row {
        int onField;
        bool alreadyOnfield;
        bool emptyPitchShown;
    };
    // An empty pitch slot is hidden in the first row, where a twelfth starter would be needed.
    // With ten starters there is room, and a player already on the field does not raise the count.
    for (const Row row : {Row{11, false, false}, Row{10, false, true}, Row{11, true, true}}) {
        SCOPED_TRACE(testing::Message() << row.onField << " " << row.alreadyOnfield);
        Rebuild();
        Init(Squad());
        // Hides the empty slots first, so a slot found active below was really switched on by
        // ShowPositions().
        field->HideUnusedFieldPositionsBoxes();
        field->ShowPositions(row.onField, row.alreadyOnfield);
        EXPECT_EQ(Slot(P::DC)->GetSceneObject().ActiveSelf(), row.emptyPitchShown);
        EXPECT_EQ(Slot(P::DC)->positionHighlight->GetSceneObject().ActiveSelf(), row.emptyPitchShown);
        EXPECT_TRUE(Slot(P::SUB5)->GetSceneObject().ActiveSelf());
        EXPECT_TRUE(Slot(P::DCL)->positionHighlight->GetSceneObject().ActiveSelf());
    }
    // Works on the field of the last row: the empty bench slot disappears, while an occupied slot
    // stays and loses just its highlight.
    field->HideUnusedFieldPositionsBoxes();
    EXPECT_FALSE(Slot(P::SUB5)->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Slot(P::DCL)->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Slot(P::DCL)->positionHighlight->GetSceneObject().ActiveSelf());
}

TEST_F(TacticsFieldPlacementTest, HighlightsFollowThePositionChart) {
    Init(Squad());
    auto defender = Player(31);
    // The colours depend on this type, so it is set by hand.
    defender->type_simplified = Player::PlayerTypeSimplified::defender;
    field->ColorForPlayerPositions(defender, Slot(P::DL));
    auto colour = [&](P position) { return Slot(position)->positionHighlight->GetColor(); };
    // For a defender the colours go from green in defence over yellow and orange to red in attack.
    // The bench is yellow.
    EXPECT_EQ(colour(P::DC), UIColorPresets::GetColorF(ColorPresets::GREEN));
    EXPECT_EQ(colour(P::DMCL), UIColorPresets::GetColorF(ColorPresets::YELLOW));
    EXPECT_EQ(colour(P::MC), UIColorPresets::GetColorF(ColorPresets::ORANGE));
    EXPECT_EQ(colour(P::FC), UIColorPresets::GetColorF(ColorPresets::RED));
    EXPECT_EQ(colour(P::SUB1), UIColorPresets::GetColorF(ColorPresets::YELLOW));
    // The slot passed in is marked as selected, with white and its own sprite in place of a chart
    // colour. Player 31 does not stand there, so it is the argument that counts.
    EXPECT_EQ(colour(P::DL), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(Slot(P::DL)->positionHighlight->GetSprite(), Slot(P::DL)->selectedHighLight);
    // Returns the selected slot to the common orange as well.
    field->ColorAllHighlightsNormal();
    EXPECT_EQ(colour(P::DL), UIColorPresets::GetColorF(ColorPresets::ORANGE));
}

TEST_F(TacticsFieldPlacementTest, ASlotClickReachesTheHost) {
    Init(Squad());
    std::vector<P> clicked;
    field->OnPositionClickedOnField = [&](FieldPositionBox* slot) {
        clicked.push_back(slot->GetBoxPosition());
    };
    std::vector<std::int64_t> reported;
    // A second way to hear of clicks, which reports the player instead of the slot. DC is empty,
    // so its click arrives with a null player, recorded as 0.
    field->AssignCallbackToPlayerPositions([&](PlayerPtr p) { reported.push_back(p ? p->id : 0); });
    Slot(P::GK)->GetSceneObject().GetComponent<platform::Button>()->Click();
    Slot(P::DC)->GetSceneObject().GetComponent<platform::Button>()->Click();
    EXPECT_EQ(clicked, (std::vector<P>{P::GK, P::DC}));
    EXPECT_EQ(reported, (std::vector<std::int64_t>{1, 0}));
}

} // namespace
} // namespace Quorvela::tactics_test
