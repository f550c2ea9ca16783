/*
 * Covers the skill circles from their constant tables up to a row of three placed circles. The
 * first tests call static functions for maxima, colours, fill, line choice and layout, with no
 * scene needed. The later ones place circle prefabs through the fixture, call Setup and then
 * advance the world's clock to watch the animated fill and flare. The group test joins both
 * halves, since the positions it expects are those of the layout table.
 */
#include "ui/cards/PPSkillCircle.h"

#include "tests/ui/cards/CardsFixture.h"
#include "ui/cards/PPSkillCirclePlayerGroupController.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/cards/SkillCircleLogic.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using T = SkillCircleType;
using platform::Color;

TEST(SkillCircleDefinitionsTest, MaximaColoursAndSizesByKind) {
    struct Row {
        T type;
        // Empty for types that have no maximum, namely NONE and numbers outside the enum. Those
        // types still get a colour, which is red.
        std::optional<int> max;
        Color color;
    };
    const Color red = Color::FromBytes(0xFF, 0, 0), orange = Color::FromBytes(0xFF, 0x73, 0),
                blue = Color::FromBytes(0, 0x80, 0xFF), purple = Color::FromBytes(0x90, 0, 0xFF);
    const Row rows[] = {
        {T::PLAYER_ATTACK, 40, red},   {T::PLAYER_MIDFIELD, 40, orange},
        {T::PLAYER_DEFENSE, 40, blue}, {T::PLAYER_GOALKEEPER, 40, purple},
        {T::CLUB_ATTACK, 80, red},     {T::CLUB_MIDFIELD, 160, orange},
        {T::CLUB_DEFENSE, 160, blue},  {T::CLUB_GOALKEEPER, 40, purple},
        {T::NONE, std::nullopt, red},  {static_cast<T>(42), std::nullopt, red},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(SkillCircleDefinitions::GetMaxValue(row.type), row.max);
        auto info = SkillCircleDefinitions::GetColorInfo(row.type);
        EXPECT_EQ(info.frame, row.color);
        EXPECT_EQ(info.label, row.color);
        EXPECT_EQ(info.glow, row.color);
    }
    EXPECT_FLOAT_EQ(SkillCircleDefinitions::GetPresetSize(SkillCircleSizePreset::NORMAL), 1.0f);
    EXPECT_FLOAT_EQ(SkillCircleDefinitions::GetPresetSize(SkillCircleSizePreset::SMALL), 0.75f);
    EXPECT_FLOAT_EQ(SkillCircleDefinitions::GetPresetSize(SkillCircleSizePreset::LARGE), 1.25f);
    // FREE and unknown presets both leave the circle at its natural size of 1.
    EXPECT_FLOAT_EQ(SkillCircleDefinitions::GetPresetSize(SkillCircleSizePreset::FREE), 1.0f);
    EXPECT_FLOAT_EQ(SkillCircleDefinitions::GetPresetSize(static_cast<SkillCircleSizePreset>(9)), 1.0f);
}

// The fill is the value divided by the maximum of its type, held between 0 and 1. So 20 of 40
// gives 0.5, the same 20 against a club attack maximum of 80 gives 0.25, and 55 of 40 stops at 1.
// A type without a maximum stays at 0 and never counts as full, whatever the value.
TEST(SkillCircleDefinitionsTest, FillAmountsAreCappedAndNeverNegative) {
    struct Row {
        T type;
        int value;
        float fill;
        bool full;
    };
    const Row rows[] = {
        {T::PLAYER_ATTACK, 20, 0.5f, false}, {T::PLAYER_ATTACK, 40, 1, true},
        {T::PLAYER_ATTACK, 55, 1, true},     {T::PLAYER_ATTACK, -3, 0, false},
        {T::CLUB_MIDFIELD, 80, 0.5f, false}, {T::CLUB_MIDFIELD, 160, 1, true},
        {T::CLUB_ATTACK, 20, 0.25f, false},  {T::NONE, 50, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.type)) + " " + std::to_string(row.value));
        EXPECT_FLOAT_EQ(SkillCircleLogic::FillFor(row.value, row.type), row.fill);
        EXPECT_EQ(SkillCircleLogic::ReachesMax(row.value, row.type), row.full);
    }
}

