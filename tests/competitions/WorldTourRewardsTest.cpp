// The world tour's rank tiers, lifetime-reward strip and its claims, the season-reward panel and the
// tier-upgrade modal, as the page builds them.
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"
#include "competitions/worldtour/WorldTourTiers.h"
#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/RewardModal.h"
#include "ui/helpers/UtilityFunctions.h"

#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;
using Tier = WorldTourNew_Slide::WorldTourTier;

// Stands in for the shop's reward modal: keeps what it was handed.
class TestRewardModal : public RewardModal {
public:
    // Both fields are static because the modal is created by the template factory in SetUp: a test
    // can read them without getting hold of the instance. SetUp zeroes the counter, while rewards
    // keeps whatever was handed over last.
    static inline Json rewards;
    static inline int shown = 0;
    // The chest count and the rarity are dropped here; the tests look at the rewards alone and at
    // how often they arrived.
    void SpawnMultipleRewards(const Json& r, int, RarityConfig::Rarity) override {
        rewards = r;
        ++shown;
    }
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>&) override {}
    void SpawnGift(int, RarityConfig::Rarity, const Json&, const Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

// One entry of a reward list, with picture and credits derived from the points so that entries
// differ. Reward(16) gives 1 + 16 % 5 = 2, hence "credits2", and 160 credits. The picture number
// stays within 1 to 5. Without flags the reward is still out of reach: neither claimable nor
// claimed.
Json Reward(int points, bool claimable = false, bool claimed = false) {
    return {{"points", points},
            {"image", "credits" + std::to_string(1 + points % 5)},
            {"rarity", 1},
            {"reward", Json::array({{{"type", "credits"}, {"values", points * 10}}})},
            {"claimable", claimable},
            {"claimed", claimed}};
}

// The "data" part of a page reply. Callers vary the total points and the two reward lists;
// tickets, season points and the tour with its single match stay fixed, so a difference between
// two tests comes from the rewards or the points.
Json Data(int points, Json lifetime, Json season = Json::array()) {
    Json next{{"club", {{"franchise_id", 4}, {"name", "Harbour Rovers"}, {"manager_name", "Harbour"}}}};
    return {{"tickets", 3},
            {"tickets_max", 5},
            {"points_total", points},
            {"points_season", 45},
            {"lifetime_rewards", std::move(lifetime)},
            {"season_rewards", std::move(season)},
            {"tour", {{"number", 2}, {"region", "seu"}, {"matches", Json::array({next})}}}};
}

TEST(WorldTourTiers, PointsPickTheTierAndTheTierBefore) {
    // Pairs on either side of a threshold show that a tier's lower bound belongs to it: 149 is
    // still tier 0 and 150 already tier 1, 399 is tier 1 and 400 tier 2.
    const std::pair<int, int> bounds[] = {{149, 0}, {150, 1}, {399, 1}, {400, 2}, {1999, 3}, {2000, 4}};
    for (const auto& [points, index] : bounds)
        EXPECT_EQ(WorldTourTiers::IndexOf(points), index) << points;
    // Master reaches back 2000 points only above 4000.
    EXPECT_EQ(WorldTourTiers::LowerTierPreviousMin(5000, 7), 3000);
    // Exactly 4000 does not count as above, so the second argument comes back unchanged as the
    // fallback. 100 points lie in the lowest tier, which has nothing beneath it, and get the same
    // 7.
    EXPECT_EQ(WorldTourTiers::LowerTierPreviousMin(4000, 7), 7);
    EXPECT_EQ(WorldTourTiers::LowerTierPreviousMin(100, 7), 7);
    // 1000 is where a tier begins, so the result is the start of the tier before it, 400, and the
    // fallback is not used.
    EXPECT_EQ(WorldTourTiers::LowerTierPreviousMin(1000, 7), 400);
}

TEST(WorldTourStrip, PointsWalkTheMarksToAPositionAndWidth) {
    // On a mark the position is that mark's number, and anywhere between two marks it is the half
    // step: 10 lies between 8 and 16 and gives 3.5, where a linear scale would give 3.25. Points
    // past the last mark give 5.
    const std::array<int, 4> marks{2, 4, 8, 16};
    struct Case {
        int points;
        float position;
        float width;
    };
    // The widths follow the spacing of the drawn strip and not a formula: from 1 to 1.5 the fill
    // grows by 90, from 1.5 to 2 by 65. A change to the strip's layout has to be carried into
    // these numbers.
    const Case cases[] = {{1, 0.5f, 115},  {2, 1, 190},  {3, 1.5f, 280}, {4, 2, 345},
                          {10, 3.5f, 640}, {16, 4, 730}, {20, 5, 970}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const float position = WorldTourNew_Slide::ProgressPosition(c.points, marks, 16);
        // Exact comparison is fine for floats here, since multiples of one half have an exact
        // binary form.
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(WorldTourNew_Slide::ProgressWidth(position), c.width);
    }
}

TEST(WorldTourStrip, RewardTablesPickPilesRaritiesAndUpgrades) {
    // The number in the picture name counts from one and the pile index from zero, so "credits3"
    // gives 2. A name that does not end in a number yields no pile at all, not pile 0.
    EXPECT_EQ(WorldTourNew_Slide::CreditPileOf("credits3"), 2);
    EXPECT_EQ(WorldTourNew_Slide::CreditPileOf("creditsx"), std::nullopt);
    EXPECT_EQ(WorldTourNew_Slide::CreditPileOf(""), std::nullopt);
    // Rarity rises with the amount up to 7 at 1000, and 1001 falls back to 1: the top step is
    // closed, not open-ended.
    const std::pair<int, int> items[] = {{1, 1},   {5, 2},   {17, 3},   {20, 4},
                                         {180, 5}, {999, 6}, {1000, 7}, {1001, 1}};
    for (const auto& [amount, rarity] : items)
        EXPECT_EQ(WorldTourNew_Slide::GetItemRarity(amount), rarity) << amount;
    // The result is the tier being left, not the one reached: the mark at 150 upgrades from tier 0
    // to tier 1. Marks inside a tier, such as 2 and 16, have no upgrade, and nullopt keeps them
    // apart from a genuine start at tier 0.
    const std::pair<int, std::optional<int>> upgrades[] = {{150, 0},  {400, 1},          {1000, 2},
                                                           {2000, 3}, {2, std::nullopt}, {16, std::nullopt}};
    for (const auto& [points, start] : upgrades)
        EXPECT_EQ(WorldTourNew_Slide::UpgradeStartTier(points), start) << points;
}

// Runs the real page against a fake game server. A test routes its replies, calls Open, steps time
// with world.Advance and then reads the slide's fields directly.
class WorldTourRewardsTest : public OverlayScene {
protected:
    static constexpr char kGet[] = "/api/v1/world-tour/get-world-tour";
    static constexpr char kClaim[] = "/api/v1/world-tour/claim-lifetime-reward";
    static constexpr char kSeason[] = "/api/v1/world-tour/claim-season-reward";

    // The base fixture is set up first, then the server, the templates and the pages, all before a
    // test can call Open. The fake client is a member with an initializer, so it already exists
    // when it is handed over here.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        WorldTourNew_Page::RegisterTemplate();
        WorldTourTierUpgrade_Modal::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, WorldTourNew_Page::LOAD_PATH, true);
        // The last season claim leaves for the ranks page. A bare template is enough as its
        // target, since the tests check the page state and its options but not its content.
        RegisterPageTemplate("LadderRanks", PageState::MATCHES_NEXTMATCH_LADDER_RANKS);
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS, "LadderRanks", true);
        // Puts TestRewardModal where the page expects the shop's modal, so that a claim's rewards
        // end up in the static fields above.
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<TestRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        http->Route(HttpMethod::Post, "/api/v1/delta-dna/request-engagement",
                    FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"));
        // Static and singleton state outlives a single test, so the counter and the stored points
        // start from known values here. Open later replaces the 130 with the points of its own
        // data.
        TestRewardModal::shown = 0;
        DataManager::Instance().SetWorldTourPoints(130);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::WORLD_TOUR_TICKET_MODAL_HAS_BEEN_VISITED);
    }
    // The status is 200 even for a refusal: failure is told by a null "data" and a text in
    // "error". Calling it again for the same path changes the answer for later requests, which the
    // tests use to let a retry succeed.
    void Reply(const char* path, const Json& reply) {
        http->Route(HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The stored points are set from the same data before the page is shown, so DataManager and
    // the server's reply agree. The short advance lets the reply arrive and the slide be built. A
    // test may call this more than once and must then go on with the newly returned slide.
    WorldTourNew_Slide* Open(const Json& data) {
        DataManager::Instance().SetWorldTourPoints(data.value("points_total", 0));
        Reply(kGet, Json{{"data", data}, {"error", nullptr}});
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, false);
        world.Advance(0.1);
        return ShownSlide<WorldTourNew_Slide>();
    }
    // A null object counts as hidden. EXPECT_TRUE therefore also proves that the object exists,
    // while EXPECT_FALSE passes for a missing one. An object under an inactive parent is hidden as
    // well.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(PPMainButton* placer) { return placer && Shown(&placer->GetSceneObject()); }
    // The text sits on the button the placer has put in, not on the placer. With no button or no
    // label the result is empty, so comparing with a real caption also proves that the button was
    // placed.
    static std::string Label(PPMainButton* placer) {
        auto* button = placer ? placer->PlacedPrefab() : nullptr;
        return button && button->buttonLabel ? button->buttonLabel->GetText() : "";
    }
    PageState Current() const { return pages->CurrentPageInfo().PageState; }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(WorldTourRewardsTest, TheStripShowsMarksFillAndTheBadgeOfTheTier) {
    // 10 points lie past the third mark and short of the fourth: three rewards are claimed and the
    // last is not yet claimable.
    auto* slide = Open(Data(10, Json::array({Reward(2, false, true), Reward(4, false, true),
                                             Reward(8, false, true), Reward(16)})));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->labelLifetimeRewardsPoints[3]->GetText(), "16pts");
    EXPECT_TRUE(Shown(slide->objectLifeTimeRewardsCheckmark[2]));
    EXPECT_FALSE(Shown(slide->objectLifeTimeRewardsCheckmark[3]));
    EXPECT_TRUE(Shown(slide->buttonSeasonScore));
    // The fill's width is read after two seconds, once it has come to rest. Between marks 8 and 16
    // the position is 3.5, which gives 640.
    world.Advance(2);
    EXPECT_FLOAT_EQ(slide->rectSliderSeasonProgress->SizeDelta().x, 640);
    EXPECT_EQ(slide->currentUserTier, Tier::ROOKIE);
    EXPECT_EQ(slide->labelRank->GetText(), "Rookie");
    // Just the alpha of the badge's background is compared; its hue is not covered by this check.
    const auto green = UtilityFunctions::HexToColor("63c81e", 69);
    EXPECT_FLOAT_EQ(slide->imageRankBackground->GetColor().a, green.a);
    EXPECT_FALSE(Shown(slide->buttonClaimLifetimeReward));

    // Fewer than four rewards fill only their own slots and move no fill.
    slide = Open(Data(152, Json::array({Reward(150, true)})));
    EXPECT_EQ(slide->labelLifetimeRewardsPoints[0]->GetText(), "150pts");
    EXPECT_EQ(slide->labelLifetimeRewardsPoints[1]->GetText(), "");
    EXPECT_EQ(slide->labelRank->GetText(), "Beginner");
}

