/*
 * Drives the tactics page from the server's reply to the drawn pixels, with a fake HTTP client in
 * place of the game server. The fixture routes the endpoints and serves the sample squad; a test
 * that needs another squad replaces the reply before it opens the page. Tests then act by touches,
 * clicks or direct calls and compare the slide, its pitch and its list with the requests the
 * client recorded. Delays, animations and hold times run on the world's simulated clock, so many
 * checks depend on how far it was advanced. Tutorial state and stored preferences steer what the
 * page does on opening and have to be set before that.
 */
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/effects/ArrowAim.h"
#include "tests/ui/modals/OverlayScene.h"

#include "tactics/TacticsFocusSelect_Modal.h"
#include "tactics/TacticsLineupConfettiModal.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/TacticsPlayerRow.h"
#include "tactics/Tactics_Page.h"
#include "tactics/Tactics_Sidebar.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/TacticsField.h"

#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/cards/CardTemplates.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Settings.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Input.h"
#include "platform/ui/RecyclingListView.h"

#include <fstream>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using P = MatchPlayer::FieldPositions;
using Fields = std::map<std::string, std::string>;

constexpr char kTactics[] = "/api/v1/tactics/get-tactics";
constexpr char kMoves[] = "/api/v1/tactics/set-players-pos";
constexpr char kFocus[] = "/api/v1/tactics/set-focus-side";
constexpr char kEngage[] = "/api/v1/delta-dna/request-engagement";
constexpr char kOk[] = R"({"data":{"success":true},"error":null})";

// The sample world's squad: 4-4-2 with five substitutes, four reserves (two of them new) and its tactics.
Json SampleSquad() {
    std::ifstream in(std::string(testing_support::DevServerWorldDir()) + "/squads/sample.json");
    Json sample = Json::parse(in);
    sample.erase("finals_info_by_club");
    return sample;
}

