/*
 * This test walks one fake socket through a whole connection and compares its state, its recorded
 * traffic and the events its handlers saw. Connect and Close only move it to a waiting state; the
 * Raise calls play the server's part, finish the transition and run the handlers.
 */
#include "platform/net/FakeWebSocket.h"

#include <gtest/gtest.h>

namespace {

using platform::FakeWebSocket;
using platform::WebSocketState;

TEST(FakeWebSocketTest, StatesFollowTheRaisedEventsAndSendsAreRecorded) {
    FakeWebSocket socket;
    std::vector<std::string> events;
    socket.SetHandlers({[&] { events.push_back("open"); },
                        [&](const std::string& text) { events.push_back("message " + text); },
                        [&](const std::string& text) { events.push_back("error " + text); },
                        [&](int code, const std::string& reason) {
                            // Code and reason are joined into one string, so a single list can
                            // check both the arguments and the order of events.
                            events.push_back("close " + std::to_string(code) + " " + reason);
                        }});
    EXPECT_EQ(socket.State(), WebSocketState::Closed);

    // Starts as true, so reading false proves the callback ran inside Send, before the next line.
    bool early = true;
    socket.Send("too early", [&](bool sent, const std::string&) { early = sent; });
    EXPECT_FALSE(early);

    socket.Connect("ws://127.0.0.1:1/quor_dev");
    EXPECT_EQ(socket.State(), WebSocketState::Connecting);
    socket.RaiseOpen();
    EXPECT_EQ(socket.State(), WebSocketState::Open);
    socket.Send(R"({"subscribe":"1"})");
    socket.RaiseMessage(R"({"subscribed":"1"})");
    socket.Close();
    EXPECT_EQ(socket.State(), WebSocketState::Closing);
    socket.RaiseClose(1000, "bye");
    EXPECT_EQ(socket.State(), WebSocketState::Closed);

    EXPECT_EQ(socket.ConnectUrls(), std::vector<std::string>{"ws://127.0.0.1:1/quor_dev"});
    EXPECT_EQ(socket.Sent(), std::vector<std::string>{R"({"subscribe":"1"})"});
    // Both attempts are listed here, the refused one marked as not delivered, whereas Sent holds
    // only the text that went out.
    ASSERT_EQ(socket.SendCalls().size(), 2u);
    EXPECT_FALSE(socket.SendCalls()[0].delivered);
    EXPECT_EQ(events, (std::vector<std::string>{"open", R"(message {"subscribed":"1"})", "close 1000 bye"}));
    // The handlers capture locals by reference; an empty set removes them.
    socket.SetHandlers({});
    EXPECT_FALSE(socket.HasHandlers());
}

} // namespace
