// The live slide at full time: the end-of-match menu by match type, the scorer rows of the whole match,
// the summary and the user refresh only for the own club's match with post-match data, and what follows
// the summary's closing.
#include "PostMatchFixture.h"
#include "tests/ui/effects/ArrowAim.h"

#include "competitions/modals/LeagueUnlocked_ModalContent.h"
#include "core/PlayerPrefsHelper.h"
#include "match/page/PlayerScoredRow.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/topbar/TopBar.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

// Fixture for the end-of-match menu. It adds to the post-match scene one plain page for each state
// the full-time button can open here, so a click ends on a page that ShownPage can name. The
// next-match page is not among them; the one test that needs it serves it itself.
class MatchSlideFullTimeTest : public PostMatchScene {
protected:
    void SetUp() override {
        PostMatchScene::SetUp();
        for (PageState state :
             {PageState::TOURNAMENTS_LEAGUE, PageState::TOURNAMENTS_SUPER_LEAGUE, PageState::TOURNAMENTS_CUP,
              PageState::TOURNAMENTS_CHAMPIONS_LEAGUE, PageState::FANZONE_FANSECTION,
              PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, PageState::MATCHES_NEXTMATCH_LADDER}) {
            const std::string name = "Target" + std::to_string(static_cast<int>(state));
            // The name carries the number of the state, so each of the seven states gets a
            // template of its own and ServePage can refer to it by that name.
            testing_overlays::RegisterPageTemplate(name, state);
            ServePage(state, name, false);
        }
    }
    // A missing button counts as not shown. The check asks for activity in the hierarchy, so a
    // button that is itself active but sits under a hidden holder counts as not shown too.
    static bool Shown(PPMainButton* button) { return button && button->GetSceneObject().ActiveInHierarchy(); }
};

