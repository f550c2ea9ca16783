#pragma once
#include <functional>

namespace Quorvela {

// Whether the user is logged in, for the overlays that offer the main menu or leave the tutorial. The
// login manager installs the question; without it nobody counts as connected.
class LoginState {
public:
    static inline std::function<bool()> isConnected;
    static bool IsConnected();
};

} // namespace Quorvela
