/*
 * Opens the live tactics editor from the match slide, swaps two players, submits, and follows the
 * order into the server's log. The fixture links controller and slide through events, so setting
 * the match ID is enough to have the match built, started and played. SubmitSwap() covers
 * everything up to the tap on submit; the tests then check what follows, once with a normal reply
 * and once with a reply the server was told to lose.
 */
#include "ClientProcess.h"
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "LiveClientTest.h"

#include "client/AppManager.h"
#include "core/Config.h"
#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"
#include "model/Club.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "presentation/clips/ClipTemplates.h"
#include "session/DataManager.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "tactics/live/Tactics.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/TacticsField.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/scene/OverlayLayers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

// The live tactics editor over the running match 700001, with the real clients against the local game
// server: the match page opens it, a swap of two starters is submitted, and the server logs the order.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;
using P = MatchPlayer::FieldPositions;

// The placer only marks the spot; the click goes to the button inside the prefab placed there. A
// null placer and one with nothing placed yet fail the same assertion, and then nothing is
// clicked.
void Press(PPMainButton* placer) {
    auto* placed = placer ? placer->PlacedPrefab() : nullptr;
    ASSERT_NE(placed, nullptr);
    auto* behaviour = placed->GetSceneObject().GetComponentInChildren<ButtonClickBehaviour>(true);
    ASSERT_NE(behaviour, nullptr);
    behaviour->GetSceneObject().GetComponent<platform::Button>()->Click();
}

class LiveTacticsIntegrationTest : public integration::LiveClientTest {
protected:
    LiveTacticsIntegrationTest() : LiveClientTest({"--pace-ms", "300", "--test-routes"}) {}

    void SetUp() override {
        LiveClientTest::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        testing_support::RegisterStartTemplates();
        Quorvela::Dravonel::Animation::ClipTemplates::Register(); // the match plays its minutes as clips
        platform::SceneObject::Create("PageManager")->AddComponent<PageManager>();
        AppManager::Instance();
        layers.BuildCameras();
        layers.BuildModalLayer();
        LiveTactics_Modal::RegisterTemplate();
        // This call also sets the object that the slide is built on, so it has to come before the
        // slide.
        controller = integration::NewMatchController(object);
        slide = Match_Slide::Build(object);
        // What the match page does for a match not started yet: it builds it and starts it.
        controller->OnMatchAvailable.Add([this](auto, auto) { controller->SetMatchData(); });
        integration::PlayOnSlide(controller, slide);
    }
    // Null when there is no modal manager, when no modal is open, or when the open modal is of
    // another type.
    LiveTactics_Modal* OpenModal() const {
        auto* modals = ModalManager::Instance();
        return modals ? dynamic_cast<LiveTactics_Modal*>(modals->CurrentModal()) : nullptr;
    }

    // Opens the editor over the running match, swaps two starters and submits: gives the swap's ids and
    // the minute of the tap.
    void SubmitSwap(std::pair<std::int64_t, std::int64_t>& ids, int& minute) {
        controller->SetMatchID(700001);
        // The tap needs all of this at once: a match in play, a live feed, buttons that no order
        // or catch-up holds, and a tactics button already placed for Press() to find.
        ASSERT_TRUE(RunUntil([&] {
            return controller->matchActive && controller->webSocketConnectedAndSubscribed &&
                   !controller->MatchButtonsLocked() && slide->tacticsButton->PlacedPrefab();
        }));
        ASSERT_EQ(controller->matchRunningType, MatchControllerData::MatchRunningType::LIVEMATCH);
        Press(slide->tacticsButton);
        // The modal can exist before it is visible, so both are awaited. The next line relies on
        // OpenModal() not being null.
        ASSERT_TRUE(
            RunUntil([&] { return OpenModal() != nullptr && ModalManager::Instance()->ModalIsVisible(); }));
        auto* tactics = OpenModal()->tactics;
        ASSERT_NE(tactics, nullptr);
        EXPECT_TRUE(controller->tacticsModalOpen);
        auto* field = tactics->tacticsField;
        auto* left = field->FindSlot(P::DL);
        auto* right = field->FindSlot(P::DR);
        ASSERT_TRUE(left->Player() && right->Player()) << "the own club's line-up stands on the pitch";
        // Read before the clicks, because the swap changes who stands in the slots. The first ID
        // is expected as par1 of the order and the second as par2.
        ids = {left->Player()->id, right->Player()->id};
        field->OnPositionClickedOnField(left);
        field->OnPositionClickedOnField(right);
        // The two clicks together make a single order, not one for each player.
        ASSERT_EQ(tactics->liveTacticList->listData.size(), 1u);
        // Past the modal's fade-in, the submit button takes the tap.
        world.Advance(0.5);
        // Taken right before the tap, as the feed moves the minute on whenever frames run. The
        // minute in the order can therefore be equal or later, but not earlier.
        minute = controller->currentMinute;
        Press(tactics->liveTacticList->submit);
    }
    // Ends right after "min=", so that the text following a match begins with the order's minute.
    static constexpr char kOrderLine[] = "/api/v1/match/run-live-orders match_id=700001 min=";