// Each round ends a match of another type without post-match data, so no summary lies over the
// menu when the button is clicked. The two world tour types share choice 5, and the unknown type
// "xyz" gets the same choice 3 and the same page as "cl", which pins the fallback.
TEST_F(MatchSlideFullTimeTest, TheFullTimeButtonLeadsToTheCompetitionOfTheMatchType) {
    struct Case {
        std::string type;
        int chosen;
        PageState target;
    };
    const Case cases[] = {
        {.type = "c", .chosen = 2, .target = PageState::TOURNAMENTS_CUP},
        {.type = "fl", .chosen = 4, .target = PageState::FANZONE_FANSECTION},
        {.type = "wt", .chosen = 5, .target = PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR},
        {.type = "wt2", .chosen = 5, .target = PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR},
        {.type = "cl", .chosen = 3, .target = PageState::TOURNAMENTS_CHAMPIONS_LEAGUE},
        {.type = "xyz", .chosen = 3, .target = PageState::TOURNAMENTS_CHAMPIONS_LEAGUE},
        {.type = "ld", .chosen = 6, .target = PageState::MATCHES_NEXTMATCH_LADDER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Start(c.type);
        End(nullptr);
        EXPECT_EQ(slide->chosenButtonType, c.chosen);
        EXPECT_TRUE(Shown(slide->fulltimeButton));
        EXPECT_TRUE(slide->endOfMatchButtonHolder->ActiveSelf());
        // There are no post-match data to bring ladder points here, so they are set by hand before
        // the click. The ladder page must receive them as an option; reading it with the default
        // -1 tells a missing option from the expected 12.
        slide->LadderPoints = 12;
        slide->ClickFullTimeButton();
        Run(0.1);
        EXPECT_EQ(ShownPage(), c.target);
        if (c.target == PageState::MATCHES_NEXTMATCH_LADDER) {
            EXPECT_EQ(pages->GetPageOptions()->GetInt("ladderPointsGained", -1), 12);
        }
        // Start overwrites the page pointer, so the old page has to go while it can still be
        // reached. Otherwise its slide and controller would live on beside those of the next
        // round.
        page->Destroy();
        world.Step();
    }
}

TEST_F(MatchSlideFullTimeTest, ALeagueMatchOpensTheLeagueOfTheHomeClubsDivisionTypeAndGroup) {
    Start("l");
    const auto home = controller->HomeClub();
    // The group is set before the match ends and before the click, so the value 2 in the page
    // options can only have come from the home club.
    home->Group = 2;
    End(nullptr);
    EXPECT_EQ(slide->chosenButtonType, 1);
    slide->ClickFullTimeButton();
    Run(0.1);
    const auto options = pages->GetPageOptions();
    // Either league page is accepted, because the sample club's division decides between them. The
    // options checked below must match the home club on both.
    EXPECT_TRUE(ShownPage() == PageState::TOURNAMENTS_LEAGUE ||
                ShownPage() == PageState::TOURNAMENTS_SUPER_LEAGUE);
    EXPECT_EQ(options->GetInt("division_num"), home->league_division);
    EXPECT_EQ(options->GetString("division_type"), home->LeagueLevelTypeAbbr);
    EXPECT_EQ(options->GetInt("group"), 2);
}

// Choice 0 stands for no competition to go to. The button holder still appears, because the four
// slide buttons are wanted after a friendly as well; only the full-time button stays away.
TEST_F(MatchSlideFullTimeTest, AFriendlyHasNoFullTimeButtonButTheFourSlideButtons) {
    Start("f");
    End(nullptr);
    EXPECT_EQ(slide->chosenButtonType, 0);
    EXPECT_TRUE(slide->endOfMatchButtonHolder->ActiveSelf());
    EXPECT_FALSE(Shown(slide->fulltimeButton));
    for (auto* button :
         {slide->playerListButton, slide->teamsInforButton, slide->statsButton, slide->matchReportButton})
        EXPECT_TRUE(Shown(button));
}

TEST_F(MatchSlideFullTimeTest, TheMenuReplacesTheInMatchPartsAndTheScorerRowsCoverTheWholeMatch) {
    Start("l");
    const auto home = controller->HomeClub();
    // Puts a goal into the statistics under its minute and nothing more. No row appears from this
    // alone; the slide has to be told by an event or by the end of the match. Both calls use the
    // same player, so their goals belong in one row.
    auto goal = [&](int min) {
        auto shot = std::make_shared<MatchReport::Shot>();
        shot->team = home->ID;
        shot->player = home->players.at(9)->id;
        shot->goal = true;
        controller->matchStats[home->ID].scoredPlayers[min].push_back(shot);
    };
    goal(12);
    // Only minute 12 is announced. The goal of minute 40 enters the statistics silently, so it can
    // reach the rows only if full time goes through the whole match again. Doing so must not leave
    // a second row for the goal already shown.
    controller->OnEndMatchAction.Invoke(12);
    goal(40);
    // Both parts are switched on by hand, so finding them inactive afterwards proves that the end
    // of the match put them away.
    slide->tacticsButton->GetSceneObject().SetActive(true);
    slide->H3->GetSceneObject().SetActive(true);
    End(nullptr);
    EXPECT_TRUE(controller->forceQuitAndCleanLiveMin);
    EXPECT_FALSE(slide->tacticsButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->H3->GetSceneObject().ActiveSelf());
    ASSERT_EQ(slide->playerScoredHome.size(), 1u) << "one row for both goals of the player";
    // The list of rows is checked at once, the objects under the holder after a short run: one
    // entry in the list must also mean one row on the screen, with no leftover of an earlier
    // drawing.
    Run(0.1);
    EXPECT_EQ(slide->playerScoredRowHomeHolder->Children().size(), 1u);
}

// Three matches differ in one condition at a time: no data, data but a foreign club, data and the
// own club. Only the last may open the summary. Calls are counted over the whole test, so the
// single refresh at the end also confirms that the first two sent none.
TEST_F(MatchSlideFullTimeTest, OnlyTheOwnClubsMatchWithPostMatchDataOpensTheSummaryAndRefreshesTheUser) {
    Start("l");
    End(nullptr);
    EXPECT_EQ(Summary(), nullptr);
    EXPECT_TRUE(Calls("user/refresh").empty());
    page->Destroy();
    world.Step();

    auto other = std::make_shared<Club>();
    // The sample match is played by clubs 5001 and 5002, so 7777 is on neither side.
    other->ID = 7777;
    DataManager::Instance().SetClub(other);
    Start("l");
    End(Post("2-1"));
    EXPECT_EQ(Summary(), nullptr) << "a match of other clubs";
    EXPECT_TRUE(Calls("user/refresh").empty());
    page->Destroy();
    world.Step();

    auto own = std::make_shared<Club>();
    // 5001 is the home club of the sample match.
    own->ID = 5001;
    DataManager::Instance().SetClub(own);
    Start("l");
    End(Post("2-1"));
    ASSERT_NE(Summary(), nullptr);
    Run(0.5);
    EXPECT_EQ(Calls("user/refresh").size(), 1u);
}

// The arrow never stands over the celebration of an entered league, which covers the button it points
// at: it waits while the modal is up, and is shown once the modal is closed over the page; the
// modal's own button leads to the next match, and the arrow goes with the page.
TEST_F(MatchSlideFullTimeTest, ClosingTheFirstSummaryPointsTheWayOnceTheEnteredLeagueModalIsGone) {
    LeagueUnlocked_ModalContent::RegisterTemplate();
    testing_overlays::RegisterPageTemplate("TargetNextMatch", PageState::MATCHES_NEXTMATCH);
    ServePage(PageState::MATCHES_NEXTMATCH, "TargetNextMatch", false);
    for (const bool awesome : {false, true}) {
        SCOPED_TRACE(awesome ? "the modal's button" : "the modal closed over the page");
        // The first round completes this event, and the setting outlasts the page. Without the
        // reset the second round would no longer count as the first closing of a summary, and the
        // celebration and arrow under test would depend on the order of rounds.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_POSTMATCH_CLOSED);
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
        Start("l");
        // The extra key is merged into the top level of the post-match data, where the summary
        // picks it up as showEnteredLeagueModal.
        End(Post("2-1", Json{{"entering_league", true}}));
        auto* summary = Summary();
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->showEnteredLeagueModal);
        Run(0.5);
        testing_overlays::Click(summary->buttonClose);
        Run(1);
        EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_POSTMATCH_CLOSED));
        // The summary has closed by now and another modal has taken its place. The cast yields
        // null for a modal of any other type, so the assertion checks the kind as well as the
        // presence.
        auto* unlocked = dynamic_cast<LeagueUnlocked_ModalContent*>(modals->CurrentModal());
        ASSERT_NE(unlocked, nullptr);
        EXPECT_TRUE(modals->ModalIsVisible());
        EXPECT_EQ(slide->tutorialArrowEffect.Get(), nullptr) << "not over the modal";
        if (awesome) {
            testing_overlays::Click(unlocked->closeModal);
            // The page manager puts the match page away (this one is built beside it).
            page->SetActive(false);
            Run(1);
            EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH);
            EXPECT_EQ(slide->tutorialArrowEffect.Get(), nullptr) << "none on the next page";
        } else {
            // Closing through the manager skips the modal's own button, so the match page stays
            // and the full-time button is there for the arrow to aim at.
            modals->Hide();
            Run(1);
            EXPECT_TRUE(testing_effects::AimsAt(slide->tutorialArrowEffect.Get(),
                                                &slide->fulltimeButton->GetSceneObject()));
        }
        page->Destroy();
        Run(0.1);
    }
}

