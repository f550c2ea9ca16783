/*
 * Opens the manager hub page against a fake HTTP client and checks what a player would see and
 * which calls were sent, from season evaluation and gifts to quests, fixtures, countdowns and the
 * investor tutorial. A test routes its replies first, then opens the page through OpenHub, because
 * the hub asks for its data while opening. It then advances the simulated world so that replies,
 * timers and animations can run. Reward modals are replaced by a subclass that records its calls
 * as strings. That record and the session and tutorial flags are static or singleton state, so
 * set-up and loops over cases set them again.
 */
#include "tests/home/CanisterViewExpect.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "club/FixtureCellView.h"
#include "competitions/modals/SeasonEvaluation_Modal.h"
#include "home/hub/DailyQuest.h"
#include "home/hub/InvestorTutorialView.h"
#include "home/hub/LoginGiftRules.h"
#include "home/hub/ManagerHubFixtureScrollerController.h"
#include "home/hub/ManagerHub_Page.h"
#include "home/hub/ManagerHub_Slide.h"
#include "shop/rewards/CanisterTemplate.h"
#include "tests/ui/effects/ArrowAim.h"
#include "ui/confirm/RewardModal.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/topbar/TopBar.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "platform/text/RichText.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "model/Club.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kHub[] = "/api/v1/club/get-manager-hub";
constexpr char kEngage[] = "/api/v1/delta-dna/request-engagement";
constexpr char kEvaluation[] = "/api/v1/club/claim-season-evaluation";
constexpr char kGifts[] = "/api/v1/club/claim-gifts";
constexpr char kClaimQuest[] = "/api/v1/club/claim-quest";
constexpr char kDeleteQuest[] = "/api/v1/club/delete-quest";
constexpr char kRookie[] = "/api/v1/club/get-rookie-quests";
constexpr char kInvestor[] = "/api/v1/tutorial/claim-investor-gift";

// The tournament_status member is needed even with empty contents, because the evaluation modal
// stays unshown without it. The 9 credits differ from the 5 in the gift reply, so a recorded
// reward tells which claim it came from.
const char kEvaluationReply[] =
    R"({"data":{"season_evaluation":{"tournament_status":{"league":{},"cup":{},"cl":{}},"rewards":[{"credits":9}]}},"error":null})";

// A reward modal that records what it was handed.
class HubRewardModal : public RewardModal {
public:
    // Static because the modal is created from its registered template, so a test has no instance
    // to ask. Loops over cases clear it themselves, since SetUp runs only once per test.
    static inline std::vector<std::string> shown;
    // Writes the rewards, the chest count and the rarity as a number, in that order: one reward of
    // 5 credits with 3 chests and rarity 4 becomes 'rewards [{"credits":5}] 3 4'.
    void SpawnMultipleRewards(const Json& rewards, int chests, RarityConfig::Rarity rarity) override {
        shown.push_back("rewards " + rewards.dump() + " " + std::to_string(chests) + " " +
                        std::to_string(static_cast<int>(rarity)));
    }
    // Only the number of entries is recorded, not their contents.
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& dnaList) override {
        shown.push_back("dna " + std::to_string(dnaList.size()));
    }
    // The last JSON argument is left out of the record, so a test cannot tell from it what was
    // passed there.
    void SpawnGift(int amount, RarityConfig::Rarity rarity, const Json& data, const Json&) override {
        shown.push_back("gift " + std::to_string(amount) + " " + std::to_string(static_cast<int>(rarity)) +
                        " " + data.dump());
    }
    // A false flag still adds an entry, an empty string, so the call shows up in the size of the
    // record either way.
    void PrepareStaffModalPopAfterInvestorFlow(bool flag) override {
        shown.push_back(flag ? "president" : "");
    }
};

// The reward is pasted in as raw text and must itself be valid JSON. Progress stays at 2 of 5 even
// for a claimable quest, so it is the claimable flag, not the amounts, that makes the claim button
// appear.
Json Quest(int id, bool claimable, const char* reward = R"({"credits":25})") {
    return Json::parse(R"({"id":)" + std::to_string(id) +
                       R"(,"type":"win_matches","text_key":"Game/Quests/win","reward":)" + reward +
                       R"(,"current_amount":2,"goal":5,"claimable":)" + (claimable ? "true" : "false") + "}");
}

// The client's layers with the hub page, the season evaluation and a recording reward modal, a signed-in
// club and a game server behind a fake HTTP client that answers the hub's calls.
class ManagerHubTest : public OverlayScene {
protected:
    // The base set-up runs first because the steps after it use the layers it builds. Templates,
    // page and default routes must all be in place before a test calls OpenHub. A test that needs
    // another reply routes it again for the same path.
    void SetUp() override {
        OverlayScene::SetUp();
        HubRewardModal::shown.clear();
        UseFakeGameServer(http);
        // The hub asks for an engagement before its own data, so each visit that loads data needs
        // this answer.
        http->Route(platform::HttpMethod::Post, kEngage, Ok(R"({"data":{},"error":null})"));
        WidgetTemplates::RegisterAll();
        ManagerHub_Page::RegisterTemplate();
        CanisterTemplate::Register();
        // Registers the recording subclass under the reward modal's resource name, so code that
        // opens that modal gets the recorder. The modal type is set by hand because tests identify
        // the open modal by it.
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<HubRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        ServePage(PageState::MANAGER_HUB, ManagerHub_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The starting state has no return reward waiting and the login-reward value set to true.
        // Tests of the welcome-back flow or of the running gift timer change these before they
        // open the page.
        session.hasReturnReward = false;
        session.SetLoginRewardShowValue(true);
        AnswerEvaluation(kEvaluationReply);
        // The rarity of 4 is what the welcome-back case later finds as the last number of the
        // recorded reward call.
        http->Route(platform::HttpMethod::Post, kGifts,
                    Ok(R"({"data":{"rewards":[{"credits":5}],"rarity":4},"error":null})"));
    }

    static FakeHttpClient::Reply Ok(const std::string& body) {
        return FakeHttpClient::Reply::With(200, body);
    }
    // Wraps the data in the server's envelope with a null error. It affects the next request only,
    // so call it before OpenHub; calling it again between two visits gives the second visit
    // another reply.
    void AnswerHub(const Json& data) {
        http->Route(platform::HttpMethod::Post, kHub, Ok(Json{{"data", data}, {"error", nullptr}}.dump()));
    }
    void AnswerEvaluation(const std::string& body) {
        http->Route(platform::HttpMethod::Post, kEvaluation, Ok(body));
    }

    // Pass a short time such as 0.1 when the first second of a countdown matters. The returned
    // pointer is good for this visit only: a reload destroys the slide, so tests that run across
    // one hold a weak handle instead.
    ManagerHub_Slide* OpenHub(double seconds = 1) {
        pages->ShowPage(PageState::MANAGER_HUB, false);
        world.Advance(seconds);
        return Hub();
    }
    ManagerHub_Slide* Hub() const { return ShownSlide<ManagerHub_Slide>(); }
    // Keeps the order in which the requests were sent, so positions in the result can be compared
    // to tell which call came first.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : http->Requests())
            if (request.path.rfind("/api/v1/", 0) == 0 && request.path != kEngage + std::string("x"))
                paths.push_back(request.path);
        return paths;
    }
    std::size_t Calls(const char* path) const { return http->RequestsTo(path).size(); }
    // Gives null both when no modal is open and when the open one is of another type, for example
    // the reward modal lying where the evaluation is expected later.
    SeasonEvaluation_Modal* Evaluation() const {
        return dynamic_cast<SeasonEvaluation_Modal*>(modals->CurrentModal());
    }
    // Waits before pressing confirm, then runs one more second, so that what the closing sets off,
    // such as the welcome-back claim and its reply, has happened by the time this returns.
    void CloseStaffMessage() {
        world.Advance(3);
        Click(feedback->buttonStaffConfirm);
        world.Advance(1);
    }

