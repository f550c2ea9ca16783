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
#include "tests/support/StartTemplates.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace match_test {

inline platform::Json Fixture(const std::string& name) {
    std::ifstream file(std::string(testing_support::FixturesDir()) + "/" + name);
    return platform::Json::parse(file);
}

// The sample match object (clubs 5001 and 5002 with their line-ups, settings and report).
inline platform::Json MatchObject() {
    return Fixture("match.json")["data"]["match"];
}

// A test world with a fake game server, fake feed sockets, the own club 5001 speaking "en-GB" and one
// match controller on its own object, with the shared templates of a real start.
class ControllerWorld {
public:
    ControllerWorld() {
        testing_support::RegisterStartTemplates();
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

// One minute event of club `club` with one text.
inline platform::Json Event(std::int64_t club, const std::string& text, const std::string& effect = "",
                            platform::Json parameters = platform::Json::array(), int priority = 1,
                            const std::string& team = "a", bool refText = false) {
    return platform::Json{
        {"club", club},
        {"priority", priority},
        {"content", platform::Json::array(
                        {platform::Json{{"texts", platform::Json::array({platform::Json{
                                                      {"text", text}, {"team", team}, {"effect", effect}}})},
                                        {"highlight", "mid"},
                                        {"ref_text", refText}}})},
        {"parameters", std::move(parameters)}};
}

inline platform::Json Goal(std::int64_t club, std::int64_t player) {
    return platform::Json{{"shot", platform::Json{{"team", club},
                                                  {"player", player},
                                                  {"assist", 0},
                                                  {"target", "on"},
                                                  {"goal", true},
                                                  {"set_piece", false},
                                                  {"penalty", false}}}};
}

// A period of `count` minutes from `first`, one plain event each.
inline platform::Json Period(int first, int count) {
    platform::Json minutes = platform::Json::object();
    for (int m = first; m < first + count; ++m)
        minutes[std::to_string(m)] = platform::Json::array({Event(5001, "minute " + std::to_string(m))});
    return minutes;
}

// The sample match with this report, ready to run in the given mode (no feed, no intro).
inline void Prepare(Quorvela::MatchController& c, Quorvela::MatchControllerData::MatchRunningType type,
                    platform::Json report) {
    platform::Json match = match_test::MatchObject();
    match["report"] = std::move(report);
    c.match = std::make_shared<Quorvela::Match>(match);
    c.matchRunningType = type;
    c.isTut = type == Quorvela::MatchControllerData::MatchRunningType::TUTORIALMATCH;
    for (const auto& club : {c.HomeClub(), c.AwayClub()}) {
        c.matchStats[club->ID] = {};
        for (const auto& player : club->players) {
            if (!player->status)
                player->status = std::make_shared<Quorvela::Player::Status>();
            player->status->condition = 100;
        }
    }
}

} // namespace match_test
