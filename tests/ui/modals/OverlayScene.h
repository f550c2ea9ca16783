#pragma once
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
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
#include "ui/scene/OverlayLayers.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "core/Config.h"
#include "session/TutorialManager.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <concepts>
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

// The tutorial arrow effect with its bouncing child, for screens that point at something.
inline void RegisterTutorialArrowTemplate() {
    platform::Resources::Register("Effects/EffectTutorialArrow", [](SceneObject* parent) {
        auto* object = SceneObject::Create("EffectTutorialArrow", parent);
        object->AddComponent<platform::RectTransform>();
        object->SetActive(false);
        object->AddComponent<EffectTutorialArrow>()->childArrow = SceneObject::Create("Arrow", object);
        object->SetActive(true);
        return object;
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
template <class Placer>
requires std::same_as<Placer, PPMainButton> || std::same_as<Placer, PPMainButtonDivided>
inline void Click(Placer* placer) {
    auto* placed = placer->PlacedPrefab();
    ASSERT_NE(placed, nullptr);
    platform::SceneObject& object = placed->GetSceneObject();
    auto* behaviour = object.GetComponentInChildren<ButtonClickBehaviour>(true);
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

// The client's layers as the boot scene builds them: the layer builder's cameras, modal layer, staff and
// error overlay, overlay effects and loading overlay, with test pages between the cameras and the modal
// layer and counting modals for the modal layer to open.
class OverlayScene : public ::testing::Test, protected OverlayLayers {
protected:
    OverlayScene() : OverlayLayers(nullptr) {}

    void SetUp() override {
        CountingModal::opened = CountingModal::closed = 0;
        TutorialManager::TutorialInProgress = false;
        testing_support::RegisterStartTemplates();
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
        BuildLoading([this] { return topBarVisible; });
        pages->loadingSpinner = spinner;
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

public:
    // Points the client at a game server behind the fake HTTP client, which answers the reachability
    // check; the test routes the endpoints it needs.
    static void UseFakeGameServer(const std::shared_ptr<platform::FakeHttpClient>& http) {
        ConfigOverrides overrides;
        overrides.api = "https://game.test";
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
        http->Route(platform::HttpMethod::Get, "/generate_204", platform::FakeHttpClient::Reply::With(204));
    }

protected:
    // Serves the page from the template at loadPath instead of the scene's test page for that state.
    void ServePage(PageState state, const std::string& loadPath, bool showTopAppBar) {
        auto config = pages->PageConfig();
        std::erase_if(config.pages, [state](auto& page) { return page.pageState == state; });
        config.pages.push_back({state, loadPath, 0, showTopAppBar});
        pages->SetPageConfig(config);
    }

    // The slide of type S on the page shown now (not one being destroyed), or null.
    template <class S> S* ShownSlide() const {
        for (auto& child : pageHolder->Children())
            if (!child->DestroyPending())
                if (auto* slide = child->GetComponentInChildren<S>(true))
                    return slide;
        return nullptr;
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

    SceneObject* pageHolder = nullptr;
    PageManager* pages = nullptr;
    SlideSwipeInput* swipe = nullptr;

    bool topBarVisible = true;

private:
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
        RegisterModalTemplate("Shop_Modal", ModalType::SHOP);
        RegisterModalTemplate("MainMenu_Modal", ModalType::MAIN_MENU);
        RegisterModalTemplate("Confirm_Modal", ModalType::CONFIRM);
        OverlayLayers::BuildModalLayer();
    }
};

} // namespace Quorvela::testing_overlays
