/*
 * Drives the build chamber slide with canned JSON replies and checks what it shows, what it stores
 * and which form fields it sends. A test opens a slide with Open or OpenManual, fills slots with
 * Place, then reads the slide's public fields and labels or the requests that reached the fake
 * HTTP client. Replies are delivered by polling the client until it is idle, and pages and modals
 * settle when the world is advanced, so steps that involve the server follow that order. Tutorial
 * state, first-visit flags and the modal stack outlive a single slide, which is why loops over
 * several cases set them before opening and close the modals before the next case.
 */
#include "tests/research/BuildChamberScene.h"

#include "client/AppManager.h"
#include "tests/research/ResearchDrawing.h"

#include "client/AppManager.h"
#include "platform/text/RichText.h"
#include "squad/PlayersSquad_Page.h"
#include "ui/overlays/FeedbackModal.h"

#include "research/buildchamber/BuildChamberAssistant_Modal.h"
#include "research/buildchamber/ResearchBuildChamberSkillBar.h"
#include "research/buildchamber/ResearchBuildChamber_Page.h"
#include "research/buildchamber/ResearchBuildChamber_Slide.h"

#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "presentation/model/PlayerModel.h"
#include "session/TutorialManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/topbar/TopBar.h"

#include "platform/scene3d/Animator.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research::build_chamber {
namespace {

// Each row opens a new slide on one load reply. The minimum is the second argument of NewBuild
// when there is a robot to build, 0 when there is none or the reply is refused, and 1 for a robot
// that already exists.
TEST_F(BuildChamberTest, TheLoadReplyDecidesStateModeAndMinimum) {
    struct Case {
        const char* name;
        Json reply;
        std::int64_t playerId;
        bool tutorial;
        State state;
        Mode mode;
        int minimum;
        const char* errorHeader;
    };
    // Strands are counted per type, not in total: 501, 504 and 508 are three strands against a
    // minimum of 3 and still give NOT_ENOUGH_DNA. The tutorial row reaches EDITING with a single
    // strand against the same minimum, and a null strand list behaves like an empty one.
    const Case cases[] = {
        {"no robots", NewBuild(0, 3, Owned({501, 502, 503})), 0, false, State::NO_ROBOTS, Mode::BUILD, 0,
         "Players/no_bots_header"},
        {"enough outfielders", NewBuild(1, 3, Owned({501, 502, 503, 504})), 0, false, State::EDITING,
         Mode::BUILD, 3, nullptr},
        {"too few of either type", NewBuild(1, 3, Owned({501, 504, 508})), 0, false, State::NOT_ENOUGH_DNA,
         Mode::BUILD, 3, "Players/not_enough_dna"},
        {"too few in the tutorial", NewBuild(1, 3, Owned({501})), 0, true, State::EDITING, Mode::BUILD, 3,
         nullptr},
        {"no dna counts as none", NewBuild(1, 1, nullptr), 0, false, State::NOT_ENOUGH_DNA, Mode::BUILD, 1,
         "Players/not_enough_dna"},
        {"seven strands upgrade", Robot(7), 910004, false, State::EDITING, Mode::UPGRADE, 1, nullptr},
        {"eight strands overclock", Robot(8), 910004, false, State::EDITING, Mode::OVERCLOCK, 1, nullptr},
        {"a refused reply", Json{{"data", nullptr}, {"error", "unknown_player"}}, 0, false, State::LOADING,
         Mode::BUILD, 0, nullptr},
    };
    for (const auto& c : cases) {
        // Must be set before Open, because the load reply is judged differently while the tutorial
        // runs.
        TutorialManager::TutorialInProgress = c.tutorial;
        TutorialManager::CurrentTutorialState = TutorialState::BUILD_PLAYER_ASSISTANT_SHOWN;
        auto* slide = Open(c.reply, c.playerId);
        ASSERT_NE(slide, nullptr) << c.name;
        EXPECT_EQ(slide->viewState, c.state) << c.name;
        EXPECT_EQ(slide->CurrentMode(), c.mode) << c.name;
        EXPECT_EQ(slide->minDnaToBuild, c.minimum) << c.name;
        // A refused reply stays in LOADING and has no header in the table, so this also checks
        // that the error view is not used for it.
        EXPECT_EQ(slide->errorView->ActiveSelf(), c.errorHeader != nullptr) << c.name;
        if (c.errorHeader) {
            EXPECT_EQ(slide->labelErrorHeader->GetText(), LocalizeHelper::Get(c.errorHeader)) << c.name;
        }
        // Only a new build that can be edited is required to open the assistant. The upgrade and
        // overclock rows reach EDITING too but make no claim about the modal.
        if (c.state == State::EDITING && c.mode == Mode::BUILD) {
            EXPECT_NE(dynamic_cast<BuildChamberAssistant_Modal*>(modals->CurrentModal()), nullptr) << c.name;
        }
        // The hide block is lifted before Hide, so that a modal which holds it cannot stay open
        // into the next row.
        modals->SetBlockHide(false);
        modals->Hide();
        world.Advance(1);
        // The flag is static and would otherwise turn the following rows into tutorial openings.
        TutorialManager::TutorialInProgress = false;
    }
}

// Each mode's first visit shows its staff message once and marks its flag; the first opening after a
// brutality or protection strand marks that visit for the assistant.
TEST_F(BuildChamberTest, FirstVisitsShowTheirMessageOnceAndMarkTheirFlags) {
    using Event = PlayerPrefsEvent;
    // visit is the stored flag that the opening has to mark, and message is the localization key
    // of the staff text expected on the first opening.
    struct Case {
        const char* name;
        Json reply;
        std::int64_t playerId;
        Event visit;
        const char* message;
    };
    const Case cases[] = {
        {"a new build", NewBuild(1, 2, Owned({501, 502, 503})), 0,
         Event::INTRO_FLOW_BUILD_CHAMBER_FIRST_VISIT, "Staff/Staff_modals/build_msg2"},
        {"an upgrade", Robot(7), 910004, Event::INTRO_FLOW_BUILD_CHAMBER_FIRST_UPGRADE,
         "Players/upgradeplayer_txt1"},
        {"an overclock", Robot(8), 910004, Event::INTRO_FLOW_BUILD_CHAMBER_FIRST_OVERCLOCK,
         "Players/Overclock_text"},
    };
    auto* feedback = FeedbackModal::Instance();
    ASSERT_NE(feedback, nullptr);
    for (const auto& c : cases) {
        // Cleared once per row and not once per visit: the second pass has to find the flag that
        // the first pass marked.
        PlayerPrefsHelper::MarkAsIncomplete(c.visit);
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_NE(Open(c.reply, c.playerId), nullptr) << c.name;
            // A hidden modal counts as an empty text, so a label still holding the message of the
            // first visit is not mistaken for a second showing. Both sides of the comparison go
            // through Plain, which leaves markup out of it.
            const std::string shown = feedback->ModalIsVisible()
                                          ? platform::RichText::Plain(feedback->labelStaffText->GetText())
                                          : "";
            if (visit == 0)
                EXPECT_EQ(shown, platform::RichText::Plain(LocalizeHelper::Get(c.message))) << c.name;
            else
                EXPECT_EQ(shown, "") << c.name << ": only once";
            // Checked on both passes: the flag is set by the first opening and stays set after the
            // second.
            EXPECT_TRUE(PlayerPrefsHelper::IsComplete(c.visit)) << c.name;
            // The staff message is answered through its own button first, then ForceHide closes
            // whatever is left, so the next opening starts without a modal.
            if (feedback->ModalIsVisible())
                feedback->StaffButtonClicked();
            modals->SetBlockHide(false);
            modals->ForceHide();
            world.Advance(1);
        }
    }

