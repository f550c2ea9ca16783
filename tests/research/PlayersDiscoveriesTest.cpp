/*
 * Tests the archive page from server reply to what the slide shows: prize states, totals, the
 * detail view, limits on oversized replies and claiming. Helper functions build replies in the
 * server's shape, and the fixture installs a default one that a test may replace, which must
 * happen before it opens the page. Most checks read the slide's fields after simulated clicks and
 * some advance of the world's clock. Prize states are also tested directly through the static
 * function that computes them.
 */
#include "tests/research/ResearchTestSupport.h"

#include "research/archive/PlayersDiscoveries_Page.h"
#include "research/archive/PlayersDiscoveries_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "shop/rewards/CanisterTemplate.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/navigation/PageBackActionInterception.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using S = PlayersDiscoveries_Slide;
using Status = S::RewardStatus;

constexpr char kCollections[] = "/api/v1/player/get-dna-collections";
constexpr char kClaim[] = "/api/v1/player/claim-collection-reward";

// The world's checksum of a definition, so that the cache holds it as current.
std::string ChecksumOf(int id) {
    // Parsed once and kept, since the helper runs for each listed id, thousands of times in the
    // largest test.
    static const Json all = Json::parse(ServerReply("public/get-dna-data/all.json"));
    for (const auto& entry : all["data"]["dna"])
        if (entry["id"] == id)
            return entry["checksum"].get<std::string>();
    return "";
}
// Odd ids have one available and even ids none; 526 is the one id not owned. That yields the mix
// the card checks need: 524 is owned but unavailable, 526 neither.
Json Franchises(std::vector<int> ids) {
    Json list = Json::array();
    for (int id : ids)
        list.push_back({{"id", id},
                        {"checksum", ChecksumOf(id)},
                        {"available", id % 2},
                        {"total", 1},
                        {"owned", id != 526}});
    return list;
}
Json Collection(int id, int owned, std::vector<int> dnas) {
    Json c = {
        {"id", id}, {"rarity", 1}, {"owned_count", owned}, {"prizes", {{"3", 100}, {"6", 200}, {"9", 300}}}};
    // With no ids the key is left out altogether instead of being sent as an empty list.
    if (!dnas.empty())
        c["franchises"] = Franchises(dnas);
    return c;
}
Json Reply(Json collections, Json rewards) {
    return {{"data", {{"collections", collections}, {"rewards", rewards}, {"restart_enabled", false}}},
            {"error", nullptr}};
}
// The owned counts add up to 4 + 9 + 1 = 14. Rewards go by place and not by id: the first
// collection (11) has prize 3 open, the second (12) prize 6, the third (13) none.
Json ThreeCollections() {
    return Reply(Json::array({Collection(11, 4, {501, 502, 503, 504, 505, 506, 507, 508, 509}),
                              Collection(12, 9, {510, 511, 512, 513, 514, 523, 524, 525, 526}),
                              Collection(13, 1, {101, 205, 311, 412, 515, 516, 517, 518, 519})}),
                 {{"1", 3}, {"2", 6}});
}

class PlayersDiscoveriesTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        PlayersDiscoveries_Page::RegisterTemplate();
        CanisterTemplate::Register();
        ServePage(PageState::PLAYERS_DISCOVERIES, PlayersDiscoveries_Page::LOAD_PATH, true);
        Answer(kCollections, ThreeCollections());
    }
    // Earlier requests are dropped first, so that later counts cover just what opening the page
    // sent. The result can be null when the slide is not shown, so callers assert on it before
    // use.
    S* Open() {
        http->ClearRequests();
        pages->ShowPage(PageState::PLAYERS_DISCOVERIES, false);
        world.Advance(1);
        return ShownSlide<S>();
    }
    // A missing object counts as not shown.
    static std::vector<bool> Shown(const std::array<platform::SceneObject*, 3>& objects) {
        std::vector<bool> shown;
        for (auto* o : objects)
            shown.push_back(o && o->ActiveSelf());
        return shown;
    }
};

