#pragma once
#include "DevServerProcess.h"
#include "HttpTestSupport.h"
#include "core/Config.h"
#include "session/DataManager.h"

#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace Quorvela::testing_card {

// A card scene (Scene: a fixture with the test world) whose client talks to the local game server over
// libcurl, logged in as the sample club.
template <class Scene> class CardIntegrationFixture : public Scene {
protected:
    static constexpr std::int64_t kSampleClub = 5001;

    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        Scene::SetUp();
        integration::UseServer(server);
        platform::HttpClient::Install(curl);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        DataManager::Instance().Club()->ID = kSampleClub;
    }

    // Runs frames until nothing is in flight and the card has settled, and until what settling sent has
    // been answered too, however slowly the server answers (false after a generous time-out).
    bool Settle(std::chrono::seconds timeout = std::chrono::seconds(20)) {
        this->world.Step();
        if (!integration::StepUntilIdle(this->world, *curl, timeout))
            return false;
        this->world.Advance(1);
        if (!integration::StepUntilIdle(this->world, *curl, timeout))
            return false;
        this->world.Step();
        return true;
    }

    integration::DevServerProcess server;
    std::shared_ptr<platform::CurlHttpClient> curl = std::make_shared<platform::CurlHttpClient>();
};

} // namespace Quorvela::testing_card
