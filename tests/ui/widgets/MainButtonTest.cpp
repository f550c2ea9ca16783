/*
 * Taps main buttons and divided buttons on a test canvas and moves the clock by hand to watch what
 * follows a tap: the shrink, the sounds, the callback and the two-tap confirmation. A placer's
 * Setup fills in the widget, and the tests then read the widget's own fields. Much of the
 * behaviour is delayed, so the checks come in pairs, one right after the action and one after
 * enough time has passed. The divided button adds a price half with its own width rule,
 * confirmation limit and delayed sale look.
 */
#include "ui/buttons/PPMainButton.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::SceneObject;

class MainButtonTest : public WidgetFixture {
protected:
    // Returns the widget, not the placer; tests that call Setup a second time make the placer
    // themselves.
    MainButton_Poolable* MakeButton(MainButtonColorPreset color = MainButtonColorPreset::ORANGE_IMPORTANT) {
        auto* placer = MakePlacer<PPMainButton>("Slot");
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_NE(placer->Setup("Go", color, [this] { ++callbacks; }), nullptr);
        world.Step();
        return placer->PlacedPrefab();
    }
    // Goes straight to the Button component instead of sending a touch through the canvas, so the
    // click arrives whatever lies under the finger.
    void Click(MainButton_Poolable* button) {
        button->GetSceneObject().GetComponent<platform::Button>()->Click();
    }
    static bool ConfirmFaceUp(MainButton_Poolable* b) { return b->holderConfirm->ActiveSelf(); }

    // Counts runs of the callback that MakeButton installs. Both halves of a test with two buttons
    // add to the same counter.
    int callbacks = 0;
};

TEST_F(MainButtonTest, OrdinaryTapPressesPlaysBothSoundsAndRunsTheCallback) {
    auto* button = MakeButton();
    // Press and release are sent apart so that the held state can be looked at. The shrink to 0.9
    // is animated and needs the 0.15 s before it is complete.
    Press(kCentre);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 1);
    world.Advance(0.15);
    EXPECT_FLOAT_EQ(button->graphicsHolder->GetTransform().LocalScale().x, 0.9f);
    Release(kCentre);
    // No time passes between the release and this check: the callback runs with the release and
    // does not wait for the button to grow back.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 1);
    world.Advance(0.15);
    EXPECT_FLOAT_EQ(button->graphicsHolder->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(MainButtonTest, SilentButtonStillRunsItsCallback) {
    auto* button = MakeButton();
    button->SetEnableSound(false);
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 0);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 0);
}

TEST_F(MainButtonTest, ConfirmNeedsASecondTapAfterTheFlip) {
    auto* button = MakeButton();
    button->SetUseConfirm(true);
    // The first tap switches confirmOn at once, while the faces still need time to turn. It
    // neither runs the callback nor plays the confirm sound.
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 0);
    EXPECT_TRUE(button->confirmOn());
    EXPECT_FLOAT_EQ(button->graphicsHolder->GetTransform().LocalScale().x,
                    1.0f); // confirm buttons never shrink
    // A tap while the faces turn over is ignored.
    world.Step(3);
    // These two checks pin down why the next click is dropped. The double-click timer has already
    // run out and the flip has not, so the animation alone is what blocks it. If the timings
    // change, the three steps above must still land in that gap.
    ASSERT_TRUE(button->buttonCurrentlyAnimating());
    ASSERT_FALSE(button->clickBehaviour->antiDoubleClickTimerOn);
    Click(button);
    EXPECT_EQ(callbacks, 0);
    world.Advance(0.2);
    EXPECT_FALSE(button->buttonCurrentlyAnimating());
    EXPECT_TRUE(ConfirmFaceUp(button));
    EXPECT_FALSE(button->holderDefault->GetSceneObject().ActiveSelf());
    EXPECT_EQ(button->buttonConfirm->buttonLabel->GetText(), "Confirm");
    // The button was made with the default orange preset, and its confirm face shows the same
    // orange.
    EXPECT_EQ(button->buttonConfirm->buttonGraphics->GetColor(), MainButtonDefinitions::colorOrange);
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 1);
    // The state drops with the second tap, but the faces are checked after another 0.2 s because
    // they turn back by animation.
    EXPECT_FALSE(button->confirmOn());
    world.Advance(0.2);
    EXPECT_FALSE(ConfirmFaceUp(button));
    EXPECT_TRUE(button->holderDefault->GetSceneObject().ActiveSelf());
}

