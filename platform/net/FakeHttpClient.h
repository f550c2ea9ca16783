#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

// HttpClient for unit tests: answers from a route table by method and path, records every request and
// delivers replies only from Poll(), like the real client.
class FakeHttpClient final : public HttpClient {
public:
    // What a route answers. A transport error other than None delivers no status.
    struct Reply {
        int status = 200;
        std::string body;
        HttpFields headers;
        // Number of Poll() calls that pass before the reply is delivered (0: the next Poll).
        int delayPolls = 0;
        HttpTransportError error = HttpTransportError::None;
        std::string errorMessage;

        static Reply With(int status, std::string body = {}, int delayPolls = 0) {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            reply.delayPolls = delayPolls;
            return reply;
        }
        static Reply Failure(HttpTransportError error, std::string message = {}) {
            Reply reply;
            reply.error = error;
            reply.errorMessage = std::move(message);
            return reply;
        }
    };
    using Handler = std::function<Reply(const HttpRequest&)>;

    struct Recorded {
        HttpRequestId id;
        HttpRequest request;
        // The address the real client would request (with the query string for GET and DELETE).
        std::string address;
        std::string path;
    };

    // The path is the url's path without the query, e.g. "/api/v1/public/connect". A later route for
    // the same method and path replaces the earlier one.
    void Route(HttpMethod method, std::string path, Handler handler);
    void Route(HttpMethod method, std::string path, Reply reply);
    void ClearRoutes();

    HttpRequestId Send(HttpRequest request, HttpCallback callback) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }

    // Polls until nothing is in flight or the number of polls is reached; returns the polls made.
    int PollUntilIdle(int maxPolls = 1000);

    const std::vector<Recorded>& Requests() const { return requests_; }
    std::vector<Recorded> RequestsTo(const std::string& path) const;
    void ClearRequests() { requests_.clear(); }

    // The value of the first field of that name, if any.
    static std::optional<std::string> Field(const HttpRequest& request, const std::string& name);

private:
    struct Pending {
        HttpRequestId id;
        int pollsLeft;
        HttpResponse response;
        HttpCallback callback;
    };

    std::map<std::pair<HttpMethod, std::string>, Handler> routes_;
    std::vector<Recorded> requests_;
    std::deque<Pending> pending_;
    HttpRequestId lastId_ = 0;
};

} // namespace platform
