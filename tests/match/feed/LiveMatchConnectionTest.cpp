/*
 * Drives the live match connection through fake sockets and checks its states, outgoing JSON,
 * sorting of incoming texts, retry timing, queue bounds and teardown. The fixture installs a
 * socket factory that keeps a handle on the sockets it hands out, so a test can raise open,
 * message, error and close by hand and read back what was sent. Raised events wait until the world
 * steps or advances the main thread, so the tests step before they expect a result. Callbacks
 * write short words into a shared list, and the tests compare its content and order.
 */
#include "match/feed/LiveMatchConnection.h"

#include "core/Config.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/net/FakeWebSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quorvela::VornicConnection {
namespace {

using platform::FakeWebSocket;

// Base for the plain tests and the two parameterized suites below. Its recorders are registered
// before a test adds handlers of its own, so they run first and still note a message whose later
// handler throws.
class LiveMatchConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before Connect can ask for a socket. The vector shares ownership with the
        // connection, so a test can inspect a socket even after the connection has dropped it.
        LiveMatchConnection::InstallSocketFactory([this] {
            sockets.push_back(std::make_shared<FakeWebSocket>());
            return sockets.back();
        });
        connection = &LiveMatchConnection::Instance();
        connection->Init("quor_dev");
        connection->OnOpen.Add([this] { events.push_back("open"); });
        connection->OnClose.Add([this] { events.push_back("close"); });
        // Assigned, not added: this is a single callback slot, so a test that sets it again would
        // lose the "disconnected" entries.
        connection->OnDisconnected = [this] { events.push_back("disconnected"); };
        connection->OnMessage.Add([this](const std::string& text) { events.push_back("message " + text); });
        connection->OnUnsubscribe.Add(
            [this](const std::string& text) { events.push_back("unsubscribed " + text); });
    }
    // Kept out of SetUp because a listener on OnSubscribe changes the routing: with one,
    // {"subscribed":"700001"} is recorded as "subscribed 700001"; without one, the same text goes
    // whole to OnMessage.
    void ListenForAcknowledgements() {
        connection->OnSubscribe.Add(
            [this](const std::string& text) { events.push_back("subscribed " + text); });
    }
    // The controller's habit: subscribe on every opening.
    void SubscribeOnOpen() {
        connection->OnOpen.Add([this] { connection->Subscribe("700001", "5001", "en-GB"); });
    }
    // The newest socket. It needs an earlier Connect, as back() on an empty vector is undefined,
    // and it moves on to the new socket when the connection takes another one.
    FakeWebSocket& Socket() { return *sockets.back(); }
    // Joins the delivered texts of the sockets in order of creation, so a test can count
    // subscriptions even if they were spread over several sockets.
    std::vector<std::string> Sent() const {
        std::vector<std::string> all;
        for (const auto& socket : sockets)
            for (const auto& text : socket->Sent())
                all.push_back(text);
        return all;
    }
    // The address the connection must build from the configured domain and the name given to Init
    // in SetUp.
    std::string Url() const { return ::Quorvela::Config::LIVE_MATCH_DOMAIN() + "/quor_dev"; }

    testing_support::TestWorld world;
    std::vector<std::shared_ptr<FakeWebSocket>> sockets;
    LiveMatchConnection* connection = nullptr;
    std::vector<std::string> events;
};

// Compared as exact text, so both the key order and the absence of spaces are part of the
// expectation.
const std::string kSubscribe = R"({"subscribe":"700001","club_id":"5001","language":"en-GB"})";

TEST_F(LiveMatchConnectionTest, ANewConnectionIsInitializedAndSendsNothing) {
    EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Initialized");
    EXPECT_TRUE(LiveMatchConnection::IsInstantiated());
    // Without a socket both calls must be quiet no-ops; they may not create one on the way, which
    // the empty socket list proves.
    connection->Skip("700001"); // no socket yet
    connection->Subscribe("700001", "5001", "en-GB");
    EXPECT_TRUE(sockets.empty());
}

