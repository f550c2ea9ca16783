/*
 * Answers requests from routes_ without a network. Send records the request, runs the matching
 * handler at once and stores the finished response in pending_; Poll counts down the delays and
 * runs the callbacks. Tests set the routes before sending, since a later route does not change a
 * reply already pending.
 */
#include "platform/net/FakeHttpClient.h"

#include <algorithm>

#include "platform/net/UrlEncoding.h"

namespace platform {

void FakeHttpClient::Route(HttpMethod method, std::string path, Handler handler) {
    routes_[{method, std::move(path)}] = std::move(handler);
}

void FakeHttpClient::Route(HttpMethod method, std::string path, Reply reply) {
    // The handler keeps its own reply and returns a copy each time, so one route can answer any
    // number of requests.
    Route(method, std::move(path), [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void FakeHttpClient::ClearRoutes() {
    routes_.clear();
}

HttpRequestId FakeHttpClient::Send(HttpRequest request, HttpCallback callback) {
    const HttpRequestId id = ++lastId_;
    std::string path = UrlPath(request.url);
    // Recorded before the handler runs, so requests without a route are listed too.
    requests_.push_back({id, request, RequestAddress(request), path});

    Reply reply;
    if (auto route = routes_.find({request.method, path}); route != routes_.end()) {
        reply = route->second(request);
    } else {
        // A missing route is an ordinary 404 reply, not a transport error, and its body names the
        // method and path that were asked for.
        reply.status = 404;
        reply.body =
            std::string("FakeHttpClient: no route for ") + HttpMethodName(request.method) + " " + path;
    }

    HttpResponse response;
    response.error = reply.error;
    if (reply.error == HttpTransportError::None) {
        response.status = reply.status;
        response.statusLine = "HTTP/1.1 " + std::to_string(reply.status);
        if (const std::string phrase = HttpReasonPhrase(reply.status); !phrase.empty())
            response.statusLine += " " + phrase;
        response.headers = std::move(reply.headers);
        response.body = std::move(reply.body);
    } else {
        response.errorMessage =
            reply.errorMessage.empty() ? HttpTransportErrorName(reply.error) : std::move(reply.errorMessage);
    }
    // Negative delays count as 0. With a delay of 2, the first two polls lower it to 1 and 0, and
    // the third delivers.
    pending_.push_back({id, std::max(0, reply.delayPolls), std::move(response), std::move(callback)});
    return id;
}

void FakeHttpClient::Cancel(HttpRequestId id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void FakeHttpClient::Poll() {
    // Only what was pending when the poll began is considered; requests sent by callbacks wait.
    std::vector<HttpRequestId> due;
    for (auto& pending : pending_) {
        if (pending.pollsLeft == 0)
            due.push_back(pending.id);
        else
            --pending.pollsLeft;
    }
    for (HttpRequestId id : due) {
        auto it =
            std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
        if (it == pending_.end())
            continue; // cancelled by an earlier callback
        // Moved out and erased first, so the callback can alter pending_ freely.
        Pending ready = std::move(*it);
        pending_.erase(it);
        if (ready.callback)
            ready.callback(ready.response);
    }
}

int FakeHttpClient::PollUntilIdle(int maxPolls) {
    int polls = 0;
    // Callbacks that send again keep the loop going; maxPolls ends such a chain, and requests may
    // then still be pending.
    while (!pending_.empty() && polls < maxPolls) {
        Poll();
        ++polls;
    }
    return polls;
}

std::vector<FakeHttpClient::Recorded> FakeHttpClient::RequestsTo(const std::string& path) const {
    std::vector<Recorded> result;
    for (const auto& recorded : requests_)
        if (recorded.path == path)
            result.push_back(recorded);
    return result;
}

std::optional<std::string> FakeHttpClient::Field(const HttpRequest& request, const std::string& name) {
    // A field that is present but empty returns an empty string, distinct from nullopt.
    for (const auto& [key, value] : request.fields)
        if (key == name)
            return value;
    return std::nullopt;
}

} // namespace platform
