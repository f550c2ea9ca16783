/*
 * Checks two lookups keyed by an enum: the rich-text tag for a sprite type, and the resource path
 * for a prefab type together with loading from it. In both, a value outside the table gives an
 * empty or null result.
 */
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/PrefabResourceLoader.h"

#include "tests/support/TestWorld.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

// The number in the tag is the sprite's index in the sheet. The casts to 20 and -1 lie just
// outside the known range on either side and must give an empty string.
TEST(SpriteHelperTest, TagsCarryTheSheetIndex) {
    struct Case {
        RichTextSpriteType type;
        const char* tag;
    } cases[] = {{RichTextSpriteType::QUORCOIN_SYMBOL, "<sprite=0>"},
                 {RichTextSpriteType::RED_CARD, "<sprite=8>"},
                 {RichTextSpriteType::GOAL_BALL_DARK, "<sprite=19>"},
                 {RichTextSpriteType::ENERGY_SYMBOL, "<sprite=2>"},
                 {RichTextSpriteType::SOUND_OFF_DARK, "<sprite=16>"},
                 {RichTextSpriteType::DOWNLOAD_SAVE, "<sprite=15>"},
                 {static_cast<RichTextSpriteType>(20), ""},
                 {static_cast<RichTextSpriteType>(-1), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SpriteHelper::GetSprite(c.type), c.tag) << static_cast<int>(c.type);
}

TEST(PrefabResourceLoaderTest, PathsAndLoading) {
    testing_support::TestWorld world;
    EXPECT_EQ(PrefabResourceLoader::PathOf(PrefabResourceType::EFFECT_CREDITS_XP),
              "Effects/EffectsXpParticle");
    EXPECT_EQ(PrefabResourceLoader::PathOf(PrefabResourceType::MATCH_CARD_EFFECT_QUANTUM_CONFUSER),
              "MatchCardEffects/MatchCardEffect_QuantumConfuser");
    // For a value on either side of the range, all three calls must fail quietly: empty path,
    // false load, null object.
    for (int bad : {31, -1}) {
        EXPECT_EQ(PrefabResourceLoader::PathOf(static_cast<PrefabResourceType>(bad)), "");
        EXPECT_FALSE(PrefabResourceLoader::Load(static_cast<PrefabResourceType>(bad)));
        EXPECT_EQ(PrefabResourceLoader::Instantiate(static_cast<PrefabResourceType>(bad), nullptr), nullptr);
    }
    // Load and Instantiate need a template at the enum's path, so a minimal builder is registered
    // there first.
    platform::Resources::Register("Canister/Canister", [](platform::SceneObject* parent) {
        return platform::SceneObject::Create("Canister", parent);
    });
    EXPECT_TRUE(PrefabResourceLoader::Load(PrefabResourceType::CANISTER));
    auto* canister = PrefabResourceLoader::Instantiate(PrefabResourceType::CANISTER, nullptr);
    ASSERT_NE(canister, nullptr);
    EXPECT_EQ(canister->Name(), "Canister");
}

} // namespace
} // namespace Quorvela
