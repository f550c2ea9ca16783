/*
 * Each call builds one complete line of text first and only then takes the lock to append it, so
 * threads wait for each other only during the file access.
 */
#include "platform/services/AnalyticsLogFile.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

#include <fstream>
#include <mutex>

namespace platform {

void AnalyticsLogFile::Append(const std::string& service, const Json& entry) {
    static std::mutex mutex;
    static bool reported = false;
    // An entry that is not an object leaves a line with the service alone; an entry with its own
    // "service" key replaces the argument.
    Json line{{"service", service}};
    if (entry.is_object())
        for (const auto& [key, value] : entry.items())
            line[key] = value;
    // A text that is not UTF-8 must not make the write fail.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    // The lock also guards the reported flag below.
    std::lock_guard lock(mutex);
    const auto path = DataFolder::Resolve(FILE_NAME);
    bool written = false;
    if (path)
        written = AppendFile(*path, text);
    if (!written && !reported) {
        reported = true;
        Log::Warning(std::string("analytics events cannot be written to ") + FILE_NAME +
                     " in the data folder; they are dropped");
    }
}

} // namespace platform
