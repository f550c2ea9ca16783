/*
 * Drives the squad page against a fake game server: loading, sorting, paging, selling, filtering,
 * the intro flows and the fly-in of a bought player. A test sets the server's reply and the stored
 * session options, shows the page, advances the simulated clock and reads the slide's fields.
 * Sales, card updates and the menu opening are raised through static events that the slide reacts
 * to. The stored sorting and display options take effect when the page opens or reloads, so tests
 * set them before that. The last test renders the overview and looks for the cards in the picture.
 */
#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"

#include "squad/PlayerSquadFilter_Modal.h"
#include "squad/PlayersSquadScrollerController.h"
#include "squad/PlayersSquad_Page.h"
#include "squad/PlayersSquad_RobotGearRotation.h"
#include "squad/PlayersSquad_Slide.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kPlayers[] = "/api/v1/player/get-players";
constexpr char kEngage[] = "/api/v1/delta-dna/request-engagement";

// A squad of `count` outfield robots, ids 100, 101 ...; robot i has charge 50 + i, except that the last
// one is the least charged.
Json Squad(int count, int maxPlayers) {
    Json players = Json::array();
    for (int i = 0; i < count; ++i) {
        // With ten robots, ids 100 to 108 have charges 50 to 58 and id 109 has 5, so the energy
        // order starts with 109, 100, 101.
        const int charge = i == count - 1 ? 5 : 50 + i;
        // Skill sum and value rise with the id: robot 109 is worth 10000 and robot 100 is worth
        // 1000, so sorting by falling value gives the ids in reverse. The rarity runs from 1 to 7
        // and starts again at robot 107.
        players.push_back({{"id", 100 + i},
                           {"names", {{"full_name", "Robot " + std::to_string(i)}}},
                           {"skill_sum", {{"a", 10 + i}, {"m", 10}, {"d", 10}}},
                           {"skills", {1, 2, 3, 4, 5, 6, 7, 8}},
                           {"status", {{"charge", charge}}},
                           {"rarity", 1 + i % 7},
                           {"sell_value", 1000 * (i + 1)}});
    }
    return {{"data", {{"players", players}, {"max_players", maxPlayers}}}, {"error", nullptr}};
}

class PlayersSquadTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kEngage, FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        PlayersSquad_Page::RegisterTemplate();
        // A phone's screen: the list fills the page.
        platform::RectTransform::Of(pageHolder)->SetSizeDelta({1080, 1920});
        // The intro flows' arrow.
        RegisterTutorialArrowTemplate();
        // The config is a local copy here, so it has to be set back for the new page entry to take
        // effect.
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::PLAYERS_SQUAD, PlayersSquad_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        modals->modalConfig.modals.push_back({ModalType::PLAYERS_SQUAD_FILTER, "PlayersSquadFilter_Modal"});
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        Answer(Squad(10, 12));
    }

    void Answer(const Json& reply) {
        http->Route(platform::HttpMethod::Post, kPlayers, FakeHttpClient::Reply::With(200, reply.dump()));
    }

    // Two seconds are enough for the request, the reply and the dealing of the cards, so tests
    // that need a state in between show the page themselves with a shorter wait. Callers that use
    // the slide assert first that it is not null.
    PlayersSquad_Slide* Open(PageOptionsPtr options = PageOptions::GetInstance(), double seconds = 2) {
        pages->ShowPage(PageState::PLAYERS_SQUAD, options, false);
        world.Advance(seconds);
        return Slide();
    }
    PlayersSquad_Slide* Slide() const { return ShownSlide<PlayersSquad_Slide>(); }
    // The player ids the eight cards show (-1 for an empty bot, -2 for a locked bot).
    static std::vector<std::int64_t> CardIds(PlayersSquad_Slide* slide) {
        std::vector<std::int64_t> ids;
        for (auto* card : slide->playerCard) {
            // A card that has not placed its prefab counts as 0, an id that no robot or bot has
            // here.
            auto* shown = card->PlacedPrefab();
            ids.push_back(shown ? shown->PlayerID() : 0);
        }
        return ids;
    }
    // The locked mark is tested before the empty one, so an entry with both marks reads as -2.
    static std::vector<std::int64_t> ListIds(const std::vector<std::shared_ptr<Player>>& list) {
        std::vector<std::int64_t> ids;
        for (const auto& player : list)
            ids.push_back(player->PlayerIsLocked ? -2 : player->isEmptyBot ? -1 : player->id);
        return ids;
    }
    static bool Shown(ButtonClickBehaviour* button) { return button->GetSceneObject().ActiveSelf(); }
    // Counts the squad requests since the fixture was set up, which tells a reload from the server
    // from a local re-sort.
    std::size_t Loads() const { return http->RequestsTo(kPlayers).size(); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(PlayersSquadTest, PagesOfEightCardsWithEmptyAndLockedBots) {
    DataManager::Instance().SetSquadSortingOption(static_cast<int>(SortingOption::VALUE));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(Loads(), 1u);
    // Ten players by falling value, then two empty bots up to the twelve slots.
    EXPECT_EQ(ListIds(slide->listWithBots),
              (std::vector<std::int64_t>{109, 108, 107, 106, 105, 104, 103, 102, 101, 100, -1, -1}));
    // PageCounter gives the index of the last page, not the number of pages: twelve entries at
    // eight per page end on page 1.
    EXPECT_EQ(slide->PageCounter(), 1);
    EXPECT_TRUE(slide->playerCardsHaveBeenInstantiated);
    EXPECT_FALSE(slide->BlockPageChange);
    EXPECT_EQ(CardIds(slide), (std::vector<std::int64_t>{109, 108, 107, 106, 105, 104, 103, 102}));

    // The cards shrink away with a short swell first (ease-in-back).
    auto& first = slide->playerCard[0]->GetSceneObject().GetTransform();
    const float before = first.LocalScale().x;
    Click(slide->nextPage);
    world.Advance(0.05);
    EXPECT_GT(first.LocalScale().x, before);
    world.Advance(1.95);
    EXPECT_EQ(slide->currentPage, 1);
    EXPECT_TRUE(Shown(slide->previousPage));
    EXPECT_FALSE(Shown(slide->nextPage)) << "the last page";
    // Page 1 starts at entry 8 of the list, so it holds 101, 100 and the two empty bots; the four
    // cards beyond the list's end stay visible too.
    const auto ids = CardIds(slide);
    EXPECT_EQ(ids[0], 101);
    EXPECT_EQ(ids[1], 100);
    for (int i = 4; i < 8; ++i) {
        auto* shown = slide->playerCard[static_cast<std::size_t>(i)]->PlacedPrefab();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->GetSceneObject().ActiveInHierarchy());
    }
    EXPECT_TRUE(slide->gearRotator->animate);

    Click(slide->previousPage);
    world.Advance(2);
    EXPECT_EQ(slide->currentPage, 0);
    EXPECT_FALSE(Shown(slide->previousPage));
    EXPECT_TRUE(Shown(slide->nextPage));
}

TEST_F(PlayersSquadTest, AReplyWithoutDataKeepsTheSquadAndHidesTheSpinner) {
    // The reply has an error and no "data": the load must end with an empty list and still stop
    // the spinner.
    Answer({{"error", "server_busy"}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->listWithBots.empty());
    EXPECT_FALSE(LoadingSpinner::IsActive());
    // Without "max_players" the slot count stays as it was: no empty bots.
    Answer({{"data", {{"players", Json::array()}}}, {"error", nullptr}});
    slide->LoadData();
    world.Advance(1);
    EXPECT_TRUE(slide->listWithBots.empty());
    // An unreadable slot count keeps the last one; the players are still shown.
    Answer(Squad(10, 12));
    // This valid load sets the slot count to 12, which every round of the loop below must leave
    // unchanged.
    slide->LoadData();
    world.Advance(1);
    // So does one no squad can have: each place would become an empty bot.
    for (const Json& count : {Json("many"), Json(2147483647), Json(-2147483648LL), Json(-1), Json(101)}) {
        // Only the players of Squad(3, 0) are used; its slot count is replaced by the bad one.
        // Three players with nine empty bots make twelve, so a longer list would mean the bad
        // count was applied.
        Answer({{"data", {{"players", Squad(3, 0)["data"]["players"]}, {"max_players", count}}},
                {"error", nullptr}});
        slide->LoadData();
        world.Advance(2);
        EXPECT_EQ(slide->allPlayers.size(), 3u) << count;
        EXPECT_EQ(slide->CurrentPlayersInSquad(), 12) << count;
        EXPECT_LE(slide->listWithBots.size(), 12u) << count;
        EXPECT_FALSE(LoadingSpinner::IsActive());
        EXPECT_TRUE(world.Logged("\"max_players\" is unreadable", platform::LogLevel::Warning)) << count;
        // Without clearing the log, the warning of the first round would satisfy the check in the
        // later ones.
        world.ClearLogs();
    }
}

TEST_F(PlayersSquadTest, TheUpgradeBarCountsUpgradeablePlayersOnceTheClubIsADayOld) {
    auto squad = Squad(10, 12);
    squad["data"]["players"][2]["can_upgrade"] = true;
    squad["data"]["players"][5]["can_upgrade"] = true;
    Answer(squad);
    auto& created = DateAndTimeHelper::UserCreatedDate();
    // The creation date is reached by reference and shared beyond this test, so its value is kept
    // and put back at the end.
    const auto saved = created;
    // Ten minutes is under the one-day limit, and the two days set further down are past it; the
    // squad has two upgradeable players in both cases, so just the club's age decides.
    created = DateAndTimeHelper::CurrentDateTimeInSeconds() - 600;
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->notificationBarObject->ActiveSelf()) << "a new club keeps the bar as laid out";

    created = DateAndTimeHelper::CurrentDateTimeInSeconds() - 2 * 86400;
    slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->notificationBarObject->ActiveSelf());
    EXPECT_EQ(slide->labelNotificationBar->GetText(),
              Extensions::ReplaceAll(LocalizeHelper::Get("Players/squadupgrade_txt"), "[amount]", "2"));

    Answer(Squad(10, 12));
    slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->notificationBarObject->ActiveSelf()) << "nothing to upgrade";
    created = saved;
}

