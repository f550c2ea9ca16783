#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The device log. Errors and warnings go to standard error, the rest to standard output.
// Tests can replace the sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Replaces the sink; an empty sink restores the default. Returns the previous one.
    static Sink SetSink(Sink sink);
    // What the default sink does, for a sink that reads the lines and passes them on.
    static void WriteDefault(LogLevel level, std::string_view text);
};

} // namespace platform