    // Created with the fixture object, so it already exists when SetUp hands it to the game
    // server.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ManagerHubTest, EngagementIsAskedBeforeTheHubCall) {
    AnswerHub(Json::object());
    auto* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    const auto paths = Paths();
    const auto engage = std::find(paths.begin(), paths.end(), kEngage);
    const auto call = std::find(paths.begin(), paths.end(), kHub);
    // Both searches must succeed before the order is compared, since an end iterator would make
    // the comparison below meaningless.
    ASSERT_NE(engage, paths.end());
    ASSERT_NE(call, paths.end());
    EXPECT_LT(engage, call);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kEngage)[0].request, "decision_point"), "manager_hub");
    // The empty reply carries no season_evaluation_claim, and without it the hub does not claim an
    // evaluation.
    EXPECT_EQ(Calls(kEvaluation), 0u);
    EXPECT_EQ(hub->GetSlideName(), LocalizeHelper::Get("Game/Overview"));
}

// The first three flags shape the reply and the session before the visit, and the last three are
// the outcomes expected from them.
struct ArrivalCase {
    const char* name;
    bool gift;
    bool welcomeBack;
    bool emptyGifts;
    // Seen once the claim reply is in.
    bool evaluationAtOnce;
    bool afterHideAction;
    bool giftPanel;
};

TEST_F(ManagerHubTest, ArrivalOrderOfEvaluationGiftAndWelcomeBack) {
    // A gift beside an evaluation is remembered by the hub, but its panel stays hidden, so the
    // first row expects no gift panel. An empty gifts object counts as no gift, so the last row
    // behaves like the evaluation alone.
    const std::vector<ArrivalCase> cases = {
        {"evaluation with gift", true, false, false, true, true, false},
        {"evaluation with welcome-back", false, true, false, false, false, false},
        {"evaluation alone", false, false, false, true, false, false},
        {"evaluation with empty gifts", false, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one client and one scene, so earlier requests are dropped to let the
        // counts below speak for this case only.
        http->ClearRequests();
        HubRewardModal::shown.clear();
        Json data = {{"season_evaluation_claim", true}};
        if (c.gift)
            data["gifts"] = {{"type", "day2"}, {"countdown", 100}, {"days", 2}};
        if (c.emptyGifts)
            data["gifts"] = Json::object();
        DataManager::Instance().hasReturnReward = c.welcomeBack;
        if (c.welcomeBack)
            DataManager::Instance().SetReturnReward("welcome_back");
        AnswerHub(data);
        auto* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        // The evaluation is claimed at once in all four cases. With a welcome-back reward only its
        // display is put off, not the request.
        EXPECT_EQ(Calls(kEvaluation), 1u);
        EXPECT_EQ(hub->rewardTimerObj->ActiveSelf(), c.giftPanel);
        EXPECT_EQ(hub->hasGiftData, c.gift);
        // The welcome-back message first, or the secretary's welcome over the evaluation.
        EXPECT_EQ(feedback->ModalIsVisible(), c.welcomeBack || c.evaluationAtOnce);
        if (c.evaluationAtOnce) {
            ASSERT_NE(Evaluation(), nullptr);
            EXPECT_EQ(feedback->labelStaffText->PlainText(),
                      LocalizeHelper::Get("Staff/Staff_modals/Welcome to the new season, boss"));
            // The evaluation gets an action to run after it closes only when a gift came with it.
            EXPECT_EQ(static_cast<bool>(Evaluation()->OnAfterHideThis), c.afterHideAction);
        } else {
            EXPECT_EQ(Evaluation(), nullptr);
        }
        // The steps run in a fixed chain: the secretary's message closes, the gift claim goes out,
        // its rewards open in the reward modal, and only the closing of that modal brings up the
        // evaluation fetched at the start.
        if (c.welcomeBack) {
            EXPECT_EQ(Calls(kGifts), 0u) << "the claim waits for the secretary's message";
            CloseStaffMessage();
            ASSERT_EQ(Calls(kGifts), 1u);
            EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kGifts)[0].request, "type"), "welcome_back");
            ASSERT_EQ(HubRewardModal::shown.size(), 1u);
            // The credits and the rarity of 4 come from the claim reply, while the 3 chests are
            // chosen by the client, as the reply names no chest count.
            EXPECT_EQ(HubRewardModal::shown[0], R"(rewards [{"credits":5}] 3 4)");
            EXPECT_EQ(Evaluation(), nullptr);
            modals->Hide();
            world.Advance(1);
            ASSERT_NE(Evaluation(), nullptr) << "the evaluation follows the reward modal";
            modals->ForceHide();
            world.Advance(1);
            EXPECT_EQ(Evaluation(), nullptr) << "and only once";
        }
        // The next case opens the page in the same scene, so a modal or staff message left over
        // here would be mistaken for one of its own.
        modals->ForceHide();
        if (feedback->ModalIsVisible())
            CloseStaffMessage();
        world.Advance(0.5);
    }
}