    // Each pair holds the flag for having received a strand of that kind and the flag for the
    // first chamber visit after it.
    const std::pair<Event, Event> strands[] = {
        {Event::FIRST_BRUT_DNA_GOTTEN, Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_BRUT_DNA},
        {Event::FIRST_PROT_DNA_GOTTEN, Event::BUILD_CHAMBER_VISITED_AFTER_FIRST_PROT_DNA}};
    for (auto [gotten, visited] : strands) {
        // Opening before the strand flag is set shows that a visit alone does not mark anything.
        // The same reply is then opened again, so the strand flag is the only difference between
        // the two halves.
        ASSERT_NE(Open(NewBuild(1, 2, Owned({501, 502, 503}))), nullptr);
        EXPECT_FALSE(PlayerPrefsHelper::IsComplete(visited)) << "no strand of its kind yet";
        modals->ForceHide();
        world.Advance(1);
        PlayerPrefsHelper::MarkAsComplete(gotten);
        ASSERT_NE(Open(NewBuild(1, 2, Owned({501, 502, 503}))), nullptr);
        EXPECT_TRUE(PlayerPrefsHelper::IsComplete(visited));
        modals->ForceHide();
        world.Advance(1);
    }
}

// The no-robots view leads to the squad, the first time with the dismantle introduction.
TEST_F(BuildChamberTest, TheNoRobotsViewOpensTheSquadWithTheDismantleIntroductionOnce) {
    // The click on the error button really navigates, so the squad page needs a template and a
    // served page before the slide is opened.
    RegisterPageTemplate("Squad", PageState::PLAYERS_SQUAD);
    ServePage(PageState::PLAYERS_SQUAD, "Squad", true);
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE);
    // The flag is cleared before the loop, so the second pass finds it complete. first doubles as
    // the expected value of the page option.
    for (bool first : {true, false}) {
        auto* slide = Open(NewBuild(0, 3, Owned({501, 502, 503})));
        // A null slide is turned into LOADING, so a failed opening ends the test at this assertion
        // and is never dereferenced. The same pattern guards other openings below, with a mode in
        // place of the state.
        ASSERT_EQ(slide ? slide->viewState : State::LOADING, State::NO_ROBOTS);
        EXPECT_EQ(Label(slide->buttonError), LocalizeHelper::Get("Players/Go to squad"));
        Click(slide->buttonError);
        world.Advance(1);
        ASSERT_EQ(pages->CurrentPageInfo().PageState, PageState::PLAYERS_SQUAD);
        const auto options = pages->GetPageOptions();
        // Missing options count as false, so the second visit may arrive without options or with
        // the option switched off.
        EXPECT_EQ(options && options->GetBool(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW), first);
        EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE));
    }
}