TEST_F(PlayersSquadTest, TheListShowsEveryEntryAndOneLockedBot) {
    auto& session = DataManager::Instance();
    session.SetSquadDisplayOption(static_cast<int>(DisplayOption::LIST));
    session.SetSquadSortingOption(static_cast<int>(SortingOption::ENERGY));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->listObj->ActiveSelf());
    EXPECT_FALSE(slide->overviewObj->ActiveSelf());
    const auto& rows = slide->playerScrollerController->listData;
    // Ten players, two empty bots and one locked bot make 13 rows, with the empty bots at indexes
    // 10 and 11 and the locked one at 12.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows.front().player->id, 109) << "the least charged first";
    EXPECT_TRUE(rows[10].player->isEmptyBot);
    EXPECT_TRUE(rows[12].player->PlayerIsLocked);
    EXPECT_EQ(slide->listHeader_energy->GetText(), LocalizeHelper::Get("Players/Energy"));
    EXPECT_EQ(slide->listHeader_robustness->GetText(), "");

    // A row shows the charge with the energy icon and no skill values.
    auto* list = slide->playerScrollerController->myReportScroller;
    auto* first = dynamic_cast<PlayersSquadCellView*>(list->GetCellViewAtDataIndex(0));
    ASSERT_NE(first, nullptr);
    // rfind with start position 0 returns 0 only when the text begins with the given charge,
    // whatever follows it.
    EXPECT_EQ(first->energyLabel->GetText().rfind("5", 0), 0u);
    EXPECT_EQ(first->skills[0]->GetText(), "");
    EXPECT_EQ(first->sellPrice->GetText(), "");

    // An update from the 3D card redraws the row and stays in the list's record.
    auto updated = std::make_shared<Player>(*rows.front().player);
    // The copied player still points to the same status record as the old one. A new status keeps
    // the charge of 77 out of the old player, so the row can only show it through the update
    // event.
    updated->status = std::make_shared<Player::Status>();
    updated->status->charge = 77;
    GameCardManager::OnPlayerCardUpdate().Invoke(updated);
    EXPECT_EQ(first->energyLabel->GetText().rfind("77", 0), 0u);
    EXPECT_EQ(slide->playerScrollerController->listData.front().player, updated);
    EXPECT_EQ(slide->listWithBots.front(), updated) << "a later page turn or reload shows it too";
}

