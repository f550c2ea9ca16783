#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DevServerProcess.h"

#include "core/Config.h"
#include "model/Club.h"
#include "platform/engine/Json.h"
#include "platform/net/CurlHttpClient.h"
#include "session/DataManager.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWorld.h"

namespace integration {

// Pumps the client until the predicate holds or the deadline passes; true when it holds.
inline bool PollUntil(platform::CurlHttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        client.WaitForActivity(std::chrono::milliseconds(20));
        client.Poll();
    }
    return true;
}

// Runs the test world's frames while the client works, until the predicate holds; false after the
// time-out.
inline bool StepUntil(testing_support::TestWorld& world, platform::CurlHttpClient& client,
                      const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        client.WaitForActivity(std::chrono::milliseconds(5));
        world.Step();
    }
    return true;
}

// Runs frames until no request is in flight; false after the time-out.
inline bool StepUntilIdle(testing_support::TestWorld& world, platform::CurlHttpClient& client,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    return StepUntil(
        world, client, [&] { return client.InFlight() == 0; }, timeout);
}

// Points the client's settings at the local server: its requests and its live feed, debug lines off.
inline void UseServer(const DevServerProcess& server) {
    Quorvela::ConfigOverrides overrides;
    overrides.api = server.HttpBase();
    overrides.live = server.WsBase();
    overrides.debug = false;
    Quorvela::Config::LoadSettings(overrides);
}

// The sample world's club as the session's, with English texts, not signed in.
inline void UseSampleClub() {
    auto club = std::make_shared<Quorvela::Club>();
    club->ID = 5001;
    Quorvela::DataManager::Instance().SetClub(club);
    Quorvela::DataManager::Instance().SetLanguage("en-GB");
}

// The sample world's club, signed in with the token the local server knows it by, with English texts.
inline void SignInSampleClub() {
    UseSampleClub();
    Quorvela::DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
}

// Sends one request and waits for its reply.
inline std::optional<platform::HttpResponse> Fetch(platform::CurlHttpClient& client,
                                                   platform::HttpRequest request) {
    std::optional<platform::HttpResponse> reply;
    client.Send(std::move(request), [&](const platform::HttpResponse& r) { reply = r; });
    if (!PollUntil(client, [&] { return reply.has_value(); }))
        return std::nullopt;
    return reply;
}

// Plans the answers of a game-API endpoint through the server's "/test/answer" (a server run with
// --test-routes).
inline void PlanAnswer(const DevServerProcess& server, const platform::Json& plan) {
    platform::CurlHttpClient control;
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Put;
    request.url = server.HttpBase() + "/test/answer";
    request.json = plan;
    auto reply = Fetch(control, request);
    ASSERT_TRUE(reply && reply->status == 200) << (reply ? reply->Text() : "no reply");
}

// Plans "tutorial/claim-gift" to answer the world's reply for that day's gift, for a test that plans the
// hub's gift itself whatever day the club's own run of gifts on the server has reached.
inline void PlanWorldGiftClaim(const DevServerProcess& server, const std::string& type) {
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/replies/tutorial/claim-gift/" +
                       type + ".json");
    const platform::Json reply = platform::Json::parse(file, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << type;
    PlanAnswer(server, {{"endpoint", "tutorial/claim-gift"}, {"status", 200}, {"json", reply}, {"times", 0}});
}

} // namespace integration
