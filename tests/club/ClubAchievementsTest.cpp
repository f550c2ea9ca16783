/*
 * Checks the club achievements slide from the server's reply to the rows, popups and pixels it
 * leads to. A test routes a canned reply with Answer, opens the page with Open, which also lets
 * the reply arrive, and then reads the scroller's data or its cell views. Claims go the same way
 * over a second path and end in a reward modal or an unchanged row. Popups already shown are
 * remembered outside the slide, so the fixture clears those records before each test. The sorting
 * rule is also tested alone, without a page.
 */
#include "client/AppManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"

#include "club/info/AchievementCellView.h"
#include "club/info/AchievementCompleted_Modal.h"
#include "club/info/AchievementScrollerController.h"
#include "club/info/ClubAchievements_Slide.h"

#include "model/Club.h"
#include "session/DataManager.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/navigation/PageOptions.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Quorvela::testing_overlays {
namespace club_achievements {

using platform::FakeHttpClient;
using platform::Json;

constexpr char kGet[] = "/api/v1/club/get-achievements";
constexpr char kClaim[] = "/api/v1/club/claim-achievement";
constexpr std::int64_t kOwn = 5001;

// The envelope around every reply here: the payload in data, a null error, and the user's credits
// beside them.
Json Reply(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}, {"user", {{"credits", 9000}}}};
}
// One achievement: claimable, claimed, in progress (current below goal) or finished (no next level).
Json Achievement(const std::string& type, const std::string& state, int progress = 0, Json extra = {}) {
    // The base record is an achievement in progress, 5 of 10 with a next level to come. The states
    // below only overwrite what differs, so "progress" needs no branch of its own.
    Json a = {{"type", type},       {"current_value", 5}, {"goal_value", 10},     {"next", 2},
              {"reached_level", 1}, {"max_level", 3},     {"progress", progress}, {"gift_rarity", 2}};
    if (state == "claimable")
        a.update({{"claimable", true}, {"current_value", 10}});
    if (state == "claimed" || state == "finished")
        a.update({{"claimed_time", 1767225600}, {"current_value", 10}});
    // A finished achievement is a claimed one whose next level is 0; without this line the two
    // states would send the same record.
    if (state == "finished")
        a["next"] = 0;
    // Applied last, so a test's own values win over those of the state. An omitted extra isn't an
    // object and is skipped.
    if (extra.is_object())
        a.update(extra);
    return a;
}
// Fields in extra are merged over the payload, which is how the season test adds its season_day
// beside the achievements.
Json List(Json achievements, Json extra = Json::object()) {
    Json data = {
        {"achievements", std::move(achievements)}, {"total", 44}, {"complete", 3}, {"club", {{"id", kOwn}}}};
    data.update(extra);
    return data;
}

