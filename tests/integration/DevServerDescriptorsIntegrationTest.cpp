#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "DevServerProcess.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using integration::DevServerProcess;

int ConnectTo(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    timeval wait{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The server's own process runs out of descriptors (many clients, a low limit): it waits, serves what it
// has, and answers again once clients leave; its sanitizer build included, which its checks need
// descriptors for.
TEST(DevServerDescriptorsIntegrationTest, AServerOutOfDescriptorsKeepsServing) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit original = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 96);
    // The server starts under the low limit; this process keeps its own.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    DevServerProcess server;
    ::setrlimit(RLIMIT_NOFILE, &original);
    ASSERT_TRUE(server.Started()) << server.StartError();

    std::vector<int> clients;
    for (int i = 0; i < 200; ++i)
        if (const int fd = ConnectTo(server.Port()); fd >= 0)
            clients.push_back(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    // Half leave at once, each ending its connection as it goes.
    for (std::size_t i = 0; i < clients.size(); i += 2)
        ::close(clients[i]);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    for (std::size_t i = 1; i < clients.size(); i += 2)
        ::close(clients[i]);

    std::string reply;
    for (int attempt = 0; attempt < 30 && reply.empty(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const int fd = ConnectTo(server.Port());
        if (fd < 0)
            continue;
        const std::string request =
            "GET /nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            char buffer[512];
            for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
                reply.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fd);
    }
    EXPECT_EQ(reply.rfind("HTTP/1.1 404", 0), 0u) << reply << "\n" << server.LogText();
    EXPECT_EQ(server.LogText().find("runtime error"), std::string::npos) << server.LogText();
}

} // namespace
