/*
 * Gives the start-up tests a world with a faked device store, a token in the session and ready
 * replies for public/connect. A test sets its reply with AnswerConnect, lets the login run and
 * reads the pages from Shown, which works with or without a page manager.
 */
#pragma once
#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "platform/services/FakeStoreService.h"
#include "tests/client/ScreensTestSupport.h"

#include <string>
#include <string_view>
#include <vector>

namespace startup_test {

// The pipeline world with the device store replaced by a recording fake.
struct StartupTest : core_test::ScreensTest {
    // Held here as well as given to StoreService, so a test can still reach the fake once it is
    // installed.
    std::shared_ptr<platform::FakeStoreService> services = std::make_shared<platform::FakeStoreService>();
    explicit StartupTest(bool withScreens = true) : ScreensTest(withScreens) {
        platform::StoreService::Install(services);
        // A test for a new device has to clear this token first.
        Session().ApiToken = core_test::kToken;
    }
    static Quorvela::AppManager& App() { return Quorvela::AppManager::Instance(); }
    static Quorvela::LoginManager& Login() { return Quorvela::LoginManager::Instance(); }

    // A connect reply for an existing club whose user was created hoursAgo hours before now.
    static platform::Json ClubReply(double hoursAgo = 1) {
        // The creation time follows the world's clock, so the age holds however far a test has
        // moved it: hoursAgo 0.5 gives now - 1800.
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             platform::Clock::Current().UtcNow().time_since_epoch())
                             .count();
        return {{"data",
                 {{"success", true},
                  {"new_user", false},
                  {"staff", {1, 8}},
                  {"user",
                   {{"id", 100001},
                    {"created", now - static_cast<std::int64_t>(hoursAgo * 3600)},
                    {"language", "en-GB"},
                    {"language_unity", "English"}}},
                  {"club", {{"id", 5001}, {"factory", {{"level", 3}}}}}}},
                {"error", nullptr}};
    }
    // Unlike ClubReply it has no club but a tutorial position, and its creation time is fixed.
    static platform::Json NewUserReply() {
        return {{"data",
                 {{"success", true},
                  {"new_user", true},
                  {"user", {{"id", 100002}, {"created", 1700000000}}},
                  {"tutorial", {{"version", 2}, {"part", 1}, {"step", 1}}}}},
                {"error", nullptr}};
    }
    void AnswerConnect(const platform::Json& reply) {
        Answer(platform::HttpMethod::Get, "public/connect",
               platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The pages shown, in order; without a page manager, the switches it would have made, from the log.
    std::vector<Quorvela::PageState> Shown() const {
        std::vector<Quorvela::PageState> states;
        if (screens) {
            for (const auto& s : screens->switches)
                states.push_back(s.state);
            return states;
        }
        // The page's number follows this prefix: "no page manager: page 3" becomes the PageState
        // of value 3. std::stoi throws when no number follows, and clearing the log empties this
        // list.
        static constexpr std::string_view kDropped = "no page manager: page ";
        for (const auto& line : world.Logs())
            if (line.text.starts_with(kDropped))
                states.push_back(
                    static_cast<Quorvela::PageState>(std::stoi(line.text.substr(kDropped.size()))));
        return states;
    }
};

} // namespace startup_test
