// The clip timing table: cue offsets and volumes by exact video name.
#include "presentation/clips/ClipViewer.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

// Looks up cue timings by video name and compares them with a sample of expected rows, then pins
// the size of the table. A name must match exactly, including its case; otherwise the offsets and
// volumes come back as zeros and not as an error. The second test fails when a row is added or
// removed, so its number has to change along with the table.
TEST(ClipTimingTest, RowsGiveTheirOffsetsAndVolumesAndOtherNamesZeros) {
    struct Case {
        const char* name;
        // Order matters in the rows below: caption offset, then offset and volume of the first
        // sound, then of the second. For "subin" that is caption -3, first sound -4 at 0.5, second
        // sound -0.7 at 0.5.
        float text, sound1, volume1, sound2, volume2;
    };
    const Case cases[] = {
        // Zero rows and names not in the table.
        {"intro1", 0, 0, 0, 0, 0},
        {"intro2", 0, 0, 0, 0, 0},
        {"intro5", 0, 0, 0, 0, 0},
        {"subout", 0, 0, 0, 0, 0},
        {"no_such_clip", 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0},
        // Case-sensitive: only the capitalised spelling has a row.
        {"Goal_Lower_Right", -0.3f, -0.5f, 1, 0, 0},
        {"goal_lower_right", 0, 0, 0, 0, 0},
        {"GOAL3", 0, 0, 0, 0, 0},
        // Caption only.
        {"finish4_1on1", -0.05f, 0, 0, 0, 0},
        {"intro3", -1, 0, 0, 0, 0},
        {"acrobat11", -0.79f, 0, 0, 0, 0},
        {"penaltyshot", -7, 0, 0, 0, 0},
        {"gkreset1", -3.3f, 0, 0, 0, 0},
        // Caption and first sound; the odd one out of the celebrations is silent.
        {"player_celebrate2", -0.7f, -0.9f, 0, 0, 0},
        {"player_celebrate8", -0.7f, -0.9f, 0.7f, 0, 0},
        {"cornerkick1", -1, -4.8f, 0.1f, 0, 0},
        {"kickoff", -1.88f, -2.08f, 0.1f, 0, 0},
        {"addtime", -1.56f, -1.2f, 0.5f, 0, 0},
        {"player_celebrate9", -1.9f, -1.1f, 0.7f, 0, 0},
        {"protcelebrate1", -1, -1, 0.5f, 0, 0},
        {"protmiss1", -1.7f, -1.7f, 0.3f, 0, 0},
        {"yellow", -1.8f, -2, 0.5f, 0, 0},
        {"save3", -0.4f, -0.6f, 0.7f, 0, 0},
        {"goal_top_left", -1.15f, -1.35f, 1, 0, 0},
        {"goal_top_middle", -1.95f, -2.1f, 1, 0, 0},
        // Caption and both sounds.
        {"prottackle1", -1.1f, -1.1f, 0.7f, -1.1f, 0.5f},
        {"foulcall1", -0.3f, -0.3f, 0.3f, -0.5f, 0.3f},
        {"injurystart1", -0.3f, -0.3f, 0.1f, -0.5f, 0.3f},
        {"penalty_foul1", -0.9f, -0.5f, 0.1f, -1.1f, 0.5f},
        {"subin", -3, -4, 0.5f, -0.7f, 0.5f},
        {"injury_sub", -3, -4, 0.5f, -0.7f, 0.5f},
    };
    for (const auto& c : cases) {
        // The length is no part of the table: 4.5 is an arbitrary value that must come back
        // unchanged.
        const ClipAction timing = ClipViewer::GetClipTiming(c.name, 4.5f);
        // The name is handed back even when it has no row, the empty name included.
        EXPECT_EQ(timing.clipName, c.name);
        EXPECT_FLOAT_EQ(timing.clipLenght, 4.5f) << c.name;
        EXPECT_FLOAT_EQ(timing.textStart, c.text) << c.name;
        EXPECT_FLOAT_EQ(timing.sound1Start, c.sound1) << c.name;
        EXPECT_FLOAT_EQ(timing.sound1Volume, c.volume1) << c.name;
        EXPECT_FLOAT_EQ(timing.sound2Start, c.sound2) << c.name;
        EXPECT_FLOAT_EQ(timing.sound2Volume, c.volume2) << c.name;
        // The lookup leaves the action unset.
        EXPECT_FALSE(timing.ClipMatchAction) << c.name;
    }
}

TEST(ClipTimingTest, TheTableHoldsItsHundredAndSixtyOneNames) {
    EXPECT_EQ(ClipViewer::ClipTimingRows(), 161u);
}

} // namespace
} // namespace Quorvela