TEST(SkillCircleDefinitionsTest, ShortLineNamesOnlyForPlayerKinds) {
    EXPECT_EQ(SkillCircleDefinitions::ShortNameTerm(T::PLAYER_ATTACK), "Players/Attack.shortened");
    EXPECT_EQ(SkillCircleDefinitions::ShortNameTerm(T::PLAYER_GOALKEEPER), "Players/Goalkeeper.shortened");
    EXPECT_EQ(SkillCircleDefinitions::ShortNameTerm(T::CLUB_ATTACK), "");
}

// The arguments are attack, midfield and defense, and ties go to the earlier one. Defense becomes
// the main line only when it beats both others, as in 10, 10, 20.
TEST(SkillCircleGroupTest, MainLinePrefersAttackThenMidfield) {
    using C = PPSkillCirclePlayerGroupController;
    EXPECT_EQ(C::PickMainLine(30, 30, 10), C::MainLine::ATTACK);
    EXPECT_EQ(C::PickMainLine(10, 20, 20), C::MainLine::MIDFIELD);
    EXPECT_EQ(C::PickMainLine(10, 10, 20), C::MainLine::DEFENSE);
    EXPECT_EQ(C::PickMainLine(20, 20, 20), C::MainLine::ATTACK);
}

// In the normal layout neighbours stand 93 apart when one of them is the large main circle and 78
// apart when both are small. With attack as main line that gives 0, 93 and 93 + 78 = 171; with
// defense it gives -15, -15 + 78 = 63 and 63 + 93 = 156.
TEST(SkillCircleGroupTest, LayoutTableForBothLayouts) {
    using C = PPSkillCirclePlayerGroupController;
    struct Row {
        C::MainLine line;
        bool side;
        float left, middle, right;
    };
    const Row rows[] = {
        {C::MainLine::ATTACK, false, 0, 93, 171},
        {C::MainLine::ATTACK, true, 0, 93 / 1.3f, 171 / 1.3f},
        {C::MainLine::MIDFIELD, false, -15, 78, 171},
        {C::MainLine::MIDFIELD, true, -12, 81 / 1.3375f, (81 / 1.3375f + 93) / 1.1505f},
        {C::MainLine::DEFENSE, false, -15, 63, 156},
        {C::MainLine::DEFENSE, true, -11.111112f, (78 - 11.111112f) / 1.35f,
         ((78 - 11.111112f) / 1.35f + 93) / 1.17325f},
    };
    for (const auto& row : rows) {
        // Doubling the line and adding the side flag gives a different number for each row, so a
        // failure message points to one row.
        SCOPED_TRACE(static_cast<int>(row.line) * 2 + row.side);
        auto layout = C::LayoutFor(row.line, 0, row.side);
        EXPECT_NEAR(layout.left, row.left, 1e-3);
        EXPECT_NEAR(layout.middle, row.middle, 1e-3);
        EXPECT_NEAR(layout.right, row.right, 1e-3);
    }
    EXPECT_FLOAT_EQ(C::GoalkeeperX(false), 78);
    EXPECT_FLOAT_EQ(C::GoalkeeperX(true), 39);
}

class SkillCircleTest : public CardsFixture {
protected:
    PPSkillCircle* Circle(const std::string& name = "Circle") {
        return MakePlacer<PPSkillCircle>(name, {102, 102});
    }
    // The helpers below read from the prefab that the placer has placed, and the tests call Setup
    // before using them.
    static SkillCircleLogic* Logic(PPSkillCircle* placer) { return placer->PlacedPrefab()->skillCircleLogic; }
    static float Fill(PPSkillCircle* placer) { return Logic(placer)->speedometerImage->FillAmount(); }
    static bool Flare(PPSkillCircle* placer) { return Logic(placer)->flareGlow->ActiveSelf(); }
    static float X(PPSkillCircle* placer) {
        return placer->PlacedPrefab()->mainRectTransform->AnchoredPosition().x;
    }
};

