/*
 * Shared base for tests that open one settings modal at a time. A test registers its template,
 * calls Open to get the modal while it is still hidden, sets it up, and then calls Show. Showing,
 * Label and LogsContain read the outcome.
 */
#pragma once
#include "tests/home/HomeServerCalls.h"
#include "tests/ui/modals/OverlayScene.h"

#include "client/startup/LoginManager.h"
#include "model/Club.h"
#include "model/User.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

// The login token another account's switch hands over, and a login reply that accepts it.
inline constexpr char kOtherToken[] = "d0d0c1ab-0000-4000-8000-0000000000ff";
inline platform::Json ConnectReply() {
    return {
        {"data",
         {{"success", true},
          {"user",
           {{"id", 100001}, {"created", 1700000000}, {"language", "en-GB"}, {"language_unity", "English"}}},
          {"club", {{"id", 100008}, {"name", "Old Town"}}}}},
        {"error", nullptr}};
}

// The overlay layers with the settings modals' templates, a logged-in manager with a club on the
// settings page, and a game server behind a fake HTTP client.
class SettingsModalTest : public OverlayScene, protected HomeServerCalls {
protected:
    static constexpr char kLoginToken[] = "d0d0c1ab-0000-4000-8000-00000000c0de";

    // The session, club and login are filled before the page is shown, so whatever the page reads
    // is already there.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        auto& session = DataManager::Instance();
        session.ApiToken = kLoginToken;
        club = std::make_shared<Club>();
        club->ID = 5001;
        club->Country = "dk";
        club->ManagerCountry = "dk";
        session.SetClub(club);
        session.User()->managerName = "Ada Manager";
        LoginManager::Instance().IsConnected = true;
        pages->ShowPage(PageState::SETTINGS, false);
        world.Advance(0.5);
    }
    void TearDown() override {
        OverlayScene::TearDown();
        platform::Resources::ClearTemplates();
    }

    void Settle(double seconds = 0.5) { SettleOn(world, seconds); }
    // Selects the modal without showing it, which leaves room to set it up and attach callbacks.
    // The result is null if the type opens a modal of another class, so callers must check it.
    template <class T> T* Open(ModalType type) {
        auto* modal = dynamic_cast<T*>(modals->SetModal(type));
        return modal;
    }
    void Show() {
        modals->Show();
        world.Advance(0.5);
    }
    // Visibility is tested as well as the type, so a type that is still current after hiding does
    // not count.
    bool Showing(ModalType type) const {
        return modals->ModalIsVisible() && ModalManager::CurrentType() == type;
    }
    static std::string Label(PPMainButton* button) {
        return button && button->PlacedPrefab() ? button->PlacedPrefab()->buttonLabel->GetText() : "<none>";
    }
    bool LogsContain(const std::string& text) const {
        for (const auto& line : world.Logs())
            if (line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::shared_ptr<Club> club;
};

} // namespace Quorvela::testing_overlays
