/*
 * Checks when a filled pitch sends its line-up and what the form then holds. The shared helper
 * runs a best 4-4-2 fill to its end on the fixture's simulated clock, and the tests that use it
 * then move that clock on and read the recorded requests. A save goes out about 1.5 seconds after
 * a fill, so a test has to let that time pass, or disable the pitch, before it looks for a
 * request. The squad and the static tutorial state are set before the fill, because they decide
 * the form's fields and its path.
 */
#include "tests/tactics/pitch/LineUpFixture.h"

#include "session/TutorialManager.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

class TacticsFieldSaveTest : public LineUpFixture {
protected:
    // Starts a best 4-4-2 fill and runs frames until it has ended; answers the clock time then.
    double FillToTheEnd() {
        // Only an empty list is filled here, so a test that has already put its own squad on the
        // pitch keeps it, and a second fill works on the same players.
        if (list->players.empty()) {
            list->players = TypedSquad();
            field->InitField(list->players, false);
        }
        field->tacticsPresetPositions = Formation442();
        field->tacticsPresetUseBest = true;
        field->RefreshField();
        while (!field->refreshComplete)
            world.Step();
        return platform::Time::TimeSinceStart();
    }
    static constexpr double kFrame = 1.0 / 30;
};

TEST_F(TacticsFieldSaveTest, FillsOneSecondApartGiveOneSaveAfterTheSecond) {
    FillToTheEnd();
    world.Advance(1.0 - 0.3);
    const double second = FillToTheEnd();
    // The clock now stands at least 2.1 seconds past the end of the first fill but only 1.4 past
    // the second, so an empty record shows that the second fill put off the first one's save.
    world.Advance(1.4);
    EXPECT_TRUE(sentAt.empty());
    world.Advance(2);
    ASSERT_EQ(sentAt.size(), 1u);
    EXPECT_NEAR(sentAt[0], second + 1.5, 2 * kFrame);
    EXPECT_FALSE(field->setLineUpOnDisable);
}

TEST_F(TacticsFieldSaveTest, DisablingThePitchSendsAPendingSaveAtOnceAndOnlyOnce) {
    FillToTheEnd();
    world.Advance(0.5);
    EXPECT_TRUE(sentAt.empty());
    field->GetSceneObject().SetActive(false);
    EXPECT_EQ(LineUps(kFullLineUp).size(), 1u);
    world.Advance(3);
    field->GetSceneObject().SetActive(true);
    // Nothing is pending any more, so switching the pitch on and off again must not send a second
    // form.
    field->GetSceneObject().SetActive(false);
    world.Advance(1);
    EXPECT_EQ(LineUps(kFullLineUp).size(), 1u);
}

TEST_F(TacticsFieldSaveTest, TheFormNamesEveryPlayerOnThePitchAndTheBenchByPosition) {
    auto squad = TypedSquad();
    // Two midfielders and a forward are unfit, so the bench keeps places empty; a reserve stays off.
    for (std::int64_t id : {25, 26, 33})
        for (auto& player : squad)
            if (player->id == id)
                player->status->isFit = false;
    squad.push_back(Skilled(41, Type::attacker, 10, 5, 5, 5, false));
    list->players = squad;
    field->InitField(squad, false);
    FillToTheEnd();
    world.Advance(2);
    const auto sent = LineUps(kFullLineUp);
    ASSERT_EQ(sent.size(), 1u);
    const Fields expected = {{"lineup[1]", "gk"},   {"lineup[11]", "dl"},  {"lineup[12]", "dcl"},
                             {"lineup[13]", "dcr"}, {"lineup[14]", "dr"},  {"lineup[21]", "ml"},
                             {"lineup[22]", "mcl"}, {"lineup[23]", "mcr"}, {"lineup[24]", "mr"},
                             {"lineup[31]", "fcl"}, {"lineup[32]", "fcr"}, {"lineup[2]", "sub1"},
                             {"lineup[15]", "sub2"}};
    EXPECT_EQ(sent[0], expected);
    // The form's fields follow the reordered squad list: keepers first.
    const auto requests = http->RequestsTo(kFullLineUp);
    // The closing bracket matters: lineup[11] does not begin with lineup[1], so only player 1's
    // field passes.
    EXPECT_EQ(requests[0].request.fields.front().first.rfind("lineup[1]", 0), 0u);
}

TEST_F(TacticsFieldSaveTest, ARepeatedIdKeepsItsLastPosition) {
    auto first = Skilled(7, Type::defender, 1, 1, 9, 1);
    first->fieldPositionEnum = P::DL;
    auto again = Skilled(7, Type::defender, 1, 1, 9, 1);
    again->fieldPositionEnum = P::SUB2;
    // The null entry has to be skipped, and the two entries for id 7 must end as one field.
    field->SetAllPositions({first, again, nullptr});
    world.Step();
    EXPECT_EQ(LineUps(kFullLineUp), (std::vector<Fields>{{{"lineup[7]", "sub2"}}}));
}

TEST_F(TacticsFieldSaveTest, DuringThePresetStepTheTutorialTwinCarriesItsVersion) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::TACTICS_PRESET_SAVED;
    FillToTheEnd();
    world.Advance(2);
    const auto twin = LineUps(kTutorialLineUp);
    ASSERT_EQ(twin.size(), 1u);
    EXPECT_EQ(twin[0].at("tut_version"), "2");
    EXPECT_EQ(twin[0].at("lineup[1]"), "gk");
    // Sixteen line-up fields and the version make 17; the plain form further down has just the 16.
    EXPECT_EQ(twin[0].size(), 17u);
    EXPECT_TRUE(LineUps(kFullLineUp).empty());

    // Once the tutorial is over the same save goes to the ordinary path without the version.
    TutorialManager::TutorialInProgress = false;
    FillToTheEnd();
    world.Advance(2);
    const auto plain = LineUps(kFullLineUp);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].count("tut_version"), 0u);
    EXPECT_EQ(plain[0].size(), 16u);
    EXPECT_EQ(LineUps(kTutorialLineUp).size(), 1u);
}

} // namespace
} // namespace Quorvela::tactics_test
