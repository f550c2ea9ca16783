#pragma once
#include "client/AppManager.h"
#include "client/startup/LoginManager.h"
#include "home/settings/SelectClub_ModalContent.h"
#include "platform/engine/Json.h"
#include "platform/engine/Settings.h"
#include "tests/client/ScreensTestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace social_test {

// The game-API pipeline's test world, with the notification terms in the localisation table, build
// settings of the test's own, the real two-club chooser and a login the server answers with nothing.
struct SocialTest : core_test::ScreensTest {
    SocialTest() {
        auto table = core_test::TestTranslations();
        for (const char* term :
             {"Push/sponsor2", "Push/stadium_upgraded", "Push/hire_staff", "Push/reward_coolreward",
              "Push/reward_loginclaim", "Push/reward_epicdna", "Push/training2", "Push/training3",
              "Push/training5", "Push/training6", "Push/training7", "Push/dna_lab_results_ready"})
            table[term] = std::string("text of ") + term;
        std::ofstream(ResourcesFolder() / "i18n" / "English.json") << table.dump();
        Answer(platform::HttpMethod::Get, "public/connect", platform::FakeHttpClient::Reply::With(200, "{}"));
        Quorvela::SelectClub_ModalContent::RegisterTemplate();
        platform::Resources::Register("Modals/Test_SELECT_BETWEEN_CLUBS", [](platform::SceneObject* parent) {
            return platform::Resources::Instantiate(Quorvela::SelectClub_ModalContent::PREFAB, parent);
        });
    }

    // The two-club chooser on show, or null.
    static Quorvela::SelectClub_ModalContent* Chooser() {
        auto* modals = Quorvela::ModalManager::Instance();
        return modals && modals->ModalIsVisible()
                   ? dynamic_cast<Quorvela::SelectClub_ModalContent*>(modals->CurrentModal())
                   : nullptr;
    }

    // What the wrappers left for the login: the page it opens first, with its options.
    static Quorvela::PageState FirstPageAfterLogin() {
        return Quorvela::AppManager::Instance().FirstPageAfterLogin;
    }
    static const Quorvela::PageOptionEntries& FirstPageOptionsAfterLogin() {
        return Quorvela::AppManager::Instance().FirstPageOptionsAfterLogin;
    }
    // The logins started ("public/connect" sent), once the client has settled.
    std::size_t LoginsStarted() {
        Settle();
        return Sent(Quorvela::LoginManager::API_CALL_CONNECT).size();
    }
    // The login token the login manager keeps in the settings store.
    static std::string SavedLoginToken() {
        return platform::Settings::GetString(Quorvela::LoginManager::PLAYERPREF_LOGIN_TOKEN);
    }

    std::filesystem::path ResourcesFolder() const { return world.DataFolder() / "resources"; }

    // Loads the configuration from build settings of the test's own (plus the pipeline's game server).
    void UseBuildSettings(const platform::Json& settings, bool debug = false) {
        std::filesystem::create_directories(ResourcesFolder() / "config");
        std::ofstream(ResourcesFolder() / "config" / "build.json") << settings.dump();
        platform::Resources::SetFolder(ResourcesFolder()); // forgets the tables read before
        Quorvela::ConfigOverrides overrides;
        overrides.api = core_test::kApi;
        overrides.debug = debug;
        Quorvela::Config::LoadSettings(overrides);
    }

    bool LogsContain(const std::string& text) const {
        for (const auto& line : world.Logs())
            if (line.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace social_test
