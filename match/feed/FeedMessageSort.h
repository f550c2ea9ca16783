#pragma once
#include <string_view>

namespace Quorvela::VornicConnection {

// What one text of the live-match feed is, found without building a document: the feed client sorts
// every incoming frame on the main thread, and a burst of minute texts must not cost a frame.
struct FeedMessageSort {
    // The text is one whole JSON value (strict grammar, valid UTF-8, nesting up to 256 levels) and that
    // value is an object. Anything else is dropped by the client.
    bool isObject = false;
    // The object has a top-level key of that name.
    bool hasSubscribed = false;
    bool hasUnsubscribed = false;
    // The object has a top-level key that makes a feed message, with a value (a minute, a half, a pause,
    // the end, a skip's refusal; a catch-up or the players online as an object), or a subscription's
    // answer whatever its value.
    // An object with none (only a message's companions, such as "data" or "club_id", or null values) is
    // no feed message and never queues.
    bool isFeedMessage = false;
    // The object has a top-level "match_end": the end of the match, which is never dropped.
    bool endsMatch = false;

    // Sorts one text. A top-level key written with escapes is unescaped before it is compared, so
    // "subscrib\u0065d" counts as "subscribed".
    static FeedMessageSort Of(std::string_view text);
};

} // namespace Quorvela::VornicConnection
