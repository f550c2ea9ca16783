/*
 * These tests pin down how a request becomes an address: single components are escaped, fields are
 * joined into a form string, and that string is put on the URL for some methods only. The last
 * test goes the other way and takes the path out of an address.
 */
#include "platform/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

using platform::HttpMethod;
using platform::HttpRequest;

// Escaping works on bytes, not characters: "é" is two bytes in UTF-8 and so becomes two escapes,
// %C3%A9. A space becomes %20 and a literal plus %2B, so the two stay distinct.
TEST(UrlEncodingTest, EscapesEverythingButUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain-text_1.2~", "plain-text_1.2~"},
        {"a&b", "a%26b"},
        {"k=v", "k%3Dv"},
        {"two words", "two%20words"},
        {"a+b", "a%2Bb"},
        {"é", "%C3%A9"},
        {"100%", "100%25"},
        {"/?#", "%2F%3F%23"},
        {"", ""},
    };
    for (const auto& [raw, escaped] : cases)
        EXPECT_EQ(platform::EscapeUrlComponent(raw), escaped) << raw;
}

// Fields are a list, not a map: the repeated "z" appears twice, in its own places, and an empty
// value still writes its "=".
TEST(UrlEncodingTest, FieldsKeepTheCallersOrderAndEmptyValues) {
    EXPECT_EQ(platform::EncodeFields({{"z", "1"}, {"a", "x y"}, {"empty", ""}, {"z", "2"}}),
              "z=1&a=x%20y&empty=&z=2");
    EXPECT_EQ(platform::EncodeFields({}), "");
}

// For POST and PUT the address stays bare even though fields are set, so the token does not show
// up in the URL.
TEST(UrlEncodingTest, QueryStringOnlyForGetAndDelete) {
    HttpRequest request;
    request.url = "http://127.0.0.1:1/api/v1/user/get";
    request.fields = {{"token", "a&b"}};
    for (auto [method, expected] :
         {std::pair{HttpMethod::Get, "http://127.0.0.1:1/api/v1/user/get?token=a%26b"},
          std::pair{HttpMethod::Delete, "http://127.0.0.1:1/api/v1/user/get?token=a%26b"},
          std::pair{HttpMethod::Post, "http://127.0.0.1:1/api/v1/user/get"},
          std::pair{HttpMethod::Put, "http://127.0.0.1:1/api/v1/user/get"}}) {
        request.method = method;
        EXPECT_EQ(platform::RequestAddress(request), expected) << platform::HttpMethodName(method);
    }
    request.method = HttpMethod::Get;
    // The URL already has a query, so the fields must be joined with "&" instead of a second "?".
    request.url = "http://h/x?fixed=1";
    EXPECT_EQ(platform::RequestAddress(request), "http://h/x?fixed=1&token=a%26b");
    // Without fields no separator is added, so the address equals the URL.
    request.fields.clear();
    EXPECT_EQ(platform::RequestAddress(request), "http://h/x?fixed=1");
}

// Query and fragment are both cut off, and an address with a host but no path gives "/", also when
// "?" follows the host directly.
TEST(UrlEncodingTest, PathOfAddress) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://127.0.0.1:8080/api/v1/public/connect?token=x", "/api/v1/public/connect"},
        {"https://host", "/"},
        {"https://host?x=1", "/"},
        {"https://host/a#frag", "/a"},
        {"/relative/path?q", "/relative/path"},
    };
    for (const auto& [url, path] : cases)
        EXPECT_EQ(platform::UrlPath(url), path) << url;
}

} // namespace
