/*
 * Plays real pitch, list and slider widgets in a simulated world while libcurl carries their saves
 * to a game server process. A test reads the squad, builds a pitch on those same player objects,
 * acts on it, waits until the network is idle, then reads the server's state again and compares.
 * Because a pitch shows a change before the reply arrives, checks made before and after Settle see
 * different stages. Some tests plan a bad answer first to see which line-up the pitch ends on.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <map>

#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/JsonRead.h"
#include "model/MatchPlayer.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "tactics/pitch/TacticsFieldTemplate.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

// Manual moves on the pitch go over libcurl to the local game server, whose line-up then shows them.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;
using platform::Json;
using P = MatchPlayer::FieldPositions;

class TacticsFieldIntegrationTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body. The templates must be registered and the HTTP
    // client installed before a test builds a pitch or posts a call.
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        testing_support::RegisterStartTemplates();
        integration::UseServer(server);
        platform::HttpClient::Install(http);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
    }

    // Runs frames until nothing is in flight (false after a generous time-out).
    bool Settle(std::chrono::seconds timeout = std::chrono::seconds(20)) {
        // One frame first, so that a call which starts on the next frame is in flight before the
        // idle check looks for it.
        world.Step();
        if (!integration::StepUntilIdle(world, *http, timeout))
            return false;
        // Work that the last reply left for the next frame runs here, before the caller asserts.
        world.Step();
        return true;
    }

    // The success callback writes to the local reply, so the wait has to come before the return.
    // An empty result means that the callback never ran.
    std::optional<Json> GetTactics() {
        std::optional<Json> reply;
        APICallManager::Instance().Post(
            "tactics/get-tactics", [&](const Json& r) { reply = r; }, nullptr);
        EXPECT_TRUE(Settle());
        return reply;
    }

    // Reads the line-up as the server holds it now. A reply without "data" gives an empty vector,
    // which the tests' size checks catch.
    std::vector<std::shared_ptr<MatchPlayer>> GetSquad() {
        std::optional<Json> reply;
        APICallManager::Instance().Post(
            "tactics/get-tactics", [&](const Json& r) { reply = r; }, nullptr);
        EXPECT_TRUE(Settle());
        if (!reply || !JsonRead::Has(*reply, "data"))
            return {};
        return MatchPlayer::PlayersFromToken(*JsonRead::Member(*JsonRead::Member(*reply, "data"), "players"));
    }

    // Gives null for an id that is not in the list. The tests dereference the result directly, so
    // they first check the squad's size and pass ids they know to be there.
    static std::shared_ptr<MatchPlayer> Find(const std::vector<std::shared_ptr<MatchPlayer>>& players,
                                             std::int64_t id) {
        for (auto& player : players)
            if (player->id == id)
                return player;
        return nullptr;
    }

    // Runs a best 4-4-2 fill of the pitch to its end and lets its save go out and come back.
    void FillBestFourFourTwo(TacticsField* field) {
        // Eleven slots: one keeper, four defenders, four midfielders and two forwards. The preset
        // and its flag must be set before RefreshField starts the fill.
        field->tacticsPresetPositions = {P::GK,  P::DL,  P::DCL, P::DCR, P::DR, P::ML,
                                         P::MCL, P::MCR, P::MR,  P::FCL, P::FCR};
        field->tacticsPresetUseBest = true;
        field->RefreshField();
        // The fill runs on the world's clock and has to be complete within this half second.
        world.Advance(0.5);
        ASSERT_TRUE(field->refreshComplete);
        // The extra two seconds let a save that is sent some time after the fill get under way.
        // Otherwise Settle could find the network idle too early.
        world.Advance(2);
        ASSERT_TRUE(Settle());
    }

    // The pitch and its list on a canvas, set up with the squad as the server gave it.
    struct Pitch {
        // Both point into the scene tree and must not be used once its root has been destroyed.
        TacticsField* field;
        TacticsPlayerList* list;
    };
    // The list and the field get the same MatchPlayer objects as the caller's squad. A test can
    // therefore read the pitch's current state back through the vector it passed in.
    Pitch OpenPitch(const std::vector<std::shared_ptr<MatchPlayer>>& squad) {
        auto* root = platform::SceneObject::Create("Main");
        auto* canvas = platform::RectTransform::Create("Canvas", root);
        canvas->GetSceneObject().AddComponent<platform::Canvas>();
        auto* field = TacticsFieldTemplate::Build(&canvas->GetSceneObject());
        auto* list = platform::SceneObject::Create("List", &canvas->GetSceneObject())
                         ->AddComponent<TacticsPlayerList>();
        list->players = squad;
        // The field is given its list before InitField, so that both are connected when the squad
        // is laid out.
        field->tacticsPlayerList = list->WeakThis<TacticsPlayerList>();
        field->OnFieldChange = [] {};
        field->InitField(squad, false);
        world.Step();
        return {field, list};
    }

    // Counts matches that do not overlap, as the search goes on behind the last hit: "aa" is found
    // twice in "aaaa". The part must not be empty, or the search would stay at one place.
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    // Members are destroyed in reverse order, so the server process outlives the world and the
    // fixture's hold on the client.
    DevServerProcess server;
    testing_support::TestWorld world;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
};

TEST_F(TacticsFieldIntegrationTest, MovesSwapsAndRemovalsReachTheServersLineUp) {
    auto squad = GetSquad();
    ASSERT_EQ(squad.size(), 20u);

    auto [field, list] = OpenPitch(squad);
    ASSERT_EQ(list->GetOnFieldCount(), 11);

    // A reserve takes the left centre-back's place, a substitute swaps with a midfielder, a forward leaves.
    field->SetPlayerFieldBox(field->FindSlot(P::DCL), Find(squad, 910017), false, false);
    field->SetPlayerFieldBox(field->FindSlot(P::MCL), Find(squad, 910013), false, false);
    field->RemovePlayerFromField(Find(squad, 910010), false);
    // The three changes are made without waiting between them, so this one wait covers all their
    // saves.
    ASSERT_TRUE(Settle());
    // The first two changes each put one player in for another and keep the count at 11; the
    // removal brings it to 10.
    EXPECT_EQ(list->GetOnFieldCount(), 10);

    const auto after = GetSquad();
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(Find(after, 910017)->fieldPosition, "dcl");
    // The displaced centre-back came out for a player without a place and ends with none, while
    // 910007 below gets the bench place of the substitute he swapped with.
    EXPECT_EQ(Find(after, 910003)->fieldPosition, "");
    EXPECT_EQ(Find(after, 910013)->fieldPosition, "mcl");
    EXPECT_EQ(Find(after, 910007)->fieldPosition, "sub2");
    EXPECT_EQ(Find(after, 910010)->fieldPosition, "");
    EXPECT_EQ(Find(after, 910001)->fieldPosition, "gk");
    EXPECT_NE(server.LogText().find("POST /api/v1/tactics/set-players-pos"), std::string::npos);
}

TEST_F(TacticsFieldIntegrationTest, AfterAMoveThePitchShowsTheServersLineUp) {
    // The failure handler's part: a failed call's failure callback runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            request->CallOnFail(request->error);
        });
    // In the first two cases the server keeps its line-up; in the last two it makes the move
    // although the client sees a failure. Simply undoing the move on the pitch would pass the
    // first two and fail the others, so the pitch has to ask the server.
    const struct {
        Json plan;
        std::int64_t atDcl; // what the server then holds there
    } cases[] = {
        {{{"endpoint", "tactics/set-players-pos"},
          {"json", {{"data", nullptr}, {"error", "invalid_position"}}}},
         910003},
        {{{"endpoint", "tactics/set-players-pos"}, {"drop", true}}, 910003},
        // A gateway's page after the server made the move: the pitch loads the moved line-up.
        {{{"endpoint", "tactics/set-players-pos"},
          {"status", 502},
          {"body", "<html>bad gateway</html>"},
          {"carry_out", true}},
         910017},
        {{{"endpoint", "tactics/set-players-pos"}, {"lose", true}}, 910017},
    };
    for (const auto& c : cases) {
        // The plan names only the save's endpoint, so the GetSquad that follows still gets a real
        // reply. The move back at the end of a case needs the plan to be used up by then.
        integration::PlanAnswer(server, c.plan);
        auto squad = GetSquad();
        auto [field, list] = OpenPitch(squad);
        // Each case relies on starting from the sample line-up, which the block at the end of the
        // loop restores.
        ASSERT_EQ(field->FindSlot(P::DCL)->Player()->id, 910003) << c.plan;
        field->SetPlayerFieldBox(field->FindSlot(P::DCL), Find(squad, 910017), false, false);
        // Checked before any frame or reply, so this is the pitch's own change and not the
        // server's answer.
        EXPECT_EQ(field->FindSlot(P::DCL)->Player()->id, 910017) << "the move shows at once";
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Find(GetSquad(), c.atDcl)->fieldPosition, "dcl") << c.plan;
        // The slot is looked up again after the reload. For the refused move it must have gone
        // from 910017 back to 910003; after the 502 it must still show 910017.
        EXPECT_EQ(field->FindSlot(P::DCL)->Player()->id, c.atDcl) << c.plan;
        EXPECT_EQ(list->GetOnFieldCount(), 11) << c.plan;
        // The field sits on the canvas and the canvas under "Main", so the grandparent is the
        // root, and destroying it takes the list along too.
        field->GetSceneObject().Parent()->Parent()->Destroy();
        world.Step();
        // Needed just for the cases in which the server made the move, where atDcl is 910017.
        if (c.atDcl != 910003) {
            // Back to the sample line-up for the next case.
            auto again = GetSquad();
            field = OpenPitch(again).field;
            field->SetPlayerFieldBox(field->FindSlot(P::DCL), Find(again, 910003), false, false);
            ASSERT_TRUE(Settle());
            field->GetSceneObject().Parent()->Parent()->Destroy();
            world.Step();
        }
    }
    // OnApiError is static and outlives the test. A handler left behind would run the failure
    // callbacks of later tests as well.
    APICallManager::OnApiError.Remove(handler);
}

TEST_F(TacticsFieldIntegrationTest, ReleasingTheSliderOnANewMentalityStoresIt) {
    platform::DeviceInfo::SetScreen(1080, 1920, 160);
    auto squad = GetSquad();
    ASSERT_FALSE(squad.empty());
    auto before = GetTactics();
    ASSERT_TRUE(before);
    // The stored value must differ from the 6 chosen below, or the final check would pass without
    // a save.
    ASSERT_EQ((*before)["data"]["tactics"]["mentality"], 4);

    auto* root = platform::SceneObject::Create("Main");
    auto* canvas = platform::RectTransform::Create("Canvas", root);
    canvas->GetSceneObject().AddComponent<platform::Canvas>();
    auto* field = TacticsFieldTemplate::Build(&canvas->GetSceneObject());
    field->OnFieldChange = [] {};
    field->InitField(squad, false);
    auto* slider = TacticsFieldTemplate::BuildMentalitySlider(&canvas->GetSceneObject(), field);
    slider->SetUpSlider(false);
    // The slider starts on the server's value, so the drag to 6 is a real change.
    slider->StartSliderValue(4);
    world.Step();

    // A press on the track's value 4, a drag up to 6 and a release there.
    auto track = platform::RectTransform::Of(&slider->slider->GetSceneObject())->WorldRect();
    // Maps values 1 to 7 evenly onto the track's height, at the middle of its width. Value 4 lies
    // at 3/6, halfway along, and value 6 at 5/6.
    auto at = [&](int value) {
        return platform::Vec2{track.x + track.width / 2,
                              track.y + track.height * static_cast<float>(value - 1) / 6};
    };
    platform::Input::TouchDown(at(4));
    // A frame after the press and after the move lets the UI see each touch phase separately;
    // without them it could miss the drag.
    world.Step();
    platform::Input::TouchMove(at(6));
    world.Step();
    platform::Input::TouchUp(at(6));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(slider->slider->Value(), 6);

    auto after = GetTactics();
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)["data"]["tactics"]["mentality"], 6);
    EXPECT_NE(server.LogText().find("POST /api/v1/tactics/set-mentality"), std::string::npos);
}

TEST_F(TacticsFieldIntegrationTest, AFillSendsItsWholeLineUpOnceAndTheServerKeepsIt) {
    auto squad = GetSquad();
    ASSERT_EQ(squad.size(), 20u);
    auto [field, list] = OpenPitch(squad);

    FillBestFourFourTwo(field);
    EXPECT_EQ(Count(server.LogText(), "POST /api/v1/tactics/set-full-lineup"), 1u);
    EXPECT_EQ(Count(server.LogText(), "POST /api/v1/tactics/set-players-pos"), 0u);
    // Sixteen entries went into the save, yet the log shows a single request and no calls for
    // single moves.
    EXPECT_EQ(field->saveList.size(), 16u);

    // The server's line-up is the pitch's, player by player; everyone else is off.
    const auto after = GetSquad();
    ASSERT_EQ(after.size(), 20u);
    // The squad was read before the fill, but the pitch has since updated these same objects, so
    // they now hold the filled line-up.
    for (const auto& player : squad) {
        SCOPED_TRACE(player->id);
        EXPECT_EQ(Find(after, player->id)->fieldPosition,
                  player->onField ? MatchPlayer::FieldPositionText(player->fieldPositionEnum) : "");
    }

    // During the preset step of the tutorial the same save goes to the tutorial's twin with its version.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::TACTICS_PRESET_SAVED;
    FillBestFourFourTwo(field);
    // Reset before the assertions below, which may leave the test early, so that later tests do
    // not run in tutorial mode. A fatal failure inside the fill returns only from that helper and
    // still reaches this line.
    TutorialManager::TutorialInProgress = false;
    const std::string log = server.LogText();
    const auto twin = log.find("POST /api/v1/tutorial/set-full-lineup");
    ASSERT_NE(twin, std::string::npos);
    // The search is cut to the one log line of the tutorial's request, so a version on another
    // line cannot satisfy it.
    EXPECT_NE(log.substr(twin, log.find('\n', twin) - twin).find("tut_version=2"), std::string::npos);
    EXPECT_EQ(Count(log, "POST /api/v1/tactics/set-full-lineup"), 1u);
}

// A fill whose save the server refuses, or whose reply is lost, leaves the pitch on the line-up the
// server holds: the one before the fill when it refused or never took it, the fill when it took it.
TEST_F(TacticsFieldIntegrationTest, ARefusedOrLostLineUpSaveShowsTheServersLineUp) {
    // The failure handler's part: a failed call's failure callback runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            request->CallOnFail(request->error);
        });
    // Gives a player who is off the field an empty text, as the server does, so that this map and
    // serverOf's can be compared directly.
    const auto pitchOf = [](const std::vector<std::shared_ptr<MatchPlayer>>& players) {
        std::map<std::int64_t, std::string> positions;
        for (const auto& player : players)
            positions[player->id] =
                player->onField ? MatchPlayer::FieldPositionText(player->fieldPositionEnum) : "";
        return positions;
    };
    const auto serverOf = [](const std::vector<std::shared_ptr<MatchPlayer>>& players) {
        std::map<std::int64_t, std::string> positions;
        for (const auto& player : players)
            positions[player->id] = player->fieldPosition;
        return positions;
    };
    // The case the server takes has to stay last. Nothing restores the line-up here, and repeating
    // the fill on a line-up already filled would leave nothing to tell apart.
    const struct {
        Json plan;
        bool taken;
    } cases[] = {
        {{{"endpoint", "tactics/set-full-lineup"},
          {"json", {{"data", nullptr}, {"error", "invalid_lineup"}}}},
         false},
        {{{"endpoint", "tactics/set-full-lineup"}, {"drop", true}}, false},
        {{{"endpoint", "tactics/set-full-lineup"}, {"lose", true}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan.dump());
        auto squad = GetSquad();
        const auto held = serverOf(squad);
        auto [field, list] = OpenPitch(squad);
        ASSERT_EQ(pitchOf(squad), held);
        integration::PlanAnswer(server, c.plan);
        FillBestFourFourTwo(field);
        ASSERT_TRUE(Settle());
        const auto after = serverOf(GetSquad());
        // A refused or dropped save must leave the server's map equal to the one held before, and
        // a lost reply must leave it changed.
        EXPECT_EQ(after != held, c.taken) << "the server took the fill";
        // In the refused case the fill had already changed these player objects, so equality shows
        // that the reload wrote the server's positions back into them.
        EXPECT_EQ(pitchOf(squad), after) << "the pitch shows the server's line-up";
        field->GetSceneObject().Parent()->Parent()->Destroy();
        world.Step();
    }
    APICallManager::OnApiError.Remove(handler);
}

} // namespace