TEST_F(WorldTourRewardsTest, OnlyTheFirstClaimableGlowsAndEveryClaimableStopsTheRow) {
    // Two rewards are claimable at 40 points, those at 27 and 38, so the test can tell the first
    // claimable from the rest.
    auto* slide = Open(
        Data(40, Json::array({Reward(16, false, true), Reward(27, true), Reward(38, true), Reward(49)})));
    world.Advance(2);
    EXPECT_FALSE(Shown(slide->objectLifeTimeRewardsClaimEffect[0]));
    EXPECT_TRUE(Shown(slide->objectLifeTimeRewardsClaimEffect[1]));
    EXPECT_FALSE(Shown(slide->objectLifeTimeRewardsClaimEffect[2]));
    EXPECT_TRUE(Shown(slide->buttonClaimLifetimeReward));
    EXPECT_EQ(Label(slide->buttonClaimLifetimeReward), "Claim");
    // There is one claim button for the whole strip, moved sideways to the reward it stands for:
    // here slot 1, the first claimable one.
    EXPECT_FLOAT_EQ(slide->buttonClaimLifetimeReward->GetSceneObject().GetTransform().LocalPosition().x,
                    slide->imageLifetimeRewards[1]->GetSceneObject().GetTransform().LocalPosition().x);
    // A waiting claim takes precedence over playing on: kick-offs, the season score and the expand
    // button all stay hidden until it is collected.
    for (const auto& s : slide->slots)
        EXPECT_FALSE(Shown(s.kickOff));
    EXPECT_FALSE(Shown(slide->buttonSeasonScore));
    EXPECT_FALSE(Shown(slide->buttonExpandRewards));
}

