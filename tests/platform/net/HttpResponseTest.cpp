/*
 * These tests build responses by hand and check how success, failure text and header lookup follow
 * from the fields, with no client involved.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

namespace {

using platform::HttpResponse;
using platform::HttpTransportError;

TEST(HttpResponseTest, FailureTextNamesTheStatusLineOrTheTransportFailure) {
    HttpResponse forbidden;
    forbidden.status = 403;
    forbidden.statusLine = "HTTP/1.1 403 Forbidden";
    EXPECT_FALSE(forbidden.Succeeded());
    EXPECT_EQ(forbidden.FailureText(), "HTTP/1.1 403 Forbidden");

    // With no status line to quote, the failure text falls back to the transport's own message.
    HttpResponse refused;
    refused.error = HttpTransportError::Refused;
    refused.errorMessage = "Couldn't connect to server";
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.FailureText(), "Couldn't connect to server");

    HttpResponse ok;
    ok.status = 200;
    EXPECT_TRUE(ok.Succeeded());
    EXPECT_EQ(ok.FailureText(), "");

    // A cut-off reply keeps the status it announced but is no success.
    HttpResponse cut;
    // Status and transport error are judged together: 200 alone is a success, 200 with Truncated
    // is not.
    cut.status = 200;
    cut.error = HttpTransportError::Truncated;
    EXPECT_FALSE(cut.Succeeded());
}

TEST(HttpResponseTest, HeaderNamesCompareWithoutCase) {
    HttpResponse response;
    response.headers = {{"Content-Type", "application/json"}, {"X-A", "1"}, {"x-a", "2"}};
    EXPECT_EQ(response.Header("content-type"), "application/json");
    // "X-a" matches both "X-A" and "x-a"; the first in received order wins, giving "1" rather than
    // "2".
    EXPECT_EQ(response.Header("X-a"), "1");
    // A missing header is an empty optional, which callers can tell from a header whose value is
    // empty.
    EXPECT_FALSE(response.Header("Missing").has_value());
}

} // namespace
