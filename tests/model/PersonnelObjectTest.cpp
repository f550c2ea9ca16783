/*
 * Feeds JSON to PersonnelObject's factories and checks the records that come back, one at a time
 * or as a map keyed by personnel type. The single factory absorbs a bad value and keeps what it
 * read before it, while the map factory throws ParseError for a null element or a container that
 * is not an array. Messages about absorbed failures are looked up in the TestWorld, so each test
 * builds one first.
 */
#include "model/PersonnelObject.h"
#include "core/ParseError.h"
#include "tests/core/DebugSwitch.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(PersonnelObjectTest, ReadsTheStaffReply) {
    testing_support::TestWorld world;
    auto staff = PersonnelObject::CreateDictFromJArray(model_test::Fixture("staff.json")["data"]["staff"]);
    ASSERT_EQ(staff.size(), 3u);
    const auto& director = staff.at(3);
    EXPECT_EQ(director->personnelType, StaffType::FINANCIAL_DIRECTOR);
    EXPECT_EQ(director->level, 2);
    ASSERT_NE(director->perkLevels, nullptr);
    // levelArray repeats level1 to level7 in order, so 5 sits at index 0 and 35 at index 6; the
    // two forms have to stay in step.
    EXPECT_EQ(director->perkLevels->level1, 5);
    EXPECT_EQ(director->perkLevels->level7, 35);
    EXPECT_EQ(director->perkLevels->levelArray, (std::array<float, 7>{5, 10, 15, 20, 25, 30, 35}));
    EXPECT_FLOAT_EQ(staff.at(7)->perkLevels->level3, 4.5f);
    EXPECT_EQ(staff.at(8)->perkLevels, nullptr);
}

TEST(PersonnelObjectTest, Cases) {
    testing_support::TestWorld world;
    // The rows with a null show the reading order. A null boost leaves type 6 stored and the level
    // at 0, while a null personnel_type stops everything, so the good boost of 2 is not taken.
    const struct {
        const char* json;
        int type;
        StaffType personnelType;
        int level;
        bool perks;
    } cases[] = {
        {"{}", 8, StaffType::SECRETARY, 0, false},
        {R"({"personnel_type": 3, "boost": 2})", 3, StaffType::FINANCIAL_DIRECTOR, 2, false},
        {R"({"personnel_type": 5, "boost": 1, "levels_diff": [0, 5, 10, 15, 20, 25, 30, 35]})", 5,
         StaffType::CRYO_SPECIALIST, 1, true},
        // Seven amounts are one too few: the perks are dropped, the rest is kept.
        {R"({"personnel_type": 5, "boost": 1, "levels_diff": [0, 5, 10, 15, 20, 25, 30]})", 5,
         StaffType::CRYO_SPECIALIST, 1, false},
        {R"({"personnel_type": 4, "boost": 1, "levels_diff": [0, 5, "x", 15, 20, 25, 30, 35]})", 4,
         StaffType::ASSISTANT_MANAGER, 1, false},
        // Presence-tested keys: a null there is a failure, which stops the reading.
        {R"({"personnel_type": null, "boost": 2})", 8, StaffType::SECRETARY, 0, false},
        {R"({"personnel_type": 6, "boost": null})", 6, StaffType::STADIUM_MANAGER, 0, false},
        {R"({"levels_diff": null})", 8, StaffType::SECRETARY, 0, false},
        {"5", 8, StaffType::SECRETARY, 0, false},
    };
    for (const auto& c : cases) {
        auto personnel = PersonnelObject::CreateFromJObject(J(c.json));
        EXPECT_EQ(personnel->type, c.type) << c.json;
        EXPECT_EQ(personnel->personnelType, c.personnelType) << c.json;
        EXPECT_EQ(personnel->level, c.level) << c.json;
        EXPECT_EQ(personnel->perkLevels != nullptr, c.perks) << c.json;
    }
}

TEST(PersonnelObjectTest, FailuresAreLoggedInDebugBuildsOnly) {
    testing_support::TestWorld world;
    // The quiet case goes first, because a message logged with debugging on would still be in the
    // world's log and fail this check.
    core_test::SetDebug(false);
    PersonnelObject::CreateFromJObject(J(R"({"boost": null})"));
    EXPECT_FALSE(world.Logged("personnel object create error"));
    core_test::SetDebug(true);
    PersonnelObject::CreateFromJObject(J(R"({"boost": null})"));
    EXPECT_TRUE(world.Logged("personnel object create error \"boost\": expected a whole number"));
}

TEST(PersonnelObjectTest, TheMapKeepsTheLaterOfTwoAndFailsOnNonObjects) {
    testing_support::TestWorld world;
    auto staff = PersonnelObject::CreateDictFromJArray(
        J(R"([{"personnel_type": 3, "boost": 1}, {"personnel_type": 3, "boost": 4}])"));
    // Both entries have the key 3, so the second replaces the first and its boost of 4 is the
    // level found.
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff.at(3)->level, 4);
    EXPECT_THROW(PersonnelObject::CreateDictFromJArray(J(R"([{"personnel_type": 3}, null])")), ParseError);
    EXPECT_THROW(PersonnelObject::CreateDictFromJArray(J("{}")), ParseError);

    PersonnelObject personnel;
    personnel.SetPersonnelType(StaffType::DNA_SPECIALIST);
    // SetPersonnelType changes the enumeration value alone; the number in type stays at its
    // initial 8.
    EXPECT_EQ(personnel.type, 8);
    EXPECT_EQ(personnel.personnelType, StaffType::DNA_SPECIALIST);
}
