// The next-match hub on its page, against a fake game server: what each tab shows, the tab row, the
// countdown labels, the world tour, the tutorial match and the kick-off.
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "tests/match/before/NextMatchFixture.h"
#include "tests/ui/effects/ArrowAim.h"

#include "competitions/knockout/Cup_Schedule_Slide.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "competitions/modals/LeagueUnlocked_ModalContent.h"
#include "core/localization/LocalizeHelper.h"
#include "match/before/NextMatchJson.h"
#include "match/before/Next_Match_EntryAnimation.h"
#include "presentation/model/PlayerModel.h"
#include "session/TutorialManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace Quorvela::next_match_test {
namespace {

using C = MainButtonColorPreset;
using testing_overlays::Click;

// Expected texts are looked up by their term, as the slide's are, so the tests don't depend on the
// wording.
std::string T(const char* term) {
    return LocalizeHelper::Get(term);
}

// Adds nothing to the scene; it gives these tests a suite name of their own.
class NextMatchSlideTest : public NextMatchScene {};

TEST_F(NextMatchSlideTest, TheSampleClubSeesItsLeagueMatchReadyWithBothTeamsAndTheTabRow) {
    auto* slide = OpenHub(NextMatchReply(SampleMatch()));
    ASSERT_NE(slide, nullptr);
    // Opening the page asks exactly once, and an ordinary visit sends no tutorial version.
    ASSERT_EQ(Calls(NextMatch_Slide::GET_NEXT_MATCH_CALL).size(), 1u);
    EXPECT_EQ(Field(Calls(NextMatch_Slide::GET_NEXT_MATCH_CALL)[0], "tut_version"), "<none>");

    EXPECT_EQ(slide->currentMatchType, Tab::LEAGUE);
    EXPECT_EQ(slide->currentMatchState, State::READY);
    EXPECT_EQ(slide->matchID, 700001);
    EXPECT_TRUE(Shown(slide->stateObjMatch));
    EXPECT_FALSE(Shown(slide->stateObjOther));
    EXPECT_EQ(TextOf(slide->homeTeamName), "Dev Circuit");
    EXPECT_EQ(TextOf(slide->homeTeamManagerName), "Dev Manager");
    EXPECT_EQ(TextOf(slide->awayTeamName), "Rust Valley");
    EXPECT_EQ(TextOf(slide->awayTeamManagerName), "Ada Quill");
    // Different franchises: nobody is marked as the own side.
    EXPECT_EQ(slide->homeTeamName->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));
    // The two buttons share the place under the match: a ready match shows the kick-off, and the
    // one for preparing stays hidden.
    EXPECT_TRUE(Shown(&slide->matchReadyButton->GetSceneObject()));
    EXPECT_FALSE(Shown(&slide->matchPrepareButton->GetSceneObject()));
    EXPECT_EQ(TextOf(slide->matchReadyButton->buttonLabel), T("Matches/Kick-off"));
    // Built from the 600 s of play_before with the slide's own time format. The flag is false
    // because half a second after opening the countdown has not ticked yet, so the full 600 s
    // still stand.
    EXPECT_EQ(TextOf(slide->labelOverButtonMatch),
              next_match_json::CountdownText(T("Matches/homematch_playbefore_countdown"),
                                             slide->countDownTimer->SecondsToTimeString(600), false));

    // The row: league shown (blue) with its matchday, the cup and the champions league take their words.
    EXPECT_TRUE(Painted(slide->buttonSelectionLeague, C::BLUE_ALTERNATIVE));
    EXPECT_TRUE(Painted(slide->buttonSelectionCup, C::WHITE_STANDARD));
    EXPECT_NE(Label(slide->buttonSelectionCup).find(T("Matches/NextMatch/KnockedOut")), std::string::npos);
    EXPECT_NE(Label(slide->buttonSelectionChallenges).find("6"), std::string::npos);
    // Neither competition has a match object in the sample, so these states come from the status
    // words "knocked_out" and "dnq".
    EXPECT_EQ(slide->cupMatchState, State::KNOCKED_OUT);
    EXPECT_EQ(slide->clMatchState, State::NOT_QUALIFIED);
    // The campaign was started, so the world-tour tab is orange.
    EXPECT_TRUE(slide->wtCampaignTimerHasbeenSet);
    EXPECT_TRUE(Painted(slide->buttonSelectionChallenges, C::ORANGE_IMPORTANT));
    // The tab row fades and grows in; another half second brings it to full alpha and size.
    Run(0.5);
    EXPECT_FLOAT_EQ(slide->buttomButtonsFade->Alpha(), 1);
    EXPECT_FLOAT_EQ(slide->buttonSelectionCup->GetSceneObject().GetTransform().LocalScale().x, 1);

    // The engagement question goes out once per opened hub when no first-visit message is in the
    // way.
    const auto asked = Calls("delta-dna/request-engagement");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Field(asked[0], "decision_point"), "next_match");
}

