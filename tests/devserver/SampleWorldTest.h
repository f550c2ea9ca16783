#pragma once
#include "devserver/ClubEndpoints.h"
#include "devserver/RequestRouter.h"
#include "devserver/SquadLineUps.h"
#include "platform/engine/Log.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver_tests {

// The sample world's first club's login token.
inline constexpr char kSampleToken[] = "d0d0c1ab-0000-4000-8000-000000000001";

// The sample world's squad and club directory, as the server loads them; a damaged file fails the test.
inline void LoadSampleClubs(std::optional<Quorvela::DevServer::SquadLineUps>& squads,
                            platform::Json& directory) {
    std::string error;
    squads.emplace(
        Quorvela::DevServer::SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
    directory = Quorvela::DevServer::LoadClubDirectory(testing_support::DevServerWorldDir(), error);
    ASSERT_TRUE(error.empty()) << error;
}

// The sample world of the source tree with its API and content routers; log lines are kept in logs.
class SampleWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        world = Quorvela::DevServer::World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        api.emplace(*world);
        content.emplace(std::filesystem::path(testing_support::DevServerWorldDir()) / "content");
        previous = platform::Log::SetSink(
            [this](platform::LogLevel, std::string_view text) { logs.emplace_back(text); });
    }
    void TearDown() override { platform::Log::SetSink(previous); }
    // A form posted to the API as a login token's call; the reply's JSON.
    platform::Json Post(const std::string& endpoint, Quorvela::DevServer::Fields fields,
                        const std::string& token = kSampleToken) {
        Quorvela::DevServer::ApiRequest request;
        request.method = "POST";
        request.endpoint = endpoint;
        request.fields = std::move(fields);
        request.fields.emplace_back("token", token);
        return platform::Json::parse(api->Handle(request).body);
    }

    std::optional<Quorvela::DevServer::World> world;
    std::optional<Quorvela::DevServer::ApiRouter> api;
    std::optional<Quorvela::DevServer::ContentFiles> content;
    std::vector<std::string> logs;
    platform::Log::Sink previous;
};

} // namespace devserver_tests
