#include "client/services/Vornic_PushNotifications.h"
#include "client/services/PushRegistrationConfig.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/services/PushMessagingService.h"
#include "tests/core/PipelineTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

using namespace Quorvela;
using platform::HttpMethod;
using platform::PushDependencyStatus;
using platform::PushMessage;
using Push = Vornic_PushNotifications;

namespace {

constexpr char kPushHost[] = "https://push.test";
constexpr char kApiToken[] = "Ab12Cd34Ef56Gh78";

struct Vornic_PushNotificationsTest : core_test::PipelineTest {
    std::shared_ptr<platform::FakePushMessagingService> service =
        std::make_shared<platform::FakePushMessagingService>();
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
    std::vector<Push::Message> received;

    Vornic_PushNotificationsTest() {
        platform::PushMessagingService::Install(service);
        platform::LocalNotificationScheduler::Install(scheduler);
        PushRegistrationConfig::SetDomain(kPushHost);
        for (const char* page : {"register-device", "log-message-delivered", "log-message-clicked"})
            http->Route(HttpMethod::Post, std::string("/api/") + page,
                        platform::FakeHttpClient::Reply::With(200, "ok"));
        Push::OnMessage.Add([this](const Push::Message& message) { received.push_back(message); });
    }

    // Registers and lets the service's check succeed, as after a club load.
    Push& Registered(const std::string& apiToken = kApiToken, const std::string& userID = "100001") {
        auto& push = Push::Instance();
        push.Register(apiToken, userID, 10038);
        service->CompleteDependencyChecks(PushDependencyStatus::Available);
        world.Step();
        return push;
    }
    std::vector<std::string> PostedPages() const {
        std::vector<std::string> pages;
        for (const auto& recorded : http->Requests())
            if (recorded.path.starts_with("/api/") && !recorded.path.starts_with("/api/v1/"))
                pages.push_back(recorded.path.substr(5));
        return pages;
    }
    static PushMessage Incoming(std::string id, bool clicked) {
        PushMessage message;
        message.messageId = std::move(id);
        message.notificationOpened = clicked;
        return message;
    }
};

TEST_F(Vornic_PushNotificationsTest, TheWrapperLivesOnItsOwnObjectForTheRun) {
    EXPECT_FALSE(Push::IsInstantiated);
    auto& push = Push::Instance();
    EXPECT_TRUE(Push::IsInstantiated);
    EXPECT_EQ(push.GetSceneObject().Name(), "Vornic_PushNotifications");
    EXPECT_EQ(&Push::Instance(), &push);
    push.Init(true);
    EXPECT_TRUE(Push::DEBUG);
    push.GetSceneObject().Destroy();
    world.Step();
    EXPECT_FALSE(Push::IsInstantiated);
    EXPECT_FALSE(Push::IsInitialized);
}

TEST_F(Vornic_PushNotificationsTest, ATokenIsRegisteredWithTheUserAndTheDevice) {
    Registered();
    EXPECT_TRUE(Push::IsInitialized);
    service->SendToken("device-token-1");
    world.Step();
    Settle();
    const auto posts = http->RequestsTo("/api/register-device");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].address, std::string(kPushHost) + "/api/register-device");
    EXPECT_EQ(posts[0].request.method, HttpMethod::Post);
    EXPECT_EQ(FieldNames(posts[0]), (std::vector<std::string>{"user_id", "app_version", "token", "type",
                                                              "device_id", "timezone", "api_token"}));
    EXPECT_EQ(FieldOf(posts[0], "user_id"), "100001");
    EXPECT_EQ(FieldOf(posts[0], "app_version"), "10038");
    EXPECT_EQ(FieldOf(posts[0], "token"), "device-token-1");
    EXPECT_EQ(FieldOf(posts[0], "type"), "1");
    EXPECT_EQ(FieldOf(posts[0], "device_id"), platform::DeviceInfo::DeviceModel() + ";" +
                                                  platform::DeviceInfo::DeviceType() + ";" +
                                                  platform::DeviceInfo::DeviceUniqueIdentifier() + ";");
    EXPECT_EQ(FieldOf(posts[0], "timezone"), platform::DeviceInfo::TimeZoneName());
    EXPECT_EQ(FieldOf(posts[0], "api_token"), kApiToken);
    EXPECT_EQ(Push::Instance().Token(), "device-token-1");
}

