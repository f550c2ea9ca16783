// The world tour against the local game server: what the page asks for when a push opens it in the
// real client, a kick-off made from the page, and the page and its tickets modal drawn offscreen.
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "competitions/ladder/LadderRanks_Page.h"
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "competitions/worldtour/WorldTourTickets_Modal.h"
#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"
#include "session/DataManager.h"
#include "tests/support/ScreenPixels.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/confirm/RewardModal.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

namespace fs = std::filesystem;
using platform::Json;

// The request lines of every call to the endpoint in the server's log.
std::vector<std::string> RequestLines(const std::string& log, const std::string& endpoint) {
    std::vector<std::string> lines;
    // The trailing space marks the end of the path, so an endpoint whose name merely begins with
    // this one is not matched.
    const std::string needle = "/api/v1/" + endpoint + " ";
    // Lines start at the path, leaving out the method before it. If the last line has no newline,
    // substr stops at the end of the log.
    for (auto at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1))
        lines.push_back(log.substr(at, log.find('\n', at) - at));
    return lines;
}

// Runs the real client as a separate process against a local server, with a data folder of its own
// that is deleted after the test. What happened is read from the server's log, the client's log
// and the settings the client leaves behind.
class WorldTourPushIntegrationTest : public ::testing::Test {
protected:
    WorldTourPushIntegrationTest() : folder(integration::ClubDataFolder("quorvela-world-tour")) {}
    ~WorldTourPushIntegrationTest() override { fs::remove_all(folder); }

    // Returns the client's exit status. The log goes into the test's folder, so it has to be read
    // before the fixture is destroyed.
    int Run(const std::string& logName) {
        const std::string push = R"({"clicked":true,"data":{"p":"MATCHES_NEXTMATCH_NEW_WORLD_TOUR"}})";
        return integration::RunClientOnPush(server, folder, "7", push, folder / logName);
    }

    integration::DevServerProcess server;
    fs::path folder;
};

TEST_F(WorldTourPushIntegrationTest, ThePushedPageLoadsWithoutStartingATour) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    ASSERT_EQ(Run("tour.log"), 0) << integration::ReadFile(folder / "tour.log");
    // The server is stopped before its log is read, so the checks below all see the same requests.
    server.Stop();
    const auto lines = RequestLines(server.LogText(), "world-tour/get-world-tour");
    ASSERT_FALSE(lines.empty()) << server.LogText();
    // Together the two checks ask for a start parameter that is present but not 1: start=0 passes,
    // while start=1 or a request without the parameter fails.
    EXPECT_EQ(lines[0].find("start=1"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("start="), std::string::npos) << lines[0];
    EXPECT_TRUE(RequestLines(server.LogText(), "world-tour/end-tour").empty());
    EXPECT_EQ(integration::ReadFile(folder / "tour.log").find("Page definition doesnt exist"),
              std::string::npos);
}

TEST_F(WorldTourPushIntegrationTest, ACompleteTourCountsItsGainInAndEndsTheTour) {
    ASSERT_TRUE(server.Started()) << server.StartError();
    // The client's stored settings are prepared before it starts: a token for the sample club and
    // 100 points as the total last seen. The stream is a temporary that closes at the end of this
    // statement, so the file is complete when the client reads it.
    std::ofstream(folder / "data" / "settings.json")
        << R"({"version":1,"values":{"token_store_uuid":{"type":"string","value":"d0d0c1ab-0000-4000-8000-000000000001"},)"
        << R"("WorldTourPoints":{"type":"int","value":100}}})";
    const Json tour{{"number", 2},
                    {"region", "seu"},
                    {"is_complete", true},
                    {"bonus_points", 15},
                    {"next_region", "ceu"},
                    {"matches",
                     {{{"match_id", 700101}, {"result", "2-1"}, {"result_text", "win"}, {"points", 15}},
                      {{"match_id", 700102}, {"result", "3-0"}, {"result_text", "win"}, {"points", 15}}}}};
    // Planned before the client runs, so its request for the tour gets this finished tour. The
    // total of 130 is 30 above the stored 100, which gives the page a gain to count in.
    integration::PlanAnswer(server, {{"endpoint", "world-tour/get-world-tour"},
                                     {"json",
                                      {{"data",
                                        {{"tickets", 3},
                                         {"tickets_max", 5},
                                         {"points_total", 130},
                                         {"points_season", 60},
                                         {"tour", tour}}},
                                       {"error", nullptr}}}});
    ASSERT_EQ(Run("complete.log"), 0) << integration::ReadFile(folder / "complete.log");
    server.Stop();
    // A finished tour must be ended exactly once, neither skipped nor repeated by a reload.
    EXPECT_EQ(RequestLines(server.LogText(), "world-tour/end-tour").size(), 1u) << server.LogText();
    const auto settings = Json::parse(integration::ReadFile(folder / "data" / "settings.json"));
    // The stored total has moved from 100 to 130, so the next visit would start from the new
    // figure. A missing value reads as 0 and fails with the settings printed.
    EXPECT_EQ(settings["values"]["WorldTourPoints"].value("value", 0), 130) << settings.dump();
}

