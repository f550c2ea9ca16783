// The position badge: its short text and its colour by line.
#include "match/page/FavPos.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using Position = MatchPlayer::FieldPositions;

// The shortening has several rules: "DCL" loses its side and gives "DC", "DMCL" gives "DMC",
// forwards shrink to "F" and "SUB3" to "SUB". "DML" keeps its letters because its side is not that
// of a central position.
TEST(FavPosTest, TheBadgeTextDropsTheSideOfCentralAndFourLetterPositions) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"GK", "GK"},   {"DL", "DL"},  {"DCL", "DC"},   {"DCR", "DC"},     {"DC", "DC"},
        {"DMCL", "DMC"}, {"DML", "DML"}, {"MCR", "MC"}, {"MC", "MC"},    {"OMCL", "OMC"},   {"OML", "OML"},
        {"OMR", "OMR"},  {"FCR", "F"},   {"FC", "F"},   {"SUB3", "SUB"}, {"SUBOUT", "SUB"}, {"NONE", "NONE"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(FavPos::GetString(name), text) << name;
}

// Walks the numeric values 1 to 31, so the expectation depends on the enum's numbering. The values
// 1, 30 and 31 lie outside the four ranges and take the last colour.
TEST(FavPosTest, TheColourFollowsTheLineOfThePosition) {
    for (int value = 1; value <= 31; ++value) {
        const std::string colour = FavPos::ColorOf(static_cast<Position>(value));
        const char* expected = value >= 2 && value <= 6     ? "#29abe2"
                               : value >= 7 && value <= 21  ? "#f7931e"
                               : value >= 22 && value <= 24 ? "#c1272d"
                               : value >= 25 && value <= 29 ? "#606060"
                                                            : "#93278f";
        EXPECT_EQ(colour, expected) << value;
    }
}

} // namespace
} // namespace Quorvela
