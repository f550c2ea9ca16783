#pragma once
#include "tests/ui/modals/OverlayScene.h"

#include "DevServerProcess.h"
#include "HttpTestSupport.h"

#include "core/Config.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpClient.h"

#include <chrono>
#include <memory>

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

    integration::DevServerProcess server;
    std::shared_ptr<platform::CurlHttpClient> http = std::make_shared<platform::CurlHttpClient>();
};

} // namespace Quorvela::testing_overlays