// Holds the page, the fake server and an own club with the id kOwn. Opening without a club id
// means that own club, and any other id means a visit.
class ClubAchievementsTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        Reward_Modal::RegisterTemplate();
        ClubAchievements_Page::RegisterTemplate();
        AchievementCompleted_Modal::RegisterTemplate();
        ServePage(PageState::CLUB_ACHIEVEMENTS, ClubAchievements_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto own = std::make_shared<Club>();
        own->ID = kOwn;
        session.SetClub(own);
        // These three records outlive a slide. Left over from an earlier test, they would hold
        // back a popup that this test expects, or bring up one that it doesn't.
        session.AchievementCompletedPopped.clear();
        AchievementScrollerController::PoppedKeys().clear();
        AchievementCompleted_Modal::Waiting().clear();
    }
    // A later answer for the same path takes the place of the earlier one, so a test can change
    // the reply between two visits.
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // A clubID of 0 adds no option at all, as when the player opens the page for the own club. The
    // second that passes lets the reply arrive and fill the list before the slide is handed back.
    ClubAchievements_Slide* Open(std::int64_t clubID = 0) {
        auto options = PageOptions::GetInstance();
        if (clubID)
            options->Add("club_id", clubID);
        pages->ShowPage(PageState::CLUB_ACHIEVEMENTS, options);
        world.Advance(1);
        return ShownSlide<ClubAchievements_Slide>();
    }
    // Reads the list's data rather than its cells, so rows scrolled out of view count too. The
    // header row has no achievement and is given as "header".
    std::vector<std::string> Order(ClubAchievements_Slide* slide) const {
        std::vector<std::string> names;
        for (auto& row : slide->achScrollerController->listData)
            names.push_back(row.isHeader ? "header" : row.name);
        return names;
    }
    // The index counts the header as a row. The result is null if the list has no achievement cell
    // at that index, so callers assert on it.
    AchievementCellView* Row(ClubAchievements_Slide* slide, int index) const {
        auto* list = slide->achScrollerController->myReportScroller;
        return dynamic_cast<AchievementCellView*>(list->GetCellViewAtDataIndex(index));
    }
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ClubAchievementsTest, RowsAreOrderedAndSizedForTheOwnAndAnotherClub) {
    struct Case {
        std::int64_t club;
        Json achievements;
        std::vector<std::string> order;
        float firstHeight;
    };
    const Case cases[] = {
        // Claimable rows lead in ascending id order, then the header; a finished one sinks.
        {0,
         Json::array({Achievement("socializer", "progress", 40), Achievement("champion", "finished"),
                      Achievement("grinder", "claimable"), Achievement("devotion", "claimable")}),
         {"devotion", "grinder", "header", "socializer", "champion"},
         150},
        // Another club: no claims, the header leads at 100.
        {5002,
         Json::array({Achievement("grinder", "claimable", 30), Achievement("devotion", "progress", 60)}),
         {"header", "devotion", "grinder"},
         100},
        // One run of rows in progress ends in ascending ids whatever the percentages.
        {0,
         Json::array({Achievement("youth_bias", "progress", 80), Achievement("entrepreneur", "progress", 20),
                      Achievement("grinder", "progress", 50)}),
         {"header", "entrepreneur", "grinder", "youth_bias"},
         100},
    };
    for (const auto& c : cases) {
        Answer(kGet, Reply(List(c.achievements)));
        auto* slide = Open(c.club);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Order(slide), c.order) << c.club;
        // The request names a club even when Open added no option: the own club goes out as "0".
        EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kGet).back().request, "club_id"),
                  std::to_string(c.club));
        auto* list = slide->achScrollerController->myReportScroller;
        // The first row tells the two heights apart: 150 for an achievement, 100 for the header.
        // The second row is an achievement in all three cases, hence the fixed 150 below.
        EXPECT_EQ(slide->achScrollerController->GetCellViewSize(*list, 0), c.firstHeight);
        EXPECT_EQ(slide->achScrollerController->GetCellViewSize(*list, 1), 150);
        // In the visited club "grinder" is sent as claimable, yet no row there may keep the flag,
        // as only the own club can claim.
        for (auto& row : slide->achScrollerController->listData)
            EXPECT_FALSE(c.club != 0 && row.isClaimable) << row.name;
    }
}

TEST_F(ClubAchievementsTest, RowsShowTheirStateFrameAndValues) {
    Answer(
        kGet,
        Reply(List(Json::array(
            {Achievement("grinder", "claimable"), Achievement("devotion", "progress", 50),
             Achievement("champion", "finished", 0, {{"max_level", 1}, {"reached_level", 0}}),
             Achievement("socializer", "progress", 10, {{"reached_level", 0}, {"current_value", 2.5}})}))));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The indices in the table below rest on this order, so a wrong order stops the test here.
    ASSERT_EQ(Order(slide),
              (std::vector<std::string>{"grinder", "header", "devotion", "socializer", "champion"}));
    struct Case {
        int index;
        std::string progress;
        bool claimButton;
        platform::Vec2 framePos;
    };
    // Index 1 is left out because it's the header. Rows 0 and 4 both read as complete, but only
    // the claimable one has the button. Row 3 shows that a fraction such as 2.5 is kept. Row 4 is
    // the one with a max_level of 1, and its frame sits further left, at -524 instead of -507.3.
    const Case cases[] = {
        {0, "Complete 10 / 10", true, {-507.3f, 0}},
        {2, "5 / 10", false, {-507.3f, 0}},
        {3, "2.5 / 10", false, {-507.3f, 0}},
        {4, "Complete 10 / 10", false, {-524, 0}},
    };
    for (const auto& c : cases) {
        auto* row = Row(slide, c.index);
        ASSERT_NE(row, nullptr) << c.index;
        EXPECT_EQ(row->progressLabel->GetText(), c.progress) << c.index;
        EXPECT_EQ(row->claimBtn->GetSceneObject().ActiveSelf(), c.claimButton) << c.index;
        EXPECT_EQ(row->framePos.x, c.framePos.x) << c.index;
    }
    // An unreached level of a multi-level achievement has a black icon.
    EXPECT_EQ(Row(slide, 3)->achIcon->GetColor().r, 0);
    // Header and achievements share one cell view; it switches between two child objects, so
    // exactly one of the two must be active.
    auto* header = Row(slide, 1);
    EXPECT_TRUE(header->headerObj->ActiveSelf());
    EXPECT_FALSE(header->achObj->ActiveSelf());
}

