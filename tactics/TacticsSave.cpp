#include "tactics/TacticsSave.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"

namespace Quorvela {

void TacticsSave::Save(const std::string& value, const std::string& shown, platform::Weak<void> owner,
                       PutBack putBack) {
    owner_ = std::move(owner);
    putBack_ = std::move(putBack);
    if (underWay_) {
        waiting_ = value;
        return;
    }
    taken_ = shown;
    Send(value);
}

void TacticsSave::Send(const std::string& value) {
    underWay_ = true;
    // The owner outlives this object's use (it holds it), so the callbacks may capture `this`.
    APICallManager::Instance().Post(
        platform::HttpFields{{field_, value}}, endpoint_,
        APICallManager::SuccessCallback(owner_,
                                        [this, value](const platform::Json& reply) {
                                            const bool refused =
                                                !reply.is_object() || JsonRead::Present(reply, "error");
                                            Ended(!refused, value);
                                        }),
        APICallManager::FailCallback(owner_, [this, value](const std::string&) { Ended(false, value); }));
}

void TacticsSave::Ended(bool taken, const std::string& value) {
    underWay_ = false;
    if (taken)
        taken_ = value;
    if (waiting_) {
        // A newer tap supersedes what this reply says.
        const std::string next = std::move(*waiting_);
        waiting_.reset();
        if (next != taken_) {
            Send(next);
            return;
        }
    }
    if (!taken && putBack_)
        putBack_(taken_);
}

} // namespace Quorvela