// The claim reply is a success but lacks tournament_status, so no modal opens. The hub's flag for
// the evaluation stays set all the same.
TEST_F(ManagerHubTest, AnEvaluationWithoutTournamentStatusStaysUnshown) {
    AnswerEvaluation(R"({"data":{"season_evaluation":{"board_comment":3}},"error":null})");
    AnswerHub({{"season_evaluation_claim", true}});
    auto* hub = OpenHub();
    EXPECT_EQ(Evaluation(), nullptr);
    EXPECT_TRUE(hub->showSeasonEvalModal);
}

// Claiming in the evaluation modal replaces it with the reward modal, filled from the evaluation
// reply. The two cases differ in whether an action is left to run when that reward modal closes.
TEST_F(ManagerHubTest, TheEvaluationClaimShowsItsRewardsAndTheGiftVariantClearsTheHideAction) {
    struct Case {
        const char* name;
        Json hub;
        bool clears;
    };
    for (const auto& c : std::vector<Case>{
             {"gift",
              {{"season_evaluation_claim", true}, {"gifts", {{"type", "day3"}, {"countdown", 50}}}},
              true},
             {"no gift", {{"season_evaluation_claim", true}}, false}}) {
        SCOPED_TRACE(c.name);
        HubRewardModal::shown.clear();
        AnswerHub(c.hub);
        OpenHub();
        ASSERT_NE(Evaluation(), nullptr);
        Evaluation()->Claim();
        world.Advance(1);
        ASSERT_EQ(HubRewardModal::shown.size(), 1u);
        // The 9 credits come from the evaluation reply. This path passes 0 chests and rarity 1,
        // unlike the welcome-back claim with its 3 chests.
        EXPECT_EQ(HubRewardModal::shown[0], R"(rewards [{"credits":9}] 0 1)");
        ASSERT_NE(modals->CurrentModal(), nullptr);
        EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::REWARD_CHESTS);
        // The claim hands the evaluation's after-hide action to the reward modal's close.
        auto installed = modals->OnHide;
        EXPECT_EQ(static_cast<bool>(installed), c.clears);
        if (installed) {
            // Puts a failing action in place and then runs the installed one by hand. If the
            // installed action clears OnHide, as it must, the failing one is gone and cannot run.
            // Calling the copy also keeps the function alive while OnHide is being changed.
            modals->OnHide = [] { ADD_FAILURE() << "a hide action the gift variant should have cleared"; };
            installed();
            EXPECT_FALSE(modals->OnHide) << "the gift variant leaves nothing to run on close";
            // Put back so that the real Hide below goes through the same action the client
            // installed.
            modals->OnHide = installed;
        }
        modals->Hide();
        world.Advance(1);
        EXPECT_EQ(modals->CurrentModal(), nullptr);
        EXPECT_FALSE(modals->OnHide);
        modals->ForceHide();
        if (feedback->ModalIsVisible())
            CloseStaffMessage();
        world.Advance(0.5);
    }
}

// The hub fills up to three places with empty tiles, so tiles is the larger of 3 and quests, and
// empties is the difference: 2 quests give 3 tiles and 1 empty, while 4 quests give 4 tiles and
// none.
struct QuestCountCase {
    int quests;
    int tiles;
    int empties;
};

TEST_F(ManagerHubTest, AtLeastThreePlacesWithOneCountdownSlot) {
    for (const auto& c : std::vector<QuestCountCase>{{0, 3, 3}, {2, 3, 1}, {4, 4, 0}}) {
        SCOPED_TRACE(c.quests);
        Json quests = Json::array();
        for (int i = 0; i < c.quests; ++i)
            quests.push_back(Quest(i + 1, false));
        AnswerHub({{"quests", quests}, {"to_next_quest", 3600}});
        auto* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(static_cast<int>(hub->dailyObjects.size()), c.tiles);
        EXPECT_EQ(hub->currentDailyQuestAmount, c.quests);
        const int empties = static_cast<int>(std::count_if(hub->dailyObjects.begin(), hub->dailyObjects.end(),
                                                           [](DailyQuest* t) { return t->emptyQuest; }));
        EXPECT_EQ(empties, c.empties);
        const int countdowns =
            static_cast<int>(std::count_if(hub->dailyObjects.begin(), hub->dailyObjects.end(),
                                           [](DailyQuest* t) { return t->IsCountdownSlot(); }));
        // However many places are empty, one alone carries the countdown. With 0 quests there are
        // three empty tiles but still a single countdown, and a full list has none.
        EXPECT_EQ(countdowns, c.empties > 0 ? 1 : 0);
        if (c.empties > 0) {
            auto* slot = *std::find_if(hub->dailyObjects.begin(), hub->dailyObjects.end(),
                                       [](DailyQuest* t) { return t->IsCountdownSlot(); });
            // Counted down from the reply, the first time at once.
            world.Advance(1);
            EXPECT_EQ(slot->timeToNextQuestValue, 3599);
            // The placeholder is replaced only if the localized text has one, so the check does
            // not depend on the wording. "[countdown]" is 11 characters long, and 3599 seconds
            // read as 59:59.
            std::string expected = LocalizeHelper::Get("Game/Quests/Nextquest_ unlocksin");
            if (auto at = expected.find("[countdown]"); at != std::string::npos)
                expected.replace(at, 11, "59:59");
            EXPECT_EQ(slot->nextQuestAvailableLabel->GetText(), expected);
        }
    }
}

// The broken quest neither counts nor takes a tile. The good one remains, and two empty tiles fill
// the row up to three.
TEST_F(ManagerHubTest, AQuestMissingARequiredKeyIsSkippedAndLogged) {
    Json broken = Quest(7, false);
    broken.erase("goal");
    AnswerHub({{"quests", Json::array({broken, Quest(8, false)})}});
    auto* hub = OpenHub();
    EXPECT_EQ(hub->currentDailyQuestAmount, 1);
    EXPECT_EQ(hub->dailyObjects.size(), 3u);
    EXPECT_TRUE(world.Logged("a quest was skipped", platform::LogLevel::Warning));
}

