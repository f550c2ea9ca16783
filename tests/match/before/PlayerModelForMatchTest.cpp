// The hub's 3D players on the player-model template: dressed sides, silhouettes and reuse.
#include "match/before/PlayerModelForMatch.h"

#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/match/before/NextMatchFixture.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

#include <gtest/gtest.h>

namespace Quorvela::next_match_test {
namespace {

// Checks how PlayerModelForMatch fills the two sides of a match with 3D players, by building a
// small scene and reading the result back from its public lists. The fixture hangs three home and
// three away holders under one root, and each test passes player lists to SetModelsForMatch.
// Static helpers then find the PlayerModel under a spawned object and tell a dressed player from a
// silhouette. The cases cover two full sides, missing sides, and repeated calls on the same
// component.
struct ModelsFixture {
    testing_support::TestWorld world;
    platform::SceneObject* root = nullptr;
    PlayerModelForMatch* models = nullptr;

    ModelsFixture() {
        PlayerModelTemplate::Register();
        root = platform::SceneObject::Create("teams");
        models = root->AddComponent<PlayerModelForMatch>();
        // Three holders per side set the number of models the tests expect, whatever the length of
        // the player list.
        for (int i = 0; i < 3; ++i) {
            models->homeTeamHolders.push_back(
                platform::SceneObject::Create("home" + std::to_string(i), root));
            models->awayTeamHolders.push_back(
                platform::SceneObject::Create("away" + std::to_string(i), root));
        }
        world.Step();
    }

    // Builds one player per id, in the order given, so the position in the list matches the holder
    // index.
    static std::vector<std::shared_ptr<Player>> Side(std::initializer_list<std::int64_t> ids) {
        std::vector<std::shared_ptr<Player>> players;
        for (auto id : ids)
            players.push_back(Player::PlayerFromToken(PlayerRecord(id)));
        return players;
    }
    // Gives null for a null object as well as for one without a PlayerModel; Silhouette and Pose
    // dereference the result unchecked, so the model must exist before they are called.
    static PlayerModel* Model(platform::SceneObject* object) {
        return object ? object->GetComponentInChildren<PlayerModel>(true) : nullptr;
    }
    // A model counts as a silhouette while it holds saved materials, and as dressed once that list
    // is empty.
    static bool Silhouette(platform::SceneObject* object) { return !Model(object)->savedMaterials.empty(); }
    static std::string Pose(platform::SceneObject* object) { return Model(object)->anim->CurrentState(0); }
};

TEST(PlayerModelForMatchTest, TwoDressedSidesStandInTheirPosesOnLayer15WithTheSpotLightOff) {
    ModelsFixture f;
    f.models->SetModelsForMatch(f.Side({1, 2, 3}), f.Side({4, 5, 6}));
    // The size checks are fatal because the loop indexes both lists up to 2.
    ASSERT_EQ(f.models->spawnedHomePlayers.size(), 3u);
    ASSERT_EQ(f.models->awayHomePlayers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* home = f.models->spawnedHomePlayers[i];
        auto* away = f.models->awayHomePlayers[i];
        ASSERT_NE(f.Model(home), nullptr);
        ASSERT_NE(f.Model(away), nullptr);
        EXPECT_EQ(home->Parent(), f.models->homeTeamHolders[i]);
        EXPECT_FALSE(f.Silhouette(home));
        EXPECT_FALSE(f.Silhouette(away));
        EXPECT_EQ(f.Pose(home), f.Model(home)->homeTeamPoses[i]);
        EXPECT_EQ(f.Pose(away), f.Model(away)->awayTeamPoses[i]);
        EXPECT_EQ(home->Layer(), PlayerModelForMatch::RENDER_LAYER);
        // The light is optional, so a model without one passes.
        if (auto* light = f.Model(home)->playerModelSpotLight) {
            EXPECT_FALSE(light->ActiveSelf());
        }
    }
    EXPECT_EQ(f.models->spawnedHomePlayersInfo.size(), 3u);
}

TEST(PlayerModelForMatchTest, ASideWithoutPlayersShowsSilhouettesOfTheOtherSideOrTheDefaultPlayer) {
    {
        // Each case gets a fresh fixture, since a second call on the same component would reuse
        // the earlier models.
        ModelsFixture f;
        f.models->SetModelsForMatch(f.Side({1, 2, 3}), {});
        ASSERT_EQ(f.models->awayHomePlayers.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(f.Silhouette(f.models->spawnedHomePlayers[i]));
            EXPECT_TRUE(f.Silhouette(f.models->awayHomePlayers[i]));
            // A silhouette still takes the away pose of its own slot, not a home pose.
            EXPECT_EQ(f.Pose(f.models->awayHomePlayers[i]),
                      f.Model(f.models->awayHomePlayers[i])->awayTeamPoses[i]);
        }
    }
    {
        ModelsFixture f;
        f.models->SetModelsForMatch({}, f.Side({4, 5, 6}));
        for (auto* home : f.models->spawnedHomePlayers)
            EXPECT_TRUE(f.Silhouette(home));
        for (auto* away : f.models->awayHomePlayers)
            EXPECT_FALSE(f.Silhouette(away));
    }
    {
        // Nobody at all: home silhouettes of the default player, the away side left alone.
        ModelsFixture f;
        f.models->SetModelsForMatch({}, {});
        ASSERT_EQ(f.models->spawnedHomePlayers.size(), 3u);
        for (auto* home : f.models->spawnedHomePlayers)
            EXPECT_TRUE(f.Silhouette(home));
        EXPECT_TRUE(f.models->awayHomePlayers.empty());
    }
}

TEST(PlayerModelForMatchTest, ASecondCallReusesTheModelsAndClearsTheSilhouetteLook) {
    ModelsFixture f;
    f.models->SetModelsForMatch(f.Side({1, 2, 3}), {});
    // A copy of the pointers, not a reference, so the later comparison can detect replaced models.
    const auto away = f.models->awayHomePlayers;
    ASSERT_TRUE(f.Silhouette(away[0]));
    f.models->SetModelsForMatch(f.Side({7, 8}), f.Side({4, 5, 6}));
    EXPECT_EQ(f.models->awayHomePlayers, away);
    for (auto* model : away)
        EXPECT_FALSE(f.Silhouette(model));
    // The info list follows the players passed in, here 2, while all 3 home models from the first
    // call remain.
    EXPECT_EQ(f.models->spawnedHomePlayersInfo.size(), 2u);
    EXPECT_EQ(f.models->spawnedHomePlayers.size(), 3u);
    // A fourth player has no model.
    f.models->SetModelsForMatch(f.Side({1, 2, 3, 9}), f.Side({4}));
    EXPECT_EQ(f.models->spawnedHomePlayers.size(), 3u);
    // Four players give 4 info entries but still 3 models, so the two lists can't be assumed to
    // have equal length.
    EXPECT_EQ(f.models->spawnedHomePlayersInfo.size(), 4u);
}

} // namespace
} // namespace Quorvela::next_match_test
