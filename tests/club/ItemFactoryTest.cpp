/*
 * Drives the factory slide and its upgrade modal through whole flows against a fake HTTP client,
 * moving a simulated clock by hand. A test routes its replies first, opens the page so that the
 * slide loads its state, then clicks or calls the slide and advances the world before it looks at
 * widgets, request counts and the level kept in DataManager. The load path tells how often the
 * slide has reloaded, so one more request there means a refresh. Stored PlayerPrefs flags decide
 * whether the upgrade modal may open, and the order of routing, opening and advancing matters
 * throughout.
 */
#include "tests/ui/effects/ArrowAim.h"
#include "tests/ui/modals/OverlayScene.h"

#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"

#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela::testing_overlays {
namespace item_factory {

using platform::FakeHttpClient;
using platform::Json;

// The fixture routes the get, produce and best paths by default. Build and upgrade have no default
// reply, so a test that reaches them must call Answer first.
constexpr char kGet[] = "/api/v1/club/get-item-factory";
constexpr char kBuild[] = "/api/v1/club/create-item-factory";
constexpr char kProduce[] = "/api/v1/club/create-items";
constexpr char kUpgrade[] = "/api/v1/club/upgrade-item-factory";
constexpr char kBest[] = "/api/v1/player/get-best";

// An amount of zero leaves its entry out of the list instead of sending 0: Yield(2, 0) holds one
// item entry and no match card entry.
Json Yield(int items, int cards, double chance = 1.5) {
    Json list = Json::array();
    if (items > 0)
        list.push_back({{"type", "item"}, {"amount", items}});
    if (cards > 0)
        list.push_back({{"type", "matchcard"}, {"amount", cards}});
    return {{"items", list}, {"double_chance", chance}};
}
// Without extra this describes a built factory with nothing in production, because there is no
// "next_item".
Json Factory(int level, Json extra = Json::object()) {
    Json data = {
        {"level", level},
        {"max_level", 50},
        {"upgrade_cost", 750},
        {"output",
         {{"current_level", Yield(1, 1)}, {"current_plus1", Yield(2, 1)}, {"current_plus2", Yield(2, 2)}}}};
    // The merge works on top-level keys, so an "output" in extra replaces all three yields. That
    // is how a test can send a reply with no "current_plus2".
    data.update(extra);
    return data;
}
Json Reply(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}, {"user", {{"credits", 9000}}}};
}
// The refusal lies in the body alone: Answer still sends it with status 200, so the game has to
// notice "error" and the null data.
Json Refusal() {
    return {{"data", nullptr}, {"error", "not_enough_credits"}, {"user", {{"credits", 10}}}};
}
// Two rewards go out, but the tests expect a single entry in savedItemData afterwards.
Json Produced() {
    return Reply({{"success", true},
                  {"rewards",
                   {{{"type", "item"}, {"amount", 2}, {"item", {{"item_id", 1}, {"rarity", 1}}}},
                    {{"type", "credits"}, {"amount", 5}}}}});
}

TEST(FactoryBattery, SevenPicturesByTimeLeft) {
    // The pairs sit on both sides of each limit, and the limit itself belongs to the later
    // picture: 54001 s still gives 0, 54000 s (15 hours) gives 1. The other hour limits are 10, 8,
    // 5 and 1, and the last change comes between 3 and 2 seconds.
    const std::pair<int, int> cases[] = {{90000, 0}, {54001, 0}, {54000, 1}, {36001, 1}, {36000, 2},
                                         {28801, 2}, {28800, 3}, {18001, 3}, {18000, 4}, {3601, 4},
                                         {3600, 5},  {3, 5},     {2, 6},     {0, 6}};
    for (auto [seconds, picture] : cases)
        EXPECT_EQ(Factory_Slide::BatteryIndex(seconds), picture) << seconds;
}

class ItemFactoryTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        RegisterTutorialArrowTemplate();
        Reward_Modal::RegisterTemplate();
        Factory_Page::RegisterTemplate();
        FactoryUpgrade_Modal::RegisterTemplate();
        ServePage(PageState::RESEARCH_FACTORY, Factory_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // Agrees with the level in the default reply below, so a changed value in a test comes
        // from what that test did.
        DataManager::Instance().FactoryLevel = 3;
        Answer(kGet, Reply(Factory(3)));
        Answer(kProduce, Produced());
        Answer(kBest, Reply({{"players", Json::array()}}));
    }
    // Routing a path again puts the new reply in place of the old one, which lets a test be
    // refused first and accepted later on the same path.
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The one second leaves time for the page to appear and the load reply to be handled. Callers
    // check the result for null before they use it.
    Factory_Slide* Open() {
        pages->ShowPage(PageState::RESEARCH_FACTORY, false);
        world.Advance(1);
        return ShownSlide<Factory_Slide>();
    }
    // Opens the page afresh, so the modal works from the given data. The two flags have to be set
    // before that, or the slide answers with a message instead of the modal. The result is null
    // when the current modal is missing or of another type.
    FactoryUpgrade_Modal* OpenUpgrade(const Json& data) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
        Answer(kGet, Reply(data));
        auto* slide = Open();
        slide->OpenFactoryUpgradeModal();
        world.Advance(0.5);
        return dynamic_cast<FactoryUpgrade_Modal*>(modals->CurrentModal());
    }
    // Asks for activity in the hierarchy, so a widget below an inactive parent counts as hidden,
    // and so does a null pointer.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    // The inner call passes a SceneObject pointer, for which the plain overload above wins over
    // the template, so this does not call itself.
    template <class W> static bool Shown(W* widget) { return widget && Shown(&widget->GetSceneObject()); }
    // Counts from the start of the test and is not reset by Answer, so later checks compare with a
    // running total.
    std::size_t Requests(const char* path) const { return http->RequestsTo(path).size(); }

    // The test framework builds a new fixture for each test, so routes and request counts start
    // empty.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ItemFactoryTest, TheReplyPicksNotBuiltReadyOrProducing) {
    // The reply's fields choose the state: "factory_cost" means not built, a missing or zero
    // "next_item" means ready, and a positive one means producing. In the last row level 50 hides
    // the upgrade button although the reply claims a "max_level" of 99.
    const struct {
        Json data;
        bool build, start, skip, upgrade;
    } cases[] = {
        {{{"factory_cost", 2500}}, true, false, false, false},
        {Factory(3), false, true, false, true},
        {Factory(3, {{"next_item", 0}}), false, true, false, true},
        {Factory(3, {{"next_item", 4000}, {"speed_cost", 300}}), false, false, true, true},
        {Factory(50, {{"max_level", 99}}), false, true, false, false},
    };
    for (const auto& c : cases) {
        Answer(kGet, Reply(c.data));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Shown(slide->tutorialBuildFactoryBtn), c.build) << c.data;
        EXPECT_EQ(Shown(slide->startProductionBtn), c.start) << c.data;
        EXPECT_EQ(Shown(slide->skipTimerBtn), c.skip) << c.data;
        EXPECT_EQ(Shown(slide->upgradeFactoryBtn), c.upgrade) << c.data;
        if (c.build) {
            // Finding "2500" at position 0 is a starts-with test, so the label may carry more text
            // after the price.
            EXPECT_EQ(
                slide->tutorialBuildFactoryBtn->PlacedPrefab()->buttonLabelRight->GetText().rfind("2500", 0),
                0u);
        }
        if (c.skip) {
            // 4000 seconds lies between 3601 and 18000, which BatteryIndex maps to picture 4.
            EXPECT_EQ(slide->batteryImg->GetSprite(), slide->batterySprites[4]);
            EXPECT_TRUE(PlayerPrefsHelper::IsComplete(
                PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED));
        }
        if (c.upgrade) {
            EXPECT_EQ(slide->currentLevelLabel->GetText(), "Factory level 3/50");
        }
        // A message left over from this case is switched off before the next round opens the page
        // again.
        if (FeedbackModal::Instance())
            FeedbackModal::Instance()->GetSceneObject().SetActive(false);
    }
    // The session began at level 3 and the last case replied with 50, so loading the slide writes
    // the reply's level to the session.
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 50);
}

