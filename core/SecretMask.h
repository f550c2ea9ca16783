#pragma once
#include <string>
#include <string_view>

namespace Quorvela {

// Keeps login tokens out of logs and error reports.
class SecretMask {
public:
    // The text with every token value replaced by "***": the given secret wherever it occurs (as it is
    // and percent-escaped), the values of query and form fields whose name has "token" in it, and the
    // text, number and word values (not null, true or false) of JSON members whose name has "token" in it.
    // Every secret Remember() was told of is masked too.
    static std::string Mask(std::string_view text, std::string_view secret);
    // A secret of this run that no log may show wherever it turns up, though no call sends it (the token
    // the device stores, before the session holds it).
    static void Remember(std::string_view secret);
    // The address without its query fields named "token" (the "?" goes too when no field is left).
    static std::string StripTokenFromUrl(std::string_view url);
};

} // namespace Quorvela
