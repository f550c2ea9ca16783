/*
 * Checks how DNAInfo builds a record from a JSON definition: plain fields, the three best skills
 * picked from an array of eight, the personality split out of one signed number, and the position
 * letter turned into a number. Fields are read in a fixed order, so a value that cannot be
 * converted leaves the earlier ones set and the later ones at their defaults. The static functions
 * are called directly, with no download or cache involved. Lists drop unusable elements, and
 * clones share their nested records.
 */
#include "model/DNAInfo.h"
#include "core/ParseError.h"
#include "tests/core/DebugSwitch.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using Name = DNAInfo::PlayerNames::NameType;
using Skill = PlayerSkills;

TEST(DNAInfoTest, ReadsADefinition) {
    testing_support::TestWorld world;
    // The definition is the "franchise" object of an entry; the id and checksum around it are not
    // part of what DNAInfo reads here.
    auto dna = DNAInfo::DNAInfoFromToken(model_test::Fixture("dna_data.json")["data"]["dna"][0]["franchise"]);
    EXPECT_EQ(dna->ID, 5);
    EXPECT_EQ(dna->Position, "m");
    EXPECT_EQ(dna->PositionInt, 1);
    EXPECT_FALSE(dna->IsGoalKeeper);
    EXPECT_EQ(dna->Country, "pt");
    EXPECT_EQ(dna->Rarity, RarityConfig::Rarity::RARE);
    EXPECT_EQ(dna->Personality->type, Player::PersonalityType::PROTECTIVE);
    EXPECT_EQ(dna->Personality->value, 3);
    ASSERT_NE(dna->Skills, nullptr);
    EXPECT_EQ(dna->SkillsArray, (std::vector<int>{10, 21, 17, 4, 19, 11, 9, 13}));
    ASSERT_NE(dna->SkillSet, nullptr);
    // The index in the array names the skill. The three highest of these values are 21 at index 1,
    // 19 at index 4 and 17 at index 2, which gives VISION, TACKLING and RESISTANCE.
    EXPECT_EQ(dna->SkillSet->PrimarySkill.SkillType, Skill::VISION);
    EXPECT_EQ(dna->SkillSet->PrimarySkill.Value, 21);
    EXPECT_EQ(dna->SkillSet->SecondarySkill.SkillType, Skill::TACKLING);
    EXPECT_EQ(dna->SkillSet->SecondarySkill.Value, 19);
    EXPECT_EQ(dna->SkillSet->TernarySkill.SkillType, Skill::RESISTANCE);
    EXPECT_EQ(dna->SkillSet->TernarySkill.Value, 17);
    ASSERT_NE(dna->Appearance, nullptr);
    // Only a first and a last name: `name` falls back to the first name.
    EXPECT_EQ(dna->GetName(Name::NAME), "Tomas");
    EXPECT_EQ(dna->GetName(Name::SHORT), "Tomas");
    EXPECT_EQ(dna->GetName(Name::LAST), "Ferreira");
    EXPECT_EQ(dna->SellValue, 0);
}

// Each pick takes the highest value not yet used, and on a tie the lower index wins: eight times
// 15 gives indexes 0, 1 and 2, and a lone 9 at index 3 is followed by 0 and 1.
TEST(DNAInfoTest, SkillSets) {
    const struct {
        std::vector<int> skills;
        Skill primary, secondary, ternary;
    } cases[] = {
        {{10, 21, 17, 4, 19, 11, 9, 13}, Skill::VISION, Skill::TACKLING, Skill::RESISTANCE},
        {{15, 15, 15, 15, 15, 15, 15, 15}, Skill::ROBUSTNESS, Skill::VISION, Skill::RESISTANCE},
        {{1, 2, 3, 4, 5, 6, 7, 8}, Skill::TECHNIQUE, Skill::SHOOTING, Skill::HEADING},
        {{0, 0, 0, 9, 0, 0, 0, 0}, Skill::SPEED, Skill::ROBUSTNESS, Skill::VISION},
        // No candidate of 0 or more: position 0 is taken each time.
        {{-1, -2, -3, -4, -5, -6, -7, -8}, Skill::ROBUSTNESS, Skill::ROBUSTNESS, Skill::ROBUSTNESS},
    };
    for (const auto& c : cases) {
        auto set = DNAInfo::SkillSetFrom(c.skills);
        EXPECT_EQ(set->PrimarySkill.SkillType, c.primary) << ::testing::PrintToString(c.skills);
        EXPECT_EQ(set->SecondarySkill.SkillType, c.secondary) << ::testing::PrintToString(c.skills);
        EXPECT_EQ(set->TernarySkill.SkillType, c.ternary) << ::testing::PrintToString(c.skills);
    }
    // Whole numbers are compared: 21.5 and 21.9 are equal, the earlier wins.
    auto dna = DNAInfo::DNAInfoFromToken(J(R"({"skills": [21.5, 21.9, 8, 30.2, 7, 6, 28, 12]})"));
    // 30.2 at index 3 and 28 at index 6 take the first two places. The third is a tie at 21
    // between indexes 0 and 1, so ROBUSTNESS gets it, with the fraction cut off.
    EXPECT_EQ(dna->SkillSet->PrimarySkill.SkillType, Skill::SPEED);
    EXPECT_EQ(dna->SkillSet->SecondarySkill.SkillType, Skill::SHOOTING);
    EXPECT_EQ(dna->SkillSet->TernarySkill.SkillType, Skill::ROBUSTNESS);
    EXPECT_EQ(dna->SkillSet->TernarySkill.Value, 21);
}

