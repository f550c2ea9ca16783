/*
 * Drives the Beast WebSocket client against a local server process and checks the order and
 * content of the events it reports. Handlers feed a recorder, the tests wait on that recorder with
 * a deadline, and then they examine a copy of what was collected. The fixture's tests share one
 * setup in which the handlers are in place before a connect, while the paced and idle tests start
 * servers with their own options. Between them they cover normal play, closes from either side,
 * failed connects, queued sends and silent servers.
 */
#include <atomic>
#include <future>
#include <gtest/gtest.h>

#include "DevServerProcess.h"
#include "WebSocketTestSupport.h"
#include "platform/engine/Json.h"
#include "platform/net/BeastWebSocketClient.h"

namespace {

using integration::DevServerProcess;
using integration::SocketEvents;
using platform::BeastWebSocketClient;
using platform::Json;
using platform::WebSocketState;

// The acknowledgement comes on top of these, so waits for the whole match use 1 + 95 = 96
// messages.
constexpr std::size_t kStoredMatchMessages = 95; // devserver/world/matches/700001.json

std::string Subscribe(const std::string& matchId) {
    return Json{{"subscribe", matchId}, {"club_id", "5001"}, {"language", "en-GB"}}.dump();
}

class WebSocketIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        // Handlers go in before a test can connect, so that the first open event is recorded too.
        socket.SetHandlers(events.Handlers());
    }

    // The recorder keeps earlier events, so the expected number of opens grows with each call: the
    // first connect waits for one open, a reconnect for two. A plain wait for one would be met at
    // once by the old event.
    void ConnectAndWaitOpen() {
        socket.Connect(server.WsBase() + "/quor_dev");
        ASSERT_TRUE(events.WaitForCount("open", ++opens)) << "no open";
        EXPECT_EQ(socket.State(), WebSocketState::Open);
    }

    // Turns the send's completion into a return value. False means either that the send failed or
    // that no completion came within ten seconds.
    bool SendAndWait(const std::string& text) {
        std::promise<bool> sent;
        socket.Send(text, [&sent](bool ok, const std::string&) { sent.set_value(ok); });
        auto future = sent.get_future();
        // The result is read only once the future is ready, because get would otherwise block past
        // the deadline.
        return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready && future.get();
    }

    // Members are destroyed in reverse order, so the server is still running while the socket
    // shuts down.
    DevServerProcess server;
    SocketEvents events;
    std::size_t opens = 0;
    BeastWebSocketClient socket; // destroyed first: no events after the recorder is gone
};

TEST_F(WebSocketIntegrationTest, SubscribeIsAcknowledgedAndTheStoredMatchPlaysInOrder) {
    ConnectAndWaitOpen();
    ASSERT_TRUE(SendAndWait(Subscribe("700001")));
    ASSERT_TRUE(events.WaitForCount("message", 1 + kStoredMatchMessages));

    // Index 0 is the acknowledgement and index 1 the online state, so the first minute of play is
    // at index 2 and the match end is the last of the 96.
    const auto messages = events.Messages();
    EXPECT_EQ(messages[0], R"({"subscribed":"700001"})");
    EXPECT_EQ(Json::parse(messages[1]), Json::parse(R"({"online":{"home":true,"away":false}})"));
    EXPECT_EQ(Json::parse(messages[2])["min"], 1);
    EXPECT_TRUE(Json::parse(messages.back()).contains("match_end"));
    for (const auto& m : messages)
        EXPECT_TRUE(Json::parse(m).is_object()) << m;
}

TEST_F(WebSocketIntegrationTest, ServerSideCloseIsReportedAndTheClientReconnects) {
    ConnectAndWaitOpen();
    // This message asks the server to close with the given code and reason, which must reach the
    // close handler unchanged.
    ASSERT_TRUE(SendAndWait(R"({"test_close":4001,"reason":"server going away"})"));
    ASSERT_TRUE(events.WaitForCount("close", 1));
    auto entries = events.Snapshot();
    // A close the server announces is an orderly end and must not be reported as an error as well.
    EXPECT_EQ(SocketEvents::Count(entries, "error"), 0u);
    EXPECT_EQ(entries.back().code, 4001);
    EXPECT_EQ(entries.back().text, "server going away");
    EXPECT_EQ(socket.State(), WebSocketState::Closed);

    // The same client object connects again and subscribes anew.
    ConnectAndWaitOpen();
    ASSERT_TRUE(SendAndWait(Subscribe("700001")));
    // Searching all entries is enough to prove the new subscription, since nothing was subscribed
    // on the first connection.
    ASSERT_TRUE(events.WaitFor([](const auto& all) {
        for (const auto& e : all)
            if (e.kind == "message" && e.text == R"({"subscribed":"700001"})")
                return true;
        return false;
    }));
}

