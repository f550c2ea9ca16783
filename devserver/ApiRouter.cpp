#include "devserver/ApiRouter.h"

namespace Quorvela::DevServer {

void ApiRouter::Register(std::string endpoint, ApiHandler handler) {
    handlers_[std::move(endpoint)] = std::move(handler);
}

Reply ApiRouter::Handle(const ApiRequest& request) const {
    // Tokens are remembered per user: one of any length would let a request grow the server at will.
    if (auto token = request.Field("token"); token && token->size() > kMaxTokenLength)
        return Reply::ApiError(200, "invalid_token");
    if (auto handler = handlers_.find(request.endpoint); handler != handlers_.end())
        return handler->second(request);
    return WorldReply(request);
}

Reply ApiRouter::WorldReply(const ApiRequest& request) const {
    const World::Found found = world_.Find(request);
    if (found.reply)
        return Reply::FromJson(*found.reply);
    if (found.endpointKnown)
        return Reply::ApiError(404, "no_reply_for_request");
    return Reply::ApiError(404, "unknown_endpoint");
}

} // namespace Quorvela::DevServer