// The label shows the minimum less the filled slots: 3 with nothing placed, 3 - 2 = 1 after two
// strands, and the plain build label once the third is in. Only then can the button be pressed.
TEST_F(BuildChamberTest, TheBuildButtonCountsTheMissingStrands) {
    auto* slide = OpenManual(3);
    ASSERT_EQ(slide ? slide->viewState : State::LOADING, State::EDITING);
    EXPECT_EQ(Label(slide->buttonBuild), "3 " + LocalizeHelper::Get("Players/buildplayer_txt3"));
    Place(slide, 0, 501);
    Place(slide, 1, 502);
    EXPECT_EQ(Label(slide->buttonBuild), "1 " + LocalizeHelper::Get("Players/buildplayer_txt3"));
    EXPECT_FALSE(slide->buttonBuild->PlacedPrefab()->IsInteractable());
    Place(slide, 2, 503);
    EXPECT_EQ(Label(slide->buttonBuild), LocalizeHelper::Get("Players/Build Player"));
    EXPECT_TRUE(slide->buttonBuild->PlacedPrefab()->IsInteractable());

    auto* overclock = Open(Robot(8), 910004);
    ASSERT_EQ(overclock ? overclock->CurrentMode() : Mode::BUILD, Mode::OVERCLOCK);
    // A robot to change opens on its upgrade label, whatever the strand count says.
    EXPECT_EQ(Label(overclock->buttonBuild), LocalizeHelper::Get("Players/Upgrade Player"));
    EXPECT_FALSE(overclock->buttonBuild->PlacedPrefab()->IsInteractable());
    auto* upgrade = Open(Robot(7), 910004);
    ASSERT_EQ(upgrade ? upgrade->CurrentMode() : Mode::BUILD, Mode::UPGRADE);
    EXPECT_EQ(Label(upgrade->buttonBuild), LocalizeHelper::Get("Players/Upgrade Player"));
    EXPECT_FALSE(upgrade->buttonBuild->PlacedPrefab()->IsInteractable());
    // Slots count from 0, so a robot with seven strands fills 0 to 6 and the first open slot is 7.
    // In the same way the robot with eight strands takes its new one in slot 8.
    Place(upgrade, 7, 503);
    EXPECT_EQ(Label(upgrade->buttonBuild), LocalizeHelper::Get("Players/Upgrade Player"));
    EXPECT_TRUE(upgrade->buttonBuild->PlacedPrefab()->IsInteractable());
    // Opened again because the upgrade slide has been opened since, and the earlier pointer should
    // not be relied on after that.
    overclock = Open(Robot(8), 910004);
    Place(overclock, 8, 503);
    // The overclock wording appears only after a strand has been placed. Until then this mode
    // carries the same label as an upgrade, which was checked above.
    EXPECT_EQ(Label(overclock->buttonBuild), LocalizeHelper::Get("Players/Overclock"));
    EXPECT_TRUE(overclock->buttonBuild->PlacedPrefab()->IsInteractable());
}

TEST_F(BuildChamberTest, OnlyTheNewestPreviewIsDrawn) {
    auto* slide = OpenManual();
    ASSERT_NE(slide, nullptr);
    // The first reply comes last, the third first.
    int sent = 0;
    // sent numbers the requests from 1 and is also passed to Preview, so the first skill value
    // tells which reply was drawn. The handler captures it by reference, so it has to live until
    // the last poll.
    http->Route(platform::HttpMethod::Post, kPreview, [&sent](const platform::HttpRequest&) {
        ++sent;
        const int delays[] = {400, 600, 0};
        return FakeHttpClient::Reply::With(200, Ok(Preview(sent)).dump(), delays[(sent - 1) % 3]);
    });
    // Strands are picked directly in the modal with no polling in between, which lets the three
    // preview requests overlap. Each pass takes the first strand the picker offers.
    for (int i = 0; i < 3; ++i) {
        Click(slide->skillButtons[i]);
        world.Advance(1);
        auto* picker = dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal());
        ASSERT_NE(picker, nullptr);
        picker->dnaScroller->OnDNACardClick(picker->dnaScroller->dnaToShow[0]);
    }
    http->PollUntilIdle();
    world.Advance(1);
    // Three requests were made but one reply was drawn, and the value 3 shows it was the answer to
    // the third request. A late reply to an older request must not overwrite it.
    EXPECT_EQ(slide->updateInfoCallTotal, 3);
    EXPECT_EQ(slide->previewsDrawn, 1);
    EXPECT_EQ(slide->playerSkills[0], 3);
}

TEST_F(BuildChamberTest, StrandsGoInSlotOrderOnePerSlot) {
    auto* slide = OpenManual();
    ASSERT_NE(slide, nullptr);
    Place(slide, 0, 501);
    // The same strand id may fill two slots. The picker's filter keeps a count per id rather than
    // a yes or no, hence 2 for 501.
    Place(slide, 1, 501);
    EXPECT_EQ(slide->CurrentFilter->excludedDNAs[501], 2);
    // The index in dna_ids is the position of the strand, and a repeated id is sent once per slot.
    // A preview for a new robot carries no player_id.
    const std::vector<std::pair<std::string, std::string>> preview = {{"dna_ids[0]", "501"},
                                                                      {"dna_ids[1]", "501"}};
    EXPECT_EQ(Fields(kPreview), preview);
    // A refusal keeps the chamber as it is, so the request can be examined without the build
    // sequence starting.
    Answer(kBuild, Json{{"data", {{"success", false}}}, {"error", nullptr}});
    Click(slide->buttonBuild);
    http->PollUntilIdle();
    world.Advance(1);
    // The build request repeats the preview's strands in the same order and adds player_id after
    // them, with 0 standing for a robot that does not exist yet.
    auto build = preview;
    build.emplace_back("player_id", "0");
    EXPECT_EQ(Fields(kBuild), build);

    auto* upgrade = Open(Robot(3), 910004);
    ASSERT_NE(upgrade, nullptr);
    Place(upgrade, 3, 503);
    // For an existing robot the player_id comes first and only the new strand is sent. It sits in
    // slot 3 but is numbered from 0 in the request, because the three strands the robot already
    // has are left out.
    const std::vector<std::pair<std::string, std::string>> robot = {{"player_id", "910004"},
                                                                    {"dna_ids[0]", "503"}};
    EXPECT_EQ(Fields(kPreview), robot);
}