TEST_F(ManagerHubTest, AReplyOfThousandsOfQuestsMakesNoMoreTilesThanTheHubShows) {
    world.ExpectLog("entries; the first", platform::LogLevel::Warning);
    Json quests = Json::array();
    // The ids repeat from 1 to 8, so the first 20 entries hold each id at least twice. Twenty
    // tiles therefore also show that quests with equal ids are not merged.
    for (int i = 0; i < 5000; ++i)
        quests.push_back(Quest(1 + i % 8, false));
    AnswerHub({{"quests", quests}});
    auto* hub = OpenHub();
    EXPECT_EQ(hub->currentDailyQuestAmount, ManagerHub_Slide::kMostQuestTiles);
    EXPECT_EQ(hub->dailyObjects.size(), static_cast<std::size_t>(ManagerHub_Slide::kMostQuestTiles));
    EXPECT_TRUE(world.Logged("manager hub: \"quests\" holds 5000 entries; the first 20 are kept",
                             platform::LogLevel::Warning));
    // The saved reply is cut as well as the tiles, so the large list does not stay in memory for
    // the length of the visit.
    EXPECT_EQ(JsonRead::Member(hub->savedData.at("data"), "quests")->size(),
              static_cast<std::size_t>(ManagerHub_Slide::kMostQuestTiles))
        << "the hub keeps no more of the list than it shows";
}

// Two quests start with one empty countdown tile as the third. Claiming the first removes its
// tile, moves the other two up and adds a new empty tile at the end, so index 2 afterwards is the
// new one.
TEST_F(ManagerHubTest, ClaimingLeavesAnEmptySlotAndATapDuringTheLeavingDoesNothing) {
    // The claim's credits fly as an effect the client does not build yet.
    world.ExpectLog("no template at \"Effects/EffectCreditsParticle\"");
    http->Route(platform::HttpMethod::Post, kClaimQuest, Ok(R"({"data":{"result":{}},"error":null})"));
    AnswerHub({{"quests", Json::array({Quest(1, true), Quest(2, true)})}});
    auto* hub = OpenHub();
    ASSERT_EQ(hub->dailyObjects.size(), 3u);
    auto* first = hub->dailyObjects[0];
    auto* second = hub->dailyObjects[1];
    EXPECT_TRUE(first->claimBtn->GetSceneObject().ActiveSelf());
    first->ClaimQuest(first->questID);
    // A few frames are enough for the reply to arrive and the tile to start leaving, but not for
    // it to finish. The second claim must fall inside that window.
    world.Step(3);
    EXPECT_TRUE(hub->isAnimating);
    second->ClaimQuest(second->questID);
    world.Step(3);
    EXPECT_EQ(Calls(kClaimQuest), 1u) << "ignored while another tile leaves";
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kClaimQuest)[0].request, "quest_id"), "1");
    // Long enough for the leaving tile to finish, after which the hub accepts claims again and the
    // list is back to three.
    world.Advance(1.2);
    EXPECT_FALSE(hub->isAnimating);
    ASSERT_EQ(hub->dailyObjects.size(), 3u);
    EXPECT_EQ(hub->currentDailyQuestAmount, 1);
    EXPECT_TRUE(hub->dailyObjects[2]->emptyQuest);
    EXPECT_FALSE(hub->dailyObjects[2]->IsCountdownSlot()) << "the visit's countdown slot already exists";
}

TEST_F(ManagerHubTest, AClaimReplyWithErrorChangesNothing) {
    // The HTTP status is 200, so the failure is told by the error member alone. The tile must
    // neither start leaving nor lower the quest count.
    http->Route(platform::HttpMethod::Post, kDeleteQuest, Ok(R"({"data":null,"error":"quest_not_found"})"));
    AnswerHub({{"quests", Json::array({Quest(1, false)})}});
    auto* hub = OpenHub();
    auto* tile = hub->dailyObjects[0];
    tile->DeleteQuest(tile->questID);
    world.Advance(1.5);
    EXPECT_EQ(Calls(kDeleteQuest), 1u);
    EXPECT_FALSE(tile->IsLeaving());
    EXPECT_EQ(hub->currentDailyQuestAmount, 1);
}

// The chest's rarity of 5 comes from the quest's own reward, since the claim reply holds only the
// contents. The new list is fetched after a delay rather than together with the claim.
TEST_F(ManagerHubTest, AClaimedRookieChestOpensThreeChestsAndRefreshesTheList) {
    http->Route(platform::HttpMethod::Post, kClaimQuest,
                Ok(R"({"data":{"result":{"rewards":[{"credits":3}]}},"error":null})"));
    http->Route(
        platform::HttpMethod::Post, kRookie,
        Ok(Json{{"data", {{"rookie_quests", Json::array({Quest(5, false)})}}}, {"error", nullptr}}.dump()));
    AnswerHub({{"rookie_quests", Json::array({Quest(4, true, R"({"chest":{"rarity":5}})")})}});
    auto* hub = OpenHub();
    ASSERT_EQ(hub->rookieObjects.size(), 3u);
    auto* tile = hub->rookieObjects[0];
    EXPECT_TRUE(tile->chestReward);
    EXPECT_FALSE(tile->rewardLabel->GetSceneObject().ActiveSelf());
    // The chest picture stays clear of the claim button beneath it.
    auto lowest = [](platform::Component& c) {
        // Starts far above the layout so that the first corner replaces it. World y grows upward,
        // so the picture is clear of the button when its lowest corner is at or above the button's
        // highest.
        float y = 1e9f;
        for (const auto& corner : c.GetSceneObject().GetComponent<platform::RectTransform>()->WorldCorners())
            y = std::min(y, corner.y);
        return y;
    };
    auto highest = [](platform::Component& c) {
        float y = -1e9f;
        for (const auto& corner : c.GetSceneObject().GetComponent<platform::RectTransform>()->WorldCorners())
            y = std::max(y, corner.y);
        return y;
    };
    EXPECT_GE(lowest(*tile->giftImage), highest(*tile->claimBtn));
    // When the reply has rookie quests, their panel takes the place of the daily one.
    EXPECT_TRUE(hub->rookieQuestMainObj->ActiveSelf());
    EXPECT_FALSE(hub->dailyQuestMainObj->ActiveSelf());
    tile->ClaimQuest(tile->questID);
    world.Advance(0.3);
    ASSERT_EQ(HubRewardModal::shown.size(), 1u);
    EXPECT_EQ(HubRewardModal::shown[0], R"(rewards [{"credits":3}] 3 5)");
    // The refresh is still waiting 0.3 seconds after the claim and has been sent by 0.8 seconds.
    // The new list, with quest 5, is in place by 1 second.
    EXPECT_EQ(Calls(kRookie), 0u);
    world.Advance(0.5);
    EXPECT_EQ(Calls(kRookie), 1u);
    world.Advance(0.2);
    ASSERT_EQ(hub->rookieObjects.size(), 3u);
    EXPECT_EQ(hub->rookieObjects[0]->questID, 5);
}