TEST_F(PlayersSquadTest, ASaleReloadsTheListButReSortsTheOverviewLocally) {
    auto& session = DataManager::Instance();
    session.SetSquadDisplayOption(static_cast<int>(DisplayOption::LIST));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto sold = slide->allPlayers.front();
    GameCardManager::OnPlayerSold().Invoke(sold);
    world.Advance(2);
    EXPECT_EQ(Loads(), 2u) << "the list reloads the page from the server";

    session.SetSquadDisplayOption(static_cast<int>(DisplayOption::OVERVIEW));
    session.SetSquadSortingOption(static_cast<int>(SortingOption::VALUE));
    slide = Open();
    ASSERT_NE(slide, nullptr);
    const auto loads = Loads();
    // The fake server still answers with all ten robots, so nine left over shows that the sale was
    // handled without it. The last player in server order is robot 109, the most valuable, which
    // is why the new order starts with 108.
    GameCardManager::OnPlayerSold().Invoke(slide->allPlayers.back());
    world.Advance(2);
    EXPECT_EQ(Loads(), loads);
    EXPECT_EQ(slide->allPlayers.size(), 9u);
    // Nine players by value and three empty bots; the sold one is gone.
    EXPECT_EQ(ListIds(slide->listWithBots),
              (std::vector<std::int64_t>{108, 107, 106, 105, 104, 103, 102, 101, 100, -1, -1, -1}));
    EXPECT_TRUE(slide->playerCardsHaveBeenInstantiated);
}

TEST_F(PlayersSquadTest, ASaleOnTheLastPageTurnsBackWhenThatPageEmpties) {
    // No free slots: nine players fill pages 0 and 1; a sale leaves eight, a single page.
    Answer(Squad(9, 0));
    DataManager::Instance().SetSquadSortingOption(static_cast<int>(SortingOption::VALUE));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Click(slide->nextPage);
    world.Advance(2);
    ASSERT_EQ(slide->currentPage, 1);
    // The cheapest robot, 100, stands alone on page 1. Once it is sold, eight entries leave 0 as
    // the last page index, and the slide has to go back to the page that starts with robot 108.
    GameCardManager::OnPlayerSold().Invoke(slide->allPlayers.front());
    world.Advance(2);
    EXPECT_EQ(slide->CurrentPlayersInSquad(), 8);
    EXPECT_EQ(slide->currentPage, 0);
    EXPECT_EQ(CardIds(slide)[0], 108);
}

TEST_F(PlayersSquadTest, TheDismantleIntroNamesTheLeastChargedAndLocksThePage) {
    // With this mark set the page would normally ask for an engagement, so the empty request list
    // further down shows that the intro itself holds it back.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE);
    auto options = PageOptions::GetInstance(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW, true);
    auto* slide = Open(options, 3);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(PlayersSquad_Slide::IsInDismantleIntroFlow());
    EXPECT_EQ(slide->squadFilterSetting, SortingOption::ENERGY);
    EXPECT_TRUE(feedback->ModalIsVisible());
    world.Advance(5);
    EXPECT_NE(feedback->labelStaffText->GetText().find("Robot 9"), std::string::npos);
    EXPECT_TRUE(slide->introFlowDismantleBlocker->ActiveSelf());
    EXPECT_FALSE(Shown(slide->filterButton));
    EXPECT_TRUE(http->RequestsTo(kEngage).empty()) << "no engagement during the intro";

    // Locked until the card was opened and closed: no next-page button, so no swipe turns the page.
    EXPECT_FALSE(Shown(slide->nextPage));
    slide->customSwipe->OnSwipeRight.Invoke();
    world.Advance(1);
    EXPECT_EQ(slide->currentPage, 0);
    // Opening and closing the card, raised here as events, ends the intro, and the same swipe that
    // did nothing before now turns the page.
    GameCardManager::OnPlayerCardShow().Invoke();
    GameCardManager::OnPlayerCardHide().Invoke();
    EXPECT_FALSE(PlayersSquad_Slide::IsInDismantleIntroFlow());
    EXPECT_TRUE(Shown(slide->filterButton));
    slide->customSwipe->OnSwipeRight.Invoke();
    world.Advance(1);
    EXPECT_EQ(slide->currentPage, 1);
}