TEST_F(WorldTourRewardsTest, AClaimShowsItsRewardsAndTheTierMarkOpensTheUpgradeThenReloads) {
    // The claimable mark at 150 is also the start of a tier, so its claim has to lead on to the
    // tier upgrade.
    auto* slide = Open(Data(152, Json::array({Reward(127, false, true), Reward(138, false, true),
                                              Reward(150, true), Reward(170)})));
    world.Advance(2);
    const Json rewards = Json::array({{{"type", "credits"}, {"amount", 1500}}});
    Reply(kClaim, {{"data", {{"rewards", rewards}}}, {"error", nullptr}});
    Click(slide->buttonClaimLifetimeReward);
    world.Advance(0.5);
    // The claimed reward's own mark is stored, 150, and not the manager's total of 152. PostClaim
    // needs the mark, since the upgrade is looked up by it.
    EXPECT_EQ(DataManager::Instance().WorldTourClaimPoints(), 150);
    EXPECT_EQ(TestRewardModal::rewards, rewards);
    EXPECT_TRUE(modals->BlockHide());

    // The reward modal's end hands the stored points to the page.
    modals->SetBlockHide(false);
    slide->PostClaim(DataManager::Instance().WorldTourClaimPoints());
    world.Advance(0.5);
    auto* upgrade = dynamic_cast<WorldTourTierUpgrade_Modal*>(modals->CurrentModal());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->rankLabel->GetText(), "Rookie");
    // The modal opens with the tier being left and changes to the new name partway through its
    // timeline, so the label is read once on each side of that moment.
    world.Advance(1.0);
    EXPECT_EQ(upgrade->rankLabel->GetText(), "Beginner");

    // Forgets the page's first load, so that the count below covers just the reload that follows
    // closing the upgrade.
    http->ClearRequests();
    modals->Hide();
    world.Advance(1);
    EXPECT_EQ(http->RequestsTo(kGet).size(), 1u);
}

