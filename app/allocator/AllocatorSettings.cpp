// Compiled into each program that links the client's allocator (the client and the benchmarks).
#ifdef QUORVELA_MIMALLOC
#include <mimalloc.h>

namespace {
// Freed pages wait this long before they go back to the system, so the blocks a list, a reply or a
// frame frees are taken again without a page fault each: handing them back at once cost well over half
// of a software-drawn match frame and a quarter of loading a thousand market results, for about
// 0.8 MB of resident memory at the hub. Milliseconds; mimalloc's own default, set here so it stays put.
constexpr long kDecommitDelay = 25;

[[maybe_unused]] const bool kSettingsApplied = [] {
    mi_option_set(mi_option_decommit_delay, kDecommitDelay);
    return true;
}();
} // namespace
#endif
