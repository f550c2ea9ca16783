#pragma once
#include <string>

namespace Quorvela {

// A boolean in the settings store under a free key, kept as the integer 1 (true) or 0.
class PlayerPrefsBool {
public:
    static void SetBool(const std::string& name, bool value);
    // True when the stored integer is 1; a missing key is false.
    static bool GetBool(const std::string& name);
    // Whether the stored integer is 1 when the key exists; otherwise defaultValue.
    static bool GetBool(const std::string& name, bool defaultValue);
};

} // namespace Quorvela
