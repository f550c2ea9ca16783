#pragma once
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"

namespace platform {

// Percent-escapes everything but unreserved characters (libcurl's escaping), so "&", "=", blanks and
// non-ASCII bytes reach the server unchanged after decoding.
std::string EscapeUrlComponent(std::string_view text);
// "key=value&key=value" in the fields' order, keys and values escaped; the form of both query strings
// and form-encoded bodies.
std::string EncodeFields(const HttpFields& fields);
// The address a request goes to: the url, plus "?" and the encoded fields for GET and DELETE.
std::string RequestAddress(const HttpRequest& request);
// The path of an absolute or relative address, without query or fragment ("/" when empty).
std::string UrlPath(std::string_view url);
// Whether the address `to` (absolute, or relative to `from`) has the scheme, host and port of the absolute
// address `from`; false when either does not parse. Use: deciding whether a redirect may be followed.
bool SameOrigin(std::string_view from, std::string_view to);

} // namespace platform