TEST_F(ManagerHubTest, TheNextMatchCountdownIsDecrementedBeforeItShows) {
    AnswerHub({{"next_match",
                {{"match_type", "c"},
                 {"play_info", {{"play_now", false}, {"play_before", -1}, {"play_in", 3600}}},
                 {"opponent_info", {{"name", "<b>Rust</b>"}, {"manager_name", "Ada"}}}}}});
    // Opened for a tenth of a second only, so that just the tick made at once has run: 3600
    // becomes 3599, shown as 59:59.
    auto* hub = OpenHub(0.1);
    ASSERT_NE(hub, nullptr);
    const std::string term = LocalizeHelper::Get("Matches/NextMatch/Waitingfor_HomeTeam_KickOff");
    EXPECT_EQ(hub->matchTimeCountdownValue, 3599);
    // Compares the text up to the placeholder. If the localized text has none, find gives npos,
    // and substr then yields the whole text, so the check still holds.
    EXPECT_EQ(hub->matchCountdown->GetText().rfind(term.substr(0, term.find("[countdown]")), 0), 0u);
    if (term.find("[countdown]") != std::string::npos) {
        EXPECT_NE(hub->matchCountdown->GetText().find("59:59"), std::string::npos)
            << hub->matchCountdown->GetText();
    }
    // A name from the server is escaped, so its tags appear as plain characters instead of styling
    // the label.
    EXPECT_EQ(hub->matchOpponent->GetText(), platform::RichText::Escape("<b>Rust</b>"));
    EXPECT_TRUE(hub->nextMatchCounter);
}

TEST_F(ManagerHubTest, TheHubReloadsWhenItsNextMatchCountdownEnds) {
    AnswerHub(
        {{"next_match",
          {{"match_type", "l"}, {"play_info", {{"play_now", false}, {"play_before", -1}, {"play_in", 3}}}}}});
    auto* hub = OpenHub(0.1);
    ASSERT_NE(hub, nullptr);
    // The reload destroys this slide, so the raw pointer must not be used afterwards. The weak
    // handle turns null instead and so shows the moment of the reload.
    auto visit = hub->WeakThis<ManagerHub_Slide>();
    world.Advance(1.5);
    EXPECT_NE(visit.Get(), nullptr) << "still counting";
    EXPECT_EQ(Calls(kHub), 1u);
    // The frame limit ends the loop even if the reload never comes, and the null check after it
    // then reports the failure.
    for (int frame = 0; frame < 150 && visit.Get(); ++frame)
        world.Step();
    EXPECT_EQ(visit.Get(), nullptr) << "the page reloaded";
    // Gives the new visit time to send its call. The same reply starts another countdown from 3,
    // and half a second is too short for that one to reload again.
    world.Advance(0.5);
    EXPECT_EQ(Calls(kHub), 2u);
}

TEST_F(ManagerHubTest, ALiveMatchShowsLiveAndNoSecondText) {
    // Both is_live and a play_in of 50 are given, and the live state wins: after two seconds the
    // label still reads live and no countdown runs.
    AnswerHub({{"next_match", {{"match_type", "l"}, {"play_info", {{"is_live", true}, {"play_in", 50}}}}}});
    auto* hub = OpenHub(2);
    EXPECT_EQ(hub->matchCountdown->GetText(), LocalizeHelper::Get("Matches/Live"));
    EXPECT_FALSE(hub->nextMatchCounter);
}

