/*
 * Checks the lookups that turn a rarity from 1 to 7 into pictures, font materials, colours, rich
 * text and names. Values outside that range are tried too, and the lookups differ there: pictures
 * and colours fall back to the common rarity, names clamp to the nearer end, and the rich text
 * prefix is left with an empty material name. The log is read as well, to tell silent fallbacks
 * from reported ones.
 */
#include "core/RarityConfig.h"

#include "platform/engine/Resources.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using Rarity = RarityConfig::Rarity;

namespace {

class RarityConfigTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(RarityConfigTest, EveryRarityHasItsOwnPicturesAndCommonIsTheFallback) {
    const auto& config = RarityConfig::Instance();
    for (int r = 1; r <= 7; ++r) {
        EXPECT_TRUE(config.GetIcon(r)) << r;
        EXPECT_TRUE(config.GetIconFramed(r)) << r;
        EXPECT_TRUE(config.GetChest(r, false)) << r;
        EXPECT_TRUE(config.GetDNARarityIndicatorIcon(r)) << r;
        // The material is a resource name without an extension, so the file is found by adding
        // .json.
        EXPECT_TRUE(platform::Resources::PathOf(config.GetFontMaterial(r) + ".json")) << r;
        // A rarity that fell back to the common picture would pass the checks above, so icons are
        // compared with rarity 1 and chests with the rarity below. Rarity 1 has nothing to be
        // compared with.
        if (r > 1) {
            EXPECT_NE(config.GetIcon(r), config.GetIcon(1)) << r;
            EXPECT_NE(config.GetChest(r, false), config.GetChest(r - 1, false)) << r;
        }
    }
    EXPECT_EQ(config.GetIcon(Rarity::EPIC), config.iconNotFramedEpic);
    EXPECT_EQ(config.GetIconFramed(Rarity::MYTHICAL), config.iconFramedMythical);
    // The second argument overrides the rarity: even the highest one shows the empty chest.
    EXPECT_EQ(config.GetChest(7, true), config.chestEmpty);
    EXPECT_EQ(config.GetChest(9, false), config.chestCommon);
    EXPECT_EQ(config.GetFontMaterial(Rarity::SUPER_RARE), "RarityMaterials/SuperRare");

    // Cleared so that the counts below see just what the lookups for rarity 0 report. The two icon
    // lookups stay silent, while the indicator lookup logs one message.
    world.ClearLogs();
    EXPECT_EQ(config.GetIcon(0), config.iconNotFramedCommon);
    EXPECT_EQ(config.GetIconFramed(0), config.iconFramedCommon);
    EXPECT_TRUE(world.Logs().empty());
    EXPECT_EQ(config.GetDNARarityIndicatorIcon(0), config.indicator_common);
    ASSERT_EQ(world.Logs().size(), 1u);
    EXPECT_EQ(world.Logs()[0].text, "Wrong rarity passed for retrieving the indicator icon");
    EXPECT_TRUE(world.Logged("Wrong rarity passed for retrieving the indicator icon"));
}

TEST_F(RarityConfigTest, FixedColoursAndTheirHexadecimalForm) {
    // Each pair of digits is a channel scaled to 255. Green of rarity 2 is 0.70, about 178 of 255,
    // which is B2 in 40B200.
    const std::pair<int, const char*> hex[] = {{1, "8F8073"}, {2, "40B200"}, {3, "9E5914"},
                                               {4, "B5B2CC"}, {5, "FCC94F"}, {6, "BF262B"},
                                               {7, "91268F"}, {0, "8F8073"}, {8, "8F8073"}};
    for (const auto& [rarity, digits] : hex)
        EXPECT_EQ(RarityConfig::GetRaritySimpleColorHex(rarity), digits) << rarity;
    const platform::Color uncommon = RarityConfig::GetRaritySimpleColor(Rarity::UNCOMMON);
    EXPECT_FLOAT_EQ(uncommon.g, 0.70f);
    EXPECT_FLOAT_EQ(uncommon.a, 1.0f);
}

TEST_F(RarityConfigTest, RichTextPrefixNamesTheMaterialOfTheRarity) {
    EXPECT_EQ(RarityConfig::GetRarityMaterialForTMP(Rarity::SUPER_RARE),
              "<color=#BBBBBB><font=\"Futura SDF\" material=\"RarityMaterials/SuperRare\">");
    EXPECT_EQ(RarityConfig::GetRarityMaterialForTMP(Rarity::EPIC),
              "<color=white><font=\"Futura SDF\" material=\"RarityMaterials/Epic\">");
    // Rarity 0 is not turned into the common one here: the colour is white and the material path
    // ends at its slash.
    EXPECT_EQ(RarityConfig::GetRarityMaterialForTMP(0),
              "<color=white><font=\"Futura SDF\" material=\"RarityMaterials/\">");
}

TEST_F(RarityConfigTest, TranslatedNamesClampTheTier) {
    EXPECT_EQ(RarityConfig::GetTranslatedName(0), "Common");
    // Rarity 8 is lowered to 7, whereas the colour lookup answers 8 with the common colour.
    EXPECT_EQ(RarityConfig::GetTranslatedName(8), "Mythical");
    EXPECT_EQ(RarityConfig::GetTranslatedName(4), "Super Rare");
}

} // namespace
