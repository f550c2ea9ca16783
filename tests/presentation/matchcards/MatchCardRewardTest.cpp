/*
 * Plays the reward view on a stepped clock and checks its labels, bar and fireworks at chosen
 * seconds after the labels are started. The Reward helper builds the view, sets it up with a card
 * and the number of copies received, and keeps it in a member that the small readers look at, so
 * it has to run before them. The card carries the count after the reward, so the count before it
 * is the difference. Those two counts and the card's range separate the cases: a new card, a plain
 * fill, a crossing into a higher rarity, or no usable range.
 */
#include "presentation/matchcards/MatchCardReward.h"
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"

#include "core/localization/LocalizeHelper.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_matchcards {
namespace {

using R = RarityConfig::Rarity;

class MatchCardRewardTest : public testing_overlays::OverlayScene {
protected:
    // The world is stepped once between Build and Setup, so the view has lived through a frame
    // before it gets its card. Seconds in the tests count from the ShowLabels call. A later call
    // replaces the stored view but does not destroy the earlier one.
    MatchCardReward* Reward(std::shared_ptr<MatchCard> card, int received, bool single = false) {
        view = MatchCardReward::Build(root, "Reward");
        world.Step();
        view->Setup(std::move(card), single, received);
        view->ShowLabels(0.5f, 1.5f);
        return view;
    }
    // The fill part's share of the bar, in per cent.
    float Fill() const {
        // A bar that is not placed and a fill that is switched off both read as 0, so a test that
        // must tell them from an empty bar checks the parts itself.
        auto* bar = view->progressBar->PlacedPrefab();
        if (!bar || !bar->fillBarA->GetSceneObject().ActiveSelf())
            return 0;
        return bar->fillBarA->GetRectTransform()->SizeDelta().x / bar->mainRectTransform->Width() * 100;
    }
    std::string Left() const { return view->labelCardAmountLeft->GetText(); }
    bool LeftShown() const { return view->labelCardAmountLeft->GetSceneObject().ActiveSelf(); }
    bool BarShown() const { return view->progressBar->GetSceneObject().ActiveSelf(); }
    bool Fireworks() const { return view->fireworksEffect->ActiveSelf(); }
    static std::string Count(int amount, int rarity) { return MatchCardReward::CountText(amount, rarity); }

