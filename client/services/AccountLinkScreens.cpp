/*
 * Fallbacks for when no real screens are installed: the chooser request is only logged, and the
 * music volume call does nothing.
 */
#include "client/services/AccountLinkScreens.h"

#include "core/DebugLog.h"

namespace Quorvela {

void AccountLinkScreens::ShowSelectBetweenClubs(const platform::Json&, MultipleTeamsModalType type,
                                                const std::string&) {
    DebugLog::Log("Two-club chooser asked for; no modal host installed. type:", type);
}

void AccountLinkScreens::AlterMusicVolume(float, float) {}

} // namespace Quorvela
