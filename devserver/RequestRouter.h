#pragma once
#include <functional>
#include <optional>
#include <string>

#include "devserver/ApiRequest.h"
#include "devserver/ApiRouter.h"
#include "devserver/ContentFiles.h"
#include "devserver/Reply.h"
#include "devserver/TestAnswers.h"

namespace Quorvela::DevServer {

// One HTTP request as it arrived.
struct HttpExchange {
    std::string method;
    std::string target; // path and query, still escaped
    std::string contentType;
    std::string body;
};

// Sorts requests to the game API ("/api/v1/..."), the content files ("/content/..."), the connectivity
// probe and, when enabled, the test routes ("/test/..."), and writes one log line per request.
class RequestRouter {
public:
    static constexpr const char* kApiPrefix = "/api/v1/";
    static constexpr const char* kContentPrefix = "/content/";
    static constexpr const char* kTestPrefix = "/test/";
    // The connectivity probe's address: an empty 204 reply.
    static constexpr const char* kProbePath = "/generate_204";

    // With test routes, answers planned by tests come before the game API's own (when given).
    RequestRouter(const ApiRouter& api, const ContentFiles& content, bool testRoutes,
                  TestAnswers* answers = nullptr)
        : api_(api), content_(content), testRoutes_(testRoutes), answers_(answers) {}

    Reply Handle(const HttpExchange& exchange) const;
    // What "/test/feed/cut" runs: cuts every open live-match feed connection, returns how many.
    void SetFeedCut(std::function<std::size_t()> cut) { cutFeeds_ = std::move(cut); }

    // The game-API call in a request, or a reply that refuses it (a JSON body that is no object).
    static std::optional<ApiRequest> ParseApiRequest(const HttpExchange& exchange, std::string_view endpoint,
                                                     Reply& refusal);

private:
    Reply HandleTest(const HttpExchange& exchange, std::string_view route, const ApiRequest& request) const;

    const ApiRouter& api_;
    const ContentFiles& content_;
    bool testRoutes_;
    TestAnswers* answers_;
    std::function<std::size_t()> cutFeeds_;
};

} // namespace Quorvela::DevServer
