#include "model/RecordParsing.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "platform/engine/Log.h"

#include <string>

namespace Quorvela {

// The failure's description stands where a managed runtime would print its stack trace.
void RecordParsing::Report(std::string_view logText, ParseFailureLog log, const std::exception& failure) {
    switch (log) {
    case ParseFailureLog::DeviceLog:
        if (Config::DEBUG())
            platform::Log::Error(std::string(logText) + failure.what());
        break;
    case ParseFailureLog::DebugLog:
        DebugLog::LogError(std::string(logText) + failure.what());
        break;
    case ParseFailureLog::Silent:
        break;
    }
}

} // namespace Quorvela