// The arrow shown after the first summary points at the end-of-match menu: it goes when the main menu
// opens over the page, or when the page is left.
TEST_F(MatchSlideFullTimeTest, TheArrowAfterTheFirstSummaryGoesWhenTheMainMenuOpensOrTheSlideIsLeft) {
    for (const bool mainMenu : {true, false}) {
        SCOPED_TRACE(mainMenu ? "main menu" : "slide left");
        // Both events are reset in each round, because closing the summary in the first round
        // completes the former and would leave the second round without an arrow.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_POSTMATCH_CLOSED);
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
        Start("l");
        End(Post("2-1"));
        auto* summary = Summary();
        ASSERT_NE(summary, nullptr);
        Run(0.5);
        testing_overlays::Click(summary->buttonClose);
        Run(1);
        // A copy of the slide's handle is kept. If the slide merely cleared its own field, this
        // copy would still find the arrow, so null below means that the arrow object itself is
        // gone.
        const auto arrow = slide->tutorialArrowEffect;
        ASSERT_NE(arrow.Get(), nullptr);
        if (mainMenu)
            TopBar::OnMainMenuOpen().Invoke();
        else
            slide->GetSceneObject().SetActive(false);
        Run(0.1);
        EXPECT_EQ(arrow.Get(), nullptr);
        page->Destroy();
        Run(0.1);
    }
}

} // namespace
} // namespace Quorvela::match_page_test
