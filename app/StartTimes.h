#pragma once
#include "platform/net/HttpClient.h"

#include <memory>

namespace platform {
class Engine;
}

namespace Quorvela {

// With --timings, the moments a start-up is measured by, logged once each in milliseconds since the
// program's own code first ran (the dynamic loader's few milliseconds come before that): the first frame
// presented, "public/connect" handed to the HTTP client, and its reply handled.
// Use: main() wraps the HTTP client it installs and hooks the engine it runs.
class StartTimes {
public:
    static double MillisecondsSinceStart();
    // Logs the first frame once every other drawing hook of that frame has run.
    static void ReportFirstFrame(platform::Engine& engine);
    // The client the game sends through, reporting the first "public/connect" it carries.
    static std::shared_ptr<platform::HttpClient> ReportConnect(std::shared_ptr<platform::HttpClient> client);
};

} // namespace Quorvela
