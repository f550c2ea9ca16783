// The first world tour as the client builds it: the view each reply chooses, the way back from a match,
// the chest levels of the point row, claims and the match the page is left for.
#include "competitions/worldtour/ClubBehavior.h"
#include "competitions/worldtour/PointBehavior.h"
#include "competitions/worldtour/TierBehavior.h"
#include "competitions/worldtour/WorldTourData.h"
#include "competitions/worldtour/WorldTour_Page.h"
#include "competitions/worldtour/WorldTour_Slide.h"
#include "core/PlayerPrefsHelper.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/confirm/RewardModal.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;
using View = WorldTour_Slide::View;

// Takes the place of the shop's reward modal and keeps the chest count and rarity it is opened
// with; the rewards themselves are ignored. The fields are static so that tests can read them
// without the instance.
class TourRewardModal : public RewardModal {
public:
    static inline int chests = 0;
    static inline RarityConfig::Rarity rarity = RarityConfig::Rarity::COMMON;
    void SpawnMultipleRewards(const Json&, int amount, RarityConfig::Rarity r) override {
        chests = amount;
        rarity = r;
    }
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>&) override {}
    void SpawnGift(int, RarityConfig::Rarity, const Json&, const Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

// One match of a region. A null result leaves the key out altogether, which is how an unplayed
// match arrives. Id 0 stands for a match not yet made, so a null result with a real id is one
// still running.
Json Match(const char* result, std::int64_t id, int points) {
    Json match{{"franchise", {{"id", 2}, {"name", "Volt City"}}},
               {"franchise_id", 2},
               {"match_id", id},
               {"points", points}};
    if (result)
        match["result"] = result;
    return match;
}

// The region's points are summed from its matches, so the total cannot contradict the results. A
// positive availableIn is the number of seconds until the region opens.
Json Region(const char* code, Json matches, bool active, bool done, bool claimed,
            std::int64_t availableIn = 0) {
    int points = 0;
    for (const auto& m : matches)
        points += m.value("points", 0);
    return {{"region", code},     {"available_in", availableIn},
            {"matches", matches}, {"points", points},
            {"active", active},   {"done", done},
            {"claimed", claimed}};
}

// A region already finished and collected, with 3 + 1 + 3 + 0 = 7 points.
Json Played() {
    return Region("seu", {Match("2-1", 1, 3), Match("1-1", 2, 1), Match("3-0", 3, 3), Match("0-2", 4, 0)},
                  false, true, true);
}

// Tiers begin at 5, 9 and 13 points with gift rarities 1, 2 and 3. The tests below choose their
// results around these limits.
Json Rewards() {
    return {{"tier",
             {{{"min_points", 5}, {"gift_rarity", 1}},
              {{"min_points", 9}, {"gift_rarity", 2}},
              {{"min_points", 13}, {"gift_rarity", 3}}}},
            {"grand_prize", {{"gift_rarity", 5}}}};
}

// A tour whose second region has the matches given.
Json Tour(Json secondMatches, bool secondDone = false) {
    // The first region is behind the manager and the third untouched, so the second, "sam", is the
    // one the page has to pick. It is active as long as it is not done.
    return {{"world_tour",
             {Played(), Region("sam", std::move(secondMatches), !secondDone, secondDone, false),
              Region("sas",
                     {Match(nullptr, 0, 0), Match(nullptr, 0, 0), Match(nullptr, 0, 0), Match(nullptr, 0, 0)},
                     false, false, false)}},
            {"rewards", Rewards()}};
}

// Opens the real page on a fake server's reply. What the page remembers between visits lies in
// platform::Settings, so a test writes those keys before Open and reads them back with Stored.
class WorldTourTest : public OverlayScene {
protected:
    static constexpr char kGet[] = "/api/v1/tournament/get-world-tour";
    static constexpr char kCreate[] = "/api/v1/tournament/create-world-tour-match";
    static constexpr char kClaim[] = "/api/v1/tournament/claim-world-tour-reward";

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        WorldTour_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_WORLD_TOUR, WorldTour_Page::LOAD_PATH, true);
        // A kick-off leaves for this page; a bare template is enough to check the arrival and the
        // options passed along.
        RegisterPageTemplate("Redirect", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "Redirect", true);
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<TourRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT);
        // Static, so it would otherwise carry over from one test to the next; the refused claim
        // relies on finding 0.
        TourRewardModal::chests = 0;
    }
    // Routes the tour reply, shows the page and gives it a moment to build. Settings that are to
    // affect the opening have to be written before this call.
    WorldTour_Slide* Open(const Json& data) {
        http->Route(HttpMethod::Post, kGet,
                    FakeHttpClient::Reply::With(200, Json{{"data", data}, {"error", nullptr}}.dump()));
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_WORLD_TOUR, false);
        world.Advance(0.1);
        return ShownSlide<WorldTour_Slide>();
    }
    // The fallback text tells a key that was never written from one that holds "0".
    static std::string Stored(const char* key) { return platform::Settings::GetString(key, "<unset>"); }
    static std::string Label(PPMainButton* placer) {
        auto* button = placer ? placer->PlacedPrefab() : nullptr;
        return button && button->buttonLabel ? button->buttonLabel->GetText() : "";
    }
    // Null counts as hidden, so a positive check also proves that the object exists.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(PPMainButton* placer) { return placer && Shown(&placer->GetSceneObject()); }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(WorldTourTest, ARegionReadsItsMatchesInOrder) {
    const auto region = WorldTourData::WorldTourDataFromToken(
        Region("sam", {Match("2-0", 11, 3), Match("x-x", 12, 0), Match(nullptr, 0, 0)}, true, false, false));
    EXPECT_EQ(region->regionCode, "sam");
    EXPECT_EQ(region->clubsCount, 3);
    EXPECT_EQ(region->currentClub, 1);
    // The third match came without a result and reads as "x-x", the same text the second one
    // carries outright. Both are unplayed, so currentClub is the index of the first of them, 1.
    EXPECT_EQ(region->tourFranchises[2].resultOfMatch, "x-x");
    EXPECT_EQ(region->tourFranchises[0].franchise->Name, "Volt City");
    EXPECT_EQ(region->points, 3);
    // A match that does not read stops the region there, keeping what was read.
    Json broken = Region("sas", Json::array({Match("1-0", 1, 3)}), true, false, false);
    // A text where a number belongs makes the reading fail after the matches have been taken in:
    // the club stays and the points remain 0.
    broken["points"] = "many";
    const auto kept = WorldTourData::WorldTourDataFromToken(broken);
    EXPECT_EQ(kept->clubsCount, 1);
    EXPECT_EQ(kept->points, 0);
}

