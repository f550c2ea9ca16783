/*
 * Drives the check box and the radio group with taps and direct calls, then reads back sprites,
 * filled circles, recorded callbacks and sound counts. A placer builds its widget in Setup, and
 * PlacedPrefab hands that widget to the test. Radios also join a shared group controller, which
 * numbers them in the order they were set up. The fixture writes group signals and radio callbacks
 * into one list, so a test can check their order as well as their number.
 */
#include "ui/controls/PPFormButtonCheckBox.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvela {
namespace {

class FormControlsTest : public WidgetFixture {
protected:
    // Stacks the radios downwards at y 400, 250, 100 and so on. They are 110 high and 150 apart,
    // so they do not overlap and a tap can hit one of them alone.
    void MakeGroup(int count) {
        group = std::make_shared<PPFormButtonRadioController>();
        group->OnValueSet = [this](int index) { events.push_back("value " + std::to_string(index)); };
        for (int i = 0; i < count; ++i) {
            auto* placer = MakePlacer<PPFormButtonRadio>("Radio" + std::to_string(i), {900, 110});
            placer->GetTransform().SetLocalPosition({0, 400.0f - 150.0f * i, 0});
            placer->Setup("Option " + std::to_string(i), group,
                          [this, i] { events.push_back("click " + std::to_string(i)); });
            radios.push_back(placer->PlacedPrefab());
        }
        world.Step();
    }
    // Asks the widgets rather than the controller, in creation order. It follows the raw pointers
    // in radios, so it must not be called once one of those widgets has been destroyed.
    std::vector<bool> Circles() const {
        std::vector<bool> filled;
        for (auto* radio : radios)
            filled.push_back(radio->CircleFilled());
        return filled;
    }

