/*
 * Checks how players are spread over the places of a 4-4-2, from the sorting keys that rank one
 * player to complete fills of pitch and bench. LineUp turns the filled slots into a map from
 * position to player id, and most fills are compared with BestFourFourTwo after a test has written
 * its own differences into it. Later tests cover too few players, a refresh during a running fill,
 * the fade before the clear and the counters kept by the keys.
 */
#include "tests/tactics/pitch/LineUpFixture.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

class TacticsFieldAutoFillTest : public LineUpFixture {
protected:
    // An empty slot is missing from the map instead of appearing with id 0, so the map's size is
    // the number of players placed.
    std::map<P, std::int64_t> LineUp() const {
        std::map<P, std::int64_t> lineUp;
        for (auto* slot : field->fieldPositions)
            if (slot->boxSet)
                lineUp[slot->GetBoxPosition()] = Occupant(slot->GetBoxPosition());
        return lineUp;
    }
    // Ids tell the declared type: 1 and 2 are keepers, 11 to 15 defenders, 21 to 26 midfielders,
    // 31 to 33 forwards. The bench takes one keeper, one defender, two midfielders and one
    // forward, so sixteen players fill sixteen places exactly.
    static std::map<P, std::int64_t> BestFourFourTwo() {
        return {{P::GK, 1},    {P::DL, 11},   {P::DCL, 12},  {P::DCR, 13}, {P::DR, 14},  {P::ML, 21},
                {P::MCL, 22},  {P::MCR, 23},  {P::MR, 24},   {P::FCL, 31}, {P::FCR, 32}, {P::SUB1, 2},
                {P::SUB2, 15}, {P::SUB3, 25}, {P::SUB4, 26}, {P::SUB5, 33}};
    }
};