TEST_F(BuildChamberTest, BuildRepliesBuildOnlyWithARobot) {
    struct Case {
        const char* name;
        Json reply;
        State state;
    };
    // Only a reply that has both success and a player leads to BUILT. The row with success but no
    // player shows that the flag alone is not enough.
    const Json robot = {{"id", 910101}, {"is_gk", false}, {"names", {{"short_name", "N. Robot"}}}};
    const Case cases[] = {
        {"an error", Json{{"data", nullptr}, {"error", "unknown_player"}}, State::EDITING},
        {"success false", Ok({{"success", false}}), State::EDITING},
        {"no player", Ok({{"success", true}}), State::EDITING},
        {"a new robot", Ok({{"success", true}, {"player", robot}}), State::BUILT},
        {"an error status", nullptr, State::EDITING},
    };
    AppManager::Instance(); // hands failures back to their callers
    for (const auto& c : cases) {
        // With a minimum of 1, a single placed strand is enough to enable the build button.
        auto* slide = OpenManual(1);
        ASSERT_NE(slide, nullptr) << c.name;
        Place(slide, 0, 501);
        // A null reply in the table stands for an HTTP error status. Its log entry has to be
        // expected before the click, since the failure is logged while the client is polled.
        if (c.reply.is_null()) {
            world.ExpectLog("API CALL ERROR");
            http->Route(platform::HttpMethod::Post, kBuild,
                        platform::FakeHttpClient::Reply::With(500, R"({"error":"broken"})"));
        } else {
            Answer(kBuild, c.reply);
        }
        // The weak handle tells whether the slide still exists after the reply. It is checked
        // before the raw pointer is used again, which would be invalid if the slide had been
        // destroyed.
        const auto handle = slide->WeakThis<ResearchBuildChamber_Slide>();
        Click(slide->buttonBuild);
        http->PollUntilIdle();
        world.Advance(1);
        // A new robot stays in the chamber for its build sequence; a failure leaves the strands placed.
        ASSERT_NE(handle.Get(), nullptr) << c.name;
        EXPECT_EQ(slide->viewState, c.state) << c.name;
        EXPECT_EQ(slide->currentFilledSlots, 1) << c.name;
        EXPECT_EQ(ShownSlide<Slide>(), slide) << c.name;
        modals->ForceHide();
        // Logs are cleared per row, so the error expected for one reply does not carry over into
        // the next.
        world.ClearLogs();
    }
}

// A build whose reply is lost may have been carried out: the chamber loads what the server holds on the
// page it has, without a second robot or a second assistant.
TEST_F(BuildChamberTest, ALostBuildReplyReloadsTheChamberNotItsSetUp) {
    AppManager::Instance(); // hands failures back to their callers
    auto* slide = OpenManual(2);
    ASSERT_NE(slide, nullptr);
    Place(slide, 0, 501);
    Place(slide, 1, 502);
    auto* spawn = slide->robotSpawnPoint;
    // Counted before the build, so that any model added by the reload shows up as a difference
    // later on.
    const std::size_t models = spawn->ChildCount();
    // The transport fails after the request has been sent, so the client cannot know whether the
    // server carried it out. This differs from a refusal or an error status, which leave the
    // strands placed.
    http->Route(platform::HttpMethod::Post, kBuild, [](const platform::HttpRequest&) {
        return FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated);
    });
    // Replaced only after the slide has opened, so the new answer is seen by the reload alone. It
    // says that no robot is left to build.
    Answer(kChamber, NewBuild(0, 2, Owned({503})));
    Click(slide->buttonBuild);
    http->PollUntilIdle();
    world.Advance(1);
    // A second round is needed: the first delivers the build failure, which makes the chamber ask
    // for its data, and this one delivers the answer to that request.
    http->PollUntilIdle();
    world.Advance(1);
    modals->ForceHide();
    world.Advance(1);
    // One build request means the lost build was not sent again, which could have used up a second
    // robot. The two chamber requests are the opening and the reload.
    EXPECT_EQ(http->RequestsTo(kBuild).size(), 1u);
    EXPECT_EQ(http->RequestsTo(kChamber).size(), 2u) << "the chamber is loaded again";
    EXPECT_EQ(spawn->ChildCount(), models) << "no second robot";
    EXPECT_EQ(slide->viewState, State::NO_ROBOTS) << "the server built the last robot";
    EXPECT_EQ(ShownSlide<Slide>(), slide);

    // Still robots to build: the slots start over and no assistant opens.
    slide = OpenManual(2);
    ASSERT_NE(slide, nullptr);
    Place(slide, 0, 501);
    Place(slide, 1, 502);
    // This time the server still has a robot to build, with a minimum of 2 and enough strands, so
    // the reloaded chamber returns to EDITING instead of the error view.
    Answer(kChamber, NewBuild(1, 2, Owned({501, 502, 503})));
    Click(slide->buttonBuild);
    http->PollUntilIdle();
    world.Advance(1);
    http->PollUntilIdle();
    world.Advance(1);
    // Checked before ForceHide, which would close an assistant and make this check pass for the
    // wrong reason.
    EXPECT_EQ(dynamic_cast<BuildChamberAssistant_Modal*>(modals->CurrentModal()), nullptr);
    modals->ForceHide();
    world.Advance(1);
    EXPECT_EQ(slide->viewState, State::EDITING);
    EXPECT_EQ(slide->currentFilledSlots, 0);
    EXPECT_EQ(slide->robotSpawnPoint->ChildCount(), models);
    // The reload discarded both placed strands, so the button is back to 2 missing out of 2.
    EXPECT_EQ(Label(slide->buttonBuild), "2 " + LocalizeHelper::Get("Players/buildplayer_txt3"));
    world.ClearLogs();
}

