/*
 * Starts the game server as a child process, learns which port it took and ends it again. The
 * constructor forks, reads the child's standard output through a pipe up to the first line end and
 * takes the port from that line, while standard error goes to a log file that LogText reads afresh
 * on each call. A port of 0 means the start failed, with the reason in startError_. Stop serves
 * both a failed start and the destructor, and may be called more than once.
 */
#include "DevServerProcess.h"

#include "platform/net/ReceiptSignature.h"
#include "tests/support/TestPaths.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace integration {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr auto kStopTimeout = std::chrono::seconds(10);

// The process ID keeps test programs running side by side apart, and the counter does so for
// several servers within one program.
std::filesystem::path FreshLogFile() {
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           ("quorvela-devserver-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".log");
}

} // namespace

std::string DevServerProcess::SandboxKey() {
    ::setenv(platform::ReceiptSignature::KEY_SETTING, "quorvela-test-sandbox-key", 0);
    return platform::ReceiptSignature::Key().value_or("");
}

std::string DevServerProcess::SignedPayload(const std::string& payload) {
    // The signature covers the payload alone, without the colon that joins the two.
    return payload + ":" + platform::ReceiptSignature::Sign(SandboxKey(), payload);
}

DevServerProcess::DevServerProcess(std::vector<std::string> extraArgs) : logFile_(FreshLogFile()) {
    // Must come before the fork: execv passes on the environment as it stands, so the server gets
    // the same key.
    SandboxKey();
    std::vector<std::string> args = {testing_support::DevServerProgram(), "--port", "0", "--world",
                                     testing_support::DevServerWorldDir()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // Built before fork: the child may only call async-signal-safe functions.
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must not change or go away before execv.
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) {
        startError_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // Close-on-exec drops this descriptor in the server, but the copy dup2 makes as standard error
    // stays open. If the file cannot be opened, the server keeps the inherited standard error.
    const int log = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        if (log >= 0)
            ::dup2(log, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        // Reached only when execv fails; _exit leaves the parent's copied buffers and exit
        // handlers alone.
        _exit(127);
    }
    ::close(out[1]);
    if (log >= 0)
        ::close(log);
    if (pid_ < 0) {
        startError_ = std::string("fork: ") + std::strerror(errno);
        ::close(out[0]);
        return;
    }

    // Read the first line with a deadline; the server may die before printing it.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (line.find('\n') == std::string::npos) {
        // Worked out anew each round, so a line arriving in pieces cannot stretch the total wait
        // beyond the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fd{out[0], POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        // Zero means that no write end is open any more, as when the server has exited. This works
        // because the parent closed its own write end above.
        if (n <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);

    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) == 0)
        port_ = static_cast<unsigned short>(std::atoi(line.c_str() + prefix.size()));
    if (port_ == 0) {
        startError_ = "no \"listening on\" line; got \"" + line + "\"; log: " + LogText();
        Stop();
    }
}

DevServerProcess::~DevServerProcess() {
    Stop();
    std::error_code ignored;
    // With the error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove(logFile_, ignored);
}

std::string DevServerProcess::HttpBase() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}
std::string DevServerProcess::WsBase() const {
    return "ws://127.0.0.1:" + std::to_string(port_);
}

std::string DevServerProcess::LogText() const {
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void DevServerProcess::Stop() {
    // Besides making a repeated call harmless, this keeps -1 away from kill, which would signal
    // every process it may reach.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        // Waiting for the child to exit, not pacing test logic.
        pollfd none{-1, 0, 0};
        ::poll(&none, 0, 10);
    }
    // The process ID is free for reuse once the child has been waited for. The port stays, so
    // Started still returns true after a stop.
    pid_ = -1;
}

} // namespace integration