TEST_F(WorldTourRewardsTest, AFailedClaimTalksOnlyForTheSixteenPointReward) {
    // Each round makes exactly one reward claimable, 16 or 8, so the click below claims that one.
    // The round with the message comes first, and the quiet one after it would show a message left
    // standing.
    for (const int points : {16, 8}) {
        SCOPED_TRACE(points);
        auto* slide = Open(Data(20, Json::array({Reward(2, false, true), Reward(4, false, true),
                                                 Reward(8, points == 8), Reward(16, points == 16)})));
        world.Advance(2);
        Reply(kClaim, {{"data", nullptr}, {"error", "reward_fail"}});
        Click(slide->buttonClaimLifetimeReward);
        world.Advance(0.5);
        EXPECT_EQ(FeedbackModal::Instance()->ModalIsVisible(), points == 16);
        EXPECT_EQ(TestRewardModal::shown, 0);
        // After a refusal the button is back, so the claim can be tried again.
        EXPECT_TRUE(Shown(slide->buttonClaimLifetimeReward));
        // Closed before the next round, whose check that no message is visible would otherwise see
        // this one.
        if (FeedbackModal::Instance()->ModalIsVisible())
            FeedbackModal::Instance()->Hide();
        world.Advance(1);
    }
}

TEST_F(WorldTourRewardsTest, SeasonRewardsAreClaimedScopeByScopeThenTheRanksOpen) {
    // Two of the four scopes have a reward. The global one carries an empty object in place of an
    // amount and neither names a rarity, which exercises the panel's defaults.
    const Json season =
        Json::array({{{"type", "world_tour_global"}, {"reward", {{"values", Json::object()}}}},
                     {{"type", "world_tour_division"}, {"reward", {{"values", 500}}}}});
    // No lifetime reward may be claimable here, since a waiting claim would hide the season button
    // that the test clicks.
    auto* slide = Open(
        Data(130, Json::array({Reward(116, false, true), Reward(127, false, true), Reward(138), Reward(150)}),
             season));
    world.Advance(2);
    Click(slide->buttonSeasonScore);
    world.Advance(0.1);
    EXPECT_TRUE(Shown(slide->claimHolder));
    EXPECT_FALSE(Shown(slide->worldtourHolder));
    // Counts the rewards still to be collected. Each successful claim lowers it by one, and the
    // page is left when the last is gone.
    EXPECT_EQ(slide->numberOfRewards, 2);
    // An amount that is not a number is shown as a dash; 500 is followed by the sprite tag.
    EXPECT_EQ(slide->regionAmountLabel->GetText(), "-");
    EXPECT_EQ(slide->divisionAmountLabel->GetText(), "500<sprite=1>");
    EXPECT_EQ(slide->worldHeader->GetText(), "Global");
    // No rarity: the rarity-1 canister.
    EXPECT_EQ(slide->imgSeasonRewardsGlobal->GetSprite(), slide->spriteRewards[2]);
    EXPECT_TRUE(Shown(slide->claimWorldRewardBtn));
    EXPECT_FALSE(Shown(slide->claimCountryRewardBtn));
    EXPECT_FALSE(Shown(slide->claimFranchiseRewardBtn));
    EXPECT_TRUE(Shown(slide->claimDivisionRewardBtn));

    // An error changes nothing.
    Reply(kSeason, {{"data", nullptr}, {"error", "no_reward"}});
    Click(slide->claimWorldRewardBtn);
    world.Advance(0.5);
    EXPECT_EQ(slide->numberOfRewards, 2);
    EXPECT_EQ(Label(slide->claimWorldRewardBtn), "Claim");

    Reply(kSeason, {{"data", {{"rewards", Json::array({{{"type", "credits"}, {"amount", 100}}})}}},
                    {"error", nullptr}});
    Click(slide->claimWorldRewardBtn);
    world.Advance(0.5);
    // The scope is sent in the "type" field. The last request is the one to read, because the
    // refused attempt before it was recorded too.
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kSeason).back().request, "type"), "world_tour_global");
    EXPECT_EQ(Label(slide->claimWorldRewardBtn), "Claimed");
    EXPECT_EQ(slide->numberOfRewards, 1);
    // One reward is still open, so the page stays.
    EXPECT_EQ(Current(), PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
    modals->Hide();
    world.Advance(1);
    // A claimed reward's button takes no more taps.
    const auto claims = http->RequestsTo(kSeason).size();
    Click(slide->claimWorldRewardBtn);
    world.Advance(0.5);
    EXPECT_EQ(http->RequestsTo(kSeason).size(), claims);
    EXPECT_EQ(slide->numberOfRewards, 1);

    // The last claim opens the ranks page at once; its rewards still reach the modal.
    Reply(kSeason, {{"data", {{"rewards", Json::array({{{"type", "credits"}, {"amount", 500}}})}}},
                    {"error", nullptr}});
    // The first claim has already raised the counter, so the last one is measured against this
    // value. The page change is checked before the modal, because the rewards may arrive after the
    // page has gone.
    const int shownBefore = TestRewardModal::shown;
    Click(slide->claimDivisionRewardBtn);
    world.Advance(0.5);
    EXPECT_EQ(Current(), PageState::MATCHES_NEXTMATCH_LADDER_RANKS);
    EXPECT_TRUE(pages->GetPageOptions()->GetBool("show_as_world_tour"));
    world.Advance(1);
    EXPECT_EQ(TestRewardModal::shown, shownBefore + 1);
    EXPECT_EQ(TestRewardModal::rewards[0].value("amount", 0), 500);
}

