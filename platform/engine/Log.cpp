/*
 * Passes each log line to a replaceable sink, or to the standard streams when none is set. One
 * mutex guards the sink slot. Write copies the sink under that mutex and calls the copy after
 * letting go, so a sink can call back into Log without deadlocking on it.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, text);
        return;
    }
    WriteDefault(level, text);
}

void Log::WriteDefault(LogLevel level, std::string_view text) {
    FILE* out = (level == LogLevel::Error || level == LogLevel::Warning) ? stderr : stdout;
    // The precision bounds the text, since a string_view need not end in a zero byte.
    std::fprintf(out, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

} // namespace platform