TEST_F(Vornic_PushNotificationsTest, EventsFromTheServiceThreadsTakeEffectOnTheMainThread) {
    Registered();
    const auto mainThread = std::this_thread::get_id();
    std::thread::id handledOn;
    Push::OnMessage.Add([&](const Push::Message&) { handledOn = std::this_thread::get_id(); });
    std::thread worker([this] {
        service->SendToken("from-a-worker");
        service->SendMessage(Incoming("m-1", false));
    });
    worker.join();
    EXPECT_TRUE(received.empty()); // nothing happened on the worker
    EXPECT_TRUE(Push::Instance().Token().empty());
    world.Step();
    EXPECT_EQ(Push::Instance().Token(), "from-a-worker");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(handledOn, mainThread);
}

TEST_F(Vornic_PushNotificationsTest, TheDependencyCheckContinuesOnTheMainThread) {
    auto& push = Push::Instance();
    push.Register(kApiToken, "7", 10038);
    std::thread worker([this] { service->CompleteDependencyChecks(PushDependencyStatus::Available); });
    worker.join();
    EXPECT_FALSE(Push::IsInitialized);
    world.Step();
    EXPECT_TRUE(Push::IsInitialized);
    EXPECT_EQ(push.UserID(), "7");
}

TEST_F(Vornic_PushNotificationsTest, AnUnavailableServiceIsLoggedAndLeavesLocalNotificationsWorking) {
    auto& push = Push::Instance();
    push.Register(kApiToken, "7", 10038);
    service->CompleteDependencyChecks(PushDependencyStatus::UnavailableMissing);
    world.Step();
    push.InitLocalNotifications();
    EXPECT_FALSE(Push::IsInitialized);
    EXPECT_EQ(service->TokenSubscriberCount(), 0u);
    EXPECT_TRUE(world.Logged("UnavailableMissing"));
    EXPECT_TRUE(push.LocalPushManagerIsInitialized);
}

TEST_F(Vornic_PushNotificationsTest, ASecondClubLoadChecksAgainButSubscribesOnce) {
    auto& push = Registered();
    service->SendToken("t1");
    world.Step();
    Settle();
    push.Register(kApiToken, "200002", 10038);
    service->CompleteDependencyChecks(PushDependencyStatus::Available);
    world.Step();
    Settle();
    EXPECT_EQ(service->DependencyChecks(), 2);
    EXPECT_EQ(service->TokenSubscriberCount(), 1u);
    EXPECT_EQ(service->MessageSubscriberCount(), 1u);
    EXPECT_EQ(push.UserID(), "200002");
    EXPECT_EQ(http->RequestsTo("/api/register-device").size(), 1u);
    service->SendToken("t2");
    world.Step();
    Settle();
    const auto posts = http->RequestsTo("/api/register-device");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(FieldOf(posts[1], "user_id"), "200002");
}

TEST_F(Vornic_PushNotificationsTest, TokensAreKeptButNotSentWithoutApiTokenOrUser) {
    auto& push = Registered("", "1");
    EXPECT_TRUE(Push::IsInitialized);
    service->SendToken("kept");
    world.Step();
    Settle();
    EXPECT_EQ(push.Token(), "kept");
    push.Register(kApiToken, "", 10038);
    service->CompleteDependencyChecks(PushDependencyStatus::Available);
    world.Step();
    service->SendToken("kept again");
    world.Step();
    Settle();
    EXPECT_EQ(push.Token(), "kept again");
    EXPECT_TRUE(PostedPages().empty());
    // Once both are known, the next token goes out.
    push.Register(kApiToken, "1", 10038);
    service->CompleteDependencyChecks(PushDependencyStatus::Available);
    world.Step();
    service->SendToken("sent");
    world.Step();
    Settle();
    EXPECT_EQ(PostedPages(), std::vector<std::string>{"register-device"});
}

TEST_F(Vornic_PushNotificationsTest, AnOpenedMessageIsReportedClickedThenDelivered) {
    Registered();
    PushMessage message = Incoming("msg-7", true);
    platform::PushNotificationPart part;
    part.title = "Title";
    part.bodyLocalizationKey = "Push/Body";
    part.bodyLocalizationArgs = {"a", "b"};
    part.tag = "tag";
    message.notification = part;
    message.data = {{"p", "CLUB"}, {"o", "club_id:5"}, {"s", "2"}};
    service->SendMessage(message);
    world.Step();
    Settle();
    ASSERT_EQ(received.size(), 1u);
    const auto& got = received[0];
    EXPECT_EQ(got.Id, "msg-7");
    EXPECT_TRUE(got.Clicked);
    EXPECT_EQ(got.Title, "Title");
    EXPECT_FALSE(got.Body.has_value());
    EXPECT_EQ(got.BodyLocalizationKey, "Push/Body");
    EXPECT_EQ(got.BodyLocalizationArgs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(got.Tag, "tag");
    ASSERT_TRUE(got.Data.has_value());
    EXPECT_EQ(*got.Data, message.data);
    EXPECT_EQ(got.DataValue("o"), "club_id:5");
    EXPECT_EQ(PostedPages(), (std::vector<std::string>{"log-message-clicked", "log-message-delivered"}));
    for (const auto& post : http->Requests()) {
        EXPECT_EQ(FieldOf(post, "id"), "msg-7");
        EXPECT_EQ(FieldOf(post, "api_token"), kApiToken);
    }
}

TEST_F(Vornic_PushNotificationsTest, MessagesWithoutIdOrDataStillReachTheSubscribers) {
    Registered();
    service->SendMessage(Incoming("", true));
    service->SendMessage(Incoming("m-2", false));
    world.Step();
    Settle();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].Data.has_value());
    EXPECT_FALSE(received[0].Title.has_value()); // no notification part
    EXPECT_EQ(PostedPages(), std::vector<std::string>{"log-message-delivered"});
}