TEST_F(BuildChamberTest, TheTutorialSendsOnlyItsVersionAndAFailureCanBeRetried) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::BUILD_PLAYER_DNA_FOUND;
    // One strand against a minimum of 3 would be refused outside the tutorial.
    auto* slide = Open(NewBuild(1, 3, Owned({501})));
    ASSERT_NE(slide, nullptr);
    modals->SetBlockHide(false);
    modals->Hide();
    world.Advance(1);
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    // The tutorial fixes the strands itself, so the player cannot open a slot.
    EXPECT_FALSE(slide->skillButtons[0]->IsInteractable());
    Answer(kTutorialBuild, Ok({{"success", false}}));
    slide->ButtonBuildClick();
    http->PollUntilIdle();
    world.Advance(1);
    // The whole request is this one field. Neither strands nor a player_id are sent, unlike an
    // ordinary build.
    const std::vector<std::pair<std::string, std::string>> twin = {{"tut_version", "2"}};
    EXPECT_EQ(Fields(kTutorialBuild), twin);
    // The blocker goes up for the duration of a build and has to come down after a refusal, while
    // the menu block belongs to the tutorial and must outlast it.
    EXPECT_FALSE(slide->buttonBlockerScreen->ActiveSelf()) << "the build can be tried again";
    EXPECT_TRUE(TopBar::BlockMainMenuOpen) << "the tutorial's menu block stays";
}

TEST_F(BuildChamberTest, TheManualIntroductionShowsEachCountOnceAndClearEmptiesTheSlots) {
    // Cleared before the slide opens, because the slide decides on opening whether it runs the
    // introduction.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_BUILD_ON_OWN_FIRST_TIME);
    auto* slide = OpenManual();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->isBuildFirstPlayerIntroFlow);
    Place(slide, 0, 501);
    Place(slide, 1, 502);
    // Two of the five step flags are set after two strands. The same array is expected again at
    // the end, after clearing and placing anew, so emptying the slots does not rewind the
    // introduction.
    EXPECT_EQ(slide->introFlowStepShown, (std::array<bool, 5>{true, true, false, false, false}));
    slide->ButtonClearClick();
    EXPECT_EQ(slide->currentFilledSlots, 0);
    EXPECT_TRUE(slide->currentSlotIDs.empty());
    // The exclusions have to go together with the slots, or the picker would still count the
    // removed strands as used.
    EXPECT_TRUE(slide->CurrentFilter->excludedDNAs.empty());
    EXPECT_EQ(Label(slide->buttonBuild), "2 " + LocalizeHelper::Get("Players/buildplayer_txt3"));
    Place(slide, 0, 501);
    EXPECT_EQ(slide->introFlowStepShown, (std::array<bool, 5>{true, true, false, false, false}));
}

TEST_F(BuildChamberTest, ThePreviewReadsBothShareFormsAndTheGains) {
    auto* slide = Open(Robot(3), 910004);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->playerBaseSkills[0], 10);
    ASSERT_EQ(slide->skillDifferencesList.size(), 2u);
    // Both forms end up as eight entries in a fixed order. The second has only two shares above 0,
    // 5 at index 0 and 7 at index 3.
    EXPECT_EQ(slide->skillDifferencesList[0].skills, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(slide->skillDifferencesList[1].skills, (std::array<int, 8>{5, 0, 0, 7, 0, 0, 0, 0}));
    Place(slide, 3, 503);
    // The robot starts at 10 in the first skill, so a preview of 11 gives a gain of 1. The second
    // skill does not change and its gain stays 0.
    EXPECT_EQ(slide->playerSkills[0], 11);
    EXPECT_EQ(slide->playerSkillGains[0], 1);
    EXPECT_EQ(slide->playerSkillGains[1], 0);
}

TEST_F(BuildChamberTest, ASkillBarDrawsGainsAndHighlightsWithinItsValue) {
    struct Case {
        const char* name;
        // All three are on a scale of 0 to 100, the maximum that is passed to Setup and
        // SetHighlight below.
        float fill, gain, highlight;
        bool locked;
        bool gainShown, highlightShown;
        const char* colour;
        float highlightLength;
    };
    // The gain has its own image only while it is smaller than the value; 60 of 60 hides it. A
    // highlight of the whole value colours the fill itself orange, whereas a partial one keeps the
    // fill's colour and shows a separate image.
    const Case cases[] = {
        {"gain equal to the value", 60, 60, 0, true, false, false, "dark", 0},
        {"gain below the value", 60, 20, 0, true, true, false, "dark", 0},
        {"highlight of the whole value", 60, 0, 60, false, false, false, "orange", 0},
        {"part of an open bar", 60, 0, 30, false, false, true, "white", 30},
        {"part of a locked bar", 60, 0, 30, true, false, true, "dark", 30},
    };
    auto* root = platform::SceneObject::Create("bars");
    for (const auto& c : cases) {
        auto* frame = platform::RectTransform::Create(c.name, root);
        // The frame is 100 wide, yet GetWidth is expected to be 195, so lengths are worked out on
        // 195. A fill of 60 becomes 0.6 * 195 = 117, a gain of 20 becomes 39 and a highlight of 30
        // becomes 58.5.
        frame->SetSizeDelta({100, 20});
        auto* bar = frame->GetSceneObject().AddComponent<ResearchBuildChamberSkillBar>();
        bar->barRect = frame;
        // The images start with no width, so any length measured later was set by the bar.
        auto image = [&](const char* name) {
            auto* rect = platform::RectTransform::Create(name, &frame->GetSceneObject());
            rect->SetSizeDelta({0, 20});
            return rect->GetSceneObject().AddComponent<platform::Image>();
        };
        bar->imageFill = image("fill");
        bar->imageFillAdditional = image("gain");
        bar->imageFillHighlight = image("highlight");
        // Setup comes first because it gives the bar the value that the highlight is compared
        // with.
        bar->Setup(c.fill, 100, c.locked, c.gain);
        bar->SetHighlight(c.highlight, 100);
        EXPECT_EQ(bar->GetWidth(), 195) << c.name;
        auto length = [](platform::Image* i) {
            return platform::RectTransform::Of(&i->GetSceneObject())->SizeDelta().x;
        };
        EXPECT_FLOAT_EQ(length(bar->imageFill), 0.6f * 195) << c.name;
        EXPECT_EQ(bar->imageFillAdditional->GetSceneObject().ActiveSelf(), c.gainShown) << c.name;
        if (c.gainShown) {
            EXPECT_FLOAT_EQ(length(bar->imageFillAdditional), c.gain / 100 * 195) << c.name;
        }
        EXPECT_EQ(bar->imageFillHighlight->GetSceneObject().ActiveSelf(), c.highlightShown) << c.name;
        if (c.highlightShown) {
            EXPECT_FLOAT_EQ(length(bar->imageFillHighlight), c.highlightLength / 100 * 195) << c.name;
        }
        const std::string colour = c.colour;
        const auto expected = colour == "orange" ? bar->colorOrange
                              : colour == "dark" ? bar->colorDark
                                                 : bar->colorWhite;
        EXPECT_EQ(bar->imageFill->GetColor().r, expected.r) << c.name;
        EXPECT_EQ(bar->imageFill->GetColor().g, expected.g) << c.name;
    }
    root->Destroy();
}

