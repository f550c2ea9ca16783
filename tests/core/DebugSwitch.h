#pragma once
#include "core/Config.h"

namespace core_test {
// Loads the configuration with the debug switch forced on or off.
inline void SetDebug(bool on) {
    Quorvela::ConfigOverrides overrides;
    overrides.debug = on;
    Quorvela::Config::LoadSettings(overrides);
}
// Loads the configuration with a game-server address given on the command line.
inline void SetApi(const std::string& api) {
    Quorvela::ConfigOverrides overrides;
    overrides.api = api;
    Quorvela::Config::LoadSettings(overrides);
}
} // namespace core_test
