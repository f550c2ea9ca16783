/*
 * Pins down the small helpers in Extensions: plain decimal text, markup around certain capital
 * words, substring search under a comparison, stepping through an enumeration and deep-copying a
 * list of shared records. The enumeration and the record type are declared here for the purpose,
 * and the EnumMembers specialization is what gives Next the list of members to step through.
 */
#include "core/Extensions.h"

#include <array>
#include <gtest/gtest.h>

using namespace Quorvela;

namespace extensions_test {
enum class Step { First = 0, Second = 1, Last = 5 };

// Stands in for a cloneable game record. Setting cloneAnswersNothing makes Clone() return null,
// which lets a test tell a null clone from a null list element.
struct Record {
    int value = 0;
    bool cloneAnswersNothing = false;
    std::shared_ptr<Record> Clone() const {
        if (cloneAnswersNothing)
            return nullptr;
        return std::make_shared<Record>(*this);
    }
};
} // namespace extensions_test

// The specialization has to come before the first use of Extensions::Next with Step, since a
// template may not be specialized after it has been instantiated.
template <> struct Quorvela::EnumMembers<extensions_test::Step> {
    // Listed out of order on purpose: stepping follows the numbers.
    static constexpr std::array values{extensions_test::Step::Last, extensions_test::Step::First,
                                       extensions_test::Step::Second};
};

using extensions_test::Record;
using extensions_test::Step;

TEST(ExtensionsTest, DecimalTextIsTheShortestPlainDecimal) {
    // 1e-7 must come out as 0.0000001, without an exponent, and 3 without a trailing ".0".
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"},      {3, "3"},         {0.1, "0.1"}, {1.0 / 60, "0.016666666666666666"},
        {1e-7, "0.0000001"}, {-2.25, "-2.25"}, {0, "0"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Extensions::DecimalText(value), expected) << value;
}

TEST(ExtensionsTest, AllCapsWordCorrectorWrapsTheThreeWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"AI DNA", "<uppercase>AI</uppercase> <uppercase>DNA</uppercase>"},
        {"Robot club", "Robot club"},
        {"", ""},
        {"TRAIN", "TR<uppercase>AI</uppercase>N"},
        {"Yes I can", "Yes <uppercase>I</uppercase> can"},
        {"a I I b", "a <uppercase>I</uppercase> I b"},
        {"I am", "I am"},
        {"dna ai", "dna ai"},
        {"DNADNA", "<uppercase>DNA</uppercase><uppercase>DNA</uppercase>"},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(Extensions::AllCapsWordCorrector(text), expected) << text;
}

TEST(ExtensionsTest, ContainsUnderAComparison) {
    EXPECT_TRUE(Extensions::Contains("Quorvela FC", "FC", StringComparison::Ordinal));
    EXPECT_FALSE(Extensions::Contains("Quorvela FC", "fc", StringComparison::Ordinal));
    EXPECT_TRUE(Extensions::Contains("Quorvela FC", "fc", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Extensions::Contains("Quorvela", "velas", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(Extensions::Contains("", "", StringComparison::OrdinalIgnoreCase));
}

TEST(ExtensionsTest, NextStepsByNumberAndWrapsAround) {
    EXPECT_EQ(Extensions::Next(Step::First), Step::Second);
    EXPECT_EQ(Extensions::Next(Step::Second), Step::Last);
    EXPECT_EQ(Extensions::Next(Step::Last), Step::First);
    // The value 3 is not a listed member. It goes to First and not to Last, although 5 is the next
    // higher number.
    EXPECT_EQ(Extensions::Next(static_cast<Step>(3)), Step::First);
}

TEST(ExtensionsTest, CloneCopiesEachElementIntoANewList) {
    std::vector<std::shared_ptr<Record>> empty;
    EXPECT_TRUE(Extensions::Clone(empty).empty());

    std::vector<std::shared_ptr<Record>> list{std::make_shared<Record>(Record{1}),
                                              std::make_shared<Record>(Record{2})};
    auto copy = Extensions::Clone(list);
    ASSERT_EQ(copy.size(), 2u);
    // Different pointers with equal values show that the elements themselves were copied; the
    // later write of 9 to the copy must not reach the source list.
    EXPECT_NE(copy[0], list[0]);
    EXPECT_EQ(copy[0]->value, 1);
    EXPECT_EQ(copy[1]->value, 2);
    copy[0]->value = 9;
    EXPECT_EQ(list[0]->value, 1);

    // This record's Clone() returns null, and the null is kept in its place, so the copy still has
    // as many elements as the source.
    list.push_back(std::make_shared<Record>(Record{3, true}));
    copy = Extensions::Clone(list);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[2], nullptr);

    // A null element in the source, unlike a null clone, is refused with an exception.
    list.push_back(nullptr);
    EXPECT_THROW(Extensions::Clone(list), std::invalid_argument);
}
