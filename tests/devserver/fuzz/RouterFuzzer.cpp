// libFuzzer entry point for the local server's request router and form reader: the input is a request
// as lines (method, target, content type) and then the body, answered by the sample world.
#include "devserver/ContentFiles.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/RequestRouter.h"
#include "devserver/TestAnswers.h"
#include "devserver/World.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace Quorvela::DevServer;

// Members are initialised in the order they are declared, and each is built from those above it:
// api from world, router from api, content and answers. Moving router up would hand it objects
// that do not exist yet. The fixed login clock keeps an input's result from depending on the time
// of the run.
struct Server {
    World world;
    ApiRouter api{world};
    LoginState login;
    ContentFiles content;
    TestAnswers answers;
    RequestRouter router{api, content, true, &answers};

    Server(World w, std::filesystem::path contentRoot) : world(std::move(w)), content(std::move(contentRoot)) {
        RegisterLoginEndpoints(api, login, [] { return std::int64_t{1800000000}; });
    }
};

// One server serves the whole run, so what an input changes in it is still there for the next.
std::unique_ptr<Server> g_server;

// Cuts the text up to the next newline off rest. Without a newline the whole remainder is the line
// and rest becomes empty, so "GET\n/x" gives "GET", "/x" and then empty lines.
std::string_view Line(std::string_view& rest) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    const char* dir = std::getenv("QUORVELA_FUZZ_WORLD");
    const std::filesystem::path root = dir ? dir : "devserver/world";
    std::string error;
    auto world = World::Load(root, error);
    if (!world) {
        std::fprintf(stderr, "no world at %s: %s\n", root.c_str(), error.c_str());
        // Going on without a world would leave g_server null, and the first input would
        // dereference it.
        std::abort();
    }
    g_server = std::make_unique<Server>(std::move(*world), root / "content");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    HttpExchange exchange;
    exchange.method = Line(rest);
    exchange.target = Line(rest);
    exchange.contentType = Line(rest);
    exchange.body = rest;
    g_server->router.Handle(exchange);
    // The form reader also runs on its own, so it sees each body whatever method and content type
    // the input gave.
    ParseFormFields(exchange.body);
    return 0;
}
