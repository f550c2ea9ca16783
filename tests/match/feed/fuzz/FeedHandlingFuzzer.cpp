// libFuzzer entry point for the live feed's handling, from the socket to the match: each line of the
// input is one feed text, sorted and queued by the feed connection and handled by a live match.
#include "tests/match/feed/FeedHandlingHarness.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// One world for the whole run: made once, never torn down, its log lines dropped after each input.
match_test::ControllerWorld* world = nullptr;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!world)
        world = new match_test::ControllerWorld();
    match_test::HandleFeedInput(*world, std::string_view(reinterpret_cast<const char*>(data), size));
    world->world.ClearLogs();
    return 0;
}