TEST_F(MainButtonTest, ConfirmFaceFlipsBackAfterThreeSeconds) {
    auto* button = MakeButton();
    button->SetUseConfirm(true);
    TapAt(kCentre);
    // Brackets the time-out: at 2.8 s the question still stands, and at 2.8 + 0.5 = 3.3 s it has
    // gone and the default face is back.
    world.Advance(2.8);
    EXPECT_TRUE(button->confirmOn());
    world.Advance(0.5);
    EXPECT_FALSE(button->confirmOn());
    EXPECT_FALSE(ConfirmFaceUp(button));
    // After the time-out this tap counts as a first one again, so it asks anew instead of running
    // the callback.
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 0); // starts over
    EXPECT_TRUE(button->confirmOn());
}

TEST_F(MainButtonTest, ClosedScreenOrGoneFaceSkipsTheTimeOutFlip) {
    // The whole screen goes while the faces turn over: the pending flip and time-out find nothing.
    auto* placer = MakePlacer<PPMainButton>("Slot");
    placer->Setup("Close club", MainButtonColorPreset::RED_LOSE, [this] { ++callbacks; });
    world.Step();
    placer->PlacedPrefab()->SetUseConfirm(true);
    TapAt(kCentre);
    world.Advance(0.02);
    // The widget goes with the placer's object. The 3.5 s that follow run past both the flip and
    // the three-second time-out, so either would show up if it still touched the widget.
    placer->GetSceneObject().Destroy();
    world.Advance(3.5);
    EXPECT_EQ(callbacks, 0);

    // Only the confirm face goes: the time-out leaves the state alone and the next tap still acts once.
    auto* button = MakeButton();
    button->SetUseConfirm(true);
    TapAt(kCentre);
    // Lets the flip finish first, so that the time-out is the one thing still pending when the
    // face is destroyed.
    world.Advance(0.3);
    ASSERT_TRUE(button->confirmOn());
    button->holderConfirm->Destroy();
    world.Advance(3.5);
    EXPECT_TRUE(button->confirmOn());
    // Since confirmOn was left set, this tap counts as the confirming one and runs the callback
    // straight away.
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(button->confirmOn());
}

TEST_F(MainButtonTest, NewSetupTurnsTheConfirmFaceBack) {
    auto* placer = MakePlacer<PPMainButton>("Slot");
    placer->Setup("Close club", MainButtonColorPreset::RED_LOSE, [] {});
    world.Step();
    auto* button = placer->PlacedPrefab();
    button->SetUseConfirm(true);
    TapAt(kCentre);
    world.Advance(0.3);
    ASSERT_TRUE(button->confirmOn());
    // Setup clears confirmOn at once, while the face is checked after a further 0.3 s. UseConfirm
    // survives, so a caller who reuses the slot for a plain action has to switch it off.
    placer->Setup("Again", [] {});
    EXPECT_FALSE(button->confirmOn());
    EXPECT_TRUE(button->UseConfirm()); // kept across set-ups
    world.Advance(0.3);
    EXPECT_FALSE(ConfirmFaceUp(button));
}

TEST_F(MainButtonTest, DisabledLookAndBack) {
    auto* button = MakeButton(MainButtonColorPreset::GREEN_WIN);
    EXPECT_EQ(button->holderDefault->GetColor(), MainButtonDefinitions::colorGreen);
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Default");
    button->SetIsInteractable(false);
    EXPECT_EQ(button->holderDefault->GetColor(), MainButtonDefinitions::colorGreyDisabled);
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::DARK_GREY));
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Inactive");
    // A disabled button swallows the tap: the callback does not run, and enabling the button later
    // does not make up for it.
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 0);
    button->SetIsInteractable(true);
    EXPECT_EQ(button->holderDefault->GetColor(), MainButtonDefinitions::colorGreen);
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
    // The caption follows the face: on green it is white with the Default material, on white it
    // turns header grey with the Shadow material.
    button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Shadow");
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
}

TEST_F(MainButtonTest, PlacerStyleFillsTheShortOverloads) {
    auto* placer = MakePlacer<PPMainButton>("Slot");
    // The placer's presets must be set before Setup, which reads them when the call names no
    // colour or sprite.
    placer->colorPreset = MainButtonColorPreset::PURPLE_CREDITS;
    placer->spritePreset = MainButtonSpritePreset::FORM;
    placer->Setup("Buy", [] {});
    auto* button = placer->PlacedPrefab();
    EXPECT_EQ(button->buttonStartColor, MainButtonColorPreset::PURPLE_CREDITS);
    EXPECT_EQ(button->holderDefault->GetSprite(), button->spriteForm);
    // Presets passed in the call win over those on the placer. The widget is reused, so the button
    // pointer stays good after the second Setup.
    placer->Setup("Buy", MainButtonColorPreset::BLUE_ALTERNATIVE, MainButtonSpritePreset::STANDARD, [] {});
    EXPECT_EQ(button->holderDefault->GetColor(), MainButtonDefinitions::colorBlue);
    EXPECT_EQ(button->holderDefault->GetSprite(), button->spriteStandard);
}