// Sets the stage for the page tests. The order is Answer, then Open: the reply is read when the
// page loads, so a squad replaced later shows up with the next load and not on the slide already
// open.
class TacticsPageTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // Screen and canvas reference are both 1080 by 1920, so the centre of an object's world
        // box serves directly as a touch position, and the box itself as a pixel area of a
        // screenshot.
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        UseFakeGameServer(http);
        // These replies are fixed and change nothing on the fake server. After a saved move a new
        // load would still bring the old line-up, so a changed slot in a test is the slide's own
        // doing.
        for (const char* path : {kMoves, kFocus, kEngage, "/api/v1/tactics/set-mentality"})
            http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, kOk));
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        Tactics_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_TACTICS, Tactics_Page::LOAD_PATH, true);
        // The two modals are entered by type here because the page and the tests ask for them by
        // type, not by template name.
        modals->modalConfig.modals.push_back(
            {ModalType::TACTICS_LINEUP_CONFETTI, "TacticsLineupConfetti_Modal"});
        modals->modalConfig.modals.push_back({ModalType::TACTICS_FOCUS_SELECT, "TacticsFocusSelect_Modal"});
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        Answer({{"data", SampleSquad()}, {"error", nullptr}});
    }

    void Answer(const Json& reply) {
        http->Route(platform::HttpMethod::Post, kTactics, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // Two simulated seconds let the request, the fill and the opening delays run out. A test that
    // has to look at the page earlier, as the tutorial ones do, calls ShowPage itself. The result
    // can be null, so callers assert it first.
    Tactics_Slide* Open(PageOptionsPtr options = PageOptions::GetInstance()) {
        pages->ShowPage(PageState::MATCHES_TACTICS, options, false);
        world.Advance(2);
        return ShownSlide<Tactics_Slide>();
    }
    // The fields of every request sent to a path, the common ones left out.
    std::vector<Fields> Sent(const char* path) const {
        // The result has a map for each request, in the order sent: size() counts the requests,
        // back() is the latest, and an empty map is a request with nothing but the common fields.
        std::vector<Fields> sent;
        for (const auto& request : http->RequestsTo(path)) {
            Fields fields;
            for (const auto& [name, value] : request.request.fields)
                if (name != "token" && name != "APP_VERSION" && name != "DEVICE_PLATFORM")
                    fields[name] = value;
            sent.push_back(fields);
        }
        return sent;
    }
    static platform::Vec2 Centre(platform::SceneObject* object) {
        const auto box = platform::RectTransform::Of(object)->WorldRect();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // Finds the cell that shows a player at this moment. Cells are held weakly and can be gone,
    // hidden or without a player, as the separator is, so all of that is ruled out before the id
    // is compared. Null means no shown cell has him, even if the list data does.
    static TacticsPlayerRow* RowOf(Tactics_Slide* slide, std::int64_t id) {
        for (const auto& weak : slide->tacticsList->listOfCellScripts)
            if (auto* row = weak.Get(); row && row->player && row->player->id == id && row->Shown())
                return row;
        return nullptr;
    }
    // Gives 0 for an empty slot, which no player of the sample squad has as id. The slot itself
    // must exist, since the result of FindSlot is used unchecked.
    std::int64_t Occupant(Tactics_Slide* slide, P position) const {
        auto player = slide->tacticsField->FindSlot(position)->Player();
        return player ? player->id : 0;
    }
    // A press held for the time given, then moved to `to` and let go there, at 100 frames a second.
    void PressHoldAndDrop(platform::Vec2 from, double seconds, platform::Vec2 to) {
        // The caller must have set the frame rate to 100, or the count below is no longer the time
        // asked for. Adding 0.5 rounds to the nearest frame: 0.35 s gives 35 steps, after the one
        // step that takes in the press.
        platform::Input::TouchDown(from);
        world.Step();
        world.Step(static_cast<int>(seconds * 100 + 0.5));
        platform::Input::TouchMove(to);
        world.Step();
        // The finger was moved to the target a frame earlier, so the drag has already followed it
        // there when the release comes. The steps after it let the drop be handled before the
        // caller checks anything.
        platform::Input::TouchUp(to);
        world.Step(3);
    }

    // Shared with the fake game server, so a test can still change replies and read requests while
    // the page is running.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(TacticsPageTest, TheLoadPutsTheLineUpOnThePitchAndTheOthersInTheList) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_TACTICS);
    ASSERT_EQ(Sent(kTactics), (std::vector<Fields>{{}})) << "one load, with no fields of its own";
    // The twenty are eleven starters, five substitutes and four reserves. The first sixteen fill
    // the pitch and the bench, which leaves the four reserves for the list.
    EXPECT_EQ(slide->_playersList.size(), 20u);
    EXPECT_EQ(Occupant(slide, P::GK), 910001);
    EXPECT_EQ(Occupant(slide, P::FCR), 910011);
    EXPECT_EQ(Occupant(slide, P::SUB5), 910016);
    // New players first (newest first), the separator, then the others by their best line.
    std::vector<std::int64_t> rows;
    // The separator has no player to read an id from, so it is written as 0 to keep its place in
    // the comparison.
    for (const auto& row : slide->tacticsList->listData)
        rows.push_back(row.isYouthSplitter ? 0 : row.player->id);
    EXPECT_EQ(rows, (std::vector<std::int64_t>{910020, 910019, 0, 910017, 910018}));
    // Goalkeeping 58, defence 52 + 61 + 57 + 50, midfield 55 + 63 + 59 + 54, attack 66 + 62.
    EXPECT_FLOAT_EQ(slide->currentTeamStrength, 637);
    EXPECT_EQ(slide->strength->GetText(), "637");
    EXPECT_EQ(slide->tactics->mentality, 4);
    EXPECT_EQ(slide->currentFormation.size(), 11u);
    EXPECT_EQ(slide->currentPLayerLineUp.size(), 16u);
    EXPECT_EQ(slide->currentPLayerLineUp.back(), 910016) << "the bench last";
    EXPECT_FALSE(slide->isFirstLoad);
    EXPECT_FALSE(LoadingSpinner::IsActive());
    // The same path may carry requests for other decision points, so it is enough that one of them
    // names this page.
    bool engaged = false;
    for (const auto& fields : Sent(kEngage))
        engaged |= fields.count("decision_point") && fields.at("decision_point") == "tactics";
    EXPECT_TRUE(engaged);
    EXPECT_FALSE(world.Logged("")) << "no error";
}

TEST_F(TacticsPageTest, RepliesWithoutALineUpLeaveTheSlideUnfilled) {
    // An error outweighs a usable squad in the first reply, the second has no data at all, and the
    // third has a player but nobody with a position on the pitch.
    const Json replies[] = {
        {{"error", "server_busy"}, {"data", SampleSquad()}},
        {{"error", nullptr}},
        {{"error", nullptr}, {"data", {{"players", {{{"id", 1}, {"field_position", nullptr}}}}}}},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        Answer(reply);
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        // The flag still being set shows that the reply was dropped before the fill; a good load
        // clears it, as the test above checks.
        EXPECT_TRUE(slide->isFirstLoad);
        EXPECT_TRUE(slide->_playersList.empty());
        EXPECT_FALSE(LoadingSpinner::IsActive());
        world.ClearLogs();
    }
}

TEST_F(TacticsPageTest, ALongPressOnARowDragsThePlayerOntoASlot) {
    // At this rate one step is a hundredth of a second, which lets the hold time be tested to the
    // frame.
    world.Engine().SetTargetFrameRate(100);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto* row = RowOf(slide, 910018);
    ASSERT_NE(row, nullptr);
    const auto from = Centre(&row->GetSceneObject());
    const auto to = Centre(&slide->tacticsField->FindSlot(P::FCL)->GetSceneObject());

    // Held for 0.3 s the press is no drag yet; a hundredth of a second later it is.
    platform::Input::TouchDown(from);
    // The press is still a press after 31 frames and a drag after the 32nd. Tests that need a drag
    // therefore hold for 32 steps or more.
    world.Step(31);
    EXPECT_EQ(slide->_draggedObject, nullptr);
    EXPECT_TRUE(slide->_mouseDown);
    world.Step();
    ASSERT_NE(slide->_draggedObject, nullptr);
    EXPECT_TRUE(slide->sidebar->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(slide->sidebar->beingDragged);
    // Carried along the list, the player leaves the list where it was.
    auto* scroller = slide->tacticsList->tacticsScroller;
    ASSERT_NE(scroller, nullptr);
    const float scrolled = scroller->ScrollPosition();
    // Moves of 40 units at a time would scroll the list under an ordinary finger. Here the
    // position read before must stay, since the drag has taken the touch over from the scroller.
    for (float dy : {40.0f, 80.0f, 120.0f}) {
        platform::Input::TouchMove({from.x, from.y + dy});
        world.Step();
    }
    world.Step(20);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scrolled);
    // The drop saves the move with the displaced forward.
    platform::Input::TouchMove(to);
    world.Step();
    platform::Input::TouchUp(to);
    world.Step(3);
    EXPECT_EQ(slide->_draggedObject, nullptr);
    // One request carries both halves of the swap. The dropped player gets the slot's name in
    // lower case, and the displaced one an empty position, which stands for being off the pitch.
    EXPECT_EQ(Sent(kMoves), (std::vector<Fields>{{{"player1_id", "910018"},
                                                  {"player1_pos", "fcl"},
                                                  {"player2_id", "910010"},
                                                  {"player2_pos", ""}}}));
    // The fake server would still put 910010 on this slot, so finding 910018 here shows that the
    // slide updated its own pitch after the save.
    EXPECT_EQ(Occupant(slide, P::FCL), 910018);
    EXPECT_FALSE(slide->sidebar->GetSceneObject().ActiveSelf());
    std::vector<std::int64_t> rows;
    for (const auto& listed : slide->tacticsList->listData)
        if (listed.player)
            rows.push_back(listed.player->id);
    EXPECT_NE(std::find(rows.begin(), rows.end(), 910010), rows.end()) << "the forward is in the list now";

    // A press that moves more than 20 units before the time is up is no drag.
    auto* other = RowOf(slide, 910017);
    ASSERT_NE(other, nullptr);
    const auto start = Centre(&other->GetSceneObject());
    platform::Input::TouchDown(start);
    world.Step(5);
    // The move comes after 5 frames, well before the hold time, and is one unit over the limit of
    // 20. The 40 steps that follow pass the hold time with the finger still down, so the press
    // stays cancelled and is not taken up again later.
    platform::Input::TouchMove({start.x, start.y + 21});
    world.Step(40);
    EXPECT_FALSE(slide->_mouseDown);
    EXPECT_EQ(slide->_draggedObject, nullptr);
    platform::Input::TouchUp({start.x, start.y + 21});
    world.Step(3);
    // The one request is the drop made earlier in this test; the cancelled press added none.
    EXPECT_EQ(Sent(kMoves).size(), 1u);
}

TEST_F(TacticsPageTest, TheFirstProtectivePlacementByDropMarksItsOwnEvent) {
    world.Engine().SetTargetFrameRate(100);
    // The account is made an hour old. On one older than two weeks the pitch marks both first
    // placements done by itself, and the flag checked at the end would say nothing about the drop.
    DataManager::Instance().SetCreatedDate(DateAndTimeHelper::CurrentDateTimeInSeconds() - 3600);
    // The placement tutorial concerns a protective player who has been built, so that step is
    // marked done before the page opens.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT);
    auto squad = SampleSquad();
    // Ids in the sample run on from 910001, so index 17 is 910018. Being new puts him among the
    // players the placement tutorial is about.
    squad["players"][17]["is_new"] = true; // 910018, protective
    Answer({{"data", squad}, {"error", nullptr}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto* row = RowOf(slide, 910018);
    ASSERT_NE(row, nullptr);
    const auto from = Centre(&row->GetSceneObject());
    platform::Input::TouchDown(from);
    world.Step(32);
    ASSERT_NE(slide->_draggedObject, nullptr);
    world.Step(2);
    // The slot is read after the drag has started and is not named here, so the test follows
    // whichever slot the tutorial opens for this player.
    auto* target = slide->tacticsField->foundPlayerBox;
    ASSERT_NE(target, nullptr) << "the placement tutorial opens one slot";
    const auto to = Centre(&target->GetSceneObject());
    platform::Input::TouchMove(to);
    world.Step();
    platform::Input::TouchUp(to);
    world.Step(3);
    EXPECT_EQ(slide->_draggedObject, nullptr);
    EXPECT_EQ(target->Player() ? target->Player()->id : 0, 910018);
    // The two kinds of first placement have separate flags. A drop that marked both, or the wrong
    // one, would fail on one of these two lines.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS));
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS));
    EXPECT_FALSE(PageManager::forceBlockSliding) << "the pitch is unlocked";
    // The message is closed and the menu block lifted by hand, because the block is a static value
    // and does not go away with the page.
    feedback->Hide();
    TopBar::BlockMainMenuOpen = false;
}

TEST_F(TacticsPageTest, ATokenDraggedOntoTheListLeavesThePitchAndOtherDropsChangeNothing) {
    world.Engine().SetTargetFrameRate(100);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The three centres are measured before the first drag, so that no later change of the list or
    // the pitch can shift the points used.
    const auto forward = Centre(&slide->tacticsField->FindSlot(P::FCR)->GetSceneObject());
    const auto list = Centre(&slide->tacticsList->GetSceneObject());
    const auto row = Centre(&RowOf(slide, 910017)->GetSceneObject());
    // This point lies near the edge of the screen, 70 units from 1920, and belongs to neither the
    // pitch nor the list.
    const platform::Vec2 nowhere{540, 1850};

    PressHoldAndDrop(row, 0.35, list);
    PressHoldAndDrop(row, 0.35, nowhere);
    EXPECT_TRUE(Sent(kMoves).empty()) << "a row dropped on the list or outside moves nobody";
    // The drop lands 300 units off the list's centre and still counts as the list. Nobody is
    // displaced, so the request has no second player, and the slot stays empty.
    PressHoldAndDrop(forward, 0.35, {list.x, list.y - 300});
    EXPECT_EQ(Sent(kMoves), (std::vector<Fields>{{{"player1_id", "910011"}, {"player1_pos", ""}}}));
    EXPECT_EQ(Occupant(slide, P::FCR), 0);
}

TEST_F(TacticsPageTest, TapsPickAPlayerAndPlaceOrRemoveIt) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The player is kept, not the row, because the checks below compare the picked player himself
    // and a cell may show someone else by then.
    auto reserve = RowOf(slide, 910017)->player;
    slide->tacticsList->OnPlayerClickedOnList(reserve);
    EXPECT_EQ(slide->_clickPlayerPicked, reserve);
    EXPECT_TRUE(slide->sidebar->playerInList->ActiveSelf()) << "a player off the pitch";
    // He is not on the pitch, so there is nothing to remove him from. The same button is shown
    // further down for the bench player.
    EXPECT_FALSE(slide->sidebar->removeButton->GetSceneObject().ActiveSelf());
    // Another row while one is picked does nothing.
    slide->tacticsList->OnPlayerClickedOnList(RowOf(slide, 910018)->player);
    EXPECT_EQ(slide->_clickPlayerPicked, reserve);
    // With eleven starters the list player swaps with a bench player.
    slide->tacticsField->OnPositionClickedOnField(slide->tacticsField->FindSlot(P::SUB2));
    EXPECT_EQ(Sent(kMoves), (std::vector<Fields>{{{"player1_id", "910017"},
                                                  {"player1_pos", "sub2"},
                                                  {"player2_id", "910013"},
                                                  {"player2_pos", ""}}}));
    EXPECT_EQ(slide->_clickPlayerPicked, nullptr);

    // A bench player picked by a tap and the overlay tapped: off the pitch.
    slide->tacticsField->OnPositionClickedOnField(slide->tacticsField->FindSlot(P::SUB2));
    EXPECT_TRUE(slide->tacticsListOverlay->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(slide->sidebar->removeButton->GetSceneObject().ActiveSelf());
    slide->tacticsListOverlay->OnButtonClick();
    EXPECT_EQ(Sent(kMoves).back(), (Fields{{"player1_id", "910017"}, {"player1_pos", ""}}));
    EXPECT_FALSE(slide->tacticsListOverlay->GetSceneObject().ActiveSelf());
}

TEST_F(TacticsPageTest, TheSidePanelCountsAnInjuryDownAndReloadsThePage) {
    auto squad = SampleSquad();
    // Index 13 is 910014, who sits on SUB3. The injury value is in seconds and is kept small so
    // that the countdown ends within the test.
    squad["players"][13]["status"]["injury"] = 3;
    squad["players"][13]["status"]["can_play"] = false;
    Answer({{"data", squad}, {"error", nullptr}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto injured = slide->tacticsField->FindSlot(P::SUB3)->Player();
    ASSERT_EQ(injured->id, 910014);
    slide->PlayerPickedByClick(injured);
    EXPECT_TRUE(slide->sidebar->injuryTimer->GetSceneObject().ActiveSelf());
    // Opening the page already took two seconds, yet the panel reads 3, so the count begins when
    // the player is picked and not when the squad arrives.
    EXPECT_NEAR(slide->sidebar->timeUntilInjuryEnd, 3, 0.1);
    // About 1.5 seconds are left after this, and the later advance of 3 passes the end.
    world.Advance(1.5);
    EXPECT_LT(slide->sidebar->timeUntilInjuryEnd, 2);
    const auto loads = Sent(kTactics).size();
    world.Advance(3);
    // The reply goes on reporting the same injury, so the check asks for more loads than before
    // and leaves open how many.
    EXPECT_GT(Sent(kTactics).size(), loads) << "the page loaded again";
}

TEST_F(TacticsPageTest, TheBestStrengthCelebratesOncePerVisitAgainstTheStoredBest) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Read afresh at each call, because the checks below follow how the stored value changes from
    // one comparison to the next.
    const auto best = [] { return platform::Settings::GetInt(Tactics_Slide::LAST_BEST_STRENGTH_KEY); };
    // Nothing stored: the strength before the change becomes the best; a fall opens nothing.
    slide->LineupStrengthModalCheck(600, 590);
    EXPECT_EQ(best(), 600);
    EXPECT_FALSE(slide->strengthLineUpShownOnce);
    // With the key gone the best reads as 0 again. The next call stores 600 first but measures 601
    // against the 0 it had read, so one point is enough here, although three over a stored 510 are
    // not.
    platform::Settings::DeleteKey(Tactics_Slide::LAST_BEST_STRENGTH_KEY);
    // A rise by any amount over a stored 0 celebrates.
    slide->LineupStrengthModalCheck(600, 601);
    EXPECT_TRUE(slide->strengthLineUpShownOnce);
    EXPECT_EQ(best(), 601);
    world.Advance(0.8);
    EXPECT_FALSE(modals->ModalIsVisible()) << "0.9 s later";
    world.Advance(0.3);
    EXPECT_TRUE(modals->ModalIsVisible());
    auto* confetti = modals->GetSceneObject().GetComponentInChildren<TacticsLineupConfettiModal>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->tacticsLineValueLabel->GetText(), "601");
    Click(confetti->confirmButton);
    world.Advance(2);
    ASSERT_FALSE(modals->ModalIsVisible()) << "the confirm button closes it";

    // The pitch of an account older than two weeks marks both first placements done; the next visit
    // repairs the flags of the players built, and the advice after those placements is then due first.
    auto* again = Open();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT));
    platform::Settings::SetInt(Tactics_Slide::LAST_BEST_STRENGTH_KEY, 510);
    // A rise of 20 over the stored 510 would be enough, but the advice still due holds the
    // celebration back. 513 is stored all the same, and 530 is not.
    again->LineupStrengthModalCheck(513, 530);
    EXPECT_FALSE(again->strengthLineUpShownOnce);
    EXPECT_EQ(best(), 513) << "the strength before the change is still kept";
    // With both pieces of advice marked as taken, nothing is left that comes before the
    // celebration.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED);

    // 510 to 513 is too little; 513 to 515 stores 513 first and measures 515 against the 510 read.
    platform::Settings::SetInt(Tactics_Slide::LAST_BEST_STRENGTH_KEY, 510);
    again->LineupStrengthModalCheck(510, 513);
    EXPECT_EQ(best(), 510);
    EXPECT_FALSE(again->strengthLineUpShownOnce);
    // Against the 513 just stored the rise would be 2 and too small; against the 510 read before,
    // it is 5 and enough. Small steps thus add up until they are worth a celebration.
    again->LineupStrengthModalCheck(513, 515);
    EXPECT_TRUE(again->strengthLineUpShownOnce);
    EXPECT_EQ(best(), 515);
    again->LineupStrengthModalCheck(515, 530);
    EXPECT_EQ(best(), 515) << "once per visit";
}

