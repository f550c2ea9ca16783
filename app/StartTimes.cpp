#include "app/StartTimes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace Quorvela {
namespace {
double MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Taken before any constructor of a linked library or of ours runs, so their work counts too; a plain
// call into the C library, as none of the libraries is set up yet.
double programStart = 0;
void StampProgramStart() {
    programStart = MonotonicMilliseconds();
}
[[gnu::used, gnu::section(".preinit_array")]] void (*kStampAtStart)() = &StampProgramStart;

void Report(std::string_view what) {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", StartTimes::MillisecondsSinceStart());
    platform::Log::Info("timing: " + std::string(what) + " at " + ms + " ms");
}

// Passes everything through; only the timing of the first "public/connect" is its own.
class ConnectTimer : public platform::HttpClient {
public:
    explicit ConnectTimer(std::shared_ptr<platform::HttpClient> inner) : inner_(std::move(inner)) {}

    platform::HttpRequestId Send(platform::HttpRequest request, platform::HttpCallback callback) override {
        if (reported_ || !EndsWith(request.url, "public/connect"))
            return inner_->Send(std::move(request), std::move(callback));
        reported_ = true;
        Report("\"public/connect\" sent");
        return inner_->Send(std::move(request), [callback = std::move(callback)](const auto& response) {
            if (callback)
                callback(response);
            Report("\"public/connect\" reply handled");
        });
    }
    void Cancel(platform::HttpRequestId id) override { inner_->Cancel(id); }
    void Poll() override { inner_->Poll(); }
    std::size_t InFlight() const override { return inner_->InFlight(); }

private:
    static bool EndsWith(std::string_view text, std::string_view end) {
        return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
    }
    std::shared_ptr<platform::HttpClient> inner_;
    bool reported_ = false;
};
} // namespace

double StartTimes::MillisecondsSinceStart() {
    return MonotonicMilliseconds() - programStart;
}

void StartTimes::ReportFirstFrame(platform::Engine& engine) {
    // Removed by its own first run; the engine copies its hooks before running them.
    auto id = std::make_shared<platform::Engine::HookId>();
    *id = engine.AddFrameHook(platform::FramePhase::Render, [&engine, id] {
        Report("first frame presented");
        engine.RemoveFrameHook(*id);
    });
}

std::shared_ptr<platform::HttpClient>
StartTimes::ReportConnect(std::shared_ptr<platform::HttpClient> client) {
    return std::make_shared<ConnectTimer>(std::move(client));
}

} // namespace Quorvela
