/*
 * Keeps booleans as integers and reads only an exact 1 as true, so a stored 2 reads as false.
 */
#include "core/PlayerPrefsBool.h"

#include "platform/engine/Settings.h"

namespace Quorvela {

void PlayerPrefsBool::SetBool(const std::string& name, bool value) {
    platform::Settings::SetInt(name, value ? 1 : 0);
}

bool PlayerPrefsBool::GetBool(const std::string& name) {
    return platform::Settings::GetInt(name) == 1;
}

bool PlayerPrefsBool::GetBool(const std::string& name, bool defaultValue) {
    // Tells a stored 0 from a missing key: with defaultValue true, a stored 0 still gives false.
    if (!platform::Settings::HasKey(name))
        return defaultValue;
    return platform::Settings::GetInt(name) == 1;
}

} // namespace Quorvela
