#include "client/startup/AppInitializer.h"

#include "client/AppManager.h"
#include "client/startup/StartupServices.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/PageNavigation.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singletons.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"

namespace Quorvela {

namespace {
[[maybe_unused]] const bool kResetRegistered =
    (platform::Singletons::Register([] { AppInitializer::OnLoaderUpdate = nullptr; }), true);
} // namespace

void StartupServices::Missing(const std::string& what) {
    platform::Log::Info("start-up: no " + what + " in this build");
}

void AppInitializer::Start() {
    StartTask(Run());
}

platform::Task AppInitializer::Run() {
    for (int index = 0; index <= 10; ++index) {
        Step(index);
        stepsDone_ = index + 1;
        if (index >= 1 && index <= PROGRESS_STEPS)
            if (auto update = OnLoaderUpdate)
                update();
        if (index < 10)
            co_await platform::NextFrame();
    }
}

void AppInitializer::Step(int index) {
    auto services = StartupServices::Current();
    switch (index) {
    case 0:
        if (isInTestingMode) {
            services->ClearPageHolder();
            if (errorsPresent) {
                platform::Log::Error(
                    "Errors present in current testing setup. Starting Full App testing mode instead...");
                isTestOptionFull = true;
            }
        }
        // The store's quit fix matters only where the store library keeps the process alive (Android).
        PageNavigation::Current()->ShowPage(PageState::LOADING, false, 0);
        break;
    case 1:
        APICallManager::Instance();
        break;
    case 2:
        DataManager::Instance();
        break;
    case 3:
        AppManager::Instance();
        break;
    case 4:
        services->EnsureSoundManager();
        break;
    case 5:
        services->EnsurePoolManager();
        break;
    case 6:
        services->LoadAllDNA();
        break;
    case 7:
        services->EnsurePhotoShoot();
        break;
    case 8:
        services->EnsureShopManager();
        break;
    case 9:
        ApplyTestingSwitches();
        break;
    case 10:
        AppManager::Instance().StartApp();
        break;
    }
}

void AppInitializer::ApplyTestingSwitches() {
    auto& app = AppManager::Instance();
    auto& session = DataManager::Instance();
    app.IsInTestingMode = isInTestingMode;
    TutorialManager::IsInTestingMode = isInTutorialTestingMode;
    TutorialManager::BypassTutorial = bypassTutorial;
    if (isInTestingMode) {
        session.FacebookToken = accessToken;
        session.ApiToken = playAsHalvik ? Config::HALVIKS_API_TOKEN() : mobileToken;
        session.BuildWithTokenAndroid = buildWithToken;
        if (isTestOptionSpecific)
            app.FirstPageAfterLogin = testPageStateSpecific;
        if (isInTutorialTestingMode && !bypassTutorial)
            TutorialManager::SetStartStateAndInit(tutorialTestingModeState);
        if (showPerformanceMonitor)
            StartupServices::Current()->ShowPerformanceMonitor();
    } else {
        session.FacebookToken.clear();
        app.FirstPageAfterLogin = PageState::MANAGER_HUB;
    }
}

} // namespace Quorvela