TEST_F(TacticsPageTest, TheFirstChangeAfterTheLoadIsQuietAndLaterOnesCompare) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The load itself counts as the first change and uses the flag up. It also leaves its own
    // strength, 637, in the holder as the value the next change is measured against.
    EXPECT_FALSE(slide->ignoreFirstFieldChangeSound);
    EXPECT_FLOAT_EQ(slide->teamStrHolder, 637);
    // The reserve Morr (midfield 47) onto ML for Ostrin (55).
    auto morr = RowOf(slide, 910018)->player;
    // A direct call takes the place of a drag, so the numbers can be followed without touches. At
    // ML a midfield skill counts, so the sum loses 55, gains 47 and comes to 629.
    slide->tacticsField->SetPlayerFieldBox(slide->tacticsField->FindSlot(P::ML), morr, false, false);
    EXPECT_FLOAT_EQ(slide->currentTeamStrength, 637 - 55 + 47);
    EXPECT_FLOAT_EQ(slide->teamStrHolder, 629);
    EXPECT_EQ(slide->strength->GetText(), "629");
}

TEST_F(TacticsPageTest, TheTacticsTutorialNamesTheNewPlayerAndPointsAtThePresets) {
    world.Engine().SetTargetFrameRate(100);
    // The page looks at the tutorial state while it opens, so both values have to stand before
    // ShowPage.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP;
    auto squad = SampleSquad();
    // Index 18 is 910019, one of the two new players and the one the message names. His name
    // carries an opened tag to see what the label makes of it.
    squad["players"][18]["names"]["last_name"] = "<b>Nex";
    Answer({{"data", squad}, {"error", nullptr}});
    pages->ShowPage(PageState::MATCHES_TACTICS, PageOptions::GetInstance(), false);
    // Half a second is enough for the load and still short of the message's delay of one second,
    // which Open would have run past.
    world.Advance(0.5);
    auto* slide = ShownSlide<Tactics_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->buttonRefreshPreset->IsInteractable());
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    EXPECT_FALSE(feedback->ModalIsVisible()) << "the message waits a second";
    // Only new players' rows show, and none takes a tap or starts a drag.
    for (const auto& weak : slide->tacticsList->listOfCellScripts)
        if (auto* row = weak.Get(); row && row->Shown()) {
            // Other cells may still count as shown, so it is the content inside them that has to
            // be hidden. The separator has no player and is treated as not new.
            const bool fresh = row->player && row->player->is_new;
            EXPECT_EQ(row->dataRow->ActiveSelf(), fresh) << (row->player ? row->player->id : 0);
            EXPECT_FALSE(row->button->Enabled());
        }
    world.Advance(1);
    ASSERT_TRUE(feedback->ModalIsVisible());
    const std::string text = feedback->labelStaffText->GetText();
    // Left as it stands, the tag would be read as markup and style the rest of the message.
    EXPECT_EQ(text.find("<b>Nex"), std::string::npos) << "the name is escaped: " << text;
    world.Advance(2);
    Click(feedback->buttonStaffConfirm);
    world.Advance(0.5);
    // The preset button was locked until the message closed. From here on it is the step's target,
    // which is why the arrow must aim at it.
    EXPECT_TRUE(slide->buttonRefreshPreset->IsInteractable());
    EXPECT_TRUE(testing_effects::AimsAt(slide->effect.Get(), &slide->buttonRefreshPreset->GetSceneObject()));
    const auto forward = Centre(&slide->tacticsField->FindSlot(P::FCL)->GetSceneObject());
    platform::Input::TouchDown(forward);
    // Forty frames are longer than the hold that starts a drag elsewhere, so the tutorial must be
    // what prevents it here.
    world.Step(40);
    EXPECT_EQ(slide->_draggedObject, nullptr) << "no drag while the tutorial step is open";
    platform::Input::TouchUp(forward);
    world.Step(3);
    TopBar::BlockMainMenuOpen = false;
}

