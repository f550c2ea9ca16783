#pragma once
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/PoolManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "tests/support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quorvela {

// A 1080 by 1920 screen at 160 dots per inch with one root canvas (one unit a pixel), a page manager
// with its pool manager, the widget templates, and a sound manager whose button slots each play a clip
// of their own, so a test can tell which sounds were played.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float kDpi = 160;

    void SetUp() override {
        platform::DeviceInfo::SetScreen(1080, 1920, kDpi);
        SoundManager::RegisterTemplate();
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        auto beep = platform::AudioClip::Load("test/beep_250ms.wav");
        ASSERT_TRUE(beep);
        platform::AudioFileInfo info{beep->Frequency(), beep->Channels(), beep->Frames()};
        for (auto slot : {&SoundConfig::generalClickOnButtonDown, &SoundConfig::generalClickOnButtonConfirm,
                          &SoundConfig::generalTick}) {
            auto clip = std::make_shared<platform::AudioClip>("probe", beep->Path(), info);
            (sound->soundConfig.*slot).clip = clip;
        }
        WidgetTemplates::RegisterAll();
        auto* root = platform::SceneObject::Create("Main");
        auto* canvasRect = platform::RectTransform::Create("Canvas", root);
        canvasRect->GetSceneObject().AddComponent<platform::Canvas>();
        canvas = &canvasRect->GetSceneObject();
        pages = platform::SceneObject::Create("PageManager", root)->AddComponent<PageManager>();
        ASSERT_NE(PoolManager::Instance(), nullptr);
        world.Step();
    }

    // How many channels play the slot's clip now.
    int Played(AudioContainerSound SoundConfig::*slot) const {
        int count = 0;
        for (auto& source : sound->soundSources)
            if (source->Clip() == (sound->soundConfig.*slot).clip && source->IsPlaying())
                ++count;
        return count;
    }
    void StopSounds() { sound->StopSoundPlayback(); }

    // A placer of the given kind, centred on the screen.
    template <class P> P* MakePlacer(const std::string& name, platform::Vec2 size = {600, 130}) {
        auto* rect = platform::RectTransform::Create(name, canvas);
        rect->SetSizeDelta(size);
        return rect->GetSceneObject().AddComponent<P>();
    }

    // Pointer gestures through the input layer, one frame each.
    void Press(platform::Vec2 at) {
        platform::Input::TouchDown(at);
        world.Step();
    }
    void Move(platform::Vec2 to) {
        platform::Input::TouchMove(to);
        world.Step();
    }
    void Release(platform::Vec2 at) {
        platform::Input::TouchUp(at);
        world.Step();
    }
    void TapAt(platform::Vec2 at) {
        Press(at);
        Release(at);
    }

    static constexpr platform::Vec2 kCentre{540, 960};

    testing_support::TestWorld world;
    SoundManager* sound = nullptr;
    platform::SceneObject* canvas = nullptr;
    PageManager* pages = nullptr;
};

} // namespace Quorvela