TEST_F(NextMatchSlideTest, ACountdownLabelTakesOffTheTimeSinceTheReplyAndReloadsThePageAtItsEnd) {
    auto* slide = OpenHub(NextMatchReply(SampleMatch()));
    ASSERT_NE(slide, nullptr);
    // Makes the reply ten seconds old. Both countdowns take that age off: 90 s becomes 80, shown
    // as 01:20, and 190 s becomes 180.
    slide->timeOfData = static_cast<float>(platform::Time::RealTimeSinceStart()) - 10;
    slide->SetLabelOverButton("Ready in [countdown]", true, 90);
    EXPECT_EQ(TextOf(slide->labelOverButtonMatch), "Ready in 01:20");
    // Without a placeholder the time stays out of the text until the first tick, which then shows
    // 02:59.
    slide->SetLabelTop("Kicks off in", true, 190);
    EXPECT_EQ(TextOf(slide->labelInTopMatch), "Kicks off in");
    // Just over a second, so that each countdown ticks exactly once.
    Run(1.05);
    EXPECT_EQ(TextOf(slide->labelOverButtonMatch), "Ready in 01:19");
    EXPECT_EQ(TextOf(slide->labelInTopMatch), "Kicks off in 02:59");
    // A text without countdown leaves the running one in charge of the label.
    slide->SetLabelOverButton("Plain", false, 0);
    EXPECT_EQ(TextOf(slide->labelOverButtonMatch), "Plain");
    Run(1.0);
    EXPECT_EQ(TextOf(slide->labelOverButtonMatch), "Ready in 01:18");
    // The countdown over the button has about 78 s left and ends within these 80, which loads the
    // page again. The top one still has some 98 s to go, so the reload is not its doing.
    Run(80);
    EXPECT_GE(Calls(NextMatch_Slide::GET_NEXT_MATCH_CALL).size(), 2u) << "the page was reloaded";
}

TEST_F(NextMatchSlideTest, TheOwnSideIsYellowWhenBothClubsShareAFranchise) {
    Json match = SampleMatch();
    // The away side already has franchise 5, so now both share it and the colour has to tell the
    // own side apart.
    match["l"]["home_team"]["franchise_id"] = 5;
    // The user id comes as text on one side and as a number on the other.
    match["l"]["home_team"]["user_id"] = "100009";
    // The signed-in user moves to the away side here, so the yellow must follow the user id and
    // not the home place.
    match["l"]["away_team"]["user_id"] = 100001;
    // A team name is free text. Its tags have to come out escaped, as visible characters, and not
    // as bold type.
    match["l"]["away_team"]["name_medium"] = "<b>Bold</b> Rovers";
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    const auto yellow = UIColorPresets::GetColorF(ColorPresets::YELLOW);
    const auto white = UIColorPresets::GetColorF(ColorPresets::WHITE);
    EXPECT_EQ(slide->awayTeamName->GetColor(), yellow);
    EXPECT_EQ(slide->awayTeamManagerName->GetColor(), yellow);
    EXPECT_EQ(slide->homeTeamName->GetColor(), white);
    EXPECT_EQ(TextOf(slide->awayTeamName), platform::RichText::Escape("<b>Bold</b> Rovers"));
}

