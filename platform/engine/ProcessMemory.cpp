#include "platform/engine/ProcessMemory.h"

#include <fstream>

#include <unistd.h>

namespace platform {

std::optional<std::int64_t> ResidentMemoryBytes() {
    // Its second number is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    if (!(statm >> size >> resident))
        return std::nullopt;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return std::nullopt;
    return resident * static_cast<std::int64_t>(page);
}

} // namespace platform