TEST_F(PlayersSquadTest, TheUpgradeIntroPointsAtACardUntilTheMenuOrACardOpens) {
    auto& session = DataManager::Instance();
    session.SetSquadDisplayOption(static_cast<int>(DisplayOption::LIST));
    session.SetSquadSortingOption(static_cast<int>(SortingOption::ENERGY));
    auto options = PageOptions::GetInstance(PlayersSquad_Page::IS_PLAYER_UPGRADE_FLOW, true);
    // Open would advance two seconds and pass the moment before the arrow appears. Here the checks
    // run at 0.5 s and, one second later, at 1.5 s, on either side of the 0.9 s delay.
    pages->ShowPage(PageState::PLAYERS_SQUAD, options, false);
    world.Advance(0.5);
    auto* slide = Slide();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(PlayersSquad_Slide::IsInPlayerUpgradeFlow());
    EXPECT_EQ(slide->displayBySetting, DisplayOption::OVERVIEW) << "the intro overrides the stored display";
    EXPECT_EQ(slide->squadFilterSetting, SortingOption::QUALITY);
    EXPECT_FALSE(slide->effectArrow.Alive()) << "the arrow comes 0.9 s after the slide opened";
    world.Advance(1);
    EXPECT_TRUE(slide->effectArrow.Alive());
    TopBar::OnMainMenuOpen().Invoke();
    EXPECT_FALSE(slide->effectArrow.Alive());
    // The flag stays for the 3D card after the slide is gone, until the next squad page sets it.
    pages->ShowPage(PageState::INBOX, false);
    world.Advance(1);
    EXPECT_TRUE(PlayersSquad_Slide::IsInPlayerUpgradeFlow());
    EXPECT_EQ(session.SquadDisplayOption(), static_cast<int>(DisplayOption::LIST)) << "nothing stored";
}

TEST_F(PlayersSquadTest, EngagementIsAskedOnlyOnceTheFirstDismantleIsDone) {
    // Nothing is marked as complete yet, so the first opening is the negative case; the single
    // request afterwards can then only come from the second opening.
    Open();
    EXPECT_TRUE(http->RequestsTo(kEngage).empty());
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE);
    Open();
    ASSERT_EQ(http->RequestsTo(kEngage).size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kEngage).front().request, "decision_point"), "squad");
}

TEST_F(PlayersSquadTest, TheDismantleIntroWithAnEmptySquadShowsNoMessageAndNoBlock) {
    Answer(Squad(0, 12));
    auto options = PageOptions::GetInstance(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW, true);
    auto* slide = Open(options, 3);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_FALSE(slide->introFlowDismantleBlocker->ActiveSelf());
    EXPECT_FALSE(slide->BlockPageChange);
    // With no robots the count still is 12, because it covers the slots that empty bots fill.
    EXPECT_EQ(slide->CurrentPlayersInSquad(), 12);
}

TEST_F(PlayersSquadTest, ABoughtPlayerFliesIntoTheFirstCardOnce) {
    auto& session = DataManager::Instance();
    session.SetSquadDisplayOption(static_cast<int>(DisplayOption::LIST));
    auto bought = std::make_shared<Player>();
    // Just the id is set, and it is one of the robots the server sends, so the id is enough to
    // bring that robot to the front.
    bought->id = 104;
    auto options = PageOptions::GetInstance(PlayersSquad_Page::NEW_PLAYER_FROM_TRANSFER_ID, bought);
    pages->ShowPage(PageState::PLAYERS_SQUAD, options, false);
    // Counted from the opening of the page, the checks fall at 0.8 s before the fly-in, at 1.3 s
    // in the middle of it and at 3.3 s after its end.
    world.Advance(0.8);
    auto* slide = Slide();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(session.SquadDisplayOption(), static_cast<int>(DisplayOption::OVERVIEW));
    EXPECT_EQ(slide->listWithBots.front()->id, 104);
    // Before the fly-in the first card holds an empty bot.
    auto* first = slide->playerCard[0]->PlacedPrefab();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->PlayerID(), 104);
    EXPECT_TRUE(slide->BlockPageChange);
    world.Advance(0.5);
    EXPECT_TRUE(slide->TransferAnimationInProgress);
    // The direct call goes past the buttons, so it checks the slide's own guard.
    slide->PageChange(+1);
    EXPECT_EQ(slide->currentPage, 0) << "no turn during the fly-in";
    world.Advance(2);
    EXPECT_EQ(slide->playerCard[0]->PlacedPrefab()->PlayerID(), 104);
    EXPECT_FALSE(slide->TransferAnimationInProgress);
    EXPECT_FALSE(pages->GetPageOptions()->Has(PlayersSquad_Page::NEW_PLAYER_FROM_TRANSFER_ID));

    // A later sort keeps the bought player first without a second fly-in.
    DataManager::Instance().SetSquadSortingOption(static_cast<int>(SortingOption::VALUE));
    // The option is already gone from the page options here, while the slide still puts the bought
    // player first.
    slide->ReloadPage();
    world.Advance(0.3);
    EXPECT_EQ(slide->listWithBots.front()->id, 104);
    EXPECT_FALSE(slide->TransferAnimationInProgress);
    world.Advance(1);
    EXPECT_EQ(slide->playerCard[0]->PlacedPrefab()->PlayerID(), 104);
}

