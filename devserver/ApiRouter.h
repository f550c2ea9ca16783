#pragma once
#include <functional>
#include <map>
#include <string>

#include "devserver/ApiRequest.h"
#include "devserver/Reply.h"
#include "devserver/World.h"

namespace Quorvela::DevServer {

using ApiHandler = std::function<Reply(const ApiRequest&)>;

// Answers game-API calls: a handler registered for the endpoint, else the world's reply file, else 404.
// Features that need state register their endpoints here; everything else is a file of the world.
class ApiRouter {
public:
    // Longer "token" fields are refused before any handler sees them (the client's are 36 characters).
    static constexpr std::size_t kMaxTokenLength = 256;

    explicit ApiRouter(const World& world) : world_(world) {}

    // Replaces the world's reply for that endpoint, and any handler registered before.
    void Register(std::string endpoint, ApiHandler handler);
    bool HasHandler(const std::string& endpoint) const { return handlers_.contains(endpoint); }

    Reply Handle(const ApiRequest& request) const;
    // The world's reply for the request (what an endpoint without a handler answers).
    Reply WorldReply(const ApiRequest& request) const;

    const World& GetWorld() const { return world_; }

private:
    const World& world_;
    std::map<std::string, ApiHandler> handlers_;
};

} // namespace Quorvela::DevServer
