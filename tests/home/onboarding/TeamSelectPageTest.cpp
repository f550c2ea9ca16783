/*
 * Tests the page where a new user picks a franchise for a first club, or a user with a club moves
 * to another franchise. Whether DataManager holds a club when the page opens decides between the
 * two. The fixture answers the page's request with a small franchise list and stubs the pages it
 * leads to; the tests then filter, move the carousel and select, and read what was sent, which
 * modal is up and which page shows. A static reload flag outlives the slides, so the fixture
 * clears it around each test. The last test draws the page offscreen and reads its pixels.
 */
#include "client/AppManager.h"
#include "tests/home/onboarding/OnboardingTestSupport.h"

#include "home/onboarding/TeamSelect_Page.h"
#include "home/onboarding/TeamSelect_Slide.h"
#include "home/settings/SettingsChangeName_Modal.h"
#include "home/settings/SettingsTemplates.h"

#include "client/startup/LoginManager.h"

#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/Franchise.h"
#include "ui/buttons/CustomButton.h"
#include "ui/scroll/CustomSwipe.h"

#include "tests/support/ScreenPixels.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

using Region = TeamSelect_Slide::FilterTypeRegion;
using Expertise = TeamSelect_Slide::FilterTypeExpertise;
using Direction = TeamSelect_Slide::CarousselDirection;
using platform::Json;

// The region and the trait keys are what the filter cases below rest on; the country is the same
// throughout and plays no part in them.
Json Franchise(int id, const std::string& name, const std::string& region, Json traits) {
    return {{"id", id}, {"name", name}, {"country", "gb"}, {"region", region}, {"traits", std::move(traits)}};
}

// Two franchises of the same name, a suggested id the list lacks, suggestions out of name order.
Json TeamSelectReply() {
    Json franchises = Json::array({Franchise(10, "Zeta", "utk", {{"1", 4}, {"2", 2}}),
                                   Franchise(11, "Alpha", "seu", {{"3", 3}, {"8", 1}}),
                                   Franchise(12, "Mid", "utk", {{"7", 2}}),
                                   Franchise(13, "Alpha", "neu", {{"1", 1}, {"9", 3}})});
    // The code xyz in region_sort is one the client does not know. It has to keep its place as
    // NONE, so the sort list reads UTK, NONE, NEU and is not shortened to two.
    return {{"data",
             {{"team_select",
               {{"franchises", franchises},
                {"suggested", {10, 99, 12}},
                {"region_sort", {"utk", "xyz", "neu"}}}}}},
            {"error", nullptr}};
}

// Franchise 12 is the one the creation test ends up selecting: the suggestions are shown by name,
// which puts Mid before Zeta.
Json CreatedClubReply() {
    return {
        {"data",
         {{"success", true},
          {"club", {{"id", 7001}, {"franchise_id", 12}, {"name", "Mid"}}},
          {"user",
           {{"id", 200001}, {"created", 1700000000}, {"language", "en-GB"}, {"language_unity", "English"}}}}},
        {"error", nullptr}};
}

class TeamSelectPageTest : public OnboardingScene {
protected:
    void SetUp() override {
        OnboardingScene::SetUp();
        // The flag is static, so it would carry over from one test to the next. Left true, the
        // page would come up on the built-in franchises and send no request.
        TeamSelect_Slide::hasBeenReloadedAfterTimeout = false;
        SettingsTemplates::RegisterAll();
        ServePage(PageState::TEAM_SELECT, TeamSelect_Page::LOAD_PATH, false);
        // The two ways out: the celebration after a new club, the hub after an accepted change.
        StubPage(PageState::TEAM_SELECT_FISTBUMP);
        StubPage(PageState::MANAGER_HUB);
        RegisterTutorialArrowTemplate();
        AnswerPost("public/get-team-select", TeamSelectReply());
    }
    void TearDown() override {
        TeamSelect_Slide::hasBeenReloadedAfterTimeout = false;
        OnboardingScene::TearDown();
    }

    // Settling gives the fake server's reply time to arrive, so the list is filled when the slide
    // is returned. A test that needs another reply or a club has to set it before this call.
    TeamSelect_Slide* Open() {
        pages->ShowPage(PageState::TEAM_SELECT, false);
        world.Step(2);
        Settle();
        return ShownSlide<TeamSelect_Slide>();
    }