// Spreads count marks evenly from the first to the last, both included. Multiplying before
// dividing makes the last mark land exactly on it: 16 to 148 with 12 marks gives steps of 132 / 11
// = 12. Where the division is not even, marks are rounded down: 150 to 400 has 172 as its second.
// The count must be at least 2, as count - 1 is the divisor.
Json TierReply(int from, int to, int count) {
    Json rewards = Json::array();
    for (int i = 0; i < count; ++i)
        rewards.push_back(Reward(from + (to - from) * i / (count - 1)));
    return {{"data", {{"rewards", rewards}}}, {"error", nullptr}};
}

TEST_F(WorldTourRewardsTest, TheExpandedViewOpensOnThePageThatHoldsThePoints) {
    auto* slide = Open(Data(9, Json::array({Reward(2), Reward(4), Reward(8), Reward(16)})));
    // The list and its length are put in by hand, without a fetch, and must agree. The eight marks
    // 2, 4 … 16 make two pages of four, the second starting at 10.
    slide->lifetimeRewardsData = TierReply(2, 16, 8)["data"]["rewards"];
    slide->lifeTimeRewardsCount = 8;
    struct Case {
        int points;
        float tourFill;
        int page;
    };
    // 9 points fall between the last mark of page 0, 8, and the first of page 1, 10, so the
    // strip's own fill decides: 640 opens page 0 and 800 page 1. With 10 points the mark itself is
    // on page 1, and the same 640 opens that.
    const Case cases[] = {{9, 640, 0}, {9, 800, 1}, {10, 640, 1}, {16, 730, 0}, {1, 115, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        slide->pointsTotal = c.points;
        slide->rectSliderSeasonProgress->SetSizeDelta({c.tourFill, 24});
        EXPECT_EQ(slide->ExpandedViewFirstSetup(), c.page);
    }
}

TEST_F(WorldTourRewardsTest, TheExpandedViewPagesThroughATierAndIntoItsNeighbours) {
    static constexpr char kTier[] = "/api/v1/world-tour/get-lifetime-rewards";
    // With nothing claimable the expand button is visible and can be clicked.
    auto* slide = Open(
        Data(27, Json::array({Reward(16, false, true), Reward(27, false, true), Reward(38), Reward(49)})));
    world.Advance(2);
    // A failed first fetch leaves the view closed.
    Reply(kTier, {{"data", nullptr}, {"error", "invalid_points"}});
    Click(slide->buttonExpandRewards->GetComponent<ButtonClickBehaviour>());
    world.Advance(0.5);
    EXPECT_FALSE(slide->isExpanded);

    // Twelve marks 16, 28 … 148: P equals the second mark of page 0, so the fill reaches its slot.
    Reply(kTier, TierReply(16, 148, 12));
    // Set directly on the slide, since the data it was opened with says 27, which is no mark of
    // this tier. The fetch then sends this value as its "points".
    slide->pointsTotal = 28;
    Click(slide->buttonExpandRewards->GetComponent<ButtonClickBehaviour>());
    world.Advance(0.5);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kTier).back().request, "points"), "28");
    ASSERT_TRUE(slide->isExpanded);
    EXPECT_EQ(slide->expandedRewardPageInt, 0);
    EXPECT_FLOAT_EQ(slide->rectSliderExpandedView->SizeDelta().x,
                    slide->expandedRewards[1]->AnchoredPosition().x);
    // The expanded view writes a space before "pts"; the strip's own labels do not.
    EXPECT_EQ(slide->expandedRewardsPointLabels[0]->GetText(), "16 pts");
    EXPECT_EQ(slide->expandedViewRankLabel->GetText(), "Rookie");

    // Pages are held back for a quarter second after each.
    slide->NextPage();
    // Comes right after the first call and is ignored, so the page is 1 and not 2.
    slide->NextPage();
    EXPECT_EQ(slide->expandedRewardPageInt, 1);
    world.Advance(0.3);
    slide->NextPage();
    EXPECT_EQ(slide->expandedRewardPageInt, 2);
    // Twelve rewards at four to a page end on page 2.
    EXPECT_TRUE(slide->expandedLastPage);
    world.Advance(0.3);

    // Past the last page the next tier is fetched; a failure keeps this one and lets paging go on.
    Reply(kTier, {{"data", nullptr}, {"error", "invalid_points"}});
    slide->NextPage();
    world.Advance(0.3);
    // The next tier is asked for with the last mark of the one on show, 148, not with the
    // manager's 28.
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kTier).back().request, "points"), "148");
    EXPECT_EQ(slide->expandedViewCurrentMin, 16);
    // The failed fetch has to release the lock as well, or the next call would do nothing and the
    // view would be stuck on this tier.
    EXPECT_TRUE(slide->allowedToChangePage);

    Reply(kTier, TierReply(150, 400, 12));
    slide->NextPage();
    world.Advance(0.3);
    EXPECT_EQ(slide->expandedViewCurrentMin, 150);
    EXPECT_EQ(slide->expandedRewardPageInt, 0);
    EXPECT_TRUE(slide->expandedFirstPage);
    // Below the manager's points on page 0 of a higher tier: no fill.
    EXPECT_FLOAT_EQ(slide->rectSliderExpandedView->SizeDelta().x, 0);

    // Back from the first page lands on the previous tier's last page.
    Reply(kTier, TierReply(16, 148, 12));
    // Going forward enters a tier at page 0, going back enters it at its end, so paging back and
    // forth passes the same marks in reverse.
    slide->PreviousPage();
    world.Advance(0.3);
    EXPECT_EQ(slide->expandedViewCurrentMin, 16);
    EXPECT_EQ(slide->expandedRewardPageInt, 2);

    Click(slide->buttonExpandRewards->GetComponent<ButtonClickBehaviour>());
    world.Advance(0.5);
    EXPECT_FALSE(slide->isExpanded);
    EXPECT_FALSE(Shown(&slide->expandedViewHolder->GetSceneObject()));
}