TEST_F(MainButtonTest, CaptionKeepsItsSizeOnAScaledButton) {
    auto* placer = MakePlacer<PPMainButton>("Slot", {500, 150});
    placer->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    placer->Setup("Small", [] {});
    auto* button = placer->PlacedPrefab();
    auto* caption = button->buttonLabel;
    // The caption undoes the button's scale: 1 / 0.8 = 1.25, and 0.8 * 1.25 = 1 on screen. Its box
    // shrinks to make up for that: 380 * 0.8 = 304 wide, which at 1.25 again fills 380 of the
    // button's own 500 units. The height works the same way, 120 * 0.8 = 96.
    EXPECT_FLOAT_EQ(caption->GetTransform().LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(caption->GetRectTransform()->Width(), (500 - 120) * 0.8f);
    EXPECT_FLOAT_EQ(caption->GetRectTransform()->Height(), (150 - 30) * 0.8f);
}

TEST_F(MainButtonTest, ClickThroughLetsTouchesReachWhatLiesBehind) {
    // Created before the button under the same canvas, so the button lies on top of it and
    // normally takes the tap.
    auto* behind = platform::RectTransform::Create("Behind", canvas);
    behind->SetSizeDelta({1080, 1920});
    behind->GetSceneObject().AddComponent<platform::Image>();
    int behindClicks = 0;
    behind->GetSceneObject().AddComponent<platform::Button>()->OnClick.Add([&] { ++behindClicks; });
    auto* button = MakeButton();
    button->ToggleClickThrough(true);
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(behindClicks, 1);
    button->ToggleClickThrough(false);
    world.Advance(0.2);
    TapAt(kCentre);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(behindClicks, 1);
}

class MainButtonDividedTest : public WidgetFixture {};

TEST_F(MainButtonDividedTest, ConfirmationStartsAboveTheCreditsLimit) {
    auto* placer = MakePlacer<PPMainButtonDivided>("Slot");
    placer->Setup("Buy", "19,000", [] {});
    auto* button = placer->PlacedPrefab();
    // The limit itself is still below the threshold: 19000 asks nothing, 19001 does. The first row
    // spells out std::pair because it fixes the element type to which the other braces convert.
    for (auto [amount, on] : {std::pair{19000, false}, {19001, true}, {0, false}, {250000, true}}) {
        button->UseConfirm(amount);
        EXPECT_EQ(button->useConfirm, on) << amount;
    }
}

TEST_F(MainButtonDividedTest, DividerShareIsHeldBetweenTwentyAndFiftyPercent) {
    // The right part is 6 units per percent plus 15. 10 is raised to 20, giving 120 + 15 = 135; 70
    // is cut to 50, giving 315; 30 stays and gives 195. The two parts add up to 631.2 in each row.
    for (auto [percent, left, right] :
         {std::tuple{10.0f, 496.2f, 135.0f}, {70.0f, 316.2f, 315.0f}, {30.0f, 436.2f, 195.0f}}) {
        auto* placer = MakePlacer<PPMainButtonDivided>("Slot");
        // Has to be set before Setup, which lays out the two parts from it.
        placer->dividerFillPercentage = percent;
        placer->Setup("Sell", "1,200", [] {});
        auto* button = placer->PlacedPrefab();
        EXPECT_NEAR(button->buttonGraphicsLeft->GetRectTransform()->Width(), left, 1e-3) << percent;
        EXPECT_NEAR(button->buttonGraphicsRight->GetRectTransform()->Width(), right, 1e-3) << percent;
        EXPECT_FLOAT_EQ(button->buttonLabelRight->GetRectTransform()->Width(), right - 90);
        EXPECT_FLOAT_EQ(button->buttonLabelRight->GetRectTransform()->Height(), 130 - 20);
        // Removes the slot at once, so the next row does not share the canvas with it.
        placer->GetSceneObject().DestroyImmediate();
    }
}

TEST_F(MainButtonDividedTest, SaleLookArrivesShortlyAfterSetup) {
    auto* placer = MakePlacer<PPMainButtonDivided>("Slot");
    placer->buttonColorLeft = MainButtonColorPreset::GREEN_WIN;
    placer->Setup("Buy", "1,000", "900", MainButtonColorPreset::PURPLE_CREDITS, [] {});
    auto* button = placer->PlacedPrefab();
    // Straight after Setup the price is still blank, although the colours are in place: the left
    // one from the placer, the right one from the call. The prices arrive within the next 0.1 s.
    EXPECT_EQ(button->buttonLabelRight->GetText(), "");
    EXPECT_EQ(button->buttonGraphicsLeft->GetColor(), MainButtonDefinitions::colorGreen);
    EXPECT_EQ(button->buttonGraphicsRight->GetColor(), MainButtonDefinitions::colorPurple);
    world.Advance(0.1);
    EXPECT_EQ(button->buttonLabelRight->GetText(), "900<sprite=0>");
    EXPECT_EQ(button->buttonLabelRight->GetMargins(), (platform::Margins{0, 15, 0, 0}));
    EXPECT_TRUE(button->buttonLabelPreviousPrice->GetSceneObject().ActiveSelf());
    EXPECT_EQ(button->buttonLabelPreviousPrice->GetText(), "1,000<sprite=0>");
    EXPECT_TRUE(button->graphicsSaleStrikeOut->ActiveSelf());
    EXPECT_FLOAT_EQ(button->rectSaleStrikeOut->Width(),
                    button->buttonLabelPreviousPrice->RenderedWidth() + 10);
    // Takes effect at once, unlike the sale look itself, and also resets the margin that had moved
    // the new price to make room for the old one.
    button->DisableSale();
    EXPECT_FALSE(button->buttonLabelPreviousPrice->GetSceneObject().ActiveSelf());
    EXPECT_EQ(button->buttonLabelRight->GetMargins(), platform::Margins{});
}

// The old price is drawn on the right half: never in that half's own white.
TEST_F(MainButtonDividedTest, TheOldPriceTakesTheCaptionColourOfItsHalf) {
    // Pairs the colour of the right half with the caption colour expected on it.
    const std::pair<MainButtonColorPreset, ColorPresets> rows[] = {
        {MainButtonColorPreset::WHITE_STANDARD, ColorPresets::HEADER_GREY},
        {MainButtonColorPreset::PURPLE_CREDITS, ColorPresets::WHITE},
    };
    for (const auto& [half, caption] : rows) {
        auto* placer = MakePlacer<PPMainButtonDivided>("Slot");
        placer->Setup("Buy", "1,000", "900", half, [] {});
        world.Advance(0.1);
        auto* button = placer->PlacedPrefab();
        ASSERT_TRUE(button->buttonLabelPreviousPrice->GetSceneObject().ActiveSelf());
        EXPECT_EQ(button->buttonLabelPreviousPrice->GetColor(), UIColorPresets::GetColorF(caption))
            << static_cast<int>(half);
        EXPECT_EQ(button->buttonLabelPreviousPrice->GetColor(), button->buttonLabelRight->GetColor());
    }
}

TEST_F(MainButtonDividedTest, PendingSaleLookDoesNotLandOnALaterPlainSetup) {
    auto* placer = MakePlacer<PPMainButtonDivided>("Slot");
    placer->Setup("Buy", "1,000", "900", [] {});
    // Follows with no time in between, so the sale look of the first Setup is still pending. If it
    // were not dropped, it would replace this price with 900 a moment later.
    placer->Setup("Buy", "1,000", [] {});
    world.Advance(0.1);
    EXPECT_EQ(placer->PlacedPrefab()->buttonLabelRight->GetText(), "1,000");
}

TEST_F(MainButtonDividedTest, DisabledGreysBothPartsAndConfirmAsksTwice) {
    auto* placer = MakePlacer<PPMainButtonDivided>("Slot");
    int bought = 0;
    placer->Setup("Buy", "25,000", true, "", MainButtonColorPreset::GREEN_WIN,
                  MainButtonColorPreset::PURPLE_CREDITS, [&] { ++bought; });
    world.Step();
    auto* button = placer->PlacedPrefab();
    button->SetIsInteractable(false);
    EXPECT_EQ(button->buttonGraphicsLeft->GetColor(), MainButtonDefinitions::colorGreyDisabled);
    EXPECT_EQ(button->buttonGraphicsRight->GetColor(), MainButtonDefinitions::colorGreyDisabled);
    button->SetIsInteractable(true);
    EXPECT_EQ(button->buttonGraphicsRight->GetColor(), MainButtonDefinitions::colorPurple);
    // 25000 is above the 19000 limit, so the first tap below turns the button and the second one
    // buys.
    button->UseConfirm(25000);
    TapAt(kCentre);
    EXPECT_EQ(bought, 0);
    world.Advance(0.3);
    EXPECT_TRUE(button->confirmOn());
    TapAt(kCentre);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(button->confirmOn());
}

} // namespace
} // namespace Quorvela
