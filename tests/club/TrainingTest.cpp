/*
 * Drives the training feature from routing page to report against a scripted HTTP client, moving
 * time by hand through `world`. The routing page posts to kGet and opens either the mini-game or
 * the report; the game posts its result to kRun and hands the reply to the overlay, which asks
 * kGet again on its way to the report. Tests set the replies first, open a page or build an
 * overlay, advance time past the expected delays, then read public fields and the recorded
 * requests. The card recorder keeps its records in static members, so the fixture's set-up has to
 * clear them before a test relies on them.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "club/training/DoubleDribbleUI.h"
#include "club/training/ParticleExplosionsScript.h"
#include "club/training/ParticleSystemScript.h"
#include "club/training/StatOverlayScript.h"
#include "club/training/TrainingFlex.h"
#include "club/training/TrainingFlexPlayer.h"
#include "club/training/TrainingRedirect_Page.h"
#include "club/training/TrainingReportScrollerController.h"
#include "club/training/TrainingReport_Slide.h"

#include "client/services/Vornic_PushNotifications.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "shop/modal/Shop_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardViewer.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/text/RichText.h"
#include "platform/ui/RecyclingListView.h"

#include <cmath>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kGet[] = "/api/v1/training/get-training";
constexpr char kRun[] = "/api/v1/training/run-training";
constexpr char kReport[] = "/api/v1/training/get-training-report";

// A robot as the server sends it: outfield robots carry no goalkeeping sum.
Json Robot(std::int64_t id, float ai, Json sums, const std::string& name = "Robo") {
    // The keeper flag comes from the sums themselves: Keeper() has a "g" entry, Sums() has none. A
    // braced list is evaluated left to right, so "is_gk" reads `sums` before the next entry moves
    // it away; swapping the two would look into a moved-from object.
    return {{"id", id},
            {"ai", ai},
            {"is_gk", sums.contains("g")},
            {"skill_sum", std::move(sums)},
            {"names",
             {{"first_name", name}, {"last_name", "Unit"}, {"short_name", name.substr(0, 1) + ". Unit"}}}};
}
Json Sums(int a, int m, int d) {
    return {{"a", a}, {"m", m}, {"d", d}};
}
Json Keeper(int g) {
    // The three outfield sums stay at 5 whatever `g` is, so two keepers compared before and after
    // differ in goalkeeping alone and can show no other gain.
    return {{"g", g}, {"a", 5}, {"m", 5}, {"d", 5}};
}
Json Reply(Json data) {
    // The envelope of an accepted call, with a null error. Refusals are written out in the tests,
    // because there the "error" text is what matters.
    return {{"data", std::move(data)}, {"error", nullptr}};
}
// A run of three robots gaining 2.0, 6.5 and 3.5 AI: 12.0 in all, the largest gain second.
Json RunReply() {
    // Server order 1, 2, 3 differs from gain order 2, 3, 1, so a test can tell sorted rows from
    // unsorted ones, and the first player from the best one. The skill sums rise by 1 attack and 2
    // midfield for robot 1, 3 attack and 1 defence for robot 2, and 2 goalkeeping for robot 3.
    return Reply(
        {{"players_before",
          {Robot(1, 40, Sums(20, 30, 40)), Robot(2, 50, Sums(30, 20, 10)), Robot(3, 30, Keeper(60))}},
         {"players_after",
          {Robot(1, 42, Sums(21, 32, 40)), Robot(2, 56.5f, Sums(33, 20, 11)), Robot(3, 33.5f, Keeper(62))}}});
}
Json Due(int skipCost = 150) {
    // Both values are needed to reach the game: training allowed and no seconds left. With seconds
    // above 0 the same reply would lead to the report.
    return Reply({{"can_train", true}, {"seconds", 0}, {"skip_cost", skipCost}});
}

// The card viewer the overlay opens: it records what it was given.
class RecordingCard : public PlayerCardViewer {
public:
    // Static because the card is built by a resource factory and the tests never hold the
    // instance. The shared pointers keep the last player and data readable after the card is gone.
    static inline std::shared_ptr<Player> player;
    static inline std::shared_ptr<PlayerCardAdditionalData> data;
    static inline int loads = 0;
    void LoadData(std::shared_ptr<Player> p, bool, std::shared_ptr<PlayerCardAdditionalData> d) override {
        player = std::move(p);
        data = std::move(d);
        ++loads;
    }
    // Counts the load but leaves `player` and `data` as they were, so after this overload those
    // two may be null or belong to an earlier load.
    void LoadData(const std::string&, bool, std::shared_ptr<PlayerCardAdditionalData>) override { ++loads; }
    void ClosePlayerCard() override { GameCardManager::Hide(); }
};

// Fixture for the whole flow: registers the pages and prefabs, installs the fake scheduler and
// gives all three calls a successful reply. A test changes just the replies it cares about.
class TrainingTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        TrainingRedirect_Page::RegisterTemplate();
        Training_Page::RegisterTemplate();
        TrainingReport_Page::RegisterTemplate();
        StatOverlayScript::RegisterTemplate();
        TrainingFlex::RegisterTemplate();
        ServePage(PageState::TRAINING_REDIRECT, TrainingRedirect_Page::LOAD_PATH, true);
        ServePage(PageState::MINIGAME_TRAINING, Training_Page::LOAD_PATH, true);
        ServePage(PageState::TRAINING_REPORT, TrainingReport_Page::LOAD_PATH, true);
        // These statics outlive a test, so a count or player left by the previous one would
        // otherwise leak into this one.
        RecordingCard::player = nullptr;
        RecordingCard::data = nullptr;
        RecordingCard::loads = 0;
        // Puts the recorder under the card's resource path, so a card created from that path
        // reports what it was given instead of drawing itself.
        platform::Resources::Register("PlayerCard/PlayerCard3D", [](SceneObject* parent) {
            auto* object = SceneObject::Create("PlayerCard3D", parent);
            object->AddComponent<RecordingCard>();
            return object;
        });
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // Installed before the notifications are initialised, so what the game schedules lands in
        // the fake, where tests can count it.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
        // The staff messages of the first visit are tested on their own.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT);
        // The default answers describe a due training and a successful run. Answering a path again
        // replaces its earlier reply, which tests rely on to change the server's mind halfway.
        Answer(kGet, Due());
        Answer(kRun, RunReply());
        Answer(kReport, RunReply());
    }
    void Answer(const char* path, const Json& reply) {
        // The status is 200 for refusals too: the server says no in the body's "error" field, not
        // through the HTTP status. Transport trouble goes through Fail() instead.
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // A transport failure; the caller's failure callback then runs, as after the application's popup.
    void Fail(const char* path) {
        http->Route(platform::HttpMethod::Post, path,
                    FakeHttpClient::Reply::Failure(platform::HttpTransportError::Refused, "refused"));
        // One subscription is enough for any number of failing paths, because the handler acts on
        // whichever request it receives. A second one would run the failure callback twice for a
        // single error.
        if (!failures.Active())
            failures = APICallManager::OnApiError.Subscribe(
                [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
                    request->CallOnFail(request->error);
                });
    }
    void Open(PageState state, PageOptionsPtr options = PageOptions::GetInstance(), bool history = false) {
        // `history` is false by default, so a test that checks for an empty history sees entries
        // added by the pages themselves, not by this helper.
        pages->ShowPage(state, std::move(options), history);
        world.Advance(1);
    }
    DoubleDribbleUI* OpenGame() {
        // Goes through the routing page rather than straight to the game, so the game gets its
        // skip price from the kGet reply. With a reply that routes elsewhere there is no game
        // slide to return, hence the null checks in the callers.
        Open(PageState::TRAINING_REDIRECT);
        world.Advance(0.5);
        return ShownSlide<DoubleDribbleUI>();
    }
    // The game under way, past its start (no tutorial): the skip button shows from here.
    DoubleDribbleUI* PlayingGame() {
        // Has to be marked before the game opens, or the tutorial would stand between the start
        // button and play.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::MINIGAME_DRIBBLE);
        auto* game = OpenGame();
        if (!game)
            return nullptr;
        Click(game->startGameBtn->PlacedPrefab()->clickBehaviour);
        world.Advance(1.5);
        return game;
    }
    // Null when no overlay exists, which the tests use as the sign that it has closed or was never
    // opened.
    StatOverlayScript* Overlay() const { return root->GetComponentInChildren<StatOverlayScript>(true); }
    // A fresh overlay from its template, handed a run's reply.
    StatOverlayScript* NewOverlay(const Json& reply) {
        // Skips the game. The caller steps the world once and then chooses the entry point:
        // DataNumberExtractor() for the figures without a bonus, StartOverlay() with a result, or
        // Proceed() to leave at once.
        auto* object = platform::Resources::Instantiate(StatOverlayScript::PREFAB, pageHolder);
        auto* overlay = object->GetComponent<StatOverlayScript>();
        overlay->overlayData = reply;
        return overlay;
    }
    std::string Field(const char* path, const char* name, std::size_t index = 0) const {
        return FakeHttpClient::Field(http->RequestsTo(path).at(index).request, name).value_or("<none>");
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
    platform::ScopedSubscription failures;
};

// Needs no fixture, since RouteFor() works out the route from the reply alone, without pages or a
// server.
TEST(TrainingRouteTest, TheGetTrainingReplyChoosesThePage) {
    using Route = TrainingRedirect_Page::Route;
    struct Case {
        const char* name;
        Json reply;
        Route route;
    };
    // The "refused" row carries the data of a due training and still goes to the report, so an
    // error outranks the data. A missing price does not block the game: it opens at price 0,
    // whereas routes to the report hold no price at all. The last flag is true just in the row
    // with 90 seconds left.
    const Case cases[] = {
        {"due", Due(150), {PageState::MINIGAME_TRAINING, 150, false}},
        {"counting down",
         Reply({{"can_train", true}, {"seconds", 90}, {"skip_cost", 150}}),
         {PageState::TRAINING_REPORT, std::nullopt, true}},
        {"not allowed",
         Reply({{"can_train", false}, {"seconds", 0}}),
         {PageState::TRAINING_REPORT, std::nullopt, false}},
        {"refused",
         Json{{"data", Due()["data"]}, {"error", "season_update"}},
         {PageState::TRAINING_REPORT, std::nullopt, false}},
        {"no data", Json{{"error", nullptr}}, {PageState::TRAINING_REPORT, std::nullopt, false}},
        {"no price", Reply({{"can_train", true}, {"seconds", 0}}), {PageState::MINIGAME_TRAINING, 0, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrainingRedirect_Page::RouteFor(c.reply), c.route) << c.name;
}

TEST_F(TrainingTest, TheRoutingPageMarksTheVisitAndDropsTheBadgeEvenWhenTheCallFails) {
    // Both states start out opposite to the expected ones, so the checks below prove that the page
    // changed them although its call failed.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::TRAINING_CLICKED_FIRST_TIME);
    Alerts::ForcedAlertAdd(Alerts::AlertType::TRAINING);
    Fail(kGet);
    Open(PageState::TRAINING_REDIRECT);
    world.Advance(10);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::TRAINING_CLICKED_FIRST_TIME));
    EXPECT_FALSE(Alerts::ForcedAlertExist(Alerts::AlertType::TRAINING));
    // At least one request, not exactly one, so the test does not depend on whether a failed call
    // is repeated.
    EXPECT_GE(http->RequestsTo(kGet).size(), 1u);
    EXPECT_EQ(ShownPage(), PageState::TRAINING_REDIRECT) << "the page stays behind the error popup";
    world.ClearLogs();
}

TEST_F(TrainingTest, ADueTrainingOpensTheGameWithTheSkipPriceAndACountdownTheReportWithTheReply) {
    auto* game = OpenGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(pages->History().empty()) << "the routing page adds no history";
    auto* skip = game->skipToWinBtn->PlacedPrefab();
    ASSERT_NE(skip, nullptr);
    // The expected text asks SpriteHelper for the symbol, so a change of sprite markup does not
    // break the test; the 150 comes from Due().
    EXPECT_EQ(skip->buttonLabelRight->GetText(),
              "150 " + SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));

    // 3725 s is 1:02:05. Open() and the extra half second move time by 1.5 s, leaving 3723.5 s,
    // which shows as 1:02:03. `can_train` is false here: the seconds are what bring the countdown.
    Answer(kGet, Reply({{"can_train", false}, {"seconds", 3725}}));
    Open(PageState::TRAINING_REDIRECT);
    world.Advance(0.5);
    auto* report = ShownSlide<TrainingReport_Slide>();
    ASSERT_NE(report, nullptr);
    // One request for each pass through the routing page. A third would mean that the report had
    // asked for the countdown itself.
    EXPECT_EQ(http->RequestsTo(kGet).size(), 2u) << "the report takes the countdown from the page data";
    EXPECT_EQ(platform::RichText::Plain(report->timeLeftText->GetText()), "1:02:03");
}

TEST_F(TrainingTest, TheSkipPostsTheBestResultFreezesTheGameAndHandsTheRunToTheOverlay) {
    auto* game = PlayingGame();
    ASSERT_NE(game, nullptr);
    // The reply must still be under way after the single Step() below, or the freeze during the
    // wait could not be observed.
    http->Route(platform::HttpMethod::Post, kRun, FakeHttpClient::Reply::With(200, RunReply().dump(), 3));
    Click(game->skipToWinBtn->PlacedPrefab()->clickBehaviour);
    world.Step();
    EXPECT_EQ(Field(kRun, "skip"), "1");
    // 120 is the best result and means a 20% bonus; the same number must reach the overlay, as
    // checked at the end.
    EXPECT_EQ(Field(kRun, "minigame"), "120");
    EXPECT_EQ(game->gameTimerModifier, 0) << "frozen while the run is awaited";
    EXPECT_TRUE(game->isPaused);
    world.Advance(0.5);
    ASSERT_EQ(scheduler->scheduled.size(), 1u) << "the training-ready notification";
    auto* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->extraTrainingFromMiniGame, 120);
}

TEST_F(TrainingTest, ARefusedSkipWaitsForTheShopOrResumesAtOnceWithoutOne) {
    auto* game = PlayingGame();
    ASSERT_NE(game, nullptr);
    // The reply has to arrive after the shop has been opened by hand below, because the game
    // decides between waiting and resuming by whether a shop is up.
    http->Route(
        platform::HttpMethod::Post, kRun,
        FakeHttpClient::Reply::With(200, Json{{"data", nullptr}, {"error", "not_enough_credits"}}.dump(), 3));
    Click(game->skipToWinBtn->PlacedPrefab()->clickBehaviour);
    world.Step();
    // The application's reply checks open the shop for the refusal.
    ModalManager::Open(ModalType::SHOP, nullptr);
    world.Advance(0.5);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::SHOP);
    // The refusal must not make the game send the run again.
    ASSERT_EQ(http->RequestsTo(kRun).size(), 1u);
    // Longer than the 1.4 s after which the game resumes when no shop is open, so a game still
    // paused here is really waiting for the shop.
    world.Advance(3);
    EXPECT_TRUE(game->isPaused) << "frozen behind the shop";
    EXPECT_EQ(ShownSlide<DoubleDribbleUI>(), game);
    Shop_Modal::OnShopClosed().Invoke();
    // Still paused after 1 s and running after 1.4 s: the two checks bracket the short delay
    // between the shop closing and play going on.
    world.Advance(1);
    EXPECT_TRUE(game->isPaused);
    world.Advance(0.4);
    EXPECT_FALSE(game->isPaused);
    EXPECT_EQ(game->gameTimerModifier, 1);
    EXPECT_TRUE(scheduler->scheduled.empty()) << "a refused run schedules nothing";

    // No shop came up: nothing would ever close it, so the game resumes by itself.
    ModalManager::Instance()->ForceHide();
    world.Advance(1);
    // Restores the frozen state by hand and calls the reply handler directly, so this half tests
    // the refusal without another click or request.
    game->isPaused = true;
    game->gameTimerModifier = 0;
    game->OnMiniGameDataSuccess(Json{{"data", nullptr}, {"error", "not_enough_credits"}});
    world.Advance(1.4);
    EXPECT_FALSE(game->isPaused);
    world.ClearLogs();
}

TEST_F(TrainingTest, OtherRefusalsAFailedCallAndAReplyWithoutBothListsOpenTheReport) {
    // An empty optional stands for a call that never gets a reply. "one list" is accepted by the
    // server but lacks `players_after`, so there is nothing to compare.
    const std::vector<std::pair<const char*, std::optional<Json>>> cases = {
        {"refused", Json{{"data", nullptr}, {"error", "training_not_ready"}}},
        {"one list", Reply({{"players_before", Json::array()}})},
        {"transport failure", std::nullopt},
    };
    for (const auto& [name, reply] : cases) {
        // Works in each round because kGet still answers with a due training, so the routing page
        // leads from the report back into a new game.
        auto* game = PlayingGame();
        ASSERT_NE(game, nullptr) << name;
        if (reply)
            Answer(kRun, *reply);
        else
            Fail(kRun);
        Click(game->skipToWinBtn->PlacedPrefab()->clickBehaviour);
        world.Advance(10);
        EXPECT_EQ(ShownPage(), PageState::TRAINING_REPORT) << name;
        EXPECT_EQ(Overlay(), nullptr) << name;
        world.ClearLogs();
    }
}

TEST_F(TrainingTest, TheOverlaySplitsTheBonusOffTheTotalAndCountsItOnLast) {
    struct Case {
        float result;
        float total, bonus;
        const char* firstCount;
        const char* bonusText;
    };
    // The server's total of 12.0 already contains the bonus. For a result of 114 the base is 12 /
    // 1.14 = 10.526, shown as 10.5, and the bonus is the remaining 1.474. For 120 it is 12 / 1.2 =
    // 10 and 2. At 100 nothing is split off.
    const Case cases[] = {{100, 12, 0, "12.0% AI", nullptr},
                          {114, 12 / 1.14f, 12 - 12 / 1.14f, "10.5% AI", "+14%"},
                          {120, 10, 2, "10.0% AI", "+20%"}};
    for (const auto& c : cases) {
        auto* overlay = NewOverlay(RunReply());
        world.Step();
        // A result of 100 brings no bonus, so that case starts at the figures and skips the bonus
        // label.
        if (c.result <= 100)
            overlay->DataNumberExtractor();
        else
            overlay->StartOverlay(c.result);
        if (c.bonusText) {
            EXPECT_EQ(overlay->extraScoreTextLabel->GetText(), c.bonusText) << c.result;
        }
        // With a bonus the label has its own second before the counting begins; without one the
        // counting starts at once.
        world.Advance(c.bonusText ? 1.0 : 0.0);
        // Lands between the end of the first count and the start of the second, when the label
        // shows the base without the bonus.
        world.Advance(0.65);
        EXPECT_NEAR(overlay->totalTiNumber, c.total, 1e-3) << c.result;
        EXPECT_NEAR(overlay->extraTotalTiNumber, c.bonus, 1e-3) << c.result;
        EXPECT_EQ(overlay->totalValueGain->GetText(), c.firstCount) << c.result;
        world.Advance(1.2);
        // Base and bonus add up to the server's total again, so all three cases end on the same
        // text.
        EXPECT_EQ(overlay->totalValueGain->GetText(), "12.0% AI") << c.result;
        EXPECT_EQ(overlay->totalAIGainLabel->GetText(),
                  LocalizeHelper::Get("Players/Training/Total_improvement"));
        GameCardManager::Hide();
        overlay->GetSceneObject().Destroy();
        world.Step();
    }
}

TEST_F(TrainingTest, TheRowsGoByGainAndTheCardOpensOnTheFirstPlayerWithItsTrainingData) {
    auto* overlay = NewOverlay(RunReply());
    world.Step();
    overlay->DataNumberExtractor();
    ASSERT_EQ(overlay->dataSquad.size(), 3u);
    // Gains of 6.5, 3.5 and 2.0 put the ids in the order 2, 3, 1. The squad rows hold the id as
    // text, the highlighted players as a number.
    EXPECT_EQ(overlay->dataSquad[0].id, "2");
    EXPECT_EQ(overlay->dataSquad[1].id, "3");
    EXPECT_EQ(overlay->dataSquad[2].id, "1");
    ASSERT_EQ(overlay->highLightPlayers.size(), 1u);
    EXPECT_EQ(overlay->highLightPlayers[0]->id, 2);
    // 1.9 s and then 0.2 s more: the pair brackets the 2 s delay from both sides.
    world.Advance(1.9);
    EXPECT_EQ(RecordingCard::loads, 0) << "the card follows after 2 s";
    world.Advance(0.2);
    ASSERT_EQ(RecordingCard::loads, 1);
    EXPECT_EQ(RecordingCard::player->id, 1) << "the first player of the list before";
    const auto& data = RecordingCard::data;
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsTrainingDribblePlayer);
    ASSERT_TRUE(data->TrainingDriblleDataBefore && data->TrainingDriblleDataAfter);
    // Before and after belong to robot 1, the player on the card, which went from 40 to 42.
    EXPECT_FLOAT_EQ(data->TrainingDriblleDataBefore->artificialIntelligence, 40);
    EXPECT_FLOAT_EQ(data->TrainingDriblleDataAfter->artificialIntelligence, 42);
    EXPECT_EQ(data->statoverlayScript.Get(), overlay);
    // This label shows the highlighted robot 2's gain, not the 2.0 of the robot on the card.
    EXPECT_EQ(overlay->SkillGainCard1->GetText(), "+6.5<sprite=8>");
    world.Advance(3);
    EXPECT_TRUE(overlay->proceedButton->GetSceneObject().ActiveSelf()) << "the clip offers its own way on";
}

TEST_F(TrainingTest, ListsThatDifferPairByIdAndAnEmptyRunGoesStraightToTheReport) {
    // The second robot left the squad, a fourth came: pairs by id, the odd ones gain nothing.
    Json uneven = Reply({{"players_before", {Robot(1, 40, Sums(1, 1, 1)), Robot(2, 50, Sums(1, 1, 1))}},
                         {"players_after", {Robot(4, 70, Sums(1, 1, 1)), Robot(1, 43, Sums(1, 1, 1))}}});
    auto* overlay = NewOverlay(uneven);
    world.Step();
    overlay->DataNumberExtractor();
    ASSERT_EQ(overlay->dataSquad.size(), 2u);
    // Robot 1 gains 43 - 40 = 3 and robot 4, with no entry before, gains 0. Pairing by position
    // would give (70 - 40) + (43 - 50) = 23.
    EXPECT_NEAR(overlay->totalTiNumber, 3, 1e-4);
    world.Advance(2.1);
    ASSERT_TRUE(RecordingCard::data && RecordingCard::data->TrainingDriblleDataAfter);
    // Robot 1 stands first in the list before but second in the list after, so a lookup by
    // position would have put robot 4 on the card.
    EXPECT_EQ(RecordingCard::data->TrainingDriblleDataAfter->id, 1);
    GameCardManager::Hide();
    overlay->GetSceneObject().Destroy();
    world.Step();

    // The first half of the test loaded a card, so the count has to start again for the check that
    // an empty run loads none.
    RecordingCard::loads = 0;
    auto* empty = NewOverlay(Reply({{"players_before", Json::array()}, {"players_after", Json::array()}}));
    world.Step();
    empty->DataNumberExtractor();
    world.ExpectLog("the run trained no players", platform::LogLevel::Warning);
    // Well past the 2 s at which a card would appear, so a count of 0 means that none is coming.
    world.Advance(3);
    EXPECT_EQ(RecordingCard::loads, 0);
    EXPECT_EQ(ShownPage(), PageState::TRAINING_REPORT);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(TrainingTest, ProceedOpensTheAnimatedReportAndAFailedOrRefusedCallOpensItWithoutData) {
    enum class GetAnswer { Reply, TransportFailure, Refused };
    for (auto answer : {GetAnswer::Reply, GetAnswer::TransportFailure, GetAnswer::Refused}) {
        const int c = static_cast<int>(answer);
        http->ClearRequests();
        // Also set in the transport failure round, where Fail() then replaces it; in the refused
        // round it in turn replaces the failing route.
        Answer(kGet, answer == GetAnswer::Refused ? Json{{"data", nullptr}, {"error", "training_not_found"}}
                                                  : Reply({{"can_train", false}, {"seconds", 600}}));
        if (answer == GetAnswer::TransportFailure)
            Fail(kGet);
        auto* overlay = NewOverlay(RunReply());
        world.Step();
        overlay->Proceed();
        // A failed call needs longer to come back to the overlay than one that is answered.
        world.Advance(answer == GetAnswer::TransportFailure ? 10 : 1);
        EXPECT_EQ(ShownPage(), PageState::TRAINING_REPORT) << c;
        EXPECT_EQ(Overlay(), nullptr) << c;
        const auto options = pages->GetPageOptions();
        EXPECT_TRUE(options->GetBool(StatOverlayScript::ANIMATE_OPTION)) << c;
        // The animation is asked for in all three rounds, but page data goes along just with a
        // usable reply. The report must therefore manage without it.
        EXPECT_EQ(options->Data().has_value(), answer == GetAnswer::Reply) << c;
        EXPECT_TRUE(pages->History().empty()) << c;
        auto* report = ShownSlide<TrainingReport_Slide>();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->showTeamImprovementEffects);
        world.ClearLogs();
    }
}

TEST_F(TrainingTest, TheFiguresFlashAndBurstPlayOutAndEnd) {
    // The card's figure: transparent at the start, its sparks 1.2 s later.
    auto* flexObject = platform::Resources::Instantiate(TrainingFlex::PREFAB, pageHolder);
    auto* flex = flexObject->GetComponent<TrainingFlex>();
    // Counted before the start, so the later difference is the sparks alone, one for each
    // experience sprite.
    const auto children = flexObject->ChildCount();
    flex->StartFlex();
    EXPECT_EQ(flex->personCanvas->Alpha(), 0);
    world.Advance(1.3);
    EXPECT_GT(flex->personCanvas->Alpha(), 0.9f);
    EXPECT_EQ(flexObject->ChildCount(), children + flex->experienceSprites.size());

    // The single player's figure hides, and so goes, once its sparks have flown.
    auto* playerObject = SceneObject::Create("FlexPlayer", pageHolder);
    playerObject->AddComponent<platform::RectTransform>();
    auto* player = playerObject->AddComponent<TrainingFlexPlayer>();
    // Two end positions give two skill sparks; with the three fixed ones that makes the 5 children
    // expected below.
    player->endPositionsForSkills = {{10, 10, 0}, {20, 20, 0}};
    // The figure destroys itself at the end, which leaves `player` and `playerObject` dangling.
    // This handle is what can still be asked afterwards.
    const auto alive = playerObject->WeakThis();
    player->StartFlex(true);
    world.Advance(2.6);
    EXPECT_EQ(playerObject->ChildCount(), 5u) << "three sparks and one a skill";
    world.Advance(2.5);
    EXPECT_FALSE(alive);

    // The flash ends transparent and hidden.
    auto* flashHolder = SceneObject::Create("Flash", pageHolder);
    // Inactive until its fields are set: the flash has no start call and plays on activation, so
    // it must find `whiteFlash` in place by then.
    flashHolder->SetActive(false);
    auto* flash = flashHolder->AddComponent<ParticleExplosionsScript>();
    flash->whiteFlash = SceneObject::Create("whiteFlash", flashHolder);
    flash->whiteFlash->AddComponent<platform::RectTransform>();
    auto* flashGroup = flash->whiteFlash->AddComponent<platform::FadeGroup>();
    flashHolder->SetActive(true);
    world.Advance(0.5);
    EXPECT_FALSE(flash->whiteFlash->ActiveSelf());
    EXPECT_EQ(flashGroup->Alpha(), 0);

    // The burst's pieces fly out; pulled back, the last two stay out.
    auto* burstHolder = SceneObject::Create("Burst", pageHolder);
    burstHolder->SetActive(false);
    auto* burst = burstHolder->AddComponent<ParticleSystemScript>();
    burst->theSystem = burstHolder;
    burstHolder->AddComponent<platform::FadeGroup>();
    // Fills the whole array before activation, because the burst moves its pieces as soon as the
    // holder becomes active.
    for (std::size_t i = 0; i < burst->particles.size(); ++i)
        burst->particles[i] = SceneObject::Create("particle" + std::to_string(i + 1), burstHolder);
    burstHolder->SetActive(true);
    world.Advance(0.2);
    EXPECT_EQ(burst->particles[0]->GetTransform().LocalPosition().y, -100);
    EXPECT_EQ(burst->particles[9]->GetTransform().LocalPosition().x, -40);
    burst->RetractParticles();
    world.Advance(0.3);
    EXPECT_EQ(burst->particles[0]->GetTransform().LocalPosition().y, 0);
    // Index 9 is one of the two pieces that do not return, so it keeps the x of -40 it had
    // reached, while index 0 goes back to 0.
    EXPECT_EQ(burst->particles[9]->GetTransform().LocalPosition().x, -40);
    EXPECT_EQ(burstHolder->GetComponent<platform::FadeGroup>()->Alpha(), 0);
}

// Opens the report directly instead of playing up to it, and adds helpers to look into its rows.
class TrainingReportTest : public TrainingTest {
protected:
    TrainingReport_Slide* OpenReport(PageOptionsPtr options = PageOptions::GetInstance()) {
        Open(PageState::TRAINING_REPORT, std::move(options));
        world.Advance(0.5);
        return ShownSlide<TrainingReport_Slide>();
    }
    static TrainingReportCellView* Row(TrainingReport_Slide* slide, int index) {
        auto* list = slide->trainingReportScrollerController->listView;
        // The cast gives null if the list has no view for that index or holds another kind of
        // cell, so callers check the row before they use it.
        return dynamic_cast<TrainingReportCellView*>(list->GetCellViewAtDataIndex(index));
    }
    // A missing object counts as hidden. EXPECT_TRUE then fails cleanly on a null pointer, but
    // EXPECT_FALSE also passes for an object that was never there.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveSelf(); }
    static bool Large(PPSkillCircle* circle) {
        // A circle without a placed prefab counts as not large, so false covers both a small
        // circle and an empty one.
        auto* placed = circle->PlacedPrefab();
        return placed && placed->skillCircleLogic && placed->skillCircleLogic->largeFrame &&
               placed->skillCircleLogic->largeFrame->ActiveSelf();
    }
};

TEST_F(TrainingReportTest, RowsGoByGainWithBadgesCirclesAndTheGainsTheServerNames) {
    Json reply = RunReply();
    // The server's own figure for robot 1's attack replaces the difference of the sums.
    reply["data"]["gains"] = {{"1", {{"skill_sum_increases", {{"a", 4}, {"m", 2}, {"d", 0}, {"g", 0}}}}},
                              {"3", nullptr}};
    // Robot 1's sums alone would give 21 - 20 = 1 attack, so the 4 expected below can come from
    // the server's entry alone. Robot 3's entry is null and robot 2 has none; both fall back to
    // the sums, for instance 62 - 60 = 2 for the keeper.
    Answer(kReport, reply);
    Answer(kGet, Reply({{"can_train", false}, {"seconds", 600}}));
    auto* slide = OpenReport();
    ASSERT_NE(slide, nullptr);
    const auto& rows = slide->trainingReportScrollerController->listOfCellData;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].player->id, 2);
    EXPECT_EQ(rows[1].player->id, 3) << "keepers mixed in by gain";
    EXPECT_EQ(rows[2].player->id, 1);
    EXPECT_EQ(rows[2].attackSkillGain, 4);
    EXPECT_EQ(rows[1].keeperSkillGain, 2);
    EXPECT_TRUE(slide->hasNonKeepers);
    EXPECT_FALSE(Shown(slide->errorLabel));
    // The replaced attack figure does not touch the total, which adds up the AI gains.
    EXPECT_EQ(platform::RichText::Plain(slide->totalTeamImprovementLabel->GetText()), "+12.0 AI");

    // Robot 2, an attacker: +3 attack and +1 defence, no midfield badge; attack drawn large on the right.
    auto* attacker = Row(slide, 0);
    // Robot 2's sums afterwards are 33, 20 and 11, so attack is the highest and gets the large
    // circle. Midfield stayed at 20 and so has no badge.
    ASSERT_NE(attacker, nullptr);
    EXPECT_EQ(attacker->playerGain->GetText(), "+6.5 AI");
    EXPECT_TRUE(Shown(attacker->attStatGain));
    EXPECT_EQ(attacker->attStatGainText->GetText(), "+3");
    EXPECT_TRUE(Shown(attacker->defenseStatGain));
    EXPECT_EQ(attacker->defenseStatGainText->GetText(), "+1");
    EXPECT_FALSE(Shown(attacker->midStatGain));
    EXPECT_FALSE(Shown(attacker->gkStatGain));
    EXPECT_TRUE(Large(attacker->rightCircle));
    EXPECT_FALSE(Large(attacker->leftCircle));
    EXPECT_FALSE(Large(attacker->middleCircle));
    // The keeper: the middle circle alone, large, and the goalkeeping badge alone.
    auto* keeper = Row(slide, 1);
    ASSERT_NE(keeper, nullptr);
    EXPECT_FALSE(Shown(&keeper->leftCircle->GetSceneObject()));
    EXPECT_FALSE(Shown(&keeper->rightCircle->GetSceneObject()));
    EXPECT_TRUE(Large(keeper->middleCircle));
    EXPECT_TRUE(Shown(keeper->gkStatGain));
    EXPECT_EQ(keeper->gkStatGainText->GetText(), "+2");
    EXPECT_FALSE(Shown(keeper->attStatGain));
    // Robot 1, a defender: defence large on the left.
    auto* defender = Row(slide, 2);
    ASSERT_NE(defender, nullptr);
    // Size follows the skill, not the gain: defence is the highest of 21, 32 and 40 although it
    // did not rise.
    EXPECT_TRUE(Large(defender->leftCircle));
    EXPECT_FALSE(Large(defender->middleCircle));
}

TEST_F(TrainingReportTest, NoPlayersShowTheErrorLabelAndAMissingListBeforeGainsNothing) {
    // Without a list before, the robot must gain 0 and not its whole 40.
    Answer(kReport, Reply({{"players_after", {Robot(1, 40, Sums(1, 2, 3))}}}));
    auto* slide = OpenReport();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->trainingReportScrollerController->listOfCellData.size(), 1u);
    EXPECT_EQ(slide->trainingReportScrollerController->listOfCellData[0].aiGain, 0);
    EXPECT_FALSE(Shown(Row(slide, 0)->midStatGain)) << "a gain of 0 shows no badge";

    // An accepted reply with no players also counts as nothing to show, so the label does not
    // depend on an error.
    Answer(kReport, Reply({{"players_before", Json::array()}, {"players_after", Json::array()}}));
    slide = OpenReport();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(Shown(slide->errorLabel));
}

TEST_F(TrainingReportTest, TheCountdownShowsHoursMinutesAndSecondsThenTheStartButton) {
    struct Case {
        int seconds;
        const char* shown;
    };
    // Half a second has passed when the text is first read.
    for (const Case c : {Case{3727, "1:02:05"}, Case{547, "9:05"}, Case{9, "0:07"}}) {
        // OpenReport() advances 1.5 s in all. 3727 - 1.5 = 3725.5 shows as 1:02:05, 545.5 as 9:05
        // and 7.5 as 0:07: the hours appear just when there are any, and the fraction is dropped.
        Answer(kGet, Reply({{"can_train", false}, {"seconds", c.seconds}}));
        auto* slide = OpenReport();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->timeLeftText->GetText(), c.shown) << c.seconds;
        EXPECT_FALSE(slide->buttonStartDailyTraining->GetSceneObject().ActiveSelf());
    }
    auto* slide = ShownSlide<TrainingReport_Slide>();
    // The last case started at 9 s; with the 1.5 s already gone, 8 more take it past zero.
    world.Advance(8);
    EXPECT_FALSE(slide->timerHasBeenSet);
    EXPECT_FALSE(Shown(slide->timerObject));
    ASSERT_TRUE(slide->buttonStartDailyTraining->GetSceneObject().ActiveSelf());
    // The start button leads through the routing page, which would come straight back to the
    // report if kGet still answered with a countdown.
    Answer(kGet, Due());
    Click(slide->buttonStartDailyTraining);
    world.Advance(1.5);
    EXPECT_NE(ShownSlide<DoubleDribbleUI>(), nullptr) << "back through the routing page";
}

TEST_F(TrainingReportTest, PageDataWithSecondsSparesTheCallAndLostFocusIsCaughtUp) {
    http->ClearRequests();
    auto options = PageOptions::GetInstance();
    options->SetData(Reply({{"can_train", false}, {"seconds", 1200}}));
    auto* slide = OpenReport(options);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(http->RequestsTo(kGet).empty());
    // Page data spares the countdown call alone; the rows still come from the report call.
    EXPECT_EQ(http->RequestsTo(kReport).size(), 1u);
    EXPECT_FALSE(slide->showTeamImprovementEffects);
    EXPECT_FLOAT_EQ(slide->totalTeamImprovementHolder->Alpha(), 1) << "shown at once without \"animate\"";
    const float before = slide->timeLeftBeforeTraining;
    world.Engine().SendApplicationFocus(false);
    // Moves the clock without running frames, as when the application is in the background. The
    // countdown can learn of these 600 s just by comparing times when focus returns.
    world.Clock().Advance(600);
    world.Engine().SendApplicationFocus(true);
    world.Step();
    // The tolerance of 1 s leaves room for the frame run by Step().
    EXPECT_NEAR(slide->timeLeftBeforeTraining, before - 600, 1);
    EXPECT_EQ(slide->timeLeftText->GetText(),
              DateAndTimeHelper::SecondsToHours(static_cast<std::int64_t>(slide->timeLeftBeforeTraining)));
}

TEST_F(TrainingReportTest, TheFirstVisitRunsThreeStaffMessagesOnce) {
    // Undoes the fixture's marking, which otherwise keeps the staff messages out of the way.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT);
    auto* slide = OpenReport();
    ASSERT_NE(slide, nullptr);
    auto* staff = FeedbackModal::Instance();
    const char* messages[] = {"Staff/Staff_modals/quor_training1", "Staff/Staff_modals/quor_training2",
                              "Staff/Staff_modals/quor_training3"};
    for (const char* message : messages) {
        world.Advance(1);
        ASSERT_TRUE(staff->ModalIsVisible()) << message;
        EXPECT_EQ(platform::RichText::Plain(staff->labelStaffText->GetText()), LocalizeHelper::Get(message));
        // The next message waits for this one to be hidden, so the loop has to close each before
        // it looks for the following one.
        staff->Hide();
        world.Advance(1);
    }
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT));
    EXPECT_FALSE(staff->ModalIsVisible());
    OpenReport();
    world.Advance(1);
    EXPECT_FALSE(staff->ModalIsVisible()) << "the second visit shows none";
}

} // namespace
} // namespace Quorvela::testing_overlays
