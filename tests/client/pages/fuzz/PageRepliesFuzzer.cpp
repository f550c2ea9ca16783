// libFuzzer entry point for the pages' reply readers: each input is the reply to each page's call.
#include "tests/client/pages/PageRepliesHarness.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// One world for the whole run, never torn down, its log lines dropped after each input. Its pages live
// until the run ends; the engine's statics would tear them down at exit after statics the pages refer
// to (events, tables) had gone, so the run ends at the first exit handler, once every input has run.
page_replies_test::PageRepliesWorld* world = nullptr;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!world) {
        world = new page_replies_test::PageRepliesWorld();
        std::atexit([] { std::_Exit(EXIT_SUCCESS); });
    }
    world->Feed(std::string_view(reinterpret_cast<const char*>(data), size));
    world->world.ClearLogs();
    return 0;
}
