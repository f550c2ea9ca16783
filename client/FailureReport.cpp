/*
 * Turns a failed call into the form fields of an error report. The address, trace, error message
 * and reply text pass through the token mask, while the reply headers are limited to a fixed list
 * of names.
 */
#include "client/FailureReport.h"

#include "core/SecretMask.h"
#include "platform/engine/Json.h"

namespace Quorvela {

platform::HttpFields FailureReport::Fields(const Failure& failure) {
    auto masked = [&](std::string_view text) { return SecretMask::Mask(text, failure.loginToken); };
    const auto& request = failure.request;
    platform::HttpFields fields;
    fields.emplace_back("url", masked(SecretMask::StripTokenFromUrl(request.url())));
    fields.emplace_back("uuid", failure.errorId);
    fields.emplace_back("time_utc", failure.timeUtc);
    // Without an exception both fields are left out, not sent empty.
    if (failure.error) {
        fields.emplace_back("stack", masked(APICallManager::FailureTrace(failure.error)));
        fields.emplace_back("error_message", masked(APICallManager::FailureMessage(failure.error)));
    }
    fields.emplace_back("data", masked(request.text()));
    fields.emplace_back("type", APICallManager::ErrorTypeName(failure.type));
    // The header text is built before its field is appended, so a throw leaves the list as it was
    // and the fields below still follow.
    try {
        fields.emplace_back("headers", ReportedHeaders(request.reply));
    } catch (const std::exception&) {
        // Unreadable headers only drop their own field.
    }
    fields.emplace_back("code", std::to_string(request.code));
    fields.emplace_back("user_id", failure.userId);
    fields.emplace_back("club_id", std::to_string(failure.clubId));
    return fields;
}

const std::vector<std::string_view>& FailureReport::ReportedHeaderNames() {
    static const std::vector<std::string_view> names = {"Content-Type", "Content-Length", "Content-Encoding",
                                                        "Date",         "Server",         "Cache-Control",
                                                        "Retry-After",  "X-Request-Id"};
    return names;
}

std::string FailureReport::ReportedHeaders(const platform::HttpResponse& reply) {
    platform::Json headers = platform::Json::object();
    // A listed header the reply lacks gets no entry, so a reply with none of them is reported as
    // an empty object.
    for (std::string_view name : ReportedHeaderNames())
        if (auto value = reply.Header(name))
            headers[std::string(name)] = *value;
    return headers.dump();
}

} // namespace Quorvela
