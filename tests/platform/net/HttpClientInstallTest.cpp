#include "platform/net/FakeHttpClient.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(HttpClientInstallTest, TheInstalledClientIsPolledEveryFrame) {
    testing_support::TestWorld world;
    auto fake = std::make_shared<FakeHttpClient>();
    fake->Route(HttpMethod::Get, "/ping", FakeHttpClient::Reply::With(200, "pong", 2));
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