TEST_F(ItemFactoryTest, BuildingIsRefusedOrPaidAndReloads) {
    Answer(kGet, Reply({{"factory_cost", 2500}}));
    // Stands for a session without a factory. The refused build must leave it at -1, and the
    // accepted one must set it to 1.
    DataManager::Instance().FactoryLevel = -1;
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Answer(kBuild, Refusal());
    // Two quick taps build once.
    Click(slide->tutorialBuildFactoryBtn);
    Click(slide->tutorialBuildFactoryBtn);
    world.Advance(1);
    world.ExpectLog("not_enough_credits", platform::LogLevel::Warning);
    EXPECT_EQ(Requests(kBuild), 1u);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, -1);
    // The single load is the one from Open: a refusal does not trigger a reload, while the
    // accepted build below raises the count to 2.
    EXPECT_EQ(Requests(kGet), 1u);
    Answer(kBuild, Reply({{"level", 1}}));
    // This tap goes through only if the refusal has released the guard that swallowed the second
    // tap.
    Click(slide->tutorialBuildFactoryBtn);
    world.Advance(1);
    EXPECT_EQ(Requests(kBuild), 2u);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 1);
    EXPECT_EQ(Requests(kGet), 2u);
}

TEST_F(ItemFactoryTest, TwoQuickTapsOnStartProductionProduceOnceAndALaterTapAgain) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // A slow server: the second tap comes after the button's own short lock, while the first waits.
    http->Route(platform::HttpMethod::Post, kProduce,
                FakeHttpClient::Reply::With(200, Produced().dump(), 60));
    Click(slide->startProductionBtn);
    world.Advance(0.2);
    Click(slide->startProductionBtn);
    world.Advance(4);
    EXPECT_EQ(Requests(kProduce), 1u);
    // Calls the action directly, past the button's own lock, so only the slide's guard is tested.
    // The four seconds before it are enough for the delayed answer to arrive.
    slide->StartProductionAction();
    world.Advance(4);
    EXPECT_EQ(Requests(kProduce), 2u) << "once the first has its answer, the order goes out again";
}

TEST_F(ItemFactoryTest, AProductionPlaysTheAnimationThenShowsItsItemsWithoutAClosingButtonTheFirstTime) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->StartProductionAction();
    world.Advance(0.5);
    // An ordinary production and a paid speed-up share one path and differ in this field, which is
    // sent as text.
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kProduce).back().request, "speed"), "false");
    // The items are already stored while the animation still runs; the modal has to wait for its
    // end.
    EXPECT_EQ(slide->savedItemData.size(), 1u);
    EXPECT_TRUE(slide->animator->IsInState(0, Factory_Slide::ANIMATION));
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    // The animation's end reveals the items: the shards fly.
    for (int frame = 0; frame < 120 && !modals->CurrentModal(); ++frame)
        world.Step();
    // The loop stops on the frame where a modal becomes current, or after 120 frames, so a reveal
    // that never comes ends in a failed check and not in a hang. The particles are read one frame
    // later.
    world.Step();
    ASSERT_NE(slide->shardParticles, nullptr);
    EXPECT_GT(slide->shardParticles->ParticleCount(), 0);
    EXPECT_FLOAT_EQ(slide->shardParticles->startSpeed, 300);
    world.Advance(1.5);
    auto* rewards = dynamic_cast<Reward_Modal*>(modals->CurrentModal());
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_FALSE(Shown(rewards->closeModalBtn));
}

// "Get now" pays for the running production and shows its items without waiting for the countdown.
TEST_F(ItemFactoryTest, GetNowSkipsTheWaitAndShowsTheItems) {
    Answer(kGet, Reply(Factory(3, {{"next_item", 4000}, {"speed_cost", 300}})));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(Shown(slide->skipTimerBtn));
    auto* placed = slide->skipTimerBtn->PlacedPrefab();
    ASSERT_NE(placed, nullptr);
    // The click behaviour is looked up in the prefab that the button has placed, which is why that
    // prefab is checked for null first.
    Click(placed->GetSceneObject().GetComponentInChildren<ButtonClickBehaviour>(true));
    world.Advance(0.5);
    ASSERT_EQ(Requests(kProduce), 1u);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kProduce).back().request, "speed"), "true");
    for (int frame = 0; frame < 300 && !modals->CurrentModal(); ++frame)
        world.Step();
    world.Advance(2);
    EXPECT_NE(dynamic_cast<Reward_Modal*>(modals->CurrentModal()), nullptr)
        << "the items, well before 4000 s";
}