TEST_F(SkillCircleTest, LargeCircleFillsItsRingAndFlaresAtTheMaximum) {
    auto* circle = Circle();
    struct Row {
        int value;
        float fill;
        bool flare;
        const char* label;
    };
    // One circle is reused for the four values, so the last row must also undo the full ring and
    // the flare left by 55. The label keeps the raw number, 55 or -3, even where the ring is
    // capped.
    for (const auto& row : {Row{20, 0.5f, false, "20"}, Row{40, 1, true, "40"}, Row{55, 1, true, "55"},
                            Row{-3, 0, false, "-3"}}) {
        SCOPED_TRACE(row.value);
        // A null result ends the test here, because the following checks would go through a prefab
        // that is not there.
        ASSERT_NE(circle->Setup(T::PLAYER_ATTACK, row.value, true), nullptr);
        EXPECT_FLOAT_EQ(Fill(circle), row.fill);
        EXPECT_EQ(Flare(circle), row.flare);
        EXPECT_EQ(Logic(circle)->textLabel->GetText(), row.label);
        EXPECT_TRUE(Logic(circle)->largeFrame->ActiveSelf());
        EXPECT_FALSE(Logic(circle)->smallFrame->ActiveSelf());
    }
    EXPECT_EQ(Logic(circle)->typeOfSkill, T::PLAYER_ATTACK);
}

// The large setup leaves a blue ring at 30 / 40 = 0.75. The small setup that follows must turn
// only the number orange and show the small frame; the ring keeps its colour and its fill and does
// not move to 10 / 40.
TEST_F(SkillCircleTest, SmallCircleColoursOnlyItsNumber) {
    auto* circle = Circle();
    circle->Setup(T::PLAYER_DEFENSE, 30, true);
    auto blue = Logic(circle)->speedometerImage->GetColor();
    float fill = Fill(circle);
    circle->Setup(T::PLAYER_MIDFIELD, 10, false);
    EXPECT_EQ(Logic(circle)->textLabel->GetColor(), Color::FromBytes(0xFF, 0x73, 0));
    EXPECT_EQ(Logic(circle)->speedometerImage->GetColor(), blue);
    EXPECT_FLOAT_EQ(Fill(circle), fill);
    EXPECT_TRUE(Logic(circle)->smallFrame->ActiveSelf());
    EXPECT_FALSE(Logic(circle)->largeFrame->ActiveSelf());
}

TEST_F(SkillCircleTest, AnimatedFillTakesItsShareOfHalfASecond) {
    auto* circle = Circle();
    circle->Setup(T::CLUB_MIDFIELD, 80, true, true);
    EXPECT_FLOAT_EQ(Fill(circle), 0);
    world.Advance(0.15);
    EXPECT_GT(Fill(circle), 0);
    EXPECT_LT(Fill(circle), 0.5f);
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(Fill(circle), 0.5f);
    EXPECT_FALSE(Flare(circle));
}

// A full ring takes the whole 0.5 seconds, and its flare waits until the fill is past ninety
// percent. It is still off at 0.3 seconds and on at 0.55, and half a second later its pop has
// settled at the default size.
TEST_F(SkillCircleTest, FullAnimatedRingPopsTheFlareOncePastNinetyPercent) {
    auto* circle = Circle();
    circle->Setup(T::CLUB_MIDFIELD, 160, true, true);
    auto* flare = Logic(circle)->flareGlow;
    EXPECT_FALSE(flare->ActiveSelf());
    world.Advance(0.3);
    EXPECT_FALSE(flare->ActiveSelf());
    world.Advance(0.25);
    EXPECT_FLOAT_EQ(Fill(circle), 1);
    EXPECT_TRUE(flare->ActiveSelf());
    world.Advance(0.5);
    EXPECT_NEAR(flare->GetTransform().LocalScale().x, SkillCircleLogic::FLARE_DEFAULT_SIZE, 1e-4);
}