TEST_F(TacticsPageTest, TheSecondTutorialStepEndsWhenThePresidentsMessageCloses) {
    // The bar has to exist before the page opens, as the arrow at the end of this step aims at its
    // main menu button.
    auto* bar = TopBar::Create(pages->mainCanvas);
    pages->topBar = bar;
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::TACTICS_PRESET_SAVED;
    Answer({{"data", SampleSquad()}, {"error", nullptr}});
    pages->ShowPage(PageState::MATCHES_TACTICS, PageOptions::GetInstance(), false);
    world.Advance(0.5);
    auto* slide = ShownSlide<Tactics_Slide>();
    ASSERT_NE(slide, nullptr);
    // A change on the pitch that raises nothing.
    slide->tacticsField->AnimateTeamStrength(false, 0);
    world.Advance(1.2);
    ASSERT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelStaffText->PlainText(),
              LocalizeHelper::Get("Staff/Staff_modals/tuttactics_set"));
    // Showing the message does not finish the step. It is recorded when the message is confirmed,
    // so a player who leaves before that has the step still ahead of him.
    EXPECT_FALSE(TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED));
    world.Advance(2);
    Click(feedback->buttonStaffConfirm);
    world.Advance(0.5);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED));
    EXPECT_TRUE(testing_effects::AimsAt(slide->effect.Get(), &bar->buttonMainMenu->GetSceneObject()))
        << "the arrow points at the main menu, where the tutorial goes on";
    TopBar::BlockMainMenuOpen = false;
}