TEST_F(BuildChamberTest, TheUpgradeViewIsDrawnWithItsPreview) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    DrawPages(pages);
    auto* slide = Open(Robot(3), 910004);
    ASSERT_NE(slide, nullptr);
    Place(slide, 3, 503);
    http->PollUntilIdle();
    world.Advance(1);
    // The shot is taken only after the second preview has been drawn, so the picture includes the
    // effect of the placed strand.
    ASSERT_EQ(slide->previewsDrawn, 2);
    auto shot = Shoot(*renderer, world, modals, "build-chamber-upgrade");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Has(*shot, &slide->skillBars[7]->imageFill->GetSceneObject(), slide->skillBars[7]->colorDark))
        << "a locked bar of the robot's value";
    EXPECT_TRUE(Has(*shot, &slide->skillButtons[3]->GetSceneObject(), platform::Color{1, 1, 1, 1}))
        << "the placed strand";
    EXPECT_TRUE(
        Has(*shot, &slide->labelSkillNames[0]->GetSceneObject(), platform::Color{0.92f, 0.94f, 0.98f, 1}))
        << "the skill names";
}

// The robot's picture stands between the slot columns, where the page draws nothing over it: with the
// model hidden the same region changes, so what shows there is the robot.
TEST_F(BuildChamberTest, TheRobotIsSeenBetweenTheSlotColumns) {
    std::string reason;
    auto backend = platform::GlRenderBackend::Create(&reason);
    ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
    // Installed before the slide opens, so that the robot is drawn through this backend, and
    // removed again at the end because the installation is not tied to this test's scope.
    platform::RenderSystem::Install(std::move(backend));
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    DrawPages(pages);
    Json reply = Robot(3);
    reply["data"]["player"]["appearance"] = Json::object();
    auto* slide = Open(reply, 910004);
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(slide->robotModel.Get(), nullptr);
    world.Advance(0.5);
    auto* view = slide->GetSceneObject().Find("robotView");
    ASSERT_NE(view, nullptr);
    const auto r = platform::RectTransform::Of(view)->WorldRect();
    for (auto* slot : slide->skillButtons) {
        const auto s = platform::RectTransform::Of(&slot->GetSceneObject())->WorldRect();
        // Two rectangles are apart if one ends before the other begins on either axis. Shared
        // edges are allowed, hence the comparisons that include equality.
        EXPECT_TRUE(s.XMax() <= r.x || s.x >= r.XMax() || s.YMax() <= r.y || s.y >= r.YMax())
            << "a slot lies over the robot";
    }
    auto withRobot = Shoot(*renderer, world, modals, "build-chamber-robot");
    // Only the model is switched off. The slide and its slots stay, so a difference between the
    // two shots comes from the robot.
    slide->robotModel.Get()->GetSceneObject().SetActive(false);
    world.Advance(0.1);
    auto without = Shoot(*renderer, world, modals, "build-chamber-no-robot");
    ASSERT_TRUE(withRobot && without);
    // Samples every fourth pixel in both directions and counts those whose colour differs by more
    // than the tolerance. A region of 400 by 400 gives 100 * 100 = 10000 samples, so more than 500
    // must change. An empty region fails too, since 0 is not greater than 0.
    int changed = 0, looked = 0;
    for (int y = int(r.y); y < int(r.YMax()); y += 4)
        for (int x = int(r.x); x < int(r.XMax()); x += 4, ++looked)
            if (!testing_support::Near(testing_support::At(*withRobot, x, y),
                                       testing_support::At(*without, x, y), 0.06f))
                ++changed;
    EXPECT_GT(changed, looked / 20) << "the robot covers a good part of its picture";
    platform::RenderSystem::Install(nullptr);
}