TEST_F(SkillCircleTest, ReuseCancelsARunningFillAndReturnsToTheOrigin) {
    auto* circle = Circle();
    circle->Setup(T::CLUB_MIDFIELD, 160, true, true);
    world.Step();
    // Moves the prefab away from its origin so that the next Setup has something to put back.
    circle->PlacedPrefab()->mainRectTransform->SetAnchoredPosition({50, 0});
    circle->Setup(T::PLAYER_ATTACK, 10, true, false);
    // A full second is longer than the complete fill animation. If the first fill were still
    // running, it would have overwritten the 10 / 40 = 0.25 by now.
    world.Advance(1);
    EXPECT_FLOAT_EQ(Fill(circle), 0.25f);
    EXPECT_FLOAT_EQ(X(circle), 0);
}

TEST_F(SkillCircleTest, SizePresetScalesTheCircleOnce) {
    auto* circle = Circle();
    circle->sizePreset = SkillCircleSizePreset::SMALL;
    circle->Setup(T::PLAYER_ATTACK, 10, false);
    // The second Setup is the point of the test: scaling again on reuse would give 0.75 * 0.75 =
    // 0.5625.
    circle->Setup(T::PLAYER_ATTACK, 12, false);
    EXPECT_FLOAT_EQ(circle->PlacedPrefab()->GetTransform().LocalScale().x, 0.75f);
}

TEST_F(SkillCircleTest, GroupShowsTheMainLineLargeAndPlacesTheRow) {
    auto* left = Circle("Left");
    auto* middle = Circle("Middle");
    auto* right = Circle("Right");
    left->GetTransform().SetLocalPosition({-200, 40, 0});
    PPSkillCirclePlayerGroupController group;
    // The values are attack, midfield, defense and goalkeeper, followed by the side flag. Midfield
    // and defense tie at 20, so midfield is the main line and the middle circle is the large one.
    group.Setup(left, middle, right, 10, 20, 20, 0, false);
    EXPECT_TRUE(group.mainStatMidfield);
    // The other two placers take over the position of the left one. The spacing of the row comes
    // from the prefabs inside them, whose x values are checked below as -15, 78 and 171.
    EXPECT_EQ(middle->GetTransform().LocalPosition().x, -200);
    EXPECT_EQ(right->GetTransform().LocalPosition().y, 40);
    EXPECT_TRUE(Logic(middle)->largeFrame->ActiveSelf());
    EXPECT_TRUE(Logic(left)->smallFrame->ActiveSelf());
    EXPECT_FLOAT_EQ(X(left), -15);
    EXPECT_FLOAT_EQ(X(middle), 78);
    EXPECT_FLOAT_EQ(X(right), 171);
    EXPECT_EQ(Logic(right)->typeOfSkill, T::PLAYER_DEFENSE);

    // A goalkeeper value of 25 overrules the other lines. Only the left circle remains, large and
    // purple, at 39, the goalkeeper position for the side layout.
    group.Setup(left, middle, right, 10, 10, 20, 25, true);
    EXPECT_TRUE(group.mainStatGoal);
    EXPECT_FALSE(middle->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(right->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Logic(left)->typeOfSkill, T::PLAYER_GOALKEEPER);
    EXPECT_EQ(Logic(left)->textLabel->GetColor(), Color::FromBytes(0x90, 0, 0xFF));
    EXPECT_TRUE(Logic(left)->largeFrame->ActiveSelf());
    EXPECT_FLOAT_EQ(X(left), 39);

    // With the goalkeeper value back at 0 the group must show the hidden circles again and drop
    // the goalkeeper position. Attack wins its tie with midfield, so the row starts at 0.
    group.Setup(left, middle, right, 30, 30, 10, 0, false);
    EXPECT_TRUE(middle->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(group.mainStatAttack);
    EXPECT_FLOAT_EQ(X(left), 0);
    EXPECT_FLOAT_EQ(X(middle), 93);
    EXPECT_FLOAT_EQ(X(right), 171);
}

} // namespace
} // namespace Quorvela
