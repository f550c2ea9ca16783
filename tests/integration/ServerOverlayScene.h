#pragma once
#include "tests/ui/modals/OverlayScene.h"

#include "DevServerProcess.h"
#include "HttpTestSupport.h"

#include "core/Config.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace Quorvela::testing_overlays {

// The overlay scene talking to a local game server of its own through the real HTTP client, with the
// pooled widgets registered. Subclasses add their screens' templates after SetUp.
class ServerOverlayScene : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        ASSERT_TRUE(server.Started()) << server.StartError();
        integration::UseServer(server);
        platform::HttpClient::Install(http);
        WidgetTemplates::RegisterAll();
    }

    // Runs frames until the replies in flight have arrived, then the wait, then until what that wait sent
    // has been answered too (false after a generous time-out). Waiting for the replies first keeps what
    // follows them (animations, reloads) inside the wait however slowly the server answers.
    bool Settle(double seconds) {
        if (!integration::StepUntilIdle(world, *http))
            return false;
        world.Advance(seconds);
        if (!integration::StepUntilIdle(world, *http))
            return false;
        world.Advance(0.1);
        return true;
    }

    // Plans the answers of a game-API endpoint through the server's "/test/answer".
    void Plan(const platform::Json& plan) { integration::PlanAnswer(server, plan); }

    // For scenes drawn offscreen: the client's screen and page canvas (1080 by 1920). The screen is set
    // before SetUp, the canvas after it.
    static void UseClientScreen() { platform::DeviceInfo::SetScreen(1080, 1920, 160); }
    void AddPageCanvas() {
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetMatchWidthOrHeight(0.5f);
    }
    // What the screen shows after `seconds` more, drawn offscreen; null when it cannot be drawn. With
    // QUORVELA_KEEP_SHOTS set to a folder the picture is kept there as <name>.png.
    std::shared_ptr<platform::Texture> Shoot(const std::string& name, double seconds = 0.5) {
        auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        if (!renderer)
            return nullptr;
        world.Advance(seconds);
        const auto file = world.DataFolder() / (name + ".png");
        if (!renderer->Capture(file))
            return nullptr;
        if (const char* keep = std::getenv("QUORVELA_KEEP_SHOTS"))
            platform::SavePng(*platform::LoadTexture(file), std::string(keep) + "/" + name + ".png");
        return platform::LoadTexture(file);
    }

    integration::DevServerProcess server;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
};

} // namespace Quorvela::testing_overlays
