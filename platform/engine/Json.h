#pragma once
#include <nlohmann/json.hpp>

namespace platform {
// Member order is kept: several server replies and live messages depend on it.
using Json = nlohmann::ordered_json;
} // namespace platform
