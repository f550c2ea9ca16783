#pragma once
#include "platform/engine/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvela {

class LiveMatch;

// Turns a reply's "live_matches" array into the session's list of running live matches. The records
// belong to the data model, which the application core cannot see, so the program installs the model's
// list factory here at start-up.
class LiveMatchList {
public:
    using Parser = std::function<std::vector<std::shared_ptr<LiveMatch>>(const platform::Json&)>;

    static void Install(Parser parser);
    static bool Installed();
    // The parsed list; nothing (and an error line) when no parser is installed. What the parser throws
    // reaches the caller.
    static std::optional<std::vector<std::shared_ptr<LiveMatch>>> FromToken(const platform::Json& token);
};

} // namespace Quorvela