// The states are set one after another on the same slide, so each row also checks that the panel,
// button and header of the row before are gone.
TEST_F(NextMatchSlideTest, EachStateShowsItsPanelButtonAndTexts) {
    auto* slide = OpenHub(NextMatchReply(SampleMatch()));
    ASSERT_NE(slide, nullptr);
    const Json own = Team(5001, "Dev Circuit", "Dev Manager", 3, 100001);
    // A null "play" stands for a state without match data. "other" marks the states that replace
    // the match panel with a header, and "button" and "colour" belong to whichever of the two
    // match buttons the row shows.
    struct Row {
        Tab tab;
        State state;
        Json play;
        bool ready, prepare;
        std::string button;
        C colour;
        std::string overButton;
        bool other;
        std::string header;
    };
    // With play_before at 0 there is nothing to count down, so the ready match says that both
    // managers can kick off. A final still to prepare has the orange tactics button; once prepared
    // it has a green kick-off. Waiting for the home side also offers the tactics, but in green.
    // The states without a match differ only in their header, which names the competition where it
    // matters.
    const Row rows[] = {
        {Tab::LEAGUE,
         State::READY,
         {{"play_now", true}, {"play_before", 0}},
         true,
         false,
         T("Matches/Kick-off"),
         C::ORANGE_IMPORTANT,
         T("Matches/bothmanagers_cankickoff"),
         false,
         ""},
        {Tab::CUP,
         State::LIVE,
         {{"is_live", true}},
         true,
         false,
         T("Matches/NextMatch/Watch"),
         C::ORANGE_IMPORTANT,
         "",
         false,
         ""},
        {Tab::LEAGUE, State::WAITING_FOR_AWAY, Json::object(), false, true,
         T("Matches/NextMatch/PrepareTactics"), C::GREEN_WIN,
         T("Matches/NextMatch/Waitingfor_HomeTeam_KickOff"), false, ""},
        {Tab::CL,
         State::FINALE_PREPARE,
         {{"prep_status", false}, {"play_in", 0}},
         false,
         true,
         T("Matches/NextMatch/PrepareTactics"),
         C::ORANGE_IMPORTANT,
         "",
         false,
         ""},
        {Tab::CL,
         State::FINAL_PREPARED,
         {{"prep_status", true}, {"play_in", 0}},
         true,
         false,
         T("Matches/Kick-off"),
         C::GREEN_WIN,
         "",
         false,
         ""},
        {Tab::CUP, State::KNOCKED_OUT, nullptr, false, false, "", C::WHITE_STANDARD, "", true,
         T("Matches/NextMatch/KnockedOut_Cup")},
        {Tab::CL, State::NOT_QUALIFIED, nullptr, false, false, "", C::WHITE_STANDARD, "", true,
         T("Matches/NextMatch/NotQualified_CLtxt")},
        {Tab::LEAGUE, State::NO_MORE_MATCHES, nullptr, false, false, "", C::WHITE_STANDARD, "", true,
         T("Matches/NextMatch/No More Matches This Season")},
        {Tab::CUP, State::WAITING_CUP, nullptr, false, false, "", C::WHITE_STANDARD, "", true,
         T("Matches/NextMatch/Waiting for last matches")},
    };
    for (const Row& row : rows) {
        // The teams and players stay those of the league match; only the play info and the id are
        // swapped, so the state passed in and the play info alone make the difference between the
        // rows.
        Json data = row.play.is_null() ? Json(nullptr) : LeagueReady();
        if (!row.play.is_null()) {
            data["play_info"] = row.play;
            data["match_id"] = 700009;
        }
        slide->SetState(row.tab, row.state, data);
        // The state's number names the row in a failure.
        const std::string what = std::to_string(static_cast<int>(row.state));
        EXPECT_EQ(Shown(slide->stateObjMatch), !row.other) << what;
        EXPECT_EQ(Shown(slide->stateObjOther), row.other) << what;
        EXPECT_EQ(Shown(&slide->matchReadyButton->GetSceneObject()), row.ready) << what;
        EXPECT_EQ(Shown(&slide->matchPrepareButton->GetSceneObject()), row.prepare) << what;
        if (row.ready) {
            EXPECT_EQ(TextOf(slide->matchReadyButton->buttonLabel), row.button) << what;
            EXPECT_TRUE(Painted(slide->matchReadyButton, row.colour)) << what;
        }
        if (row.prepare) {
            EXPECT_EQ(TextOf(slide->matchPrepareButton->buttonLabel), row.button) << what;
            EXPECT_TRUE(Painted(slide->matchPrepareButton, row.colour)) << what;
        }
        // An empty expectation means the label is not looked at in this row.
        if (!row.overButton.empty()) {
            EXPECT_EQ(TextOf(slide->labelOverButtonMatch), row.overButton) << what;
        }
        // The header is compared in every row, so a match state has to leave it empty.
        EXPECT_EQ(TextOf(slide->headerNoMatch), row.header) << what;
    }
    // The other screens' button goes to the competition: the cup's own page once knocked out.
    slide->SetState(Tab::CUP, State::KNOCKED_OUT, nullptr);
    ASSERT_TRUE(Shown(&slide->matchOtherButton->GetSceneObject()));
    // The rows above never leave the hub, so the cup page is registered and configured only here,
    // before the click that needs it.
    TournamentsCup_Page::RegisterTemplate();
    auto config = pages->PageConfig();
    config.pages.push_back({PageState::TOURNAMENTS_CUP, TournamentsCup_Page::LOAD_PATH, 0, true});
    pages->SetPageConfig(config);
    // The cup page asks for its schedule as it opens; the answer has to be there before the click.
    Answer(Cup_Schedule_Slide::GET_CUP_CALL,
           Json{{"data", {{"league_status", "entered"}, {"status", "not_drawn"}}}, {"error", nullptr}});
    Click(slide->matchOtherButton);
    Run(0.5);
    EXPECT_EQ(ShownPage(), PageState::TOURNAMENTS_CUP);
}

TEST_F(NextMatchSlideTest, WithoutALeagueTheHubSaysWhen) {
    // There is no league match object and the league is not entered, which together give the
    // no-league state.
    Json match = {{"league_status", "not_entered"}, {"match_status", {{"match_tab", "l"}}}};
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->currentMatchState, State::NO_LEAGUE);
    EXPECT_TRUE(Shown(slide->stateNoLeague));
    // The amount comes from the reply's season day: the default day 6 gives 5 here.
    EXPECT_EQ(TextOf(slide->labelNoLeague),
              Extensions::ReplaceAll(T("Matches/NextMatch/Nullleaguetext1"), "[amount]", "5"));
    // The cup of a club without a league.
    slide->currentLeagueStatus = NextMatch_Slide::LeagueStatus::WAITING;
    // The cup has a panel of its own for clubs that did not qualify, but while the league entry is
    // pending the no-league panel takes its place with a third text.
    slide->SetState(Tab::CUP, State::NOT_QUALIFIED, nullptr);
    EXPECT_TRUE(Shown(slide->stateNoLeague));
    EXPECT_EQ(TextOf(slide->labelNoLeague), T("Matches/NextMatch/Nullleaguetext3"));
}