    // The id is added because two franchises are named Alpha, and the name alone would not show
    // their order.
    static std::vector<std::string> Names(const TeamSelect_Slide* slide) {
        std::vector<std::string> names;
        for (const auto& f : slide->CurrentFranchiseList)
            names.push_back(f->Name + "#" + std::to_string(f->ID));
        return names;
    }

    // Call this before Open: with a club present the page opens for a change, newClub is false and
    // the region filter starts on ANY.
    void GiveClub() {
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
    }
};

TEST_F(TeamSelectPageTest, TheFiltersPickSortAndDropAsTheTablesSay) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(Sent("public/get-team-select").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("public/get-team-select")[0], "interview"),
              DataManager::Instance().InterviewAnswers());
    // A new club starts on the suggestions: the unknown id dropped, shown by name.
    EXPECT_EQ(slide->CurrentFilterRegion, Region::SUGGESTED);
    EXPECT_EQ(Names(slide), (std::vector<std::string>{"Mid#12", "Zeta#10"}));
    EXPECT_EQ(slide->regionFilterSortList, (std::vector<Region>{Region::UTK, Region::NONE, Region::NEU}));

    // The region asked for and the region shown are kept apart because they can differ. SUGGESTED
    // or NONE together with an expertise turns into ANY, while a real region such as NEU stays.
    struct Case {
        Region region;
        Expertise expertise;
        Region regionShown;
        std::vector<std::string> names;
    };
    // The first case shows the switch to ANY at work: DNA under SUGGESTED finds Alpha#13, which is
    // not among the suggestions, so the whole list was searched. The two franchises it picks, 13
    // and 10, are the two that carry trait 1.
    const std::vector<Case> cases = {
        {Region::SUGGESTED, Expertise::DNA, Region::ANY, {"Alpha#13", "Zeta#10"}},
        {Region::NONE, Expertise::FINANCES, Region::ANY, {"Alpha#11"}},
        {Region::UTK, Expertise::ANY, Region::UTK, {"Mid#12", "Zeta#10"}},
        {Region::NEU, Expertise::PROTECTION, Region::NEU, {"Alpha#13"}},
        // Equal names keep the server's order.
        {Region::ANY, Expertise::ANY, Region::ANY, {"Alpha#11", "Alpha#13", "Mid#12", "Zeta#10"}},
        {Region::NONE, Expertise::ANY, Region::NONE, {"Alpha#11", "Alpha#13", "Mid#12", "Zeta#10"}},
        {Region::AME, Expertise::ANY, Region::AME, {}},
        {Region::UTK, Expertise::CONSTRUCTION, Region::UTK, {}},
    };
    for (const auto& c : cases) {
        // Region and expertise are packed into one number, so a failure names the case it came
        // from.
        SCOPED_TRACE(static_cast<int>(c.region) * 100 + static_cast<int>(c.expertise));
        slide->SetupFranchiseList(c.region, c.expertise, 0);
        EXPECT_EQ(slide->CurrentFilterRegion, c.regionShown);
        EXPECT_EQ(Names(slide), c.names);
        const bool any = !c.names.empty();
        // The viewer and the empty view trade places by alpha alone. The empty view must also stop
        // blocking input when it is transparent, or it would take the touches meant for the
        // viewer.
        EXPECT_FLOAT_EQ(slide->franchiseViewer->Alpha(), any ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(slide->emptyView->Alpha(), any ? 0.f : 1.f);
        EXPECT_EQ(slide->emptyView->BlocksInput(), !any);
        EXPECT_EQ(slide->buttonNext->GetSceneObject().ActiveSelf(), c.names.size() > 1);
        if (any) {
            EXPECT_EQ(slide->labelHeader->GetText(), slide->CurrentFranchiseList[0]->Name);
        }
    }
    // Only the end of the label is compared, since the word for the region shown comes last.
    // SUGGESTED with an expertise has turned into ANY, and the label has to say so.
    slide->SetupFranchiseList(Region::SUGGESTED, Expertise::AI, 0);
    const std::string any = LocalizeHelper::Get("Clubs/Any");
    const std::string label = slide->buttonFilterRegion->buttonLabel->GetText();
    EXPECT_EQ(label.substr(label.size() - any.size()), any);

    // An empty list ignores moves and the select.
    slide->SetupFranchiseList(Region::AME, Expertise::ANY, 0);
    slide->CarousselController(Direction::RIGHT);
    slide->SelectTeamAndCreateClub();
    EXPECT_TRUE(Sent("public/create-club").empty());
}

