#pragma once
#include "platform/engine/Json.h"

#include <string_view>

namespace platform {

// Text from outside (server replies, feed messages, push payloads, files in the data folder) nests no
// deeper than this. Deeper text is refused while it is read, so nothing recursive (copies, dumps, the
// record factories) ever meets it and no reply can exhaust the stack.
inline constexpr int kJsonDepthLimit = 256;

// Reads outside text as JSON. Text that is no JSON, or that nests deeper than kJsonDepthLimit, throws
// (a std::exception) when allowExceptions is set and otherwise answers a discarded value.
// Use: every parse of text that did not come from our own resources.
Json ParseJson(std::string_view text, bool allowExceptions = true);

} // namespace platform