TEST_F(PlayersSquadTest, TheFilterStoresItsChoiceAndReloadsOnlyOnAChange) {
    auto& session = DataManager::Instance();
    session.SetSquadSortingOption(static_cast<int>(SortingOption::ENERGY));
    session.SetSquadDisplayOption(static_cast<int>(DisplayOption::LIST));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto open = [&] {
        Click(slide->filterButton);
        world.Advance(1);
        return dynamic_cast<PlayerSquadFilter_Modal*>(modals->CurrentModal());
    };

    auto* filter = open();
    ASSERT_NE(filter, nullptr);
    // Index 1 stands for energy in the sorting group and for the list in the view group, matching
    // the options stored above.
    EXPECT_EQ(filter->sortingController->SelectedIndex(), 1);
    EXPECT_EQ(filter->viewController->SelectedIndex(), 1);
    // Okay without a change: stored again, the list stays as it is.
    slide->playerScrollerController->listData.clear();
    // The rows were emptied by hand, so a reload would show itself by filling them again.
    Click(filter->btnOkay);
    world.Advance(1);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    EXPECT_TRUE(slide->playerScrollerController->listData.empty()) << "no reload";

    // Reset stores nothing, even after a change.
    filter = open();
    ASSERT_NE(filter, nullptr);
    filter->viewController->SetSelectedIndex(0, false);
    Click(filter->btnReset);
    world.Advance(1);
    EXPECT_EQ(session.SquadDisplayOption(), static_cast<int>(DisplayOption::LIST));

    // A change of the display alone shows the overview at once.
    filter = open();
    ASSERT_NE(filter, nullptr);
    filter->viewController->SetSelectedIndex(0, false);
    Click(filter->btnOkay);
    world.Advance(2);
    EXPECT_EQ(session.SquadDisplayOption(), static_cast<int>(DisplayOption::OVERVIEW));
    EXPECT_EQ(session.SquadSortingOption(), static_cast<int>(SortingOption::ENERGY));
    EXPECT_TRUE(slide->overviewObj->ActiveSelf());
    EXPECT_EQ(Loads(), 1u) << "the squad is re-sorted, not loaded again";

    // A new sorting deals the overview's cards again; a page tap meanwhile waits: it neither turns nor
    // drops the dealing over and over.
    filter = open();
    ASSERT_NE(filter, nullptr);
    filter->sortingController->SetSelectedIndex(0, false);
    Click(filter->btnOkay);
    // The new dealing need not start in the frame of the click. The loop stops at the first frame
    // that blocks page turns, and after 60 frames at the latest, so a dealing that never starts
    // fails the assertion instead of hanging the test.
    for (int frame = 0; frame < 60 && !slide->BlockPageChange; ++frame)
        world.Step();
    ASSERT_TRUE(slide->BlockPageChange);
    slide->PageChange(+1);
    EXPECT_EQ(slide->currentPage, 0);
    world.Advance(2);
    EXPECT_FALSE(slide->BlockPageChange);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

using testing_support::BoxHas;

TEST_F(PlayersSquadTest, TheOverviewDrawsEightCardsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    // At this reference size one layout unit is one pixel of the capture, which lets the card
    // rectangles below be used as pixel positions; the width check guards that.
    canvas->SetReferenceResolution({1080, 1920});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(1);
    const auto path = world.DataFolder() / "squad.png";
    ASSERT_TRUE(renderer->Capture(path));
    // Setting this environment variable to a path keeps a copy of the picture there for viewing;
    // the checks below do not depend on it.
    if (const char* keep = std::getenv("QUORVELA_KEEP_SQUAD_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // Each of the eight card slots (two rows of four) shows a card face.
    const platform::Color face{0.13f, 0.15f, 0.2f, 1};
    for (int i = 0; i < PlayersSquad_Slide::CARDS_PER_PAGE; ++i) {
        auto* rect =
            platform::RectTransform::Of(&slide->playerCard[static_cast<std::size_t>(i)]->GetSceneObject());
        const auto box = rect->WorldRect();
        const int x = static_cast<int>(box.x + box.width / 2), y = static_cast<int>(box.y + box.height / 2);
        // The search box is 220 by 320 pixels around the slot's centre: a centre at x 200 is
        // searched from 90 to 310.
        EXPECT_TRUE(BoxHas(*shot, x - 110, y - 160, x + 110, y + 160, face)) << "card " << i;
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
