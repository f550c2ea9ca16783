/*
 * Fallback used until a real chooser is installed: it logs the account type and returns.
 */
#include "client/services/ClubChooser.h"

#include "core/DebugLog.h"

namespace Quorvela {

void ClubChooser::Show(const platform::Json&, MultipleTeamsModalType type, const std::string&) {
    DebugLog::Log("Two-club chooser asked for; no chooser installed. type:", type);
}

} // namespace Quorvela