TEST_F(TacticsPageTest, TheCelebrationsButtonAppearsOnlyAfterTheStars) {
    auto* modal =
        dynamic_cast<TacticsLineupConfettiModal*>(modals->SetModal(ModalType::TACTICS_LINEUP_CONFETTI));
    ASSERT_NE(modal, nullptr);
    // The number is set before the modal is shown, so the label is right from the first frame.
    modal->Set(642);
    modals->Show();
    EXPECT_EQ(modal->tacticsLineValueLabel->GetText(), "642");
    // The button is hidden by a scale of zero and not switched off, so its scale is what tells
    // whether it has appeared.
    auto buttonScale = [modal] { return modal->confirmButton->GetTransform().LocalScale().x; };
    world.Advance(1.9);
    EXPECT_FLOAT_EQ(buttonScale(), 0) << "hidden while the stars fade in";
    EXPECT_GT(modal->starsCanvasGroup->Alpha(), 0.5f);
    // This makes 2.6 seconds since the modal was shown. The button has grown by now, and the
    // tolerance allows for the last bit of its animation.
    world.Advance(0.7);
    EXPECT_NEAR(buttonScale(), 1, 0.05);
    EXPECT_FLOAT_EQ(modal->headerCanvasGroup->Alpha(), 1);
    EXPECT_EQ(modal->tacticsLineupHeaderLabel->GetText(),
              LocalizeHelper::Get("Clubs/New lineup strength record"));
}