TEST_F(PlayersDiscoveriesTest, PrizeStatesComeFromTheOwnedCountAndTheOneClaimableThreshold) {
    struct Case {
        int owned;
        Json rewards;
        std::array<Status, 3> expected;
    };
    // The open threshold splits the prizes: lower ones are claimed, it is ready, higher ones must
    // wait. With 7 owned and 3 open, prize 6 therefore waits although 7 would reach it. Without a
    // usable entry the owned count decides, so 4 owned gives prize 3 as claimed. An entry under
    // "2" belongs to another collection, and 5 matches no prize, so both are ignored.
    const Case cases[] = {
        {6, {{"1", 6}}, {Status::ALREADY_CLAIMED, Status::READY, Status::NOT_CLAIMABLE_YET}},
        {7, {{"1", 3}}, {Status::READY, Status::NOT_CLAIMABLE_YET, Status::NOT_CLAIMABLE_YET}},
        {9, Json::object(), {Status::ALREADY_CLAIMED, Status::ALREADY_CLAIMED, Status::ALREADY_CLAIMED}},
        {9, {{"2", 3}}, {Status::ALREADY_CLAIMED, Status::ALREADY_CLAIMED, Status::ALREADY_CLAIMED}},
        {4, Json(), {Status::ALREADY_CLAIMED, Status::NOT_CLAIMABLE_YET, Status::NOT_CLAIMABLE_YET}},
        {9, {{"1", 5}}, {Status::ALREADY_CLAIMED, Status::ALREADY_CLAIMED, Status::ALREADY_CLAIMED}},
    };
    for (const auto& c : cases) {
        S::CollectionGroupInfo info;
        info.ownedAmount = c.owned;
        // A JSON null stands for a reply without rewards and is passed as a null pointer, while an
        // empty object is passed as it is. The last argument is the collection's place, counted
        // from 1.
        S::SetRewardStatus(c.rewards.is_null() ? nullptr : &c.rewards, info, 1);
        EXPECT_EQ((std::array<Status, 3>{info.rewardStatus3, info.rewardStatus6, info.rewardStatus9}),
                  c.expected)
            << c.owned << " " << c.rewards.dump();
    }
}

TEST_F(PlayersDiscoveriesTest, TheOverviewTotalsTheCollectionsAfterOneDefinitionLookup) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(http->RequestsTo(kDnaData).size(), 1u) << "every collection's definitions in one fetch";
    ASSERT_EQ(slide->collectionGroupInfos.size(), 3u);
    EXPECT_EQ(slide->labelTotalProgress->GetText(), "14/27");
    EXPECT_TRUE(slide->overviewCanvasGroup->GetSceneObject().ActiveSelf());
    EXPECT_EQ(IdsOf(slide->collectionGroupInfos[1].dnaInfos),
              (std::vector<std::int64_t>{510, 511, 512, 513, 514, 523, 524, 525, 526}));
    // Three collections fill buttons 0 to 2, and the next button stays hidden.
    EXPECT_TRUE(slide->collectionButtons[2].customButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->collectionButtons[3].customButton->GetSceneObject().ActiveSelf());
}

TEST_F(PlayersDiscoveriesTest, TheDetailViewDrawsPrizesMarksAndIncognitoCardsAndWraps) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Click(slide->collectionButtons[1].customButton);
    world.Advance(1);
    ASSERT_TRUE(slide->isInDetailMode);
    EXPECT_EQ(slide->currentDetailViewIndex, 1);
    // Owned 9 with prize 6 open: 3 claimed, 6 ready, 9 not yet.
    EXPECT_EQ(Shown(slide->prizeHolders), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(slide->labelPrizes[0]->GetText(), LocalizeHelper::Get("Misc/Claimed"));
    EXPECT_EQ(slide->labelPrizes[2]->GetText(), S::PrizeText(300));
    int marks = 0;
    // Each active mark adds 1, so the sum is the number of marks shown.
    for (auto* mark : slide->checkMarks)
        marks += mark->ActiveSelf();
    EXPECT_EQ(marks, 9);
    // 526: never owned and none available; 524: owned once, none available now.
    EXPECT_LT(slide->dnaCards[8]->PlacedPrefab()->canvasGroup->Alpha(), 1.0f);
    // The image may be null, which also counts as not shown, so it is tested before its object is
    // read.
    EXPECT_FALSE(slide->dnaCards[6]->PlacedPrefab()->imageIncognito &&
                 slide->dnaCards[6]->PlacedPrefab()->imageIncognito->GetSceneObject().ActiveSelf());

    // Starting at index 1 of three, the clicks lead to 2, then 0, then back to 2, which crosses
    // the end in both directions.
    Click(slide->buttonNext);
    world.Advance(0.5);
    EXPECT_EQ(slide->currentDetailViewIndex, 2);
    Click(slide->buttonNext);
    world.Advance(0.5);
    EXPECT_EQ(slide->currentDetailViewIndex, 0) << "the last wraps to the first";
    Click(slide->buttonPrevious);
    world.Advance(0.5);
    EXPECT_EQ(slide->currentDetailViewIndex, 2) << "the first wraps to the last";

    // Going back from the detail view returns to the overview.
    PageBackActionInterception::InvokeAction();
    EXPECT_FALSE(slide->isInDetailMode);
    EXPECT_TRUE(slide->overviewCanvasGroup->GetSceneObject().ActiveSelf());
}

