/*
 * Test helpers that raise callbacks through the shared event and list the recorded events.
 */
#include "platform/services/FakeAttributionService.h"

namespace platform {

void FakeAttributionService::Raise(const std::string& method, const std::string& argument) const {
    // A copy, because a handler may request conversion data again and so grow the vector. Without
    // any request the receiver name is empty.
    const std::string receiver = conversionReceivers.empty() ? std::string() : conversionReceivers.back();
    Callbacks().Invoke(receiver, method, argument);
}

std::vector<std::string> FakeAttributionService::EventNames() const {
    std::vector<std::string> names;
    for (const auto& [name, values] : events)
        names.push_back(name);
    return names;
}

} // namespace platform
