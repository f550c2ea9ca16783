#pragma once
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/TextRevealer.h"
#include "ui/modals/Modal.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/overlays/CameraManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "core/TutorialManager.h"
#include "tests/support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Quorvela::testing_overlays {

using platform::SceneObject;

// A modal whose sounds are counted.
class CountingModal : public Modal {
public:
    static inline int opened = 0;
    static inline int closed = 0;
    void OpenModalSound() override { ++opened; }
    void CloseModalSound() override {
        ++closed;
        Modal::CloseModalSound();
    }
};

inline void RegisterModalTemplate(const std::string& loadPath, ModalType type) {
    platform::Resources::Register("Modals/" + loadPath, [type, loadPath](SceneObject* parent) {
        auto* object = SceneObject::Create(loadPath, parent);
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<CountingModal>()->modalType = type;
        return object;
    });
}

inline void RegisterPageTemplate(const std::string& name, PageState state) {
    platform::Resources::Register("Pages/" + name, [=](SceneObject* parent) {
        auto* page = SceneObject::Create(name, parent);
        page->AddComponent<platform::RectTransform>();
        page->AddComponent<platform::FadeGroup>();
        auto* container = SceneObject::Create("Slides", page);
        container->AddComponent<platform::RectTransform>();
        auto* slide = SceneObject::Create(name + "Slide", container);
        slide->AddComponent<platform::RectTransform>();
        slide->AddComponent<platform::FadeGroup>();
        slide->AddComponent<Slide>();
        page->AddComponent<GamePage>()->pageState = state;
        return page;
    });
}

// A clickable object: an engine button with the click behaviour beside it.
inline ButtonClickBehaviour* MakeClickable(const std::string& name, SceneObject* parent) {
    auto* object = SceneObject::Create(name, parent);
    object->AddComponent<platform::RectTransform>();
    object->AddComponent<platform::Image>();
    object->AddComponent<platform::Button>();
    return object->AddComponent<ButtonClickBehaviour>();
}

inline PPMainButton* MakePlacer(const std::string& name, SceneObject* parent) {
    auto* object = SceneObject::Create(name, parent);
    object->AddComponent<platform::RectTransform>()->SetSizeDelta({400, 110});
    return object->AddComponent<PPMainButton>();
}

// A click as the engine button reports it.
inline void Click(ButtonClickBehaviour* behaviour) {
    behaviour->GetSceneObject().GetComponent<platform::Button>()->Click();
}
inline void Click(CustomButton* button) {
    Click(button->clickBehaviour);
}
inline void Click(PPMainButton* placer) {
    auto* placed = placer->PlacedPrefab();
    ASSERT_NE(placed, nullptr);
    auto* behaviour = placed->GetSceneObject().GetComponentInChildren<ButtonClickBehaviour>(true);
    ASSERT_NE(behaviour, nullptr);
    Click(behaviour);
}

inline platform::Text* MakeText(const std::string& name, SceneObject* parent) {
    auto* object = SceneObject::Create(name, parent);
    object->AddComponent<platform::RectTransform>()->SetSizeDelta({600, 200});
    return object->AddComponent<platform::Text>();
}

inline LayerCamera* MakeCamera(const std::string& name, SceneObject* parent) {
    return SceneObject::Create(name, parent)->AddComponent<LayerCamera>();
}

// The client's layers as the boot scene builds them: pages, the modal layer, the staff and error overlay,
// overlay effects and the loading overlay, each with its camera under one camera manager. Every manager
// is wired while its object is inactive and then woken, as a scene's values are set before it wakes.
class OverlayScene : public ::testing::Test {
protected:
    void SetUp() override {
        CountingModal::opened = CountingModal::closed = 0;
        TutorialManager::TutorialInProgress = false;
        SoundManager::RegisterTemplate();
        sound = SoundManager::Instance();
        for (const char* name : {"ModalOpen", "Close", "Tick", "CreditsGet", "Back"})
            clips[name] = platform::AudioClip::Load("test/beep_250ms.wav");
        sound->soundConfig.generalModalOpen.clip = clips["ModalOpen"];
        sound->soundConfig.generalClose.clip = clips["Close"];
        sound->soundConfig.generalTextAppearTick.clip = clips["Tick"];
        sound->soundConfig.generalCreditsGet.clip = clips["CreditsGet"];

        root = SceneObject::Create("Main");
        BuildCameras();
        BuildPages();
        BuildModalLayer();
        BuildFeedback();
        BuildEffects();
        BuildLoading();
        world.Step();
    }

