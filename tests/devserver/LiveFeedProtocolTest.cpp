/*
 * Feeds client messages to the live feed protocol as text and checks what it answers, with no
 * socket involved. Handle returns the replies to send, the match messages to play, and flags for
 * stopping, closing or skipping. What a connection has subscribed to is kept in a Session that the
 * caller passes in, while the progress of a match is kept in the feed itself through Played. Later
 * subscribers are answered from that progress.
 */
#include "devserver/LiveFeedProtocol.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/engine/Log.h"

namespace {

using namespace Quorvela::DevServer;

class LiveFeedProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        // Silences the log during a test, since odd input is sent on purpose. SetSink hands back
        // the sink it replaces, and TearDown puts it back for the tests that follow.
        previous = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    }
    void TearDown() override { platform::Log::SetSink(previous); }

    std::optional<World> world;
    platform::Log::Sink previous;
};

TEST_F(LiveFeedProtocolTest, SubscribeIsAcknowledgedAndPlaysTheStoredMatch) {
    // The second argument switches the test controls; false is off.
    LiveFeedProtocol feed(*world, false);
    auto answer = feed.Handle(R"({"subscribe":"700001","club_id":"5001","language":"en-GB"})");
    EXPECT_EQ(answer.send, std::vector<std::string>{R"({"subscribed":"700001"})"});
    ASSERT_TRUE(answer.play);
    EXPECT_EQ(answer.play->size(), world->Match("700001")->size());

    // An unknown match is still acknowledged and gets an empty list to play. That is not the same
    // as no list at all, which is how messages without an answer are told apart.
    auto unknown = feed.Handle(R"({"subscribe":"1","club_id":"5001","language":"en-GB"})");
    EXPECT_EQ(unknown.send, std::vector<std::string>{R"({"subscribed":"1"})"});
    ASSERT_TRUE(unknown.play);
    EXPECT_TRUE(unknown.play->empty());

    auto stop = feed.Handle(R"({"unsubscribe":"700001"})");
    EXPECT_EQ(stop.send, std::vector<std::string>{R"({"unsubscribed":"700001"})"});
    EXPECT_TRUE(stop.stopPlaying);
}

TEST_F(LiveFeedProtocolTest, OtherMessagesGetNoAnswer) {
    LiveFeedProtocol feed(*world, false);
    // "skip_match" is answered now: see AConnectionMaySkipOnlyTheMatchItSubscribedTo.
    const std::string deep = R"({"subscribe": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The last text nests 100000 brackets, on which a reader that recursed once per level could
    // run out of stack. The test_close request goes unanswered because the test controls are off.
    for (const std::string& text :
         {std::string("not json"), std::string("[1]"), std::string(R"({"pause":"700001"})"),
          std::string(R"({"test_close":1000})"), deep}) {
        const auto answer = feed.Handle(text);
        // Only the first 40 characters go into the failure message, as the nested text is over
        // 200000 long.
        EXPECT_TRUE(answer.send.empty()) << text.substr(0, 40);
        EXPECT_FALSE(answer.play) << text.substr(0, 40);
        EXPECT_FALSE(answer.close) << text.substr(0, 40);
    }
}

TEST_F(LiveFeedProtocolTest, TestCloseNeedsTheTestControlsAndASendableCode) {
    LiveFeedProtocol feed(*world, true);
    auto close = feed.Handle(R"({"test_close":4001,"reason":"bye"})");
    ASSERT_TRUE(close.close);
    EXPECT_EQ(close.close->first, 4001);
    EXPECT_EQ(close.close->second, "bye");
    // 1006 is reserved in the WebSocket protocol and may not be sent in a close frame, so the
    // normal code 1000 takes its place.
    EXPECT_EQ(feed.Handle(R"({"test_close":1006})").close->first, 1000);
}

} // namespace

