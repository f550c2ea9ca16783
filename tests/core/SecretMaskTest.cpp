/*
 * Checks two ways of keeping a token out of text, and the form of generated Guids. Mask puts three
 * asterisks in place of token values, found by their field name in queries and JSON or by the
 * value of a given secret. StripTokenFromUrl instead removes the whole field and leaves an address
 * that is still well formed.
 */
#include "core/SecretMask.h"
#include "core/Guid.h"

#include <gtest/gtest.h>
#include <set>

using Quorvela::Guid;
using Quorvela::SecretMask;

namespace {

constexpr char kSecret[] = "d0d0c1ab-0000-4000-8000-00000000abcd";

TEST(SecretMaskTest, TokensAreMaskedWhereverTheyTravel) {
    // A query value ends at an ampersand or a space. A JSON text ends at its closing quote, and an
    // escaped quote inside it does not count as the end. Numbers are replaced without adding
    // quotes, null stays, and a name with no value after it changes nothing.
    const struct {
        std::string text;
        std::string masked;
    } cases[] = {
        {"https://x/api/v1/a?id=1&token=abc&APP_VERSION=10038",
         "https://x/api/v1/a?id=1&token=***&APP_VERSION=10038"},
        {"token=abc&x=1", "token=***&x=1"},
        {"Url:https://x/a?api_token=k1 text:", "Url:https://x/a?api_token=*** text:"},
        {R"({"token": "abc", "n": 1})", R"({"token": "***", "n": 1})"},
        {R"({"access_token":"a\"b","TOKEN":"c"})", R"({"access_token":"***","TOKEN":"***"})"},
        {std::string("echo ") + kSecret + " and again " + kSecret, "echo *** and again ***"},
        // Any name with "token" in it, wherever it stands, and values that are no text.
        {R"({"tokens": 3, "token_count": "5"})", R"({"tokens": ***, "token_count": "***"})"},
        {R"({"user": {"login_token_new": "abc", "fbToken": 12345, "token": null}})",
         R"({"user": {"login_token_new": "***", "fbToken": ***, "token": null}})"},
        {R"({"note": "token", "x": "token": })", R"({"note": "token", "x": "token": })"},
        {"a=1&refresh_token_v2=zz9 tail", "a=1&refresh_token_v2=*** tail"},
        {"notokenhere=1", "notokenhere=***"},
        {"nothing secret here", "nothing secret here"},
    };
    // The echo row is the one that contains the secret itself; the other rows depend on field
    // names alone.
    for (const auto& c : cases)
        EXPECT_EQ(SecretMask::Mask(c.text, kSecret), c.masked) << c.text;
    // An empty or very short secret masks nothing by value.
    EXPECT_EQ(SecretMask::Mask("a b c", ""), "a b c");
    EXPECT_EQ(SecretMask::Mask("a b c", "b"), "a b c");
}

TEST(SecretMaskTest, TheTokenFieldLeavesTheAddress) {
    // The field name must be exactly token, so my_token and tokenx stay. The separators are mended
    // as well: one ampersand goes with the field, a question mark with nothing left behind it is
    // dropped, and a fragment is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"https://x/a?token=abc&APP_VERSION=1", "https://x/a?APP_VERSION=1"},
        {"https://x/a?id=1&token=abc", "https://x/a?id=1"},
        {"https://x/a?token=abc", "https://x/a"},
        {"https://x/a?token", "https://x/a"},
        {"https://x/a?my_token=abc&tokenx=1", "https://x/a?my_token=abc&tokenx=1"},
        {"https://x/a", "https://x/a"},
        {"https://x/a?token=1#frag", "https://x/a#frag"},
    };
    for (const auto& [url, stripped] : cases)
        EXPECT_EQ(SecretMask::StripTokenFromUrl(url), stripped) << url;
}

TEST(GuidTest, NewGuidsAreLowerCaseVersion4AndDistinct) {
    auto wellFormed = [](const std::string& guid) {
        // The length is tested first, which keeps the indexing within the text. Position 14 holds
        // the version digit; position 19 holds the variant, whose top two bits are 10, which
        // leaves 8, 9, a or b.
        if (guid.size() != 36 || guid[14] != '4' || std::string("89ab").find(guid[19]) == std::string::npos)
            return false;
        for (std::size_t i = 0; i < guid.size(); ++i) {
            // Groups of 8, 4, 4, 4 and 12 digits put the dashes at these positions. The test below
            // demands a dash here and refuses one elsewhere.
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash != (guid[i] == '-') ||
                (!dash && std::string("0123456789abcdef").find(guid[i]) == std::string::npos))
                return false;
        }
        return true;
    };
    // A repeated Guid would be dropped by the set and leave fewer than 100 entries.
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = Guid::NewGuid();
        EXPECT_TRUE(wellFormed(guid)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

} // namespace
