/*
 * Checks how a tactics record is read from JSON and how the arrow selector for the playing style
 * steps, wraps and saves. The reading tests parse small JSON texts and look at both the resulting
 * fields and the log. The selector tests put a fake HTTP client behind the save address, so the
 * style shown, the requests sent and the effect of a reply can be compared. Settings, client and
 * token are shared state and are set before a selector is created; requests and replies then
 * advance as the world is stepped.
 */
#include "tactics/TacticsStyle.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "session/DataManager.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;

TEST(TacticsRecordTest, KeysAreReadInOrderAndAWrongKindEndsTheReading) {
    testing_support::TestWorld world;
    // The parse failure goes to the debug log, which writes only in debug builds.
    ConfigOverrides overrides;
    overrides.debug = true;
    Config::LoadSettings(overrides);
    // The free kick taker comes as the text "13" and still reads as 13, so digits in quotes are
    // not a wrong kind. The captain's id is above 4294967295 and would be cut short in a 32-bit
    // field.
    auto full = TacticsStyle::TacticsFromToken(Json::parse(
        R"({"mentality": 5, "playing_style": 2, "focus_side": 3, "captain": 9100000001,
            "corners": 11, "penalty": 12, "freekick": "13"})"));
    EXPECT_EQ(full->mentality, 5);
    EXPECT_EQ(full->playingStyle, 2);
    EXPECT_EQ(full->focusSide, 3);
    EXPECT_EQ(full->captain, 9100000001) << "ids are 64-bit";
    EXPECT_EQ(full->corners, 11);
    EXPECT_EQ(full->penalty, 12);
    EXPECT_EQ(full->freekick, 13);

    auto sparse = TacticsStyle::TacticsFromToken(Json::parse(R"({"mentality": 4, "captain": null})"));
    EXPECT_EQ(sparse->mentality, 4);
    EXPECT_EQ(sparse->captain, 0) << "missing and null keys read 0";
    EXPECT_EQ(sparse->playingStyle, 0);
    // Has to be asked before the next record is parsed, because that one writes this very message
    // to the same log.
    EXPECT_FALSE(world.Logged("Construct player error"));

    // The array under focus_side stops the reading there: the two keys before it keep 6 and 1,
    // while captain 5 and freekick 7 are never reached and stay 0.
    auto broken = TacticsStyle::TacticsFromToken(Json::parse(
        R"({"mentality": 6, "playing_style": 1, "focus_side": [2], "captain": 5, "freekick": 7})"));
    EXPECT_EQ(broken->mentality, 6);
    EXPECT_EQ(broken->playingStyle, 1);
    EXPECT_EQ(broken->focusSide, 0);
    EXPECT_EQ(broken->captain, 0) << "nothing after the wrong key is read";
    EXPECT_EQ(broken->freekick, 0);
    EXPECT_TRUE(world.Logged("Construct player error "));

    // With a bare text in place of an object the very first key fails, which is why the log names
    // mentality. A record full of zeros still comes back, not null.
    auto notObject = TacticsStyle::TacticsFromToken(Json("tactics"));
    EXPECT_EQ(notObject->mentality, 0);
    EXPECT_TRUE(world.Logged("Construct player error \"mentality\" asked of a text"));
}

