/*
 * Checks the picture table of the match cards: which frame, cover, effect record and text a card
 * gets from its type, rarity and number of copies. Most tests read the shared built-in table and
 * compare its answers with its own picture fields, so they test the choice and not the artwork.
 * The last test loads a faulty table of its own, which leaves the shared one untouched.
 */
#include "presentation/matchcards/MatchCardConfig.h"
#include "model/MatchCard.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorvela {
namespace {

using R = RarityConfig::Rarity;
using platform::SpritePtr;

// Takes plain numbers and casts them, so tests can also ask for rarities and types outside the
// known scale.
std::shared_ptr<MatchCard> Card(MatchCardType type, int rarity, int amount) {
    return MatchCard::CreateMatchCardTemplate(type, static_cast<R>(rarity), amount);
}

// Members are initialised in the order they are declared, so the test world exists before Instance
// is called. Keep world first.
struct MatchCardConfigTest : ::testing::Test {
    testing_support::TestWorld world;
    const MatchCardConfig& config = MatchCardConfig::Instance();
};

TEST_F(MatchCardConfigTest, TheBuiltInTableNamesEveryPicture) {
    for (const auto& picture :
         {config.frameUndiscovered, config.frameCommon, config.frameUncommon, config.frameRare,
          config.frameSuperRare, config.frameEpic, config.frameLegendary, config.frameMythical,
          config.frameTopCommon, config.frameTopUncommon, config.frameTopRare, config.frameTopSuperRare,
          config.frameTopEpic, config.frameTopLegendary, config.frameTopMythical, config.coverUndiscovered})
        EXPECT_TRUE(picture);
    for (const auto& cover : config.covers)
        EXPECT_TRUE(cover);
    // Asserted, not just expected, because the next line dereferences it.
    ASSERT_TRUE(config.grayscale);
    EXPECT_EQ(config.grayscale->ShaderName(), "Grayscale");
    // Fifteen looks of their own.
    for (std::size_t i = 0; i < config.covers.size(); ++i)
        for (std::size_t j = i + 1; j < config.covers.size(); ++j)
            EXPECT_NE(config.covers[i], config.covers[j]);
}

// The upgrade version is the frame from before the upgrade, one rarity lower: a card of rarity 4
// gives the super rare frame and, for the upgrade, the rare one. Rarity 1 has nothing below it and
// stays common.
TEST_F(MatchCardConfigTest, FramesByRarityAndDiscovery) {
    const MatchCardConfig& c = config;
    struct Case {
        int rarity;
        int amount;
        SpritePtr frame, frameTop, upgrade, upgradeTop;
    };
    const Case cases[] = {
        {.rarity = 1,
         .amount = 3,
         .frame = c.frameCommon,
         .frameTop = c.frameTopCommon,
         .upgrade = c.frameCommon,
         .upgradeTop = c.frameTopCommon},
        {.rarity = 2,
         .amount = 20,
         .frame = c.frameUncommon,
         .frameTop = c.frameTopUncommon,
         .upgrade = c.frameCommon,
         .upgradeTop = c.frameTopCommon},
        {.rarity = 3,
         .amount = 80,
         .frame = c.frameRare,
         .frameTop = c.frameTopRare,
         .upgrade = c.frameUncommon,
         .upgradeTop = c.frameTopUncommon},
        {.rarity = 4,
         .amount = 300,
         .frame = c.frameSuperRare,
         .frameTop = c.frameTopSuperRare,
         .upgrade = c.frameRare,
         .upgradeTop = c.frameTopRare},
        {.rarity = 5,
         .amount = 800,
         .frame = c.frameEpic,
         .frameTop = c.frameTopEpic,
         .upgrade = c.frameSuperRare,
         .upgradeTop = c.frameTopSuperRare},
        {.rarity = 6,
         .amount = 2100,
         .frame = c.frameLegendary,
         .frameTop = c.frameTopLegendary,
         .upgrade = c.frameEpic,
         .upgradeTop = c.frameTopEpic},
        {.rarity = 7,
         .amount = 5400,
         .frame = c.frameMythical,
         .frameTop = c.frameTopMythical,
         .upgrade = c.frameLegendary,
         .upgradeTop = c.frameTopLegendary},
        // Outside the scale: the common pictures.
        {.rarity = 0,
         .amount = 1,
         .frame = c.frameCommon,
         .frameTop = c.frameTopCommon,
         .upgrade = c.frameCommon,
         .upgradeTop = c.frameTopCommon},
        {.rarity = 9,
         .amount = 1,
         .frame = c.frameCommon,
         .frameTop = c.frameTopCommon,
         .upgrade = c.frameCommon,
         .upgradeTop = c.frameTopCommon},
        // No copies: the neutral frame, yet the top frames still follow the rarity.
        {.rarity = 7,
         .amount = 0,
         .frame = c.frameUndiscovered,
         .frameTop = c.frameTopMythical,
         .upgrade = c.frameUndiscovered,
         .upgradeTop = c.frameTopLegendary},
        {.rarity = 3,
         .amount = 0,
         .frame = c.frameUndiscovered,
         .frameTop = c.frameTopRare,
         .upgrade = c.frameUndiscovered,
         .upgradeTop = c.frameTopUncommon},
    };
    // Rarity 3 shows how the copies count: with 80 the frame is the rare one, with 0 the
    // undiscovered one, while the top frame is rare in both cases.
    for (const auto& k : cases) {
        auto card = Card(MatchCardType::INFERNO, k.rarity, k.amount);
        SCOPED_TRACE("rarity " + std::to_string(k.rarity) + ", amount " + std::to_string(k.amount));
        EXPECT_EQ(c.GetFrame(*card), k.frame);
        EXPECT_EQ(c.GetFrameTop(*card), k.frameTop);
        EXPECT_EQ(c.GetFrameUpgradeVersion(*card), k.upgrade);
        EXPECT_EQ(c.GetFrameTopUpgradeVersion(*card), k.upgradeTop);
    }
}

// Types count from 1 and covers from 0, so type 1 takes covers[0] and type 15 takes covers[14].
TEST_F(MatchCardConfigTest, CoversByTypeAndDiscovery) {
    for (int type = 1; type <= 15; ++type)
        EXPECT_EQ(config.GetCover(*Card(static_cast<MatchCardType>(type), 2, 1)),
                  config.covers[static_cast<std::size_t>(type - 1)])
            << type;
    // No card and unknown numbers show the crosshair; a card with no copies the undiscovered look.
    for (int type : {0, 16, -1})
        EXPECT_EQ(config.GetCover(*Card(static_cast<MatchCardType>(type), 1, 1)), config.covers[0]) << type;
    // Having no copies outweighs the type: a known type still gets the undiscovered cover.
    EXPECT_EQ(config.GetCover(*Card(MatchCardType::ION_CANNON, 5, 0)), config.coverUndiscovered);
}

TEST_F(MatchCardConfigTest, EffectDataByType) {
    // The type numbers whose cards shatter when played. A new type that shatters has to be added
    // here as well.
    const std::set<int> shattering = {2, 4, 6, 7, 11, 12, 13, 15};
    // Runs from -1 to 16, past both ends of the known types 1 to 15, so unknown numbers must
    // answer without shattering.
    for (int type = -1; type <= 16; ++type) {
        auto card = Card(static_cast<MatchCardType>(type), 1, 1);
        EXPECT_EQ(config.GetMatchCardEffectData(*card).ShatterOnPlay, shattering.count(type) == 1) << type;
    }
    // Each call makes its own record.
    auto card = Card(MatchCardType::HELL_FIRE, 1, 1);
    [[maybe_unused]] auto first = config.GetMatchCardEffectData(*card);
    auto second = config.GetMatchCardEffectData(*card);
    // Changing one record must reach neither the one fetched before the change nor one fetched
    // after it. Hell fire suits this because its flag starts out true.
    first.ShatterOnPlay = false;
    EXPECT_TRUE(second.ShatterOnPlay);
    EXPECT_TRUE(config.GetMatchCardEffectData(*card).ShatterOnPlay);
}

TEST_F(MatchCardConfigTest, NameAndDescriptionComeFromTheLocalisation) {
    auto card = Card(MatchCardType::QUANTUM_CONFUSER, 1, 1);
    // The value is filled into the description text: 12 becomes "12% more misplaced passes".
    card->Value = 12;
    EXPECT_EQ(config.GetMatchCardName(*card), "Quantum Confuser");
    EXPECT_EQ(config.GetMatchCardDescription(*card), "Confuses the opponents: 12% more misplaced passes.");
}

TEST_F(MatchCardConfigTest, ABrokenTableLeavesPicturesEmptyAndSaysSo) {
    // The only entry names a picture that cannot be loaded, and the other keys are absent. Loading
    // still returns a table instead of failing, and the trouble shows only in the log.
    const auto c = MatchCardConfig::FromJson({{"frameCommon", "pictures/matchcards/none.png"}});
    EXPECT_FALSE(c.frameCommon);
    EXPECT_FALSE(c.grayscale);
    // The empty picture is passed on as it is, with no fallback frame, so whoever draws the card
    // has to cope with an empty one.
    EXPECT_FALSE(c.GetFrame(*Card(MatchCardType::CROSSHAIR, 1, 1)));
    EXPECT_TRUE(world.Logged("match card table"));
}

} // namespace
} // namespace Quorvela
