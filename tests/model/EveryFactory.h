#pragma once
#include "platform/engine/Json.h"

namespace model_test {

// Hands one JSON value to every factory of the data model, directly and where the records nest it
// ("kit", "skills", "appearance", "items" ...), then asks every derived member of what came back.
// Guarded factories must not throw at all; unguarded ones may throw ParseError, which their callers
// handle, and nothing else. Any other exception escapes to the caller as a fault.
void FeedEveryFactory(const platform::Json& value);

} // namespace model_test
