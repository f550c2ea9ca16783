/*
 * Plays one captain pick through the widgets a user would click and checks that three places agree
 * on it: the request in the server's log, the slide's own tactics and label, and a second slide
 * that loads afterwards. SetUp puts the session, templates, cameras and modal layer in place
 * before it builds the slide, and the test goes on from OnShow to the picker. Steps that depend on
 * a reply or an animation wait on a predicate through RunUntil, not on a fixed delay.
 */
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "LiveClientTest.h"

#include "client/AppManager.h"
#include "core/Config.h"
#include "model/Club.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/DataManager.h"
#include "tactics/TacticsAdvanced_Slide.h"
#include "tactics/TacticsPlayerSelect_Modal.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/scene/OverlayLayers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// The advanced tactics slide against the local game server: it loads the club's tactics, and a captain
// picked in the player picker is saved and read back.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;

class AdvancedTacticsIntegrationTest : public integration::LiveClientTest {
protected:
    AdvancedTacticsIntegrationTest() : LiveClientTest(std::vector<std::string>{}) {}

    void SetUp() override {
        LiveClientTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so it has to be
        // checked here or the rest would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        testing_support::RegisterStartTemplates();
        platform::SceneObject::Create("PageManager")->AddComponent<PageManager>();
        AppManager::Instance();
        layers.BuildCameras();
        layers.BuildModalLayer();
        TacticsPlayerSelect_Modal::RegisterTemplate();
        auto* container = platform::SceneObject::Create("Slides");
        container->AddComponent<platform::RectTransform>();
        slide = TacticsAdvanced_Slide::Build(container)->GetComponent<TacticsAdvanced_Slide>();
    }
    // The initializer creates the Overlays object while the fixture is constructed, so it exists
    // before SetUp builds the cameras and the modal layer on it.
    OverlayLayers layers{platform::SceneObject::Create("Overlays")};
    TacticsAdvanced_Slide* slide = nullptr;
};

TEST_F(AdvancedTacticsIntegrationTest, APickedCaptainIsSavedAndComesBackWithTheNextLoad) {
    slide->OnShow();
    ASSERT_TRUE(RunUntil([&] { return !slide->isFirstLoad; }));
    ASSERT_FALSE(slide->_players.empty());
    slide->captainDropdown->clickBehaviour->GetSceneObject().GetComponent<platform::Button>()->Click();
    TacticsPlayerSelect_Modal* picker = nullptr;
    // The picker is ready only when it is the current modal, visible and done animating. The
    // pointer is looked up again in each poll, so the one used below comes from the poll that
    // succeeded.
    ASSERT_TRUE(RunUntil([&] {
        auto* modals = ModalManager::Instance();
        picker = modals ? dynamic_cast<TacticsPlayerSelect_Modal*>(modals->CurrentModal()) : nullptr;
        return picker && modals->ModalIsVisible() && !modals->IsAnimating();
    }));
    ASSERT_FALSE(picker->spawnedButtons.empty());
    auto* row = picker->spawnedButtons.back();
    // The id is copied before the click, so the later checks do not need the row to outlive the
    // pick.
    const std::int64_t chosen = row->id;
    row->thisButton->clickBehaviour->GetSceneObject().GetComponent<platform::Button>()->Click();
    const std::string expected = "/api/v1/tactics/set-captain player_id=" + std::to_string(chosen);
    ASSERT_TRUE(RunUntil([&] { return server.LogText().find(expected) != std::string::npos; }))
        << server.LogText();
    EXPECT_EQ(slide->_tactics->captain, chosen);
    std::string shortName;
    // The expected label is taken from the slide's own loaded players, so the test depends on no
    // fixed name.
    for (const auto& player : slide->_players)
        if (player->id == chosen)
            shortName = player->GetName(Player::Names::NameType::SHORT);
    EXPECT_EQ(slide->captainPlayer->GetText(), shortName);

    // A reload of the page builds a new slide, which loads again.
    auto* again =
        TacticsAdvanced_Slide::Build(slide->GetSceneObject().Parent())->GetComponent<TacticsAdvanced_Slide>();
    again->OnShow();
    ASSERT_TRUE(RunUntil([&] { return !again->isFirstLoad; }));
    EXPECT_EQ(again->_tactics->captain, chosen);
    // Nobody was picked on this slide, so the name on its dropdown has to follow from the tactics
    // it loaded.
    EXPECT_EQ(again->captainDropdown->buttonLabel->GetText(), shortName);
}

} // namespace
