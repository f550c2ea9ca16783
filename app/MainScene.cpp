#include "app/MainScene.h"

#include "core/ManagerHost.h"
#include "core/startup/AppInitializer.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/pages/StartupHooks.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void MainScene::Build() {
    platform::Log::Info("device language " + platform::DeviceInfo::SystemLanguage() + ", game language " +
                        platform::Localization::Instance().CurrentLanguage());
    StartupHooks::Install();

    auto* root = platform::RectTransform::Create("MainCanvas");
    platform::SceneObject* canvasObject = &root->GetSceneObject();
    canvasObject->DontDestroyOnLoad();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    auto* background = platform::RectTransform::Create("PageBackground", canvasObject);
    background->Stretch();
    auto* backgroundImage = background->GetSceneObject().AddComponent<platform::Image>();
    backgroundImage->SetColor(platform::Color::FromBytes(0x10, 0x18, 0x30));
    auto* holder = platform::RectTransform::Create("PageHolder", canvasObject);
    holder->Stretch();

    // The managers made on first use live on the page manager's object.
    auto* managers = platform::SceneObject::Create("PageManager");
    managers->SetActive(false);
    ManagerHost::Install(managers);
    auto* pages = managers->AddComponent<PageManager>();
    pages->mainCanvas = canvasObject;
    pages->pageHolder = &holder->GetSceneObject();
    pages->pageBackground = backgroundImage;
    pages->slideSwipeInput = managers->AddComponent<SlideSwipeInput>();
    managers->SetActive(true);

    platform::SceneObject::Create("AppInitializer")->AddComponent<AppInitializer>();
}

} // namespace Quorvela
