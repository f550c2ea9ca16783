// Requests per second of CurlHttpClient against the local game server, with 1, 8 and 64 requests in
// flight. The server runs in this process on a thread of its own, serving the sample world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "devserver/DevServer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/net/CurlHttpClient.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWorld.h"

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
    static std::filesystem::path WorldDir() { return testing_support::DevServerWorldDir(); }

    std::unique_ptr<DevServer> server_;
    std::thread thread_;
};

void RequestsInFlight(benchmark::State& state, const std::string& endpoint) {
    LocalServer& server = LocalServer::Instance();
    if (!server.Running()) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    const auto inFlight = static_cast<std::size_t>(state.range(0));
    platform::CurlHttpClient client;
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/v1/" + endpoint;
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

void BM_CurlRequestsInFlight(benchmark::State& state) {
    RequestsInFlight(state, "public/connect");
}
BENCHMARK(BM_CurlRequestsInFlight)->Arg(1)->Arg(8)->Arg(64)->UseRealTime()->MinTime(2.0);

// A reply the server answers as stored, unchanged.
void BM_CurlStoredRepliesInFlight(benchmark::State& state) {
    RequestsInFlight(state, "club/get-match-cards");
}
BENCHMARK(BM_CurlStoredRepliesInFlight)->Arg(8)->UseRealTime()->MinTime(2.0);

// Sends from inside a frame's task step, as the game's requests are sent, and notes the frames.
platform::Task RequestAndWait(platform::HttpRequest request, const std::int64_t& frame, std::int64_t& sentAt,
                              std::int64_t& handledAt, bool& failed) {
    co_await platform::NextFrame();
    sentAt = frame;
    auto reply = std::make_shared<std::optional<bool>>();
    platform::HttpClient::Installed()->Send(
        std::move(request), [reply](const platform::HttpResponse& r) { *reply = r.Succeeded(); });
    const platform::Until back([reply] { return reply->has_value(); });
    co_await back;
    failed = failed || !**reply;
    handledAt = frame;
}

// Frames from the one in which a task sends "public/connect" to the one in which it goes on with the
// reply, through the engine's loop. Between frames the loop rests as at its frame rate (here 20 ms, far
// longer than the loopback reply takes), so the figure counts frames, not the server's speed. With
// fresh:1 each request opens its own connection, as the game's "public/connect" does.
void BM_FramesPerLoopbackRequest(benchmark::State& state) {
    LocalServer& server = LocalServer::Instance();
    if (!server.Running()) {
        state.SkipWithError("the local game server did not start");
        return;
    }
    testing_support::TestWorld world;
    platform::HttpClient::Install(std::make_shared<platform::CurlHttpClient>());
    platform::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/v1/public/connect";
    request.fields = {{"tut_version", "2"}, {"token", "d0d0c1ab-0000-4000-8000-000000000001"}};
    request.freshConnection = state.range(0) == 1;
    std::int64_t frame = 0;
    std::int64_t waited = 0;
    std::int64_t requests = 0;
    bool failed = false;
    for (auto _ : state) {
        std::int64_t sentAt = -1;
        std::int64_t handledAt = -1;
        world.Engine().StartTask(RequestAndWait(request, frame, sentAt, handledAt, failed));
        while (handledAt < 0) {
            ++frame;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        waited += handledAt - sentAt;
        ++requests;
    }
    platform::HttpClient::Install(nullptr);
    if (failed)
        state.SkipWithError("some requests failed");
    state.counters["frames_after_send"] = static_cast<double>(waited) / static_cast<double>(requests);
}
BENCHMARK(BM_FramesPerLoopbackRequest)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
