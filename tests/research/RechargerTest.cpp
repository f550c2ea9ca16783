/*
 * Checks the recharger from its parsing rules up to the drawn page. The plain tests feed replies
 * or numbers straight into the button, charger and picker code. The RechargerTest fixture serves
 * the page, and its tests tap chargers, pick robots and count the requests that follow. A charge
 * or release the server accepts is followed by a new request for the chargers, while a refused
 * charge is not. The heal bot tests run the bot alone on hand-placed targets with a fixed random
 * seed.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/recharger/ChargerInfo.h"
#include "research/recharger/HealBotController.h"
#include "research/recharger/RechargerAbortConfirm_Modal.h"
#include "research/recharger/RechargerSelectPlayer_Modal.h"
#include "research/recharger/RechargerSelectPlayer_ScrollerController.h"
#include "research/recharger/ResearchRechargerButton.h"
#include "research/recharger/ResearchRecharger_Page.h"
#include "research/recharger/ResearchRecharger_Slide.h"

#include "core/PlayerPrefsHelper.h"
#include "model/Player.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Random.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using State = ResearchRechargerButton::ButtonState;

constexpr char kChargers[] = "/api/v1/club/get-chargers2";
constexpr char kPlayers[] = "/api/v1/player/get-players";
constexpr char kCharge[] = "/api/v1/player/charge-player2";
constexpr char kRelease[] = "/api/v1/player/release-from-charger2";

// The top skill goes into "a" while the other two stay at 1, so the value passed in decides the
// order by best skill.
Json Robot(std::int64_t id, int charge, int top, bool charging = false, const std::string& last = "Vex") {
    return {{"id", id},
            {"names", {{"full_name", "Robo " + last}, {"last_name", last}}},
            {"skill_sum", {{"a", top}, {"m", 1}, {"d", 1}}},
            {"status", {{"charge", charge}}},
            {"is_charging", charging}};
}

// The fields in extra overwrite the defaults, and anything but an object leaves them as they are.
// The default charge time of 28800 seconds is the 8 hours the picker shows.
Json Charger(int id, Json extra) {
    Json charger = {
        {"id", id},        {"charge_normal", 40}, {"charge_overclocked", 60}, {"charge_time", 28800},
        {"unlock", "ll2"}, {"enabled", true}};
    if (extra.is_object())
        charger.update(extra);
    return charger;
}

Json Reply(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}};
}

// Empty, charging (robot 7 with 3 h left) and locked, in that order.
Json ThreeChargers() {
    // The three states follow from different fields: a null player with no cooldown, a player with
    // time left, and enabled set to false. Tests refer to them by position as buttons 0, 1 and 2.
    return Reply({{"chargers",
                   {{"c_a", Charger(11, {{"player", nullptr}, {"cooldown_in", 0}})},
                    {"c_b", Charger(12, {{"player", Robot(7, 10, 50, true)}, {"time_left", 3 * 3600}})},
                    {"c_c", Charger(13, {{"enabled", false}})}}}});
}

// The squad of the picker example: charges 0, 0, 12, 40, 7 and top skills 30, 22, 18, 25, 33.
Json Squad() {
    // Robot 7 is in the squad as well as in the second charger, and its charging flag has to keep
    // it out of the picker.
    return Reply({{"players", Json::array({Robot(1, 0, 30), Robot(2, 0, 22), Robot(3, 12, 18),
                                           Robot(4, 40, 25), Robot(5, 7, 33), Robot(7, 10, 50, true)})}});
}

class RechargerTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        ResearchRecharger_Page::RegisterTemplate();
        RechargerSelectPlayer_Modal::RegisterTemplate();
        RechargerAbortConfirm_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::RECHARGER_SELECT_PLAYER, "RechargerSelectPlayer_Modal"});
        modals->modalConfig.modals.push_back(
            {ModalType::RECHARGER_ABORT_CONFIRM, "RechargerAbortConfirm_Modal"});
        ServePage(PageState::RESEARCH_RECHARGER, ResearchRecharger_Page::LOAD_PATH, true);
        // Both first-time events are marked as done so that no staff message gets in the way of
        // the taps. The test about those messages sets them back.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_RECHARGE);
        Answer(kChargers, ThreeChargers());
        Answer(kPlayers, Squad());
        Answer(kCharge, Reply({{"success", true}}));
        Answer(kRelease, Reply({{"player", Robot(7, 50, 50)}, {"charge_added", 40}}));
    }
    ResearchRecharger_Slide* Open() {
        pages->ShowPage(PageState::RESEARCH_RECHARGER, false);
        // Half a second of frames runs the countdowns too, so a charger with exactly three hours
        // left has less than that once the slide is returned.
        world.Advance(0.5);
        return ShownSlide<ResearchRecharger_Slide>();
    }
    // The second after the click leaves time for a modal to open or a request to be answered
    // before the test looks.
    void Tap(ResearchRecharger_Slide* slide, int i) {
        Click(slide->buttons[i]->button);
        world.Advance(1);
    }
    RechargerSelectPlayer_Modal* Picker() const {
        return dynamic_cast<RechargerSelectPlayer_Modal*>(modals->CurrentModal());
    }
    // Taps a robot of the picker's list where it is drawn, as a finger would.
    void TapRobot(int row, bool left = true) {
        auto* picker = Picker();
        ASSERT_NE(picker, nullptr);
        auto* view = dynamic_cast<RechargerSelectPlayer_CellView*>(
            picker->scrollerController->enhancedScroller->GetCellViewAtDataIndex(row));
        ASSERT_NE(view, nullptr) << "row " << row << " is not shown";
        auto* cell = left ? view->cellLeft : view->cellRight;
        const auto r = platform::RectTransform::Of(&cell->GetSceneObject())->WorldRect();
        // The tap lands in the middle of the cell's world rectangle, so it goes through hit
        // testing and fails if something covers the cell.
        platform::Input::Tap({r.x + r.width / 2, r.y + r.height / 2});
        world.Advance(1);
    }
    std::string Sent(const char* path, std::size_t n, const char* field) const {
        const auto requests = http->RequestsTo(path);
        // The index is checked against the number of requests first, so a request that was never
        // sent makes the comparison fail instead of reading past the end.
        return n < requests.size() ? FakeHttpClient::Field(requests[n].request, field).value_or("") : "";
    }
};

TEST(RechargerButtonRules, TheReplyDecidesTheStartState) {
    struct Case {
        Json charger;
        State state;
    };
    // The cases give the order of the decision. A disabled charger is unavailable even with a
    // robot in it. With a robot, exactly 0 seconds left is ready to claim, while -1 still starts
    // as charging. Without one, only a cooldown above 0 counts, so 0 and -3 are both empty.
    const Case cases[] = {
        {{{"enabled", false}, {"player", Robot(1, 0, 1)}, {"time_left", 5}}, State::UNAVAILABLE},
        {{{"enabled", true}, {"player", Robot(1, 0, 1)}, {"time_left", 0}}, State::READY_FOR_CLAIM},
        {{{"enabled", true}, {"player", Robot(1, 0, 1)}, {"time_left", -1}}, State::CHARGING},
        {{{"enabled", true}, {"cooldown_in", 0}}, State::EMPTY},
        {{{"enabled", true}, {"cooldown_in", -3}}, State::EMPTY},
        {{{"enabled", true}, {"cooldown_in", 1}}, State::COOLDOWN},
    };
    for (const auto& c : cases) {
        // A fresh button for every case, so no state carries over; it needs no scene, because
        // SetStartState only has to set the state.
        ResearchRechargerButton button;
        button.SetStartState(*ChargerInfo::ChargerInfoFromToken(c.charger));
        EXPECT_EQ(button.State, c.state) << c.charger.dump();
    }
}

TEST(RechargerButtonRules, TheChargeTimeReadsInDaysAndHours) {
    struct Case {
        double seconds;
        std::string text;
    };
    // Hours are cut off, not rounded: 11400 seconds are 3 h 10 min and read as 3h. 90000 is one
    // day of 86400 plus one hour. Below a full hour, as at 3599, the day part disappears and the
    // text is <1h.
    const Case cases[] = {{3 * 3600 + 600, "0d 3h"}, {40 * 60, "<1h"}, {90000, "1d 1h"}, {3599, "<1h"}};
    for (const auto& c : cases)
        EXPECT_EQ(ResearchRechargerButton::TimeText(c.seconds, "d", "h"), c.text) << c.seconds;
}

TEST(RechargerButtonRules, ChargersComeInReplyOrderWithoutEmptyValues) {
    // "z" stands before "a" on purpose: sorting by key would put id 1 first. The empty object, the
    // null and the plain number must be skipped, which leaves two of five entries.
    const Json chargers = {
        {"z", {{"id", 3}}}, {"empty", Json::object()}, {"none", nullptr}, {"plain", 4}, {"a", {{"id", 1}}}};
    const auto list = ChargerInfo::ChargersFromToken(chargers);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID, 3);
    EXPECT_EQ(list[1]->ID, 1);
}

TEST(RechargerPickerOrder, RobotsWithoutChargeComeFirstThenByTopSkillDown) {
    std::vector<std::shared_ptr<Player>> squad;
    const Json reply = Squad();
    for (const auto& robot : reply["data"]["players"])
        squad.push_back(Player::PlayerFromToken(robot));
    std::vector<std::int64_t> ids;
    for (const auto& robot : RechargerSelectPlayer_ScrollerController::DisplayOrder(squad))
        ids.push_back(robot->id);
    // Robots 1 and 2 have no charge and go by skill, 30 before 22. The others follow by skill
    // alone, 33, 25 and 18, so robot 4 comes before robot 3 although it holds more charge.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 5, 4, 3})) << "robot 7 is charging";
}

TEST_F(RechargerTest, TheSlideShowsTheThreeChargersAndTheHealBot) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->chargerInfos.size(), 3u);
    EXPECT_EQ(slide->buttons[0]->State, State::EMPTY);
    EXPECT_EQ(slide->buttons[1]->State, State::CHARGING);
    EXPECT_EQ(slide->buttons[2]->State, State::UNAVAILABLE);
    EXPECT_EQ(slide->imageChargers[1]->GetSprite(), slide->spriteCharger2Full);
    EXPECT_EQ(slide->imageChargers[0]->GetSprite(), slide->spriteCharger1Empty);
    EXPECT_TRUE(slide->particleHolders[1]->ActiveSelf());
    EXPECT_FALSE(slide->particleHolders[0]->ActiveSelf());
    EXPECT_TRUE(slide->healBotController->GetSceneObject().ActiveSelf());
    // The hours are cut off, so a moment under three hours already reads as two.
    EXPECT_EQ(slide->buttons[1]->labelTime->GetText(), "0d 2h") << "three hours less the frames since";
    ASSERT_NE(slide->buttons[2]->button->PlacedPrefab(), nullptr);
    EXPECT_FALSE(slide->buttons[2]->button->PlacedPrefab()->IsInteractable())
        << "a locked charger takes no taps";
    // Opening the page must not ask for the players; that request belongs to the first opening of
    // the picker.
    EXPECT_TRUE(http->RequestsTo(kPlayers).empty()) << "the squad waits for the picker";
}

TEST_F(RechargerTest, AChargerWithoutChargeTimeDrawsAFullBarAndRunsOutToTheClaim) {
    // Charge time 0 rules out a plain division for the bar's share. The time left of -1 starts as
    // charging and then runs out on the first frame.
    Answer(
        kChargers,
        Reply({{"chargers",
                {{"a", Charger(1, {{"player", Robot(1, 0, 1)}, {"charge_time", 0}, {"time_left", -1}})}}}}));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto* button = slide->buttons[0];
    EXPECT_EQ(button->State, State::READY_FOR_CLAIM) << "negative time shows the claim after one frame";
    EXPECT_TRUE(button->progressBar->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(button->labelTime->GetSceneObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(button->barFill, 0) << "never filled: it ran out on its first frame";
    // Setting up the same charger again with 5 seconds left keeps it charging for the next frame.
    // With no charge time to measure against, the bar has to come out full.
    button->chargerInfo->TimeLeft = 5;
    button->Setup(button->chargerInfo);
    world.Step();
    EXPECT_DOUBLE_EQ(button->barFill, 1);
}

TEST_F(RechargerTest, ThePickerFetchesTheSquadOnceAndLeavesChargingRobotsOut) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Tap(slide, 0);
    auto* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(http->RequestsTo(kPlayers).size(), 1u);
    const auto& rows = picker->scrollerController->dataList;
    // Six robots less the charging one make five, two to a row: 1 and 2, 5 and 4, then 3 with no
    // one on its right.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].rightPlayer, nullptr);
    EXPECT_EQ(platform::RichText::Plain(picker->labelRechargingTime->GetText()), "Charging time: 0 d 8 h");
    EXPECT_NE(RechargerSelectPlayer_CellViewSub::ChargeText(0).find(
                  "<#" + UIColorPresets::GetColorHex(ColorPresets::RED)),
              std::string::npos);
    // The red colour tag is for an empty robot; one with some charge gets no colour tag at all.
    EXPECT_EQ(RechargerSelectPlayer_CellViewSub::ChargeText(12).find("<#"), std::string::npos);

    // The left cell of the second row is robot 5, third in the display order.
    TapRobot(1);
    EXPECT_EQ(Picker(), nullptr) << "a tapped robot closes the picker";
    EXPECT_EQ(Sent(kCharge, 0, "player_id"), "5");
    // Charger 11 is the id behind the first button, so the tapped charger has to be remembered
    // while the picker is open.
    EXPECT_EQ(Sent(kCharge, 0, "charger"), "11");
    EXPECT_EQ(http->RequestsTo(kChargers).size(), 2u) << "a charge reloads the chargers";

    Tap(slide, 0);
    picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(http->RequestsTo(kPlayers).size(), 1u) << "kept for the page's lifetime";
    // The squad is not fetched again, and the canned reply still calls robot 5 free. It can be
    // missing only because the page marked its kept copy as charging.
    for (const auto& row : picker->scrollerController->dataList)
        for (const auto& robot : {row.leftPlayer, row.rightPlayer})
            EXPECT_TRUE(!robot || robot->id != 5) << "put in a charger on this visit";
}

TEST_F(RechargerTest, TheFirstVisitAndTheFirstChargeEachShowTheirStaffMessageOnce) {
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT);
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_RECHARGE);
    // 90000 seconds are one day and one hour, so the day part of the picker's text is covered too.
    Answer(kChargers, Reply({{"chargers", {{"a", Charger(90000, {{"charge_time", 90000}})}}}}));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT));
    auto* feedback = FeedbackModal::Instance();
    ASSERT_NE(feedback, nullptr);
    EXPECT_TRUE(feedback->ModalIsVisible());
    // The first message has to be dismissed before the charge; otherwise the visibility check
    // further down could pass on the old message.
    feedback->StaffButtonClicked();
    world.Advance(1);

    Tap(slide, 0);
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(platform::RichText::Plain(Picker()->labelRechargingTime->GetText()), "Charging time: 1 d 1 h");
    // The first robot in the list is robot 1, which has the default last name, hence the "Vex"
    // looked for in the message.
    TapRobot(0);
    // The second message comes some time after the charge is accepted, so the wait here is longer
    // than the one after a tap.
    world.Advance(4);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_RECHARGE));
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_NE(platform::RichText::Plain(feedback->labelStaffText->GetText()).find("Vex is charging"),
              std::string::npos)
        << feedback->labelStaffText->GetText();
}

TEST_F(RechargerTest, ARefusedChargeOffersTheRobotAgain) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Replaced after Open, so the page loads normally and only the charge request is refused.
    Answer(kCharge, Json{{"data", nullptr}, {"error", "charger_busy"}});
    Tap(slide, 0);
    ASSERT_NE(Picker(), nullptr);
    TapRobot(0);
    EXPECT_EQ(http->RequestsTo(kCharge).size(), 1u);
    // The single request is the one made on opening.
    EXPECT_EQ(http->RequestsTo(kChargers).size(), 1u) << "a refusal changes nothing on screen";
    ASSERT_TRUE(slide->players.has_value());
    // The kept squad must end up as it was, with robot 7 alone marked as charging. A flag left on
    // the refused robot would hide it from the picker until the page is left.
    for (const auto& robot : *slide->players)
        EXPECT_EQ(robot->is_charging, robot->id == 7) << robot->id;
}

TEST_F(RechargerTest, AnAbortReleasesAfterConfirmingAndShowsNoCard) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The second charger still has almost three hours left, so tapping it asks for an abort
    // instead of claiming.
    Tap(slide, 1);
    auto* confirm = dynamic_cast<RechargerAbortConfirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->labelHeader->GetText().find("Vex"), std::string::npos);
    // Checked between the tap and the confirmation: the tap alone must send nothing.
    EXPECT_TRUE(http->RequestsTo(kRelease).empty());
    Click(confirm->buttonConfirm);
    world.Advance(1);
    EXPECT_EQ(Sent(kRelease, 0, "player_id"), "7");
    EXPECT_EQ(http->RequestsTo(kChargers).size(), 2u);
    // Aborting and claiming use the same release request, and its reply holds a robot here too.
    // The card therefore has to depend on how the release was started.
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
}

TEST_F(RechargerTest, AClaimReloadsThenOpensTheCardWithTheRechargeAndHidesTheHealBot) {
    // The first charger is ready at 0 seconds while the second keeps a robot for another 90. That
    // one is there to show that the bot hides for the card even though it still has a robot to
    // visit.
    Answer(kChargers, Reply({{"chargers",
                              {{"a", Charger(1, {{"player", Robot(7, 10, 50, true)}, {"time_left", 0}})},
                               {"b", Charger(2, {{"player", Robot(8, 10, 50, true)}, {"time_left", 90}})},
                               {"c", Charger(3, Json::object())}}}}));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->buttons[0]->State, State::READY_FOR_CLAIM);
    Tap(slide, 0);
    // One tap is enough to send the release; a finished charge needs no confirmation.
    EXPECT_EQ(Sent(kRelease, 0, "player_id"), "7");
    EXPECT_EQ(http->RequestsTo(kChargers).size(), 2u);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_FALSE(slide->healBotController->GetSceneObject().ActiveSelf())
        << "even with a robot still charging";
}

TEST_F(RechargerTest, AClaimWithoutARobotOpensNoCard) {
    Answer(kChargers, Reply({{"chargers",
                              {{"a", Charger(1, {{"player", Robot(7, 10, 50, true)}, {"time_left", 0}})}}}}));
    // The reply has the added charge but no player. The chargers must still be reloaded, and the
    // card skipped.
    Answer(kRelease, Reply({{"charge_added", 40}}));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Tap(slide, 0);
    EXPECT_EQ(http->RequestsTo(kChargers).size(), 2u);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
}

// The bot on its own: two chargers' worth of targets on a line.
class HealBotTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = platform::SceneObject::Create("Bot");
        // The root stays inactive while the component gets its holder and targets, so that nothing
        // of the bot runs before they are set.
        root->SetActive(false);
        bot = root->AddComponent<HealBotController>();
        bot->healbotHolder = platform::SceneObject::Create("Holder", root);
        auto target = [this](const char* name, float x) {
            auto* object = platform::SceneObject::Create(name, root);
            object->GetTransform().SetLocalPosition({x, 0, 0});
            return object;
        };
        a = target("A", 0);
        b = target("B", 10);
        c = target("C", 0.5f);
        // Along the line the targets stand at 0, 10 and 0.5, so the first charger gives a long hop
        // of 10 and A to C a short one of 0.5.
        bot->moveTargetsCharger1 = {a, b};
        bot->moveTargetsCharger2 = {c};
        root->SetActive(true);
        // Pauses are drawn at random; the fixed seed makes every run the same.
        platform::Random::InitState(7);
    }
    // A charger counts as occupied as soon as its player pointer is set, so a default player is
    // enough.
    static std::vector<std::shared_ptr<ChargerInfo>> Filled(std::vector<bool> filled) {
        std::vector<std::shared_ptr<ChargerInfo>> chargers;
        for (bool f : filled) {
            auto charger = std::make_shared<ChargerInfo>();
            if (f)
                charger->Player = std::make_shared<Player>();
            chargers.push_back(charger);
        }
        return chargers;
    }

    testing_support::TestWorld world;
    platform::SceneObject* root = nullptr;
    HealBotController* bot = nullptr;
    platform::SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(HealBotTest, WithTwoTargetsItAlternatesAndOnlyTheFirstMoveStartsAtOnce) {
    // With only the first charger filled, the bot has A and B to choose from, and the distance is
    // 10 whichever it starts at.
    bot->Setup(Filled({true, false, false}));
    EXPECT_FLOAT_EQ(bot->delay, 0);
    EXPECT_FLOAT_EQ(bot->moveTime, 8) << "a hop of 10 takes 8 s";
    std::vector<platform::SceneObject*> visited{bot->currentTarget};
    for (int hop = 0; hop < 4; ++hop) {
        // Runs the pause and the hop plus a little more, so the next hop has been planned when the
        // values are read. Both times are taken anew on every round, because each hop has its own.
        world.Advance(bot->delay + bot->moveTime + 0.1);
        EXPECT_GE(bot->delay, HealBotController::MIN_DELAY);
        EXPECT_LE(bot->delay, HealBotController::MAX_DELAY);
        visited.push_back(bot->currentTarget);
    }
    for (std::size_t i = 1; i < visited.size(); ++i)
        EXPECT_NE(visited[i], visited[i - 1]);
}

TEST_F(HealBotTest, AShortHopStillTakesTheFloorAndASetupAgainKeepsItsPlace) {
    // One target for each of the two filled chargers leaves A and C, 0.5 apart. At the long hop's
    // rate of 0.8 seconds per unit this would take 0.4, so the expected 0.6 is the lower limit.
    bot->moveTargetsCharger1 = {a};
    bot->Setup(Filled({true, true, false}));
    EXPECT_FLOAT_EQ(bot->moveTime, 0.6f) << "a hop of 0.5";
    // Longer than the 0.6 second hop, so the bot has arrived and previousTarget is where it
    // stands.
    world.Advance(1);
    auto* standing = bot->previousTarget;
    // A page reload calls for such a second setup. It must neither start a hop at once nor choose
    // the place where the bot already is as its goal.
    bot->Setup(Filled({true, true, false}));
    EXPECT_GT(bot->delay, 2) << "no second start without a pause";
    EXPECT_NE(bot->currentTarget, standing);
}

// The first placement takes the target's turn in the world, not its turn within its own parent.
TEST_F(HealBotTest, TheFirstPlacementTakesTheTargetsWorldTurn) {
    // The parent is turned by 30 degrees and the target by 15 within it, which makes 45 in the
    // world. Copying the local angle would give 15.
    auto* charger = platform::SceneObject::Create("Charger", root);
    charger->GetTransform().SetLocalEulerAngles({0, 0, 30});
    a->SetParent(charger);
    a->GetTransform().SetLocalEulerAngles({0, 0, 15});
    // With a single target left, the first placement cannot go anywhere else.
    bot->moveTargetsCharger1 = {a};
    bot->moveTargetsCharger2 = {};
    bot->Setup(Filled({true, false, false}));
    ASSERT_EQ(bot->currentTarget, a);
    EXPECT_FLOAT_EQ(bot->healbotHolder->GetTransform().WorldRotationZ(), 45);
    EXPECT_FLOAT_EQ(bot->healbotHolder->GetTransform().Position().x, a->GetTransform().Position().x);
}

TEST_F(HealBotTest, UnderTwoTargetsItStaysAndWithoutRobotsItHides) {
    bot->moveTargetsCharger1 = {a};
    // One target gives the bot nowhere to go; five seconds are more than enough for a first hop,
    // which starts without a pause.
    bot->Setup(Filled({true, false, false}));
    const auto at = bot->healbotHolder->GetTransform().Position();
    world.Advance(5);
    EXPECT_FLOAT_EQ(bot->healbotHolder->GetTransform().Position().x, at.x);
    // With no robot in any charger the whole bot object is switched off, not just its holder.
    bot->Setup(Filled({false, false, false}));
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(RechargerTest, TheRechargerIsDrawnWithItsLitChargerAndItsButtons) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // Called before the page opens, so that the slide is laid out on the screen that is drawn.
    DrawPages(pages);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto shot = Shoot(*renderer, world, modals, "recharger");
    ASSERT_TRUE(shot);
    // A full pod's lamps, all lit in its colour (an empty one lights only its first, in its own).
    const platform::Color lit = platform::Color::FromBytes(80, 230, 190);
    EXPECT_TRUE(Has(*shot, &slide->imageChargers[1]->GetSceneObject(), lit))
        << "the charging robot's charger";
    // The same colour must be absent from the empty charger; otherwise the check above would pass
    // even if every charger were drawn full.
    EXPECT_FALSE(Has(*shot, &slide->imageChargers[0]->GetSceneObject(), lit)) << "the empty one stays dark";
    // The heal bot's lit eyes, by the charging robot.
    EXPECT_TRUE(Has(*shot, slide->healBotController->healbotHolder, platform::Color::FromBytes(60, 200, 255)))
        << "the heal bot by the charging robot";
}

} // namespace
} // namespace Quorvela::testing_research