// Runs the page inside the test process, signed in as the sample club, so that tests can click its
// buttons and read its labels directly.
class WorldTourIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        UseClientScreen();
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        AddPageCanvas();
        WorldTourNew_Page::RegisterTemplate();
        WorldTourTickets_Modal::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, WorldTourNew_Page::LOAD_PATH, true);
        // A kick-off leads to the redirect page, so a simple template is registered for it. The
        // tests check that it was reached and with what options, not what it shows.
        RegisterPageTemplate("Redirect", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "Redirect", true);
        // The points of the last visit: no gain animation over the screen.
        DataManager::Instance().SetWorldTourPoints(130);
    }
    // Opens the page afresh and returns its slide, or null if the scene did not settle or another
    // slide is showing. Tests that open the page again take the new pointer instead of keeping the
    // old one.
    WorldTourNew_Slide* OpenTour() {
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, false);
        if (!Settle(0.5))
            return nullptr;
        return ShownSlide<WorldTourNew_Slide>();
    }
    // Gives an empty text if the placer, its button or the label is missing, so a comparison fails
    // with a readable message instead of a crash.
    static std::string Label(PPMainButton* placer) {
        auto* button = placer ? placer->PlacedPrefab() : nullptr;
        return button && button->buttonLabel ? button->buttonLabel->GetText() : "";
    }
};

TEST_F(WorldTourIntegrationTest, AKickOffMakesTheTourMatchAndOpensIt) {
    auto* slide = OpenTour();
    ASSERT_NE(slide, nullptr);
    // Slots count from zero, so with two matches played the next one to kick off is slots[2].
    ASSERT_EQ(slide->intWorldTourMatchesPlayed, 2);
    Click(slide->slots[2].kickOff);
    ASSERT_TRUE(Settle(0.3));
    EXPECT_EQ(RequestLines(server.LogText(), "world-tour/create-match").size(), 1u) << server.LogText();
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    // The new match's id travels in the page options, which is how the redirect page learns which
    // match to open.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700008);
}

TEST_F(WorldTourIntegrationTest, ThePageShowsTicketsPointsTheRowAndTheCampaignAndItsTicketsModal) {
    auto* slide = OpenTour();
    ASSERT_NE(slide, nullptr);
    // Both numbers come from the server's answer: three tickets held out of a maximum of five.
    EXPECT_EQ(slide->buttonGetTickets->PlacedPrefab()->buttonLabelLeft->GetText(), "Tickets 3/5");
    EXPECT_EQ(slide->labelSeasonPoints->GetText(), "130 points");
    EXPECT_EQ(Label(slide->slots[2].kickOff), "Go to match");
    EXPECT_TRUE(slide->campaignObject->ActiveInHierarchy());
    auto shot = Shoot("world-tour");
    ASSERT_TRUE(shot);
    // (Rows counted from the bottom.) The orange kick-off of the next match in the row, the white tickets
    // button above it.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 500, 820, 900, 960, MainButtonDefinitions::colorOrange));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 320, 1360, 760, 1480, MainButtonDefinitions::colorWhite));

    auto* placed = slide->buttonGetTickets->PlacedPrefab();
    Click(placed->GetSceneObject().GetComponentInChildren<ButtonClickBehaviour>(true));
    ASSERT_TRUE(Settle(0.8));
    auto* modal = dynamic_cast<WorldTourTickets_Modal*>(ModalManager::Instance()->CurrentModal());
    ASSERT_NE(modal, nullptr);
    // The modal's texts are checked before the screenshot, so a wrong offer shows up as a text
    // difference and not as a colour mismatch.
    EXPECT_EQ(modal->ticketCenterHeader->GetText(), "2 tickets");
    EXPECT_EQ(modal->ticketCenterButton->PlacedPrefab()->buttonLabelRight->GetText(), "40");
    shot = Shoot("tickets");
    ASSERT_TRUE(shot);
    // The offers' buttons in a row: the video one grey (no video here), the fill-up purchase white.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 60, 670, 360, 790, MainButtonDefinitions::colorGreyDisabled));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 390, 670, 690, 790, MainButtonDefinitions::colorWhite));
}

