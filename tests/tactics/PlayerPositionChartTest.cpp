/*
 * Checks how a chart of position rows, each tied to a kind of player, is searched, judged and read
 * from JSON. Two tests put the chart component on a scene object inside a test world and fill its
 * rows directly, by hand or from the built-in table, so parsing plays no part there. The last test
 * feeds broken tables to the static JSON reader and looks at the error it writes.
 */
#include "tactics/PlayerPositionChart.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using P = MatchPlayer::FieldPositions;
using Kind = Player::PlayerTypeSimplified;

TEST(PlayerPositionChartTest, TheLastRowOfAKindCountsAndGreenOrYellowFits) {
    testing_support::TestWorld world;
    auto* chart = platform::SceneObject::Create("Chart")->AddComponent<PlayerPositionChart>();
    // Two rows name the defender kind. The later one replaces the earlier whole, so the lookup
    // gives {DL} and not {DC, DL}.
    chart->charts = {{.ownType = Kind::defender, .greenPositions = {P::DC}},
                     {.ownType = Kind::attacker, .greenPositions = {P::FC}},
                     {.ownType = Kind::defender,
                      .greenPositions = {P::DL},
                      .yellowPositions = {P::DML},
                      .orangePositions = {P::ML},
                      .redPositions = {P::FC}}};
    const auto defender = chart->GetChartsForType(Kind::defender);
    EXPECT_EQ(defender.greenPositions, (std::vector<P>{P::DL}));
    EXPECT_TRUE(chart->PlayerFitsMatch(Kind::defender, P::DL));
    EXPECT_TRUE(chart->PlayerFitsMatch(Kind::defender, P::DML));
    EXPECT_FALSE(chart->PlayerFitsMatch(Kind::defender, P::ML)) << "orange is no fit";
    EXPECT_FALSE(chart->PlayerFitsMatch(Kind::defender, P::DC)) << "the earlier row is overruled";
    // No row names the goalkeeper kind. The lookup then yields an empty row that carries the kind
    // asked for, and with no green or yellow entry even GK is no fit.
    const auto keeper = chart->GetChartsForType(Kind::goalkeeper);
    EXPECT_EQ(keeper.ownType, Kind::goalkeeper);
    EXPECT_TRUE(keeper.greenPositions.empty() && keeper.redPositions.empty());
    EXPECT_FALSE(chart->PlayerFitsMatch(Kind::goalkeeper, P::GK));
}

TEST(PlayerPositionChartTest, TheBuiltInTableHasARowForEveryKind) {
    testing_support::TestWorld world;
    const auto rows = PlayerPositionChart::Default();
    ASSERT_EQ(rows.size(), 4u);
    auto* chart = platform::SceneObject::Create("Chart")->AddComponent<PlayerPositionChart>();
    chart->charts = rows;
    EXPECT_TRUE(chart->PlayerFitsMatch(Kind::goalkeeper, P::GK));
    EXPECT_TRUE(chart->PlayerFitsMatch(Kind::defender, P::DCR));
    EXPECT_TRUE(chart->PlayerFitsMatch(Kind::midfielder, P::MC));
    EXPECT_TRUE(chart->PlayerFitsMatch(Kind::attacker, P::FCL));
    EXPECT_FALSE(chart->PlayerFitsMatch(Kind::attacker, P::GK));
    EXPECT_FALSE(world.Logged("position chart"));
}

TEST(PlayerPositionChartTest, AMalformedTableIsRefusedWithItsReason) {
    // The reason is a fragment the error text must contain: the missing key, the field with a bad
    // value or the unknown position itself.
    const struct {
        const char* table;
        const char* reason;
    } cases[] = {{R"({})", "ChartOverPlayerTypes"},
                 {R"({"ChartOverPlayerTypes": [{"ownType": 9}]})", "ownType"},
                 {R"({"ChartOverPlayerTypes": [{"ownType": 1, "greenPositions": ["XX"]}]})", "XX"},
                 {R"({"ChartOverPlayerTypes": [{"ownType": 1, "greenPositions": "DL"}]})", "greenPositions"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlayerPositionChart::FromJson(platform::Json::parse(c.table), &error)) << c.table;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace Quorvela