TEST_F(NextMatchSlideTest, WhileTheCupIsLiveTheOtherTabsAreGreyAndShut) {
    Json match = SampleMatch();
    // The reply's match_tab decides which tab opens first, here the cup.
    match["match_status"] = {{"l", "7"}, {"c", "2"}, {"cl", "3"}, {"match_tab", "c"}};
    match["c"] = LeagueReady();
    // Replaces the whole play info, so play_now goes too. Had it stayed true, it would win over
    // is_live and the cup would be READY instead of LIVE.
    match["c"]["play_info"] = {{"is_live", true}};
    match["cl"] = LeagueReady();
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->currentMatchType, Tab::CUP);
    EXPECT_EQ(slide->currentMatchState, State::LIVE);
    EXPECT_TRUE(Shown(slide->isLiveObj));
    EXPECT_TRUE(Painted(slide->buttonSelectionCup, C::BLUE_ALTERNATIVE));
    // Both other competitions have match objects and numbered stages, so their grey comes from the
    // live cup alone.
    EXPECT_TRUE(Painted(slide->buttonSelectionLeague, C::GREY_DISABLED));
    EXPECT_TRUE(Painted(slide->buttonSelectionCL, C::GREY_DISABLED));
    EXPECT_TRUE(Painted(slide->buttonSelectionChallenges, C::ORANGE_IMPORTANT))
        << "the world tour keeps its colour";
    // The world-tour tab is tried as well: it keeps its orange but has to stay shut like the grey
    // ones.
    for (auto* tab :
         {slide->buttonSelectionLeague, slide->buttonSelectionCL, slide->buttonSelectionChallenges}) {
        Click(tab);
        Run(0.2);
        EXPECT_EQ(slide->currentMatchType, Tab::CUP);
        EXPECT_EQ(slide->currentMatchState, State::LIVE);
    }
    // Watching opens the live match through the redirect page.
    Answer("match/get-match", RunningReply(Json::object()));
    // For a live match the ready button asks for the match by its id. The cup object was copied
    // from the league match, hence 700001.
    Click(slide->matchReadyButton);
    Run(0.3);
    ASSERT_FALSE(Calls("match/get-match").empty());
    EXPECT_EQ(Field(Calls("match/get-match")[0], "match_id"), "700001");
}

TEST_F(NextMatchSlideTest, AStoredStateReplacedByTheRowShowsTheNextTimeItsTabIsChosen) {
    Json match = SampleMatch();
    // The cup opens first and has a playable match, while its status word still says
    // "knocked_out". The two sources disagree on purpose.
    match["match_status"]["match_tab"] = "c";
    match["c"] = LeagueReady();
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->currentMatchType, Tab::CUP);
    EXPECT_EQ(slide->currentMatchState, State::READY) << "the first screen is the cup's own state";
    // The tab row has already stored the state of the status word, although the screen still shows
    // the one from the match object.
    EXPECT_EQ(slide->cupMatchState, State::KNOCKED_OUT);
    // Going to the league and back makes the slide read the stored state, and the cup then shows
    // as knocked out.
    Click(slide->buttonSelectionLeague);
    Run(0.2);
    EXPECT_EQ(slide->currentMatchType, Tab::LEAGUE);
    EXPECT_TRUE(Painted(slide->buttonSelectionLeague, C::BLUE_ALTERNATIVE));
    EXPECT_TRUE(Painted(slide->buttonSelectionCup, C::WHITE_STANDARD));
    Click(slide->buttonSelectionCup);
    Run(0.2);
    EXPECT_EQ(slide->currentMatchState, State::KNOCKED_OUT);
    EXPECT_EQ(TextOf(slide->headerNoMatch), T("Matches/NextMatch/KnockedOut_Cup"));
}

// The flags are tried in a fixed order, and the hub is opened anew for each row because the status
// is worked out from the reply.
TEST_F(NextMatchSlideTest, TheWorldTourStatusTakesTheFirstMatchingFlag) {
    struct Row {
        Json wt;
        NextMatch_Slide::WorldTourStatus status;
    };
    using W = NextMatch_Slide::WorldTourStatus;
    // not_started counts only when true: false lets season_update win in the second row.
    // no_opponent counts by its key alone, so even null beats the match id. A match id with no
    // flag before it means a live match, and an empty object means ready.
    const Row rows[] = {
        {{{"not_started", true}, {"season_update", true}, {"match_id", 1}}, W::NOT_STARTED},
        {{{"not_started", false}, {"season_update", true}, {"match_id", 1}}, W::SEASON_UPDATE},
        {{{"no_opponent", nullptr}, {"match_id", 1}}, W::NO_OPPONENT},
        {{{"match_id", 800001}}, W::LIVE},
        {Json::object(), W::READY},
    };
    for (const Row& row : rows) {
        Json match = SampleMatch();
        // Replaces the whole world-tour object, so the sample's campaign and next match time don't
        // reach the row.
        match["wt2"] = row.wt;
        auto* slide = OpenHub(NextMatchReply(match));
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->currentWorldTourStatus, row.status) << row.wt.dump();
    }
}

