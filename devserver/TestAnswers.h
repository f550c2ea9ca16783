#pragma once
#include <map>
#include <optional>
#include <string>

#include "devserver/ApiRequest.h"
#include "devserver/Reply.h"

namespace Quorvela::DevServer {

// Answers that a test plans for game-API endpoints (only with --test-routes): the next calls of an
// endpoint get the planned reply (a chosen status, a broken body, a cut-off connection) instead of the
// world's. Used from the server's one thread.
class TestAnswers {
public:
    // Plans the reply for the next `times` calls of the endpoint (0 or less: until cleared), replacing any
    // earlier plan for it.
    void Plan(std::string endpoint, Reply reply, int times);
    // The planned reply for a call of the endpoint, used up by this call; nothing when none is planned.
    std::optional<Reply> Take(const std::string& endpoint);
    void Clear() { planned_.clear(); }

    // "POST /test/answer" with a JSON object: "endpoint" (text, required), "status" (200 to 599, default
    // 200), the body as "json" (any JSON value, sent as "application/json") or "body" (text, sent with
    // "content_type", default "text/plain; charset=utf-8"), "times" (default 1), "cut" (announce the
    // whole body, send half and close), "drop" (read the request and close without answering) and "lose"
    // (carry the call out as usual, then close without answering) or "carry_out" (carry the call out as
    // usual, then answer with the planned status and body).
    Reply Control(const ApiRequest& request);

private:
    struct Planned {
        Reply reply;
        int left; // 0 or less: until cleared
    };
    std::map<std::string, Planned> planned_;
};

} // namespace Quorvela::DevServer
