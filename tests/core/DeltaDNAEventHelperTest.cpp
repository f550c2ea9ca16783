/*
 * Sends analytics events through DeltaDNAEventHelper to a fake HTTP client and checks the JSON
 * bodies it recorded. The fixture makes the event endpoint answer 500 with an empty body before a
 * test body runs, so both tests take the failure path. One test shows that this failure stays away
 * from the API error listeners, the other that a debug configuration adds a key to the body and
 * writes the failure to the log.
 */
#include "core/DeltaDNAEventHelper.h"
#include "tests/core/PipelineTestSupport.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::HttpMethod;
using platform::Json;

namespace {

struct DeltaDNAEventHelperTest : core_test::PipelineTest {
    DeltaDNAEventHelperTest() {
        Answer(HttpMethod::Put, "public/send-delta-event", platform::FakeHttpClient::Reply::With(500, ""));
    }
};

TEST_F(DeltaDNAEventHelperTest, EventsAreSilentJsonCalls) {
    Session().ApiToken = core_test::kToken;
    int errors = 0;
    APICallManager::OnApiError.Add([&](APICallManager::ErrorType, auto) { ++errors; });
    DeltaDNAEventHelper::SendEventPublic("ratingAnswer", "7", Json{{"ratingValue", 5}});
    DeltaDNAEventHelper::SendEventPublic("ratingAnswer", "", Json::object());
    const auto events = SentJson("public/send-delta-event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], Json({{"name", "ratingAnswer"},
                               {"params", {{"ratingValue", 5}}},
                               {"user_id", "7"},
                               {"token", core_test::kToken},
                               {"APP_VERSION", "10038"},
                               {"DEVICE_PLATFORM", "LinuxPlayer"}}));
    // An empty user id leaves the key out of the body instead of sending it as "".
    EXPECT_FALSE(events[1].contains("user_id"));
    EXPECT_EQ(errors, 0); // the 500 raises nothing
}

TEST_F(DeltaDNAEventHelperTest, DebugBuildsUseTheDevelopmentKey) {
    ConfigOverrides overrides;
    overrides.api = core_test::kApi;
    overrides.debug = true;
    // Both overrides go into one load, because core_test::SetDebug and SetApi each start from
    // fresh overrides and so would pass on just one of the two values.
    Config::LoadSettings(overrides);
    DeltaDNAEventHelper::SendTutorialEvent("ignored-token", "", 3, 2, 10, 2);
    const auto events = SentJson("public/send-delta-event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["use_dev_key"], "1");
    // The numbers travel as text, and the empty typeThing stays in params, unlike an empty user
    // id, which is dropped.
    EXPECT_EQ(events[0]["params"], Json({{"tutorialPart", "3"},
                                         {"tutorialStep", "2"},
                                         {"tutorialSubstep", "10"},
                                         {"tutorialVersion", "2"},
                                         {"typeThing", ""}}));
    // A JSON call without a login token says so in a debug build, and the server's failure is logged.
    EXPECT_TRUE(world.Logged("No token on API CALL error"));
    EXPECT_TRUE(world.Logged("WWW Error: HTTP/1.1 500 Internal Server Error"));
}

} // namespace
