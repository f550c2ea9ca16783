/*
 * Walks the build chamber through its two modes, chosen by how the page is opened: with a player
 * id it shows an existing robot to upgrade, without one it builds a new robot. Both tests fill
 * slots, press the same build button and then ask the server for the result, by reopening the page
 * or by requesting the squad. Settle runs between the steps, so that replies and the requests they
 * set off are finished before the next click or check.
 */
#include "CardIntegrationFixture.h"
#include "HttpTestSupport.h"

#include "research/buildchamber/BuildChamberAssistant_Modal.h"
#include "research/buildchamber/ResearchBuildChamber_Page.h"
#include "research/buildchamber/ResearchBuildChamber_Slide.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "tests/research/ResearchTestSupport.h"

#include "core/APICallManager.h"
#include "core/PlayerPrefsHelper.h"
#include "model/Player.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/overlays/FeedbackModal.h"

#include <gtest/gtest.h>

// The build chamber over libcurl against the local game server: two strands are placed in a squad
// robot's free slots, previewed and built in, and the server then holds the robot with them; a suggested
// build is placed by its canister row and built into a new robot that joins the server's squad.
namespace Quorvela::testing_research {
namespace {

class BuildChamberIntegrationTest : public CardIntegrationFixture<ResearchScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        // Stops if the base SetUp failed, for example because the server did not start; the
        // registrations below rely on the scene it builds.
        if (HasFatalFailure())
            return;
        ResearchBuildChamber_Page::RegisterTemplate();
        BuildChamberAssistant_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::BUILD_CHAMBER_ASSISTANT, "BuildChamberAssistant_Modal"});
        ServePage(PageState::RESEARCH_BUILD_CHAMBER, ResearchBuildChamber_Page::LOAD_PATH, true);
        // Marked complete before a page is opened, so that the tests meet the chamber as a
        // returning user would.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_UPGRADE);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FACTORY_HAS_BEEN_BUILT);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_VISIT);
    }
    ResearchBuildChamber_Slide* OpenRobot(std::int64_t id) {
        pages->ShowPage(PageState::RESEARCH_BUILD_CHAMBER,
                        PageOptions::GetInstance(std::string(ResearchBuildChamber_Page::PLAYER_ID), id),
                        false);
        // EXPECT rather than ASSERT, because an ASSERT can only be used in a function returning
        // void. Callers therefore check the returned slide for null themselves.
        EXPECT_TRUE(Settle());
        return ShownSlide<ResearchBuildChamber_Slide>();
    }
};

TEST_F(BuildChamberIntegrationTest, TwoStrandsAreBuiltIntoASquadRobot) {
    auto* slide = OpenRobot(910004);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->CurrentMode(), ResearchBuildChamber_Slide::Mode::UPGRADE) << server.LogText();
    ASSERT_EQ(slide->playerDNAInfos.size(), 3u);
    // The robot comes with three strands, so slots 3 and 4, counted from 0, are the next free
    // ones.
    for (int slot : {3, 4}) {
        Click(slide->skillButtons[slot]);
        world.Advance(1);
        auto* picker = dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal());
        ASSERT_NE(picker, nullptr) << "slot " << slot;
        // Guards the access to element 0 below.
        ASSERT_FALSE(picker->dnaScroller->dnaToShow.empty());
        picker->dnaScroller->OnDNACardClick(picker->dnaScroller->dnaToShow[0]);
        // Lets the preview for this strand be answered before the next slot is clicked; the count
        // of previews below relies on it.
        ASSERT_TRUE(Settle());
    }
    // Only the newly placed strands are counted here; the three the robot already had are in
    // playerDNAInfos.
    EXPECT_EQ(slide->currentSlotIDs.size(), 2u);
    EXPECT_EQ(slide->previewsDrawn, 3) << "the robot's build and one preview per strand";
    EXPECT_NE(server.LogText().find("player/get-tmp-build-result"), std::string::npos);
    // This test world serves no tactics page, where an upgraded robot goes next.
    world.ExpectLog("Page definition doesnt exist. Current State>>MATCHES_TACTICS");
    Click(slide->buttonBuild);
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("player/build"), std::string::npos);

    // Opens the robot again and takes the slide anew, so the count below reflects the built robot:
    // 3 + 2 = 5 strands.
    slide = OpenRobot(910004);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->playerDNAInfos.size(), 5u) << "the robot carries the two new strands";
}

TEST_F(BuildChamberIntegrationTest, ASuggestedBuildBecomesANewRobotInTheSquad) {
    CanisterTemplate::Register();
    BuildChamberPlayerComplete_Modal::RegisterTemplate();
    modals->modalConfig.modals.push_back(
        {ModalType::BUILD_CHAMBER_PLAYER_COMPLETE, "BuildChamberPlayerComplete_Modal"});
    // No player id is passed, which is what puts the slide into BUILD mode.
    pages->ShowPage(PageState::RESEARCH_BUILD_CHAMBER, false);
    ASSERT_TRUE(Settle());
    auto* slide = ShownSlide<ResearchBuildChamber_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->CurrentMode(), ResearchBuildChamber_Slide::Mode::BUILD) << server.LogText();
    auto* assistant = dynamic_cast<BuildChamberAssistant_Modal*>(modals->CurrentModal());
    ASSERT_NE(assistant, nullptr);
    // Calls the assistant's handler directly instead of clicking a choice, then hides the modal,
    // as the test needs only the suggestion that follows.
    assistant->OnReturnSuggested("a");
    modals->Hide();
    ASSERT_TRUE(Settle());
    EXPECT_NE(server.LogText().find("player/suggest-build"), std::string::npos);
    // The row arrives, waits and flies every canister into its slot.
    world.Advance(4);
    ASSERT_TRUE(Settle());
    // The suggestion may fill more slots than needed, so only the minimum for a build is required.
    ASSERT_GE(static_cast<int>(slide->currentSlotIDs.size()), slide->minDnaToBuild);
    EXPECT_FALSE(slide->buttonBlockerScreen->ActiveSelf());
    // A feedback modal may or may not be open at this point. If it is, it is dismissed first so
    // that it does not stand in front of the build button.
    if (feedback->ModalIsVisible())
        feedback->StaffButtonClicked();
    world.Advance(1);
    Click(slide->buttonBuild);
    ASSERT_TRUE(Settle());
    // Gives the presentation time to open after the build reply; the modal is looked up only then.
    world.Advance(6);
    auto* presentation = dynamic_cast<BuildChamberPlayerComplete_Modal*>(modals->CurrentModal());
    ASSERT_NE(presentation, nullptr) << server.LogText();
    ASSERT_NE(presentation->player, nullptr);
    const std::int64_t built = presentation->player->id;

    // The callback writes to this local by reference, so Settle has to finish before the test
    // returns. The id is captured by value.
    bool inSquad = false;
    APICallManager::Instance().Post(
        platform::HttpFields{}, "player/get-players",
        [&inSquad, built](const platform::Json& reply) {
            // Once one player matches, the result stays true for the rest of the list. An entry
            // without an id counts as 0 and does not match a built robot.
            for (const auto& player : reply["data"]["players"])
                inSquad = inSquad || player.value("id", std::int64_t{0}) == built;
        },
        nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(inSquad) << "robot " << built << " in the server's squad";
}

} // namespace
} // namespace Quorvela::testing_research