namespace {

TEST_F(LiveFeedProtocolTest, AConnectionMaySkipOnlyTheMatchItSubscribedTo) {
    LiveFeedProtocol feed(*world, false);
    // Carries the subscribed match from one Handle call to the next; a fresh one has no match, so
    // the first skip is refused.
    LiveFeedProtocol::Session session;
    const std::string refused = R"({"skip_error":"skip_block_notstarter"})";
    EXPECT_EQ(feed.Handle(R"({"skip_match":"700001"})", session).send, std::vector<std::string>{refused});

    feed.Handle(R"({"subscribe":"700001","club_id":"5001","language":"en-GB"})", session);
    EXPECT_EQ(session.matchId, "700001");
    // A subscription to 700001 gives no right to skip 700009, and the refusal leaves the match
    // playing at its pace.
    const auto other = feed.Handle(R"({"skip_match":"700009"})", session);
    EXPECT_EQ(other.send, std::vector<std::string>{refused});
    EXPECT_FALSE(other.playRestAtOnce);

    const auto skip = feed.Handle(R"({"skip_match":"700001"})", session);
    EXPECT_TRUE(skip.send.empty());
    // An accepted skip sends no reply of its own; the flag alone tells the caller to play the rest
    // without waiting.
    EXPECT_TRUE(skip.playRestAtOnce);
}

TEST_F(LiveFeedProtocolTest, ALaterSubscriberCatchesUpOnTheMinutesSoFarAndThenGetsTheRest) {
    LiveFeedProtocol feed(*world, false);
    const auto& stored = *world->Match("700001");
    const std::string subscribe = R"({"subscribe":"700001","club_id":"5002","language":"en-GB"})";
    struct Row {
        std::size_t played;
        std::size_t catchupMinutes; // 0: no catch-up
        bool ended;
    };
    // The online message, then minutes 1 to 10; all of it: 92 minutes and the end.
    for (const Row row : {Row{0, 0, false}, Row{11, 10, false}, Row{stored.size(), 92, true}}) {
        // Tells the feed how many messages of the match have gone out. The next subscriber gets
        // those as one catch-up and the remainder to play: after 11, play starts at index 11 and
        // is 11 shorter than the stored match. Each row overwrites the count of the row before.
        feed.Played("700001", row.played);
        const auto answer = feed.Handle(subscribe);
        ASSERT_TRUE(answer.play);
        EXPECT_EQ(answer.play->size(), stored.size() - row.played);
        EXPECT_EQ(answer.playFrom, row.played);
        // The acknowledgement comes first and the catch-up second, so the catch-up is read from
        // send[1] below.
        ASSERT_EQ(answer.send.size(), row.catchupMinutes ? 2u : 1u);
        if (!row.catchupMinutes)
            continue;
        const auto catchup = platform::Json::parse(answer.send[1]);
        // The catch-up groups its minutes by half, so the groups have to be added up to get the
        // minutes played.
        std::size_t minutes = 0;
        for (const auto& [half, mins] : catchup["catchup"].items())
            minutes += mins.size();
        EXPECT_EQ(minutes, row.catchupMinutes);
        // The end and the postmatch part are included only once the whole match has been played,
        // so a subscriber midway doesn't learn the result early.
        EXPECT_EQ(catchup.contains("match_end"), row.ended);
        EXPECT_EQ(catchup.contains("postmatch"), row.ended);
    }
}

TEST(LiveFeedProtocolSkip, AMatchFileMayRefuseEverySkip) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("feed-skip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "matches");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before World::Load reads it.
    std::ofstream(dir / "matches" / "1.json")
        << R"({"skip_error":"skip_block_online","messages":[{"min":1}]})";
    std::string error;
    const auto world = World::Load(dir, error);
    ASSERT_TRUE(world) << error;
    LiveFeedProtocol feed(*world, false);
    LiveFeedProtocol::Session session;
    // Subscribing first rules out the refusal for a match not subscribed to; what remains is the
    // skip_error of the match file, which is passed on as written.
    feed.Handle(R"({"subscribe":"1"})", session);
    const auto skip = feed.Handle(R"({"skip_match":"1"})", session);
    EXPECT_EQ(skip.send, std::vector<std::string>{R"({"skip_error":"skip_block_online"})"});
    EXPECT_FALSE(skip.playRestAtOnce);
    std::filesystem::remove_all(dir);
}

} // namespace