TEST_F(TacticsPageTest, TwoComingFinalsAreAnnouncedOnePerLoadCupFirst) {
    auto squad = SampleSquad();
    // Both finals stay true in the reply to all three loads, so what has been announced must be
    // remembered on the device and not by the server.
    squad["finals_info"] = {{"c", true}, {"cl", true}};
    Answer({{"data", squad}, {"error", nullptr}});
    // Builds the expected text in the same way as the page, from the notice with the tournament's
    // translated name put in place of its marker.
    const auto notice = [](const std::string& term) {
        return Extensions::ReplaceAll(LocalizeHelper::Get("Matches/Tactics/cupfinal_notice"), "[tournament]",
                                      LocalizeHelper::Get(term));
    };
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(feedback->ModalIsVisible());
    world.Advance(3);
    EXPECT_EQ(feedback->labelStaffText->GetText(), notice("Tournaments/TourneyNames/Cup"));
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(feedback->ModalIsVisible());
    world.Advance(3);
    EXPECT_EQ(feedback->labelStaffText->GetText(), notice("Tournaments/TourneyNames/Champions League"));
    // The message is closed before the third visit; left open, it would be taken for a third
    // announcement.
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(feedback->ModalIsVisible()) << "both announced";
}

TEST_F(TacticsPageTest, ACardUpdateOrSaleReloadsThePage) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(Sent(kTactics).size(), 1u);
    // The events are raised directly, as the card overlays would raise them. The exact counts
    // matter: a listener left over from the slide before the reload could send a second request
    // for one event.
    GameCardManager::OnPlayerCardUpdate().Invoke(slide->_playersList.front());
    world.Advance(2);
    EXPECT_EQ(Sent(kTactics).size(), 2u);
    // A sale hands over no player here, and the page must load again without one.
    GameCardManager::OnPlayerSold().Invoke(nullptr);
    world.Advance(2);
    EXPECT_EQ(Sent(kTactics).size(), 3u);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_TACTICS);
}