    void TearDown() override { TutorialManager::TutorialInProgress = false; }

    // How many channels play the clip now.
    int Playing(const std::string& clip) const {
        int count = 0;
        for (auto& source : sound->soundSources)
            if (source->IsPlaying() && source->Clip() == clips.at(clip))
                ++count;
        return count;
    }

    PageState ShownPage() const {
        for (auto& child : pageHolder->Children())
            if (!child->DestroyPending())
                if (auto* page = child->GetComponent<GamePage>())
                    return page->pageState;
        return PageState::EMPTY;
    }

    testing_support::TestWorld world;
    SoundManager* sound = nullptr;
    std::map<std::string, std::shared_ptr<platform::AudioClip>> clips;
    SceneObject* root = nullptr;

    LayerCamera *mainCamera = nullptr, *modalCamera = nullptr, *feedbackCamera = nullptr,
                *effectCamera = nullptr, *loadingCamera = nullptr, *blackBarsCamera = nullptr;
    CameraManager* cameras = nullptr;

    SceneObject* pageHolder = nullptr;
    PageManager* pages = nullptr;
    SlideSwipeInput* swipe = nullptr;

    SceneObject* modalHolder = nullptr;
    ButtonClickBehaviour* closeButton = nullptr;
    platform::Canvas* modalCanvas = nullptr;
    platform::FadeGroup* modalGroup = nullptr;
    ModalManager* modals = nullptr;

    FeedbackModal* feedback = nullptr;
    platform::Canvas* feedbackCanvas = nullptr;
    platform::FadeGroup* feedbackGroup = nullptr;

    EffectManager* effects = nullptr;
    platform::Canvas* effectCanvas = nullptr;

    LoadingSpinner* spinner = nullptr;
    platform::Canvas* loadingCanvas = nullptr;
    bool topBarVisible = true;

private:
    void BuildCameras() {
        auto* holder = SceneObject::Create("Cameras", root);
        mainCamera = MakeCamera("MainCamera", holder);
        modalCamera = MakeCamera("ModalCamera", holder);
        feedbackCamera = MakeCamera("FeedbackCamera", holder);
        effectCamera = MakeCamera("EffectCamera", holder);
        loadingCamera = MakeCamera("LoadingCamera", holder);
        blackBarsCamera = MakeCamera("BlackBarsCamera", holder);
        auto* object = SceneObject::Create("CameraManager", root);
        object->SetActive(false);
        cameras = object->AddComponent<CameraManager>();
        cameras->mainCamera = mainCamera;
        cameras->modalCamera = modalCamera;
        cameras->feedbackCamera = feedbackCamera;
        cameras->effectCamera = effectCamera;
        cameras->loadingCamera = loadingCamera;
        cameras->blackBarsCamera = blackBarsCamera;
        object->SetActive(true);
    }

    void BuildPages() {
        auto* canvas = SceneObject::Create("MainCanvas", root);
        canvas->AddComponent<platform::RectTransform>()->SetSizeDelta({800, 600});
        pageHolder = SceneObject::Create("PageHolder", canvas);
        pageHolder->AddComponent<platform::RectTransform>();
        auto* object = SceneObject::Create("PageManager", root);
        pages = object->AddComponent<PageManager>();
        swipe = object->AddComponent<SlideSwipeInput>();
        pages->mainCanvas = canvas;
        pages->pageHolder = pageHolder;
        pages->slideSwipeInput = swipe;
        PageConfig config;
        int i = 0;
        for (auto state : {PageState::CLUB, PageState::MANAGER_HUB, PageState::INBOX, PageState::SETTINGS,
                           PageState::WELCOME_LANDING_PAGE}) {
            const std::string name = "Page" + std::to_string(i++);
            RegisterPageTemplate(name, state);
            config.pages.push_back({state, name, 0, true});
        }
        pages->SetPageConfig(config);
    }

