#include "tactics/TacticsSave.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"

namespace Quorvela {

void TacticsSave::Save(const std::string& value, const std::string& shown, platform::Weak<void> owner,
                       PutBack putBack) {
    Start(Body{endpoint_, {{field_, value}}}, Body{endpoint_, {{field_, shown}}}, std::move(owner),
          [putBack = std::move(putBack)](const Body& taken) {
              if (putBack && !taken.fields.empty())
                  putBack(taken.fields.front().second);
          });
}

void TacticsSave::SaveForm(Body body, platform::Weak<void> owner, std::function<void()> reload) {
    Start(std::move(body), std::nullopt, std::move(owner), [reload = std::move(reload)](const Body&) {
        if (reload)
            reload();
    });
}

void TacticsSave::Start(Body body, std::optional<Body> shown, platform::Weak<void> owner,
                        std::function<void(const Body& taken)> putBack) {
    state_->owner = std::move(owner);
    state_->putBack = std::move(putBack);
    if (state_->underWay) {
        state_->waiting = std::move(body);
        return;
    }
    state_->taken = std::move(shown);
    Send(state_, body);
}

void TacticsSave::Send(const std::shared_ptr<State>& state, const Body& body) {
    state->underWay = true;
    APICallManager::Instance().Post(
        platform::HttpFields(body.fields), body.endpoint,
        [state, body](const platform::Json& reply) {
            const bool refused = !reply.is_object() || JsonRead::Present(reply, "error");
            Ended(state, !refused, body);
        },
        [state, body](const std::string&) { Ended(state, false, body); });
}

void TacticsSave::Ended(const std::shared_ptr<State>& state, bool taken, const Body& body) {
    state->underWay = false;
    if (taken)
        state->taken = body;
    if (state->waiting) {
        // A newer tap supersedes what this reply says.
        Body next = std::move(*state->waiting);
        state->waiting.reset();
        if (next != state->taken) {
            Send(state, next);
            return;
        }
    }
    if (!taken && state->putBack && state->owner.Alive())
        state->putBack(state->taken.value_or(Body{}));
}

} // namespace Quorvela
