#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/ApiRequest.h"
#include "devserver/Reply.h"
#include "devserver/World.h"
#include "platform/engine/Json.h"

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
    // The handler registered for the endpoint, or an empty one: for a part that answers on top of it.
    ApiHandler Handler(const std::string& endpoint) const {
        const auto it = handlers_.find(endpoint);
        return it == handlers_.end() ? ApiHandler() : it->second;
    }

    // The club's own credits for a login token, or none. Once set, every reply to that token that carries
    // "user"."credits" (at the top or inside "data") answers this balance: the club has one balance,
    // whichever file or handler wrote the reply.
    using Balance = std::function<std::optional<std::int64_t>(const std::string& token)>;
    void SetBalance(Balance balance) { balance_ = std::move(balance); }
    // A change to every JSON reply to a login token whose body holds `needle`, after its handler or world
    // file wrote it: a club's state that many replies carry answers the same whoever wrote the reply.
    // The stamp answers whether it changed the body.
    using Stamp = std::function<bool(const std::string& token, platform::Json& body)>;
    void AddStamp(std::string needle, Stamp stamp) {
        stamps_.emplace_back(std::move(needle), std::move(stamp));
    }

    // Told of every request and the reply its handler gave, before the stamps: for state that follows
    // what endpoints of other parts of the server did.
    using Watch = std::function<void(const ApiRequest& request, const Reply& reply)>;
    void AddWatch(Watch watch) { watches_.push_back(std::move(watch)); }

    Reply Handle(const ApiRequest& request) const;
    // The world's reply for the request (what an endpoint without a handler answers).
    Reply WorldReply(const ApiRequest& request) const;

    const World& GetWorld() const { return world_; }

private:
    const World& world_;
    std::map<std::string, ApiHandler> handlers_;
    Balance balance_;
    std::vector<std::pair<std::string, Stamp>> stamps_;
    std::vector<Watch> watches_;

    Reply Dispatch(const ApiRequest& request) const;
    void StampCredits(const ApiRequest& request, Reply& reply) const;
    void RunStamps(const ApiRequest& request, Reply& reply) const;
};

} // namespace Quorvela::DevServer
