#include "client/pages/StartupHooks.h"

#include "client/pages/Connecting_Page.h"
#include "client/pages/Loading_Page.h"
#include "client/services/FacebookConnectionSystem.h"
#include "client/startup/LoginManager.h"
#include "client/startup/StartupServices.h"
#include "home/assistant/PageAssistantTopBarAccess.h"
#include "model/DNAManager.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/LoginState.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/PoolManager.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

namespace {

class SceneStartupServices : public StartupServices {
public:
    void ClearPageHolder() override {
        if (auto* pages = PageManager::Instance(); pages && pages->pageHolder)
            for (auto& child : pages->pageHolder->Children())
                child->Destroy();
    }
    void EnsureSoundManager() override {
        if (!SoundManager::Instance())
            Missing("sound manager");
    }
    void EnsurePoolManager() override {
        if (!PoolManager::Instance())
            Missing("widget pool");
    }
    void LoadAllDNA() override { DNAManager::LoadAllDNA(); }
};

} // namespace

void StartupHooks::RegisterTemplates() {
    Loading_Page::RegisterTemplate();
    Connecting_Page::RegisterTemplate();
}

void StartupHooks::Install() {
    RegisterTemplates();
    SoundManager::RegisterTemplate();
    StartupServices::Install(std::make_shared<SceneStartupServices>());
    LoginManager::InstallHooks();
    TopBarPageAssistant::Install(std::make_shared<PageAssistantTopBarAccess>());
    Confirm_Modal::UnlinkSocialNetwork = &FacebookConnectionSystem::FacebookDisconnect;
    LoginState::isConnected = [] {
        return LoginManager::IsInstantiated && LoginManager::Instance().IsConnected;
    };
}

} // namespace Quorvela