    MatchCardReward* view = nullptr;
};

TEST_F(MatchCardRewardTest, TheCountTextCarriesTheAmountAndTheRaritysTag) {
    EXPECT_EQ(MatchCardReward::RarityTag(3),
              " <#" + RarityConfig::GetRaritySimpleColorHex(3) + "><size=30>Rare");
    // The tag brings its own leading space, so the amount text ends directly in "to".
    EXPECT_EQ(Count(12, 3), "12 more to" + MatchCardReward::RarityTag(3));
    // Indexed by rarity: entry 2 is 18 and entry 3 is 70, the range of the Uncommon cards below.
    // Both ends of the scale, 0 and 8, give 0.
    const float thresholds[] = {0, 1, 18, 70, 250, 740, 2080, 5400, 0};
    for (int rarity = 0; rarity <= 8; ++rarity)
        EXPECT_EQ(MatchCardReward::GetPreNextValue(static_cast<R>(rarity)), thresholds[rarity]) << rarity;
}

TEST_F(MatchCardRewardTest, FirstCopiesShowTheNewCardMessageAndFireworksWithoutABar) {
    // 3 copies held minus 3 received leaves none from before, which is the case of a new card.
    Reward(Card(MatchCardType::HELL_FIRE, 1, 3, 1, 18), 3);
    EXPECT_TRUE(view->boolMatchCardIsNew);
    EXPECT_EQ(view->labelCardAmount->GetText(), "x3");
    EXPECT_EQ(Left(), "New match card\ndiscovered!");
    EXPECT_EQ(view->labelCardAmountLeft->GetColor(), UIColorPresets::GetColorF(ColorPresets::YELLOW));
    EXPECT_FLOAT_EQ(view->labelCardAmountLeft->FontSizeMax(), 35);
    EXPECT_EQ(view->progressBar->PlacedPrefab(), nullptr);
    // The face shows no rarity and takes no taps.
    EXPECT_EQ(view->matchCardPrefab->imageFrame->GetSprite(), MatchCardConfig::Instance().frameUndiscovered);
    EXPECT_FALSE(view->matchCardPrefab->clickBehaviour->isInteractable);
    // 1.4 s and then 1.6 s bracket the labels' start at 1.5 s, when the fireworks go off.
    world.Advance(1.4);
    EXPECT_FALSE(Fireworks());
    world.Advance(0.2);
    EXPECT_TRUE(Fireworks());
    world.Advance(6);
    EXPECT_EQ(Left(), "New match card\ndiscovered!");
}

TEST_F(MatchCardRewardTest, APlainRewardFillsTheBarAndCountsDownWithinTheRarity) {
    // Uncommon from 18 to 70 copies; 20 held before, 30 now.
    Reward(Card(MatchCardType::INFERNO, 2, 30, 18, 70), 10);
    EXPECT_FALSE(view->showPreviousValues);
    // 70 - 20 = 50 copies were missing before the reward and 70 - 30 = 40 after it. The count
    // names rarity 3, the one being worked towards, not the card's own 2.
    EXPECT_EQ(view->remainingStart, 50);
    EXPECT_EQ(view->remainingEnd, 40);
    EXPECT_EQ(Left(), Count(50, 3));
    // (20 - 18) of the 70 - 18 = 52 copies in this rarity, about 3.8 per cent; after the fill it
    // is 12 of 52, about 23 per cent.
    EXPECT_NEAR(Fill(), 2.0f / 52 * 100, 0.5f);
    world.Advance(2.9);
    EXPECT_EQ(Left(), Count(50, 3));
    world.Advance(1.2);
    EXPECT_NEAR(Fill(), 12.0f / 52 * 100, 0.5f);
    EXPECT_EQ(Left(), Count(40, 3));
    world.Advance(4);
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(Fireworks());
    EXPECT_EQ(Left(), Count(40, 3));
    // The labels faded in from 1.5 s.
    EXPECT_FLOAT_EQ(view->canvasGroupProgressBar->Alpha(), 1);
}

TEST_F(MatchCardRewardTest, AStartOfNothingKeepsTheBarShownForTheAnimation) {
    // 28 - 10 = 18 is exactly where the rarity starts, so the fill begins at nothing.
    Reward(Card(MatchCardType::INFERNO, 2, 28, 18, 70), 10);
    auto* bar = view->progressBar->PlacedPrefab();
    ASSERT_NE(bar, nullptr);
    // Asked directly, because Fill() would give 0 for a hidden fill as well.
    EXPECT_TRUE(bar->fillBarA->GetSceneObject().ActiveSelf());
    world.Advance(4.1);
    EXPECT_NEAR(Fill(), 10.0f / 52 * 100, 0.5f);
}

TEST_F(MatchCardRewardTest, APlainRewardEndingOnTheNextThresholdSaysUpgradedAfterTheBar) {
    // 60 copies become 70, just the next threshold, while the card itself still says rarity 2;
    // that keeps it a plain case.
    Reward(Card(MatchCardType::INFERNO, 2, 70, 18, 70), 10);
    EXPECT_FALSE(view->showPreviousValues);
    // The change falls between 6.4 and 6.6 s; until then the full bar stays with a count of 0.
    world.Advance(6.4);
    EXPECT_FALSE(Fireworks());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(Left(), Count(0, 3));
    world.Advance(0.2);
    EXPECT_TRUE(Fireworks());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Left(), "Upgraded!");
}

