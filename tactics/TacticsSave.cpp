/*
 * Posts tactics settings one request at a time and brings the control back in line when a save
 * fails. Save and SaveForm both go through Start, which either sends the body or parks it while a
 * request is under way. Each reply ends in Ended, which sends the parked body or reports the
 * failure through the callbacks. The shared state also records the last body known to be on the
 * server.
 */
#include "tactics/TacticsSave.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "ui/navigation/PageManager.h"

namespace Quorvela {

void TacticsSave::Save(const std::string& value, const std::string& shown, platform::Weak<void> owner,
                       PutBack putBack) {
    Start(
        Body{endpoint_, {{field_, value}}}, Body{endpoint_, {{field_, shown}}}, std::move(owner),
        [putBack = std::move(putBack)](const Body& taken) {
            // The body is empty when no accepted value is known, so the control is then left
            // alone.
            if (putBack && !taken.fields.empty())
                putBack(taken.fields.front().second);
        },
        [] {
            // The control sits on the tactics page, which loads every setting from the server.
            if (auto* pages = PageManager::Instance())
                pages->ReloadPageAndSlide();
        });
}

void TacticsSave::SaveForm(Body body, platform::Weak<void> owner, std::function<void()> reload) {
    // With no shown value to restore, a refusal and an unknown outcome both lead to the same
    // reload.
    Start(
        std::move(body), std::nullopt, std::move(owner),
        [reload](const Body&) {
            if (reload)
                reload();
        },
        reload);
}

void TacticsSave::Start(Body body, std::optional<Body> shown, platform::Weak<void> owner,
                        std::function<void(const Body& taken)> putBack, std::function<void()> reload) {
    state_->owner = std::move(owner);
    state_->putBack = std::move(putBack);
    state_->reload = std::move(reload);
    if (state_->underWay) {
        // Only the newest body waits: with B in flight, tapping C then D sends D and drops C. The
        // shown value is ignored here, as B's reply decides what the server holds.
        state_->waiting = std::move(body);
        return;
    }
    state_->taken = std::move(shown);
    Send(state_, body);
}

void TacticsSave::Send(const std::shared_ptr<State>& state, const Body& body) {
    state->underWay = true;
    // The callbacks hold the state by shared pointer, so it outlives this object until the reply
    // arrives.
    APICallManager::Instance().Post(
        platform::HttpFields(body.fields), body.endpoint,
        [state, body](const platform::Json& reply) {
            const bool refused = !reply.is_object() || JsonRead::Present(reply, "error");
            Ended(state, refused ? Outcome::Refused : Outcome::Taken, body);
        },
        [state, body](const std::string&) {
            Ended(state, APICallManager::FailedOutcomeUnknown() ? Outcome::Unknown : Outcome::Refused, body);
        });
}

void TacticsSave::Ended(const std::shared_ptr<State>& state, Outcome outcome, const Body& body) {
    state->underWay = false;
    const bool taken = outcome == Outcome::Taken;
    if (taken)
        state->taken = body;
    else if (outcome == Outcome::Unknown)
        // The server may hold this value or the one before it: neither is known until it is asked again.
        state->taken.reset();
    if (state->waiting) {
        // A newer tap supersedes what this reply says.
        Body next = std::move(*state->waiting);
        state->waiting.reset();
        // An unknown server value compares unequal to any body, so the waiting one is then sent.
        if (next != state->taken) {
            Send(state, next);
            return;
        }
    }
    // A dead owner stops only the callbacks; a waiting body has already been sent above.
    if (taken || !state->owner.Alive())
        return;
    if (outcome == Outcome::Unknown) {
        if (state->reload)
            state->reload();
    } else if (state->putBack) {
        state->putBack(state->taken.value_or(Body{}));
    }
}

} // namespace Quorvela
