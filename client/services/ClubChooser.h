#pragma once
#include "core/InstalledHook.h"
#include "platform/engine/Json.h"

#include <string>

namespace Quorvela {

// The two-club chooser a social-network link opens when the login already belongs to another account.
// Its modal content comes with the social screens, which are not built yet: until they install it, the
// default only logs the request.
class ClubChooser : public InstalledHook<ClubChooser> {
public:
    // Which login found the second club.
    enum class MultipleTeamsModalType { FACEBOOK = 0, GOOGLE = 1, FIREBASE = 2 };

    virtual ~ClubChooser() = default;

    // Sets up the modal SELECT_BETWEEN_CLUBS with the "double_clubs" object ("new" and "old"), the
    // account type and the network's display name, and shows it.
    virtual void Show(const platform::Json& doubleClubs, MultipleTeamsModalType type,
                      const std::string& networkName);
};

} // namespace Quorvela