// Follows a subscription through the states. A Subscribe made while connecting is lost for good,
// so the only way to a sure subscription is to do it from OnOpen, as the helper does.
TEST_F(LiveMatchConnectionTest, SubscribesOnlyOnceOpenAndAgainOnAConnectWhileConnected) {
    SubscribeOnOpen();
    connection->Connect();
    connection->Subscribe("700001", "5001", "en-GB"); // still connecting: nothing, and nothing later
    connection->Connect();                            // connecting: ignored
    EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Connecting");
    // Two Connect calls have been made by now, yet there is one socket with one connect attempt.
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(Socket().ConnectUrls(), std::vector<std::string>{Url()});

    Socket().RaiseOpen();
    EXPECT_TRUE(Socket().Sent().empty()) << "events wait for the main thread's step";
    world.Step();
    EXPECT_EQ(connection->State(), ConnectionState::Connected);
    // One entry, not two: it comes from the OnOpen handler, and the Subscribe called during
    // connecting was not kept for later.
    EXPECT_EQ(Sent(), std::vector<std::string>{kSubscribe});

    // No step follows this call, so OnOpen has to run inside Connect itself. The socket is left
    // alone: the number of connect attempts stays at one.
    connection->Connect(); // connected: OnOpen once more, so a second subscription
    EXPECT_EQ(Sent(), (std::vector<std::string>{kSubscribe, kSubscribe}));
    EXPECT_EQ(Socket().ConnectUrls().size(), 1u);
}

TEST_F(LiveMatchConnectionTest, ClientMessagesAreCompactWithTheirKeysInOrder) {
    connection->Connect();
    Socket().RaiseOpen();
    world.Step();
    connection->Skip("700001");
    connection->Unsubscribe("700001");
    connection->SendPause("700001", "5001");
    connection->SendResume("700001");
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{R"({"skip_match":"700001"})", R"({"unsubscribe":"700001"})",
                                        R"({"pause":"700001","club_id":"5001"})", R"({"resume":"700001"})"}));
}

// Compares two messages on a socket that has not opened. Skip reaches the socket and is recorded
// as not delivered; Unsubscribe does not even try, so one send call remains.
TEST_F(LiveMatchConnectionTest, SkipGoesOutWhateverTheStateAndSubscribeOnlyWhenConnected) {
    connection->Connect();
    connection->Skip("700001");
    connection->Unsubscribe("700001");
    // SendCalls counts attempts, including those the socket could not deliver, unlike Sent, which
    // would be unable to tell a failed send from none.
    ASSERT_EQ(Socket().SendCalls().size(), 1u);
    EXPECT_EQ(Socket().SendCalls()[0].text, R"({"skip_match":"700001"})");
    EXPECT_FALSE(Socket().SendCalls()[0].delivered);
}

// One incoming text and what must become of it. A text has one of three fates here: handed to a
// callback (events), dropped with an error while it is handled (error), or refused before it
// queues (refused).
struct IncomingCase {
    const char* name;
    std::string text;
    bool acknowledgementListener;
    // The full expected list, so an empty one means that no callback may run.
    std::vector<std::string> events;
    // The error line the message is dropped with, if any.
    std::string error = {};
    // Refused before it queues: no JSON object, or an object that is no feed message.
    bool refused = false;
};

class IncomingTextTest : public LiveMatchConnectionTest,
                         public ::testing::WithParamInterface<IncomingCase> {};