TEST_F(TacticsPageTest, PageOptionsAreReadByTheirType) {
    // A push message hands texts: "true" is no flag and a text no player record.
    auto* slide = Open(PageOptions::FromEntries(
        {{Tactics_Page::IS_NEW_CARD, "true"}, {Tactics_Page::ORIGINAL_CARD_BEFORE_UPGRADE, "{}"}}));
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->hasNewPlayerCardShown);
    EXPECT_FALSE(slide->tacticsList->newPlayerCardIsShown);
    // A real bool is accepted. It goes from the options to the slide, and the first field change
    // during the load passes it on to the list and clears the slide's own copy.
    auto options = PageOptions::GetInstance();
    options->Add(Tactics_Page::IS_NEW_CARD, true);
    slide = Open(options);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->tacticsList->newPlayerCardIsShown) << "the first field change takes the flag";
    EXPECT_FALSE(slide->hasNewPlayerCardShown) << "and hands it on once";
}

TEST(TacticsSlideRules, StrengthSumsEachStarterByTheLineOfHisPosition) {
    // The four skills of each player differ in value, so a sum that took the wrong line would come
    // out wrong. The bench player is marked as on the field too, which means that his position
    // alone keeps him out.
    auto make = [](P position, int a, int m, int d, int g) {
        auto player = std::make_shared<MatchPlayer>();
        player->fieldPositionEnum = position;
        player->onField = true;
        player->skillSum = std::make_shared<Player::SkillSum>();
        *player->skillSum = {.attack = a, .midfield = m, .defense = d, .goalkeeper = g};
        return player;
    };
    const std::vector<std::shared_ptr<MatchPlayer>> players = {
        make(P::GK, 1, 2, 3, 40),   make(P::DCL, 1, 2, 30, 4), make(P::DMR, 1, 20, 3, 4),
        make(P::OMCL, 1, 21, 3, 4), make(P::FC, 10, 2, 3, 4),  make(P::SUB5, 99, 99, 99, 99)};
    // DMR counts as midfield with 20, not as defence with 3, and OMCL as midfield with 21, not as
    // attack with 1. The sum is 121.
    EXPECT_FLOAT_EQ(Tactics_Slide::LineUpStrength(players), 40 + 30 + 20 + 21 + 10) << "the bench counts not";
    players.back()->onField = false;
    EXPECT_FLOAT_EQ(Tactics_Slide::LineUpStrength({}), 0);
}

