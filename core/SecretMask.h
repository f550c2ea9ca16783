#pragma once
#include <string>
#include <string_view>

namespace Quorvela {

// Keeps login tokens out of logs and error reports.
class SecretMask {
public:
    // The text with every token value replaced by "***": the given secret wherever it occurs (as it is
    // and percent-escaped), the values of query and form fields whose name ends in "token", and the text
    // values of JSON members whose name ends in "token".
    static std::string Mask(std::string_view text, std::string_view secret);
    // The address without its query fields named "token" (the "?" goes too when no field is left).
    static std::string StripTokenFromUrl(std::string_view url);
};

} // namespace Quorvela
