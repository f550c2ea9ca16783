/*
 * Takes a request through a fixed chain: a handler or the world writes the reply, the watches see
 * it, the stamps change it, and the credits are set last. That order makes the club's balance win
 * over whatever a handler or stamp wrote in the same place. Both rewriting steps leave a reply
 * alone unless it is JSON and the request carries a usable token.
 */
#include "devserver/ApiRouter.h"

#include "platform/engine/JsonParse.h"

namespace Quorvela::DevServer {

void ApiRouter::Register(std::string endpoint, ApiHandler handler) {
    handlers_[std::move(endpoint)] = std::move(handler);
}

Reply ApiRouter::Handle(const ApiRequest& request) const {
    Reply reply = Dispatch(request);
    for (const auto& watch : watches_)
        watch(request, reply);
    RunStamps(request, reply);
    StampCredits(request, reply);
    return reply;
}

void ApiRouter::RunStamps(const ApiRequest& request, Reply& reply) const {
    if (stamps_.empty() || reply.contentType != "application/json")
        return;
    const auto token = request.Field("token");
    if (!token || token->empty() || token->size() > kMaxTokenLength)
        return;
    std::optional<platform::Json> body;
    bool changed = false;
    // Needles are searched in the text as the handler wrote it, while the stamps share one parsed
    // body. A later stamp therefore sees earlier changes, but a needle that only an earlier stamp
    // added does not trigger it.
    for (const auto& [needle, stamp] : stamps_) {
        if (reply.body.find(needle) == std::string::npos)
            continue;
        if (!body)
            body = platform::ParseJson(reply.body, false);
        if (body->is_object() && stamp(*token, *body))
            changed = true;
    }
    // Written back only after a change, so other replies keep their exact text.
    if (changed)
        reply.body = body->dump();
}

void ApiRouter::StampCredits(const ApiRequest& request, Reply& reply) const {
    if (!balance_ || reply.contentType != "application/json" ||
        reply.body.find("\"credits\"") == std::string::npos)
        return;
    const auto token = request.Field("token");
    if (!token || token->empty() || token->size() > kMaxTokenLength)
        return;
    const auto credits = balance_(*token);
    if (!credits)
        return;
    platform::Json body = platform::ParseJson(reply.body, false);
    if (!body.is_object())
        return;
    bool stamped = false;
    // Checks each level before opening it, so a reply whose "user" is null, or has no credits,
    // stays as it is.
    auto stamp = [&](platform::Json& holder) {
        if (!holder.is_object() || !holder.contains("user") || !holder["user"].is_object() ||
            !holder["user"].contains("credits"))
            return;
        holder["user"]["credits"] = *credits;
        stamped = true;
    };
    stamp(body);
    if (body.contains("data"))
        stamp(body["data"]);
    if (stamped)
        reply.body = body.dump();
}

Reply ApiRouter::Dispatch(const ApiRequest& request) const {
    // Tokens are remembered per user: one of any length would let a request grow the server at will.
    if (auto token = request.Field("token"); token && token->size() > kMaxTokenLength)
        return Reply::ApiError(200, "invalid_token");
    if (auto handler = handlers_.find(request.endpoint); handler != handlers_.end())
        return handler->second(request);
    return WorldReply(request);
}

Reply ApiRouter::WorldReply(const ApiRequest& request) const {
    const World::Found found = world_.Find(request);
    // The two 404 errors tell apart an endpoint the world knows but has no fitting reply for, and
    // one it does not know at all.
    if (found.reply)
        return Reply::FromJson(*found.reply);
    if (found.endpointKnown)
        return Reply::ApiError(404, "no_reply_for_request");
    return Reply::ApiError(404, "unknown_endpoint");
}

} // namespace Quorvela::DevServer