TEST_F(MatchCardRewardTest, ARewardIntoANewRarityRunsTheOldLevelToFullAndTheCountToNothing) {
    // Rare is reached at 70; 60 copies before, 75 now.
    Reward(Card(MatchCardType::INFERNO, 3, 75, 70, 250), 15);
    EXPECT_TRUE(view->showPreviousValues);
    EXPECT_FLOAT_EQ(view->preStartVal, 18);
    EXPECT_FLOAT_EQ(view->preNextVal, 70);
    // 60 copies lacked 10 to the threshold of 70, which is also the first count shown.
    EXPECT_FLOAT_EQ(view->preCurrentVal, 10);
    // The old level's start fill from the copies held before the reward.
    EXPECT_NEAR(view->previousStartPercentage, 42.0f / 52 * 100, 1e-3);
    EXPECT_EQ(Left(), Count(10, 3));
    // The count is on its way at 3.5 s, and the upgrade comes between 3.95 and 4.05 s, sooner than
    // for a plain reward that ends on the threshold.
    world.Advance(3.5);
    EXPECT_NE(Left(), Count(10, 3));
    world.Advance(0.45);
    EXPECT_FALSE(Fireworks());
    world.Advance(0.1);
    EXPECT_TRUE(Fireworks());
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Left(), "Upgraded!");
    world.Advance(5);
    EXPECT_EQ(Left(), "Upgraded!");
}

TEST_F(MatchCardRewardTest, ACommonCardIsNeverACrossedCase) {
    // 3 copies before and 5 now both lie between 1 and 18; 18 - 3 = 15 are left to rarity 2.
    Reward(Card(MatchCardType::INFERNO, 1, 5, 1, 18), 2);
    EXPECT_FALSE(view->showPreviousValues);
    EXPECT_EQ(Left(), Count(15, 2));
}

TEST_F(MatchCardRewardTest, ARecordWithoutARangeShowsAFullBarAndNoCount) {
    // Neither 0 nor 70 lies above the start of 70, so there is no span to take a share of.
    for (int next : {0, 70}) {
        SCOPED_TRACE(next);
        Reward(Card(MatchCardType::INFERNO, 3, 80, 70, next), 5);
        // Full within the bar's inset.
        EXPECT_GT(Fill(), 95);
        EXPECT_FALSE(LeftShown());
        world.Advance(8);
        EXPECT_FALSE(LeftShown());
        EXPECT_FALSE(Fireworks());
        // The next round builds another view under the same root, so this one goes first.
        view->GetSceneObject().Destroy();
        world.Step();
    }
}

TEST_F(MatchCardRewardTest, AMythicalCardInThePlainCaseHidesItsCount) {
    Reward(Card(MatchCardType::INFERNO, 7, 5600, 5400, 9000), 100);
    EXPECT_FALSE(view->showPreviousValues);
    EXPECT_FALSE(LeftShown());
    world.Advance(4.5);
    EXPECT_FALSE(LeftShown());
    // (5600 - 5400) of (9000 - 5400): the bar still fills although the count is hidden.
    EXPECT_NEAR(Fill(), 200.0f / 3600 * 100, 0.5f);
}

TEST_F(MatchCardRewardTest, ClosedDuringTheWaitNothingFiresAfterwards) {
    Reward(Card(MatchCardType::INFERNO, 3, 75, 70, 250), 15);
    world.Advance(2);
    // The same reward as in the crossing test, switched off at 2 s, before its upgrade at about 4
    // s; the labels must stay as they were.
    view->GetSceneObject().SetActive(false);
    world.Advance(8);
    EXPECT_FALSE(Fireworks());
    EXPECT_EQ(Left(), Count(10, 3));
    EXPECT_TRUE(BarShown());
}

TEST_F(MatchCardRewardTest, TheSingleLayoutShowsNameAndDescriptionLater) {
    auto card = Card(MatchCardType::INFERNO, 2, 30, 18, 70);
    card->Value = 4;
    Reward(card, 10, true);
    EXPECT_TRUE(view->singleLayoutObj->ActiveSelf());
    EXPECT_EQ(view->labelMatchCardHeader->GetText(), "Inferno");
    EXPECT_EQ(view->labelMatchCardDescription->GetText(), LocalizeHelper::GetMatchCardDescription(*card));
    // The single layout is still invisible at 2.9 s and fully shown by 3.6 s.
    world.Advance(2.9);
    EXPECT_FLOAT_EQ(view->canvasGroupSingleLayout->Alpha(), 0);
    world.Advance(0.7);
    EXPECT_FLOAT_EQ(view->canvasGroupSingleLayout->Alpha(), 1);
}

} // namespace
} // namespace Quorvela::testing_matchcards