TEST_F(WebSocketIntegrationTest, ClientCloseEndsWithACloseEvent) {
    ConnectAndWaitOpen();
    socket.Close(1000, "done");
    // Checked without waiting: the state must leave Open as soon as Close returns, before the
    // close event has been seen.
    EXPECT_NE(socket.State(), WebSocketState::Open);
    ASSERT_TRUE(events.WaitForCount("close", 1));
    EXPECT_EQ(events.Snapshot().back().code, 1000);
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
    // A closed socket must turn a send down.
    EXPECT_FALSE(SendAndWait("after close"));
}

TEST_F(WebSocketIntegrationTest, EverySendCompletesOnceAlsoWhenTheClientGoesAwayWithSendsQueued) {
    // Sends still queued, one being written, and some posted as the client goes: each gets its answer.
    for (int round = 0; round < 20; ++round) {
        // The counters are atomic because completions may run on the client's thread, and they
        // live outside the inner block because completions can still arrive while the client is
        // being destroyed.
        std::atomic<int> completions = 0;
        std::atomic<int> sent = 0;
        constexpr int kSends = 200;
        {
            // Declared before the client so that it is destroyed after it and can take events up
            // to the end.
            SocketEvents roundEvents;
            BeastWebSocketClient client;
            client.SetHandlers(roundEvents.Handlers());
            client.Connect(server.WsBase() + "/quor_dev");
            ASSERT_TRUE(roundEvents.WaitForCount("open", 1)) << round;
            for (int i = 0; i < kSends; ++i)
                client.Send(Subscribe("700001"), [&](bool ok, const std::string&) {
                    ++completions;
                    sent += ok ? 1 : 0;
                });
            // Odd rounds close first and then destroy the client, while even rounds destroy it
            // with the connection open, so both ways out are exercised ten times.
            if (round % 2)
                client.Close(1000, "done");
        }
        // The client's destructor has finished here and nothing waits any longer, so all 200
        // completions must have run by the time it returns.
        EXPECT_EQ(completions.load(), kSends) << round;
        // How many sends got through depends on timing, so there is just an upper bound.
        EXPECT_LE(sent.load(), kSends) << round;
    }
}

TEST_F(WebSocketIntegrationTest, SendBeforeOpenFailsThroughItsCompletion) {
    EXPECT_FALSE(SendAndWait("nobody there"));
}

TEST_F(WebSocketIntegrationTest, ServerGoneReportsAnErrorThenAClose) {
    ConnectAndWaitOpen();
    server.Stop();
    ASSERT_TRUE(events.WaitForCount("close", 1));
    const auto entries = events.Snapshot();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries.back().code, platform::kWebSocketAbnormalClosure);
    // A lost connection yields one error, followed by a close with the abnormal code as the last
    // entry.
    EXPECT_EQ(SocketEvents::Count(entries, "error"), 1u);
}

TEST_F(WebSocketIntegrationTest, FailedConnectsReportAnErrorThenAClose) {
    const std::string cases[] = {
        server.WsBase() + "/not_the_feed", // the server refuses the upgrade
        "ws://127.0.0.1:1/quor_dev",       // nobody listens
        "http://127.0.0.1/quor_dev",       // not a WebSocket address
    };
    for (const auto& url : cases) {
        // Clearing the recorder lets the wait for one close and the exact count of two entries
        // apply to this address alone.
        events.Clear();
        socket.Connect(url);
        ASSERT_TRUE(events.WaitForCount("close", 1)) << url;
        const auto entries = events.Snapshot();
        ASSERT_EQ(entries.size(), 2u) << url;
        EXPECT_EQ(entries[0].kind, "error") << url;
        EXPECT_FALSE(entries[0].text.empty());
        EXPECT_EQ(entries[1].code, platform::kWebSocketAbnormalClosure);
        EXPECT_EQ(socket.State(), WebSocketState::Closed);
    }
}

