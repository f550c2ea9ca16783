/*
 * Runs the real server on its own thread and talks to it over loopback sockets. One test lets a
 * WebSocket client ask without reading until the server drops it; the other uses up the process's
 * file descriptors and checks that accepting pauses and recovers. Both learn what the server did
 * from its log warnings, which a sink gathers under a mutex and announces through a condition
 * variable.
 */
#include "devserver/DevServer.h"
#include "platform/engine/Log.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Quorvela::DevServer;

// The server's warnings, gathered from its own thread.
struct Warnings {
    // Guards lines, which the server's thread appends to while a test reads.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;

    // Takes the mutex itself, so it must not be called with the lock held. The waits below hold it
    // and therefore search the lines directly.
    std::size_t Count(const std::string& part) {
        std::lock_guard lock(mutex);
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

// A server on its own thread, its warnings gathered.
class RunningServer {
public:
    explicit RunningServer(ServerOptions options) {
        // Installed before the server is created, so warnings from its creation are gathered as
        // well.
        previous_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
            if (level != platform::LogLevel::Warning)
                return;
            std::lock_guard lock(warnings.mutex);
            warnings.lines.emplace_back(text);
            warnings.changed.notify_all();
        });
        options.world = testing_support::DevServerWorldDir();
        std::string error;
        server = DevServer::Create(options, error);
        // The non-fatal check is needed in a constructor, because GoogleTest's fatal ones return
        // from the function. On failure server stays null and no thread starts, so each test
        // asserts it before use.
        EXPECT_TRUE(server) << error;
        if (server)
            runner_ = std::thread([this] { server->Run(false); });
    }
    ~RunningServer() {
        // The order matters: the thread is stopped and joined first, then the earlier sink is put
        // back. The sink points into this object, so it must not remain in place once warnings is
        // destroyed.
        if (server) {
            server->Stop();
            runner_.join();
        }
        platform::Log::SetSink(previous_);
    }

    Warnings warnings;
    std::unique_ptr<DevServer> server;

private:
    std::thread runner_;
    platform::Log::Sink previous_;
};

// Returns a connected loopback socket that the caller closes, or -1 on failure.
int ConnectTo(unsigned short port) {
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (client >= 0 && ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        return -1;
    }
    return client;
}

// One masked client text frame (the mask is all zeros, which leaves the bytes as they are).
std::string TextFrame(const std::string& text) {
    // The first byte marks a final frame holding text.
    std::string frame = "\x81";
    if (text.size() < 126) {
        // The top bit says that a mask follows, the lower seven give the length. The 58-byte
        // subscription below becomes 0x80 | 58 = 0xBA.
        frame += static_cast<char>(0x80 | text.size());
    } else {
        // 126 announces a length in the next two bytes, high byte first: 300 is sent as 1 and 44.
        // This form reaches up to 65535 bytes.
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(text.size() >> 8);
        frame += static_cast<char>(text.size() & 0xff);
    }
    frame += std::string(4, '\0');
    return frame + text;
}

bool SendAll(int socket, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to a
        // closed connection into an error; otherwise SIGPIPE would end the test process.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(DevServerTest, AFeedClientThatAsksAndNeverReadsIsDropped) {
    ServerOptions options;
    options.pace = std::chrono::milliseconds(0); // each subscription queues the whole match at once
    RunningServer running(options);
    ASSERT_TRUE(running.server);
    const int client = ConnectTo(running.server->Port());
    ASSERT_GE(client, 0);
    // A small receive buffer fills soon, so the unread replies pile up on the server's side.
    const int small = 4096;
    ::setsockopt(client, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    ASSERT_TRUE(SendAll(client, "GET /quor_dev HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                "Sec-WebSocket-Version: 13\r\n\r\n"));
    std::string handshake;
    char byte;
    // Reads one byte at a time up to the blank line that ends the headers.
    while (handshake.find("\r\n\r\n") == std::string::npos && ::recv(client, &byte, 1, 0) == 1)
        handshake += byte;
    ASSERT_EQ(handshake.rfind("HTTP/1.1 101", 0), 0u) << handshake;

    // Far more than may wait for one connection; the server drops it before the last is sent.
    const std::string subscribe = TextFrame(R"({"subscribe":"700001","club_id":"5001","language":"en-GB"})");
    // Ends early when a send fails, which is what happens once the server has closed the
    // connection.
    for (int i = 0; i < 2000 && SendAll(client, subscribe); ++i) {
    }
    {
        std::unique_lock lock(running.warnings.mutex);
        // The predicate is checked before waiting, so a warning that came earlier is not missed.
        // After 60 seconds without one the count below fails.
        running.warnings.changed.wait_for(lock, std::chrono::seconds(60), [&running] {
            return std::any_of(running.warnings.lines.begin(), running.warnings.lines.end(),
                               [](const std::string& line) { return line.find("reads too slowly") != std::string::npos; });
        });
    }
    ::close(client);
    EXPECT_EQ(running.warnings.Count("reads too slowly"), 1u);
}

TEST(DevServerTest, OutOfFileDescriptorsAcceptingPausesSaysSoOnceAndResumes) {
    RunningServer running({});
    ASSERT_TRUE(running.server);
    DevServer& server = *running.server;

    // One answered request first: the server's thread is running before the descriptors run out (the
    // sanitizers' checks need descriptors of their own at a thread's start).
    {
        const int warm = ConnectTo(server.Port());
        ASSERT_GE(warm, 0);
        ASSERT_TRUE(SendAll(warm, "GET /nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        char buffer[4096];
        // Reads until the server closes, which shows that the request was handled to its end.
        while (::recv(warm, buffer, sizeof buffer, 0) > 0) {
        }
        ::close(warm);
    }
    // The client's socket exists before the descriptors run out; connecting needs no new one.
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit original = limit;
    // The limit holds for the whole process, the server's thread included. Only the soft limit is
    // lowered, so it can be raised again later, and 256 keeps the loop below short.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    // Opens until the first failure, when no descriptor is left for accept.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes the connection in the listening socket's queue, so connect succeeds
    // although the server cannot accept it yet.
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    {
        std::unique_lock lock(running.warnings.mutex);
        running.warnings.changed.wait_for(lock, std::chrono::seconds(30), [&running] {
            return std::any_of(running.warnings.lines.begin(), running.warnings.lines.end(),
                               [](const std::string& line) { return line.find("accept failed") != std::string::npos; });
        });
    }
    for (int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &original);

    // The waiting connection is accepted once descriptors are free, and answered.
    ASSERT_TRUE(SendAll(client, "GET /nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
    std::string reply;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(client, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(got));
    ::close(client);

    // Any HTTP answer will do, since the point is that the waiting connection was served.
    EXPECT_EQ(reply.rfind("HTTP/1.1 ", 0), 0u) << reply;
    EXPECT_EQ(running.warnings.Count("accept failed"), 1u) << "one line for the whole shortage";
    // Accepting again at once, in a loop, would have tried thousands of times by now.
    EXPECT_GE(server.AcceptRetries(), 1u);
    EXPECT_LT(server.AcceptRetries(), 100u);
}

} // namespace
