/*
 * Connects the lower layers to the client's services at start-up. Install registers the page and
 * sound templates, hands the top bar its access objects and fills the function slots that the
 * dialogs and state classes call. The slots are read later by other code, so Install has to run
 * before a page is created or a slot is used.
 */
#include "client/pages/StartupHooks.h"

#include "client/AppManager.h"
#include "client/pages/Connecting_Page.h"
#include "client/pages/Loading_Page.h"
#include "client/services/FacebookConnectionSystem.h"
#include "client/services/GooglePlayGames.h"
#include "client/startup/LoginManager.h"
#include "home/assistant/PageAssistantTopBarAccess.h"
#include "shop/store/ShopTopBarAccess.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/navigation/AppStartState.h"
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
    TopBarShopAccess::Install(std::make_shared<ShopTopBarAccess>());
    Confirm_Modal::UnlinkSocialNetwork = &FacebookConnectionSystem::FacebookDisconnect;
    Confirm_Modal::ClearGameServiceSignIn = &GooglePlayGames::ClearSignIn;
    // Asking for the application object makes it on first use.
    AppStartState::appStarted = [] { return AppManager::Instance().AppStarted; };
    // These slots ask the manager at the time of the call, so they report its current state and
    // not the one at installation.
    AppStartState::isInTestingMode = [] { return AppManager::Instance().IsInTestingMode; };
    AppStartState::releaseMemory = [] { return AppManager::Instance().ReleaseMemory(); };
    LoginState::isConnected = [] {
        // The order of the test matters: Instance() is reached only when a login manager exists,
        // so asking for the connection state before login gives false and does not bring one into
        // being.
        return LoginManager::IsInstantiated && LoginManager::Instance().IsConnected;
    };
}

} // namespace Quorvela
