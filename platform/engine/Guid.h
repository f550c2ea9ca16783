#pragma once
#include <string>

namespace platform {

// Random identifiers in the usual text form.
class Guid {
public:
    // A new random (version 4) GUID: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 joined by
    // "-". Drawn from the operating system's random source.
    static std::string NewGuid();
};

} // namespace platform