TEST_F(TeamSelectPageTest, TheBrowsingHintShowsOnceEveryPositionHasBeenReachedByMoving) {
    StartTutorialAt(TutorialState::TEAM_SELECT_TEAM_SELECTED);
    // The interview answers and the tutorial state are set before Open, because the closing words
    // appear as the page comes up.
    DataManager::Instance().SetInterviewAnswers("abb");
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The interviewer's closing words come first, under the agent's title.
    EXPECT_EQ(feedback->labelStaffTitle->GetText(), LocalizeHelper::Get("Game/QuorCorp Agent"));
    Click(feedback->buttonStaffConfirm);
    // The closing words take two presses, and the wait between them lets the next text finish and
    // its button show.
    world.Advance(3.0);
    Click(feedback->buttonStaffConfirm);
    world.Advance(1.0);
    ASSERT_FALSE(feedback->ModalIsVisible());

    slide->SetupFranchiseList(Region::ANY, Expertise::ANY, 0); // four franchises
    // Three moves from position 0 reach 1, 2 and 3. Position 0 has been shown but not moved to, so
    // the hint has to wait for the fourth move, which wraps round to it.
    slide->CarousselController(Direction::RIGHT);
    slide->CarousselController(Direction::RIGHT);
    slide->CarousselController(Direction::RIGHT);
    world.Step();
    EXPECT_FALSE(feedback->ModalIsVisible()) << "the first shown counts only when reached by a move";
    slide->CarousselController(Direction::RIGHT); // wraps to 0
    EXPECT_EQ(slide->CurrentFranchiseListIndex, 0);
    world.Advance(3.0);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_FALSE(slide->introFlowActive);
    Click(feedback->buttonStaffConfirm);
    world.Advance(1.0);
    ASSERT_NE(slide->effectArrow.Get(), nullptr);
    EXPECT_EQ(slide->effectArrow.Get()->GetTransform().LocalEulerAngles().z, 45);
    // A move hides the arrow; the hint does not come again.
    slide->CarousselController(Direction::LEFT);
    world.Step(2);
    EXPECT_EQ(slide->effectArrow.Get(), nullptr);
    // Five more moves go right round the four franchises again, which would bring the hint back if
    // the positions were still being counted.
    for (int i = 0; i < 5; ++i)
        slide->CarousselController(Direction::LEFT);
    world.Advance(1.0);
    EXPECT_FALSE(feedback->ModalIsVisible());
}

TEST_F(TeamSelectPageTest, OpeningAFilterBeforeTheEndMeansTheHintNeverShows) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->CarousselController(Direction::RIGHT);
    Click(slide->buttonFilterExpertise);
    world.Advance(0.5);
    // The flag is already false while the filter modal is still up, so it is the opening that ends
    // the intro flow and not the choice made in it.
    EXPECT_FALSE(slide->introFlowActive);
    modals->Hide();
    world.Advance(0.5);
    slide->CarousselController(Direction::RIGHT);
    slide->CarousselController(Direction::RIGHT);
    world.Advance(1.0);
    EXPECT_FALSE(feedback->ModalIsVisible());
}

TEST_F(TeamSelectPageTest, OneFranchiseHidesTheArrowsAndSwipesWrapToItWithoutFlicker) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Alpha#11 is the one franchise in SEU, so a swipe either way from position 0 has to come back
    // to 0.
    slide->SetupFranchiseList(Region::SEU, Expertise::ANY, 0);
    ASSERT_EQ(slide->CurrentFranchiseList.size(), 1u);
    EXPECT_FALSE(slide->buttonNext->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->buttonPrevious->GetSceneObject().ActiveSelf());
    slide->customSwipe->OnSwipeLeft.Invoke();
    slide->customSwipe->OnSwipeRight.Invoke();
    EXPECT_EQ(slide->CurrentFranchiseListIndex, 0);
    // Read with no time passed since the swipes: the logo has to be at full alpha at once, with no
    // fade to wait for.
    EXPECT_FLOAT_EQ(slide->logoFadeHolder->Alpha(), 1.f);
    EXPECT_EQ(slide->ShownFranchise()->ID, 11);
}