TEST(TacticsFieldKeys, FollowTheExactComparisons) {
    struct Row {
        const char* what;
        int a, m, d, g;
        int gk, def, mid, forward, defLeft, midLeft, forLeft;
    };
    // In each row exactly one of def, mid and forward is non-zero; ties go to attack first, then
    // to midfield. The keeper key stands apart from these three: the first row scores 80 as keeper
    // and 90 as defender at once. The left-over keys give the plain sum of their line, but never
    // less than 0.
    const Row rows[] = {
        {"keeper", 10, 20, 90, 80, 80, 90, 0, 0, 90, 20, 10},
        {"keeper level with midfield is no keeper", 10, 80, 5, 80, 0, 0, 80, 0, 5, 80, 10},
        {"midfield level with defence is midfield", 20, 60, 60, 0, 0, 0, 60, 0, 60, 60, 20},
        {"attack level with midfield is attack", 60, 60, 30, 0, 0, 0, 0, 60, 30, 60, 60},
        {"attack level with defence is attack", 50, 20, 50, 0, 0, 0, 0, 50, 50, 20, 50},
        {"defender", 20, 30, 70, 5, 0, 70, 0, 0, 70, 30, 20},
        {"negative sums give nothing left over", -5, -3, -4, -10, 0, 0, -3, 0, 0, 0, 0},
        {"all equal is attack", 40, 40, 40, 40, 0, 0, 0, 40, 40, 40, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Declared a midfielder in each row, so the results show that the keys go by the sums and
        // not by the type.
        auto player = Skilled(1, Type::midfielder, row.a, row.m, row.d, row.g);
        EXPECT_EQ(TacticsField::SortGk(*player), row.gk);
        EXPECT_EQ(TacticsField::SortDef(*player), row.def);
        EXPECT_EQ(TacticsField::SortMid(*player), row.mid);
        EXPECT_EQ(TacticsField::SortFor(*player), row.forward);
        EXPECT_EQ(TacticsField::SortDefLeftOver(*player), row.defLeft);
        EXPECT_EQ(TacticsField::SortMidLeftOver(*player), row.midLeft);
        EXPECT_EQ(TacticsField::SortForLeftOver(*player), row.forLeft);
    }
    // One condition changes at a time: unfit, then fit, then fit but already on the field. Only
    // the middle state is available.
    auto injured = Skilled(2, Type::attacker, 50, 0, 0, 0, false);
    EXPECT_FALSE(TacticsField::SortedIsAvailable(*injured));
    injured->status->isFit = true;
    EXPECT_TRUE(TacticsField::SortedIsAvailable(*injured));
    injured->onField = true;
    EXPECT_FALSE(TacticsField::SortedIsAvailable(*injured));
}

TEST_F(TacticsFieldAutoFillTest, TheBestLineUpTakesEachLineFromItsOwnType) {
    Fill(TypedSquad(), Formation442(), {}, true);
    EXPECT_EQ(LineUp(), BestFourFourTwo());
    EXPECT_TRUE(field->refreshComplete);
    EXPECT_FALSE(field->alteringFieldPresent);
    // Set-up and the fill each raise one field change.
    EXPECT_EQ(fieldChanges, 2);
    // Counts the starred tokens over pitch and bench; which players carry a star is left open.
    int stars = 0;
    for (auto* slot : field->fieldPositions)
        stars += slot->boxSet && slot->playerbox->starPlayerStar->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(stars, 3);
    // The tokens fly back to their rest places.
    world.Advance(0.5);
    // Rest places differ: the slot's origin on the pitch, 10 units higher on the bench.
    EXPECT_EQ(Slot(P::DL)->playerbox->GetTransform().LocalPosition(), (platform::Vec3{0, 0, 0}));
    EXPECT_EQ(Slot(P::SUB2)->playerbox->GetTransform().LocalPosition(), (platform::Vec3{0, 10, 0}));
    EXPECT_FLOAT_EQ(field->fieldInner->Alpha(), 1);
}

TEST_F(TacticsFieldAutoFillTest, ABestKeeperTypedAsDefenderWaitsForTheSecondPass) {
    auto squad = TypedSquad();
    // The best keeper by skill is declared a defender and is the best defender too: the first pass
    // defers the goal and puts him at left-back; the second pass gives the goal to the one player left.
    squad[0]->type_simplified = Type::defender;
    squad[0]->skillSum->defense = 90;
    Fill(squad, Formation442(), {}, true);
    auto expected = BestFourFourTwo();
    // With a defence of 90, player 1 ranks above 11 to 14, so each of them moves one place along
    // and 14 drops to the bench. That leaves 15 as the one without a place. Keeper 2 stays on
    // SUB1, as in the best line-up.
    expected[P::GK] = 15;
    expected[P::DL] = 1;
    expected[P::DCL] = 11;
    expected[P::DCR] = 12;
    expected[P::DR] = 13;
    expected[P::SUB2] = 14;
    EXPECT_EQ(LineUp(), expected);
}

TEST_F(TacticsFieldAutoFillTest, StoredLineUpsKeepTheirPlacesWhateverHappened) {
    struct Row {
        const char* what;
        std::vector<std::int64_t> ids;
        std::function<void(std::vector<PlayerPtr>&)> change;
        std::map<P, std::int64_t> expected; // the slots that differ from the best line-up
    };
    // The best line-up in slot order with the two keepers swapped and two midfielders turned around.
    const std::vector<std::int64_t> stored = {2, 11, 12, 13, 14, 22, 21, 23, 24, 31, 32, 1, 15, 25, 26, 33};
    // The short list names only the eleven on the pitch, and the automatic choice arrives at the
    // same bench. In the last row 31 keeps FCL, and his second entry frees FCR for 32, the only
    // player no longer listed.
    const Row rows[] = {
        {"as stored", stored, [](auto&) {}, {{P::GK, 2}, {P::SUB1, 1}, {P::ML, 22}, {P::MCL, 21}}},
        {"an injured player still stands where he was stored",
         stored,
         [](auto& squad) { squad[2]->status->isFit = false; },
         {{P::GK, 2}, {P::SUB1, 1}, {P::ML, 22}, {P::MCL, 21}}},
        {"a player who left gives his place to the automatic choice",
         stored,
         [](auto& squad) {
             squad.erase(squad.begin() + 3); // defender 12
             // Sixteen players again for sixteen places: 16 is the only one without a stored
             // place, so he gets the gap 12 left at DCL.
             squad.push_back(Skilled(16, Type::defender, 20, 30, 50, 5));
         },
         {{P::GK, 2}, {P::SUB1, 1}, {P::ML, 22}, {P::MCL, 21}, {P::DCL, 16}}},
        {"a short list leaves its missing places to the automatic choice",
         {2, 11, 12, 13, 14, 22, 21, 23, 24, 31, 32},
         [](auto&) {},
         {{P::GK, 2}, {P::SUB1, 1}, {P::ML, 22}, {P::MCL, 21}}},
        {"an id listed twice is placed once",
         {2, 11, 12, 13, 14, 22, 21, 23, 24, 31, 31, 1, 15, 25, 26, 33},
         [](auto&) {},
         {{P::GK, 2}, {P::SUB1, 1}, {P::ML, 22}, {P::MCL, 21}, {P::FCR, 32}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The changes edit the players themselves, so each row gets a rebuilt field, an empty list
        // and a new squad.
        Rebuild();
        list->players.clear();
        auto squad = TypedSquad();
        row.change(squad);
        Fill(squad, Formation442(), row.ids, false);
        auto expected = BestFourFourTwo();
        for (auto [position, id] : row.expected) {
            if (id == 0)
                expected.erase(position);
            else
                expected[position] = id;
        }
        EXPECT_EQ(LineUp(), expected);
    }
}

TEST_F(TacticsFieldAutoFillTest, FewerEligiblePlayersThanPlacesLeaveTheLastDeferredPlacesEmpty) {
    auto squad = TypedSquad();
    // A keeper, three midfielders and a forward are unfit: eleven can play.
    for (std::int64_t id : {2, 24, 25, 26, 33})
        for (auto& player : squad)
            if (player->id == id)
                player->status->isFit = false;
    // Left are keeper 1, five defenders, midfielders 21 to 23 and forwards 31 and 32. Ten of them
    // stand on the pitch and one sits on the bench.
    Fill(squad, Formation442(), {}, true);
    auto lineUp = LineUp();
    // The right midfielder and the bench's goal find no player of their type and wait; the bench's
    // defence takes the last free defender first, so the waiting places stay empty.
    EXPECT_EQ(lineUp.size(), 11u);
    EXPECT_EQ(lineUp[P::SUB2], 15);
    for (P empty : {P::MR, P::SUB1, P::SUB3, P::SUB4, P::SUB5})
        EXPECT_EQ(lineUp.count(empty), 0u) << MatchPlayer::FieldPositionText(empty);
    EXPECT_FALSE(world.Logged(""));
}

TEST_F(TacticsFieldAutoFillTest, ASecondRefreshDuringAFillIsIgnored) {
    list->players = TypedSquad();
    field->InitField(list->players, false);
    field->tacticsPresetPositions = Formation442();
    field->tacticsPresetUseBest = true;
    field->RefreshField();
    // Stops inside the running fill, when the field is marked as changing and not yet complete.
    world.Advance(0.2);
    EXPECT_FALSE(field->refreshComplete);
    EXPECT_TRUE(field->alteringFieldPresent);
    field->RefreshField();
    world.Advance(0.6);
    // One change from the set-up and one from the first fill; a second fill would have made it
    // three.
    EXPECT_EQ(fieldChanges, 2);
    EXPECT_EQ(list->GetOnFieldCount(), 11);
    // Leaves time for a late second line-up to show itself before counting.
    world.Advance(2);
    EXPECT_EQ(LineUps(kFullLineUp).size(), 1u);
}

TEST_F(TacticsFieldAutoFillTest, TheTokensLeaveAndThePitchFadesBeforeTheClear) {
    Fill(TypedSquad(), Formation442(), {}, true);
    world.Advance(1);
    auto* token = Slot(P::DL)->playerbox;
    field->RefreshField();
    world.Advance(0.2);
    // At 0.2 s the token is already more than 100 units to the left while the pitch is still
    // opaque. The whole fade falls within the next 0.08 s.
    EXPECT_LT(token->GetTransform().LocalPosition().x, -100);
    EXPECT_FLOAT_EQ(field->fieldInner->Alpha(), 1);
    world.Advance(0.08);
    EXPECT_FLOAT_EQ(field->fieldInner->Alpha(), 0);
    EXPECT_FLOAT_EQ(field->fieldBench->Alpha(), 0);
}

TEST_F(TacticsFieldAutoFillTest, CountersGrowOncePerPlayerForEveryEvaluation) {
    auto squad = TypedSquad();
    list->players = squad;
    field->InitField(squad, false);
    // One reorder evaluates the defence and midfield keys once per player: the five defenders and two
    // keepers lead by defence, the six midfielders by midfield.
    field->SaveFieldRefresh();
    EXPECT_EQ(field->sortedDefCount, 7);
    EXPECT_EQ(field->sortedMidCount, 6);
    // The three forwards lead in neither defence nor midfield and the reorder does not evaluate
    // the attack key, so 7 + 6 covers thirteen of the sixteen players.
    EXPECT_EQ(field->sortedForCount, 0);
    field->SaveFieldRefresh();
    // The counters are running totals that are not reset between reorders: 7 + 7 and 6 + 6.
    EXPECT_EQ(field->sortedDefCount, 14);
    EXPECT_EQ(field->sortedMidCount, 12);
}

} // namespace
} // namespace Quorvela::tactics_test
