#include "ServerOverlayScene.h"


#include "home/settings/ClubSelectionOverview.h"
#include "home/settings/SelectClub_ModalContent.h"

#include "client/startup/LoginManager.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Settings.h"
#include "platform/net/CurlHttpClient.h"

#include <chrono>
#include <memory>
#include <string>

// The two-club chooser against the local game server: the pick goes to the server with the chosen
// account's id, the game logs in with the token the server answers, and that token is kept on the
// device only once the login with it was accepted.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

constexpr char kCurrentToken[] = "d0d0e3e3-0000-4000-8000-000000000002";
constexpr char kChosenToken[] = "d0d0c1ab-0000-4000-8000-000000000001";

Json Side(std::int64_t userId, const char* club) {
    return {{"user_id", userId},
            {"club", {{"id", userId + 7}, {"name", club}, {"manager_name", "Dev"}, {"franchise_id", 3}}},
            {"user_created", 1700000000},
            {"credits", 250},
            {"players", Json::array()}};
}

class TwoClubChooserIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        SelectClub_ModalContent::RegisterTemplate();
        auto& session = DataManager::Instance();
        session.ApiToken = kCurrentToken;
        session.FIREBASETOKEN = "firebase-id-token-from-sign-in";
        platform::Settings::SetString(LoginManager::PLAYERPREF_LOGIN_TOKEN, kCurrentToken);
        LoginManager::Instance().IsConnected = true;
        pages->ShowPage(PageState::SETTINGS, false);
        world.Advance(0.5);
    }

};

TEST_F(TwoClubChooserIntegrationTest, TheChosenAccountsTokenLogsInAndIsKeptAfterTheLogin) {
    SelectClub_ModalContent::Open({{"old", Side(100001, "Dev Circuit FC")}, {"new", Side(200001, "New FC")}},
                                  SelectClub_ModalContent::MultipleTeamsModalType::FIREBASE, "Google");
    world.Advance(0.5);
    auto* chooser = dynamic_cast<SelectClub_ModalContent*>(modals->CurrentModal());
    ASSERT_NE(chooser, nullptr);

    // What the device keeps at the moment the server answers the login.
    std::string storedAtLogin = "<no login>";
    auto subscription = LoginManager::Instance().OnConnectResult.Subscribe([&storedAtLogin](bool) {
        storedAtLogin = platform::Settings::GetString(LoginManager::PLAYERPREF_LOGIN_TOKEN);
    });
    Click(chooser->clubLeft->selectThisClub->PlacedPrefab()->clickBehaviour);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Settle(0.5));

    const std::string log = server.LogText();
    const auto select = log.find("POST /api/v1/user/select-from-double-users-firebase");
    ASSERT_NE(select, std::string::npos) << log;
    const std::string selectLine = log.substr(select, log.find('\n', select) - select);
    EXPECT_NE(selectLine.find("selected_user_id=100001"), std::string::npos) << selectLine;
    const auto connect = log.find("/api/v1/public/connect", select);
    EXPECT_NE(connect, std::string::npos) << log;
    EXPECT_EQ(storedAtLogin, kCurrentToken);
    EXPECT_EQ(platform::Settings::GetString(LoginManager::PLAYERPREF_LOGIN_TOKEN), kChosenToken);
    EXPECT_EQ(DataManager::Instance().ApiToken, kChosenToken);
    // The server's login for that token is the sample club's.
    ASSERT_NE(DataManager::Instance().Club(), nullptr);
    EXPECT_EQ(DataManager::Instance().Club()->ID, 5001);
    // Tokens stay out of the server's request log.
    EXPECT_EQ(log.find(kChosenToken), std::string::npos);
    EXPECT_EQ(log.find("firebase-id-token-from-sign-in"), std::string::npos);
}

} // namespace
} // namespace Quorvela::testing_overlays