TEST_F(TeamSelectPageTest, WithoutAnAnswerThePageReloadsOnTheBuiltInFranchisesUntilItIsLeft) {
    // The huge last argument holds the reply back for longer than the test runs, so the page's
    // time-out comes first.
    http->Route(platform::HttpMethod::Post, Path("public/get-team-select"),
                platform::FakeHttpClient::Reply::With(200, TeamSelectReply().dump(), 1 << 30));
    pages->ShowPage(PageState::TEAM_SELECT, false);
    world.Step(2);
    // The wait goes just past one minute, and the steps let the reload finish. The slide is looked
    // up only after that, because the reload puts a new one in place of the first.
    world.Advance(61.0);
    world.Step(3);
    EXPECT_TRUE(TeamSelect_Slide::hasBeenReloadedAfterTimeout);
    auto* slide = ShownSlide<TeamSelect_Slide>();
    ASSERT_NE(slide, nullptr);
    world.Advance(0.5);
    EXPECT_EQ(Sent("public/get-team-select").size(), 1u) << "the reload sends nothing";
    // The fake server's list has four franchises, so a count of eight shows that the built-in list
    // is in use.
    EXPECT_EQ(slide->CurrentFranchiseList.size(), 8u);
    EXPECT_EQ(slide->CurrentFilterRegion, Region::ANY);
    EXPECT_FALSE(slide->buttonFilterRegion->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->buttonFilterExpertise->GetSceneObject().ActiveSelf());
    // Filters stay on ANY whatever is asked, and the reset does nothing.
    slide->SetupFranchiseList(Region::UTK, Expertise::DNA, 0);
    EXPECT_EQ(slide->CurrentFilterRegion, Region::ANY);
    EXPECT_EQ(slide->CurrentFilterExpertise, Expertise::ANY);
    EXPECT_EQ(slide->CurrentFranchiseList.size(), 8u);

    // Leaving for another page clears the flag, which ends the stay on the built-in list.
    pages->ShowPage(PageState::MANAGER_HUB, false);
    world.Step(3);
    EXPECT_FALSE(TeamSelect_Slide::hasBeenReloadedAfterTimeout);
    world.ExpectLog("NoDataAvailable", platform::LogLevel::Info);
}

TEST_F(TeamSelectPageTest, ANewClubIsCreatedThenNamedAndTheCelebrationFollowsTheFirstOfConfirmAndClose) {
    // Both ways of closing the name modal have to lead to the celebration: true sends a name,
    // false closes the modal without one.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        // Each round has to start without a club. One left over from the round before would make
        // newClub false, and the page would open for a change.
        DataManager::Instance().SetClub(nullptr);
        // As after a login without a club: the login does not go home once the club exists.
        LoginManager::Instance().newUser = true;
        AnswerPost("public/create-club", CreatedClubReply());
        AnswerPost("user/set-manager-name", Json{{"data", {{"success", true}}}, {"error", nullptr}});
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        ASSERT_TRUE(slide->newClub);
        slide->SelectTeamAndCreateClub();
        Settle();
        ASSERT_FALSE(Sent("public/create-club").empty());
        // The last request is taken because the one from the first round is still on record. The
        // id is 12, since Mid comes first among the suggestions by name.
        EXPECT_EQ(FieldOf(Sent("public/create-club").back(), "franchise_id"), "12");
        // The cast gives null for any other kind of modal, so this also checks that it is the name
        // modal that is up. The page must not change while it is open.
        auto* nameModal = dynamic_cast<SettingsChangeName_Modal*>(modals->CurrentModal());
        ASSERT_NE(nameModal, nullptr);
        EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT);
        if (confirm) {
            nameModal->inputField->SetText("Robo Boss");
            nameModal->SubmitData();
        } else {
            modals->Hide();
        }
        Settle(1.0);
        EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_FISTBUMP);
        EXPECT_TRUE(pages->History().empty());
        // The page's callback has to be gone from the modal layer by now, or it would still be set
        // when some later modal is hidden.
        EXPECT_FALSE(modals->OnHide);
    }
}

