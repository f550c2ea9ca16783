/*
 * Stands in for a login flow with simple answers: requests are logged, and the first page goes to
 * the application object if one exists.
 */
#include "client/services/LoginFlow.h"

#include "client/AppManager.h"
#include "core/DebugLog.h"

namespace Quorvela {

void LoginFlow::Connect(bool alreadyHaveATeamConnect) {
    DebugLog::Log("Login requested; no login flow installed. alreadyHaveATeamConnect:",
                  alreadyHaveATeamConnect);
}

// The parameter is unnamed and the token's value stays out of the log.
void LoginFlow::SaveToken(const std::string&) {
    DebugLog::Log("Login token handed out; no token store installed to keep it");
}

void LoginFlow::SetFirstPageAfterLogin(PageState page, const PageOptionEntries& options) {
    if (AppManager::IsInstantiated())
        AppManager::Instance().FirstPageAfterLogin = page;
    if (!options.empty())
        DebugLog::Log("First page after login keeps no options without a login flow:", page);
}

} // namespace Quorvela
