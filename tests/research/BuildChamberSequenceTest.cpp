/*
 * Runs the sequence that follows a successful build against the simulated clock. The fixture
 * places four strands, lets the build reply arrive and hands over the slide with the sequence just
 * begun. One test then samples slots, particles and the current modal at chosen moments; the other
 * changes the page midway and waits past the end. The times in both count from the return of
 * BuildFromFourStrands, so extra waiting inside it would shift them.
 */
#include "tests/research/BuildChamberScene.h"

#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "tactics/Tactics_Page.h"

#include "platform/scene3d/ParticleSystem.h"

namespace Quorvela::testing_research::build_chamber {
namespace {

// A new robot's build sequence: the slots fly out, the chamber fades, and the presentation opens after
// six seconds unless the chamber was left.
class BuildChamberSequenceTest : public BuildChamberTest {
protected:
    void SetUp() override {
        BuildChamberTest::SetUp();
        BuildChamberPlayerComplete_Modal::RegisterTemplate();
        // The config entry ties the modal type to its prefab name; the template registered above
        // supplies the object.
        modals->modalConfig.modals.push_back(
            {ModalType::BUILD_CHAMBER_PLAYER_COMPLETE, "BuildChamberPlayerComplete_Modal"});
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_ON_OWN_FIRST_TIME);
    }
    // Builds a new robot from four placed strands; the build reply has just been handled.
    Slide* BuildFromFourStrands() {
        auto* slide = OpenManual(3);
        if (!slide)
            return nullptr;
        // The ids run 501, 502, 503, 501. The second 501 is still within the two available, and
        // four strands exceed the minimum of three.
        for (int slot = 0; slot < 4; ++slot)
            Place(slide, slot, 501 + slot % 3);
        Answer(kBuild,
               Ok({{"success", true},
                   {"player", {{"id", 910101}, {"is_gk", false}, {"names", {{"short_name", "N. Robot"}}}}}}));
        Click(slide->buttonBuild);
        http->PollUntilIdle();
        // A single step handles the reply and uses up next to nothing of the sequence, unlike
        // Advance(1).
        world.Step(1);
        return slide;
    }
    BuildChamberPlayerComplete_Modal* Presentation() const {
        // Null means that no modal is open or that a different one is.
        return dynamic_cast<BuildChamberPlayerComplete_Modal*>(modals->CurrentModal());
    }
};

TEST_F(BuildChamberSequenceTest, PlacedSlotsFlyOutAndThePresentationOpensAfterSixSeconds) {
    auto* slide = BuildFromFourStrands();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->viewState, State::BUILT);
    ASSERT_EQ(slide->currentFilledSlots, 4);
    auto scale = [&](int i) {
        return slide->skillButtons[i]->GetSceneObject().GetTransform().LocalScale().x;
    };
    auto position = [&](int i) {
        return slide->skillButtons[i]->GetSceneObject().GetTransform().LocalPosition();
    };
    // At 0.35 s the empty slots are gone, while the placed ones have yet to start.
    world.Advance(0.35);
    for (int i = 4; i < Slide::DNA_SLOTS_AMOUNT; ++i)
        EXPECT_FLOAT_EQ(scale(i), 0) << "empty slot " << i << " shrinks at once";
    EXPECT_FLOAT_EQ(scale(0), 1) << "a placed slot shrinks only from 0.4 s";
    EXPECT_TRUE(slide->buildPlayerParticleObj->ActiveSelf());
    EXPECT_FALSE(slide->idleParticleObj->ActiveSelf());
    // Now at 1.15 s, past both the flight and the particle change at one second. The four placed
    // slots end at one common point.
    world.Advance(0.8);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(position(i).x, 620, 0.01f) << "slot " << i;
        EXPECT_NEAR(position(i).y, -150, 0.01f) << "slot " << i;
        EXPECT_FLOAT_EQ(scale(i), 0) << "slot " << i;
    }
    EXPECT_FLOAT_EQ(slide->whirlwindCrosses->startSize, 0.3f) << "the step at one second";
    EXPECT_FLOAT_EQ(slide->whirlwindHexagon->emissionRate, 250);
    world.Advance(1);
    EXPECT_FLOAT_EQ(slide->whirlwindCrosses->simulationSpeed, 3.5f);
    // The clock goes from 2.15 s to 5.85 s, just short of the opening; the next 0.3 s carry it to
    // 6.15 s.
    world.Advance(3.7);
    EXPECT_EQ(Presentation(), nullptr) << "not before six seconds";
    world.Advance(0.3);
    auto* modal = Presentation();
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(modal->player, nullptr);
    EXPECT_EQ(modal->player->id, 910101);
    ASSERT_NE(modal->pageOptions, nullptr);
    EXPECT_TRUE(modal->pageOptions->GetBool(Tactics_Page::IS_NEW_CARD));
    // A new robot has no earlier card to be compared with, so this option has to be missing, not
    // merely empty.
    EXPECT_FALSE(modal->pageOptions->Has(Tactics_Page::ORIGINAL_CARD_BEFORE_UPGRADE));
    EXPECT_FALSE(slide->whirlwindCrosses->looping);
    EXPECT_FLOAT_EQ(slide->whirlwindHexagon->startSize, 0.15f);
    world.ClearLogs();
}

TEST_F(BuildChamberSequenceTest, LeavingTheChamberDuringTheSequenceOpensNoPresentation) {
    auto* slide = BuildFromFourStrands();
    ASSERT_NE(slide, nullptr);
    world.Advance(2);
    RegisterPageTemplate("Other", PageState::MATCHES_TACTICS);
    ServePage(PageState::MATCHES_TACTICS, "Other", true);
    pages->ShowPage(PageState::MATCHES_TACTICS, false);
    // This brings the clock to about 8 s, well beyond the six at which the presentation would have
    // opened.
    world.Advance(6);
    EXPECT_EQ(Presentation(), nullptr);
}

} // namespace
} // namespace Quorvela::testing_research::build_chamber
