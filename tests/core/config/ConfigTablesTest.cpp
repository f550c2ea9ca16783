/*
 * Checks the configuration tables that map ids, country codes and enum values to pictures, titles
 * and materials. One group of tests reads the built-in tables and asks for their entries as well
 * as for values outside their range. The other works in a resources folder of its own, where it
 * rebuilds lists from picture files and loads a broken table. Tables are read from the current
 * resources folder, so a test that needs other files has to switch the folder before it asks for a
 * table, and the old folder must be restored afterwards.
 */
#include "core/BackgroundConfig.h"
#include "core/config/AchievementsConfig.h"
#include "core/config/ClubLogoConfig.h"
#include "core/config/FlagConfig.h"
#include "core/config/PlayerItemConfig.h"
#include "core/config/ShopConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/config/StaffConfig.h"

#include "platform/engine/Resources.h"
#include "platform/i18n/Localization.h"
#include "platform/render/ImageLoader.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace Quorvela;

namespace {

// The built-in tables as the game reads them; every entry names a real picture.
class ConfigTablesTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(ConfigTablesTest, EveryBuiltInTableLoadsWithoutMissingEntries) {
    // Cleared just before the tables are fetched, so that an error found below comes from loading
    // one of them.
    world.ClearLogs();
    const auto& achievements = AchievementsConfig::Instance();
    const auto& logos = ClubLogoConfig::Instance();
    const auto& flags = FlagConfig::Instance();
    const auto& items = PlayerItemConfig::Instance();
    const auto& shop = ShopConfig::Instance();
    const auto& staff = StaffConfig::Instance();
    for (const auto& line : world.Logs())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;

