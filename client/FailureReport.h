#pragma once
#include "core/APICallManager.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// What the server's error log ("public/log-error") is told about a failed call: values in, the form's
// fields out, with the login token masked out of every text that could carry it. The application
// object decides whether to send it (a loaded club) and sends it.
class FailureReport {
public:
    struct Failure {
        std::string errorId;
        APICallManager::ErrorType type;
        const APICallManager::Request& request;
        std::exception_ptr error;
        std::string timeUtc;
        std::string userId;
        std::int64_t clubId = 0;
        // Masked wherever it appears.
        std::string loginToken;
    };
    // url, uuid, time_utc, stack and error_message (when there is an error), data, type, headers (left
    // out when unreadable), code, user_id, club_id: in that order.
    static platform::HttpFields Fields(const Failure& failure);

    // The reply headers a report carries (compared without regard to case); cookies and other headers
    // stay out of it.
    static const std::vector<std::string_view>& ReportedHeaderNames();
    static std::string ReportedHeaders(const platform::HttpResponse& reply);
};

} // namespace Quorvela
