/*
 * Lets tests drive the game-API pipeline without a network. The constructor loads settings that
 * point at the test host, writes a translation table into a resources folder, makes that folder
 * current and installs a fake HTTP client. A test then scripts replies by endpoint, triggers calls
 * through the singletons, steps frames with Settle until the fake client is idle, and reads back
 * the recorded requests. The resources folder is shared by the whole process, so the destructor
 * puts the earlier one back.
 */
#pragma once
#include "core/APICallManager.h"
#include "core/Config.h"
#include "model/Club.h"
#include "model/User.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/net/FakeHttpClient.h"
#include "session/DataManager.h"
#include "tests/support/TestResources.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core_test {

// The terms the pipeline shows, with texts of the test's own.
inline const platform::Json& TestTranslations() {
    // Built on the first call and shared by later ones. Some texts differ from the last part of
    // their term, as "President" does for ClubPresident, so a test can tell a translated text from
    // an untranslated term.
    static const platform::Json table = {
        {"Misc/Buttons/Okay", "Okay"},
        {"Misc/Refresh", "Refresh"},
        {"Game/This version of the game is deprecated", "This version is deprecated"},
        {"Game/Temporarily down for maintenance", "Down for maintenance"},
        {"Game/Error/Sorry", "Sorry"},
        {"Game/Error/An Error occured when loading", "An error occurred when loading"},
        {"Game/Error/Oops", "Oops"},
        {"Game/Error/No Connection", "No connection"},
        {"Game/Error/This game requires connection", "This game requires a connection"},
        {"Staff/Staff_modals/We do not have credits for this transaction", "We lack the credits"},
        {"Maintenance/Part1", "First part"},
        {"Maintenance/Part2", "Second part"},
        {"Staff/Custom", "A custom message"},
        {"Buttons/Custom", "Custom button"},
        {"Staff/Titles/ClubPresident", "President"},
        {"Staff/Titles/Robot Constructor", "Robot constructor"},
        {"Staff/Titles/FinancialDirector", "Financial director"},
        {"Staff/Titles/Secretary", "Secretary"},
    };
    return table;
}

// LogIn stores this as the session's token, so a test can search the recorded requests for exactly
// this text.
inline constexpr char kToken[] = "d0d0c1ab-0000-4000-8000-00000000abcd";
inline constexpr char kApi[] = "https://game.test";

// One test's world for the game-API pipeline: the engine on a fake clock, a fake HTTP client installed,
// the game server at kApi, the real configuration tables and a localisation table of the test's own.
struct PipelineTest : ::testing::Test {
    testing_support::TestWorld world;
    // Initialised before the constructor body switches the folder, so it holds the value that the
    // destructor must restore.
    std::filesystem::path originalResources = platform::Resources::Folder();
    // Shared with the installed client: the fixture adds routes and reads records on the same
    // object that the pipeline sends through.
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();

    PipelineTest() {
        Quorvela::ConfigOverrides overrides;
        overrides.api = kApi;
        overrides.debug = false;
        Quorvela::Config::LoadSettings(overrides);
        const auto resources = testing_support::MakeResourcesFolder(world.DataFolder() / "resources");
        std::filesystem::create_directories(resources / "i18n");
        // Written before the folder becomes current, so a lookup made after the switch finds the
        // table. The stream is a temporary, so the file is flushed and closed at the end of this
        // statement.
        std::ofstream(resources / "i18n" / "English.json") << TestTranslations().dump();
        platform::Resources::SetFolder(resources);
        platform::HttpClient::Install(http);
        // Answers the customary connectivity probe with 204, its usual sign of a working
        // connection.
        http->Route(platform::HttpMethod::Get, "/generate_204", platform::FakeHttpClient::Reply::With(204));
    }
    ~PipelineTest() override { platform::Resources::SetFolder(originalResources); }

    static Quorvela::APICallManager& Api() { return Quorvela::APICallManager::Instance(); }
    static Quorvela::DataManager& Session() { return Quorvela::DataManager::Instance(); }

    // Puts a session in place directly, with no login request. User and club carry just their ids;
    // a test that needs other fields has to set them itself.
    void LogIn(std::int64_t userId = 100001, std::int64_t clubId = 5001) {
        Session().ApiToken = kToken;
        auto user = std::make_shared<Quorvela::User>();
        user->id = userId;
        Session().SetUser(user);
        auto club = std::make_shared<Quorvela::Club>();
        club->ID = clubId;
        Session().SetClub(club);
    }

    // Runs frames until no request has been in flight for a frame (at most maxFrames).
    void Settle(int maxFrames = 100) {
        // The limit counts rounds, and a round takes a second frame when the first one ends idle.
        // When the limit is reached the loop simply ends, so a request that never finishes shows
        // up in the caller's own expectations.
        for (int i = 0; i < maxFrames; ++i) {
            world.Step();
            if (http->InFlight() == 0) {
                // One idle frame is not enough: work done in the next frame may start a follow-up
                // request, and then the loop has to go on.
                world.Step();
                if (http->InFlight() == 0)
                    return;
            }
        }
    }

    // The endpoint is given without the /api/v1/ prefix, the same form that Sent takes, so one
    // string serves for both scripting and reading back.
    void Answer(platform::HttpMethod method, const std::string& endpoint,
                platform::FakeHttpClient::Reply reply) {
        http->Route(method, "/api/v1/" + endpoint, std::move(reply));
    }
    void AnswerPost(const std::string& endpoint, int status, std::string body) {
        Answer(platform::HttpMethod::Post, endpoint,
               platform::FakeHttpClient::Reply::With(status, std::move(body)));
    }
    std::vector<platform::FakeHttpClient::Recorded> Sent(const std::string& endpoint) const {
        return http->RequestsTo("/api/v1/" + endpoint);
    }
    // The JSON bodies sent to the endpoint so far, after the client has settled.
    std::vector<platform::Json> SentJson(const std::string& endpoint) {
        // Sent sees just what has been recorded so far, so frames must run first for calls that
        // are still waiting to go out.
        Settle();
        std::vector<platform::Json> bodies;
        // A request without a JSON body still adds an entry, a null value, so the result matches
        // the recorded requests one to one.
        for (const auto& recorded : Sent(endpoint))
            bodies.push_back(recorded.request.json.value_or(platform::Json()));
        return bodies;
    }
    // A missing field yields a marker text, which lets an expectation tell it from a field that
    // was sent with an empty value.
    static std::string FieldOf(const platform::FakeHttpClient::Recorded& recorded, const std::string& name) {
        return platform::FakeHttpClient::Field(recorded.request, name).value_or("<absent>");
    }
    static std::vector<std::string> FieldNames(const platform::FakeHttpClient::Recorded& recorded) {
        std::vector<std::string> names;
        for (const auto& [key, value] : recorded.request.fields)
            names.push_back(key);
        return names;
    }
};

} // namespace core_test