    EXPECT_EQ(achievements.achievements.size(), 44u);
    // The count alone would not show that each type has its picture, so every number is asked for.
    for (int type = 0; type <= 43; ++type)
        EXPECT_TRUE(achievements.GetAchievementSpriteFromResources(static_cast<AchievementType>(type)))
            << type;
    for (auto frame :
         {achievements.iconLocked, achievements.frame_0, achievements.frame_1, achievements.frame_2,
          achievements.frame_3, achievements.frameBronze, achievements.frameSilver, achievements.frameGold})
        EXPECT_TRUE(frame);
    for (int type = 0; type <= 15; ++type)
        EXPECT_TRUE(BackgroundConfig::Instance().GetBackgroundSprite(static_cast<BackgroundType>(type)))
            << type;
    EXPECT_FALSE(logos.clubLogos.empty());
    for (const auto& logo : logos.clubLogos)
        EXPECT_TRUE(logos.GetClubLogoSprite(logo.id)) << logo.id;
    // A flag for every country the vocabulary names, and for the codes the server sends besides.
    EXPECT_GE(flags.flags.size(), LocalizeHelper::CountryNames().size());
    for (const auto& [code, name] : LocalizeHelper::CountryNames())
        EXPECT_TRUE(flags.GetFlagSprite(code)) << code;
    for (int kind = 0; kind <= 10; ++kind) {
        EXPECT_TRUE(items.GetButtonSprite(kind)) << kind;
        EXPECT_TRUE(items.GetLargeSprite(kind)) << kind;
    }
    for (auto picture :
         {shop.blueBackground, shop.grayBackground, shop.orangeBackground, shop.bundleLockedBackground,
          shop.bundleReopensBackground, shop.flatWhiteBackground, shop.highlightGreen, shop.stickerBonus,
          shop.stickerDiscount, shop.timesValueUnderlay, shop.offerwallIcon, shop.videoIcon, shop.giftIcon,
          shop.strikeoutIcon})
        EXPECT_TRUE(picture);
    // The table holds the material's name without an extension, so the file is looked up with
    // .json added.
    EXPECT_TRUE(platform::Resources::PathOf(shop.grayscaleMaterial + ".json"));
    for (int type = 0; type <= 8; ++type)
        EXPECT_TRUE(staff.GetStaffSpriteSmall(type, false)) << type;
    for (int type = 1; type <= 8; ++type)
        EXPECT_TRUE(staff.GetStaffSpriteLarge(type, false)) << type;
}

TEST_F(ConfigTablesTest, AchievementKeysTitlesAndFrames) {
    // Keys must match in exact letter case. An unknown or empty key becomes PLAY_BALL and not an
    // error, so the result alone does not tell it from a real PLAY_BALL.
    EXPECT_EQ(AchievementsConfig::ConvertJsonToEnum("ladder"), AchievementType::LADDER);
    EXPECT_EQ(AchievementsConfig::ConvertJsonToEnum("Ladder"), AchievementType::PLAY_BALL);
    EXPECT_EQ(AchievementsConfig::ConvertJsonToEnum(""), AchievementType::PLAY_BALL);
    EXPECT_EQ(AchievementsConfig::ConvertJsonToEnum("bone_collector"), AchievementType::BONE_COLLECTOR);
    EXPECT_EQ(AchievementsConfig::ServerKey(AchievementType::THE_BIG_EARS), "the_big_ears");

    // A table whose texts are their terms shows which term each asks for.
    const auto folder = world.DataFolder() / "resources";
    std::filesystem::create_directories(folder / "i18n");
    std::ofstream(folder / "i18n" / "English.json")
        << R"({"Clubs/Achievements/-": "Clubs/Achievements/-", "Clubs/Achievements/": "bare",
              "Clubs/Achievements/Globetrotter": "Globetrotter", "Clubs/Achievements/globetrottertext": "g"})";
    const auto original = platform::Resources::Folder();
    platform::Resources::SetFolder(folder);
    // UNSIGNED and 44, one past the last type, both ask for the term that ends in a dash.
    EXPECT_EQ(AchievementsConfig::AchievementTitle(AchievementType::UNSIGNED), "Clubs/Achievements/-");
    EXPECT_EQ(AchievementsConfig::AchievementTitle(static_cast<AchievementType>(44)), "Clubs/Achievements/-");
    // The description of BONE_COLLECTOR asks for the term with nothing after its slash, which this
    // table answers with "bare".
    EXPECT_EQ(AchievementsConfig::AchievementDescription(AchievementType::BONE_COLLECTOR), "bare");
    // The table is built from an empty object, so it has no icon to give. Title and description
    // still arrive, because they come from the localisation and not from the table.
    auto info = AchievementsConfig::FromJson(platform::Json::object()).GetAchievementInfo("world_tour_v2");
    EXPECT_EQ(info->title, "Globetrotter");
    EXPECT_EQ(info->description, "g");
    EXPECT_EQ(info->icon, nullptr);
    // The empty table reports what it lacks.
    EXPECT_TRUE(world.Logged("achievements table: no list achievements"));
    EXPECT_TRUE(world.Logged("achievements table: no picture named for"));
    // Restored before the next call to Instance(), because the frames below must come from the
    // built-in table.
    platform::Resources::SetFolder(original);

    const auto& table = AchievementsConfig::Instance();
    // There are frames for 0 to 3. A higher number goes back to the first frame and not to the
    // nearest one, and an unknown solo frame becomes bronze.
    EXPECT_EQ(table.GetAchievementFrame(5), table.frame_0);
    EXPECT_EQ(table.GetAchievementFrame(3), table.frame_3);
    EXPECT_EQ(table.GetAchievementFrameSolo(AchievementSoloFrames::FRAME_GOLD), table.frameGold);
    EXPECT_EQ(table.GetAchievementFrameSolo(static_cast<AchievementSoloFrames>(7)), table.frameBronze);
}

TEST_F(ConfigTablesTest, EveryAchievementHasAnEnglishTitleAndDescription) {
    // Starts at -1, one below the first type with a picture, because that value needs its texts
    // too.
    for (int type = -1; type <= 43; ++type) {
        const auto achievement = static_cast<AchievementType>(type);
        EXPECT_FALSE(AchievementsConfig::AchievementTitle(achievement).empty()) << type;
        EXPECT_FALSE(AchievementsConfig::AchievementDescription(achievement).empty()) << type;
    }
}

