#pragma once
#include "DevServerProcess.h"
#include "HttpTestSupport.h"

#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"

#include "platform/engine/SceneObject.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpClient.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace integration {

// A test of the real client against a local game server of its own: the server, the test world, and the
// real HTTP client installed for the test and taken out after it. A fixture that sets up more calls
// SetUp() first and stops on its fatal failure (the server did not start).
class LiveClientTest : public ::testing::Test {
protected:
    LiveClientTest() = default;
    explicit LiveClientTest(std::vector<std::string> serverArgs,
                            std::chrono::seconds timeout = std::chrono::seconds(20))
        : server(std::move(serverArgs)), runTimeout(timeout) {}

    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        UseServer(server);
        platform::HttpClient::Install(http);
    }
    void TearDown() override { platform::HttpClient::Install(nullptr); }

    // Runs frames while the clients work, until the predicate holds (false after the time-out).
    bool RunUntil(const std::function<bool()>& done) { return RunUntil(done, runTimeout); }
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds timeout) {
        return StepUntil(world, *http, done, timeout);
    }

    DevServerProcess server;
    std::chrono::seconds runTimeout{20};
    testing_support::TestWorld world;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
};

// A match page's controller on an object of its own, as the page makes it on each showing.
inline Quorvela::MatchController* NewMatchController(platform::SceneObject*& object) {
    object = platform::SceneObject::Create("MatchPage");
    return object->AddComponent<Quorvela::MatchController>();
}

// What the match page does once a match may start: a running one starts at once, and a started one fills
// the slide and plays.
inline void PlayOnSlide(Quorvela::MatchController* controller, Quorvela::Match_Slide* slide) {
    controller->OnMatchLoadSkipAnim.Add([controller](auto, auto) { controller->OnMatchStart.Invoke(); });
    controller->OnMatchStart.Add([controller, slide] {
        slide->OnData(controller);
        controller->Play();
    });
}

} // namespace integration
