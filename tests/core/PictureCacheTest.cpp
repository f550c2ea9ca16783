/*
 * Checks when a picture cache lets go of its entries, using a test clock that is advanced by hand.
 * Entries leave in two ways: a Get that finds one too old removes it, and a clean-up, called
 * directly or set off by a Set that exceeds the maximum, removes the stale ones. The maximum is
 * therefore not a hard limit, because valid entries stay even above it.
 */
#include "core/PictureCache.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;

namespace {
struct Picture {
    int number;
};

struct PictureCacheTest : ::testing::Test {
    testing_support::TestWorld world;
    // Entries live 600 seconds, and 200 is the count above which Set cleans up.
    PictureCache<Picture> cache{600.0, 200};
    std::shared_ptr<Picture> Make(int n) { return std::make_shared<Picture>(Picture{n}); }
};
} // namespace

TEST_F(PictureCacheTest, AnEntryLivesExactlyItsLifeTime) {
    auto picture = Make(1);
    cache.Set("a", picture);
    // An age of exactly 600 is still valid; at 601 Get returns null and also erases the entry.
    world.Clock().Advance(600.0);
    EXPECT_EQ(cache.Get("a"), picture);
    world.Clock().Advance(1.0);
    EXPECT_EQ(cache.Get("a"), nullptr);
    EXPECT_EQ(cache.logos.count("a"), 0u);
}

TEST_F(PictureCacheTest, SetReplacesAndRestartsTheEntry) {
    cache.Set("a", Make(1));
    world.Clock().Advance(500.0);
    auto second = Make(2);
    cache.Set("a", second);
    // By now 1000 seconds have passed since the first Set but just 500 since the second, so the
    // entry is valid only if Set restarted its time.
    world.Clock().Advance(500.0);
    EXPECT_EQ(cache.Get("a"), second);
    EXPECT_EQ(cache.Get("b"), nullptr);
}

TEST_F(PictureCacheTest, ValidEntriesAreNeverEvicted) {
    // The loop bound is inclusive, which makes 201 entries, one above the maximum, all with an age
    // of 0.
    for (int i = 0; i <= 200; ++i)
        cache.Set(std::to_string(i), Make(i));
    EXPECT_EQ(cache.logos.size(), 201u);
    for (int i = 0; i <= 200; ++i)
        EXPECT_NE(cache.Get(std::to_string(i)), nullptr);
}

TEST_F(PictureCacheTest, GoingOverTheMaximumCleansOutStaleEntries) {
    for (int i = 0; i < 200; ++i)
        cache.Set(std::to_string(i), Make(i));
    // All 200 entries are now 601 seconds old. Adding the 201st exceeds the maximum and sets off
    // the clean-up, which leaves the new one alone.
    world.Clock().Advance(601.0);
    cache.Set("fresh", Make(999));
    EXPECT_EQ(cache.logos.size(), 1u);
    EXPECT_EQ(cache.Get("fresh")->number, 999);
}

TEST_F(PictureCacheTest, CleanKeepsValidEntries) {
    cache.Set("old", Make(1));
    world.Clock().Advance(300.0);
    cache.Set("new", Make(2));
    // "old" is now 601 seconds old and "new" 301, so one clean-up must tell them apart.
    world.Clock().Advance(301.0);
    cache.Clean();
    EXPECT_EQ(cache.logos.count("old"), 0u);
    EXPECT_EQ(cache.logos.count("new"), 1u);
}
