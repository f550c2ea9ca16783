#include "home/settings/AccountSwitch.h"

#include "client/AppManager.h"
#include "client/pages/Connecting_Page.h"
#include "client/startup/LoginManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "session/DataManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

// What a login with a handed-out token may have to put back.
struct Pending {
    bool active = false;
    std::string newToken;
    std::string previousToken;
    bool previousConnected = false;
    PageState previousFirstPage = PageState::EMPTY;
    std::function<void()> onAccepted;
    // A plain handle, not a scoped subscription: the login manager (and its event) may be reset between
    // tests before this state is, and a handler left behind finds nothing pending and does nothing.
    platform::EventHandle result = 0;
};

Pending& State() {
    return platform::Singleton<Pending>([](Pending& pending) { pending = Pending{}; });
}

} // namespace

std::string AccountSwitch::TokenOf(const platform::Json& reply) {
    const platform::Json* data = JsonRead::Present(reply, "data");
    const platform::Json* token = data ? JsonRead::Present(*data, "token") : nullptr;
    if (!token || !token->is_string())
        return {};
    return token->get_ref<const std::string&>();
}

bool AccountSwitch::SwitchTo(const platform::Json& reply, PageState firstPage, bool alreadyHaveATeamConnect,
                             std::function<void()> onAccepted) {
    const std::string token = TokenOf(reply);
    if (token.empty()) {
        platform::Log::Warning("Account switch: the reply named no login token; the current login stays");
        return false;
    }
    auto& session = DataManager::Instance();
    auto& login = LoginManager::Instance();
    auto& pending = State();
    // A second switch before the first login answered keeps the first one's token to fall back on.
    if (!pending.active) {
        pending.previousToken = session.ApiToken;
        pending.previousConnected = login.IsConnected;
        pending.previousFirstPage = AppManager::Instance().FirstPageAfterLogin;
    }
    pending.active = true;
    pending.newToken = token;
    pending.onAccepted = std::move(onAccepted);
    if (pending.result == 0)
        pending.result = login.OnConnectResult.Add([](bool accepted) { OnLoginResult(accepted); });

    session.ApiToken = token;
    login.IsConnected = false;
    AppManager::Instance().FirstPageAfterLogin = firstPage;
    DebugLog::Log("Account switch: logging in with the other account");
    login.Connect(alreadyHaveATeamConnect);
    return true;
}

void AccountSwitch::OnLoginResult(bool accepted) {
    auto& pending = State();
    if (!pending.active)
        return;
    const Pending ended = pending;
    pending = Pending{};
    // Removing a handler while the event is raised is allowed.
    LoginManager::Instance().OnConnectResult.Remove(ended.result);
    if (accepted) {
        Connecting_Slide::SaveToken(ended.newToken);
        if (ended.onAccepted)
            ended.onAccepted();
        return;
    }
    auto& session = DataManager::Instance();
    if (session.ApiToken == ended.newToken)
        session.ApiToken = ended.previousToken;
    LoginManager::Instance().IsConnected = ended.previousConnected;
    AppManager::Instance().FirstPageAfterLogin = ended.previousFirstPage;
    platform::Log::Warning("Account switch: the other account's login was refused; the previous login stays");
}

} // namespace Quorvela