TEST_P(IncomingTextTest, IsSortedAndHandedOn) {
    const auto& c = GetParam();
    if (c.acknowledgementListener)
        ListenForAcknowledgements();
    // The socket is never raised open, which keeps "open" out of the events and lets the list hold
    // the message's result alone.
    connection->Connect();
    Socket().RaiseMessage(c.text);
    world.Step();
    EXPECT_EQ(events, c.events);
    if (!c.error.empty()) {
        EXPECT_TRUE(world.Logged(c.error));
    }
    // Compares in both directions: the warning must appear for refused texts and must be absent
    // for the others, including the one that fails later with an error.
    EXPECT_EQ(world.Logged("refused 1 texts that were no feed message", platform::LogLevel::Warning),
              c.refused);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// The last case shows the border between refusal and failure: an object with the key "subscribed"
// passes the sorting, and only reading its value {"id":1} as text fails.
INSTANTIATE_TEST_SUITE_P(
    Texts, IncomingTextTest,
    ::testing::Values(
        IncomingCase{"Acknowledgement", R"({"subscribed":"700001"})", true, {"subscribed 700001"}},
        IncomingCase{"AcknowledgementWithoutListenerIsAMessage",
                     R"({"subscribed":"700001"})",
                     false,
                     {R"(message {"subscribed":"700001"})"}},
        IncomingCase{"NullGivesEmptyText", R"({"subscribed":null})", true, {"subscribed "}},
        IncomingCase{"NumberGivesItsDecimalText", R"({"subscribed":700001})", true, {"subscribed 700001"}},
        IncomingCase{"UnsubscribedNeverReachesOnSubscribe",
                     R"({"unsubscribed":"700001"})",
                     true,
                     {"unsubscribed 700001"}},
        IncomingCase{"BothKeysPreferTheSubscription",
                     R"({"unsubscribed":"1","subscribed":"2"})",
                     true,
                     {"subscribed 2"}},
        IncomingCase{"MatchMessageGoesWhole",
                     R"({"half":"half1", "min":1})",
                     true,
                     {R"(message {"half":"half1", "min":1})"}},
        IncomingCase{"JsonButNoObject", R"(["subscribed"])", true, {}, {}, true},
        IncomingCase{"NoJsonAtAll", "subscribed", true, {}, {}, true},
        IncomingCase{"BrokenObject", R"({"half":"half1")", true, {}, {}, true},
        IncomingCase{"ObjectWithNoFeedKey", R"({"junk":{"min":1}})", true, {}, {}, true},
        IncomingCase{"TheEndGoesWhole", R"({"match_end":true})", true, {R"(message {"match_end":true})"}},
        IncomingCase{
            "ValueThatIsNoPlainText",
            R"({"subscribed":{"id":1}})",
            true,
            {},
            R"(LiveMatchConnection: message failed: "subscribed": expected a text or a plain value)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The recorder from SetUp runs before the throwing handler, so all three texts are in the list.
// The third one is the proof that the exception did not end the delivery of the messages queued
// behind it.
TEST_F(LiveMatchConnectionTest, AThrowingSubscriberDropsOnlyThatMessage) {
    connection->OnMessage.Add([](const std::string& text) {
        if (text == R"({"min":2})")
            throw std::runtime_error("subscriber failed");
    });
    connection->Connect();
    for (const char* text : {R"({"min":1})", R"({"min":2})", R"({"min":3})"})
        Socket().RaiseMessage(text);
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{R"(message {"min":1})", R"(message {"min":2})",
                                                R"(message {"min":3})"}));
    EXPECT_TRUE(world.Logged("subscriber failed"));
}

// One way a failed connect can meet the permission to retry. Close can be called before the error
// is handled or after the retry has been scheduled, and the two differ in outcome.
struct RetryCase {
    const char* name;
    bool autoReconnect;
    bool closeBeforeTheError;
    bool closeAfterTheError;
    // Total attempts on the socket, counting the first: 2 means a retry was made, 1 means none.
    int connectsAfterOneSecond;
};

class RetryTest : public LiveMatchConnectionTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, AFailedConnectIsTriedAgainOneSecondLaterWhileAllowed) {
    const auto& c = GetParam();
    // A second Init changes the configuration and keeps the handlers from SetUp, as the recorded
    // events below show. It comes before Connect so that the attempt runs under the new setting.
    connection->Init("quor_dev", Config{c.autoReconnect});
    connection->Connect();
    if (c.closeBeforeTheError)
        connection->Close();
    // A failed connect is raised as an error followed by a close. Both are handled in the same
    // step, yet "close" and "disconnected" may be told just once for the pair.
    Socket().RaiseError("refused");
    Socket().RaiseClose(1006, "refused");
    world.Step();
    if (c.closeAfterTheError)
        connection->Close();
    EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Disconnected");
    EXPECT_EQ(events, (std::vector<std::string>{"close", "disconnected"}));
    // The two advances bracket the retry time: 0.9 s is too early, and 0.9 + 0.2 = 1.1 s is past
    // the one second.
    world.Advance(0.9);
    EXPECT_EQ(Socket().ConnectUrls().size(), 1u) << "not before the second is up";
    world.Advance(0.2);
    EXPECT_EQ(Socket().ConnectUrls().size(), static_cast<std::size_t>(c.connectsAfterOneSecond));
    if (c.connectsAfterOneSecond == 2) {
        EXPECT_EQ(Socket().ConnectUrls().back(), Url());
        EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Connecting");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RetryTest,
                         ::testing::Values(RetryCase{"Allowed", true, false, false, 2},
                                           RetryCase{"SwitchedOff", false, false, false, 1},
                                           RetryCase{"ClosedBefore", true, true, false, 1},
                                           // Close withdraws the permission, not a retry already asked for.
                                           RetryCase{"ClosedAfter", true, false, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected wait doubles with each failure and is held at 30 s: 1, 2, 4, 8, 16, 30, 30, 30.
// From the second wait on the real value may lie anywhere between half of that and all of it, so
// the third is accepted from 2 to 4 s, give or take the tolerance.
TEST_F(LiveMatchConnectionTest, RetriesBackOffDoublingToACapWithJitterAndStartOverOnceOpen) {
    connection->Connect();
    // Fails the connection under way and answers how long until the next attempt.
    auto waitAfterAFailure = [this] {
        // Counted before the failure is raised, so the loop ends at the very next attempt. A
        // connection must be under way on entry, and one is under way again on return, which lets
        // the calls be chained.
        const std::size_t before = Socket().ConnectUrls().size();
        Socket().RaiseError("refused");
        Socket().RaiseClose(1006, "refused");
        const double start = platform::Time::TimeSinceStart();
        // Ends after 100 simulated seconds without an attempt, well past the 30 s cap, so a
        // missing retry shows up as a wrong wait and not as a hang.
        while (Socket().ConnectUrls().size() == before && platform::Time::TimeSinceStart() - start < 100)
            world.Step();
        return platform::Time::TimeSinceStart() - start;
    };
    std::vector<double> waits;
    for (int attempt = 0; attempt < 8; ++attempt)
        waits.push_back(waitAfterAFailure());
    EXPECT_NEAR(waits[0], 1, 0.1) << "the first retry comes after a second";
    double full = 1;
    for (std::size_t i = 1; i < waits.size(); ++i) {
        // The cap applies to the doubled value: after 16 comes min(32, 30) = 30, and it stays
        // there.
        full = std::min(full * 2, 30.0);
        EXPECT_GE(waits[i], full / 2 - 0.1) << i;
        EXPECT_LE(waits[i], full + 0.1) << i;
    }
    // Both waits have the same range of 15 to 30 s, so a difference between them can come only
    // from the jitter.
    EXPECT_NE(waits[6], waits[7]) << "capped waits still differ at random";
    EXPECT_EQ(sockets.size(), 1u) << "a closed socket is reused";

    // Opens the attempt that the last wait left under way; reaching open is what resets the
    // back-off.
    Socket().RaiseOpen();
    world.Step();
    Socket().RaiseClose(1006, "lost");
    world.Step();
    // An explicit Connect gives the lambda the running attempt it needs. Had the count of failures
    // survived, the next wait would be at least 15 s.
    connection->Connect();
    EXPECT_NEAR(waitAfterAFailure(), 1, 0.1) << "an opened connection starts over at a second";
}

// Checks the two filters in front of the queue apart: texts that are no feed message are refused
// and counted without using room, while good messages beyond the bound are dropped and reported to
// the match.
TEST_F(LiveMatchConnectionTest, AFloodIsBoundedBetweenFramesAndWhatIsNoFeedMessageNeverQueues) {
    int fellBehind = 0;
    connection->OnFellBehind.Add([&fellBehind] { ++fellBehind; });
    connection->Connect();
    Socket().RaiseOpen();
    world.Step();
    // Removes "open", so the sizes below count messages only.
    events.clear();
    constexpr std::size_t most = LiveMatchConnection::kMostQueuedMessages;
    // Junk texts and objects that are no feed message never queue, however many.
    for (std::size_t i = 0; i < 2 * most; ++i)
        Socket().RaiseMessage(i % 2 ? R"({"n":1})" : "junk");
    world.Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(fellBehind, 0);
    // One warning sums up the whole frame, so a flood of junk does not become a flood of log
    // lines.
    EXPECT_TRUE(world.Logged("refused " + std::to_string(2 * most) + " texts", platform::LogLevel::Warning));
    // Minutes beyond the bound are dropped, and so is one message as large as the queue's bytes; the end
    // behind them still arrives, and the match is told it fell behind.
    for (std::size_t i = 0; i < most + 5; ++i)
        Socket().RaiseMessage(R"({"min":1})");
    // The filler alone is as long as the byte bound, and the 10 characters of JSON around it push
    // the text over.
    Socket().RaiseMessage("{\"min\":\"" + std::string(LiveMatchConnection::kMostQueuedBytes, 'x') + "\"}");
    Socket().RaiseMessage(R"({"match_end":true})");
    world.Step();
    // The minutes that fitted, plus the end, which is let in although the queue is already full.
    // Losing it would leave the match without its finish.
    ASSERT_EQ(events.size(), most + 1);
    EXPECT_EQ(events.back(), R"(message {"match_end":true})");
    // Told once for the frame, not once for each of the six dropped messages.
    EXPECT_EQ(fellBehind, 1);
    EXPECT_TRUE(
        world.Logged("dropped " + std::to_string(5 + 1) + " feed messages", platform::LogLevel::Warning));
    // The next frame's messages find room again.
    Socket().RaiseMessage(R"({"min":2})");
    world.Step();
    EXPECT_EQ(events.back(), R"(message {"min":2})");
    EXPECT_EQ(fellBehind, 1);
}

// Unlike a failed connect, an error after opening leads to Failed and makes the connection close
// the socket itself. Open and error are raised together, so their order within a single step
// matters too.
TEST_F(LiveMatchConnectionTest, AnErrorOnAnOpenSocketClosesItWithoutRetry) {
    connection->Connect();
    Socket().RaiseOpen();
    Socket().RaiseError("reset by peer");
    world.Step();
    EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Failed");
    EXPECT_EQ(Socket().CloseCalls().size(), 1u);
    Socket().RaiseClose(1006, "");
    // Two seconds exceed the one second of a first retry, so the single connect attempt below
    // proves that none was scheduled.
    world.Advance(2);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close", "disconnected"}));
    EXPECT_EQ(Socket().ConnectUrls().size(), 1u);
}

// Close only starts the closing: the state stays Disconnecting until the socket reports its close
// and a step hands that on.
TEST_F(LiveMatchConnectionTest, CloseOfAnOpenConnectionEndsInDisconnected) {
    connection->Connect();
    Socket().RaiseOpen();
    world.Step();
    connection->Close();
    EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Disconnecting");
    EXPECT_EQ(Socket().CloseCalls().size(), 1u);
    connection->Close(); // not connecting or connected: only the permission goes
    EXPECT_EQ(Socket().CloseCalls().size(), 1u);
    Socket().RaiseClose();
    world.Step();
    EXPECT_EQ(connection->LiveMatchGetConnectionState(), "Disconnected");
}

// A socket that is still closing cannot be opened again, so Connect takes a fresh one from the
// factory and removes its handlers from the old one. If they stayed, the old socket's late close
// would disturb the new connection.
TEST_F(LiveMatchConnectionTest, AConnectWhileTheOldSocketStillClosesTakesANewOneThatSubscribes) {
    SubscribeOnOpen();
    connection->Connect();
    Socket().RaiseOpen();
    world.Step();
    connection->Close(); // a match page goes ...
    // Kept by hand, since Socket() answers the new socket after the next Connect.
    auto old = sockets.back();
    connection->Connect(); // ... and the next one opens at once
    ASSERT_EQ(sockets.size(), 2u);
    EXPECT_FALSE(old->HasHandlers());
    old->RaiseClose(); // nobody listens to the old socket any more
    Socket().RaiseOpen();
    world.Step();
    EXPECT_EQ(Socket().Sent(), std::vector<std::string>{kSubscribe});
    // No "close" in between: the switch is silent for the listeners, who just see a second
    // opening.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "open"}));
    EXPECT_EQ(connection->State(), ConnectionState::Connected);
}

// Raises come from a second thread while the main thread steps, so messages are queued and drained
// at the same time.
TEST_F(LiveMatchConnectionTest, EventsRaisedOnOtherThreadsArriveInOrderOnTheMainThread) {
    connection->Connect();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> received;
    bool allOnMain = true;
    connection->OnMessage.Add([&](const std::string& text) {
        received.push_back(text);
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
    });
    // The socket is captured as a shared pointer of its own, so the thread never touches the
    // fixture's vector.
    std::thread socketThread([socket = sockets.back()] {
        socket->RaiseOpen();
        for (int i = 0; i < 500; ++i)
            socket->RaiseMessage("{\"min\":" + std::to_string(i) + "}");
    });
    // The main thread keeps stepping while the burst arrives.
    while (received.size() < 500) {
        world.Step();
        if (received.size() < 500)
            std::this_thread::yield();
    }
    // Joined before the first ASSERT, which returns from the test on failure; destroying a thread
    // that is still joinable would end the whole program.
    socketThread.join();
    ASSERT_EQ(received.size(), 500u);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(received[i], "{\"min\":" + std::to_string(i) + "}");
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(events.front(), "open");
}

// Destruction has to close the socket and take its handlers off, so that a text raised afterwards
// finds nobody to call.
TEST_F(LiveMatchConnectionTest, DestroyedConnectionLetsGoOfItsSocketAndALateCallbackIsHarmless) {
    connection->Connect();
    auto socket = sockets.back();
    connection->GetSceneObject().Destroy();
    // Destroy takes effect with this step. From here on the fixture's connection pointer must not
    // be used, and the test turns to its own socket handle.
    world.Step();
    EXPECT_FALSE(LiveMatchConnection::IsInstantiated());
    EXPECT_FALSE(socket->HasHandlers());
    EXPECT_EQ(socket->CloseCalls().size(), 1u);
    socket->RaiseMessage(R"({"late":true})");
    world.Step();
    EXPECT_TRUE(events.empty());
    // Asking again builds a new connection that starts from the beginning, with no state carried
    // over.
    EXPECT_NE(&LiveMatchConnection::Instance(), nullptr);
    EXPECT_EQ(LiveMatchConnection::Instance().LiveMatchGetConnectionState(), "Initialized");
}

} // namespace
} // namespace Quorvela::VornicConnection
