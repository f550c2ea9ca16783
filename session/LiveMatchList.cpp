/*
 * Holds one process-wide parser and passes each token to it; Install must run before FromToken can
 * return a list.
 */
#include "session/LiveMatchList.h"

#include "platform/engine/Log.h"
#include "platform/engine/Singletons.h"

namespace Quorvela {
namespace {
LiveMatchList::Parser& Slot() {
    static LiveMatchList::Parser parser;
    // Runs once, on the first Slot call. The registered callback empties the parser, after which
    // Installed returns false again.
    static const bool registered = [] {
        platform::Singletons::Register([] { Slot() = nullptr; });
        return true;
    }();
    (void)registered;
    return parser;
}
} // namespace

void LiveMatchList::Install(Parser parser) {
    Slot() = std::move(parser);
}

bool LiveMatchList::Installed() {
    return static_cast<bool>(Slot());
}

std::optional<std::vector<std::shared_ptr<LiveMatch>>> LiveMatchList::FromToken(const platform::Json& token) {
    if (!Slot()) {
        platform::Log::Error("live matches not read: no parser for them is installed");
        return std::nullopt;
    }
    return Slot()(token);
}

} // namespace Quorvela