TEST(TacticsStyleRules, TheStyleWrapsAtBothEnds) {
    // Past an end the style goes to the opposite end, not round by remainder: 8 gives 1 rather
    // than 2, and -3 gives 6 rather than 3.
    const struct { int style, wrapped; } cases[] = {{7, 1}, {8, 1}, {0, 6}, {-3, 6}, {1, 1}, {6, 6}, {3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(TacticsStyle::WrapStyle(c.style), c.wrapped) << c.style;
}

TEST(TacticsStyleTest, ArrowStepsAreShownAtOnceAndTheLastOneSaved) {
    testing_support::TestWorld world;
    testing_support::RegisterStartTemplates();
    auto http = std::make_shared<platform::FakeHttpClient>();
    ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = false;
    Config::LoadSettings(overrides);
    platform::HttpClient::Install(http);
    DataManager::Instance().ApiToken = "style-test-token";
    constexpr char kStyle[] = "/api/v1/tactics/set-attacking-style";
    http->Route(platform::HttpMethod::Post, kStyle,
                platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));

    auto* style = platform::SceneObject::Create("Style")->AddComponent<TacticsStyle>();
    TacticsStyle::Tactics record;
    record.playingStyle = 6;
    style->InitStyle(record);
    // 6 plus 1 is 7, which wraps to 1; the step back below gives 0, which wraps to 6. Both show
    // before the world has stepped, so without waiting for a reply.
    style->ChangeStyle(1);
    EXPECT_EQ(style->CurrentStyleIndex(), 1);
    style->ChangeStyle(-1);
    EXPECT_EQ(style->CurrentStyleIndex(), 6);
    // A style from the server outside 1 to 6 steps from its own value.
    record.playingStyle = 0;
    // The same selector is filled a second time while its first save is still unanswered.
    style->InitStyle(record);
    style->ChangeStyle(1);
    EXPECT_EQ(style->CurrentStyleIndex(), 1);
    world.Step(3);
    // The first step goes out; the later ones wait for its reply, and the last of them equals what the
    // server then holds, so nothing more is sent.
    const auto sent = http->RequestsTo(kStyle);
    // A request carries further fields, so the style values are picked out by name, in the order
    // sent.
    std::vector<std::string> styles;
    for (const auto& request : sent)
        for (const auto& [name, value] : request.request.fields)
            if (name == "attacking_style")
                styles.push_back(value);
    EXPECT_EQ(styles, (std::vector<std::string>{"1"}));
    EXPECT_EQ(style->CurrentStyleIndex(), 1);
    EXPECT_EQ(record.playingStyle, 0) << "the record the selector came from is not changed";
}

// Saves of one setting go out one at a time, the newest tap last, and a refused save shows the server's
// value again.
TEST(TacticsStyleTest, SavesFollowTheLastTapAndAFailedOnePutsTheServersStyleBack) {
    testing_support::TestWorld world;
    testing_support::RegisterStartTemplates();
    auto http = std::make_shared<platform::FakeHttpClient>();
    ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = false;
    Config::LoadSettings(overrides);
    platform::HttpClient::Install(http);
    DataManager::Instance().ApiToken = "style-test-token";
    // The failure handler's part: a failed call's failure callback runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            request->CallOnFail(request->error);
        });
    constexpr char kStyle[] = "/api/v1/tactics/set-attacking-style";
    using Reply = platform::FakeHttpClient::Reply;
    const Reply taken = Reply::With(200, R"({"data":{"success":true},"error":null})");
    // Whether a failed save is put back depends on what the reply proves. An error in the server's
    // own JSON, with status 200 or 500, means the style was refused, so 3 returns. A cut-off reply
    // or a gateway's HTML page proves nothing, so the tapped style 4 stays.
    const struct {
        const char* name;
        std::vector<int> steps;     // arrow steps from style 3, all before any reply
        std::vector<Reply> replies; // in the order the requests go out
        // The attacking_style values expected, in sending order; a tap that was overtaken before
        // its turn would not appear.
        std::vector<std::string> sent;
        // The style shown once the replies are in. With two steps from 3, a taken 4 and a refused
        // 5, it is 4: the last value the server accepted, not the one the selector began with.
        int shownAfter;
    } cases[] = {
        {"the last of quick taps is sent after the first's late reply",
         {1, 1},
         {Reply::With(200, R"({"data":{"success":true},"error":null})", 5), taken},
         {"4", "5"},
         5},
        {"a refused save shows the server's style again",
         {1},
         {Reply::With(200, R"({"data":null,"error":"bad"})")},
         {"4"},
         3},
        // The server may hold the new style: the page loads it again rather than guess the old one.
        {"a lost reply is not put back",
         {1},
         {Reply::Failure(platform::HttpTransportError::Truncated)},
         {"4"},
         4},
        {"a gateway's answer is not put back", {1}, {Reply::With(502, "<html>bad gateway</html>")}, {"4"}, 4},
        {"an error status in the server's words is put back",
         {1},
         {Reply::With(500, R"({"error":"x"})")},
         {"4"},
         3},
        {"a refused newest after a taken first shows the first",
         {1, 1},
         {taken, Reply::With(200, R"({"data":null,"error":"bad"})")},
         {"4", "5"},
         4},
        {"a tap back to the server's style follows the first's reply",
         {1, -1},
         {Reply::With(200, R"({"data":{"success":true},"error":null})", 5)},
         {"4", "3"},
         3},
    };
    for (const auto& c : cases) {
        // The client is shared by the cases, so the requests of the case before must not be
        // counted in this one.
        http->ClearRequests();
        std::size_t answered = 0;
        // Replies are handed out in turn and the last one repeats. The final case sends two
        // requests but lists one reply: the index goes 0, then min(1, 0) = 0. The lambda refers to
        // this round's counter and case, so each round registers its own.
        http->Route(platform::HttpMethod::Post, kStyle, [&](const platform::HttpRequest&) {
            return c.replies[std::min(answered++, c.replies.size() - 1)];
        });
        auto* style = platform::SceneObject::Create("Style")->AddComponent<TacticsStyle>();
        TacticsStyle::Tactics record;
        record.playingStyle = 3;
        style->InitStyle(record);
        // The world does not step between the taps, so a second tap always finds the first save
        // unanswered.
        for (int step : c.steps)
            style->ChangeStyle(step);
        // Long enough for a late reply, the save that waited for it and that save's own reply.
        world.Step(20);
        std::vector<std::string> styles;
        for (const auto& request : http->RequestsTo(kStyle))
            for (const auto& [name, value] : request.request.fields)
                if (name == "attacking_style")
                    styles.push_back(value);
        // Compares number, values and order together, so a save too many fails as well as a
        // missing one.
        EXPECT_EQ(styles, c.sent) << c.name;
        EXPECT_EQ(style->CurrentStyleIndex(), c.shownAfter) << c.name;
        // The selector is destroyed and the world stepped once more before the next case builds
        // its own.
        style->GetSceneObject().Destroy();
        world.Step();
    }
    // The event belongs to the class and not to this test, so the handler is removed here.
    APICallManager::OnApiError.Remove(handler);
}

} // namespace
} // namespace Quorvela