TEST_F(ClubAchievementsTest, NewlyCompletedAchievementsPopOneAfterAnotherAndOncePerRun) {
    // The popups follow the order of the reply, grinder and then devotion, although the list
    // itself puts devotion first.
    Answer(kGet, Reply(List(Json::array({Achievement("grinder", "claimable", 0, {{"pop", true}}),
                                         Achievement("devotion", "claimable", 0, {{"pop", true}})}))));
    Open();
    auto* first = dynamic_cast<AchievementCompleted_Modal*>(modals->CurrentModal());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->achType, AchievementType::GRINDER);
    first->ButtonPress();
    // Time has to pass between the two: the first modal closes and the waiting one opens in its
    // place.
    world.Advance(2);
    auto* second = dynamic_cast<AchievementCompleted_Modal*>(modals->CurrentModal());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->achType, AchievementType::DEVOTION);
    second->ButtonPress();
    world.Advance(2);
    EXPECT_FALSE(modals->ModalIsVisible());
    // Both stay remembered: a later visit pops neither.
    Open();
    EXPECT_FALSE(modals->ModalIsVisible());
    // The field holds one type, that of the last popup, so grinder no longer stands in it; the
    // visit above shows that grinder stays away all the same.
    EXPECT_EQ(DataManager::Instance().AchievementCompletedPopped, "devotion");
}

TEST_F(ClubAchievementsTest, AClaimWithRewardsOpensTheRewardModalAndOneWithoutChangesNothing) {
    Answer(kGet, Reply(List(Json::array({Achievement("grinder", "claimable")}))));
    // The claim without rewards comes first. Nothing here closes the reward modal, so in the other
    // order it could still be open when the second round expects none.
    for (bool rewarded : {false, true}) {
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        Answer(kClaim, Reply(rewarded ? Json{{"rewards", {{{"type", "credits"}, {"amount", 250}}}}}
                                      : Json{{"success", true}}));
        auto* row = Row(slide, 0);
        ASSERT_NE(row, nullptr);
        row->ClaimAchievement();
        world.Advance(1);
        EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kClaim).back().request, "type"), "grinder");
        // Only a claim that brought rewards takes the button away; after the bare success the row
        // can still be claimed.
        EXPECT_EQ(row->claimBtn->GetSceneObject().ActiveSelf(), !rewarded);
        EXPECT_EQ(dynamic_cast<Reward_Modal*>(modals->CurrentModal()) != nullptr, rewarded);
    }
}

// Two quick taps on Claim send one claim; a failed one leaves the button tappable again.
// Progress first, then the place; neighbours of one place go by id. A long list is ordered the same way.
TEST(AchievementOrder, ProgressThenPlaceThenIdOfNeighbours) {
    const auto row = [](float progress, int place, int id) {
        AchievementCellData data;
        data.progressPercentage = progress;
        data.sortPos = place;
        data.achievementID = id;
        return data;
    };
    // The two rows at 100 share place 2, so ids 4 and 7 lead. At 50, place 2 puts 8 before the
    // three rows of place 1, which go 1, 3, 9. The row at 0 comes last although its place, 5, is
    // the highest.
    std::vector<AchievementCellData> rows = {row(50, 1, 9),  row(100, 2, 7), row(50, 1, 3), row(50, 2, 8),
                                             row(100, 2, 4), row(0, 5, 2),   row(50, 1, 1)};
    AchievementScrollerController::Order(rows);
    std::vector<int> ids;
    for (const auto& r : rows)
        ids.push_back(r.achievementID);
    EXPECT_EQ(ids, (std::vector<int>{4, 7, 8, 1, 3, 9, 2}));
    std::vector<AchievementCellData> many;
    // Progress and place repeat together every 21 rows, which gives many ties, and the ids fall as
    // i rises, so each group of ties starts in the reverse of the order wanted.
    for (int i = 0; i < 60000; ++i)
        many.push_back(row(static_cast<float>(i % 3), i % 7, 60000 - i));
    AchievementScrollerController::Order(many);
    // Ids are unique, so each pair of neighbours must be strictly in order; equality in all three
    // values would be an error.
    for (std::size_t i = 0; i + 1 < many.size(); ++i) {
        const auto& a = many[i];
        const auto& b = many[i + 1];
        ASSERT_TRUE(
            a.progressPercentage > b.progressPercentage ||
            (a.progressPercentage == b.progressPercentage &&
             (a.sortPos > b.sortPos || (a.sortPos == b.sortPos && a.achievementID < b.achievementID))))
            << i;
    }
}

