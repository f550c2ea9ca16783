#pragma once
#include "platform/engine/Json.h"

#include <string>

namespace platform {

// The file the local analytics services write to: "analytics.jsonl" in the data folder, one JSON object
// a line, appended. A machine without the services keeps what would have been sent here, so a run can be
// checked afterwards. Failures to write are logged once per run and otherwise ignored: analytics must
// never stop the game.
class AnalyticsLogFile {
public:
    static constexpr char FILE_NAME[] = "analytics.jsonl";

    // Appends the entry with "service" set first; safe to call from any thread.
    static void Append(const std::string& service, const Json& entry);
};

} // namespace platform
