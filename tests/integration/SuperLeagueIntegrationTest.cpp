/*
 * Checks the same page at two levels. The first fixture starts the client as its own process with
 * a push message and judges it by the server's log and the settings file it leaves behind. The
 * second shows the page inside the test, works the group picker by hand and follows the choice
 * from the typed text to the request and on to the table loaded from its reply.
 */
#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"
#include "tests/integration/ServerOverlayScene.h"

#include "competitions/league/LeagueTableScrollerController.h"
#include "competitions/league/SuperLeagueTable_Modal.h"
#include "competitions/league/SuperLeagueTable_Slide.h"
#include "competitions/league/SuperLeague_Page.h"
#include "core/PlayerPrefsEvent.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/modals/ModalManager.h"

#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The super league against the local game server: the real client opened on it by a push message, and
// the page with its group picker in this process.
namespace {

namespace fs = std::filesystem;

using integration::Occurrences;

struct SuperLeaguePushIntegrationTest : ::testing::Test {
    integration::DevServerProcess server{{}};
    fs::path folder;
    // The data folder is made in the constructor, before the test body starts a client on it.
    SuperLeaguePushIntegrationTest() : folder(integration::ClubDataFolder("quorvela-super-league")) {}
    ~SuperLeaguePushIntegrationTest() override { fs::remove_all(folder); }
};

TEST_F(SuperLeaguePushIntegrationTest, ANormalClubSeesThePremierDivisionAndTakesBothVisitFlags) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // The "p" value names the page that the clicked message opens.
    const int status = integration::RunClientOnPush(
        server, folder, "4", R"({"clicked":true,"data":{"p":"TOURNAMENTS_SUPER_LEAGUE"}})",
        folder / "client.log");
    ASSERT_EQ(status, 0) << integration::ReadFile(folder / "client.log");
    // The server is stopped before its log is read, so the counts below are taken from a finished
    // log.
    server.Stop();
    const std::string log = server.LogText();
    EXPECT_EQ(Occurrences(log, "/api/v1/tournament/get-league division=pd1 group=1 token=***"), 1u) << log;
    // Together with the count above, this proves that the pd1 request was the only league request.
    // The space after the name keeps longer endpoint names out of the count.
    EXPECT_EQ(Occurrences(log, "/api/v1/tournament/get-league "), 1u) << log;
    EXPECT_EQ(Occurrences(log, "/api/v1/delta-dna/request-engagement decision_point=league"), 1u) << log;
    const auto settings = platform::Json::parse(integration::ReadFile(folder / "data" / "settings.json"));
    // The flags are read from the file the client wrote, so they must have been saved and not just
    // set in memory.
    for (auto event : {Quorvela::PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT,
                       Quorvela::PlayerPrefsEvent::SUPER_LEAGUE_FIRST_VISIT}) {
        const std::string key = Quorvela::PlayerPrefsEventName(event);
        // Asserted first because the lookup below needs the key to exist.
        ASSERT_TRUE(settings["values"].contains(key)) << key << " " << settings.dump();
        EXPECT_EQ(settings["values"][key]["value"], 1) << key;
    }
}

} // namespace

namespace Quorvela::testing_overlays {
namespace {

class SuperLeaguePageIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        // Signing in has to come first, since the club changed below belongs to the session.
        integration::SignInSampleClub();
        // The sample club plays in a normal league, as its "public/connect" reply says.
        DataManager::Instance().Club()->LeagueType = LeaguelLevelType::NORMAL;
        SuperLeague_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_SUPER_LEAGUE, SuperLeague_Page::LOAD_PATH, true);
        // Registering the template is not enough: the picker is opened by its modal type, so the
        // configuration also needs an entry tying that type to the template's name.
        SuperLeagueTable_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::SUPER_LEAGUE_SELECTION, "SuperLeagueSelection_Modal"});
    }
};

TEST_F(SuperLeaguePageIntegrationTest, PickingSuperLeagueTwoGroupSeventeenLoadsThatTable) {
    pages->ShowPage(PageState::TOURNAMENTS_SUPER_LEAGUE, false);
    ASSERT_TRUE(Settle(0.5));
    auto* table = ShownSlide<SuperLeagueTable_Slide>();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->changeLeagueBtn->GetSceneObject().ActiveSelf());
    Click(table->changeLeagueBtn);
    world.Advance(0.5);
    auto* picker = dynamic_cast<SuperLeagueTable_Modal*>(modals->CurrentModal());
    ASSERT_NE(picker, nullptr);
    // Super-league division 2 stands third; its 40 groups are typed.
    picker->SelectDivision(3, true);
    Click(picker->btnGroup);
    world.Advance(0.2);
    ASSERT_TRUE(picker->groupSearchLayoutObj->ActiveSelf());
    // Setting the text does not stand for finishing the input, so the end of editing is reported
    // by hand. The search button then takes the group, and only the update button below sends the
    // request.
    picker->groupSearchInputField->SetText("17");
    picker->OnInputFieldEndEdit();
    Click(picker->btnGroupSearch);
    world.Advance(0.2);
    Click(picker->updateLeagueSelection);
    ASSERT_TRUE(Settle(1));
    const std::string log = server.LogText();
    // The third division and the typed "17" must arrive as division=sl2 and group=17. The slide
    // holds the same choice in parts, with "sl" as the league type and 17 as a number.
    EXPECT_EQ(integration::Occurrences(log, "/api/v1/tournament/get-league division=sl2 group=17 token=***"),
              1u)
        << log;
    // The slide is fetched again, as the update may have replaced the one found at the start.
    auto* shown = ShownSlide<SuperLeagueTable_Slide>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->activeValueLeagueType, "sl");
    EXPECT_EQ(shown->activeValueGroup, 17);
    EXPECT_EQ(shown->superLeagueTableScrollerController->listData.size(), 28u);
}

} // namespace
} // namespace Quorvela::testing_overlays
