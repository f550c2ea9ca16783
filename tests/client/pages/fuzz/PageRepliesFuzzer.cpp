// libFuzzer entry point for the pages' reply readers: each input is the reply to each page's call.
#include "tests/client/pages/PageRepliesHarness.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// One world for the whole run: made once, never torn down, its log lines dropped after each input.
page_replies_test::PageRepliesWorld* world = nullptr;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!world)
        world = new page_replies_test::PageRepliesWorld();
    world->Feed(std::string_view(reinterpret_cast<const char*>(data), size));
    world->world.ClearLogs();
    return 0;
}
