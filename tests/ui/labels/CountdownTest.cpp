/*
 * Checks how a countdown formats a number of seconds and how it behaves over time: what the label
 * shows, when the end and whole-second events come, and how pauses, resets and time in the
 * background count. The test world moves in fixed frames, so expected texts follow from counting
 * steps of a quarter second. A running countdown shows the time left plus one second with the
 * fraction dropped, which explains most of the expected labels. Events are collected in vectors,
 * so both their values and their number can be checked.
 */
#include "ui/labels/Countdown.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::SceneObject;

// Four frames a second, so elapsed times add up exactly.
class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each step is 0.25 seconds, which a float holds exactly, so 40 steps are precisely 10
        // seconds with no rounding drift.
        world.Engine().SetTargetFrameRate(4);
        object = SceneObject::Create("Timer");
        object->AddComponent<platform::RectTransform>();
        // The countdown writes to the text on its own object, so the text is in place before the
        // countdown is added.
        label = object->AddComponent<platform::Text>();
        countdown = object->AddComponent<Countdown>();
        countdown->OnCountdownEnd.Add([this](float value) { ends.push_back(value); });
        countdown->OnCountdownUpdate.Add([this](float value) { updates.push_back(value); });
    }
    std::string Shown() const { return label->GetText(); }

    testing_support::TestWorld world;
    SceneObject* object = nullptr;
    platform::Text* label = nullptr;
    Countdown* countdown = nullptr;
    std::vector<float> ends, updates;
};

// The defaults are the usual settings, so a row names just what differs. Rows are filled by
// position, so the flags in front of the wanted one have to be spelled out.
struct FormatCase {
    float sec;
    std::string expected;
    bool leadingZeros = false;
    bool leadingZeroExceptOnDays = false;
    bool dontShowDays = false;
    bool hideOnZero = true;
    bool hideSeconds = false;
    bool showOnlyDays = false;
    bool showOnlyDaysNumber = false;
};

// 90061 is 86400 + 3600 + 60 + 1, one of each unit, and 3725 is 1 hour, 2 minutes and 5 seconds.
// Fractions are dropped, so 59.99 gives 59, and 0.5 counts as zero and is hidden like negative
// times. Hiding the days drops them instead of turning them into 25 hours. When both zero flags
// are set, the one sparing the days wins. Showing days alone falls back to the clock form below
// one day, while the bare day number gives 0.
TEST_F(CountdownTest, SecondsToTimeStringAtTheBoundaries) {
    // "d " is the English days abbreviation and its blank, set when the label wakes.
    const FormatCase cases[] = {
        {3725, "1:2:5"},
        {3725, "01:02:05", true},
        {90061, "1d 1:1:1"},
        {90061, "1d 01:01:01", false, true},
        {90061, "01d 01:01:01", true},
        {90061, "1d 01:01:01", true, true},
        {90061, "1:1:1", false, false, true},
        {59, "59"},
        {59.99f, "59"},
        {60, "1:0"},
        {3599, "59:59"},
        {3600, "1:0:0"},
        {86399, "23:59:59"},
        {86400, "1d 0:0:0"},
        {0, ""},
        {0.5f, ""},
        {-5, ""},
        {59, "0d 0:0:59", false, false, false, false},
        {0, "0d 0:0:0", false, false, false, false},
        {0, "00d 00:00:00", true, false, false, false},
        {3725, "1:2", false, false, false, true, true},
        {172800, "2 days", false, false, false, true, false, true},
        {172800, "02 days", true, false, false, true, false, true},
        {86399, "23:59:59", false, false, false, true, false, true},
        {172800, "2", false, false, false, true, false, false, true},
        {3725, "0", false, false, false, true, false, false, true},
        {172800, "02", true, false, false, true, false, false, true},
    };
    // All seven flags are set for each row because the same countdown is reused; a flag left out
    // would carry over from the row before.
    for (const auto& c : cases) {
        countdown->LeadingZeros = c.leadingZeros;
        countdown->LeadingZeroExceptOnDays = c.leadingZeroExceptOnDays;
        countdown->dontShowDays = c.dontShowDays;
        countdown->hideOnZero = c.hideOnZero;
        countdown->HideSeconds = c.hideSeconds;
        countdown->showOnlyDays = c.showOnlyDays;
        countdown->showOnlyDaysNumber = c.showOnlyDaysNumber;
        EXPECT_EQ(countdown->SecondsToTimeString(c.sec), c.expected) << c.sec;
    }
}

// Hiding zero empties the time alone; the texts around it stay, which leaves "Ends in !".
TEST_F(CountdownTest, TextsBeforeAndAfterFrameTheTime) {
    countdown->SetPreText("Ends in ").SetPostText("!");
    EXPECT_EQ(countdown->SecondsToTimeString(60), "Ends in 1:0!");
    EXPECT_EQ(countdown->SecondsToTimeString(0), "Ends in !");
}