TEST_F(BuildChamberTest, AFirstTapOnAPlacedSlotAsksToReplaceItsStrand) {
    auto* slide = OpenManual();
    ASSERT_NE(slide, nullptr);
    Place(slide, 0, 501);
    Place(slide, 1, 502);
    // Kept so the test can tell that the slot gets its own label back and not just any other text.
    const auto name = slide->skillButtons[1]->buttonLabel->GetText();
    Click(slide->skillButtons[1]);
    world.Advance(1);
    EXPECT_EQ(slide->buttonSlotConfirmIndex, 1);
    EXPECT_EQ(slide->skillButtons[1]->buttonLabel->GetText(), LocalizeHelper::Get("Misc/Replace"));
    // The first tap only marks the slot as pending and renames its button. No picker may open yet.
    EXPECT_EQ(dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal()), nullptr);
    Click(slide->skillButtons[0]);
    world.Advance(1);
    EXPECT_EQ(slide->skillButtons[1]->buttonLabel->GetText(), name) << "another slot ends the pending one";
    EXPECT_EQ(slide->buttonSlotConfirmIndex, 0);
    // A tap beside the slots ends the pending state and leaves no "Replace" behind.
    const std::string replace = LocalizeHelper::Get("Misc/Replace");
    // Every catcher needs a pending slot to end. The first pass inherits one from the tap on slot
    // 0 above; later passes find the index at -1 and tap the slot again.
    for (auto* catcher : slide->buttonResetColliders) {
        if (slide->buttonSlotConfirmIndex != 0) {
            Click(slide->skillButtons[0]);
            world.Advance(0.5);
        }
        ASSERT_EQ(slide->skillButtons[0]->buttonLabel->GetText(), replace);
        ASSERT_TRUE(catcher->ActiveInHierarchy());
        Click(catcher->GetComponent<ButtonClickBehaviour>());
        world.Advance(0.5);
        EXPECT_EQ(slide->buttonSlotConfirmIndex, -1) << catcher->Name();
        EXPECT_NE(slide->skillButtons[0]->buttonLabel->GetText(), replace) << catcher->Name();
        EXPECT_FALSE(slide->skillButtons[0]->buttonLabel->GetText().empty()) << catcher->Name();
    }
    // This tap makes slot 1 pending, and Place then supplies the second tap and the choice of
    // strand. The result still has two entries, so 503 took the place of 502 and was not appended.
    Click(slide->skillButtons[1]);
    world.Advance(1);
    Place(slide, 1, 503);
    EXPECT_EQ(slide->currentSlotIDs, (std::vector<std::int64_t>{501, 503})) << "the second tap replaces";
}

TEST_F(BuildChamberTest, TheOverclockEnergyShowsOnlyALossInRed) {
    struct Case {
        const char* name;
        int charge;
        bool delta;
    };
    // The robot's base charge is 96, so 92 is a loss of 4 and the text must contain -4. A charge
    // equal to or above the base shows no difference at all.
    const Case cases[] = {
        {"4 below the base", 92, true}, {"the base", 96, false}, {"above the base", 99, false}};
    auto* slide = Open(Robot(8), 910004);
    ASSERT_EQ(slide ? slide->CurrentMode() : Mode::BUILD, Mode::OVERCLOCK);
    for (const auto& c : cases) {
        Json preview = Preview(12);
        preview["charge"] = c.charge;
        // The preview is drawn directly, with no request, so each row depends only on the charge
        // set here.
        slide->UpdateInfoViewDraw(false, preview);
        const auto text = slide->labelOverclockEnergy->GetText();
        // A find result of 0 means the text begins with the energy label and the charge; anything
        // that follows, such as the loss, is left to the next check.
        EXPECT_EQ(text.find(LocalizeHelper::Get("Players/Energy") + " " + std::to_string(c.charge)), 0u)
            << c.name;
        EXPECT_EQ(text.find("-4") != std::string::npos, c.delta) << c.name << ": " << text;
    }
}

TEST_F(BuildChamberTest, TheCentreCircleTakesGoalkeepingThenAttackMidfieldDefence) {
    struct Case {
        int a, m, d, g;
        SkillCircleType type;
        int value;
    };
    // Any goalkeeping value wins, even 1 against three values of 50. Without it the highest value
    // is taken and ties go to the earlier of attack, midfield and defence: 30, 30, 30 gives
    // attack, and 10, 30, 30 gives midfield.
    const Case cases[] = {
        {30, 30, 30, 0, SkillCircleType::PLAYER_ATTACK, 30},
        {10, 30, 30, 0, SkillCircleType::PLAYER_MIDFIELD, 30},
        {10, 20, 30, 0, SkillCircleType::PLAYER_DEFENSE, 30},
        {50, 50, 50, 1, SkillCircleType::PLAYER_GOALKEEPER, 1},
    };
    auto* slide = OpenManual();
    ASSERT_NE(slide, nullptr);
    for (const auto& c : cases) {
        slide->SkillCircleController(c.a, c.m, c.d, c.g);
        EXPECT_EQ(slide->centerCircleType, c.type) << c.a << " " << c.m << " " << c.d << " " << c.g;
        EXPECT_EQ(slide->centerCircleValue, c.value);
    }
}

