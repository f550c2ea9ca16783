/*
 * Tests the local services that answer when no real analytics, attribution or push service is
 * installed. Attribution and analytics calls both append to one log file in the data folder, which
 * the fixture reads back line by line. The push service has no server behind it: messages enter
 * through Inject and are held until someone subscribes. The last test covers how a push message is
 * read from JSON.
 */
#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/AppAnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/PushMessagingService.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct LocalAnalyticsServicesTest : ::testing::Test {
    testing_support::TestWorld world;

    // Each line is parsed on its own, so a record that is broken or spread over several lines
    // throws and fails the test. A missing file counts as an empty log.
    std::vector<platform::Json> Lines() const {
        std::vector<platform::Json> lines;
        auto text = platform::DataFolder::ReadText(platform::AnalyticsLogFile::FILE_NAME);
        if (!text)
            return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(platform::Json::parse(line));
        return lines;
    }
};

TEST_F(LocalAnalyticsServicesTest, EventsAreAppendedAsJsonLinesInTheDataFolder) {
    // Nothing is installed: the local services answer.
    auto& attribution = platform::AttributionService::Installed();
    // Start writes a record as well. It takes index 0, which is why the signup event is expected
    // at index 1 and the six calls give six lines.
    attribution.Start("secret-dev-key");
    attribution.TrackRichEvent("Signup", {{"userId", "1"}, {"clubId", "2"}});
    attribution.SetCustomerUserId("1");
    auto& analytics = platform::AppAnalyticsService::Installed();
    analytics.LogEvent("LoginDay5");
    analytics.LogEvent("First Session Lenght", "minutes", "3.5");
    // The byte 0xff is not valid UTF-8. The event must still be logged as a line that parses,
    // though its exact text is left open.
    analytics.LogEvent("bad \xff text");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    // The "service" field tells apart the records of the two services that share the file.
    EXPECT_EQ(lines[1],
              platform::Json::parse(
                  R"({"service":"attribution","event":"Signup","params":{"clubId":"2","userId":"1"}})"));
    EXPECT_EQ(lines[2]["value"], "1");
    EXPECT_EQ(lines[3],
              platform::Json::parse(R"({"service":"app_analytics","event":"LoginDay5","params":{}})"));
    // The name and value given to LogEvent become one entry in "params", and the value stays text.
    EXPECT_EQ(lines[4]["params"]["minutes"], "3.5");
    EXPECT_EQ(lines[5]["service"], "app_analytics");
    // The developer key is never written down.
    auto text = platform::DataFolder::ReadText(platform::AnalyticsLogFile::FILE_NAME);
    EXPECT_EQ(text->find("secret-dev-key"), std::string::npos);
}

TEST_F(LocalAnalyticsServicesTest, TheLocalPushServiceHasNoTokenButTakesInjectedMessages) {
    platform::LocalPushMessagingService push;
    std::optional<platform::PushDependencyStatus> status;
    push.CheckDependencies([&](platform::PushDependencyStatus s) { status = s; });
    // Readable straight away because the local service answers before CheckDependencies returns.
    EXPECT_EQ(status, platform::PushDependencyStatus::Available);

    int tokens = 0;
    std::vector<std::string> ids;
    push.SubscribeToken([&](const std::string&) { ++tokens; });
    platform::PushMessage first;
    first.messageId = "held";
    // Nobody listens for messages yet, so this one has to be kept, not dropped.
    push.Inject(first);
    EXPECT_TRUE(ids.empty());
    // Subscribing hands over the held message at once, before the handle is returned.
    auto handle = push.SubscribeMessage([&](const platform::PushMessage& m) { ids.push_back(m.messageId); });
    EXPECT_EQ(ids, std::vector<std::string>{"held"});
    platform::PushMessage second;
    second.messageId = "live";
    push.Inject(second);
    EXPECT_EQ(ids, (std::vector<std::string>{"held", "live"}));
    push.UnsubscribeMessage(handle);
    // After unsubscribing the same message goes nowhere, so the count stays at two.
    push.Inject(second);
    EXPECT_EQ(ids.size(), 2u);
    // The token callback was subscribed from the start and is still never called.
    EXPECT_EQ(tokens, 0);
}

TEST_F(LocalAnalyticsServicesTest, PushMessagesReadFromJson) {
    std::string error;
    auto message = platform::PushMessage::FromJson(platform::Json::parse(R"({
        "id": "m1", "clicked": true,
        "notification": {"title": "T", "body_loc_key": "K", "body_loc_args": ["1", "2"]},
        "data": {"p": "CLUB", "o": "club_id:5", "s": "1"}})"),
                                                   error);
    ASSERT_TRUE(message) << error;
    EXPECT_EQ(message->messageId, "m1");
    EXPECT_TRUE(message->notificationOpened);
    EXPECT_EQ(message->notification->title, "T");
    // A field missing from the JSON stays unset, so a caller can tell it from a text that was
    // sent.
    EXPECT_FALSE(message->notification->body.has_value());
    EXPECT_EQ(message->notification->bodyLocalizationArgs, (std::vector<std::string>{"1", "2"}));
    // The pairs keep the order of the JSON. The keys p, o, s are not in alphabetical order, so
    // sorting them would fail here.
    EXPECT_EQ(message->data, (std::vector<std::pair<std::string, std::string>>{
                                 {"p", "CLUB"}, {"o", "club_id:5"}, {"s", "1"}}));

    // One wrong type per row: the whole message, a flag, a title, a list entry, the data block and
    // the id. Each is refused with an empty result and an error text, not with an exception.
    for (const char* bad :
         {R"([])", R"({"clicked": "yes"})", R"({"notification": {"title": 5}})",
          R"({"notification": {"title_loc_args": [1]}})", R"({"data": []})", R"({"id": 4})"}) {
        EXPECT_FALSE(platform::PushMessage::FromJson(platform::Json::parse(bad), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // Every field is optional, so an empty object is a valid message.
    EXPECT_TRUE(platform::PushMessage::FromJson(platform::Json::object(), error));
}

} // namespace
