// Compiled into each program that links the client's allocator (the client and the benchmarks).
#include "app/allocator/AllocatorSettings.h"

#ifdef QUORVELA_MIMALLOC
#include <mimalloc.h>

namespace {
// Pages emptied in bulk, such as a reply's document once its records are built, go back to the system
// at once instead of after mimalloc's default delay: the client's resident memory then stays near what
// glibc's allocator gave (headless, about 1.5 MB less than with the delay), for a few per cent of the
// reply reading time.
[[maybe_unused]] const bool kSettingsApplied = [] {
    mi_option_set(mi_option_decommit_delay, 0);
    return true;
}();

// mimalloc's own default, in milliseconds.
constexpr long kDrawingDecommitDelay = 25;
} // namespace
#endif

namespace Quorvela {

void KeepFreedPagesWhileDrawing3D() {
#ifdef QUORVELA_MIMALLOC
    mi_option_set(mi_option_decommit_delay, kDrawingDecommitDelay);
#endif
}

} // namespace Quorvela
