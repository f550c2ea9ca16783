#pragma once
#include "core/InstalledHook.h"
#include "platform/engine/Json.h"

#include <string>

namespace Quorvela {

// What the account-linking flow asks of the screens and the sound: the two-club chooser and the music
// volume. The page framework installs the real one; the default opens nothing and leaves the music.
class AccountLinkScreens : public InstalledHook<AccountLinkScreens> {
public:
    // The two-club chooser's account kinds.
    enum class MultipleTeamsModalType { FACEBOOK = 0, GOOGLE = 1, FIREBASE = 2 };
    // ModalType of the two-club chooser.
    static constexpr int SELECT_BETWEEN_CLUBS = 12;

    virtual ~AccountLinkScreens() = default;

    // Sets up the chooser (SELECT_BETWEEN_CLUBS) with the "double_clubs" object ("new" and "old"), the
    // account type and the network's display name, and shows it.
    virtual void ShowSelectBetweenClubs(const platform::Json& doubleClubs, MultipleTeamsModalType type,
                                        const std::string& networkName);
    // Tweens the music volume to the level over the time.
    virtual void AlterMusicVolume(float fadeOutTime, float fadeToThisLevel);
};

} // namespace Quorvela