TEST_F(ItemFactoryTest, LeavingDuringTheSpeedUpsDelayCancelsTheProduction) {
    Answer(kGet, Reply(Factory(3, {{"next_item", 4000}, {"speed_cost", 300}})));
    // The first round stays on the page and shows that the delayed production does arrive. Without
    // it, the second round could pass simply because nothing was ever ordered.
    for (bool leave : {false, true}) {
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        // Taken while the slide is alive. After the page change the raw pointer may dangle, and
        // only the weak handle can still be asked.
        const auto handle = slide->WeakThis<Factory_Slide>();
        slide->SkipTimer();
        // Three frames are still inside the delay, so no items may be there yet.
        world.Step(3);
        EXPECT_TRUE(slide->savedItemData.empty());
        if (leave)
            pages->ShowPage(PageState::SETTINGS, false);
        world.Advance(1);
        if (leave) {
            // The slide went with its page, and its delayed production with it.
            EXPECT_EQ(handle.Get(), nullptr);
            EXPECT_NE(ModalManager::CurrentType(), ModalType::REWARD_CHESTS);
        } else {
            EXPECT_EQ(slide->savedItemData.size(), 1u);
        }
    }
}

TEST_F(ItemFactoryTest, TheUpgradeModalShowsTheSectionsItsLevelAllows) {
    // Each reply carries all three yields, so the level alone decides what appears. At 48 the
    // bottom section shows 50, the cap; at 49 it would need 51 and disappears; at 50 the next
    // section and the button go too, and the label for the highest level takes their place.
    const struct {
        int level;
        bool next, bottom, button;
    } cases[] = {
        {3, true, true, true}, {48, true, true, true}, {49, true, false, true}, {50, false, false, false}};
    for (const auto& c : cases) {
        auto* modal = OpenUpgrade(Factory(c.level));
        ASSERT_NE(modal, nullptr) << c.level;
        using S = FactoryUpgrade_Modal;
        EXPECT_EQ(modal->sections[S::CURRENT].value->GetText(), std::to_string(c.level));
        EXPECT_EQ(Shown(modal->sections[S::NEXT].value), c.next) << c.level;
        EXPECT_EQ(Shown(modal->sections[S::BOTTOM].value), c.bottom) << c.level;
        EXPECT_EQ(Shown(modal->button), c.button) << c.level;
        EXPECT_EQ(Shown(modal->maxLevelLabel), !c.button) << c.level;
        if (c.bottom) {
            EXPECT_EQ(modal->sections[S::BOTTOM].value->GetText(), std::to_string(c.level + 2));
        }
        // The modal must be gone before the next round, because OpenUpgrade returns whichever
        // modal is current.
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(ItemFactoryTest, AYieldWithoutMatchCardsShowsOneRewardAndAMissingYieldTheLoadingError) {
    auto* modal = OpenUpgrade(
        Factory(1, {{"output", {{"current_level", Yield(2, 0)}, {"current_plus1", Yield(2, 1)}}}}));
    ASSERT_NE(modal, nullptr);
    const auto& current = modal->sections[FactoryUpgrade_Modal::CURRENT];
    EXPECT_EQ(current.amount1->GetText(), "x2");
    EXPECT_FALSE(Shown(current.amount2));
    EXPECT_EQ(current.amount1->GetSceneObject().GetTransform().LocalPosition().x, 40);
    // The 1.5 is the default chance that Yield puts in the reply.
    EXPECT_EQ(current.description->GetText(), "1.5% chance for a double yield");
    EXPECT_TRUE(Shown(modal->sections[FactoryUpgrade_Modal::NEXT].amount2));
    // Level 1 is far from the cap, so here the section is hidden because "current_plus2" is
    // missing.
    EXPECT_FALSE(Shown(modal->sections[FactoryUpgrade_Modal::BOTTOM].value));
    modals->ForceHide();
    world.Advance(1);
    // With an empty output the modal still opens, but without amounts, and the message goes to the
    // separate feedback modal.
    modal = OpenUpgrade(Factory(4, {{"output", Json::object()}}));
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(Shown(modal->sections[FactoryUpgrade_Modal::CURRENT].amount1));
    EXPECT_NE(FeedbackModal::Instance()->labelStaffText->GetText().find("error"), std::string::npos);
}

TEST_F(ItemFactoryTest, AnUpgradeRefusedChangesNothingAndOneAcceptedRunsToAReloadAtItsEnd) {
    auto* modal = OpenUpgrade(Factory(3));
    ASSERT_NE(modal, nullptr);
    Answer(kUpgrade, Refusal());
    modal->ButtonPress();
    world.Advance(1);
    world.ExpectLog("not_enough_credits", platform::LogLevel::Warning);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 3);
    EXPECT_FALSE(modal->userHasUpgraded);
    EXPECT_TRUE(modals->ModalIsVisible());
    Answer(kUpgrade, Reply({{"level", 4}}));
    modal->ButtonPress();
    // Taken before any time passes, so the reload can be told from the load made by OpenUpgrade.
    const auto loads = Requests(kGet);
    world.Advance(0.3);
    EXPECT_EQ(DataManager::Instance().FactoryLevel, 4);
    // While the upgrade plays, the modal refuses to be hidden; the block is lifted by the last
    // check, 4.8 seconds after the press.
    EXPECT_TRUE(modals->BlockHide());
    world.Advance(1.5);
    EXPECT_EQ(modal->sections[FactoryUpgrade_Modal::CURRENT].value->GetText(), "4");
    world.Advance(1.5);
    // The old reply gave 1 item now and 2 at the next level. "x2" therefore appears without a
    // reload, which follows only once the modal has closed.
    EXPECT_EQ(modal->sections[FactoryUpgrade_Modal::CURRENT].amount1->GetText(), "x2");
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_EQ(Requests(kGet), loads);
    world.Advance(1.5);
    EXPECT_FALSE(modals->BlockHide());
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(Requests(kGet), loads + 1);
}

// The first-upgrade arrows point at the buttons they name, on the slide and in the upgrade modal.
TEST_F(ItemFactoryTest, TheFirstUpgradeArrowsPointAtTheUpgradeButtons) {
    DataManager::Instance().FactoryLevel = 1;
    Answer(kGet, Reply(Factory(1)));
    Answer(kBest, Reply({{"players", Json::array({{{"id", 910001}}})}}));
    // The best robot's 3D card is not drawn here; its closing is what counts.
    world.ExpectLog("PlayerCard/PlayerCard3D");
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    slide->SpawnTutorialFirstProductionSequence();
    world.Advance(1);
    // Fires the card's hide event by hand to move the sequence on to its feedback message. Hiding
    // that message in turn brings up the arrow.
    GameCardManager::OnPlayerCardHide().Invoke();
    world.Advance(0.5);
    ASSERT_TRUE(FeedbackModal::Instance()->ModalIsVisible());
    FeedbackModal::Instance()->Hide();
    world.Advance(1);
    EXPECT_TRUE(
        testing_effects::AimsAt(slide->tutorialArrow.Get(), &slide->upgradeFactoryBtn->GetSceneObject()));

    auto* modal = OpenUpgrade(Factory(1));
    ASSERT_NE(modal, nullptr);
    world.Advance(0.5);
    EXPECT_TRUE(testing_effects::AimsAt(modal->tutorialArrow.Get(), &modal->button->GetSceneObject()));
}

TEST_F(ItemFactoryTest, TheUpgradeStaysBlockedUntilTheFirstProductionRuns) {
    // Needs the first-production flags unset, so it uses Open and not OpenUpgrade, which would set
    // them.
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->blockFactoryUpgrade);
    slide->OpenFactoryUpgradeModal();
    world.Advance(0.5);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    EXPECT_NE(FeedbackModal::Instance()->labelStaffText->GetText().find("first production"),
              std::string::npos);
}

} // namespace item_factory
} // namespace Quorvela::testing_overlays