// The last slot's claim button stays within the strip's width, the expanded view's tier shield inside its
// view.
TEST_F(WorldTourRewardsTest, TheLastClaimAndTheExpandedShieldStayInsideTheirHolders) {
    // Compares world rectangles with half a unit of tolerance for rounding. An object without
    // width fails, so one that was never laid out cannot pass. With across set, the vertical
    // extent is ignored. The assertion result carries both rectangles into the failure message.
    auto inside = [](platform::SceneObject* object, platform::SceneObject* holder, bool across = false) {
        const auto a = platform::RectTransform::Of(object)->WorldRect();
        const auto b = platform::RectTransform::Of(holder)->WorldRect();
        const bool whole = a.width > 0 && a.x >= b.x - 0.5f && a.XMax() <= b.XMax() + 0.5f &&
                           (across || (a.y >= b.y - 0.5f && a.YMax() <= b.YMax() + 0.5f));
        return whole ? ::testing::AssertionSuccess()
                     : ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.width << " x "
                                                     << a.height << ") outside (" << b.x << ", " << b.y
                                                     << ", " << b.width << " x " << b.height << ")";
    };
    // Making the fourth reward the sole claimable one moves the claim button as far to the right
    // as it goes.
    auto* slide = Open(Data(60, Json::array({Reward(16, false, true), Reward(27, false, true),
                                             Reward(38, false, true), Reward(49, true)})));
    world.Advance(2.5);
    auto* claim = &slide->buttonClaimLifetimeReward->GetSceneObject();
    ASSERT_TRUE(Shown(claim));
    // The button stands above the strip, within its width.
    EXPECT_TRUE(inside(claim, claim->Parent(), true)) << "the fourth slot's claim";

    Reply("/api/v1/world-tour/get-lifetime-rewards", TierReply(16, 148, 12));
    slide->pointsTotal = 28;
    // Called directly, as the waiting claim hides the expand button.
    slide->ExpandRewardTier();
    world.Advance(1.5);
    ASSERT_TRUE(slide->isExpanded);
    auto* shield = &slide->imageExpandedViewRankHeader->GetSceneObject();
    // Without a sprite the rectangle below would say nothing about a visible shield.
    ASSERT_NE(slide->imageExpandedViewRankHeader->GetSprite(), nullptr);
    EXPECT_TRUE(inside(shield, &slide->expandedViewHolder->GetSceneObject())) << "the tier's shield";
}