TEST_F(NextMatchSlideTest, TheWorldTourTabShowsItsButtonForItsState) {
    Json match = SampleMatch();
    // The match id alone would mean a live match; the season update comes first and makes the
    // button grey.
    match["wt2"] = {{"season_update", true}, {"match_id", 800001}};
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    Click(slide->buttonSelectionChallenges);
    Run(0.2);
    EXPECT_EQ(slide->currentMatchType, Tab::WORLDTOUR);
    EXPECT_TRUE(Shown(slide->challengeObj));
    EXPECT_EQ(Label(slide->worldTourButton), T("Misc/Season update"));
    EXPECT_TRUE(Painted(slide->worldTourButton, C::GREY_DISABLED));
    EXPECT_TRUE(Painted(slide->buttonSelectionChallenges, C::BLUE_ALTERNATIVE));

    // Next match due now and none live: the button calls in orange; a live one is watched.
    slide->worldTourMatchData = {{"next_match_in", 0}};
    slide->SetState(Tab::WORLDTOUR, slide->wtMatchState, slide->worldTourMatchData);
    EXPECT_EQ(Label(slide->worldTourButton), T("Matches/NextMatch/GoToTournament"));
    EXPECT_TRUE(Painted(slide->worldTourButton, C::ORANGE_IMPORTANT));
    EXPECT_FALSE(Shown(slide->worldTourButtonLive));
    // A match id makes the button offer watching, even though the next match is still 50 s away.
    slide->worldTourMatchData = {{"next_match_in", 50}, {"match_id", 800002}};
    slide->SetState(Tab::WORLDTOUR, slide->wtMatchState, slide->worldTourMatchData);
    EXPECT_EQ(Label(slide->worldTourButton), T("Matches/NextMatch/Watch"));
    EXPECT_TRUE(Shown(slide->worldTourButtonLive));
    Answer("match/get-match", RunningReply(Json::object()));
    // The id sent has to be the 800002 set just above and not the 800001 of the reply, so the
    // action reads the slide's current data.
    slide->WorldTourAction();
    Run(0.3);
    ASSERT_FALSE(Calls("match/get-match").empty());
    EXPECT_EQ(Field(Calls("match/get-match")[0], "match_id"), "800002");
}

TEST_F(NextMatchSlideTest, AWorldTourNotStartedGreetsOnceAndLeadsToTheNewWorldTourPage) {
    // The scene marks this greeting as seen; it has to be undone before the hub opens.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT);
    Json match = SampleMatch();
    match["wt2"] = {{"not_started", true}};
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    // Only the picture's own flag is checked, as the hub still shows the league tab and not the
    // world tour.
    EXPECT_TRUE(slide->worldTourPicture->ActiveSelf());
    Click(slide->buttonSelectionChallenges);
    Run(0.2);
    // The greeting is recorded as seen when it appears, not when it is closed, so it comes only
    // once.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT));
    ASSERT_NE(FeedbackModal::Instance(), nullptr);
    EXPECT_TRUE(FeedbackModal::Instance()->ModalIsVisible());
    // The message is closed and given a second to go before the button under it is used.
    FeedbackModal::Instance()->Hide();
    Run(1);
    EXPECT_TRUE(Shown(&slide->worldTourButton->GetSceneObject()));
    // Nobody has players there yet: the teams stay off the screen.
    EXPECT_FLOAT_EQ(slide->modelIntroScript->homePlayers->GetTransform().LocalPosition().x, -600);
    // The tab leads to the world-tour page's start screen, which loads nothing before its button.
    WorldTourNew_Page::RegisterTemplate();
    auto config = pages->PageConfig();
    config.pages.push_back(
        {PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, WorldTourNew_Page::LOAD_PATH, 0, true});
    pages->SetPageConfig(config);
    // An answer is ready so that a request could succeed; the last check then shows that none was
    // sent.
    Answer(WorldTourNew_Slide::GET_CALL, Json{{"data", nullptr}, {"error", nullptr}});
    Click(slide->worldTourButton);
    Run(1);
    auto* tour = ShownSlide<WorldTourNew_Slide>();
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(Shown(tour->holderStartWorldTour));
    EXPECT_TRUE(Calls(WorldTourNew_Slide::GET_CALL).empty());
}

TEST_F(NextMatchSlideTest, TheWorldTourArrowComesAfterTheFirstVisitMessageAndGoesWithTheMainMenu) {
    // Two events are opened again: the first brings the staff message, the second lets the arrow
    // point at the world tour.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT);
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::WORLD_TOUR_HAS_BEEN_VISITED);
    auto* slide = OpenHub(NextMatchReply(SampleMatch()));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT));
    auto* feedback = FeedbackModal::Instance();
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->ModalIsVisible());
    // While the message covers the page the arrow is held back, and with it the engagement
    // question.
    EXPECT_EQ(slide->arrowWorldTour.Get(), nullptr);
    // The message hid the engagement question.
    EXPECT_TRUE(Calls("delta-dna/request-engagement").empty());
    feedback->Hide();
    Run(1);
    // Closing the message is what brings the arrow, on the tab that leads to the world tour.
    ASSERT_NE(slide->arrowWorldTour.Get(), nullptr);
    EXPECT_TRUE(testing_effects::AimsAt(slide->arrowWorldTour.Get(),
                                        &slide->buttonSelectionChallenges->GetSceneObject()));
    // No time passes between the event and the check: the arrow has to go at once when the menu
    // opens.
    TopBar::OnMainMenuOpen().Invoke();
    EXPECT_EQ(slide->arrowWorldTour.Get(), nullptr);
}

