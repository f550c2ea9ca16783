/*
 * Opens the real main menu over test pages and checks what it shows and where its entries lead,
 * for different clubs, account ages and tutorial steps. The menu takes its facts from shared
 * state, namely the data manager, the club, the alerts and the tutorial manager, so a test sets
 * these first and then opens the menu. Taps go through the entries' click handlers, followed by
 * enough simulated time for a sub-menu, page or notice to appear. The table of item rules skips
 * the opening and asks the rule functions directly. The last tests draw the menu offscreen, touch
 * it while it slides in and open it from the top bar.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "home/menu/MainMenu_Button.h"
#include "home/menu/MainMenu_Modal.h"

#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/LiveMatch.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/effects/ArrowAim.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/navigation/BackLogic.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Settings.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using Item = MainMenuItemType;
using Menu = MainMenu_Modal::MenuType;

// The client's layers with the real main menu, a club of the sample kind and a few more test pages.
class MainMenuTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        MainMenu_Modal::RegisterTemplate();
        RegisterTutorialArrowTemplate();
        // A copy: the loop adds to it, and the pages take effect when it is handed back with
        // SetPageConfig.
        auto config = pages->PageConfig();
        int i = 10;
        // Registers a page for each state that the tests navigate to. The names run from Page10 to
        // Page16, and the template and the configuration entry have to carry the same one.
        for (auto state :
             {PageState::MATCHES_REDIRECT, PageState::TOURNAMENTS_LEAGUE, PageState::TOURNAMENTS_SUPER_LEAGUE,
              PageState::RESEARCH_BUILD_CHAMBER, PageState::TRAINING_REDIRECT, PageState::PLAYERS_SQUAD,
              PageState::RESEARCH_DNA_MARKET}) {
            const std::string name = "Page" + std::to_string(i++);
            RegisterPageTemplate(name, state);
            config.pages.push_back({state, name, 0, true});
        }
        pages->SetPageConfig(config);
        club = std::make_shared<Club>();
        // Together with the factory level and an account age of 30 days, this is a club for which
        // training, the lab, player items and the transfer market are open. Tests that need a lock
        // move one of these values.
        club->league_division = 3;
        club->LeagueType = LeaguelLevelType::NORMAL;
        DataManager::Instance().SetClub(club);
        DataManager::Instance().FactoryLevel = 2;
        DateAndTimeHelper::UserCreatedDate() = DateAndTimeHelper::CurrentDateTimeInSeconds() - 30 * 86400;
    }

    // Half a second is enough for the main level to finish sliding in. Null means that the manager
    // returned no menu of this class.
    MainMenu_Modal* Open() {
        auto* menu =
            dynamic_cast<MainMenu_Modal*>(ModalManager::Instance()->SetModalAndShow(ModalType::MAIN_MENU));
        world.Advance(0.5);
        return menu;
    }

    // Calls the entry's click handler directly, so neither the entry's position on screen nor what
    // lies above it plays a part. The test with raw touches covers that.
    void Tap(MainMenu_Button* button) {
        Click(button->clickBehaviour);
        world.Advance(0.3);
    }

    // The data manager holds the same club object, so a test can change a field here without
    // setting the club again; the next opening of the menu sees the change.
    std::shared_ptr<Club> club;
};

std::shared_ptr<LiveMatch> Match(std::int64_t id, bool competitive) {
    auto match = std::make_shared<LiveMatch>();
    match->MatchID = id;
    match->IsCompetitive = competitive;
    return match;
}

TEST_F(MainMenuTest, TopRowKeepsThreeSmallEntriesAndNoExit) {
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CurrentMenu, Menu::MAIN);
    // Asks about the whole hierarchy, so the exit counts as hidden whether it or one of its
    // parents is switched off.
    EXPECT_FALSE(menu->buttonTopExit->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(menu->buttonTopBack->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(menu->topButtonsSmallLayoutGroup->Spacing(), -85);
    EXPECT_FLOAT_EQ(menu->topButtonHomeGraphicsRectTransform->SizeDelta().x, 465);
    EXPECT_FLOAT_EQ(menu->topButtonSmallButtonsRectTransform->SizeDelta().x, 580);
    EXPECT_EQ(menu->buttonMainClub->labelOptional->GetText(), LocalizeHelper::Get("Clubs/Club"));
    // Position 0 means that the slide-in has ended.
    EXPECT_FLOAT_EQ(menu->holderMain->GetSceneObject().GetTransform().LocalPosition().x, 0);
}

TEST_F(MainMenuTest, LiveMatchesLeadWithTheFirstCompetitiveOne) {
    // Two competitive matches, 3 and 5, among five. Only the first of them moves to the front: 3,
    // 1, 2, 4, 5. The others keep their order, so 5 stays last although it is competitive too.
    DataManager::Instance().LiveMatches = std::vector<std::shared_ptr<LiveMatch>>{
        Match(1, false), Match(2, false), Match(3, true), Match(4, false), Match(5, true)};
    auto* menu = Open();
    std::vector<std::int64_t> order;
    // Reads the list back from the data manager, since the menu reorders the shared list itself
    // and not a copy.
    for (auto& match : *DataManager::Instance().LiveMatches)
        order.push_back(match->MatchID);
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 1, 2, 4, 5}));
    for (auto* entry : menu->buttonLiveMatches)
        EXPECT_TRUE(entry->GetSceneObject().ActiveSelf());
    EXPECT_EQ(menu->buttonLiveMatches[0]->labelOptional->GetText(), LocalizeHelper::Get("Matches/Live"));

    // Each entry opens its own match.
    const std::int64_t expected[] = {3, 1, 2};
    ASSERT_EQ(menu->buttonLiveMatches.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Going to a match closes the menu, so later passes open it again. The list already starts
        // with match 3 by then, and reopening must leave it in the same order.
        if (i > 0)
            menu = Open();
        ASSERT_NE(menu, nullptr);
        Tap(menu->buttonLiveMatches[i]);
        EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::MATCHES_REDIRECT) << i;
        // Entry by entry this shows that the match is taken from the reordered list: the first
        // entry opens match 3, not match 1.
        EXPECT_EQ(pages->CurrentPageInfo().PageOptions->GetObject<std::int64_t>("matchId"), expected[i]) << i;
        EXPECT_FALSE(ModalManager::Instance()->ModalIsVisible());
    }
}

TEST_F(MainMenuTest, OneLiveMatchShowsOneEntryAndNoneShowsNothing) {
    DataManager::Instance().LiveMatches = std::vector<std::shared_ptr<LiveMatch>>{Match(7, false)};
    auto* menu = Open();
    EXPECT_TRUE(menu->buttonLiveMatches[0]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(menu->buttonLiveMatches[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(menu->buttonLiveMatches[2]->GetSceneObject().ActiveSelf());

    ModalManager::Instance()->ForceHide();
    world.Advance(0.5);
    // Leaves no list at all, which is not the same as an empty one. The menu has to cope with its
    // absence, and it is reopened so that the entries are worked out afresh.
    DataManager::Instance().LiveMatches.reset();
    menu = Open();
    for (auto* entry : menu->buttonLiveMatches)
        EXPECT_FALSE(entry->GetSceneObject().ActiveSelf());
}

TEST_F(MainMenuTest, TournamentEntriesFollowTheClubsLeague) {
    auto* menu = Open();
    Tap(menu->buttonMainTournaments);
    ASSERT_EQ(menu->CurrentMenu, Menu::TOURNAMENT);
    EXPECT_EQ(menu->buttonTournamentLeague->buttonOptional->PlacedPrefab()->buttonLabel->GetText(),
              LocalizeHelper::Get("Tournaments/TourneyNames/League"));
    Tap(menu->buttonTournamentLeague);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::TOURNAMENTS_LEAGUE);

    ModalManager::Instance()->ForceHide();
    world.Advance(0.5);
    // Silver stands in for a club that has moved up. The same league entry which led to the league
    // page above must now lead to the super league page.
    club->LeagueType = LeaguelLevelType::SILVER;
    club->league_division = 1;
    menu = Open();
    Tap(menu->buttonMainTournaments);
    Tap(menu->buttonTournamentSuperLeague);
    auto* feedback = FeedbackModal::Instance();
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelStaffText->GetText(),
              Extensions::ReplaceAll(LocalizeHelper::Get("Staff/Staff_modals/Masters League"), "[game]",
                                     "Quorvela"));
    // The notice has its own instance outside the modal manager, so the menu remains the current
    // modal beneath it.
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::MAIN_MENU);
    EXPECT_TRUE(ModalManager::Instance()->ModalIsVisible());
    // The notice is cleared away before the next tap, so that the last check is about the menu
    // alone.
    feedback->Hide();
    world.Advance(0.5);
    Tap(menu->buttonTournamentLeague);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::TOURNAMENTS_SUPER_LEAGUE);
}

TEST_F(MainMenuTest, BackLeavesTheSubMenuThenClosesTheMenu) {
    auto* menu = Open();
    Tap(menu->buttonMainClub);
    EXPECT_EQ(menu->CurrentMenu, Menu::CLUB);
    EXPECT_TRUE(menu->holderSubmenuClub->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(menu->holderMain->GetSceneObject().ActiveSelf());
    // Back stands in home's place.
    EXPECT_TRUE(menu->buttonTopBack->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(menu->buttonTopHome->GetSceneObject().ActiveSelf());

    // Calls the general back action, not the menu's own entry. The menu takes the first call to
    // leave its sub-menu, and only the second one, on the main level, closes it.
    BackLogic::GoBack();
    world.Advance(0.3);
    EXPECT_EQ(menu->CurrentMenu, Menu::MAIN);
    EXPECT_FALSE(menu->buttonTopBack->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(menu->buttonTopHome->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(ModalManager::Instance()->ModalIsVisible());

    BackLogic::GoBack();
    world.Advance(0.5);
    EXPECT_FALSE(ModalManager::Instance()->ModalIsVisible());
}

TEST_F(MainMenuTest, TheBackEntryReturnsToTheMainLevel) {
    auto* menu = Open();
    Tap(menu->buttonMainDNA);
    ASSERT_EQ(menu->CurrentMenu, Menu::DNA);
    Tap(menu->buttonTopBack);
    EXPECT_EQ(menu->CurrentMenu, Menu::MAIN);
    EXPECT_TRUE(ModalManager::Instance()->ModalIsVisible());
}

// Each step's arrow points at the entry the step asks for, on the main level and in the sub-menu.
TEST_F(MainMenuTest, TutorialArrowPointsAtTheStepsEntry) {
    using Entry = MainMenu_Button* MainMenu_Modal::*;
    // The entries are pointers to members, because the menu is opened anew for each case and the
    // button can only be found once that menu exists. A null inSub means that the step has no
    // target in a sub-menu.
    struct Case {
        int step;
        Entry main;
        Menu sub = Menu::MAIN;
        Entry inSub = nullptr;
    };
    const Case cases[] = {
        {.step = 201030,
         .main = &MainMenu_Modal::buttonMainDNA,
         .sub = Menu::DNA,
         .inSub = &MainMenu_Modal::buttonDnaMarket},
        {.step = 202010, .main = &MainMenu_Modal::buttonMainBuildChamber},
        {.step = 204010, .main = &MainMenu_Modal::buttonMainNextMatch},
        {.step = 301010, .main = &MainMenu_Modal::buttonTopHome},
        {.step = 301020,
         .main = &MainMenu_Modal::buttonMainClub,
         .sub = Menu::CLUB,
         .inSub = &MainMenu_Modal::buttonClubStadium},
        {.step = 302020,
         .main = &MainMenu_Modal::buttonMainClub,
         .sub = Menu::CLUB,
         .inSub = &MainMenu_Modal::buttonClubStaff},
        {.step = 304010, .main = &MainMenu_Modal::buttonTopHome},
    };
    TutorialManager::TutorialInProgress = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Set before the opening, which is when the menu works out where the arrow goes. The
        // step's number is cast directly to the state.
        TutorialManager::CurrentTutorialState = static_cast<TutorialState>(c.step);
        auto* menu = Open();
        world.Advance(1);
        EXPECT_TRUE(testing_effects::AimsAt(menu->TutorialArrow(), &(menu->*c.main)->GetSceneObject()));
        if (c.inSub) {
            // Switches the level directly instead of tapping, so the check does not depend on the
            // entry being usable at this step.
            menu->ShowMenu(c.sub);
            world.Advance(0.5);
            EXPECT_TRUE(testing_effects::AimsAt(menu->TutorialArrow(), &(menu->*c.inSub)->GetSceneObject()));
        }
        ModalManager::Instance()->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(MainMenuTest, LeavingThroughAUsablePageEntryRemovesTheArrowWithTheMenu) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = static_cast<TutorialState>(201030);
    auto* menu = Open();
    auto* arrow = menu->TutorialArrow();
    ASSERT_NE(arrow, nullptr);
    Tap(menu->buttonMainDNA);
    ASSERT_EQ(menu->CurrentMenu, Menu::DNA);
    // Taken while the arrow is known to exist, because leaving the menu may destroy it and the
    // plain pointer would then dangle.
    auto weak = arrow->WeakThis<EffectTutorialArrow>();
    Tap(menu->buttonDnaMarket);
    world.Advance(1);
    // Either outcome will do: the arrow is destroyed, or it still exists but is no longer visible.
    EXPECT_TRUE(!weak.Get() || !weak.Get()->GetSceneObject().ActiveInHierarchy());
}

TEST_F(MainMenuTest, NoArrowBetweenTheLastStepsAndOutsideTheTutorial) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = static_cast<TutorialState>(303030);
    // The tutorial is running here, so it is the step itself that has no arrow.
    EXPECT_EQ(Open()->TutorialArrow(), nullptr);
    TutorialManager::TutorialInProgress = false;
    ModalManager::Instance()->ForceHide();
    world.Advance(0.5);
    // Step 201030 has an arrow while the tutorial runs, as the table of steps above shows. Its
    // absence here is therefore due to the tutorial being off.
    TutorialManager::CurrentTutorialState = static_cast<TutorialState>(201030);
    EXPECT_EQ(Open()->TutorialArrow(), nullptr);
}

// The item rules: which entries the menu leaves usable and which carry a badge, for one state each.
TEST_F(MainMenuTest, ItemRules) {
    const std::int64_t hour = 3600, day = 86400;
    // The defaults repeat the fixture's open club: division 3, normal league, factory level 2, an
    // account 30 days old. A case names only what it changes, so what it leaves out counts as
    // unlocked.
    struct Case {
        const char* name;
        int division = 3;
        LeaguelLevelType league = LeaguelLevelType::NORMAL;
        int factory = 2;
        std::int64_t age = 30 * 86400;
        bool debugClub = false;
        int tutorialStep = 0;
        std::vector<PlayerPrefsEvent> visited;
        Item item;
        bool usable;
        bool badge;
    };
    // Training is shut for a 3-hour-old account in division 1, but open at 5 hours or in division
    // 2. The lab needs division 3 or a higher league, player items need factory level 2, and the
    // transfer market opens between 6 and 8 days or after a scouting buy. The debug club gets
    // items and market regardless, but not training or the lab. In the tutorial, the step's own
    // list decides.
    const Case cases[] = {
        {.name = "new account in division 1",
         .division = 1,
         .age = 3 * hour,
         .item = Item::PLAYERS_TRAINING,
         .usable = false,
         .badge = false},
        {.name = "older account",
         .division = 1,
         .age = 5 * hour,
         .item = Item::PLAYERS_TRAINING,
         .usable = true,
         .badge = true},
        {.name = "older account marks players",
         .division = 1,
         .age = 5 * hour,
         .item = Item::MAIN_PLAYERS,
         .usable = true,
         .badge = true},
        {.name = "new account in division 2",
         .division = 2,
         .age = 3 * hour,
         .item = Item::PLAYERS_TRAINING,
         .usable = true,
         .badge = true},
        {.name = "training visited",
         .visited = {PlayerPrefsEvent::TRAINING_CLICKED_FIRST_TIME},
         .item = Item::PLAYERS_TRAINING,
         .usable = true,
         .badge = false},
        {.name = "lab in division 2",
         .division = 2,
         .item = Item::RD_DNA_LAB,
         .usable = false,
         .badge = false},
        {.name = "lab in division 3", .item = Item::RD_DNA_LAB, .usable = true, .badge = true},
        {.name = "lab marks research", .item = Item::MAIN_RD, .usable = true, .badge = true},
        {.name = "lab in the super league",
         .division = 1,
         .league = LeaguelLevelType::BRONZE,
         .item = Item::RD_DNA_LAB,
         .usable = true,
         .badge = true},
        {.name = "factory unknown",
         .factory = -1,
         .item = Item::PLAYERS_PLAYER_ITEMS,
         .usable = false,
         .badge = false},
        {.name = "factory 1",
         .factory = 1,
         .item = Item::PLAYERS_PLAYER_ITEMS,
         .usable = false,
         .badge = false},
        {.name = "factory 2", .item = Item::PLAYERS_PLAYER_ITEMS, .usable = true, .badge = true},
        {.name = "items visited",
         .visited = {PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT},
         .item = Item::PLAYERS_PLAYER_ITEMS,
         .usable = true,
         .badge = false},
        {.name = "6-day account",
         .age = 6 * day,
         .item = Item::PLAYERS_TRANSFER_MARKET,
         .usable = false,
         .badge = false},
        {.name = "after a scouting buy",
         .age = 6 * day,
         .visited = {PlayerPrefsEvent::SCOUTING_FIRST_PLAYER_BUY},
         .item = Item::PLAYERS_TRANSFER_MARKET,
         .usable = true,
         .badge = false},
        {.name = "8-day account",
         .age = 8 * day,
         .item = Item::PLAYERS_TRANSFER_MARKET,
         .usable = true,
         .badge = false},
        {.name = "debug club items",
         .division = 1,
         .factory = 0,
         .age = 3 * hour,
         .debugClub = true,
         .item = Item::PLAYERS_PLAYER_ITEMS,
         .usable = true,
         .badge = false},
        {.name = "debug club market",
         .division = 1,
         .factory = 0,
         .age = 3 * hour,
         .debugClub = true,
         .item = Item::PLAYERS_TRANSFER_MARKET,
         .usable = true,
         .badge = false},
        {.name = "debug club training",
         .division = 1,
         .factory = 0,
         .age = 3 * hour,
         .debugClub = true,
         .item = Item::PLAYERS_TRAINING,
         .usable = false,
         .badge = false},
        {.name = "debug club lab",
         .division = 1,
         .factory = 0,
         .age = 3 * hour,
         .debugClub = true,
         .item = Item::RD_DNA_LAB,
         .usable = false,
         .badge = false},
        {.name = "tutorial build chamber",
         .tutorialStep = 202020,
         .item = Item::RD_BUILD_CHAMBER,
         .usable = true,
         .badge = true},
        {.name = "tutorial settings",
         .tutorialStep = 202020,
         .item = Item::SMALL_SETTINGS,
         .usable = true,
         .badge = false},
        {.name = "tutorial squad",
         .tutorialStep = 202020,
         .item = Item::PLAYERS_SQUAD,
         .usable = false,
         .badge = false},
        {.name = "tutorial back",
         .tutorialStep = 202020,
         .item = Item::SMALL_BACK,
         .usable = false,
         .badge = false},
        {.name = "tutorial hides alerts",
         .tutorialStep = 202020,
         .item = Item::PLAYERS_TRAINING,
         .usable = false,
         .badge = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one process, so visits and badges from the previous one are wiped first.
        // The visits of this case are marked afterwards, or the wipe would remove them too.
        platform::Settings::DeleteAll();
        Alerts::forcedAlerts.clear();
        Alerts::UpdateAlerts(nullptr);
        club->league_division = c.division;
        club->LeagueType = c.league;
        // The rules recognise the debug club by its id, 22; 7 is an ordinary club.
        club->ID = c.debugClub ? 22 : 7;
        DataManager::Instance().FactoryLevel = c.factory;
        DateAndTimeHelper::UserCreatedDate() = DateAndTimeHelper::CurrentDateTimeInSeconds() - c.age;
        for (auto event : c.visited)
            PlayerPrefsHelper::MarkAsComplete(event);
        // A step of 0 stands for no tutorial.
        TutorialManager::TutorialInProgress = c.tutorialStep != 0;
        TutorialManager::CurrentTutorialState = static_cast<TutorialState>(c.tutorialStep);

        // Never opened, only passed to the rule functions. An opening would fill in the tutorial's
        // list of items, so the next lines do that by hand.
        MainMenu_Modal menu;
        if (TutorialManager::TutorialInProgress)
            menu.tutorialItemsToShow = TutorialManager::GetMainMenuItemsToShow();
        // The forced badges come with the first entry's rules, as in an opening.
        for (auto item : {Item::PLAYERS_TRAINING, Item::RD_DNA_LAB, Item::PLAYERS_PLAYER_ITEMS})
            (void)MainMenu_Button::CheckInteractivity(menu, item);
        EXPECT_EQ(MainMenu_Button::CheckInteractivity(menu, c.item), c.usable);
        // Has to come after the calls above, because badges are forced while usability is checked.
        // That is also how a parent such as MAIN_PLAYERS or MAIN_RD gets its badge, from the
        // entries beneath it.
        EXPECT_EQ(MainMenu_Button::HasBadge(menu, c.item), c.badge);
    }
    // The flag is static and would otherwise put the next test into the tutorial.
    TutorialManager::TutorialInProgress = false;
}

TEST_F(MainMenuTest, LockedEntriesFadeAndShowTheirNotice) {
    // Division 1 with an account 3 hours old is the combination that locks training. The squad
    // entry stays open and serves as the comparison for the fading.
    club->league_division = 1;
    DateAndTimeHelper::UserCreatedDate() = DateAndTimeHelper::CurrentDateTimeInSeconds() - 3 * 3600;
    auto* menu = Open();
    Tap(menu->buttonMainPlayers);
    ASSERT_EQ(menu->CurrentMenu, Menu::PLAYERS);
    EXPECT_FALSE(menu->buttonPlayersTraining->IsInteractable);
    EXPECT_FLOAT_EQ(menu->buttonPlayersTraining->canvasGroup->Alpha(), MainMenu_Button::FADED_OUT_VALUE);
    EXPECT_FLOAT_EQ(menu->buttonPlayersSquad->canvasGroup->Alpha(), 1);
    // A locked entry still takes taps: it answers with its notice and leaves both the page and the
    // menu as they were.
    Tap(menu->buttonPlayersTraining);
    auto* feedback = FeedbackModal::Instance();
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelStaffText->GetText(),
              LocalizeHelper::Get("Players/Training will open within a few hours"));
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::EMPTY);
    EXPECT_TRUE(ModalManager::Instance()->ModalIsVisible());
}

TEST_F(MainMenuTest, DuringTheTutorialALockedEntryWithoutNoticeOnlyClicks) {
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = static_cast<TutorialState>(202020);
    auto* menu = Open();
    Tap(menu->buttonMainPlayers);
    // During the tutorial the locked main entry neither opens its sub-menu nor gives a notice.
    EXPECT_EQ(menu->CurrentMenu, Menu::MAIN);
    EXPECT_FALSE(FeedbackModal::Instance()->ModalIsVisible());
    // Both entries are usable at this step, but only the one the step asks for carries a badge.
    EXPECT_TRUE(menu->buttonMainBuildChamber->notification->ActiveSelf());
    EXPECT_FALSE(menu->buttonTopSettings->notification->ActiveSelf());
    Tap(menu->buttonMainBuildChamber);
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::RESEARCH_BUILD_CHAMBER);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(MainMenuTest, TheMainLevelDrawsOffscreenInTheClubsColours) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto kit = std::make_shared<ClubKit>();
    kit->two_colors_1 = "D01020";
    kit->two_colors_2 = "FFFFFF";
    // The kit and the alert are set before the opening, so that the first drawn picture already
    // shows the club's colours and the badge.
    club->Kit = kit;
    Alerts::AddAlert(Alerts::AlertType::INBOX);
    Open();
    const auto path = world.DataFolder() / "menu.png";
    ASSERT_TRUE(renderer->Capture(path));
    // Kept before the colour checks, so the picture is there to look at when one of them fails.
    if (const char* keep = std::getenv("QUORVELA_KEEP_MENU_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // Heights count upwards, so the bands from top to bottom are the top eighth for the small
    // entries, the eighth below it for the scarf and the middle third for the grid. The scarf's
    // colour is the kit's D01020 as fractions: 0xD0 is 208, and 208 / 255 is about 0.82.
    const int w = shot->Width(), h = shot->Height();
    // The scarf above the grid, in the club's first colour.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h * 3 / 4, w, h * 7 / 8,
                                        {0xD0 / 255.f, 0x10 / 255.f, 0x20 / 255.f}));
    // The grid of main entries in the middle.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, h / 3, w, h * 2 / 3, {0.20f, 0.27f, 0.45f}));
    // The inbox entry in the top row carries its orange badge.
    EXPECT_TRUE(
        testing_support::BoxHas(*shot, w / 2, h * 7 / 8, w, h, MainButtonDefinitions::colorOrange, 12));
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// A finger that lands on an entry while the main level still slides in opens that entry: the level holds
// still under the finger and moves before the frame is drawn, so the touch lands where the entry shows.
TEST_F(MainMenuTest, AnEntryTappedWhileTheMenuSlidesInOpensItsSubMenu) {
    // Several moments of the slide are tried, since the entry stands somewhere else after each
    // number of frames.
    for (int frames : {2, 3, 4}) {
        auto* menu =
            dynamic_cast<MainMenu_Modal*>(ModalManager::Instance()->SetModalAndShow(ModalType::MAIN_MENU));
        ASSERT_NE(menu, nullptr);
        world.Step(frames);
        // Read after the frames have run, so it is the place where the entry is shown at that
        // moment.
        const auto r = platform::RectTransform::Of(&menu->buttonMainDNA->GetSceneObject())->WorldRect();
        // These two checks guard the test itself: the entry's centre must already be on the
        // 1080-wide screen, and the level must not have arrived yet. Otherwise the tap would miss,
        // or prove nothing about the slide.
        ASSERT_LT(r.x + r.width / 2, 1080) << "shown after " << frames << " frames";
        ASSERT_GT(menu->holderMain->GetSceneObject().GetTransform().LocalPosition().x, 0) << "still sliding";
        // A raw touch, so the input system has to find the entry by position, unlike Tap. The
        // finger lifts at the same point one frame later, so a level that moved on under it could
        // lose the tap.
        platform::Input::TouchDown({r.x + r.width / 2, r.y + r.height / 2});
        world.Step();
        platform::Input::TouchUp({r.x + r.width / 2, r.y + r.height / 2});
        world.Advance(0.5);
        EXPECT_EQ(menu->CurrentMenu, Menu::DNA) << "tapped after " << frames << " frames";
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(MainMenuTest, TheTopBarsMenuButtonOpensTheMenu) {
    auto* bar = TopBar::Create(pages->mainCanvas);
    // Gives the new bar one frame before its button is used.
    world.Step();
    int raised = 0;
    // The handler refers to a local counter, so it must be removed before the test returns; the
    // event itself outlives the test.
    auto subscription = TopBar::OnMainMenuOpen().Add([&raised] { ++raised; });
    Click(bar->buttonMainMenu);
    world.Advance(0.5);
    // Exactly one, so a tap that raised the event twice would fail too.
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::MAIN_MENU);
    // The type alone could also be reported by another class; the cast makes sure that the real
    // menu was opened.
    EXPECT_NE(dynamic_cast<MainMenu_Modal*>(modals->CurrentModal()), nullptr);
    TopBar::OnMainMenuOpen().Remove(subscription);
}

} // namespace
} // namespace Quorvela::testing_overlays
