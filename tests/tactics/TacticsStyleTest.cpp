#include "tactics/TacticsStyle.h"

#include "core/Config.h"
#include "session/DataManager.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::Json;

TEST(TacticsRecordTest, KeysAreReadInOrderAndAWrongKindEndsTheReading) {
    testing_support::TestWorld world;
    // The parse failure goes to the debug log, which writes only in debug builds.
    ConfigOverrides overrides;
    overrides.debug = true;
    Config::LoadSettings(overrides);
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
    EXPECT_FALSE(world.Logged("Construct player error"));

    auto broken = TacticsStyle::TacticsFromToken(Json::parse(
        R"({"mentality": 6, "playing_style": 1, "focus_side": [2], "captain": 5, "freekick": 7})"));
    EXPECT_EQ(broken->mentality, 6);
    EXPECT_EQ(broken->playingStyle, 1);
    EXPECT_EQ(broken->focusSide, 0);
    EXPECT_EQ(broken->captain, 0) << "nothing after the wrong key is read";
    EXPECT_EQ(broken->freekick, 0);
    EXPECT_TRUE(world.Logged("Construct player error "));

    auto notObject = TacticsStyle::TacticsFromToken(Json("tactics"));
    EXPECT_EQ(notObject->mentality, 0);
    EXPECT_TRUE(world.Logged("Construct player error \"mentality\" asked of a text"));
}

TEST(TacticsStyleRules, TheStyleWrapsAtBothEnds) {
    const struct { int style, wrapped; } cases[] = {{7, 1}, {8, 1}, {0, 6}, {-3, 6}, {1, 1}, {6, 6}, {3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(TacticsStyle::WrapStyle(c.style), c.wrapped) << c.style;
}

TEST(TacticsStyleTest, ArrowStepsAreShownAndSavedAtOnce) {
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
    style->ChangeStyle(1);
    EXPECT_EQ(style->CurrentStyleIndex(), 1);
    style->ChangeStyle(-1);
    EXPECT_EQ(style->CurrentStyleIndex(), 6);
    // A style from the server outside 1 to 6 steps from its own value.
    record.playingStyle = 0;
    style->InitStyle(record);
    style->ChangeStyle(1);
    EXPECT_EQ(style->CurrentStyleIndex(), 1);
    world.Step();
    const auto sent = http->RequestsTo(kStyle);
    ASSERT_EQ(sent.size(), 3u);
    std::vector<std::string> styles;
    for (const auto& request : sent)
        for (const auto& [name, value] : request.request.fields)
            if (name == "attacking_style")
                styles.push_back(value);
    EXPECT_EQ(styles, (std::vector<std::string>{"1", "6", "1"}));
    EXPECT_EQ(record.playingStyle, 0) << "the record the selector came from is not changed";
}

} // namespace
} // namespace Quorvela
