#include "client/pages/StartupHooks.h"

#include "client/pages/Connecting_Page.h"
#include "client/pages/Loading_Page.h"
#include "client/services/FacebookConnectionSystem.h"
#include "client/startup/LoginManager.h"
#include "home/assistant/PageAssistantTopBarAccess.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/overlays/LoginState.h"
#include "ui/sound/SoundManager.h"

namespace Quorvela {

void StartupHooks::RegisterTemplates() {
    Loading_Page::RegisterTemplate();
    Connecting_Page::RegisterTemplate();
}

void StartupHooks::Install() {
    RegisterTemplates();
    SoundManager::RegisterTemplate();
    TopBarPageAssistant::Install(std::make_shared<PageAssistantTopBarAccess>());
    Confirm_Modal::UnlinkSocialNetwork = &FacebookConnectionSystem::FacebookDisconnect;
    LoginState::isConnected = [] {
        return LoginManager::IsInstantiated && LoginManager::Instance().IsConnected;
    };
}

} // namespace Quorvela