TEST_F(WorldTourTest, TheReplyChoosesTheView) {
    struct Case {
        const char* name;
        Json data;
        View view;
    };
    // With no tour running, the wait for the next one decides: 0 offers the start and 3600 shows
    // the travel view. Three finished regions lead to the grand prize even though a wait is given.
    // The last case differs from the first in lacking "rewards", and without them no view is
    // chosen.
    const Case cases[] = {
        {"no tour yet", {{"next_world_tour", 0}, {"rewards", Rewards()}}, View::START},
        {"between tours", {{"next_world_tour", 3600}, {"rewards", Rewards()}}, View::TRAVEL_END_OF_TOUR},
        {"every region passed",
         {{"world_tour", {Played(), Played(), Played()}}, {"rewards", Rewards()}, {"next_world_tour", 100}},
         View::GRAND_PRIZE},
        {"travelling", Tour(Json::array({Match(nullptr, 0, 0)})), View::CURRENT_TOUR},
        {"neither", {{"next_world_tour", 0}}, View::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slide = Open(c.data);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->shownView, c.view);
    }
    auto* slide = Open({{"next_world_tour", 3600}, {"rewards", Rewards()}});
    EXPECT_EQ(slide->travelText->GetText(), "The plane is refuelling");
    EXPECT_TRUE(Shown(slide->travelCountDownHolder));
}

TEST_F(WorldTourTest, AClosedRegionCountsDownToItsOpening) {
    Json data = Tour(Json::array({Match(nullptr, 0, 0)}));
    // Two hours until the second region opens, which is enough to show the travel view in place of
    // its matches.
    data["world_tour"][1]["available_in"] = 7200;
    // No match of this tour has the id 77, so opening the page is expected to drop the memory back
    // to "0".
    platform::Settings::SetString(WorldTour_Slide::SHOW_POINTS_ON_RETURN, "77");
    auto* slide = Open(data);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->shownView, View::TRAVEL_NEXT_REGION);
    EXPECT_EQ(slide->travelText->GetText(), "Travelling");
    EXPECT_EQ(Stored(WorldTour_Slide::SHOW_POINTS_ON_RETURN), "0");
    // The closed region is already the current one, at index 1 of the tour.
    EXPECT_EQ(slide->currentTier, 1);
}

