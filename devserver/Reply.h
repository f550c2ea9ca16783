#pragma once
#include <chrono>
#include <string>

#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

// What the server answers to one HTTP request.
struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    // Held back this long before it is written (slow-server tests).
    std::chrono::milliseconds delay{0};
    // Only part of the body is written and the connection is closed (cut-off tests).
    bool cutShort = false;
    // Nothing is written: the request is read and the connection closed (dead-connection tests).
    bool closeUnanswered = false;
    // A planned answer only: the world carries the call out as usual, then its reply is lost (the
    // connection is closed unanswered), as when a network drops a reply on its way back.
    bool loseAfterCarryingOut = false;
    // A planned answer only: the world carries the call out as usual, then this reply goes out in place of
    // the world's, as a gateway's error page does when the server behind it did the work.
    bool answerAfterCarryingOut = false;

    static Reply FromJson(const platform::Json& json, int status = 200) {
        return Reply{status, "application/json", json.dump(), {}, false};
    }
    // The game API's failure shape: {"data": null, "error": key}.
    static Reply ApiError(int status, const std::string& errorKey) {
        return FromJson(platform::Json{{"data", nullptr}, {"error", errorKey}}, status);
    }
    static Reply Text(int status, std::string text, std::string contentType = "text/plain; charset=utf-8") {
        return Reply{status, std::move(contentType), std::move(text), {}, false};
    }
};

} // namespace Quorvela::DevServer
