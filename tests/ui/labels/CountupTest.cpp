/*
 * Checks the counting-up label: how seconds become text, how it advances from a start value, and
 * how it jumps to a full minute. Frames are a quarter second long, so four steps are one second.
 */
#include "ui/labels/Countup.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::SceneObject;

class CountupTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Engine().SetTargetFrameRate(4);
        object = SceneObject::Create("Clock");
        object->AddComponent<platform::RectTransform>();
        label = object->AddComponent<platform::Text>();
        countup = object->AddComponent<Countup>();
        countup->OnCountupUpdate.Add([this](float value) { updates.push_back(value); });
    }
    std::string Shown() const { return label->GetText(); }

    testing_support::TestWorld world;
    SceneObject* object = nullptr;
    platform::Text* label = nullptr;
    Countup* countup = nullptr;
    std::vector<float> updates;
};

// Unlike the countdown's cases, leading zeros are on by default here. The four last flags keep a
// unit visible when it is zero.
struct CountupCase {
    float sec;
    std::string expected;
    bool leadingZeros = true;
    bool hideOnZero = true;
    bool hideSeconds = false;
    bool showDays = false, showHours = false, showMinutes = false, showSeconds = false;
};

// Minutes do not roll over into hours: 5700 seconds are 95 * 60 and read 95:00. Zero and negative
// times give an empty text unless a flag asks for a unit to stay.
TEST_F(CountupTest, SecondsToTimeStringKeepsMinutesUnwrapped) {
    const CountupCase cases[] = {
        {3599, "59:59"},
        {5700, "95:00"},
        {59, "59"},
        {60, "01:00"},
        {0, ""},
        {65, "1:5", false},
        {5, "00 00:00:05", true, false},
        {125, "02", true, true, true},
        {0, "00 ", true, true, false, true},
        {5, "00:05", true, true, false, false, true},
        {5, "00:05", true, true, false, false, false, true},
        {0, "00", true, true, false, false, false, false, true},
        {-3, ""},
    };
    // One component serves all rows, so each flag is set anew for each of them.
    for (const auto& c : cases) {
        countup->LeadingZeros = c.leadingZeros;
        countup->hideOnZero = c.hideOnZero;
        countup->HideSeconds = c.hideSeconds;
        countup->ShowDaysOnZero = c.showDays;
        countup->ShowHoursOnZero = c.showHours;
        countup->ShowMinutesOnZero = c.showMinutes;
        countup->ShowSecondsOnZero = c.showSeconds;
        EXPECT_EQ(countup->SecondsToTimeString(c.sec), c.expected) << c.sec;
    }
}

// The first frame after the reset neither counts nor writes. The next four bring 58 to 59, and
// four more to 60. The events carry the full value including the start, not the time since Play.
TEST_F(CountupTest, CountsUpFromItsStartAndRaisesWholeSeconds) {
    countup->ResetSeconds(58).Play();
    world.Step(); // skipped after the reset
    EXPECT_EQ(Shown(), "");
    world.Step(4);
    EXPECT_EQ(Shown(), "59");
    world.Step(4);
    EXPECT_EQ(Shown(), "01:00");
    EXPECT_EQ(updates, (std::vector<float>{59, 60}));
    countup->Pause();
    world.Step(8);
    EXPECT_EQ(Shown(), "01:00");
}

// 61.5 goes up to 120 seconds. A value already on a full minute still moves on, to 180. No frame
// is run, so the jump itself writes the label.
TEST_F(CountupTest, JumpToNextMinuteWritesAtOnce) {
    countup->SetStartFromSeconds(61.5f).Reset();
    countup->JumpToNextMinute();
    EXPECT_EQ(Shown(), "02:00");
    countup->JumpToNextMinute();
    EXPECT_EQ(Shown(), "03:00");
}

// Set while the object sleeps, the separators must survive its waking. This object has no text, so
// formatting works without a label.
TEST_F(CountupTest, SeparatorsSetBeforeWakingAreKept) {
    auto* sleeping = SceneObject::Create("Sleeping");
    sleeping->SetActive(false);
    auto* custom = sleeping->AddComponent<Countup>();
    custom->SetSplitterText("d", "h", "m", "s");
    sleeping->SetActive(true);
    EXPECT_EQ(custom->SecondsToTimeString(125), "02m05s");
    EXPECT_EQ(countup->splitterMinutes, ":");
}

} // namespace
} // namespace Quorvela
