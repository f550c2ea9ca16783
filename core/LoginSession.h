#pragma once
#include "core/InstalledHook.h"

#include <string>

namespace Quorvela {

// What the reply checks and the failure handler tell the login flow: a connection attempt that failed
// (the server is in maintenance) and a session the server no longer accepts. The login manager installs
// the real one; the default does nothing.
class LoginSession : public InstalledHook<LoginSession> {
public:
    virtual ~LoginSession() = default;
    virtual void OnFail(const std::string&) {}
    virtual void SetIsConnected(bool) {}
};

} // namespace Quorvela