TEST_F(NextMatchSlideTest, TheWorldTourArrowWaitsWhileAModalCoversThePage) {
    // The modal's content and its entry in the configuration are both needed before it can be
    // opened by its type.
    LeagueUnlocked_ModalContent::RegisterTemplate();
    modals->modalConfig.modals.push_back({ModalType::LEAGUE_UNLOCKED, "LeagueUnlocked_Modal"});
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT);
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::WORLD_TOUR_HAS_BEEN_VISITED);
    auto* slide = OpenHub(NextMatchReply(SampleMatch()));
    ASSERT_NE(slide, nullptr);
    // A modal opens over the page while the first-visit message shows: the arrow waits for it.
    ModalManager::Open(ModalType::LEAGUE_UNLOCKED, nullptr);
    Run(0.5);
    // With the message gone only the modal still covers the page, so this tells whether the arrow
    // waits for that too.
    FeedbackModal::Instance()->Hide();
    Run(1);
    EXPECT_EQ(slide->arrowWorldTour.Get(), nullptr) << "not over the modal";
    // Nothing else is done after closing the modal: the slide has to notice by itself that its
    // page is uncovered.
    modals->Hide();
    Run(1);
    ASSERT_NE(slide->arrowWorldTour.Get(), nullptr) << "once the page is uncovered";
    // A modal opening over the arrow puts it away until the modal is gone.
    ModalManager::Open(ModalType::LEAGUE_UNLOCKED, nullptr);
    Run(0.5);
    // The arrow is taken away, not only hidden, and has to be made again once the modal closes.
    EXPECT_EQ(slide->arrowWorldTour.Get(), nullptr);
    modals->Hide();
    Run(1);
    EXPECT_NE(slide->arrowWorldTour.Get(), nullptr);
}

// The season update has no match of its own: the scene's countdown runs there from 80000 s, and at its
// end gives way to a kick-off button, which asks for the next match again.
TEST_F(NextMatchSlideTest, TheSeasonUpdateCountsDownAndThenOffersAKickOffThatAsksAgain) {
    // The league is entered but there is no league match object, which is what makes the tab a
    // season update.
    const Json reply =
        NextMatchReply(Json{{"league_status", "entered"}, {"match_status", {{"match_tab", "l"}}}});
    auto* slide = OpenHub(reply);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->currentMatchState, State::SEASON_UPDATE);
    ASSERT_TRUE(Shown(slide->seasonUpdateObj));
    auto* label = slide->seasonUpdateObj->Find("seasonTimer/timerObject/timeLeftText");
    auto* button = slide->seasonUpdateObj->Find("seasonTimer/timerButtonObject");
    ASSERT_TRUE(label && button);
    auto* text = label->GetComponent<platform::Text>();
    EXPECT_TRUE(Shown(text));
    // Half a second since the page showed it.
    EXPECT_EQ(TextOf(text), "22:13:19");
    // The caption's placeholder has to be taken out, as the time stands in a label of its own.
    EXPECT_EQ(TextOf(slide->seasonUpdateObj->Find("seasonTimer/timerObject/timerCaption")
                         ->GetComponent<platform::Text>())
                  .find("[countdown]"),
              std::string::npos);
    EXPECT_FALSE(Shown(button));
    // A minute later, a minute less: each frame's time is taken off whole.
    Run(60);
    EXPECT_EQ(TextOf(text), "22:12:19");

    // The rest of the count at a high time scale.
    platform::Time::SetTimeScale(2000);
    // 80000 / 2000 + 1 makes 41 s, which at this scale are 82000 s of game time, more than the
    // 79939.5 s left.
    Run(80000.0 / 2000 + 1);
    // The scale holds for the whole program, so it goes back before the click; the half second
    // after it must not count as a thousand.
    platform::Time::SetTimeScale(1);
    EXPECT_FALSE(Shown(text));
    ASSERT_TRUE(Shown(button));
    // Counted just before the click, so the check is on the one request the button adds.
    const auto asked = Calls(NextMatch_Slide::GET_NEXT_MATCH_CALL).size();
    Click(button->GetComponent<CustomButton>());
    Run(0.5);
    EXPECT_EQ(Calls(NextMatch_Slide::GET_NEXT_MATCH_CALL).size(), asked + 1);
    // Still the season update: the page shown anew counts again.
    slide = ShownSlide<NextMatch_Slide>();
    ASSERT_NE(slide, nullptr);
    // The page was shown anew, so the slide and its label are looked up again instead of using the
    // earlier pointers.
    label = slide->seasonUpdateObj->Find("seasonTimer/timerObject/timeLeftText");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(TextOf(label->GetComponent<platform::Text>()).rfind("22:13:", 0), 0u);
}