TEST_F(BuildChamberTest, TheAlignmentPictureFollowsTheStrongerSideAndGainsShowOnlyAboveZero) {
    struct Case {
        const char* name;
        int personality, protection, brutality;
        bool picture, protective;
        const char* protectionGain;
    };
    // The robot's base is protection 10 and brutality 10.
    const Case cases[] = {
        {"a tie leans brutal", -12, 10, 10, true, false, nullptr},
        {"more protection", 7, 14, 9, true, true, "+4"},
        {"no personality", 0, 8, 12, false, false, nullptr},
    };
    auto* slide = Open(Robot(3), 910004);
    ASSERT_EQ(slide ? slide->CurrentMode() : Mode::BUILD, Mode::UPGRADE);
    for (const auto& c : cases) {
        Json preview = Preview(12);
        preview["personality"] = c.personality;
        preview["protection"] = c.protection;
        preview["brutality"] = c.brutality;
        slide->UpdateInfoViewDraw(false, preview);
        // The number is shown without its sign, so a personality of -12 reads 12 and the picture
        // alone tells the side.
        EXPECT_EQ(slide->labelAlignmentValue->GetText(), std::to_string(std::abs(c.personality))) << c.name;
        EXPECT_EQ(slide->imageAlignment->GetSceneObject().ActiveSelf(), c.picture) << c.name;
        if (c.picture) {
            EXPECT_EQ(slide->imageAlignment->GetSprite(),
                      c.protective ? slide->spritePesonalityProtection : slide->spritePesonalityBrutality)
                << c.name;
        }
        EXPECT_EQ(slide->labelBrutalityValue->GetText(),
                  LocalizeHelper::Get("Players/Brutality") + "   " + std::to_string(c.brutality))
            << c.name;
        auto& gain = *slide->labelProtectionGainValue;
        EXPECT_EQ(gain.GetSceneObject().ActiveSelf(), c.protectionGain != nullptr) << c.name;
        if (c.protectionGain) {
            EXPECT_EQ(gain.GetText(), c.protectionGain) << c.name;
        }
    }
}

TEST_F(BuildChamberTest, ALockedSlotShowsTheBadgeOfItsLeagueLevelAfterItsLabel) {
    Json reply = NewBuild(1, 2, Owned({501, 502, 503}));
    // Twelve entries, one per slot: null for 0 to 9, a league level for 10 and null again for 11.
    // Slots 9 and 11 have the same null entry but only 11 is locked, so a null entry alone does
    // not mean that a slot is open.
    Json slots = Json::array();
    for (int i = 0; i < 10; ++i)
        slots.push_back(nullptr);
    slots.push_back("SL2");
    slots.push_back(nullptr);
    reply["data"]["dna_slots"] = slots;
    auto* slide = Open(reply);
    ASSERT_NE(slide, nullptr);
    const auto locked = LocalizeHelper::Get("Players/unlocks at LL");
    auto* badge = slide->leagueLevelBadges[10];
    ASSERT_TRUE(badge->GetSceneObject().ActiveSelf());
    EXPECT_NE(badge->PlacedPrefab(), nullptr);
    auto* label = slide->skillButtons[10]->buttonLabel;
    EXPECT_EQ(label->GetText(), locked);
    const float labelX = platform::RectTransform::Of(&label->GetSceneObject())->AnchoredPosition().x;
    EXPECT_LT(labelX, 0) << "the label makes room for the badge";
    EXPECT_GT(platform::RectTransform::Of(&badge->GetSceneObject())->AnchoredPosition().x, labelX);
    // Just after the label's text, which is centred on the label, on the screen.
    const auto text = platform::RectTransform::Of(&label->GetSceneObject())->WorldRect();
    // The label's rectangle is wider than its letters, so the end of the text is the centre plus
    // half the rendered width. With x 100, width 200 and a rendered width of 120 that is 100 + 100
    // + 60 = 260, and the badge may then start between 269 and 300.
    const float textEnd = text.x + text.width / 2 + label->RenderedWidth() / 2;
    const auto shown = platform::RectTransform::Of(&badge->GetSceneObject())->WorldRect();
    // Clear of the letters by a gap, with room for the badge's disc, which is wider than its place.
    EXPECT_GE(shown.x, textEnd + 9);
    EXPECT_LE(shown.x, textEnd + 40);
    EXPECT_LE(shown.XMax(), 1080);
    EXPECT_FALSE(slide->leagueLevelBadges[11]->GetSceneObject().ActiveSelf()) << "a null entry has none";
    EXPECT_EQ(slide->skillButtons[11]->buttonLabel->GetText(), locked);
    EXPECT_FALSE(slide->leagueLevelBadges[9]->GetSceneObject().ActiveSelf()) << "an unlocked slot has none";
}

TEST_F(BuildChamberTest, TheChamberFloatsTheRobotBeingUpgradedOnItsOwnLayer) {
    struct Case {
        const char* name;
        Json reply;
        std::int64_t playerId;
        bool dressed;
    };
    const Case cases[] = {{"a new build", NewBuild(1, 2, Owned({501, 502, 503})), 0, false},
                          {"an upgrade", Robot(3), 910004, true}};
    for (const auto& c : cases) {
        // The table is constant, so the reply is copied before an appearance is added. An empty
        // appearance object is enough for the existing robot to wear its shirt.
        Json reply = c.reply;
        if (c.playerId)
            reply["data"]["player"]["appearance"] = Json::object();
        auto* slide = Open(reply, c.playerId);
        ASSERT_NE(slide, nullptr) << c.name;
        auto* model = slide->robotModel.Get();
        ASSERT_NE(model, nullptr) << c.name;
        EXPECT_EQ(model->GetSceneObject().Layer(), Slide::ROBOT_RENDER_LAYER) << c.name;
        EXPECT_TRUE(model->anim && model->anim->IsInState(0, "empty_robot_floating")) << c.name;
        // A model without a shirt object counts as undressed, the same as one whose shirt is
        // inactive.
        EXPECT_EQ(model->shirt && model->shirt->ActiveSelf(), c.dressed) << c.name;
    }
    auto* slide = OpenManual();
    ASSERT_NE(slide, nullptr);
    Place(slide, 0, 501);
    Place(slide, 1, 501);
    auto* effect = slide->robotEffectAnimator;
    EXPECT_TRUE(effect->GetSceneObject().ActiveSelf());
    // Both slots hold the same strand id and the parameter is still 2, so it counts filled slots
    // and not different strands.
    EXPECT_EQ(effect->GetFloat(Slide::BUILD_STATE_PARAMETER), 2) << "the effect follows the filled slots";
}

} // namespace
} // namespace Quorvela::testing_research::build_chamber
