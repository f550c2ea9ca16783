/*
 * Checks the table that gives sound slots their clips and volumes. One test loads the real table
 * and walks the slot list with one macro for each kind of slot, so a slot added to the list is
 * checked as well and shifts the expected counts. The other parses small tables to fix what a
 * missing clip, a missing entry and an unknown name lead to.
 */
#include "ui/sound/SoundConfig.h"

#include "platform/audio/AudioClip.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;

namespace {

TEST(SoundConfigTest, EveryCatalogueSlotHasARealClip) {
    testing_support::TestWorld world;
    // Cleared before the load, so an error line found afterwards comes from reading the table and
    // not from setting up the world.
    world.ClearLogs();
    const SoundConfig config = SoundConfig::Load();
    for (const auto& line : world.Logs())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    int sounds = 0, arrays = 0, music = 0;
#define QUORVELA_CHECK_SOUND(name)                                                                           \
    ++sounds;                                                                                                \
    EXPECT_TRUE(config.name.clip) << #name;                                                                  \
    EXPECT_GT(config.name.volume, 0.0f) << #name;
// Emptiness is checked apart, because the loop over an empty list would pass without testing
// anything.
#define QUORVELA_CHECK_ARRAY(name)                                                                           \
    ++arrays;                                                                                                \
    EXPECT_FALSE(config.name.clips.empty()) << #name;                                                        \
    for (const auto& clip : config.name.clips)                                                               \
        EXPECT_TRUE(clip) << #name;
// A missing clip counts as 0.0 seconds, so it fails the length check instead of being
// dereferenced.
#define QUORVELA_CHECK_MUSIC(name)                                                                           \
    ++music;                                                                                                 \
    EXPECT_TRUE(config.name.clip) << #name;                                                                  \
    EXPECT_GT(config.name.clip ? config.name.clip->Length() : 0.0, 1.0) << #name;
    // The counts after this line catch a slot that drops out of the list, which the checks inside
    // the macros cannot notice.
    QUORVELA_SOUND_SLOTS(QUORVELA_CHECK_SOUND, QUORVELA_CHECK_ARRAY, QUORVELA_CHECK_MUSIC)
#undef QUORVELA_CHECK_SOUND
#undef QUORVELA_CHECK_ARRAY
#undef QUORVELA_CHECK_MUSIC
    EXPECT_EQ(sounds, 126);
    EXPECT_EQ(arrays, 8);
    EXPECT_EQ(music, 4);
    EXPECT_FALSE(config.generalMusicIntroLogIn.usePitchVariation);
}

TEST(SoundConfigTest, ASlotWithoutAClipPlaysNothing) {
    testing_support::TestWorld world;
    auto config = SoundConfig::FromJson(platform::Json::parse(R"({"slots": {"generalTick": {"volume": 0.5},
                                                                   "matchBooing": {"clips": []}}})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->generalTick.clip, nullptr);
    EXPECT_FLOAT_EQ(config->generalTick.volume, 0.5f);
    EXPECT_TRUE(config->matchBooing.clips.empty());
    // This slot is not in the parsed table, so 0.8 is the default volume.
    EXPECT_FLOAT_EQ(config->generalBack.volume, 0.8f);
    EXPECT_FALSE(SoundConfig::FromJson(platform::Json::parse(R"({"slots": {"noSuchSlot": {}}})")));
}

} // namespace