// Whatever is wrong with the reply, the hub has to end in the same state: no match panel, no
// spinner left turning, and the tab row there to go on with.
TEST_F(NextMatchSlideTest, AReplyWithoutAUsableMatchShowsNoTab) {
    struct Row {
        const char* what;
        Json reply;
        const char* log;
    };
    // An error or a reply without a match passes without a warning; a match of the wrong kind or
    // without its status is logged.
    const Row rows[] = {
        {"error", Json{{"data", nullptr}, {"error", "not_logged_in"}}, nullptr},
        {"no match", Json{{"data", Json::object()}, {"error", nullptr}}, nullptr},
        {"match is a text", NextMatchReply("soon"), "the reply's match is no object"},
        {"no match status", NextMatchReply(Json{{"l", LeagueReady()}}), "has no match status"},
    };
    for (const Row& row : rows) {
        // The warning is announced before the hub opens, because it is logged while the reply is
        // read.
        if (row.log)
            world.ExpectLog(row.log, platform::LogLevel::Warning);
        auto* slide = OpenHub(row.reply);
        ASSERT_NE(slide, nullptr) << row.what;
        EXPECT_FALSE(Shown(slide->stateObjMatch)) << row.what;
        EXPECT_FALSE(Shown(slide->stateObjOther)) << row.what;
        EXPECT_FALSE(pages->loadingSpinner && pages->loadingSpinner->LoadingSpinnerIsActive()) << row.what;
        EXPECT_TRUE(Shown(slide->buttomButtonsHolder)) << row.what;
    }
}

TEST_F(NextMatchSlideTest, ACompetitionsMatchOfTheWrongKindIsSkippedAndItsTabTakesTheDefault) {
    Json match = SampleMatch();
    // A text where the cup's match object belongs. It must not be stored, so the cup's data stays
    // null.
    match["c"] = "tomorrow";
    // Without its status word the cup has nothing else to go by and gets the season update, like a
    // null status in the tab row.
    match["match_status"].erase("c");
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->cupMatchData.is_null());
    EXPECT_EQ(slide->cupMatchState, State::SEASON_UPDATE);
    EXPECT_EQ(slide->currentMatchState, State::READY) << "the league tab still shows";
}

// Missing player records must not stop the match from showing: the tab stays ready and three
// figures still stand on the home side.
TEST_F(NextMatchSlideTest, AMatchWithoutBestPlayersShowsSilhouettes) {
    Json match = SampleMatch();
    match["l"].erase("best_players");
    auto* slide = OpenHub(NextMatchReply(match));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->currentMatchState, State::READY);
    auto* models = slide->playerForMatchSystem;
    ASSERT_EQ(models->spawnedHomePlayers.size(), 3u);
    for (auto* object : models->spawnedHomePlayers) {
        auto* model = object ? object->GetComponentInChildren<PlayerModel>(true) : nullptr;
        ASSERT_NE(model, nullptr);
        // Saved materials are the sign of a silhouette: its own materials were put aside for the
        // dark one.
        EXPECT_FALSE(model->savedMaterials.empty()) << "a silhouette";
    }
}

TEST_F(NextMatchSlideTest, KickOffOpensTheRedirectPageWhichFetchesTheMatchAndOpensTheMatchPage) {
    // The two answers serve the two steps after the click: the first finds the match not started,
    // the second starts it.
    Answer("match/get-match", NotStartedReply(false));
    Answer("match/play-match-live", StartedReply(false));
    auto* slide = OpenHub(NextMatchReply(SampleMatch()));
    ASSERT_NE(slide, nullptr);
    Click(slide->matchReadyButton);
    Run(0.5);
    const auto fetched = Calls("match/get-match");
    // The match is fetched once, by the redirect page, with the id the hub passed on.
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(Field(fetched[0], "match_id"), "700001");
    // The redirect page has already given way to the match page, which receives the id as a number
    // in its options.
    EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId", 0), 700001);
}

// The first match's tutorial: the scripted match, no tab row, and a kick-off straight onto the match page.
class NextMatchTutorialTest : public NextMatchScene {
protected:
    // The tutorial flags are static and read as the hub opens, so they are set before any test
    // shows the page. The current step is the one the kick-off click completes.
    void SetUp() override {
        NextMatchScene::SetUp();
        TutorialManager::TutorialInProgress = true;
        TutorialManager::CurrentTutorialState = TutorialState::MATCH_KICKOFF_CLICKED;
        Answer("tutorial/finish-match-step", Json{{"data", {{"success", true}}}, {"error", nullptr}});
    }
    // The flags outlive the test. Left as they are, the next one would open its hub in the
    // tutorial with the main menu blocked; the slide itself sets that block.
    void TearDown() override {
        TutorialManager::TutorialInProgress = false;
        TopBar::BlockMainMenuOpen = false;
        NextMatchScene::TearDown();
    }
    // The scripted reply has no season day, and its match is a full match object, not one object
    // per competition.
    static Json FakeMatchReply(Json match) {
        return Json{{"data", {{"match", std::move(match)}}}, {"error", nullptr}};
    }
    // Only the scripted match's call is answered here, as the tutorial must not ask for the
    // ordinary next match.
    NextMatch_Slide* OpenTutorialHub(const Json& reply) {
        Answer(NextMatch_Slide::GET_FAKE_MATCH_CALL, reply);
        pages->ShowPage(PageState::MATCHES_NEXTMATCH);
        Run(0.5);
        return ShownSlide<NextMatch_Slide>();
    }
};