TEST_F(Vornic_PushNotificationsTest, LocalNotificationsGetTheirChannelOnce) {
    auto& push = Push::Instance();
    push.InitLocalNotifications();
    push.InitLocalNotifications();
    EXPECT_EQ(scheduler->initializeCalls, 1);
    EXPECT_EQ(push.LocalPushManager, scheduler.get());
    EXPECT_TRUE(push.LocalPushManagerIsInitialized);
    EXPECT_EQ(scheduler->channel.id, "Quorvela");
    EXPECT_EQ(scheduler->channel.name, "Default Game Channel");
    EXPECT_EQ(scheduler->channel.description, "Generic notifications");
    EXPECT_FALSE(scheduler->useQueue);
    EXPECT_TRUE(scheduler->autoBadging);
    // No push service was asked for anything.
    EXPECT_EQ(service->DependencyChecks(), 0);
}

TEST_F(Vornic_PushNotificationsTest, TheApiTokenNeverReachesTheLog) {
    Push::Instance().Init(true);
    Registered();
    http->Route(HttpMethod::Post, "/api/register-device",
                platform::FakeHttpClient::Reply::With(200, std::string("echo api_token=") + kApiToken));
    service->SendToken("t");
    service->SendMessage(Incoming("m", true));
    world.Step();
    Settle();
    EXPECT_FALSE(world.Logs().empty());
    for (const auto& line : world.Logs())
        EXPECT_EQ(line.text.find(kApiToken), std::string::npos) << line.text;
}

TEST_F(Vornic_PushNotificationsTest, TheRegistrationAddressMustProtectTheApiToken) {
    const struct {
        const char* domain;
        bool accepted;
    } rows[] = {
        {"https://push.example", true}, {"http://127.0.0.1:8080", true},
        {"http://localhost", true},     {"http://[::1]:9", true},
        {"http://push.example", false}, {"http://127.0.0.1.evil.example", false},
        {"ftp://push.example", false},  {"https://", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PushRegistrationConfig::IsAcceptable(row.domain), row.accepted) << row.domain;

    PushRegistrationConfig::SetDomain("http://push.example/");
    EXPECT_EQ(Push::PushURL(), "");
    EXPECT_TRUE(world.Logged("push-registration address refused"));
    Registered();
    service->SendToken("t");
    world.Step();
    Settle();
    EXPECT_TRUE(http->Requests().empty());
    PushRegistrationConfig::SetDomain("https://push.example/");
    EXPECT_EQ(Push::PushURL(), "https://push.example/api/");
}

TEST_F(Vornic_PushNotificationsTest, AnInjectedMessageWaitsForTheWrapperToListen) {
    platform::PushMessagingService::Install(nullptr); // the local service
    std::string error;
    EXPECT_TRUE(Push::InjectMessage(R"({"id": "cli-1", "clicked": true, "notification": {"title": "Hi"},
                                        "data": {"p": "CLUB", "o": "club_id:5"}})",
                                    error))
        << error;
    world.Step();
    EXPECT_TRUE(received.empty());
    Registered();
    world.Step();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Id, "cli-1");
    EXPECT_TRUE(received[0].Clicked);
    EXPECT_EQ(received[0].Title, "Hi");
    EXPECT_EQ(received[0].DataValue("p"), "CLUB");

    EXPECT_FALSE(Push::InjectMessage("{", error));
    EXPECT_FALSE(Push::InjectMessage(R"({"data": {"p": 5}})", error));
    EXPECT_NE(error.find("\"p\""), std::string::npos);
    platform::PushMessagingService::Install(service);
    EXPECT_FALSE(Push::InjectMessage("{}", error));
}

} // namespace
