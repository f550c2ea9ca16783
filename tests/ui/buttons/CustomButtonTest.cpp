/*
 * Checks how a captioned button and its two-part variant look, sound and react. Setup stores the
 * colours, the caption, the callback and whether presses are animated; later calls change one
 * aspect and must leave the others consistent. The press shrinks the graphics and plays the down
 * sound, while the click on release plays the confirm sound, so the tests look at the two moments
 * separately.
 */
#include "ui/buttons/CustomButton.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::SceneObject;

class CustomButtonTest : public WidgetFixture {
protected:
    CustomButton* MakeButton() {
        auto* button = WidgetTemplates::BuildCustomButton(canvas, "Close", {400, 110});
        world.Step();
        return button;
    }
    CustomButtonDivided* MakeDivided() {
        auto* divided = WidgetTemplates::BuildCustomButtonDivided(canvas, "Sell", {600, 130});
        world.Step();
        return divided;
    }
};

TEST_F(CustomButtonTest, WithoutTweensAPressIsSilentButTheClickIsNot) {
    auto* button = MakeButton();
    int clicks = 0;
    button->Setup("Close", MainButtonColorPreset::WHITE_STANDARD, false, [&] { ++clicks; });
    Press(kCentre);
    // The same 0.15 s is enough for an animated press to reach a scale of 0.9 in the next test, so
    // a scale of 1 here means that no tween ran.
    world.Advance(0.15);
    EXPECT_FLOAT_EQ(button->buttonGraphics->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 0);
    Release(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 1);
}

TEST_F(CustomButtonTest, TweensCanBeSwitchedOffAfterSetup) {
    auto* button = MakeButton();
    button->Setup("Tab", [] {});
    Press(kCentre);
    world.Advance(0.15);
    EXPECT_FLOAT_EQ(button->buttonGraphics->GetTransform().LocalScale().x, 0.9f);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 1);
    Release(kCentre);
    // Sounds of the first press are stopped so that the counts below belong to the second press,
    // and the pause that follows outlasts the click lock.
    StopSounds();
    world.Advance(0.2);
    button->DisableTweens();
    Press(kCentre);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 0);
    Release(kCentre);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 1); // played even without a callback
}

TEST_F(CustomButtonTest, DisabledShowsTheGreyFillAndDimCaption) {
    auto* button = MakeButton();
    button->Setup("Go", MainButtonColorPreset::BLUE_ALTERNATIVE, [] {});
    button->SetIsInteractable(false);
    EXPECT_FALSE(button->clickBehaviour->isInteractable);
    EXPECT_EQ(button->buttonGraphics->GetColor(), MainButtonDefinitions::colorGreyDisabled);
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::DARK_GREY));
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Inactive");
    // The preset given to Setup survives being disabled, so the blue comes back without being
    // passed again.
    button->SetIsInteractable(true);
    EXPECT_EQ(button->buttonGraphics->GetColor(), MainButtonDefinitions::colorBlue);
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Default");
    // The grey preset dims the caption's font material even though the button is still
    // interactable.
    button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Inactive");
    // With the override set, a new fill colour leaves the caption alone, so the material stays
    // "Inactive" even on white. Setting the label colour directly still works.
    button->overrideTextColor = true;
    button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    EXPECT_EQ(FontMaterial::NameOf(button->buttonLabel), "Inactive");
    button->UpdateLabelColor(ColorPresets::RED);
    EXPECT_EQ(button->buttonLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::RED));
}

TEST_F(CustomButtonTest, ButtonWithoutCaptionTakesEveryLabelCall) {
    auto* button = MakeButton();
    // The caption is optional: each label call below must accept a null label, and disabling must
    // still grey the fill.
    button->buttonLabel = nullptr;
    button->Setup("Ignored", [] {});
    button->UpdateLabel("x");
    button->UpdateLabelColor(ColorPresets::RED);
    button->AdjustTextLabelSize();
    button->SetIsInteractable(false);
    EXPECT_EQ(button->buttonGraphics->GetColor(), MainButtonDefinitions::colorGreyDisabled);
}

TEST_F(CustomButtonTest, DividedDisablesItsLeftHalfOnly) {
    auto* divided = MakeDivided();
    int clicks = 0;
    divided->Setup("Sell", "1,200", MainButtonColorPreset::ORANGE_IMPORTANT,
                   MainButtonColorPreset::PURPLE_CREDITS, [&] { ++clicks; });
    EXPECT_EQ(divided->buttonLabelRight->GetText(), "1,200");
    divided->SetIsInteractable(false);
    EXPECT_EQ(divided->buttonLeftGraphics->GetColor(), MainButtonDefinitions::colorGreyDisabled);
    // Disabling affects the left half's look, but the whole button stops reacting: the right half
    // keeps its purple and its caption material, yet the tap in the centre gives no click.
    EXPECT_EQ(divided->buttonRightGraphics->GetColor(), MainButtonDefinitions::colorPurple);
    EXPECT_EQ(FontMaterial::NameOf(divided->buttonLabelRight), "Default");
    TapAt(kCentre);
    EXPECT_EQ(clicks, 0);
    divided->SetIsInteractable(true);
    world.Advance(0.2);
    Press(kCentre);
    world.Advance(0.15);
    // Both halves shrink together, because the tween scales the object that holds the button's
    // graphics.
    EXPECT_FLOAT_EQ(divided->buttonGraphicsObject->GetTransform().LocalScale().x, 0.9f);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 1);
    Release(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 1);
    // A half set to the disabled grey on an interactable button keeps a plain white caption.
    divided->UpdateButtonColorRight(MainButtonColorPreset::GREY_DISABLED);
    EXPECT_EQ(FontMaterial::NameOf(divided->buttonLabelRight), "Default");
    EXPECT_EQ(divided->buttonLabelRight->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
}

} // namespace
} // namespace Quorvela