TEST_F(WorldTourTest, BackFromTheFinishedMatchItsPointsAreCountedInAndTheNextMarkerOpens) {
    // Two played in the second region, the second (id 22) the one the page was left for.
    platform::Settings::SetString(WorldTour_Slide::WORLD_TOUR_COUNTRY, "sam");
    platform::Settings::SetString(WorldTour_Slide::SHOW_POINTS_ON_RETURN, "22");
    auto* slide =
        Open(Tour({Match("2-0", 21, 3), Match("3-1", 22, 3), Match(nullptr, 0, 0), Match(nullptr, 0, 0)}));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->openRegionCase, 'c');
    // The memory is cleared as soon as the points are due to be counted in, so a second visit does
    // not count them again.
    EXPECT_EQ(Stored(WorldTour_Slide::SHOW_POINTS_ON_RETURN), "0");
    // The slide first shows the state before match 22: marker 1 and 3 points, although the reply
    // already holds 6. The rest is added while the test watches.
    EXPECT_EQ(slide->currentClub, 1);
    EXPECT_EQ(slide->pointsGained, 3);
    world.Advance(0.25);
    // By now the second match's 3 points have been added to the first 3, and the marker has moved
    // on to the next club.
    world.Advance(0.6);
    EXPECT_EQ(slide->currentClub, 2);
    EXPECT_EQ(slide->pointsGained, 6);
    EXPECT_EQ(slide->currentPoints, 6);
    EXPECT_TRUE(Shown(slide->tiersClubs[2]->kickOffButton));
    EXPECT_FALSE(Shown(slide->tiersClubs[1]->kickOffButton));
    EXPECT_EQ(slide->tiersClubs[1]->scoreLabel->GetText(), "3-1");
    // Six points passed the first tier: its chest shows and popped once.
    EXPECT_TRUE(Shown(&slide->rewardChestImg->GetSceneObject()));
    EXPECT_TRUE(Shown(slide->commonChestEffect));
    // Cleared by the first pop, so the common chest's effect is not played as new again.
    EXPECT_FALSE(slide->firstTimeCommon);
}

TEST_F(WorldTourTest, TheMatchLeftForAndStillRunningIsOpenToWatch) {
    // Match 23 has an id but no result: it was made and is not over yet.
    platform::Settings::SetString(WorldTour_Slide::SHOW_POINTS_ON_RETURN, "23");
    auto* slide =
        Open(Tour({Match("2-0", 21, 3), Match(nullptr, 23, 0), Match(nullptr, 0, 0), Match(nullptr, 0, 0)}));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->openRegionCase, 'b');
    EXPECT_TRUE(Shown(slide->tiersClubs[1]->kickOffButton));
    // The existing match is offered for watching; a club with no match yet has "Kick-off" here.
    EXPECT_EQ(Label(slide->tiersClubs[1]->kickOffButton), "Watch");
    EXPECT_EQ(slide->tiersClubs[1]->matchID, 23);
    world.Advance(1);
    EXPECT_EQ(slide->currentClub, 1);
    // Unlike after a finished match, the id is kept, so the points can still be counted in on a
    // later return.
    EXPECT_EQ(Stored(WorldTour_Slide::SHOW_POINTS_ON_RETURN), "23");
}

TEST_F(WorldTourTest, ArrivingInANewRegionExpandsItWithItsWarpOnce) {
    // The remembered region differs from the active one, "sam", which is how the page knows that
    // the manager has just arrived.
    platform::Settings::SetString(WorldTour_Slide::WORLD_TOUR_COUNTRY, "seu");
    const Json fresh =
        Tour({Match(nullptr, 0, 0), Match(nullptr, 0, 0), Match(nullptr, 0, 0), Match(nullptr, 0, 0)});
    auto* slide = Open(fresh);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->openRegionCase, 'd');
    EXPECT_TRUE(Shown(slide->warpObj));
    // Stored on the first opening, so the second finds the same region and leaves the warp out.
    EXPECT_EQ(Stored(WorldTour_Slide::WORLD_TOUR_COUNTRY), "sam");
    slide = Open(fresh);
    EXPECT_FALSE(Shown(slide->warpObj));
    EXPECT_TRUE(Shown(slide->tiersClubs[0]->kickOffButton));
    EXPECT_EQ(Label(slide->tiersClubs[0]->kickOffButton), "Kick-off");
}

TEST_F(WorldTourTest, AKickOffMakesTheMatchAndRemembersItBeforeLeaving) {
    // Already remembered as the current region, so the page opens without the arrival and its
    // warp.
    platform::Settings::SetString(WorldTour_Slide::WORLD_TOUR_COUNTRY, "sam");
    auto* slide =
        Open(Tour({Match("2-0", 21, 3), Match(nullptr, 0, 0), Match(nullptr, 0, 0), Match(nullptr, 0, 0)}));
    ASSERT_NE(slide, nullptr);
    http->Route(HttpMethod::Post, kCreate,
                FakeHttpClient::Reply::With(200, R"({"data":{"match_id":700001},"error":null})"));
    Click(slide->tiersClubs[1]->kickOffButton);
    world.Advance(0.2);
    EXPECT_EQ(1u, http->RequestsTo(kCreate).size());
    // The new id is stored as text under the key that the return reads, and the same id goes to
    // the next page as a number. Without the stored one, the way back could not tell which match
    // to count in.
    EXPECT_EQ(Stored(WorldTour_Slide::SHOW_POINTS_ON_RETURN), "700001");
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700001);
}

