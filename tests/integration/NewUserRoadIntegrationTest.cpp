/*
 * Walks a user without a club through the onboarding slides by clicking their controls, then reads
 * the server's log to check which calls were made and in what order. Each stage waits for the
 * scene to settle, fetches the slide or modal now shown and acts on it, so a stage that fails to
 * appear stops the test there. Session and login state are set by hand in the fixture, and the
 * interview answers collected on the way must turn up in the team request.
 */
#include "ServerOverlayScene.h"


#include "home/onboarding/IntroVideo_Slide.h"
#include "home/onboarding/LandingPage_Slide.h"
#include "home/onboarding/TeamSelect_Interview_Slide.h"
#include "home/onboarding/TeamSelect_Slide.h"
#include "home/settings/SettingsChangeName_Modal.h"
#include "home/settings/SettingsTemplates.h"

#include "client/startup/LoginManager.h"
#include "session/DataManager.h"
#include "ui/navigation/PageConfig.h"

#include "platform/net/CurlHttpClient.h"
#include "platform/ui/InputField.h"

#include <chrono>

// A new user's road against the local game server: the intro skipped, three answers, a franchise
// selected and the manager named, on to the landing page; the server sees the calls in that order.
namespace Quorvela::testing_overlays {
namespace {


// Any token the sample world does not name is a new user without a club.
constexpr char kNewUserToken[] = "d0d0e3e3-0000-4000-8000-0000000000aa";

class NewUserRoadIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        SettingsTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        pages->SetPageConfig(PageConfig::Load());
        auto& session = DataManager::Instance();
        session.ApiToken = kNewUserToken;
        // No login is run here, so the state of a connected new user is written straight into the
        // login manager before the first page opens.
        LoginManager::Instance().IsConnected = true;
        LoginManager::Instance().newUser = true;
        TutorialManager::IsInTestingMode = true;
        TutorialManager::Initialize(TutorialState::INTRO_VIDEO_START);
    }
    void TearDown() override {
        // The scene is taken down first and the templates are cleared after it.
        ServerOverlayScene::TearDown();
        platform::Resources::ClearTemplates();
    }

};

TEST_F(NewUserRoadIntegrationTest, SkipThreeAnswersSelectAndANameLeadToTheLandingPage) {
    pages->ShowPage(PageState::INTRO_VIDEO, false);
    ASSERT_TRUE(Settle(4.0));
    auto* intro = ShownSlide<IntroVideo_Slide>();
    ASSERT_NE(intro, nullptr);
    Click(intro->screenButton);
    world.Advance(0.3);
    Click(intro->skipVideo);
    ASSERT_TRUE(Settle(0.5));

    auto* interview = ShownSlide<TeamSelect_Interview_Slide>();
    ASSERT_NE(interview, nullptr);
    world.Advance(3.0);
    Click(interview->buttonIntroStart);
    world.Advance(1.5);
    // Left gives "a" and right gives "b", so left, right, left must read "aba", both in the
    // session and in the request.
    for (auto* control :
         {interview->clickBehaviourLeft, interview->clickBehaviourRight, interview->clickBehaviourLeft}) {
        Click(control);
        world.Advance(4.0);
    }
    EXPECT_EQ(DataManager::Instance().InterviewAnswers(), "aba");
    ASSERT_TRUE(Settle(3.5));

    auto* choice = ShownSlide<TeamSelect_Slide>();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(Settle(0.5));
    ASSERT_FALSE(choice->CurrentFranchiseList.empty());
    // The staff message is confirmed before the select button below is clicked.
    Click(feedback->buttonStaffConfirm);
    world.Advance(0.5);
    Click(choice->buttonSelect);
    ASSERT_TRUE(Settle(0.5));

    // The cast gives null both when no modal is open and when another kind is, so one check covers
    // both.
    auto* nameModal = dynamic_cast<SettingsChangeName_Modal*>(modals->CurrentModal());
    ASSERT_NE(nameModal, nullptr);
    nameModal->inputField->SetText("Road Runner");
    nameModal->SubmitData();
    ASSERT_TRUE(Settle(1.0));
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_FISTBUMP);
    ASSERT_TRUE(Settle(8.0));
    EXPECT_EQ(ShownPage(), PageState::WELCOME_LANDING_PAGE);
    EXPECT_NE(ShownSlide<LandingPage_Slide>(), nullptr);

    const std::string log = server.LogText();
    const auto teamSelect = log.find("public/get-team-select");
    ASSERT_NE(teamSelect, std::string::npos) << log;
    // Keeps the search for the answers to the line of the request itself. With the call found at
    // 500 and the line's end at 620, the 120 characters between are searched, and an
    // "interview=aba" elsewhere in the log does not count.
    const auto lineEnd = log.find('\n', teamSelect);
    EXPECT_NE(log.substr(teamSelect, lineEnd - teamSelect).find("interview=aba"), std::string::npos) << log;
    const auto created = log.find("public/create-club", teamSelect);
    // Each search starts at the call found before it, which is what proves the order. A call not
    // found sends the next search back to 0, because a search from npos finds nothing and would
    // report the later calls missing as well.
    const auto named = log.find("user/set-manager-name", created == std::string::npos ? 0 : created);
    const auto refreshed = log.find("user/refresh", named == std::string::npos ? 0 : named);
    EXPECT_NE(created, std::string::npos) << log;
    EXPECT_NE(named, std::string::npos) << log;
    EXPECT_NE(refreshed, std::string::npos) << log;
}

} // namespace
} // namespace Quorvela::testing_overlays
