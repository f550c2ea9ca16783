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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Quorvela::DevServer;

// The server's warnings, gathered from its own thread.
struct Warnings {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;

    std::size_t Count(const std::string& part) {
        std::lock_guard lock(mutex);
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST(DevServerTest, OutOfFileDescriptorsAcceptingPausesSaysSoOnceAndResumes) {
    Warnings warnings;
    auto previous = platform::Log::SetSink([&warnings](platform::LogLevel level, std::string_view text) {
        if (level != platform::LogLevel::Warning)
            return;
        std::lock_guard lock(warnings.mutex);
        warnings.lines.emplace_back(text);
        warnings.changed.notify_all();
    });
    ServerOptions options;
    options.world = testing_support::DevServerWorldDir();
    std::string error;
    auto server = DevServer::Create(options, error);
    ASSERT_TRUE(server) << error;
    std::thread runner([&server] { server->Run(false); });

    // The client's socket exists before the descriptors run out; connecting needs no new one.
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(client, 0);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit original = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server->Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    {
        std::unique_lock lock(warnings.mutex);
        warnings.changed.wait_for(lock, std::chrono::seconds(30), [&warnings] {
            return std::any_of(warnings.lines.begin(), warnings.lines.end(),
                               [](const std::string& line) { return line.find("accept failed") != std::string::npos; });
        });
    }
    for (int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &original);

    // The waiting connection is accepted once descriptors are free, and answered.
    const std::string request = "GET /nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(::send(client, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    std::string reply;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(client, buffer, sizeof buffer, 0)) > 0;)
        reply.append(buffer, static_cast<std::size_t>(got));
    ::close(client);
    server->Stop();
    runner.join();
    platform::Log::SetSink(previous);

    EXPECT_EQ(reply.rfind("HTTP/1.1 ", 0), 0u) << reply;
    EXPECT_EQ(warnings.Count("accept failed"), 1u) << "one line for the whole shortage";
    // Accepting again at once, in a loop, would have tried thousands of times by now.
    EXPECT_GE(server->AcceptRetries(), 1u);
    EXPECT_LT(server->AcceptRetries(), 100u);
}

} // namespace