TEST_F(ConfigTablesTest, FlagsAreFoundByTheLastTwoLettersInLowerCase) {
    const auto& flags = FlagConfig::Instance();
    auto de = flags.GetFlagSprite("de");
    ASSERT_TRUE(de);
    // The lookup keeps the last two characters and lowers them, so "xx-De" is read as "de". Names
    // are compared, so the test does not depend on getting the same object twice.
    EXPECT_EQ(flags.GetFlagSprite("DE")->name, de->name);
    EXPECT_EQ(flags.GetFlagSprite("xx-De")->name, de->name);
    // The server's code for the United Kingdom and Ghana's have flags; a code no flag has is a warning.
    EXPECT_TRUE(flags.GetFlagSprite("gb"));
    EXPECT_TRUE(flags.GetFlagSprite("GH"));
    // The warning is announced before the lookup that causes it.
    world.ExpectLog("missing picture: no flag for the country zz", platform::LogLevel::Warning);
    EXPECT_EQ(flags.GetFlagSprite("zz"), nullptr);
    // An empty code, too short to hold two letters, gives null as well.
    EXPECT_EQ(flags.GetFlagSprite(""), nullptr);
    EXPECT_EQ(flags.GetAllFlagsSprites().size(), flags.flags.size());
}

TEST_F(ConfigTablesTest, ItemShopAndLogoLookupsFallBackAsTheTablesSay) {
    const auto& items = PlayerItemConfig::Instance();
    // Kinds 0 to 10 have their own pictures. Numbers outside fall back to the jet pack and not to
    // spriteUnknown, which belongs to kind 0.
    EXPECT_EQ(items.GetButtonSprite(11), items.spriteJetPack);
    EXPECT_EQ(items.GetButtonSprite(-1), items.spriteJetPack);
    EXPECT_EQ(items.GetButtonSprite(0), items.spriteUnknown);
    EXPECT_EQ(items.GetButtonSprite(10), items.spriteThermalGlovesGoalkeeper);
    EXPECT_EQ(items.GetLargeSprite(5), items.spriteLargeXenonShingaurds);
    EXPECT_NE(items.GetLargeSprite(5), items.GetButtonSprite(5));

    const auto& shop = ShopConfig::Instance();
    using Type = ShopConfig::ShopBackgroundType;
    EXPECT_EQ(shop.GetBackgroudnColor(Type::OFFER), shop.orangeBackground);
    EXPECT_EQ(shop.GetBackgroudnColor(Type::DISABLED), shop.grayBackground);
    EXPECT_EQ(shop.GetBackgroudnColor(Type::FLAT), shop.flatWhiteBackground);
    EXPECT_EQ(shop.GetBackgroudnColor(Type::AVAILABLE), shop.blueBackground);
    // A number outside the enum gets the same background as AVAILABLE.
    EXPECT_EQ(shop.GetBackgroudnColor(static_cast<Type>(9)), shop.blueBackground);

    const auto& logos = ClubLogoConfig::Instance();
    EXPECT_TRUE(logos.GetClubLogoSprite(3));
    // The id is cut to its low 32 bits: 3 plus 2 to the power of 32 is 4294967299, which becomes 3
    // again.
    EXPECT_EQ(logos.GetClubLogoSprite(3LL + (1LL << 32))->name, logos.GetClubLogoSprite(3)->name);
    // A franchise without a picture gets one drawn, the same each time; no franchise has none.
    ASSERT_TRUE(logos.GetClubLogoSprite(9999));
    // These compare pointers, so equality shows that the drawn logo is kept after the first
    // request and not drawn a second time.
    EXPECT_EQ(logos.GetClubLogoSprite(9999), logos.GetClubLogoSprite(9999));
    EXPECT_NE(logos.GetClubLogoSprite(9999), logos.GetClubLogoSprite(9998));
    EXPECT_EQ(logos.GetClubLogoSprite(0), nullptr);
}