TEST_F(TeamSelectPageTest, AFailedCreationHidesTheOverlayAndStays) {
    // This is a plain refusal, after which the user stays and can pick another franchise. The
    // club_exists error in the next test is treated differently and leads to a new login.
    AnswerPost("public/create-club", Json{{"data", nullptr}, {"error", "franchise_full"}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->SelectTeamAndCreateClub();
    Settle();
    // The loading overlay has to go on failure too, or it would stay up over a page that is meant
    // to be used again.
    EXPECT_FALSE(LoadingSpinner::IsActive());
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT);
    world.ExpectLog("Club create error");
}

// The server may have made the club though no reply says so: the user logs in again and goes on with it,
// rather than staying on a choice every further "Select" of which the server refuses.
TEST_F(TeamSelectPageTest, ACreationWithALostReplyOrAnExistingClubLogsInAgain) {
    AppManager::Instance(); // hands failures back to their callers
    StubPage(PageState::CONNECTING);
    world.ExpectLog("Club create error");
    world.ExpectLog("API CALL ERROR");
    // The first two replies leave it open whether the club was made: a body cut short and a
    // gateway time-out. The third says outright that there is one. The page answers all three in
    // the same way.
    const platform::FakeHttpClient::Reply replies[] = {
        platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated, "cut short"),
        platform::FakeHttpClient::Reply::With(504),
        platform::FakeHttpClient::Reply::With(200, R"({"data":null,"error":"club_exists"})"),
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.status);
        http->Route(platform::HttpMethod::Post, Path("public/create-club"), reply);
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        slide->SelectTeamAndCreateClub();
        Settle();
        world.Advance(1);
        EXPECT_EQ(ShownPage(), PageState::CONNECTING);
        EXPECT_FALSE(LoginManager::Instance().IsConnected);
        // A modal still up would carry over into the next round, so it is closed by force before
        // the page is opened again.
        if (modals->CurrentModal())
            modals->ForceHide();
    }
}

TEST_F(TeamSelectPageTest, AClubChangeSendsTheFranchiseAndGoesToTheHubOnlyWhenAccepted) {
    GiveClub();
    // The call itself succeeds here and just the success field says no, so the page has to read
    // that field before it goes on to the hub.
    AnswerPost("user/change-franchise", Json{{"data", {{"success", false}}}, {"error", nullptr}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->newClub);
    EXPECT_FALSE(slide->changeClubLaterObj->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slide->CurrentFilterRegion, Region::ANY);
    // Under ANY the order is Alpha#11, Alpha#13, Mid#12, Zeta#10, so one move to the right selects
    // id 13.
    slide->CarousselController(Direction::RIGHT);
    slide->SelectTeamAndCreateClub();
    Settle();
    ASSERT_EQ(Sent("user/change-franchise").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("user/change-franchise")[0], "franchise_id"), "13");
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT);
    EXPECT_FALSE(LoadingSpinner::IsActive());

    AnswerPost("user/change-franchise",
               Json{{"data", {{"success", true}, {"club", {{"id", 5001}, {"name", "Alpha Moved"}}}}},
                    {"error", nullptr}});
    // The second try runs on the same slide without opening it again, which shows that a refused
    // change leaves the page usable.
    slide->SelectTeamAndCreateClub();
    Settle();
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
    // The reply's name differs from the franchise's plain Alpha, so finding it here shows that the
    // stored club was updated from the reply.
    EXPECT_EQ(DataManager::Instance().Club()->Name(), "Alpha Moved");
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(TeamSelectPageTest, TheCarouselDrawsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // The boxes sampled below are given in pixels of a picture 1080 wide, which is why the width
    // is asserted before any of them is read.
    pages->mainCanvas->AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(0.5);
    const auto path = world.DataFolder() / "team-select.png";
    ASSERT_TRUE(renderer->Capture(path));
    if (const char* keep = std::getenv("QUORVELA_KEEP_TEAM_SELECT_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // Rows count upwards, so middle - 660 lies in the lower part of the picture and middle + 100
    // above the centre. Measuring from the middle keeps the boxes on the panel whatever the
    // picture's height.
    const int middle = shot->Height() / 2;
    // The viewer's panel around the middle, with the orange select button in its lower part.
    EXPECT_TRUE(
        testing_support::BoxHas(*shot, 100, middle - 300, 980, middle + 300, {0.12f, 0.17f, 0.3f, 1}));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 300, middle - 660, 780, middle - 540,
                                        MainButtonDefinitions::colorOrange));
    // The logo above the name: something other than the panel is drawn there.
    bool logoDrawn = false;
    // Every fourth pixel is looked at, and the scan stops at the first one that is not the panel's
    // colour. That shows that something is drawn there, not which logo it is.
    for (int y = middle + 100; y < middle + 280 && !logoDrawn; y += 4)
        for (int x = 440; x < 640 && !logoDrawn; x += 4)
            logoDrawn = !testing_support::Near(testing_support::At(*shot, x, y), {0.12f, 0.17f, 0.3f, 1});
    EXPECT_TRUE(logoDrawn);
}

} // namespace
} // namespace Quorvela::testing_overlays
