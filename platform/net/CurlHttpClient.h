#pragma once
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/net/HttpClient.h"

namespace platform {

struct CurlHttpClientSettings {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{60000};
    // Extra certificate authorities (a PEM file) trusted instead of the system's store; empty: the system's.
    std::string caFile;
    long maxRedirects = 8;
    // A reply body longer than this ends its transfer as a transport failure, so a hostile or broken
    // server cannot fill the memory.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
};

// HTTP client on libcurl's multi interface. It starts no threads: Send() and Poll() move every transfer on
// without blocking, and only Poll() runs the completions of finished ones. Not thread-safe: use it from one thread.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpClientSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Send(HttpRequest request, HttpCallback callback) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    std::size_t InFlight() const override {
        return transfers_.size() + finished_.size() + delivering_.size();
    }

    // Blocks until a transfer has something to do or the time passes. For tests, benchmarks and tools
    // that have no frame loop; never call it on the main thread of the game.
    void WaitForActivity(std::chrono::milliseconds atMost);

    const CurlHttpClientSettings& Settings() const { return settings_; }

private:
    struct Transfer;
    struct Finished {
        HttpRequestId id;
        HttpResponse response;
        HttpCallback callback;
    };

    void Fail(std::unique_ptr<Transfer> transfer, HttpTransportError error, std::string message);
    void Collect();

    CurlHttpClientSettings settings_;
    void* multi_ = nullptr;
    HttpRequestId lastId_ = 0;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    std::deque<Finished> finished_;   // done, delivered by the next Poll
    std::deque<Finished> delivering_; // being delivered by the running Poll
};

} // namespace platform
