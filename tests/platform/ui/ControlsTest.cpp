/*
 * Drives toggles, sliders and an input field with simulated touches and keys, and checks both the
 * state they end in and the order in which they tell their listeners. The fixture sets the screen
 * and makes the canvas on which the tests place their controls. Input calls only queue what
 * happened: the frames run by world.Step take it in, so the result of a gesture is checked after
 * stepping. Direct calls such as Click or SetSelected are checked with no frame in between.
 */
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ControlsTest : ::testing::Test {
    testing_support::TestWorld world;
    SceneObject* canvas = nullptr;

    ControlsTest() {
        DeviceInfo::SetScreen(1000, 1000, 160);
        canvas = ui_test::MakeCanvas();
    }

    // Without a parent the object goes on the canvas. The rect counts from the parent's corner,
    // not the screen's.
    SceneObject* At(const char* name, Rect r, SceneObject* parent = nullptr) {
        return &ui_test::PlaceImage(name, parent ? parent : canvas, r)->GetSceneObject();
    }
};

} // namespace

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    auto* a = At("A", {0, 0, 100, 100})->AddComponent<Toggle>();
    auto* b = At("B", {200, 0, 100, 100})->AddComponent<Toggle>();
    auto* mark = At("Mark", {0, 0, 10, 10}, &a->GetSceneObject())->GetComponent<Image>();
    a->SetMark(mark);
    // The toggle starts off, so its mark is hidden as soon as it is set, before any frame runs.
    EXPECT_FALSE(mark->Enabled());
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> changes;
    a->OnValueChanged.Add([&](bool on) { changes.push_back(std::string("a") + (on ? "+" : "-")); });
    b->OnValueChanged.Add([&](bool on) { changes.push_back(std::string("b") + (on ? "+" : "-")); });

    Input::Tap({50, 50});
    world.Step(3);
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(mark->Enabled());
    Input::Tap({250, 50});
    world.Step(3);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    Input::Tap({250, 50}); // the last one on stays on
    world.Step(3);
    EXPECT_TRUE(b->IsOn());
    // Turning b on reports a's switch-off first, then b's switch-on. The third tap leaves no
    // entry, since b's value did not change.
    EXPECT_EQ(changes, (std::vector<std::string>{"a+", "a-", "b+"}));
    group->SetAllowSwitchOff(true);
    // Once the group allows it, the kind of click that was refused above turns b off and leaves
    // none on.
    b->Click();
    EXPECT_FALSE(group->AnyTogglesOn());
    b->SetInteractable(false);
    // b is off and the group would let it go on, so only the lost interactability can hold this
    // click back.
    b->Click();
    EXPECT_FALSE(b->IsOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAtOnce) {
    auto* track = At("Slider", {100, 100, 400, 40});
    auto* slider = track->AddComponent<Slider>();
    auto* fill = RectTransform::Create("Fill", track);
    auto* handle = RectTransform::Create("Handle", track);
    handle->SetSizeDelta({20, 40});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged.Add([&](float v) { values.push_back(v); });

    Input::TouchDown({200, 120}); // a quarter along: 2.5, held to whole numbers
    // The threshold is 0.03 inch, 4.8 pixels at 160 dpi, and this move is 2.
    Input::TouchMove({202, 120}); // under the drag threshold, yet the slider follows
    Input::TouchMove({400, 120});
    Input::TouchUp({400, 120});
    world.Step(5);
    // The track runs from x 100 to 500, so 400 is three quarters along: 7.5, rounded up to 8.
    EXPECT_EQ(slider->Value(), 8);
    EXPECT_EQ(values.front(), 3); // 2.5 rounds up
    EXPECT_EQ(values.back(), 8);
    // Fill and handle follow the rounded value, not the finger: 0.8 of 400 is 320, and the centre
    // of the 20 wide handle stands at 100 + 320 = 420.
    EXPECT_NEAR(fill->WorldRect().width, 320, 1e-3);
    EXPECT_NEAR(handle->WorldRect().x + 10, 420, 1e-3);
    // 99 is held to the maximum of 10, and listeners hear nothing: the last value noted is still
    // 8.
    slider->SetValueWithoutNotify(99);
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(values.back(), 8);
    EXPECT_EQ(slider->NormalizedValue(), 1);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocused) {
    auto* object = At("Field", {0, 0, 400, 80});
    auto* field = object->AddComponent<InputField>();
    auto* label = RectTransform::Create("Text", object)->GetSceneObject().AddComponent<Text>();
    auto* hint = RectTransform::Create("Hint", object)->GetSceneObject().AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended, changed;
    int selected = 0;
    field->OnSelected.Add([&] { ++selected; });
    field->OnEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    field->OnValueChanged.Add([&](const std::string& t) { changed.push_back(t); });
    EXPECT_TRUE(hint->Enabled());

    // Text typed while nothing is focused is lost, not kept: it does not turn up after the tap
    // either.
    Input::TypeText("ignored");
    world.Step();
    EXPECT_EQ(field->GetText(), "");
    Input::Tap({100, 40});
    world.Step(2);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(selected, 1);
    // The line break is dropped and does not end the editing, as the next typed text still
    // arrives.
    Input::TypeText("a<b\n");
    world.Step();
    EXPECT_EQ(field->GetText(), "a<b");
    EXPECT_EQ(label->PlainText(), "a<b"); // shown as typed, not as a tag
    EXPECT_FALSE(hint->Enabled());
    // Three characters are in, so ç and d reach the limit of 5 and the rest is cut off. The limit
    // counts characters, not bytes: ç takes two bytes in UTF-8.
    Input::TypeText("çdef");
    world.Step();
    EXPECT_EQ(field->GetText(), "a<bçd"); // five characters
    Input::PressKey(Key::Backspace);
    world.Step(2);
    EXPECT_EQ(field->GetText(), "a<bç");
    Input::PressKey(Key::Return);
    world.Step(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"a<bç"}));
    // One entry for each change of the text, so neither the ignored text nor Return adds one.
    EXPECT_EQ(changed, (std::vector<std::string>{"a<b", "a<bçd", "a<bç"}));

    // Pressing elsewhere ends editing too.
    field->ActivateInputField();
    // No frame has run since the call: activating the field selects its object and tells
    // OnSelected at once.
    EXPECT_EQ(EventSystem::Selected(), object);
    EXPECT_EQ(selected, 2);
    Input::Tap({900, 900});
    world.Step(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(ControlsTest, SliderTellsItsSelectionAndRelease) {
    auto* track = At("Slider", {100, 100, 400, 40});
    auto* slider = track->AddComponent<Slider>();
    slider->SetMaxValue(10);
    std::vector<std::string> heard;
    slider->OnSelected.Add([&] { heard.push_back("selected"); });
    slider->OnDeselected.Add([&] { heard.push_back("deselected"); });
    slider->OnPointerReleased.Add(
        [&] { heard.push_back("released at " + std::to_string(int(slider->Value()))); });

    Input::TouchDown({200, 120});
    world.Step();
    EXPECT_EQ(EventSystem::Selected(), track);
    Input::TouchMove({300, 120});
    world.Step();
    Input::TouchUp({300, 120});
    world.Step();
    // x 300 is halfway along the track, so the value is already 5 when the release is told.
    // Lifting the finger does not end the selection.
    EXPECT_EQ(heard, (std::vector<std::string>{"selected", "released at 5"}));
    // A press elsewhere takes the selection away.
    Input::Tap({900, 900});
    world.Step(2);
    EXPECT_EQ(heard.back(), "deselected");
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_F(ControlsTest, ClearingTheSelectionWaitsForAChangeUnderWay) {
    auto* first = At("First", {0, 0, 100, 40});
    auto* second = At("Second", {0, 100, 100, 40});
    auto* a = first->AddComponent<Slider>();
    second->AddComponent<Slider>();
    // The first slider clears the selection when it loses it, as a caption hiding itself would.
    a->OnDeselected.Add([] { EventSystem::ClearSelection(); });
    EventSystem::SetSelected(first);
    EXPECT_FALSE(EventSystem::IsChangingSelection());
    // This runs the first slider's OnDeselected in the middle of the change. The ClearSelection in
    // there must not undo it: the second object still ends up selected.
    EventSystem::SetSelected(second);
    EXPECT_EQ(EventSystem::Selected(), second);
    EXPECT_FALSE(EventSystem::IsChangingSelection());
    EventSystem::ClearSelection();
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}
