#pragma once
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <optional>

namespace Quorvela {

// A parsed reply as the game-API client hands it on. It reads as a view (platform::JsonValue), straight
// from the reader's elements with no Json document built, or as a Json, built from the view the first
// time it is asked for. A callback that takes a view costs only the reading; one that takes a Json pays
// for the document as before.
//
// It lives for the call it is handed to: neither it nor its view may be kept (copy what is kept with
// JsonValue::ToJson). Use: success callbacks and the reply hook of APICallManager.
class ApiReply {
public:
    // A reply already held as Json, borrowed.
    ApiReply(const platform::Json& json) : view_(json), json_(&json) {} // NOLINT: a Json is a reply
    // A reply read as a view; its Json, once built, is kept in store.
    ApiReply(platform::JsonValue view, std::optional<platform::Json>& store) : view_(view), store_(&store) {}
    ApiReply(const ApiReply&) = delete;
    ApiReply& operator=(const ApiReply&) = delete;

    platform::JsonValue View() const { return view_; }
    const platform::Json& Json() const {
        if (json_ == nullptr) {
            if (!store_->has_value())
                store_->emplace(view_.ToJson());
            json_ = &**store_;
        }
        return *json_;
    }

    operator platform::JsonValue() const { return view_; }    // NOLINT: read where a view is asked for
    operator const platform::Json&() const { return Json(); } // NOLINT: read where a Json is asked for

private:
    platform::JsonValue view_;
    mutable const platform::Json* json_ = nullptr;
    std::optional<platform::Json>* store_ = nullptr;
};

} // namespace Quorvela