TEST_F(WorldTourRewardsTest, TheUpgradeModalRunsItsTimeline) {
    struct Case {
        int start;
        const char* before;
        const char* after;
        float emblemYBefore;
    };
    // Start 3 is an ordinary step up. Start 4 is already the highest tier, so its name stays the
    // same, and 9 lies outside the tiers and leaves the label empty. Of the three, Expert's emblem
    // alone begins off centre, at 13.
    const Case cases[] = {{3, "Expert", "Master", 13}, {4, "Master", "Master", 0}, {9, "", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto* modal =
            dynamic_cast<WorldTourTierUpgrade_Modal*>(modals->SetModal(ModalType::WORLD_TOUR_RANK_UPGRADE));
        ASSERT_NE(modal, nullptr);
        // Cleared so that the round with start 9 compares against a known text and not one left by
        // the round before.
        modal->rankLabel->SetText("");
        modal->Set(c.start);
        modals->Show();
        EXPECT_EQ(modal->labelHeader->GetText(), "Tier up!");
        EXPECT_EQ(modal->rankLabel->GetText(), c.before);
        EXPECT_FLOAT_EQ(modal->rankHeader->GetSceneObject().GetTransform().LocalPosition().y,
                        c.emblemYBefore);
        // The name changes between 1.2 and 1.4 seconds after showing. The checks on both sides pin
        // that moment, so a change to the timeline's length has to be matched here.
        world.Advance(1.2);
        EXPECT_EQ(modal->rankLabel->GetText(), c.before);
        world.Advance(0.2);
        EXPECT_EQ(modal->rankLabel->GetText(), c.after);
        EXPECT_FLOAT_EQ(modal->objPoints->GetTransform().LocalScale().x, 1);
        // The points badge is at full size before the confirm button starts to grow: the button is
        // still at exactly 0 here and reaches 1 within the next two seconds.
        EXPECT_EQ(modal->confirmButton->GetSceneObject().GetTransform().LocalScale().x, 0);
        world.Advance(2);
        EXPECT_FLOAT_EQ(modal->confirmButton->GetSceneObject().GetTransform().LocalScale().x, 1);
        modals->Hide();
        world.Advance(1);
    }
}

TEST_F(WorldTourRewardsTest, TheStripTheExpandedViewAndTheUpgradeDraw) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    // The boxes searched below are given in this 1080 by 1920 frame.
    canvas->SetReferenceResolution({1080, 1920});
    // The strip's fill, the expanded view's fill and the points badge are all looked for by this
    // one colour, so each search is confined to the box where its own element is drawn.
    const platform::Color fill{1, 0.69f, 0.23f, 1};
    // Writes the frame to a file and loads it back. A failed load gives an empty result, which is
    // why each shot is asserted before its pixels are searched.
    auto shoot = [&](const char* name) {
        const auto path = world.DataFolder() / name;
        EXPECT_TRUE(renderer->Capture(path));
        return platform::LoadTexture(path);
    };
    // Rows from the bottom: the strip sits in the lower half, the expanded view's bar about the middle.
    auto* slide = Open(
        Data(10, Json::array({Reward(2, false, true), Reward(4, false, true), Reward(8, true), Reward(16)})));
    world.Advance(2.5);
    auto shot = shoot("strip.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, 0, 1080, 960, fill)) << "the strip's progress fill";
    // The upper half must be free of the colour; otherwise the hit in the lower half would not
    // prove that it came from the strip.
    EXPECT_FALSE(testing_support::BoxHas(*shot, 0, 960, 1080, 1920, fill));

    Reply("/api/v1/world-tour/get-lifetime-rewards", TierReply(2, 16, 8));
    // The claim hides the expand button; the view opens all the same.
    slide->ExpandRewardTier();
    world.Advance(1);
    ASSERT_TRUE(slide->isExpanded);
    shot = shoot("expanded.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, 700, 1080, 1000, fill)) << "the expanded view's fill";

    modals->SetModal(ModalType::WORLD_TOUR_RANK_UPGRADE);
    auto* upgrade = dynamic_cast<WorldTourTierUpgrade_Modal*>(modals->CurrentModal());
    ASSERT_NE(upgrade, nullptr);
    // Set runs from the hook as the modal is about to be shown, so the timeline starts from tier
    // 0, Rookie, and has reached Beginner when the shot is taken.
    modals->OnBeforeShow = [upgrade] { upgrade->Set(0); };
    modals->Show();
    world.Advance(2.7);
    shot = shoot("upgrade.png");
    ASSERT_TRUE(shot);
    // The points badge has popped in by now.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 300, 600, 780, 1100, fill)) << "the points badge";
    EXPECT_EQ(upgrade->rankLabel->GetText(), "Beginner");
}

} // namespace
} // namespace Quorvela::testing_overlays