TEST_F(ConfigTablesTest, StaffAnswerAsTheClubPresidentWhenNotHiredAndTheFallbackIsAsked) {
    const auto& staff = StaffConfig::Instance();
    const auto president = staff.GetStaffSpriteLarge(StaffType::CLUB_PRESIDENT, false);
    const std::string presidentTitle = StaffConfig::GetStaffTitle(StaffType::CLUB_PRESIDENT, false);
    EXPECT_EQ(presidentTitle, "Club President");
    // The second argument asks for the fallback, and this test has set no list of hired staff yet,
    // so all eight types answer as the president. Large pictures are compared by name, small ones
    // with the table's own member.
    for (int type = 1; type <= 8; ++type) {
        EXPECT_EQ(staff.GetStaffSpriteLarge(type, true)->name, president->name) << type;
        EXPECT_EQ(staff.GetStaffSpriteSmall(type, true), staff.clubPresidentSmall) << type;
        EXPECT_EQ(StaffConfig::GetStaffTitle(type, true), presidentTitle) << type;
    }
    EXPECT_EQ(StaffConfig::GetStaffTitle(StaffType::DNA_SPECIALIST, false), "DNA Scientist");
    EXPECT_EQ(staff.GetStaffSpriteSmall(StaffType::SECRETARY, false), staff.secretarySmall);
    // Without the fallback, NONE and the unknown number 12 both give the table's clear picture and
    // not null.
    EXPECT_EQ(staff.GetStaffSpriteSmall(StaffType::NONE, false), staff.clear);
    EXPECT_EQ(staff.GetStaffSpriteSmall(12, false), staff.clear);

    DataManager::Instance().AvailableStaff = std::vector<int>{};
    EXPECT_FALSE(StaffConfig::CheckStaffAvailability(StaffType::SECRETARY));
    // A member counts as hired when its number is in this list; the secretary is, the president is
    // not.
    DataManager::Instance().AvailableStaff = std::vector<int>{8, 3};
    EXPECT_TRUE(StaffConfig::CheckStaffAvailability(StaffType::SECRETARY));
    EXPECT_FALSE(StaffConfig::CheckStaffAvailability(StaffType::CLUB_PRESIDENT));
    // The fallback is asked for in both lines, but the hired secretary keeps its own picture and
    // just the absent assistant manager is replaced. The president's picture serves as the
    // fallback although the president is not in the list either.
    EXPECT_EQ(staff.GetStaffSpriteSmall(StaffType::SECRETARY, true), staff.secretarySmall);
    EXPECT_EQ(staff.GetStaffSpriteSmall(StaffType::ASSISTANT_MANAGER, true), staff.clubPresidentSmall);
}

// The editor's upkeep, over a resources folder of its own.
class ConfigUpkeepTest : public ConfigTablesTest {
protected:
    // The path lies inside the world's data folder, so the world must exist first; as a member of
    // the base class it does. The folder itself is created later, by whatever writes the first
    // file into it.
    void SetUp() override {
        folder = world.DataFolder() / "resources";
        platform::Resources::SetFolder(folder);
    }
    void TearDown() override { platform::Resources::SetFolder(original); }
    // Writes a real 4 by 4 PNG, so that lookups can load it as well as list it. A failed ASSERT
    // leaves just this helper; the calling test goes on.
    void Picture(const std::string& relative) {
        std::filesystem::create_directories((folder / relative).parent_path());
        ASSERT_TRUE(platform::SavePng(*platform::Texture::Create(4, 4, {1, 0, 0, 1}), folder / relative));
    }

    std::filesystem::path folder;
    // Member initialisers run during construction, before SetUp switches the folder, so this holds
    // the folder that TearDown returns to.
    std::filesystem::path original = platform::Resources::Folder();
};

