#include "devserver/LoginEndpoints.h"

namespace Quorvela::DevServer {

void RegisterLoginEndpoints(ApiRouter& router, LoginState& state, UnixClock now) {
    router.Register("public/connect", [&router, &state, now = std::move(now)](const ApiRequest& request) {
        const auto token = request.Field("token");
        if (!token || token->empty())
            return Reply::ApiError(200, "missing_token");
        const World::Found found = router.GetWorld().Find(request);
        if (!found.reply)
            return router.WorldReply(request);
        platform::Json reply = *found.reply;
        if (!found.chosenByValue && reply.contains("data") && reply["data"].is_object() &&
            reply["data"].contains("user") && reply["data"]["user"].is_object()) {
            const LoginState::User& user = state.UserFor(*token, now());
            reply["data"]["user"]["id"] = user.id;
            reply["data"]["user"]["created"] = user.created;
        }
        return Reply::FromJson(reply);
    });
}

} // namespace Quorvela::DevServer