// Stands in for the shop's reward modal: keeps what it was handed.
class HeldRewardModal : public RewardModal {
public:
    // Static because the modal is created by its template and the test holds no pointer to it. The
    // value outlives the object and also the test, so it is reset in SetUp.
    static inline Json rewards;
    void SpawnMultipleRewards(const Json& r, int, RarityConfig::Rarity) override { rewards = r; }
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>&) override {}
    void SpawnGift(int, RarityConfig::Rarity, const Json&, const Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

class WorldTourRewardsIntegrationTest : public WorldTourIntegrationTest {
protected:
    void SetUp() override {
        WorldTourIntegrationTest::SetUp();
        if (HasFatalFailure())
            return;
        WorldTourTierUpgrade_Modal::RegisterTemplate();
        LadderRanks_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, LadderRanks_Page::LOAD_PATH, true);
        platform::Resources::Register("Modals/RewardChests_Modal", [](platform::SceneObject* parent) {
            auto* object = platform::SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<HeldRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        // Without this, rewards kept from an earlier test could satisfy the comparison in the next
        // one.
        HeldRewardModal::rewards = nullptr;
    }
};

TEST_F(WorldTourRewardsIntegrationTest, ThePlayedOutTourClaimsTheTierRewardAndOpensTheUpgrade) {
    // Plays the two matches left in the tour, slots[2] and slots[3]. The page is reopened for each
    // because a kick-off leaves it, and neither visit may offer the reward yet.
    for (const int slot : {2, 3}) {
        auto* slide = OpenTour();
        ASSERT_NE(slide, nullptr);
        EXPECT_FALSE(slide->UserCanClaimReward);
        Click(slide->slots[slot].kickOff);
        ASSERT_TRUE(Settle(0.3));
    }
    // Two wins and the region bonus: 165 points, past the 150 mark.
    DataManager::Instance().SetWorldTourPoints(165);
    auto* slide = OpenTour();
    ASSERT_NE(slide, nullptr);
    // The reward becomes claimable now that the total has gone from 130 to 165 and so passed 150.
    EXPECT_TRUE(slide->UserCanClaimReward);
    ASSERT_TRUE(Settle(2));
    Click(slide->buttonClaimLifetimeReward);
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(RequestLines(server.LogText(), "world-tour/claim-lifetime-reward").size(), 1u);
    // What is kept is the mark that was claimed, 150, and not the club's total of 165.
    EXPECT_EQ(DataManager::Instance().WorldTourClaimPoints(), 150);
    EXPECT_EQ(HeldRewardModal::rewards, Json::parse(R"([{"type":"credits","amount":1500}])"));

    // The reward modal's end hands the claimed points on: Rookie to Beginner, then a reload.
    ModalManager::Instance()->SetBlockHide(false);
    slide->PostClaim(DataManager::Instance().WorldTourClaimPoints());
    ASSERT_TRUE(Settle(0.2));
    auto* upgrade = dynamic_cast<WorldTourTierUpgrade_Modal*>(ModalManager::Instance()->CurrentModal());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->rankLabel->GetText(), "Rookie");
    // The modal opens on the old tier and changes to the new one during its animation. The first
    // look comes after 0.2 and the second after another 2.7, so both names are seen.
    ASSERT_TRUE(Settle(2.7));
    EXPECT_EQ(upgrade->rankLabel->GetText(), "Beginner");
    // Counted just before the modal is hidden, so that the one extra request can be put down to
    // the reload that follows hiding it.
    const auto gets = RequestLines(server.LogText(), "world-tour/get-world-tour").size();
    ModalManager::Instance()->Hide();
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(RequestLines(server.LogText(), "world-tour/get-world-tour").size(), gets + 1);
    // The slide is looked up again because the reload may have replaced the one used above.
    slide = ShownSlide<WorldTourNew_Slide>();
    ASSERT_NE(slide, nullptr);
    // Once claimed, the reward must not be offered a second time, although the total is still past
    // the mark.
    EXPECT_FALSE(slide->UserCanClaimReward);
}

TEST_F(WorldTourRewardsIntegrationTest, BothSeasonRewardsAreClaimedAndTheRanksOpen) {
    auto* slide = OpenTour();
    ASSERT_NE(slide, nullptr);
    // The claim buttons sit in a holder that this click brings up, so its visibility is checked
    // before they are used.
    Click(slide->buttonSeasonScore);
    ASSERT_TRUE(Settle(0.2));
    ASSERT_TRUE(slide->claimHolder->ActiveInHierarchy());
    Click(slide->claimWorldRewardBtn);
    ASSERT_TRUE(Settle(0.5));
    EXPECT_EQ(Label(slide->claimWorldRewardBtn), "Claimed");
    // The first claim's modal is put away before the division reward is claimed from the page.
    ModalManager::Instance()->Hide();
    ASSERT_TRUE(Settle(0.5));
    Click(slide->claimDivisionRewardBtn);
    ASSERT_TRUE(Settle(1));
    // World and division rewards go through the same endpoint, so two requests show that both were
    // claimed.
    EXPECT_EQ(RequestLines(server.LogText(), "world-tour/claim-season-reward").size(), 2u);
    // The ranks page opens by itself after the second claim, as nothing else is clicked.
    EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_LADDER_RANKS);
    // At least one request is enough here: the ranks page may ask for its list more than once.
    EXPECT_GE(RequestLines(server.LogText(), "world-tour/get-ranks").size(), 1u) << server.LogText();
}

} // namespace
} // namespace Quorvela::testing_overlays
