/*
 * Brings the client up in eleven numbered steps, one per frame, so that the loading page can be
 * drawn between them. Run drives the loop and reports progress, and Step holds the work of each
 * number. The order matters: the managers are created first, ApplyTestingSwitches then writes into
 * them, and the application starts last, with its switches already in place.
 */
#include "client/startup/AppInitializer.h"

#include "client/AppManager.h"
#include "client/startup/IapApplicationQuitTempFix.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "model/DNAManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/store/ShopManager.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/navigation/PageManager.h"
#include "ui/photo/PhotoShootService.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/PoolManager.h"

namespace Quorvela {

namespace {
// The constant exists for its initializer, which registers the reset. OnLoaderUpdate is static, so
// a handler set in one test would otherwise still be called in the next.
[[maybe_unused]] const bool kFieldsReset =
    platform::ResetBetweenTests([] { AppInitializer::OnLoaderUpdate = nullptr; });

// A service the boot scene provides, or a later part of the game, is not there: said once per service.
void Missing(const std::string& what) {
    platform::Log::Info("start-up: no " + what + " in this build");
}
} // namespace

void AppInitializer::Start() {
    StartTask(Run());
}

platform::Task AppInitializer::Run() {
    for (int index = 0; index <= 10; ++index) {
        Step(index);
        // The count is raised before the event, so a handler that asks StepsDone sees the step
        // just finished: after index 1 it reads 2, and after index 10 it stays at 11. Indexes 0
        // and 10 raise no event.
        stepsDone_ = index + 1;
        if (index >= 1 && index <= PROGRESS_STEPS)
            if (auto update = OnLoaderUpdate)
                update();
        // No frame is waited for after the last step, so eleven steps take ten waits.
        if (index < 10)
            co_await platform::NextFrame();
    }
}

void AppInitializer::Step(int index) {
    switch (index) {
    case 0:
        if (isInTestingMode) {
            if (auto* pages = PageManager::Instance(); pages && pages->pageHolder)
                pages->pageHolder->DestroyChildren();
            if (errorsPresent) {
                platform::Log::Error(
                    "Errors present in current testing setup. Starting Full App testing mode instead...");
                isTestOptionFull = true;
            }
        }
        platform::SceneObject::Create(IapApplicationQuitTempFix::OBJECT_NAME)
            ->AddComponent<IapApplicationQuitTempFix>();
        PageManager::Navigate(PageState::LOADING, nullptr, false, 0);
        break;
    case 1:
        // In the manager steps Instance is called for its side effect of creating the object; the
        // result is dropped.
        APICallManager::Instance();
        break;
    case 2:
        DataManager::Instance();
        break;
    case 3:
        AppManager::Instance();
        break;
    case 4:
        // Some services may be null here. That is logged and start-up goes on, so code that uses
        // them has to check for null as well.
        if (!SoundManager::Instance())
            Missing("sound manager");
        break;
    case 5:
        if (!PoolManager::Instance())
            Missing("widget pool");
        break;
    case 6:
        DNAManager::LoadAllDNA(); // start-up does not wait for the definitions
        break;
    case 7:
        if (!PhotoShootService::Instance())
            Missing("3D render service");
        break;
    case 8:
        ShopManager::Instance();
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
        // One switch chooses between the configured API token and the one entered in mobileToken.
        // Outside testing mode ApiToken is left as it was.
        session.ApiToken = playAsHalvik ? Config::HALVIKS_API_TOKEN() : mobileToken;
        session.BuildWithTokenAndroid = buildWithToken;
        if (isTestOptionSpecific)
            app.FirstPageAfterLogin = testPageStateSpecific;
        // The tutorial flags are assigned above, before the tutorial is started in the chosen
        // state. A bypassed tutorial is not started here.
        if (isInTutorialTestingMode && !bypassTutorial)
            TutorialManager::SetStartStateAndInit(tutorialTestingModeState);
        if (showPerformanceMonitor) {
            if (auto* monitor =
                    PrefabResourceLoader::Instantiate(PrefabResourceType::PERFORMANCE_MONITOR, nullptr))
                monitor->DontDestroyOnLoad();
            else
                Missing("performance monitor");
        }
    } else {
        session.FacebookToken.clear();
        // LoginManager::GoToHome reads this page after login, so a normal run opens on the hub.
        app.FirstPageAfterLogin = PageState::MANAGER_HUB;
    }
}

} // namespace Quorvela