TEST(DNAInfoTest, PersonalityPositionAndDefaults) {
    testing_support::TestWorld world;
    const struct {
        int sent;
        Player::PersonalityType type;
        int value;
    } personalities[] = {{-3, Player::PersonalityType::PROTECTIVE, 3},
                         {2, Player::PersonalityType::BRUTAL, 2},
                         {0, Player::PersonalityType::NONE, 0}};
    // One number carries both parts: its sign picks the type and its size is the value, so -3
    // becomes PROTECTIVE with 3. Zero means NONE.
    for (const auto& c : personalities) {
        auto dna = DNAInfo::DNAInfoFromToken(platform::Json{{"personality", c.sent}});
        EXPECT_EQ(dna->Personality->type, c.type) << c.sent;
        EXPECT_EQ(dna->Personality->value, c.value) << c.sent;
    }
    const struct {
        const char* position;
        int number;
    } positions[] = {{"a", 0}, {"m", 1}, {"d", 2}, {"g", 3}, {"G", 0}, {"", 0}, {"mid", 0}};
    // Only the exact lower-case letters match. Everything else gives 0, the same as "a", so a 0
    // does not prove that "a" was sent.
    for (const auto& c : positions)
        EXPECT_EQ(DNAInfo::ConvertPositionToInt(c.position), c.number) << c.position;
    EXPECT_EQ(DNAInfo::GetSkillTypeFromIndex(0), Skill::ROBUSTNESS);
    EXPECT_EQ(DNAInfo::GetSkillTypeFromIndex(7), Skill::TECHNIQUE);
    // Indexes outside 0 to 7 fall back to the skill at index 0 instead of failing.
    EXPECT_EQ(DNAInfo::GetSkillTypeFromIndex(8), Skill::ROBUSTNESS);
    EXPECT_EQ(DNAInfo::GetSkillTypeFromIndex(-1), Skill::ROBUSTNESS);

    // An empty "names" object leaves Names null, and GetName then answers with empty text. Skills,
    // SkillSet and Appearance stay null as well, while Personality is created even when it was not
    // sent.
    auto bare = DNAInfo::DNAInfoFromToken(J(R"({"id": 4, "country": null, "names": {}})"));
    EXPECT_EQ(bare->Country, "");
    EXPECT_EQ(bare->Names, nullptr);
    EXPECT_EQ(bare->GetName(Name::FULL), "");
    EXPECT_EQ(bare->Skills, nullptr);
    EXPECT_EQ(bare->SkillSet, nullptr);
    EXPECT_TRUE(bare->SkillsArray.empty());
    ASSERT_NE(bare->Personality, nullptr);
    EXPECT_EQ(bare->Appearance, nullptr);
}

TEST(DNAInfoTest, AFailureKeepsWhatWasRead) {
    testing_support::TestWorld world;
    core_test::SetDebug(true);
    auto dna =
        DNAInfo::DNAInfoFromToken(J(R"({"id": 8, "position": "d", "personality": "very", "country": "se"})"));
    EXPECT_EQ(dna->ID, 8);
    EXPECT_EQ(dna->PositionInt, 2);
    // The country was sent in good form but is read after the personality, so it is never reached.
    // The failure is logged with the offending text and not thrown to the caller.
    EXPECT_EQ(dna->Country, "");
    EXPECT_TRUE(world.Logged("Construct player error \"personality\""));
}

TEST(DNAInfoTest, ListsAndClone) {
    testing_support::TestWorld world;
    // Null, the empty object and the number are skipped without ending the list, so the entry with
    // id 2 moves up to index 1.
    auto list = DNAInfo::DNAInfosFromTokens(J(R"([{"id": 1}, null, {}, 5, {"id": 2}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->ID, 2);
    // The keys are ignored and their order is not sorted: the value under "b" stays ahead of the
    // one under "a".
    auto fromObject = DNAInfo::DNAInfosFromObject(J(R"({"b": {"id": 9}, "a": {"id": 3}, "c": null})"));
    ASSERT_EQ(fromObject.size(), 2u);
    EXPECT_EQ(fromObject[0]->ID, 9);
    // A bad element is skipped, but a container of the wrong kind throws.
    EXPECT_THROW(DNAInfo::DNAInfosFromTokens(J("{}")), ParseError);

    auto dna = DNAInfo::DNAInfoFromToken(J(R"({"id": 1, "skills": [1, 2, 3, 4, 5, 6, 7, 8]})"));
    // The clone has its own plain fields, such as SellValue, but points to the same Skills, so a
    // change made inside that record shows in both.
    auto copy = dna->Clone();
    copy->SellValue = 99;
    EXPECT_EQ(dna->SellValue, 0);
    EXPECT_EQ(copy->Skills, dna->Skills); // nested records are shared
}