// A reply of more collections than the archive shows is cut there, and says so.
TEST_F(PlayersDiscoveriesTest, ManyCollectionsAreCutAtTheMostShown) {
    world.ExpectLog("collections; the first", platform::LogLevel::Warning);
    Json many = Json::array();
    // Three times the limit gives the 300 in the message below, which also fixes the limit at 100.
    // The collections carry no robots, which keeps the reply small.
    for (int i = 0; i < 3 * static_cast<int>(S::kMostCollections); ++i)
        many.push_back(Collection(11 + i, 1, {}));
    Answer(kCollections, Reply(many, Json::object()));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->collectionGroupInfos.size(), S::kMostCollections);
    EXPECT_TRUE(
        world.Logged("discoveries: 300 collections; the first 100 are shown", platform::LogLevel::Warning));
}

// A collection listing thousands of robots keeps its first ones only, and says so.
TEST_F(PlayersDiscoveriesTest, ACollectionOfThousandsOfRobotsIsCutAtTheMostListed) {
    world.ExpectLog("robots; the first", platform::LogLevel::Warning);
    std::vector<int> dnas;
    // The ids repeat in a cycle of nine, 501 to 509. The 50 kept are therefore the first entries
    // of the list, with repeats left in.
    for (int i = 0; i < 5000; ++i)
        dnas.push_back(501 + i % 9);
    Answer(kCollections,
           Reply(Json::array({Collection(11, 4, dnas), Collection(12, 9, {510, 511})}), Json::object()));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->collectionGroupInfos.size(), 2u);
    EXPECT_EQ(slide->collectionGroupInfos[0].dnaInfos.size(), S::kMostFranchises);
    // The limit applies to each collection by itself, so the short one after the long one arrives
    // whole.
    EXPECT_EQ(IdsOf(slide->collectionGroupInfos[1].dnaInfos), (std::vector<std::int64_t>{510, 511}));
    EXPECT_TRUE(world.Logged("discoveries: a collection of 5000 robots; the first 50 are shown",
                             platform::LogLevel::Warning));
}

TEST_F(PlayersDiscoveriesTest, ACollectionWithoutFranchisesKeepsTheLaterNumbers) {
    // The second collection has no robots but still takes up place 2, so the open prize under "3"
    // belongs to collection 13. Dropping the second from the list would shift that number to the
    // wrong place. Its owned count also stays in the total: 4 + 9 + 6 = 19.
    Answer(kCollections,
           Reply(Json::array({Collection(11, 4, {501, 502, 503, 504, 505, 506, 507, 508, 509}),
                              Collection(12, 9, {}),
                              Collection(13, 6, {101, 205, 311, 412, 515, 516, 517, 518, 519})}),
                 {{"3", 6}}));
    // Has to be set before the click, as the claim is answered from it.
    Answer(kClaim, {{"data", {{"credits", 200}}}, {"error", nullptr}});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->collectionGroupInfos.size(), 3u);
    EXPECT_EQ(slide->labelTotalProgress->GetText(), "19/27");
    Click(slide->collectionButtons[2].customButton);
    world.Advance(1);
    // With prize 6 open, its claim button is showing before the claim.
    ASSERT_TRUE(slide->claimButtons[1]->GetSceneObject().ActiveSelf());
    slide->ButtonClaimRewardClick(0, 0);
    world.Advance(1);
    const auto sent = http->RequestsTo(kClaim);
    ASSERT_EQ(sent.size(), 1u);
    // The number sent is 3, the place of the collection in view, although both arguments of the
    // click are 0.
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "collection_id"), "3");
    // No "rewards" in the reply: the owned count alone decides, so prize 6 shows claimed.
    EXPECT_EQ(slide->collectionGroupInfos[2].rewardStatus6, Status::ALREADY_CLAIMED);
    EXPECT_EQ(slide->labelPrizes[1]->GetText(), LocalizeHelper::Get("Misc/Claimed"));
    // No prize is ready any more, so the holder at 6 is back beside the claimed 3 and the waiting
    // 9.
    EXPECT_EQ(Shown(slide->prizeHolders), (std::vector<bool>{true, true, true}));
}

} // namespace
} // namespace Quorvela::testing_research