// After one frame 9.75 seconds are left, and 9.75 + 1 gives 10. After 36 frames 1 second is left
// and reads 2. The end event comes in the frame that reaches zero, one frame before the label
// changes to the end text, and it does not repeat.
TEST_F(CountdownTest, TenSecondsShowTenFirstOneLastThenTheEndOnce) {
    countdown->ResetSeconds(10).Play();
    world.Step();
    EXPECT_EQ(Shown(), "10");
    world.Step(35); // 9 s gone
    EXPECT_EQ(Shown(), "2");
    world.Step();
    EXPECT_EQ(Shown(), "1");
    world.Step(3); // 10 s gone: exactly zero left shows the text for one second
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(ends, std::vector<float>{0});
    world.Step();
    EXPECT_EQ(Shown(), "We're done!");
    world.Step(20);
    EXPECT_EQ(Shown(), "We're done!");
    EXPECT_EQ(ends.size(), 1u);
    // Time keeps running after the end: 1 + 35 + 1 + 3 + 1 + 20 = 61 frames of 0.25 seconds.
    EXPECT_FLOAT_EQ(countdown->GetTimePassed(), 15.25f);
}

// Forty frames pass 10 seconds, so -0.1 is left. Adding the one second gives 0.9, which counts as
// zero and is hidden, unlike the exact zero that still reads 1.
TEST_F(CountdownTest, EndFramePastZeroShowsAnEmptyTime) {
    countdown->ResetSeconds(9.9f).Play();
    world.Step(40);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(CountdownTest, ATimeAlreadyUpEndsOnlyAfterASecondOfRunning) {
    // A reply's countdown of zero or less: the screen it reloads on its end must not reload every frame.
    for (const float seconds : {0.0f, -5.0f, -2147483648.0f, 0.25f}) {
        auto* timer = SceneObject::Create("Timer", object);
        timer->AddComponent<platform::RectTransform>();
        timer->AddComponent<platform::Text>();
        auto* early = timer->AddComponent<Countdown>();
        std::vector<float> earlyEnds;
        early->OnCountdownEnd.Add([&](float value) { earlyEnds.push_back(value); });
        early->ResetSeconds(seconds).Play();
        // Three frames are 0.75 seconds, still too early; two more pass the full second. The event
        // reports 0 even for the negative durations.
        world.Step(3);
        EXPECT_TRUE(earlyEnds.empty()) << seconds;
        world.Step(2);
        EXPECT_EQ(earlyEnds, std::vector<float>{0}) << seconds;
        world.Step(8);
        EXPECT_EQ(earlyEnds.size(), 1u) << seconds;
        // The handler refers to earlyEnds, so the timer is destroyed, and a frame run, before that
        // vector goes out of scope.
        timer->Destroy();
        world.Step();
    }
}

// Sixteen frames are 4 seconds against a duration of 3: the events carry the elapsed time, not the
// time left, and go on past the end.
TEST_F(CountdownTest, WholeSecondEventsComeOncePerSecondWithTheElapsedTime) {
    countdown->ResetSeconds(3).Play();
    world.Step(16);
    EXPECT_EQ(updates, (std::vector<float>{1, 2, 3, 4}));
}

// Reset clears the elapsed time but does not start the countdown, so Play is needed as well.
TEST_F(CountdownTest, ResetAfterTheEndRunsAgainAndEndsAgain) {
    countdown->ResetSeconds(2).Play();
    world.Step(12);
    ASSERT_EQ(ends.size(), 1u);
    countdown->Reset();
    world.Step(4);
    EXPECT_EQ(Shown(), "We're done!"); // not running: nothing written
    countdown->Play();
    world.Step();
    EXPECT_EQ(Shown(), "We're done!"); // the end is remembered for one frame
    world.Step();
    EXPECT_EQ(Shown(), "2");
    // With the two frames above these make eight, or 2 seconds, which reaches the end a second
    // time.
    world.Step(6);
    EXPECT_EQ(ends.size(), 2u);
}

// SetSeconds keeps the elapsed time. Six frames are 1.5 seconds and two more make 2, so 3 of the
// new 5 are left and the label reads 4.
TEST_F(CountdownTest, ALongerDurationAfterTheEndRunsAndEndsAgain) {
    countdown->ResetSeconds(1).Play();
    world.Step(6);
    ASSERT_EQ(ends.size(), 1u);
    countdown->SetSeconds(5);
    world.Step();
    EXPECT_EQ(Shown(), "We're done!");
    world.Step();
    EXPECT_EQ(Shown(), "4");
    world.Step(12);
    EXPECT_EQ(ends.size(), 2u);
}

// Eight frames use 2 of the 10 seconds. The 40 frames after the pause would have reached the end
// if they counted.
TEST_F(CountdownTest, PauseKeepsTheElapsedTime) {
    countdown->ResetSeconds(10).Play();
    world.Step(8);
    countdown->Pause();
    world.Step(40);
    EXPECT_FLOAT_EQ(countdown->GetTimePassed(), 2);
    EXPECT_EQ(Shown(), "9");
    EXPECT_TRUE(ends.empty());
}

// Adds up 0.25 seconds before the pause, 30 away and a third of a second after it; the 29.4 left
// read as 30.
TEST_F(CountdownTest, TimeInTheBackgroundCounts) {
    countdown->ResetSeconds(60).Play();
    world.Step();
    world.Engine().SendApplicationPause(true);
    world.Clock().Advance(30);
    world.Engine().SendApplicationPause(false);
    world.Step(); // the frame after the return is cut to the longest frame, a third of a second
    EXPECT_EQ(Shown(), "30");
    EXPECT_NEAR(countdown->GetTimePassed(), 30.25 + 1.0 / 3, 0.01);
}

// The time away is added although Play has not been called yet, and Play does not clear it.
TEST_F(CountdownTest, BackgroundTimeCountsWhilePausedToo) {
    countdown->ResetSeconds(60);
    world.Engine().SendApplicationPause(true);
    world.Clock().Advance(20.5);
    world.Engine().SendApplicationPause(false);
    countdown->Play();
    world.Step();
    EXPECT_NEAR(countdown->GetTimePassed(), 20.5 + 1.0 / 3, 0.01);
}

// Of all these changes just the 10 seconds away count. A shift of the local offset is not elapsed
// time, and a clock set back two hours adds nothing instead of taking time off.
TEST_F(CountdownTest, BackgroundTimeIsWallClockTimeOnlyOnce) {
    countdown->ResetSeconds(100);
    world.Engine().SendApplicationPause(false); // no pause recorded: nothing added
    world.Engine().SendApplicationPause(true);
    world.Clock().SetLocalOffset(std::chrono::hours(1)); // summer time began while away
    world.Clock().Advance(10);
    world.Engine().SendApplicationPause(false);
    world.Engine().SendApplicationPause(false); // a second return adds nothing more
    countdown->Play();
    world.Engine().SendApplicationPause(true);
    world.Clock().SetUtc(world.Clock().UtcNow() - std::chrono::hours(2)); // clock set back while away
    world.Engine().SendApplicationPause(false);
    world.Step(); // ten seconds since the last frame: cut to the longest frame
    EXPECT_NEAR(countdown->GetTimePassed(), 10 + 1.0 / 3, 0.01);
}

// After 3 seconds 59 of the 62 are left, which is below the limit of 60. The override also
// replaces the usual end text, here after 65.5 seconds.
TEST_F(CountdownTest, OverrideTextCoversTheLastMinuteAndTheEnd) {
    countdown->overrideTextWhenTimeLessThanValue = true;
    countdown->valueToCheck = 60;
    countdown->overrideText = "Soon";
    countdown->ResetSeconds(62).Play();
    world.Step(4);
    EXPECT_EQ(Shown(), "1:2");
    world.Step(8);
    EXPECT_EQ(Shown(), "Soon");
    world.Step(250);
    EXPECT_EQ(Shown(), "Soon");
    EXPECT_EQ(ends.size(), 1u);
}

// The end event does not depend on the label being written.
TEST_F(CountdownTest, ShowTextOffLeavesTheLabelButStillEnds) {
    label->SetText("kept");
    countdown->showText = false;
    countdown->ResetSeconds(1).Play();
    world.Step(8);
    EXPECT_EQ(Shown(), "kept");
    EXPECT_EQ(ends.size(), 1u);
}

// Without a text on its object the countdown still raises its whole-second events, but no end
// event, even after twice its duration.
TEST_F(CountdownTest, WithoutALabelOnlyTheSecondEventsCome) {
    auto* bare = SceneObject::Create("Bare")->AddComponent<Countdown>();
    std::vector<float> bareEnds, bareUpdates;
    bare->OnCountdownEnd.Add([&](float v) { bareEnds.push_back(v); });
    bare->OnCountdownUpdate.Add([&](float v) { bareUpdates.push_back(v); });
    bare->ResetSeconds(1).Play();
    world.Step(8);
    EXPECT_TRUE(bareEnds.empty());
    EXPECT_EQ(bareUpdates, (std::vector<float>{1, 2}));
}

// The object is inactive when the component is added, so the separators are set before it wakes.
// Waking must fill in defaults only where nothing was set; the plain countdown shows those
// defaults.
TEST_F(CountdownTest, SeparatorsSetBeforeWakingAreKept) {
    auto* sleeping = SceneObject::Create("Sleeping");
    sleeping->SetActive(false);
    sleeping->AddComponent<platform::Text>();
    auto* custom = sleeping->AddComponent<Countdown>();
    custom->SetSplitterText("D", "H", "M", "S");
    sleeping->SetActive(true);
    EXPECT_EQ(custom->SecondsToTimeString(90061), "1D1H1M1S");

    auto* plain = SceneObject::Create("Plain")->AddComponent<Countdown>();
    EXPECT_EQ(plain->splitterDays, "d ");
    EXPECT_EQ(plain->splitterSeconds, "");
}

// Drops the 2 seconds already elapsed along with the old duration and keeps running: 4.75 left
// reads as 5.
TEST_F(CountdownTest, DebugCommandStartsOverWithItsDuration) {
    countdown->debugSecondsLeft = 5;
    countdown->ResetSeconds(100).Play();
    world.Step(8);
    countdown->DebugCountDownTime();
    world.Step();
    EXPECT_EQ(Shown(), "5");
}

} // namespace
} // namespace Quorvela
