// Requests per second of CurlHttpClient against the local game server, with 1, 8 and 64 requests in
// flight. The server runs in this process on a thread of its own, serving the sample world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/engine/Log.h"
#include "platform/net/CurlHttpClient.h"

namespace {

using Quorvela::DevServer::DevServer;

class LocalServer {
public:
    LocalServer() {
        // One log line per request would measure the terminal.
        platform::Log::SetSink([](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error)
                std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
        });
        Quorvela::DevServer::ServerOptions options;
        options.world = WorldDir();
        options.content = options.world / "content";
        std::string error;
        server_ = DevServer::Create(options, error);
        if (!server_) {
            std::fprintf(stderr, "devserver did not start: %s\n", error.c_str());
            return;
        }
        thread_ = std::thread([this] { server_->Run(false); });
    }
    ~LocalServer() {
        if (!server_)
            return;
        server_->Stop();
        thread_.join();
    }
    bool Running() const { return server_ != nullptr; }
    unsigned short Port() const { return server_->Port(); }

    static LocalServer& Instance() {
        static LocalServer server;
        return server;
    }

private:
    static std::filesystem::path WorldDir() {
        // bench/http_client.cpp lies beside devserver/ in the source tree.
        return std::filesystem::path(__FILE__).parent_path().parent_path() / "devserver" / "world";
    }

    std::unique_ptr<DevServer> server_;
    std::thread thread_;
};

void BM_CurlRequestsInFlight(benchmark::State& state) {
    LocalServer& server = LocalServer::Instance();
    if (!server.Running()) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    const auto inFlight = static_cast<std::size_t>(state.range(0));
    platform::CurlHttpClient client;
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/v1/public/connect";
    request.fields = {{"tut_version", "2"}, {"token", "d0d0c1ab-0000-4000-8000-000000000001"}};

    std::size_t completed = 0;
    std::size_t failed = 0;
    auto onReply = [&](const platform::HttpResponse& reply) {
        ++completed;
        if (!reply.Succeeded())
            ++failed;
    };

    // Each iteration refills to `inFlight` requests and waits until at least one more has finished; one
    // poll may finish several, so the figure counts finished requests, not iterations.
    for (auto _ : state) {
        while (client.InFlight() < inFlight)
            client.Send(request, onReply);
        const std::size_t before = completed;
        while (completed == before) {
            client.WaitForActivity(std::chrono::milliseconds(5));
            client.Poll();
        }
    }
    const std::size_t timed = completed;
    // Timing stopped with the loop; the requests still under way are only drained.
    while (client.InFlight() > 0) {
        client.WaitForActivity(std::chrono::milliseconds(5));
        client.Poll();
    }
    if (failed > 0)
        state.SkipWithError("some requests failed");
    state.SetItemsProcessed(static_cast<std::int64_t>(timed));
    state.counters["in_flight"] = static_cast<double>(inFlight);
}

BENCHMARK(BM_CurlRequestsInFlight)->Arg(1)->Arg(8)->Arg(64)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
