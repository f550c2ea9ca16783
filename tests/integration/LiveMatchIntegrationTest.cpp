#include "DevServerProcess.h"

#include "client/AppManager.h"
#include "core/Config.h"
#include "match/controller/MatchController.h"
#include "match/controller/MatchFinalePreparation.h"
#include "match/feed/LiveMatchConnection.h"
#include "model/Club.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/net/CurlHttpClient.h"
#include "session/DataManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

// A match loaded and followed with the real HTTP and WebSocket clients against the local game server.
namespace {

using namespace Quorvela;
using integration::DevServerProcess;
using platform::Json;

class LiveMatchIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        ConfigOverrides overrides;
        overrides.api = server.HttpBase();
        overrides.live = server.WsBase();
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
        DataManager::Instance().SetLanguage("en-GB");
        AppManager::Instance();
        object = platform::SceneObject::Create("MatchPage");
        controller = object->AddComponent<MatchController>();
        controller->OnMatchAvailable.Add([this](auto, auto) { seen.push_back("available"); });
        controller->OnMatchLoadSkipAnim.Add([this](auto, auto) { seen.push_back("skipanim"); });
        controller->OnMatchStart.Add([this] { seen.push_back("start"); });
    }
    void TearDown() override { platform::HttpClient::Install(nullptr); }

    // Runs frames while the clients work, until the predicate holds (false after a generous time-out).
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::seconds timeout = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            http->WaitForActivity(std::chrono::milliseconds(5));
            world.Step();
        }
        return true;
    }
    bool Saw(const std::string& what) const {
        return std::find(seen.begin(), seen.end(), what) != seen.end();
    }
    std::size_t Logged(const std::string& part) const {
        const std::string log = server.LogText();
        std::size_t count = 0;
        for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
            ++count;
        return count;
    }

    DevServerProcess server;
    testing_support::TestWorld world;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
    platform::SceneObject* object = nullptr;
    MatchController* controller = nullptr;
    std::vector<std::string> seen;
};

TEST_F(LiveMatchIntegrationTest, ALiveMatchLoadsStartsSubscribesAndFollowsTheFeedUntilTheServerGoes) {
    auto* panel = platform::SceneObject::Create("ReconnectPanel", object);
    panel->SetActive(false);
    controller->reconnectPanel = panel;
    controller->SetMatchID(700001);
    ASSERT_TRUE(RunUntil([&] { return Saw("available"); }));
    controller->SetMatchData(); // what the match page does when its intro reaches the third clip
    ASSERT_TRUE(RunUntil([&] { return controller->webSocketConnectedAndSubscribed; }));
    EXPECT_EQ(controller->loadWSSubscribeReceied, "700001");
    EXPECT_EQ(Logged(R"(live feed: received {"subscribe":"700001","club_id":"5001","language":"en-GB"})"),
              1u);

    std::ifstream file(std::string(QUORVELA_DEVSERVER_WORLD) + "/matches/700001.json");
    const Json stored = Json::parse(file)["messages"];
    ASSERT_TRUE(RunUntil([&] { return controller->liveStack.size() >= stored.size(); }));
    ASSERT_EQ(controller->liveStack.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(controller->liveStack[i], stored[i].dump()) << i;

    ASSERT_TRUE(RunUntil([&] { return Saw("start"); }));
    controller->Play();
    EXPECT_FALSE(panel->ActiveSelf());
    auto& feed = VornicConnection::LiveMatchConnection::Instance();
    server.Stop();
    ASSERT_TRUE(RunUntil([&] { return feed.State() == VornicConnection::ConnectionState::Disconnected; }));
    EXPECT_TRUE(panel->ActiveSelf()) << "the controller heard of the interruption";
    world.Advance(2);
    EXPECT_EQ(feed.LiveMatchGetConnectionState(), "Disconnected") << "no retry after a close";
}

TEST_F(LiveMatchIntegrationTest, AFinalLoadsAgainOnceTheCountdownHasRunOut) {
    auto* finale = platform::SceneObject::Create("Finale", object)->AddComponent<MatchFinalePreparation>();
    double countdownEnds = -1;
    controller->OnFinaleWait.Add([&](auto home, auto away, std::int64_t seconds) {
        if (countdownEnds < 0)
            countdownEnds = platform::Time::TimeSinceStart() + static_cast<double>(seconds);
        finale->SetupFinale(home, away, seconds, 700003, controller);
    });
    controller->SetMatchID(700003);
    ASSERT_TRUE(RunUntil([&] { return countdownEnds > 0; }));
    const std::string getMatch = "POST /api/v1/match/get-match ";
    while (platform::Time::TimeSinceStart() < countdownEnds - 0.1)
        world.Step();
    EXPECT_EQ(Logged(getMatch), 1u) << "no reload before the countdown has run out";
    ASSERT_TRUE(RunUntil([&] { return Logged(getMatch) >= 2; }));
    // The server starts the final once its time has come; the client keeps counting down until then.
    ASSERT_TRUE(RunUntil([&] { return Saw("skipanim"); }));
    EXPECT_EQ(controller->matchRunningType, MatchController::MatchRunningType::LIVEMATCH);
    EXPECT_EQ(controller->matchType, "cl");
}

} // namespace
