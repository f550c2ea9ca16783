#pragma once
#include "core/Config.h"
#include "match/controller/MatchController.h"
#include "match/feed/LiveMatchConnection.h"
#include "model/Club.h"
#include "platform/engine/Json.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/FakeWebSocket.h"
#include "session/DataManager.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace match_test {

inline platform::Json Fixture(const std::string& name) {
    std::ifstream file(std::string(QUORVELA_FIXTURES_DIR) + "/" + name);
    return platform::Json::parse(file);
}

// The sample match object (clubs 5001 and 5002 with their line-ups, settings and report).
inline platform::Json MatchObject() {
    return Fixture("match.json")["data"]["match"];
}

// A test world with a fake game server, fake feed sockets, the own club 5001 speaking "en-GB" and one
// match controller on its own object.
class ControllerWorld {
public:
    ControllerWorld() {
        platform::HttpClient::Install(http);
        Quorvela::VornicConnection::LiveMatchConnection::InstallSocketFactory([this] {
            sockets.push_back(std::make_shared<platform::FakeWebSocket>());
            return sockets.back();
        });
        auto club = std::make_shared<Quorvela::Club>();
        club->ID = 5001;
        Quorvela::DataManager::Instance().SetClub(club);
        Quorvela::DataManager::Instance().SetLanguage("en-GB");
        object = platform::SceneObject::Create("MatchPage");
        controller = object->AddComponent<Quorvela::MatchController>();
    }
    ~ControllerWorld() { platform::HttpClient::Install(nullptr); }

    // Every request to the endpoint answers this reply.
    void Answer(const std::string& endpoint, const platform::Json& reply) {
        http->Route(platform::HttpMethod::Post, "/api/v1/" + endpoint,
                    platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    std::size_t Calls(const std::string& endpoint) const {
        return http->RequestsTo("/api/v1/" + endpoint).size();
    }
    // Lets the replies in flight arrive.
    void Deliver() {
        for (int i = 0; i < 5; ++i)
            world.Step();
    }

    testing_support::TestWorld world;
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::vector<std::shared_ptr<platform::FakeWebSocket>> sockets;
    platform::SceneObject* object = nullptr;
    Quorvela::MatchController* controller = nullptr;
};

} // namespace match_test
