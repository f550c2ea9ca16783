/*
 * Checks the arithmetic and the visible state of a two-part progress bar, a league badge, a rank
 * icon and a club logo. The plain tests feed tables of input to static functions, while the tests
 * on the fixture call Setup on a placer and read the parts of the widget it puts on screen. The
 * widget pointer is fetched once and kept across later Setup calls, so these tests rely on a
 * placer updating its widget in place.
 */
#include "ui/badges/ProgressBar_Poolable.h"

#include "core/localization/LocalizeHelper.h"
#include "tests/ui/cards/CardsFixture.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/i18n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quorvela {
namespace {

// A 208 wide bar has 200 to share out, so 40 percent gives 80 to the filled part and leaves 120.
// The second argument asks for the remainder: at zero percent nothing shows without it, and with
// it the remainder takes the full 200.
TEST(ProgressBarMathTest, PartsForPercentagesOnA208WideBar) {
    struct Row {
        float percentage;
        bool right;
        bool filledShown;
        float filled;
        bool remainderShown;
        float remainder;
    };
    // Input outside 0 to 100 is clamped before the widths are worked out: 130 and infinity fill
    // the bar, -10 and NaN leave it empty. A part with no width is hidden.
    const Row rows[] = {
        {0, false, false, 0, false, 0},   {0, true, false, 0, true, 200},
        {130, true, true, 200, false, 0}, {40, true, true, 80, true, 120},
        {100, true, true, 200, false, 0}, {-10, true, false, 0, true, 200},
        {NAN, true, false, 0, true, 200}, {INFINITY, true, true, 200, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.percentage);
        auto parts = ProgressBar_Poolable::PartsFor(row.percentage, row.right, 208);
        EXPECT_EQ(parts.filledShown, row.filledShown);
        EXPECT_FLOAT_EQ(parts.filledWidth, row.filled);
        EXPECT_EQ(parts.remainderShown, row.remainderShown);
        EXPECT_FLOAT_EQ(parts.remainderWidth, row.remainder);
    }
}

// The quotient is a percentage, so 3 of 12 is 25. Nothing of nothing is 0 and not NaN, a negative
// value gives 0, and 5 of 0 stays infinite, which the width calculation turns into a full bar.
TEST(ProgressBarMathTest, TwoValueQuotient) {
    EXPECT_FLOAT_EQ(PPProgressBar::CalculateLeftBarFillIfDouble(3, 12), 25);
    EXPECT_FLOAT_EQ(PPProgressBar::CalculateLeftBarFillIfDouble(0, 0), 0);
    EXPECT_TRUE(std::isinf(PPProgressBar::CalculateLeftBarFillIfDouble(5, 0)));
    EXPECT_FLOAT_EQ(PPProgressBar::CalculateLeftBarFillIfDouble(-2, 1), 0);
    EXPECT_FLOAT_EQ(PPProgressBar::CalculateLeftBarFillIfDouble(12, 12), 100);
    EXPECT_FLOAT_EQ(PPProgressBar::GetSize(PPProgressBar::ProgressSquaresSize::FREE), 1);
}

TEST(LeagueLevelParseTest, AbbreviationAndDivision) {
    struct Row {
        const char* text;
        bool ok;
        const char* abbreviation;
        int division;
    };
    // Two letters must be followed by a whole number that reaches the end of the text and fits an
    // int. A sign is allowed, "ll2x" has a character left over, and the long row of nines is too
    // large.
    const Row rows[] = {
        {"sl2", true, "sl", 2}, {"ll14", true, "ll", 14},
        {"pd1", true, "pd", 1}, {"sl-3", true, "sl", -3},
        {"s", false, "", 0},    {"", false, "", 0},
        {"ll", false, "", 0},   {"llx", false, "", 0},
        {"ll2x", false, "", 0}, {"ll99999999999", false, "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        auto parsed = PPLeagueLevelBadge::ParseFormattedLeagueLevel(row.text, &error);
        // A mismatch ends the test here, because the checks below read through the optional and
        // need it to hold a value.
        ASSERT_EQ(parsed.has_value(), row.ok);
        if (!row.ok) {
            EXPECT_NE(error, "");
            continue;
        }
        EXPECT_EQ(parsed->abbreviation, row.abbreviation);
        EXPECT_EQ(parsed->division, row.division);
    }
}

class BadgesTest : public CardsFixture {
protected:
    static std::string T(const char* term) {
        return platform::Localization::Instance().TranslateOrEmpty(term);
    }
};

TEST_F(BadgesTest, ProgressBarPartsFollowTheRootWidth) {
    auto* bar = MakePlacer<PPProgressBar>("Bar", {208, 48});
    bar->Setup(40.0f, true, ColorPresets::RED, ColorPresets::GREEN);
    auto* widget = bar->PlacedPrefab();
    auto* a = widget->fillBarA->GetRectTransform();
    auto* b = widget->fillBarB->GetRectTransform();
    EXPECT_FLOAT_EQ(a->SizeDelta().x, 80);
    EXPECT_FLOAT_EQ(a->SizeDelta().y, 40);
    EXPECT_FLOAT_EQ(b->SizeDelta().x, 120);
    EXPECT_EQ(a->AnchoredPosition(), (platform::Vec2{4, 1}));
    // The remainder is anchored at the far end: 204 is the left inset of 4 plus the full 200, not
    // 4 plus the filled 80.
    EXPECT_EQ(b->AnchoredPosition(), (platform::Vec2{204, 1}));
    EXPECT_EQ(widget->fillBarA->GetColor(), UIColorPresets::GetColorF(ColorPresets::RED));
    EXPECT_EQ(widget->fillBarB->GetColor(), UIColorPresets::GetColorF(ColorPresets::GREEN));

    // Two numbers are read as a share of a total: 3 of 12 is 25 percent, or 50 of 200. After that,
    // 5 of 0 fills the bar, and 0 of 0 hides the filled part.
    bar->Setup(3.0f, 12.0f);
    EXPECT_FLOAT_EQ(a->SizeDelta().x, 50);
    EXPECT_TRUE(widget->fillBarB->GetSceneObject().ActiveSelf());
    bar->Setup(5.0f, 0.0f);
    EXPECT_FLOAT_EQ(a->SizeDelta().x, 200);
    EXPECT_FALSE(widget->fillBarB->GetSceneObject().ActiveSelf());
    bar->Setup(0.0f, 0.0f);
    EXPECT_FALSE(widget->fillBarA->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(b->SizeDelta().x, 200);
    // A single percentage hides the remainder and brings back the bar's own colour, so the red
    // passed earlier does not stick.
    bar->Setup(60.0f);
    EXPECT_FALSE(widget->fillBarB->GetSceneObject().ActiveSelf());
    EXPECT_EQ(widget->fillBarA->GetColor(), UIColorPresets::GetColorF(bar->leftBarColor));
}

TEST_F(BadgesTest, AnimatedBarGrowsFromItsCurrentWidthAndEndsInItsEndColour) {
    auto* bar = MakePlacer<PPProgressBar>("Bar", {208, 48});
    // Before the first Setup there is no widget to animate, and the call must not place one by
    // itself.
    bar->AnimateLeftBar(50, 1, ColorPresets::YELLOW, ColorPresets::GREEN, platform::Ease::Linear);
    EXPECT_EQ(bar->PlacedPrefab(), nullptr);
    bar->Setup(25.0f, true);
    auto* widget = bar->PlacedPrefab();
    auto* a = widget->fillBarA->GetRectTransform();
    auto* b = widget->fillBarB->GetRectTransform();
    // The bar starts from the 50 it already has, 25 percent of 200, and heads for 150. The start
    // colour applies at once.
    bar->AnimateLeftBar(75, 1, ColorPresets::YELLOW, ColorPresets::GREEN, platform::Ease::Linear);
    EXPECT_EQ(widget->fillBarA->GetColor(), UIColorPresets::GetColorF(ColorPresets::YELLOW));
    EXPECT_FLOAT_EQ(a->SizeDelta().x, 50);
    world.Advance(0.5);
    EXPECT_GT(a->SizeDelta().x, 50);
    EXPECT_LT(a->SizeDelta().x, 150);
    world.Advance(1);
    EXPECT_FLOAT_EQ(a->SizeDelta().x, 150);
    EXPECT_EQ(widget->fillBarA->GetColor(), UIColorPresets::GetColorF(ColorPresets::GREEN));
    // The remainder still has the 150 that Setup gave it for 25 percent, as the animation changes
    // the left bar alone.
    EXPECT_FLOAT_EQ(b->SizeDelta().x, 150);
}

TEST_F(BadgesTest, LeagueBadgeCaptionsAndPictures) {
    auto* badge = MakePlacer<PPLeagueLevelBadge>("Badge", {120, 120});
    badge->Setup(LeaguelLevelType::SILVER, 2, false);
    auto* widget = badge->PlacedPrefab();
    EXPECT_EQ(widget->label->GetText(), T("Tournaments/TourneyNames/Super League.abbr") + "2");
    EXPECT_EQ(widget->image->GetSprite(), widget->config.iconSuperLeagueSilver);
    // The last argument matters for division 0: without it the caption reads "1", with it the raw
    // "0" is kept.
    badge->Setup(LeaguelLevelType::NORMAL, 0, false);
    EXPECT_EQ(widget->label->GetText(), "1");
    EXPECT_EQ(widget->image->GetSprite(), widget->config.iconNormalLeague);
    badge->Setup(LeaguelLevelType::NORMAL, 0, true);
    EXPECT_EQ(widget->label->GetText(), "0");
    badge->Setup(LeaguelLevelType::GOLD, 40, false);
    EXPECT_EQ(widget->label->GetText(), T("Tournaments/TourneyNames/Premier Division.abbr"));
    EXPECT_EQ(widget->image->GetSprite(), widget->config.iconPremierLeague);
    EXPECT_EQ(LeagueLevelBadge_Poolable::LabelFor(LeaguelLevelType::BRONZE, 0),
              T("Tournaments/TourneyNames/Super League.abbr"));
    EXPECT_EQ(widget->config.GetLeagueLevelSprite(static_cast<LeaguelLevelType>(0)),
              widget->config.iconNormalLeague);
}

TEST_F(BadgesTest, FormattedLeagueLevelSetsUpOrLogsAndKeepsTheBadge) {
    auto* badge = MakePlacer<PPLeagueLevelBadge>("Badge", {120, 120});
    // The text names no metal, so the picture is worked out from the division: 5 in the super
    // league gives bronze.
    badge->Setup("sl5");
    auto* widget = badge->PlacedPrefab();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->image->GetSprite(), widget->config.iconSuperLeagueBronze);
    EXPECT_EQ(widget->label->GetText(), T("Tournaments/TourneyNames/Super League.abbr") + "5");
    // "x" is too short and "sl?" has no number. Neither call touches the badge, so the last good
    // level stays on show.
    badge->Setup("x");
    badge->Setup("sl?");
    EXPECT_EQ(widget->label->GetText(), T("Tournaments/TourneyNames/Super League.abbr") + "5");
    EXPECT_EQ(badge->PlacedPrefab(), widget);
}

TEST_F(BadgesTest, ReputationLevelOutOfRangeIsLoggedAndShownAsTheFirstRank) {
    auto* icon = MakePlacer<PPReputationIcon>("Rank", {300, 120});
    icon->Setup(21, {}, false);
    EXPECT_TRUE(
        world.Logged("Wrong manager reputation level. Expected value are 0-20. Passed value is : 21"));
    auto* widget = icon->PlacedPrefab();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->label->GetText(), LocalizeHelper::GetManagerRankTextFromManagerType(
                                            ReputationIconConfig::ManagerReputationType::Novice));
    EXPECT_FALSE(widget->image->RaycastTarget());
    // The rank's picture is found although the table writes its path with the extension.
    EXPECT_NE(widget->image->GetSprite(), nullptr);
    // The log still holds the message about 21, so it is emptied before the highest valid level is
    // tried.
    world.ClearLogs();
    icon->Setup(20, {}, false);
    EXPECT_FALSE(world.Logged("Wrong manager reputation level"));
}

TEST_F(BadgesTest, ReputationIconWithCallbackIsTappableAndMirrorsOnRequest) {
    auto* icon = MakePlacer<PPReputationIcon>("Rank", {300, 120});
    int taps = 0;
    icon->Setup(
        5, [&] { ++taps; }, true);
    auto* widget = icon->PlacedPrefab();
    EXPECT_FLOAT_EQ(widget->image->GetTransform().LocalScale().x, -1);
    EXPECT_FLOAT_EQ(widget->label->GetTransform().LocalScale().x, -1);
    TapAt(kCentre);
    EXPECT_EQ(taps, 1);
    // Reused without a callback: the earlier screen's action must not run.
    icon->Setup(5, {}, false);
    // The pause outlasts the button's click lock, so a count that stays at 1 shows that the
    // callback is gone, not that a quick second tap was dropped.
    world.Advance(0.2);
    TapAt(kCentre);
    EXPECT_EQ(taps, 1);
}

TEST_F(BadgesTest, ClubWithoutLogoKeepsTheFrame) {
    auto* frame = MakePlacer<PPClubLogoFrame>("Logo", {160, 180});
    frame->Setup(1, true);
    auto* widget = frame->PlacedPrefab();
    EXPECT_TRUE(widget->logo->Enabled());
    EXPECT_NE(widget->logo->GetSprite(), nullptr);
    EXPECT_TRUE(widget->background->Enabled());
    EXPECT_EQ(widget->logo->GetRectTransform()->AnchoredPosition(), (platform::Vec2{5, 9}));
    // A franchise the logo folder lacks gets a drawn logo; no franchise shows none.
    frame->Setup(1000, false);
    EXPECT_TRUE(widget->logo->Enabled());
    EXPECT_NE(widget->logo->GetSprite(), nullptr);
    // Franchise 0 switches the logo off even though the earlier calls gave it a sprite.
    frame->Setup(0, false);
    EXPECT_FALSE(widget->logo->Enabled());
    EXPECT_FALSE(widget->background->Enabled());
}

} // namespace
} // namespace Quorvela