    // The base class, and with it the test world, is constructed before this member, so the scene
    // object is created in an existing world.
    OverlayLayers layers{platform::SceneObject::Create("Overlays")};
    platform::SceneObject* object = nullptr;
    MatchController* controller = nullptr;
    Match_Slide* slide = nullptr;
};

TEST_F(LiveTacticsIntegrationTest, ASubmittedSwapReachesTheServerAsOneLiveOrder) {
    int minute = 0;
    std::pair<std::int64_t, std::int64_t> ids;
    SubmitSwap(ids, minute);
    // A fatal assertion inside SubmitSwap() leaves only that method, so the test has to stop here
    // itself; the IDs may not be set.
    ASSERT_FALSE(HasFatalFailure());
    const auto [movedId, displacedId] = ids;
    const std::string expected = kOrderLine;
    ASSERT_TRUE(RunUntil([&] { return server.LogText().find(expected) != std::string::npos; }));
    ASSERT_TRUE(RunUntil([&] { return !controller->tacticsModalOpen; })) << "the reply closes the editor";
    // Read again after the reply, so that it also holds what the server logged while carrying out
    // the order.
    const std::string log = server.LogText();
    const auto at = log.find(expected);
    // Cuts out the one log line: found at 100 with its line end at 190, it is 90 characters long.
    // Were the line the last one without a line end, the length would run past the text and substr
    // would stop at its end.
    const std::string line = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(line.find(" orders[0][command]=pos orders[0][par1]=" + std::to_string(movedId) +
                        " orders[0][par2]=" + std::to_string(displacedId)),
              std::string::npos)
        << line;
    // The line starts with the expected text, so the rest begins with the number, and stoi stops
    // at the space after it: "12 orders[0]..." gives 12.
    EXPECT_GE(std::stoi(line.substr(expected.size())), minute);
    EXPECT_NE(log.find("live orders for match 700001"), std::string::npos);
    // Either the order still holds the buttons, or a later minute has already come since the tap.
    EXPECT_TRUE(controller->MatchButtonsLocked() || controller->currentMinute > minute);
}

TEST_F(LiveTacticsIntegrationTest, AnOrderWhoseReplyIsLostIsCarriedOutOnceAndTheEditorCloses) {
    // Planned before the swap, so that the very first order meets it: the server takes the order
    // but closes the connection without a reply.
    integration::PlanAnswer(server, {{"endpoint", "match/run-live-orders"}, {"lose", true}});
    int minute = 0;
    std::pair<std::int64_t, std::int64_t> ids;
    SubmitSwap(ids, minute);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] { return server.LogText().find("closed unanswered") != std::string::npos; }));
    ASSERT_TRUE(RunUntil([&] { return !controller->tacticsModalOpen; })) << "the failure closes the editor";
    // Leaves time for a repeated request to reach the log, where it would raise the count below to
    // 2.
    world.Advance(2);
    const std::string log = server.LogText();
    EXPECT_EQ(integration::Occurrences(log, kOrderLine), 1u) << log;
    EXPECT_NE(log.find("live orders for match 700001"), std::string::npos) << "the server took the order";
}

} // namespace