    void BuildModalLayer() {
        auto* object = SceneObject::Create("ModalLayer", root);
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        modalCanvas = object->AddComponent<platform::Canvas>();
        modalGroup = object->AddComponent<platform::FadeGroup>();
        modalHolder = SceneObject::Create("ModalHolder", object);
        modalHolder->AddComponent<platform::RectTransform>();
        closeButton = MakeClickable("CloseButton", object);
        modals = object->AddComponent<ModalManager>();
        modals->modalHolder = modalHolder;
        modals->closeButton = closeButton;
        modals->modalCanvas = modalCanvas;
        modals->modalCamera = modalCamera;
        modals->modalCanvasGroup = modalGroup;
        for (auto* name : {"GlowA", "GlowB", "GlowC"}) {
            auto* ring = SceneObject::Create(name, object);
            ring->AddComponent<platform::RectTransform>();
            auto* image = ring->AddComponent<platform::Image>();
            if (std::string(name) == "GlowA")
                modals->glowRectA = ring, modals->glowImageA = image;
            else if (std::string(name) == "GlowB")
                modals->glowRectB = ring, modals->glowImageB = image;
            else
                modals->glowRectC = ring, modals->glowImageC = image;
        }
        RegisterModalTemplate("Shop_Modal", ModalType::SHOP);
        RegisterModalTemplate("MainMenu_Modal", ModalType::MAIN_MENU);
        RegisterModalTemplate("Confirm_Modal", ModalType::CONFIRM);
        object->SetActive(true);
    }

    void BuildFeedback() {
        auto* object = SceneObject::Create("FeedbackCanvas", root);
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        feedbackCanvas = object->AddComponent<platform::Canvas>();
        feedbackGroup = object->AddComponent<platform::FadeGroup>();
        auto* staff = SceneObject::Create("StaffModal", object);
        staff->AddComponent<platform::RectTransform>();
        auto* errors = SceneObject::Create("ErrorModal", object);
        errors->AddComponent<platform::RectTransform>();
        feedback = object->AddComponent<FeedbackModal>();
        feedback->feedbackCanvas = feedbackCanvas;
        feedback->feedbackCamera = feedbackCamera;
        feedback->canvasGroup = feedbackGroup;
        feedback->staffModalObject = staff;
        feedback->buttonStaffConfirm =
            WidgetTemplates::BuildCustomButton(staff, "ButtonStaffConfirm", {400, 110});
        auto* holder = SceneObject::Create("StaffTextHolder", staff);
        holder->AddComponent<platform::RectTransform>();
        feedback->staffTextHolder = holder;
        feedback->labelStaffText = MakeText("LabelStaffText", holder);
        feedback->labelStaffTitle = MakeText("LabelStaffTitle", staff);
        auto* portrait = SceneObject::Create("StaffImage", staff);
        portrait->AddComponent<platform::RectTransform>();
        feedback->staffImage = portrait->AddComponent<platform::Image>();
        // The revealer sits on the overlay itself, which stays active when its panels close.
        feedback->staffTextRevealer = object->AddComponent<TextRevealer>();
        feedback->errorModalObject = errors;
        feedback->buttonErrorConfirm =
            WidgetTemplates::BuildCustomButton(errors, "ButtonErrorConfirm", {400, 110});
        feedback->labelErrorText = MakeText("LabelErrorText", errors);
        object->SetActive(true);
    }

    void BuildEffects() {
        auto* object = SceneObject::Create("EffectCanvas", root);
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        effectCanvas = object->AddComponent<platform::Canvas>();
        auto* holder = SceneObject::Create("EffectHolder", object);
        holder->AddComponent<platform::RectTransform>();
        effects = object->AddComponent<EffectManager>();
        effects->canvas = effectCanvas;
        effects->effectCamera = effectCamera;
        effects->effectHolder = holder;
        object->SetActive(true);
    }

    void BuildLoading() {
        auto* object = SceneObject::Create("LoadingCanvas", root);
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        loadingCanvas = object->AddComponent<platform::Canvas>();
        auto* group = object->AddComponent<platform::FadeGroup>();
        auto* ball = SceneObject::Create("SpinningBall", object);
        ball->AddComponent<platform::RectTransform>();
        spinner = object->AddComponent<LoadingSpinner>();
        spinner->canvas = loadingCanvas;
        spinner->loadingCamera = loadingCamera;
        spinner->canvasGroup = group;
        spinner->spinningBall = ball;
        spinner->labelLoading = MakeText("LabelLoading", object);
        spinner->buttonMainMenu = MakeClickable("ButtonMainMenu", object);
        spinner->retryButton = MakePlacer("RetryButton", object);
        spinner->abortButton = MakePlacer("AbortButton", object);
        spinner->isTopBarVisible = [this] { return topBarVisible; };
        object->SetActive(true);
        pages->loadingSpinner = spinner;
    }
};

} // namespace Quorvela::testing_overlays