TEST_F(ConfigUpkeepTest, DefinitionListsFollowTheirFolder) {
    Picture("Achievements/alien.png");
    Picture("Achievements/brand_new.png");
    AchievementsConfig achievements;
    achievements.showError = true;
    // One entry has a picture, the other has none, and brand_new.png has no entry. The update
    // drops "gone", keeps "alien" and puts the newcomer in front with type PLAY_BALL. It also
    // clears showError, which was set above for that purpose.
    achievements.achievements = {{"alien", AchievementType::ALIEN}, {"gone", AchievementType::MVP}};
    achievements.EditorUpdateList();
    EXPECT_FALSE(achievements.showError);
    ASSERT_EQ(achievements.achievements.size(), 2u);
    EXPECT_EQ(achievements.achievements[0].loadPath, "brand_new");
    EXPECT_EQ(achievements.achievements[0].type, AchievementType::PLAY_BALL);
    EXPECT_EQ(achievements.achievements[1].loadPath, "alien");

    Picture("StaffLarge/secretary.png");
    StaffConfig staff;
    // No file matches "nobody", so just the secretary is left, with its type unchanged.
    staff.staffMembers = {{"secretary", StaffType::SECRETARY}, {"nobody", StaffType::CLUB_PRESIDENT}};
    staff.EditorUpdateList();
    ASSERT_EQ(staff.staffMembers.size(), 1u);
    EXPECT_EQ(staff.staffMembers[0].type, StaffType::SECRETARY);

    Picture("Backgrounds/cup.png");
    Picture("Backgrounds/new_one.png");
    BackgroundConfig backgrounds;
    // An entry whose file exists keeps its type: "cup" is still CUP after "new_one" has been
    // placed ahead of it.
    backgrounds.backgrounds = {{"cup", BackgroundType::CUP}};
    backgrounds.EditorUpdateBackgroundList();
    ASSERT_EQ(backgrounds.backgrounds.size(), 2u);
    EXPECT_EQ(backgrounds.backgrounds[0].loadPath, "new_one");
    EXPECT_EQ(backgrounds.backgrounds[1].backgroundType, BackgroundType::CUP);

    Picture("Flags/de.png");
    Picture("Flags/at.png");
    FlagConfig flags;
    // Flags are plain codes with no type to preserve. The stale "zz" goes, and the result is in
    // alphabetical order although de.png was written first.
    flags.flags = {"zz"};
    flags.EditorUpdateList();
    EXPECT_EQ(flags.flags, (std::vector<std::string>{"at", "de"}));
}

TEST_F(ConfigUpkeepTest, ClubLogoIdsComeAfterTheFirstUnderscore) {
    // The id is the number after the first underscore, and a further underscore ends it: logo_7
    // gives 7 and crest_12_old gives 12. The list follows the file names, not the ids, so 12 comes
    // before 7.
    Picture("TeamLogos/logo_7.png");
    Picture("TeamLogos/crest_12_old.png");
    ClubLogoConfig logos;
    ASSERT_TRUE(logos.EditorUpdateList());
    ASSERT_EQ(logos.clubLogos.size(), 2u);
    EXPECT_EQ(logos.clubLogos[0].id, 12);
    EXPECT_EQ(logos.clubLogos[0].loadPath, "crest_12_old");
    EXPECT_EQ(logos.clubLogos[1].id, 7);
    EXPECT_TRUE(logos.GetClubLogoSprite(7));

    // A name without an underscore yields no id, so the whole update returns false and the log
    // names the file.
    Picture("TeamLogos/nologo.png");
    EXPECT_FALSE(logos.EditorUpdateList());
    EXPECT_TRUE(world.Logged("nologo"));
}

TEST_F(ConfigUpkeepTest, ABrokenTableReportsAndGivesNoPictures) {
    std::filesystem::create_directories(folder / "config");
    // Has to be written before ShopConfig::Instance() reads it. The table names one picture that
    // does not exist and leaves out every other entry.
    std::ofstream(folder / "config" / "shopConfig.json") << R"({"blueBackground": "pictures/none.png"})";
    const auto& shop = ShopConfig::Instance();
    EXPECT_EQ(shop.blueBackground, nullptr);
    // The lookup passes the missing picture on as null, so a caller has to be ready for that.
    EXPECT_EQ(shop.GetBackgroudnColor(ShopConfig::ShopBackgroundType::AVAILABLE), nullptr);
    // Three kinds of gap are reported apart: a named file that is not there, a picture with no
    // name in the table, and a missing text.
    EXPECT_TRUE(world.Logged("pictures/none.png"));
    EXPECT_TRUE(world.Logged("shop table: no picture named for"));
    EXPECT_TRUE(world.Logged("shop table: no text for grayscaleMaterial"));
    // Asking for the staff table here is what triggers the load whose messages are checked next.
    EXPECT_EQ(StaffConfig::Instance().GetStaffSpriteLarge(1, false), nullptr);
    // This folder has no staff table at all.
    EXPECT_TRUE(world.Logged("resource \"config/staffConfig.json\" is missing"));
    // The missing file is reported once as a resource and once as a table. The table then counts
    // as empty, so its absent list and picture names are reported too.
    EXPECT_TRUE(world.Logged("configuration table config/staffConfig.json is missing"));
    EXPECT_TRUE(world.Logged("staff table: no list staffMembers"));
    EXPECT_TRUE(world.Logged("staff table: no picture named for"));
}

} // namespace
