#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "platform/net/FakeHttpClient.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

// Twice a frame: before the component updates and again after them, so a reply back during the updates
// reaches the task steps of the same frame.
TEST(HttpClientInstallTest, TheInstalledClientIsPolledTwiceEveryFrame) {
    testing_support::TestWorld world;
    auto fake = std::make_shared<FakeHttpClient>();
    fake->Route(HttpMethod::Get, "/ping", FakeHttpClient::Reply::With(200, "pong", 4));
    HttpClient::Install(fake);
    ASSERT_EQ(HttpClient::Installed(), fake.get());
    std::string body;
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = "http://127.0.0.1:1/ping";
    HttpClient::Installed()->Send(request, [&](const HttpResponse& r) { body = r.Text(); });
    world.Step(2);
    EXPECT_EQ(body, "");
    world.Step();
    EXPECT_EQ(body, "pong");
    HttpClient::Install(nullptr);
    EXPECT_EQ(HttpClient::Installed(), nullptr);
    world.Step(); // no hook left behind
}

namespace {
Task WaitForPong(bool& resumed) {
    auto body = std::make_shared<std::string>();
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = "http://127.0.0.1:1/ping";
    HttpClient::Installed()->Send(request, [body](const HttpResponse& r) { *body = r.Text(); });
    const Until back([body] { return !body->empty(); });
    co_await back;
    resumed = true;
}
} // namespace

TEST(HttpClientInstallTest, AReplyBackAfterTheFirstPollResumesItsTaskInTheSameFrame) {
    testing_support::TestWorld world;
    auto fake = std::make_shared<FakeHttpClient>();
    // Not ready at the frame's first poll; ready at its second.
    fake->Route(HttpMethod::Get, "/ping", FakeHttpClient::Reply::With(200, "pong", 1));
    HttpClient::Install(fake);
    bool resumed = false;
    world.Engine().StartTask(WaitForPong(resumed));
    world.Step();
    EXPECT_TRUE(resumed);
    HttpClient::Install(nullptr);
}