TEST_F(NextMatchTutorialTest, TheScriptedMatchIsReadyAndItsKickOffOpensTheMatchPageWithTheWholeReply) {
    // Kept whole, because the match page has to receive exactly this reply at the end.
    const Json reply = FakeMatchReply(match_test::MatchObject());
    auto* slide = OpenTutorialHub(reply);
    ASSERT_NE(slide, nullptr);
    const auto asked = Calls(NextMatch_Slide::GET_FAKE_MATCH_CALL);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Field(asked[0], "tut_version"), "2");
    EXPECT_TRUE(Calls(NextMatch_Slide::GET_NEXT_MATCH_CALL).empty());
    EXPECT_TRUE(slide->InTutorialMode());
    // The tutorial's own holder takes the place of the tab row, so no other competition can be
    // chosen.
    EXPECT_FALSE(Shown(slide->buttomButtonsHolder));
    EXPECT_TRUE(Shown(slide->buttomTutorialHolder));
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    EXPECT_TRUE(
        testing_effects::AimsAt(slide->arrowTutorialMatch.Get(), &slide->matchReadyButton->GetSceneObject()));
    EXPECT_EQ(slide->currentMatchState, State::READY);
    // The scripted match has no time limit to tell, so the label over the button is empty.
    EXPECT_EQ(TextOf(slide->labelOverButtonMatch), "");
    ASSERT_TRUE(slide->tutorialMatch && slide->tutorialMatch->clubs && slide->tutorialMatch->clubs->home);
    EXPECT_EQ(TextOf(slide->homeTeamName),
              platform::RichText::Escape(slide->tutorialMatch->clubs->home->NameMed()));
    // Three field players a side, drawn from the scripted match.
    const auto& models = *slide->playerForMatchSystem;
    // Players are drawn from the whole squad, so their number and kind are checked, not their
    // names.
    ASSERT_EQ(models.spawnedHomePlayersInfo.size(), 3u);
    for (const auto& player : models.spawnedHomePlayersInfo)
        EXPECT_NE(player->type_simplified, Player::PlayerTypeSimplified::goalkeeper);
    EXPECT_EQ(models.spawnedAwayPlayersInfo.size(), 3u);

    // The scripted match itself is played by the match page's tutorial controller.
    world.ExpectLog("the tutorial match is not available in this build");
    // The click does three things: it notes that the match was started, completes the tutorial
    // step and opens the match page without the redirect.
    Click(slide->matchReadyButton);
    Run(0.1);
    EXPECT_EQ(platform::Settings::GetInt(NextMatch_Slide::PREF_TUTORIAL_MATCH_STARTED), 1);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_KICKOFF_CLICKED));
    EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
    const auto options = pages->GetPageOptions();
    EXPECT_EQ(options->GetInt("isTutorial", 0), 1);
    ASSERT_TRUE(options->Data());
    // The page options carry the reply with its data and error around the match, not just the
    // match object.
    EXPECT_EQ(*options->Data(), reply);
}

TEST_F(NextMatchTutorialTest, OnceStartedTheTutorialMatchIsWatched) {
    // The note the kick-off leaves behind, set before the hub opens. The match then counts as
    // live: there is no arrow to the button, and it offers watching instead of a kick-off.
    platform::Settings::SetInt(NextMatch_Slide::PREF_TUTORIAL_MATCH_STARTED, 1);
    auto* slide = OpenTutorialHub(FakeMatchReply(match_test::MatchObject()));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->arrowTutorialMatch.Get(), nullptr);
    EXPECT_EQ(slide->currentMatchState, State::LIVE);
    EXPECT_EQ(TextOf(slide->matchReadyButton->buttonLabel), T("Matches/NextMatch/Watch"));
}

TEST_F(NextMatchTutorialTest, ASideOfGoalkeepersOnlyShowsSilhouettesInsteadOfDrawingForEver) {
    Json match = match_test::MatchObject();
    // Type 0 is the goalkeeper, so no away player is left that may be drawn. The draw has to end
    // with an empty list, while the home side still gets its three.
    for (auto& player : match["clubs"]["away"]["players"])
        player["type_int"] = 0;
    auto* slide = OpenTutorialHub(FakeMatchReply(match));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->playerForMatchSystem->spawnedAwayPlayersInfo.size(), 0u);
    EXPECT_EQ(slide->playerForMatchSystem->spawnedHomePlayersInfo.size(), 3u);
}

} // namespace
} // namespace Quorvela::next_match_test