    std::shared_ptr<PPFormButtonRadioController> group;
    std::vector<FormButtonRadio_Poolable*> radios;
    std::vector<std::string> events;
};

TEST_F(FormControlsTest, TappingACheckBoxFillsItTellsTheStateAndTicks) {
    auto* placer = MakePlacer<PPFormButtonCheckBox>("Filter", {900, 110});
    std::vector<bool> states;
    placer->Setup("Only free players", false, [&](bool state) { states.push_back(state); });
    world.Step();
    auto* box = placer->PlacedPrefab();
    EXPECT_EQ(box->checkBox->GetSprite(), box->spriteDefault);
    TapAt(kCentre);
    EXPECT_TRUE(box->ButtonState);
    EXPECT_EQ(box->checkBox->GetSprite(), box->spriteFilled);
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_EQ(Played(&SoundConfig::generalTick), 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 0);
    StopSounds();
    // Setting the state from code changes the sprite but neither calls back nor ticks. StopSounds
    // has cleared the tick of the tap, so the count below starts from 0.
    box->SetCheckBoxState(false);
    EXPECT_EQ(box->checkBox->GetSprite(), box->spriteDefault);
    EXPECT_EQ(states.size(), 1u);
    EXPECT_EQ(Played(&SoundConfig::generalTick), 0);
}

TEST_F(FormControlsTest, CheckBoxCaptionIsLaidOutAndGreysWhenDisabled) {
    auto* placer = MakePlacer<PPFormButtonCheckBox>("Filter", {900, 110});
    placer->Setup("Show sold", true, {});
    auto* box = placer->PlacedPrefab();
    auto* caption = box->buttonLabel->GetRectTransform();
    EXPECT_FLOAT_EQ(caption->AnchoredPosition().x, 50);
    EXPECT_FLOAT_EQ(caption->Width(), 700);
    EXPECT_FLOAT_EQ(caption->Height(), 90);
    EXPECT_EQ(FontMaterial::NameOf(box->buttonLabel), "Shadow");
    box->SetIsInteractable(false);
    EXPECT_EQ(box->buttonGraphics->GetColor(), MainButtonDefinitions::colorGreyDisabled);
    EXPECT_EQ(FontMaterial::NameOf(box->buttonLabel), "Inactive");
    box->SetIsInteractable(true);
    EXPECT_EQ(box->buttonGraphics->GetColor(), MainButtonDefinitions::colorWhite);
}

TEST_F(FormControlsTest, TappingTheSecondRadioSelectsItAndSignalsBeforeItsCallback) {
    MakeGroup(3);
    // Radio 1 sits at 400 - 150 = 250 and reaches from 195 to 305, so this point is its middle.
    TapAt(platform::Vec2{540, 960 + 250});
    EXPECT_EQ(Circles(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->SelectedIndex(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"value 1", "click 1"}));
    EXPECT_EQ(Played(&SoundConfig::generalTick), 1);
}

TEST_F(FormControlsTest, StartPositionOutsideTheGroupIsIgnored) {
    MakeGroup(3);
    // With three radios the valid indices are 0 to 2: 3 is one past the end, -1 lies below the
    // range, and 7 is refused even though a signal is asked for.
    group->SetStartTogglePosition(3);
    group->SetStartTogglePosition(-1);
    group->SetSelectedIndex(7, true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Played(&SoundConfig::generalTick), 0);
    group->SetStartTogglePosition(0);
    EXPECT_EQ(Circles(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"value 0"}));
    // With false the index moves to 2 but OnValueSet is not called, so the list keeps its single
    // entry.
    group->SetSelectedIndex(2, false);
    EXPECT_EQ(group->SelectedIndex(), 2);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(FormControlsTest, ToggleOfAStrangerEmptiesEveryCircleAndSignalsTheOldIndex) {
    MakeGroup(3);
    group->SetSelectedIndex(2, false);
    // Clears whatever the selection above played, so the one tick counted below belongs to
    // SetToggle.
    StopSounds();
    auto stranger = std::make_shared<PPFormButtonRadioController>();
    auto* placer = MakePlacer<PPFormButtonRadio>("Other", {900, 110});
    placer->Setup("Other", stranger, {});
    group->SetToggle(placer->PlacedPrefab(), true);
    EXPECT_EQ(Circles(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group->SelectedIndex(), 2);
    EXPECT_EQ(Played(&SoundConfig::generalTick), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"value 2"}));
}

TEST_F(FormControlsTest, GroupWithAGoneButtonStaysSilent) {
    MakeGroup(3);
    // From here on radios[0] dangles, which is why the test looks at radios[1] directly and does
    // not call Circles.
    radios[0]->GetSceneObject().Destroy();
    world.Step();
    group->SetToggle(radios[1], true);
    EXPECT_FALSE(radios[1]->CircleFilled());
    // Nothing was selected beforehand, so 0 is the index the group started with, not a choice.
    EXPECT_EQ(group->SelectedIndex(), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Played(&SoundConfig::generalTick), 0);
}

TEST_F(FormControlsTest, SettingUpAgainAppendsUnlessTheGroupIsCleared) {
    MakeGroup(2);
    // The widget is a child of its placer, so its parent leads back to the component to set up
    // again.
    auto* placer = radios[1]->GetSceneObject().Parent()->GetComponent<PPFormButtonRadio>();
    placer->Setup("Again", group, {});
    // The entries are now radio 0, radio 1 and radio 1 again, at indices 0, 1 and 2.
    EXPECT_EQ(group->assignedButtons.size(), 3u);
    group->SetToggle(radios[1], false);
    EXPECT_EQ(group->SelectedIndex(), 2); // the later entry wins
    // Takes out one of the two entries for this radio, not both, so it is still found at index 1.
    group->Unassign(radios[1]);
    EXPECT_EQ(group->assignedButtons.size(), 2u);
    EXPECT_EQ(group->assignedButtons[1].Get(), radios[1]);
    group->UnassignAll();
    EXPECT_TRUE(group->assignedButtons.empty());
}

} // namespace
} // namespace Quorvela
