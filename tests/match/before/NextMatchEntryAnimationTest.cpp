// The teams' slide-in on the next-match hub.
#include "match/before/Next_Match_EntryAnimation.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

// Members are built in the order written: the world first, then the root, then the component on
// it, so the constructor body can hang the four team objects under the root and hand them over.
struct EntryFixture {
    testing_support::TestWorld world;
    platform::SceneObject* root = platform::SceneObject::Create("teams");
    Next_Match_EntryAnimation* entry = root->AddComponent<Next_Match_EntryAnimation>();

    EntryFixture() {
        testing_support::RegisterStartTemplates(); // the slide-in plays its sound
        entry->homePlayers = platform::SceneObject::Create("homePlayers", root);
        entry->awayPlayers = platform::SceneObject::Create("awayPlayers", root);
        entry->homeInfo = platform::SceneObject::Create("homeInfo", root);
        entry->awayInfo = platform::SceneObject::Create("awayInfo", root);
        entry->homeInfoFade = entry->homeInfo->AddComponent<platform::FadeGroup>();
        entry->awayInfoFade = entry->awayInfo->AddComponent<platform::FadeGroup>();
        // The height 330 and depth 5 are marks for the tests to read back: the slide-in must leave
        // the height alone, and hiding must set the depth to 0.
        entry->homeInfo->GetTransform().SetLocalPosition({0, 330, 5});
    }
    static float X(platform::SceneObject* object) { return object->GetTransform().LocalPosition().x; }
};

TEST(NextMatchEntryAnimationTest, BothTeamsComeInFromTheSidesAndTheirNamesFadeIn) {
    EntryFixture f;
    f.entry->StartModelInto();
    EXPECT_FLOAT_EQ(f.X(f.entry->homePlayers), -600);
    EXPECT_FLOAT_EQ(f.X(f.entry->awayPlayers), 600);
    EXPECT_FLOAT_EQ(f.X(f.entry->homeInfo), -30);
    EXPECT_FLOAT_EQ(f.entry->awayInfoFade->Alpha(), 0);
    // At 0.7 s the slide-in is at its end. The sides are no mirror images: the home players travel
    // 489 units, from -600 to -111, the away players 535, from 600 to 65.
    f.world.Advance(0.7);
    EXPECT_NEAR(f.X(f.entry->homePlayers), -111, 0.01f);
    EXPECT_NEAR(f.X(f.entry->awayPlayers), 65, 0.01f);
    EXPECT_NEAR(f.X(f.entry->homeInfo), -403, 0.01f);
    EXPECT_NEAR(f.X(f.entry->awayInfo), 400, 0.01f);
    EXPECT_NEAR(f.entry->homeInfoFade->Alpha(), 1, 0.01f);
    EXPECT_FLOAT_EQ(f.entry->homeInfo->GetTransform().LocalPosition().y, 330);
}

TEST(NextMatchEntryAnimationTest, HidingStopsTheSlideInAndPutsTheTeamsOffScreen) {
    EntryFixture f;
    f.entry->StartModelInto();
    f.world.Advance(0.3);
    f.entry->HidePlayers();
    // A second is longer than the slide-in needs, so one still running would have carried the home
    // players in to -111 by now.
    f.world.Advance(1);
    EXPECT_FLOAT_EQ(f.X(f.entry->homePlayers), -600);
    EXPECT_FLOAT_EQ(f.X(f.entry->awayInfo), 30);
    EXPECT_FLOAT_EQ(f.entry->homeInfo->GetTransform().LocalPosition().z, 0);
    EXPECT_FLOAT_EQ(f.entry->awayInfoFade->Alpha(), 0);
}

} // namespace
} // namespace Quorvela