TEST_F(ClubAchievementsTest, AClaimTakesOneTapUntilItsCallEnds) {
    AppManager::Instance(); // hands failures back to their callers
    world.ExpectLog("API CALL ERROR");
    Answer(kGet, Reply(List(Json::array({Achievement("grinder", "claimable")}))));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    http->Route(platform::HttpMethod::Post, kClaim,
                FakeHttpClient::Reply::With(500, R"({"error":"broken"})"));
    auto* row = Row(slide, 0);
    ASSERT_NE(row, nullptr);
    // No time passes between the taps, so the first call is still under way when the second tap
    // comes.
    Click(row->claimBtn);
    Click(row->claimBtn);
    world.Advance(1);
    modals->ForceHide();
    EXPECT_EQ(http->RequestsTo(kClaim).size(), 1u);
    // The failed call must give the button back, or the player couldn't claim until the page was
    // opened again.
    EXPECT_TRUE(row->claimBtn->PlacedPrefab()->IsInteractable());
}

TEST_F(ClubAchievementsTest, TheSeasonUpdateNoticeShowsOnItsDaysAndIsKeptAcrossReplies) {
    struct Case {
        Json seasonDay;
        bool notice;
    };
    for (const auto& c : {Case{13, true}, Case{2, false}, Case{nullptr, false}}) {
        // A null day leaves the field out of the reply altogether instead of sending a null.
        Json extra = Json::object();
        if (!c.seasonDay.is_null())
            extra["season_day"] = c.seasonDay;
        Answer(kGet, Reply(List(Json::array({Achievement("grinder", "progress", 10)}), extra)));
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->objUpdateElement->ActiveSelf(), c.notice) << c.seasonDay.dump();
        // The notice lies above the rows, so the list makes room for it with a top padding of 120
        // and takes that back when the notice is hidden.
        EXPECT_EQ(slide->achScrollerController->myReportScroller->GetPadding().top, c.notice ? 120 : 0);
    }
    // The same slide keeps the last season day when a reply has none.
    auto* slide = Open();
    // The handler is called directly so that both replies reach one slide: the first sets day 14,
    // and the second, without a day, must not reset it.
    slide->OnDataSuccess(Reply(List(Json::array(), {{"season_day", 14}})));
    slide->OnDataSuccess(Reply(List(Json::array())));
    EXPECT_EQ(slide->seasonDay, 14);
    EXPECT_TRUE(slide->objUpdateElement->ActiveSelf());
}

TEST_F(ClubAchievementsTest, AReplyWithoutAchievementsListsNothing) {
    // The achievements key is missing here, not empty; the slide must open all the same, with no
    // rows and no header.
    Answer(kGet, Reply({{"total", 3}}));
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->achScrollerController->listData.empty());
}

TEST_F(ClubAchievementsTest, TheListDrawsOffscreenWithTheClaimableRowsOnTop) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // The canvas gets its size before the page opens, since the pixel boxes below count in a
    // picture of 1080 by 1920.
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    Answer(kGet, Reply(List(Json::array({Achievement("grinder", "claimable"),
                                         Achievement("devotion", "progress", 50),
                                         Achievement("champion", "finished")}))));
    ASSERT_NE(Open(), nullptr);
    const auto path = world.DataFolder() / "achievements.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // A picture of another width would put the boxes below in the wrong place, so the test stops
    // here first.
    ASSERT_EQ(shot->Width(), 1080);
    // The claimable row leads the list: its green claim button at the right of the first row (y from the
    // bottom).
    EXPECT_TRUE(testing_support::BoxHas(*shot, 700, 1400, 1080, 1800, MainButtonDefinitions::colorGreen));
    // No claim button further down.
    EXPECT_FALSE(testing_support::BoxHas(*shot, 700, 0, 1080, 1400, MainButtonDefinitions::colorGreen));
}

} // namespace club_achievements
} // namespace Quorvela::testing_overlays
