#pragma once
#include "tests/support/TestWorld.h"

#include "platform/engine/Json.h"
#include "platform/net/FakeHttpClient.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

// The game server of the home screens' tests: a fake HTTP client with helpers to answer an endpoint and
// to read what was sent to it.
struct HomeServerCalls {
    static std::string Path(const std::string& endpoint) { return "/api/v1/" + endpoint; }
    void AnswerPost(const std::string& endpoint, const platform::Json& reply) {
        http->Route(platform::HttpMethod::Post, Path(endpoint),
                    platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    void AnswerGet(const std::string& endpoint, const platform::Json& reply) {
        http->Route(platform::HttpMethod::Get, Path(endpoint),
                    platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    std::vector<platform::FakeHttpClient::Recorded> Sent(const std::string& endpoint) const {
        return http->RequestsTo(Path(endpoint));
    }
    static std::string FieldOf(const platform::FakeHttpClient::Recorded& sent, const std::string& name) {
        return platform::FakeHttpClient::Field(sent.request, name).value_or("<none>");
    }

    // Lets replies arrive and what they start run for a while.
    void SettleOn(testing_support::TestWorld& world, double seconds) {
        http->PollUntilIdle();
        world.Advance(seconds);
        http->PollUntilIdle();
        world.Advance(0.1);
    }

    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
};

} // namespace Quorvela::testing_overlays
