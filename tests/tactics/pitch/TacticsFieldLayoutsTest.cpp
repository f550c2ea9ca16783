#include "tests/tactics/pitch/LineUpFixture.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

class TacticsFieldLayoutsTest : public LineUpFixture {
protected:
    void Squad(std::vector<PlayerPtr> players) {
        list->players = players;
        field->InitField(players, false);
        world.Step();
        field->alteringFieldPresent = true;
    }
};

TEST_F(TacticsFieldLayoutsTest, AFourFourTwoWithTwoMidfieldersFillsTheCentreLast) {
    Squad({Skilled(1, Type::goalkeeper, 10, 10, 20, 80), Skilled(11, Type::defender, 20, 30, 70, 5),
           Skilled(12, Type::defender, 20, 30, 69, 5), Skilled(13, Type::defender, 20, 30, 68, 5),
           Skilled(14, Type::defender, 20, 30, 67, 5), Skilled(21, Type::midfielder, 30, 75, 40, 5),
           Skilled(22, Type::midfielder, 30, 74, 40, 5), Skilled(31, Type::attacker, 80, 40, 20, 5),
           Skilled(32, Type::attacker, 79, 40, 20, 5), Skilled(41, Type::attacker, 65, 60, 45, 5),
           Skilled(42, Type::attacker, 64, 59, 45, 5)});
    field->StartTask(field->SetLayout1());
    EXPECT_EQ(Occupant(P::GK), 1);
    world.Step();
    EXPECT_EQ(Occupant(P::ML), 21);
    EXPECT_FALSE(Slot(P::MR)->boxSet);
    world.Step();
    EXPECT_EQ(Occupant(P::MR), 22);
    EXPECT_EQ(field->sortedMidCount, 2);
    world.Step(2);
    EXPECT_EQ(field->midPositionsUnfilled, (std::vector<P>{P::MCL, P::MCR}));
    EXPECT_FALSE(Slot(P::MCL)->boxSet);
    // The defence and attack lines, then five empty steps, then the final step.
    world.Step(6);
    EXPECT_EQ(Occupant(P::DR), 11);
    EXPECT_EQ(Occupant(P::FCR), 31);
    EXPECT_FALSE(Slot(P::MCL)->boxSet);
    world.Step(5);
    EXPECT_FALSE(Slot(P::MCL)->boxSet);
    EXPECT_TRUE(field->alteringFieldPresent);
    world.Step();
    EXPECT_EQ(Occupant(P::MCL), 41);
    EXPECT_EQ(Occupant(P::MCR), 42);
    EXPECT_FALSE(field->alteringFieldPresent);
    EXPECT_TRUE(field->setLineUpOnDisable);
}

TEST_F(TacticsFieldLayoutsTest, TheBenchTakesTypesFirstAndOnlyStrictlyBetterPlayersAfter) {
    Squad({Skilled(21, Type::midfielder, 30, 75, 40, 5), Skilled(22, Type::midfielder, 30, 74, 40, 5),
           Skilled(23, Type::midfielder, 30, 73, 40, 5), Skilled(31, Type::attacker, 80, 40, 20, 5),
           Skilled(32, Type::attacker, 79, 40, 20, 5), Skilled(42, Type::attacker, 20, 10, 50, 5)});
    // No free defender: the second bench place stays empty by type and takes the best defence sum.
    field->PlaceSubs();
    // The bench's goal takes anyone: the first of the list, as no one ranks as a keeper.
    EXPECT_EQ(Occupant(P::SUB1), 21);
    EXPECT_EQ(Occupant(P::SUB2), 42);
    EXPECT_EQ(Occupant(P::SUB3), 22);
    EXPECT_EQ(Occupant(P::SUB4), 23);
    EXPECT_EQ(Occupant(P::SUB5), 31);

    // An equal defence sum does not replace the occupant; a higher one does.
    Rebuild();
    auto occupant = Skilled(51, Type::defender, 10, 10, 40, 5);
    auto equal = Skilled(52, Type::defender, 10, 10, 40, 5);
    // The other bench places are held by players no free player beats.
    std::vector<PlayerPtr> squad = {occupant, equal};
    for (P position : {P::SUB3, P::SUB4, P::SUB5})
        squad.push_back(Skilled(60 + static_cast<int>(position), Type::midfielder, 90, 90, 5, 5));
    Squad(squad);
    field->SetPlayerFieldBox(Slot(P::SUB2), occupant, true, false);
    for (std::size_t i = 2; i < squad.size(); ++i)
        field->SetPlayerFieldBox(Slot(static_cast<P>(static_cast<int>(P::SUB3) + static_cast<int>(i) - 2)),
                                 squad[i], true, false);
    field->PlaceSubsNoLimit();
    EXPECT_EQ(Occupant(P::SUB2), 51);
    equal->skillSum->defense = 41;
    field->PlaceSubsNoLimit();
    EXPECT_EQ(Occupant(P::SUB2), 52);
    EXPECT_EQ(occupant->fieldPositionEnum, P::NONE);
    EXPECT_FALSE(occupant->onField);
}

} // namespace
} // namespace Quorvela::tactics_test