TEST_F(ManagerHubTest, NoMatchesAndAPendingLeagueShowTheSeasonOverTexts) {
    AnswerHub({{"matches", Json::array()}, {"league_status", "pending"}});
    auto* hub = OpenHub();
    EXPECT_TRUE(hub->noMoreMatchesSeasonLabel->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(hub->nextMatchBtn->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(hub->noMatchesObj->ActiveSelf());
    EXPECT_EQ(hub->noMatchesLabel->GetText(), LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"));
    // In this state the label is drawn at one and a half times its size, and its panel sits at its
    // parent's origin, without the button to the fixtures.
    EXPECT_EQ(hub->noMatchesLabel->GetSceneObject().GetTransform().LocalScale().x, 1.5f);
    EXPECT_FALSE(hub->goToFixturesBtn->GetSceneObject().ActiveSelf());
    EXPECT_EQ(hub->noMatchesObj->GetTransform().LocalPosition(), (platform::Vec3{0, 0, 0}));
}

// The score is 2-1 in all fixtures, and show_score decides whether a row may show it. A match that
// cannot be played has no play_info at all, so rows must cope with the missing member.
Json Fixture(std::int64_t id, bool playable, bool live, bool shown, const char* type = "l") {
    Json fixture = {{"match_id", id},
                    {"match_type_text", type},
                    {"show_score", shown},
                    {"home_score", 2},
                    {"away_score", 1},
                    {"is_live", live},
                    {"home_team_info", {{"id", 1}, {"name_medium", "Home <i>"}, {"franchise_id", 3}}},
                    {"away_team_info", {{"id", 2}, {"name_medium", "Away"}, {"franchise_id", 4}}}};
    if (playable)
        fixture["play_info"] = {{"play_now", true}};
    return fixture;
}

TEST_F(ManagerHubTest, FixtureRowsEndInShowMoreAndBlockOnlyBesideALiveMatch) {
    AnswerHub(
        {{"matches", Json::array({Fixture(11, false, false, false), Fixture(12, true, false, false)})}});
    auto* hub = OpenHub();
    auto& rows = hub->managerHubFixtureScrollerController->listOfCellData;
    // Two fixtures and the closing show-more row make three.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2].isShowMore);
    // With show_score false the row holds an X instead of the 2 sent by the server.
    EXPECT_EQ(rows[0].teamScore1, "X");
    EXPECT_FALSE(rows[1].liveMatchBlock) << "no other match is live";

    // A controller can be filled without a page. It takes the whole envelope, hence the outer data
    // member around the matches.
    ManagerHubFixtureScrollerController controller;
    controller.FillData(
        {{"data",
          {{"matches", Json::array({Fixture(1, true, false, true), Fixture(2, true, true, true),
                                    Fixture(3, false, false, true)})}}}});
    ASSERT_EQ(controller.listOfCellData.size(), 4u);
    // Match 1 can be played while match 2 is live, so it is blocked. Match 2 is the live one
    // itself, and match 3 is not playable, so neither of them is blocked.
    EXPECT_TRUE(controller.listOfCellData[0].liveMatchBlock);
    EXPECT_FALSE(controller.listOfCellData[1].liveMatchBlock);
    EXPECT_FALSE(controller.listOfCellData[2].liveMatchBlock);
    EXPECT_EQ(controller.listOfCellData[2].teamScore1 + "-" + controller.listOfCellData[2].teamScore2, "2-1");
}

// A reply of repeated fixtures and members the hub does not read: the hub lists and keeps its first
// fixtures only, logged, and keeps nothing of what it does not read.
TEST_F(ManagerHubTest, AReplyOfThousandsOfFixturesKeepsNoMoreThanTheHubLists) {
    world.ExpectLog("entries; the first", platform::LogLevel::Warning);
    Json matches = Json::array();
    for (int i = 0; i < 3000; ++i)
        matches.push_back(Fixture(i + 1, false, false, true));
    // The same large list is sent a second time under a name the hub does not read, to show that
    // such members are dropped from the saved reply instead of being kept or cut.
    AnswerHub({{"matches", matches}, {"unread_padding", matches}});
    auto* hub = OpenHub();
    constexpr std::size_t most = ManagerHubFixtureScrollerController::kMostRows;
    auto& rows = hub->managerHubFixtureScrollerController->listOfCellData;
    // The limit covers fixtures only, so the show-more row comes on top: 200 fixtures make 201
    // rows.
    ASSERT_EQ(rows.size(), most + 1);
    EXPECT_TRUE(rows.back().isShowMore);
    // Ids start at 1, so the row at index 199 must hold match 200. A wrong id here would mean that
    // other entries than the first were kept.
    EXPECT_EQ(rows[most - 1].matchId, static_cast<std::int64_t>(most)) << "the first ones, in order";
    EXPECT_TRUE(world.Logged("manager hub: \"matches\" holds 3000 entries; the first 200 are kept",
                             platform::LogLevel::Warning));
    EXPECT_EQ(JsonRead::Member(hub->savedData.at("data"), "matches")->size(), most);
    EXPECT_EQ(JsonRead::Member(hub->savedData.at("data"), "unread_padding"), nullptr);
    EXPECT_TRUE(hub->matchesObj->ActiveSelf());
}

TEST_F(ManagerHubTest, FixtureRowDrawsScoreOrWhistleAndBlockedRowsIgnoreTaps) {
    auto* view = FixtureCellView::Create(root);
    FixtureCellData data;
    data.clubName1 = "<b>Home</b>";
    data.matchId = 44;
    // The same view is given new data three times, as a row reused by a scroller would be, so each
    // call has to set again the icons and colours left by the one before.
    view->SetData(data);
    EXPECT_EQ(view->middleLabel->GetText(), "X-X");
    EXPECT_FALSE(view->whistleIcon->ActiveSelf());
    EXPECT_EQ(view->homeName->GetText(), platform::RichText::Escape("<b>Home</b>"));
    data.matchReadyToBePlayed = true;
    data.liveMatchBlock = true;
    view->SetData(data);
    EXPECT_TRUE(view->whistleIcon->ActiveSelf());
    EXPECT_EQ(view->middleSection->GetColor(), MainButtonDefinitions::colorGreyUndecided);
    // A blocked row still receives the press but must not change the page. The two frames give a
    // wrong page change the time to show.
    view->ButtonPress();
    world.Step(2);
    EXPECT_NE(ShownPage(), PageState::MATCHES_REDIRECT);
    // The match is still marked as ready to be played, so this also shows that the live look, with
    // the eye icon and red, goes before the playable one.
    data.matchIsLive = true;
    data.liveMatchBlock = false;
    view->SetData(data);
    EXPECT_TRUE(view->eyeIcon->ActiveSelf());
    EXPECT_EQ(view->middleSection->GetColor(), MainButtonDefinitions::colorRed);
}

TEST_F(ManagerHubTest, AGiftCountdownOfThreeSecondsReloadsIntoTheLoginReward) {
    DataManager::Instance().SetLoginRewardShowValue(false);
    AnswerHub({{"gifts", {{"type", "day2"}, {"countdown", 3}, {"days", 2}}}});
    auto* hub = OpenHub(0.1);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->rewardTimerObj->ActiveSelf());
    // The labels seen while this visit lasts, the last one as the reload at zero ends it.
    auto visit = hub->WeakThis<ManagerHub_Slide>();
    // Holds each label once, in the order seen. The same text stays for many frames, so it is
    // added only when it differs from the last one.
    std::vector<std::string> seen;
    auto record = [&] {
        if (auto* alive = visit.Get()) {
            const std::string text = alive->timeLeftRewardLabel->GetText();
            if (seen.empty() || seen.back() != text)
                seen.push_back(text);
        }
    };
    auto& change = PageManager::OnPageChange();
    // At zero the label changes and the reload begins before the loop can look again, so the
    // page-change event is used to read 0:00 while the slide is alive. The subscription is scoped
    // because the callback refers to local variables here.
    platform::ScopedSubscription reload(change, change.Add(record));
    for (int frame = 0; frame < 150 && visit.Get(); ++frame) {
        // Recorded before stepping, so the label from the opening is caught too. The first tick
        // comes at once, which is why a countdown of 3 is first seen as 0:02.
        record();
        world.Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0:02", "0:01", "0:00"}));
    EXPECT_EQ(visit.Get(), nullptr) << "the page reloaded";
    world.Advance(0.5);
    // The new visit found the login-reward flag set and took it for its modal.
    EXPECT_EQ(Calls(kHub), 2u) << "the page reloaded";
    EXPECT_FALSE(DataManager::Instance().SHOWLOGINREWARDMODAL());
    EXPECT_TRUE(world.Logged("the login-reward modal is not in this build", platform::LogLevel::Info));
}

TEST_F(ManagerHubTest, ADayElevenGiftWithoutCountdownShowsDaysLeftAndRewritesTheDate) {
    AnswerHub({{"gifts", {{"type", "day11"}, {"days", 3}}}});
    auto* hub = OpenHub();
    // The day 11 gift shows its canister of tier 5 in place of the chest picture.
    EXPECT_EQ(hub->canisterTier, 5);
    EXPECT_FALSE(hub->rewardGiftObj->GetSceneObject().ActiveSelf());
    std::string expected = LocalizeHelper::Get("Game/in x days");
    // The label counts one more than the reply's days, so 3 becomes 4. "[days]" is 6 characters
    // long.
    if (auto at = expected.find("[days]"); at != std::string::npos)
        expected.replace(at, 6, "4");
    EXPECT_EQ(hub->timeLeftRewardLabel->GetText(), expected);
    EXPECT_FALSE(DataManager::Instance().SHOWLOGINREWARDMODAL());
    const auto stored = std::stoll(DataManager::Instance().GetLoginRewardDay5t11FirstDateValue());
    // The stored text is a time in seconds. The two-second margin allows for the clock moving on
    // while the page was open.
    EXPECT_LE(stored, DateAndTimeHelper::CurrentDateTimeInSeconds());
    EXPECT_GE(stored, DateAndTimeHelper::CurrentDateTimeInSeconds() - 2);
}

TEST_F(ManagerHubTest, ACanisterGiftShowsItsCanisterAsTheCameraDrawsIt) {
    DataManager::Instance().SetLoginRewardShowValue(false);
    const struct {
        const char* type;
        int tier;
    } cases[] = {{"day4", 4}, {"day11", 5}};
    // The test keeps a reference to each picture beyond its visit, so that it can count who else
    // still holds it later.
    std::vector<platform::RenderTexturePtr> textures;
    for (const auto& c : cases) {
        AnswerHub({{"gifts", {{"type", c.type}, {"countdown", 600}, {"days", 4}}}});
        auto* hub = OpenHub();
        ASSERT_NE(hub, nullptr) << c.type;
        EXPECT_FALSE(hub->rewardGiftObj->GetSceneObject().ActiveSelf()) << c.type << ": no chest beside it";
        home_test::ExpectCanisterView(hub->canisterCam, hub->canisterImage, hub->canisterHolder, c.tier);
        textures.push_back(hub->canisterCam->TargetTexture());
    }
    // A last visit without a gift ends the previous one. After that each texture must have the
    // test as its only owner, which makes a use count of 1.
    AnswerHub(Json::object());
    OpenHub();
    for (const auto& texture : textures)
        EXPECT_EQ(texture.use_count(), 1) << "each picture is given back with its visit";
}

TEST_F(ManagerHubTest, ADayElevenModalNotDueYetStillRewritesTheDate) {
    using namespace std::chrono;
    // The clock is set to noon so that twenty minutes earlier is still the same UTC day. With the
    // real time, a run shortly after midnight would cross into the day before.
    const auto now = sys_days{year{2026} / 12 / 27} + hours(12);
    world.Clock().SetUtc(now);
    const auto earlier = duration_cast<seconds>((now - minutes(20)).time_since_epoch()).count();
    DataManager::Instance().SetLoginRewardDay5t11FirstDate(std::to_string(earlier));
    AnswerHub({{"gifts", {{"type", "day11"}, {"days", 3}, {"countdown", 600}}}});
    OpenHub();
    EXPECT_FALSE(world.Logged("the login-reward modal is not in this build", platform::LogLevel::Info))
        << "seen today already: no modal";
    const auto stored = std::stoll(DataManager::Instance().GetLoginRewardDay5t11FirstDateValue());
    // The old value lies 1200 seconds before this lower bound, so a date that was left alone fails
    // the check.
    EXPECT_GE(stored, duration_cast<seconds>(now.time_since_epoch()).count()) << "rewritten to the visit";
    EXPECT_LE(stored, DateAndTimeHelper::CurrentDateTimeInSeconds());
}

TEST_F(ManagerHubTest, InfoPanelsPickTheFirstThatApplies) {
    // The reply holds both an achievement and manager info, and only the achievement's panel may
    // appear. The next reply leaves the achievement out, and then manager info gets its turn.
    AnswerHub({{"achievement", {{"type", "UP_RISING"}, {"gift_rarity", 9}, {"claimable", false}}},
               {"manager_info", {{"available_boosters", 2}}}});
    auto* hub = OpenHub();
    EXPECT_TRUE(hub->achObj->ActiveSelf()) << "the type is compared without letter case";
    EXPECT_FALSE(hub->achGiftImg->GetSceneObject().ActiveSelf())
        << "a rarity outside 1 to 7 shows no picture";
    EXPECT_FALSE(hub->currentLeague->GetSceneObject().ActiveSelf()) << "only \"up_rising\" gets the badges";
    EXPECT_FALSE(hub->managerInfoObj->ActiveSelf());

    AnswerHub({{"manager_info", {{"available_boosters", 2}, {"xp", 5}}}});
    hub = OpenHub();
    EXPECT_TRUE(hub->managerInfoObj->ActiveSelf());
    EXPECT_TRUE(hub->levelUpEffect->ActiveSelf());
    hub->ManagerInfoButtonAction();
    world.Step(3);
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    // The page option selects which slide of the club page opens.
    EXPECT_EQ(pages->GetPageOptions()->GetString("club_slide"), "Staff");
}

class InvestorHubTest : public ManagerHubTest {
protected:
    // The flag is set before any page opens, because the hub decides on opening between its
    // tutorial view and its normal one. The tutorial state itself is left to each test.
    void SetUp() override {
        ManagerHubTest::SetUp();
        TutorialManager::TutorialInProgress = true;
    }
};

TEST_F(InvestorHubTest, BeforeTheLastStepTheHubLoadsNothingAndOffersTheCurrentTask) {
    TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_STAFF_QUEST_RECEIVED;
    RegisterTutorialArrowTemplate();
    auto* hub = OpenHub(4);
    ASSERT_NE(hub, nullptr);
    // The tutorial view needs nothing from the server, so no hub reply is routed in this test.
    EXPECT_EQ(Calls(kHub), 0u);
    EXPECT_TRUE(hub->tutorialHolder->ActiveSelf());
    EXPECT_FALSE(hub->normalHolder->ActiveSelf());
    EXPECT_TRUE(TopBar::BlockMainMenuOpen);
    // Tasks are numbered from 1 but their widgets are held in arrays from 0, so task 2 uses index
    // 1, and the icon at index 0 belongs to the finished first task.
    EXPECT_EQ(hub->investorView->currentTask, 2);
    EXPECT_TRUE(hub->investorView->taskCompletedIcon[0]->GetSceneObject().ActiveSelf());
    // The arrow points at the task's start button, then, once started, at the top bar's menu button.
    auto* bar = TopBar::Create(pages->mainCanvas);
    pages->topBar = bar;
    world.Advance(4);
    auto* arrow = dynamic_cast<EffectTutorialArrow*>(hub->investorView->effect.Get());
    EXPECT_TRUE(testing_effects::AimsAt(arrow, &hub->investorView->taskStartBtn[1]->GetSceneObject()));
    hub->investorView->StartTask(2);
    world.Step();
    EXPECT_TRUE(testing_effects::AimsAt(arrow, &bar->buttonMainMenu->GetSceneObject()));
    pages->topBar = nullptr;
    // The menu stays blocked until the task is started, as the player now needs the menu button
    // the arrow points at.
    EXPECT_FALSE(TopBar::BlockMainMenuOpen);
    EXPECT_FALSE(hub->investorView->taskStartBtn[1]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(hub->investorView->activityIndicator[1]->ActiveSelf());
    // The flag is static and outlives this test, so it is put back even if the check above has
    // failed.
    TopBar::BlockMainMenuOpen = false;
}

TEST_F(InvestorHubTest, TheClaimEndsTheTutorialAndOpensTheChestsOnlyWithContents) {
    for (const char* reply :
         {R"({"data":{"success":[{"credits":5}]},"error":null})", R"({"data":{},"error":null})"}) {
        SCOPED_TRACE(reply);
        HubRewardModal::shown.clear();
        // Set again on each pass because the claim in the first pass has ended the tutorial.
        TutorialManager::TutorialInProgress = true;
        TutorialManager::CurrentTutorialState = TutorialState::INVESTOR_SPONSOR_GIFT_CLAIMED;
        http->Route(platform::HttpMethod::Post, kInvestor, Ok(reply));
        auto* hub = OpenHub(1);
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->investorView->currentTask, 4);
        hub->investorView->ClaimInvestorGift();
        world.Advance(1);
        // Requests of both passes pile up in the client, so the last one is the one just sent.
        EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kInvestor).back().request, "tut_version"), "2");
        EXPECT_FALSE(TutorialManager::TutorialInProgress) << "the tutorial has ended";
        EXPECT_TRUE(hub->investorView->ignoreArrow);
        const bool chests = std::string(reply).find("success") != std::string::npos;
        // A reply with contents leads to two calls on the modal in this order: the gift with 3 as
        // its amount and rarity 4, then the preparation for the president's message. An empty
        // reply opens nothing, yet the tutorial ends in both cases.
        ASSERT_EQ(HubRewardModal::shown.size(), chests ? 2u : 0u);
        if (chests) {
            EXPECT_EQ(HubRewardModal::shown[0].rfind("gift 3 4 ", 0), 0u);
            EXPECT_EQ(HubRewardModal::shown[1], "president");
        }
        modals->ForceHide();
    }
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// Whether some pixel of the band (screen rows from the bottom) has the colour.
bool BandHas(const platform::Texture& shot, int yFrom, int yTo, platform::Color colour) {
    // Searches the full width, so the caller needs to know only the height at which a colour
    // should appear.
    return testing_support::BoxHas(shot, 0, yFrom, shot.Width(), yTo, colour);
}

TEST_F(ManagerHubTest, TheNormalViewOfTheSampleReplyDrawsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    // The pixel bands checked below are given in this resolution, so changing it means moving them
    // as well.
    canvas->SetReferenceResolution({1080, 1920});
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) +
                       "/replies/club/get-manager-hub.json");
    std::stringstream sample;
    sample << file.rdbuf();
    http->Route(platform::HttpMethod::Post, kHub, Ok(sample.str()));
    // The club is set before the page opens because the blue searched for below marks the
    // signed-in club's side of a fixture row.
    auto club = std::make_shared<Club>();
    club->ID = 5001;
    DataManager::Instance().SetClub(club);
    auto* hub = OpenHub(1.5);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->dailyObjects.size(), 3u);
    // Two fixtures of the sample and the show-more row.
    EXPECT_EQ(hub->managerHubFixtureScrollerController->listOfCellData.size(), 3u);
    const auto path = world.DataFolder() / "hub.png";
    ASSERT_TRUE(renderer->Capture(path));
    // Setting this variable to a file path keeps a copy of the picture for a look by eye. When it
    // is unset, getenv gives null and nothing is copied.
    if (const char* keep = std::getenv("QUORVELA_KEEP_HUB_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // The quest row (the upper third): the claimable quest's orange claim button.
    EXPECT_TRUE(BandHas(*shot, 1200, 1500, MainButtonDefinitions::colorOrange));
    // The fixture panel (the middle): the own club's side of a row in blue.
    EXPECT_TRUE(BandHas(*shot, 560, 920, MainButtonDefinitions::colorBlue));
    // The next-match panel: its orange button to the next-match page.
    EXPECT_TRUE(BandHas(*shot, 900, 1200, MainButtonDefinitions::colorOrange));
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

TEST_F(ManagerHubTest, TimeAwayFromTheAppCountsAgainstTheGiftTimer) {
    DataManager::Instance().SetLoginRewardShowValue(false);
    AnswerHub({{"gifts", {{"type", "day3"}, {"countdown", 600}, {"days", 3}}}});
    auto* hub = OpenHub(0.1);
    ASSERT_NE(hub, nullptr);
    // Read after the first tick. With 600 in the reply that tick makes it 599, the 120 seconds
    // away make it 479, and the last second 478.
    const auto before = hub->timeLeftReward;
    world.Engine().SendApplicationFocus(false);
    // Moves the clock between losing and regaining focus, so the loss can come only from the time
    // away that the hub works out on return.
    world.Clock().Advance(120);
    world.Engine().SendApplicationFocus(true);
    EXPECT_EQ(hub->timeLeftReward, before - 120);
    world.Advance(1);
    EXPECT_EQ(hub->timeLeftRewardLabel->GetText(), LoginGiftRules::TimerText(before - 121));
}

} // namespace
} // namespace Quorvela::testing_overlays
