/*
 * Checks how URL-encoded form text is decoded, split into ordered fields and written to the log.
 */
#include "devserver/FormFields.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;

// The plus flag decides whether + becomes a blank. A percent sign without two hexadecimal digits
// after it is kept as it stands, as in 100% and %zz%4.
TEST(FormFieldsTest, DecodesEscapesAndBlanks) {
    const struct {
        std::string in;
        bool plus;
        std::string out;
    } cases[] = {
        {"a%26b", true, "a&b"},
        {"k%3Dv", true, "k=v"},
        {"two+words", true, "two words"},
        {"two+words", false, "two+words"},
        {"%C3%A9", true, "é"},
        {"100%", true, "100%"},
        {"%zz%4", true, "%zz%4"},
        {"%2b", true, "+"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUrlComponent(c.in, c.plus), c.out) << c.in;
}

TEST(FormFieldsTest, ParsesFieldsInOrder) {
    // The empty piece in && gives no field, a bare name gets an empty value, and a repeated name
    // keeps both entries in place.
    const Fields expected = {{"b", "1"}, {"a", ""}, {"flag", ""}, {"b", "x=y"}};
    EXPECT_EQ(ParseFormFields("b=1&a=&&flag&b=x%3Dy"), expected);
    EXPECT_TRUE(ParseFormFields("").empty());
}

TEST(FormFieldsTest, LogMasksTokensAndKeepsOneLine) {
    const Fields fields = {{"token", "secret-1"}, {"FacebookToken", "secret-2"}, {"name", "a\nb\\c"}};
    const std::string line = FieldsForLog(fields);
    // The backslash is escaped like the newline, so an escaped character in the log can't be
    // mistaken for text the client typed.
    EXPECT_EQ(line, "token=*** FacebookToken=*** name=a\\x0ab\\x5cc");
    EXPECT_EQ(line.find("secret"), std::string::npos);
}

} // namespace