TEST_F(WorldTourTest, AFinishedRegionIsClaimedThroughTheRewardModalAndTravelsOn) {
    // "0" means that no match was left for, so the finished region opens straight on its claim.
    platform::Settings::SetString(WorldTour_Slide::SHOW_POINTS_ON_RETURN, "0");
    // All four are played, with 3 + 3 + 1 + 0 = 7 points: past the tier at 5 and short of the one
    // at 9, hence gift rarity 1, which reaches the modal as COMMON.
    auto* slide = Open(
        Tour({Match("2-0", 21, 3), Match("1-0", 22, 3), Match("0-0", 23, 1), Match("0-3", 24, 0)}, false));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->openRegionCase, 'a');
    EXPECT_TRUE(Shown(slide->claimPrizeButton));
    EXPECT_EQ(Label(slide->claimPrizeButton), "Claim!");
    EXPECT_EQ(slide->currentGiftRarityInt, 1);

    http->Route(
        HttpMethod::Post, kClaim,
        FakeHttpClient::Reply::With(
            200,
            R"({"data":{"rewards":[{"type":"credits","amount":400}],"next_region_available_in":600},"error":null})"));
    Click(slide->claimPrizeButton);
    world.Advance(0.6);
    // The number of chests is the slide's constant and does not depend on how many rewards the
    // reply lists.
    EXPECT_EQ(TourRewardModal::chests, WorldTour_Slide::CHEST_AMOUNT);
    EXPECT_EQ(TourRewardModal::rarity, RarityConfig::Rarity::COMMON);
    // The travel view waits for the reward modal to close, though the reply with the 600 seconds
    // has already arrived.
    EXPECT_NE(slide->shownView, View::TRAVEL_NEXT_REGION);
    modals->Hide();
    world.Advance(2);
    EXPECT_EQ(slide->shownView, View::TRAVEL_NEXT_REGION);
    EXPECT_FALSE(Shown(slide->clubHolder));
    EXPECT_TRUE(Shown(slide->travelCountDownHolder));
}

TEST_F(WorldTourTest, ARefusedClaimShowsTheButtonAgain) {
    platform::Settings::SetString(WorldTour_Slide::SHOW_POINTS_ON_RETURN, "0");
    // 0 + 1 + 1 + 0 = 2 points stay below the first tier at 5. There is no chest to collect, so
    // the button says "Continue", yet it sends the same claim.
    auto* slide =
        Open(Tour({Match("0-1", 21, 0), Match("1-1", 22, 1), Match("0-0", 23, 1), Match("0-3", 24, 0)}));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(Label(slide->claimPrizeButton), "Continue");
    http->Route(HttpMethod::Post, kClaim,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"busy"})"));
    Click(slide->claimPrizeButton);
    world.Advance(0.2);
    EXPECT_TRUE(Shown(slide->claimPrizeButton));
    EXPECT_EQ(TourRewardModal::chests, 0);
}

TEST_F(WorldTourTest, ChestLevelsFollowTheFirstThreeTiers) {
    auto* slide = Open(Tour(Json::array({Match(nullptr, 0, 0)})));
    ASSERT_NE(slide, nullptr);
    struct Case {
        int points;
        int rarity;
        platform::SceneObject* glow;
    };
    const Case cases[] = {{4, 0, nullptr},
                          {5, 1, slide->commonChestEffect},
                          {9, 2, slide->unCommonChestEffect},
                          {13, 3, slide->rareChestEffect}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        // Reset in each round so that the level is worked out from nothing and not carried over
        // from the case before.
        slide->currentGiftRarityInt = 0;
        slide->pointsGained = c.points;
        // The counter jumps to its target at once, as the checks below run without advancing time.
        slide->UpdatePointsCounter(true);
        EXPECT_EQ(slide->currentGiftRarityInt, c.rarity);
        EXPECT_EQ(slide->pointsLabel->GetText(), std::to_string(c.points) + " pts");
        EXPECT_EQ(slide->currentPoints, c.points);
        // At most one glow may be on. With 4 points the expected glow is null, so all three have
        // to be hidden.
        for (auto* glow : {slide->commonChestEffect, slide->unCommonChestEffect, slide->rareChestEffect})
            EXPECT_EQ(Shown(glow), glow == c.glow);
        // The point images count from zero: with 5 points, index 4 is the last one lit and index 5
        // the first unlit.
        EXPECT_EQ(slide->pointImagesHolder[c.points - 1]->image->GetColor(), PointBehavior::LIT);
        EXPECT_EQ(slide->pointImagesHolder[c.points]->image->GetColor(), PointBehavior::UNLIT);
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
