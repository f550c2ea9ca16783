#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// The process's resident memory in bytes, as the operating system counts it; none where it cannot be read.
// For the performance monitor.
std::optional<std::int64_t> ResidentMemoryBytes();

} // namespace platform