TEST(TacticsSlideRules, TheCupFinalIsAnnouncedBeforeTheChampionsLeagueOneEachOnce) {
    // The world holds the preferences in which announcements are remembered, so the test begins
    // with neither final announced.
    testing_support::TestWorld world;
    const Json both = {{"c", true}, {"cl", true}};
    // Asking also marks the final as announced. That is why the same call with the same input
    // gives three different answers in a row.
    EXPECT_EQ(Tactics_Slide::FinalsNoticeTerm(both), "Tournaments/TourneyNames/Cup");
    EXPECT_EQ(Tactics_Slide::FinalsNoticeTerm(both), "Tournaments/TourneyNames/Champions League");
    EXPECT_EQ(Tactics_Slide::FinalsNoticeTerm(both), std::nullopt);
    // The cup is made due again, so that a text such as "true" is refused for its type and not
    // because the cup was already announced.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::TACTICS_C_FINALE_FIRST_ADVICE);
    for (const char* info : {R"({"c": null, "cl": false})", R"({"cl": 0})", R"({"c": "true"})", R"([true])"})
        EXPECT_EQ(Tactics_Slide::FinalsNoticeTerm(Json::parse(info)), std::nullopt) << info;
}

TEST_F(TacticsPageTest, TheFocusChooserSavesEverySideAndHandsBackItsName) {
    auto* manager = modals;
    auto* modal = dynamic_cast<TacticsFocusSelect_Modal*>(manager->SetModal(ModalType::TACTICS_FOCUS_SELECT));
    ASSERT_NE(modal, nullptr);
    auto record = std::make_shared<TacticsStyle::Tactics>();
    // The record starts on side 2 and the same side is chosen below, to see that an unchanged
    // choice is not skipped.
    record->focusSide = 2;
    modal->SetContent(record);
    std::vector<std::string> names;
    // The names are collected in a list and not in one string, so a callback that ran twice would
    // be noticed.
    modal->OnButtonClicked = [&names](const std::string& name) { names.push_back(name); };
    manager->Show();
    world.Advance(1);
    modal->Choose(2);
    world.Step();
    EXPECT_EQ(record->focusSide, 2);
    EXPECT_EQ(Sent(kFocus), (std::vector<Fields>{{{"focus_side", "2"}}}))
        << "the side already set is sent too";
    EXPECT_EQ(names, (std::vector<std::string>{LocalizeHelper::Get("Matches/FocusSide/Left")}));
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

using testing_support::BoxHas;

TEST_F(TacticsPageTest, TheLoadedPageDrawsThePitchTheListAndTheStrengthOffscreen) {
    // The offscreen renderer draws without a window, and the picture goes through a file in the
    // world's own data folder.
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(1);
    const auto path = world.DataFolder() / "tactics.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // A width of 1080 means that a pixel equals a canvas unit, so the boxes below can be used on
    // the picture without scaling.
    ASSERT_EQ(shot->Width(), 1080);
    const auto box = [](platform::SceneObject* object) {
        return platform::RectTransform::Of(object)->WorldRect();
    };
    // The grass of the pitch, between its rows of tokens.
    const auto pitch =
        box(slide->tacticsField->fieldInner ? &slide->tacticsField->fieldInner->GetSceneObject()
                                            : &slide->tacticsField->GetSceneObject());
    const platform::Color grass{0.13f, 0.45f, 0.2f, 1};
    EXPECT_TRUE(BoxHas(*shot, int(pitch.x), int(pitch.y), int(pitch.XMax()), int(pitch.YMax()), grass, 6));
    // The list's panel beside it shows no grass, and a row's name label is drawn in light text.
    const auto list = box(&slide->tacticsList->GetSceneObject());
    // The list may overlap the pitch by less than 5 units. Finding no grass in it also shows that
    // the hit on the pitch was not a colour found all over the picture.
    EXPECT_GT(list.x, pitch.XMax() - 5);
    EXPECT_FALSE(BoxHas(*shot, int(list.x), int(list.y), int(list.XMax()), int(list.YMax()), grass, 6));
    const auto row = box(&RowOf(slide, 910017)->player_name->GetSceneObject());
    EXPECT_TRUE(BoxHas(*shot, int(row.x), int(row.y), int(row.XMax()), int(row.YMax()), {1, 1, 1, 1}, 40));
    // The strength badge shows its number in light text.
    const auto strength = box(&slide->strength->GetSceneObject());
    EXPECT_TRUE(BoxHas(*shot, int(strength.x), int(strength.y), int(strength.XMax()), int(strength.YMax()),
                       {0.92f, 0.94f, 0.98f, 1}, 12));
}

} // namespace
} // namespace Quorvela::testing_overlays