TEST_F(WebSocketIntegrationTest, CloseWhileConnectingAbandonsTheConnect) {
    socket.Connect(server.WsBase() + "/quor_dev");
    socket.Close();
    ASSERT_TRUE(events.WaitForCount("close", 1));
    const auto entries = events.Snapshot();
    // The connect may or may not finish before the close, so both outcomes pass: open and close
    // give 1 + 1 = 2 entries, a close alone gives 0 + 1 = 1. An error or a message would make the
    // total larger than the sum.
    EXPECT_EQ(SocketEvents::Count(entries, "open") + SocketEvents::Count(entries, "close"), entries.size());
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
}

// The match plays on the pace timer when a pace is set.
TEST(WebSocketPacedFeedTest, PacedMatchArrivesWholeAndInOrder) {
    DevServerProcess server({"--pace-ms", "20"});
    ASSERT_TRUE(server.Started()) << server.StartError();
    SocketEvents events;
    BeastWebSocketClient socket;
    socket.SetHandlers(events.Handlers());
    socket.Connect(server.WsBase() + "/quor_dev");
    ASSERT_TRUE(events.WaitForCount("open", 1));
    socket.Send(Subscribe("700001"));
    // At 20 ms a step, 95 messages take about 1.9 seconds, well inside the default wait of 15
    // seconds.
    ASSERT_TRUE(events.WaitForCount("message", 1 + kStoredMatchMessages));
    const auto messages = events.Messages();
    EXPECT_EQ(Json::parse(messages[2])["min"], 1);
    EXPECT_EQ(Json::parse(messages[3])["min"], 2);
    EXPECT_TRUE(Json::parse(messages.back()).contains("match_end"));
}

// A server that goes silent, pings unanswered, is noticed: an error, then a close the feed's retry rules
// take from there. A quiet server that answers pings keeps the connection.
TEST(WebSocketIdleTest, ASilentServerEndsTheConnectionAndAQuietOneKeepsIt) {
    DevServerProcess server({"--test-routes", "--pace-ms", "700"});
    ASSERT_TRUE(server.Started()) << server.StartError();
    platform::BeastWebSocketSettings settings;
    // The limit must stay below the 700 ms pace. Otherwise messages would arrive in time and the
    // answered pings would not be what keeps the connection open.
    settings.idleTimeout = std::chrono::milliseconds(400);

    SocketEvents quietEvents;
    BeastWebSocketClient quiet(settings);
    quiet.SetHandlers(quietEvents.Handlers());
    quiet.Connect(server.WsBase() + "/quor_dev");
    ASSERT_TRUE(quietEvents.WaitForCount("open", 1));
    quiet.Send(Subscribe("700001"));
    // Three paced messages, 700 ms apart: each gap is longer than the idle limit.
    ASSERT_TRUE(quietEvents.WaitForCount("message", 4));
    EXPECT_EQ(SocketEvents::Count(quietEvents.Snapshot(), "close"), 0u);
    EXPECT_EQ(quiet.State(), WebSocketState::Open);

    SocketEvents silentEvents;
    BeastWebSocketClient silent(settings);
    silent.SetHandlers(silentEvents.Handlers());
    silent.Connect(server.WsBase() + "/quor_dev");
    ASSERT_TRUE(silentEvents.WaitForCount("open", 1));
    // After this message the server stops responding, so the client has to find out by its own
    // idle limit.
    silent.Send(R"({"test_stall":true})");
    ASSERT_TRUE(silentEvents.WaitForCount("close", 1));
    const auto entries = silentEvents.Snapshot();
    EXPECT_EQ(SocketEvents::Count(entries, "error"), 1u);
    EXPECT_EQ(entries.back().code, platform::kWebSocketAbnormalClosure);
    EXPECT_EQ(silent.State(), WebSocketState::Closed);
}

} // namespace
