#pragma once
#include "core/InstalledHook.h"
#include "core/PageNavigation.h"
#include "core/PageState.h"

#include <string>

namespace Quorvela {

// What the service wrappers ask of the login flow: whether the own club has been loaded, a new login,
// storing a login token the server handed out, and the page login opens first. The login manager
// installs the real one; the default has no club loaded, logs the logins and token saves it is asked
// for, and keeps the first page on the application object when there is one.
class LoginFlow : public InstalledHook<LoginFlow> {
public:
    virtual ~LoginFlow() = default;

    virtual bool IsClubLoaded() const { return false; }
    // Starts a login; with alreadyHaveATeamConnect nothing happens when the session is already connected.
    virtual void Connect(bool alreadyHaveATeamConnect);
    // Writes the login token to the device's token stores.
    virtual void SaveToken(const std::string& token);
    // The page (and its options) that login opens instead of the home page.
    virtual void SetFirstPageAfterLogin(PageState page, const PageOptionEntries& options);
};

} // namespace Quorvela
