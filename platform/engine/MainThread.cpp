/*
 * Keeps the adopted thread's id in an atomic and compares callers against it. Check returns at
 * once on a match. Otherwise it looks up the handler and the names already logged under one mutex,
 * and calls the handler or writes the log line only after that lock is released.
 */
#include "platform/engine/MainThread.h"

#include "platform/engine/Log.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace platform {
namespace {
// Read from any thread; written by Adopt on the main thread.
std::atomic<std::thread::id> adopted{};

struct Violations {
    std::mutex mutex;
    MainThread::Handler handler;
    std::set<std::string, std::less<>> logged;
};

Violations& TheViolations() {
    // Never destroyed: a thread may still call in while the program's statics go.
    static auto* violations = new Violations;
    return *violations;
}
} // namespace

void MainThread::Adopt() {
    adopted.store(std::this_thread::get_id());
}

bool MainThread::IsCurrent() {
    const auto main = adopted.load();
    // A default-constructed id stands for no thread, so before Adopt every caller passes.
    return main == std::thread::id() || main == std::this_thread::get_id();
}

void MainThread::Check(std::string_view entry) {
    if (IsCurrent())
        return;
    auto& violations = TheViolations();
    Handler handler;
    {
        std::lock_guard lock(violations.mutex);
        handler = violations.handler;
        if (!handler) {
            // The insert reports false for a name already in the set, which ends a repeat
            // silently. Names reported to a handler are not recorded.
            if (!violations.logged.emplace(entry).second)
                return;
        }
    }
    if (handler) {
        handler(entry);
        return;
    }
    Log::Error(std::string(entry) + " called from a thread other than the main thread");
}

void MainThread::SetHandler(Handler handler) {
    auto& violations = TheViolations();
    std::lock_guard lock(violations.mutex);
    violations.handler = std::move(handler);
}

} // namespace platform
