#pragma once
#include <functional>
#include <string_view>

namespace platform {

// The game runs on one thread. The engine adopts the thread it is made on; the few entry points that
// another thread must never reach (sending a server request, the settings store's setters, raising
// analytics events) call Check. From another thread, Check hands the entry point's name to the handler
// tests install (which fails the test); without one it logs an error once per entry point and goes on.
// Before any engine exists every thread passes.
// Use: platform::MainThread::Check("Settings::SetInt"); as the first line of such an entry point.
class MainThread {
public:
    static void Adopt();
    // The calling thread is the adopted one, or none is adopted yet.
    static bool IsCurrent();
    static void Check(std::string_view entry);

    using Handler = std::function<void(std::string_view entry)>;
    // Replaces the handler of calls from another thread; empty restores the logging one.
    static void SetHandler(Handler handler);
};

} // namespace platform
