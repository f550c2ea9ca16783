// The fan league: its table and sizes, the notices, the personal and season goals, their claims and the
// season's countdown.
#include "social/fanzone/FanLeagueCellView.h"
#include "social/fanzone/FanLeagueScrollerController.h"
#include "social/fanzone/FanLeague_Slide.h"
#include "social/fanzone/FanSection_Slide.h"

#include "tests/social/fanzone/FanZoneScene.h"

#include "core/APICallManager.h"

#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;
using namespace fanzone_replies;

constexpr char kLeague[] = "tournament/get-fan-league";
// One address serves both the personal and the season claim; the "reward_type" field tells the
// server which is meant.
constexpr char kLeagueClaim[] = "tournament/claim-fan-league-reward";
// Height that the expected sizes of the holder start from; the tests add the rows' height to it.
constexpr float kHolderBase = 1150;

// Opens the fan league against a prepared reply and gives the tests short ways to ask what is
// shown. The base scene answers requests and records them, so a test can check both what the slide
// sent and what it made of the reply.
class FanLeagueTest : public FanZoneScene {
protected:
    // The reply has to be in place before the page is shown, since showing it sends the request. A
    // test that opens again within a loop replaces the earlier reply.
    FanLeague_Slide* Open(const Json& reply) {
        Answer(kLeague, reply);
        pages->ShowPage(PageState::FANZONE_FAN_LEAGUE, false);
        Settle();
        return ShownSlide<FanLeague_Slide>();
    }
    static bool Shown(platform::SceneObject* object) { return object->ActiveSelf(); }
    // Components are not scene objects themselves, so this overload asks the object they sit on.
    // Scene objects go to the plain overload above, which is the better match.
    template <class T> static bool Shown(T* part) { return part->GetSceneObject().ActiveSelf(); }
    // Gives null when the view at that index is not a league row, so callers assert the result
    // before they use it.
    static FanLeagueCellView* Row(FanLeague_Slide* slide, int index) {
        return dynamic_cast<FanLeagueCellView*>(slide->scroller->scroller->GetCellViewAtDataIndex(index));
    }
};

TEST_F(FanLeagueTest, TheTableKeepsTheServersOrderWithPrizesManagersAndTheOwnRowHighlighted) {
    auto* slide = Open(Ok(League()));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(LastField(kLeague, "franchise_id"), "3");
    EXPECT_EQ(slide->numberOfCells, 20);
    // Twenty rows of 75 make 1500, so the holder is 1150 + 1500 - 150 = 2500 high. The frame and
    // the cell holder below follow the same 1500.
    EXPECT_FLOAT_EQ(slide->holder->SizeDelta().y, kHolderBase + 20 * 75 - 150);
    EXPECT_FLOAT_EQ(slide->backgroundFrame->SizeDelta().y, 20 * 75 + 452);
    EXPECT_FLOAT_EQ(slide->cellHolder->SizeDelta().y, 20 * 75);
    ASSERT_EQ(slide->scroller->listOfCellData.size(), 20u);
    // One table row to look at: its index from 0, the index of its gift picture, the text for its
    // managers and whether it is the own club.
    struct Case {
        int index;
        int prize;
        const char* managers;
        bool own;
    };
    // Ranks 3, 4, 15 and 16; reputation 60 − rank.
    for (const Case& c : {Case{2, 3, "57", false}, Case{3, 2, "56", true}, Case{14, 2, "<50", false},
                          Case{15, 1, "<50", false}, Case{9, 2, "50", false}}) {
        SCOPED_TRACE(c.index);
        auto* row = Row(slide, c.index);
        ASSERT_NE(row, nullptr);
        // The index counts from 0 and the position from 1, so index 2 reads "3".
        EXPECT_EQ(row->positionLabel->GetText(), std::to_string(c.index + 1));
        // The prize drops between ranks 3 and 4 and again between ranks 15 and 16; the cases sit
        // on both sides of each step.
        EXPECT_EQ(row->prizeImage->GetSprite(), row->giftImages[static_cast<std::size_t>(c.prize)]);
        // With 60 - rank, rank 10 gives exactly 50 and is shown as a number, while rank 15 gives
        // 45 and reads "<50".
        EXPECT_EQ(row->aktiveMansLabel->GetText(), c.managers);
        // The highlight takes a label colour and two button colours together; a change to one of
        // them must keep the three in step for own and other rows.
        EXPECT_EQ(row->clubNameLabel->GetColor(),
                  UIColorPresets::GetColorF(c.own ? ColorPresets::WHITE : ColorPresets::HEADER_GREY));
        EXPECT_EQ(row->buttonLeftGraphics->GetColor(),
                  (c.own ? platform::Color{0, 0.41568628f, 0.8862745f, 1} : platform::Color{1, 1, 1, 1}));
        EXPECT_EQ(row->buttonRightGraphics->GetColor(),
                  (c.own ? platform::Color{0.5f, 0.5f, 0.5f, 1}
                         : platform::Color{0.79607844f, 0.79607844f, 0.79607844f, 1}));
    }
    // A row opens that franchise's fan section.
    Answer("club/get-club-fan-ranks", Ok(Json::object()));
    Row(slide, 0)->GoToClub();
    Settle();
    EXPECT_EQ(ShownPage(), PageState::FANZONE_FANSECTION);
    // The id sent is the row's franchise, 101, and not the own franchise 3 that the league itself
    // was asked for with.
    EXPECT_EQ(LastField("club/get-club-fan-ranks", "franchise_id"), "101");
}

// A league of more rows than the page shows (one more is enough: the cut is at the count, whatever the
// length) shows the first of them and says so; the page grows no further.
TEST_F(FanLeagueTest, AHugeLeagueIsCutAtTheRowsShown) {
    // Expected before the page opens, because the warning is logged while the reply is being
    // handled.
    world.ExpectLog("standings rows; the first", platform::LogLevel::Warning);
    const auto most = FanLeagueScrollerController::kMostRows;
    // One row past the limit is the smallest league that is cut: 1001 rows come in and 1000 stay.
    auto* slide = Open(Ok(League(static_cast<int>(most) + 1)));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->numberOfCells, static_cast<int>(most));
    // The stored data itself is cut, and not merely the number of cells shown.
    EXPECT_EQ(slide->scroller->listOfCellData.size(), most);
    EXPECT_FLOAT_EQ(slide->cellHolder->SizeDelta().y, static_cast<float>(most) * 75);
    // The last row kept has rank 1000, so the surplus row was dropped from the end.
    EXPECT_EQ(slide->scroller->listOfCellData.back().rank, static_cast<int>(most))
        << "the first ones, in order";
    EXPECT_TRUE(world.Logged("fan league: 1001 standings rows; the first 1000 are shown",
                             platform::LogLevel::Warning));
}

TEST_F(FanLeagueTest, NoticesShowAloneAndOnlyTheBuiltScreenGreetsAFirstVisit) {
    struct Case {
        const char* name;
        Json reply;
        bool relegated;
        bool seasonNotice;
        int rows;
    };
    // This reply holds a full table next to the flag, so the case shows that the season notice
    // wins and no row is built.
    Json pending = League();
    pending["season_update"] = true;
    // A flag that is present but false must count like a missing one: the table with its single
    // row is built.
    Json running = League(1);
    running["season_update"] = false;
    const Case cases[] = {
        {"relegated", Error("franchise_inactive"), true, false, 0},
        {"season update", Ok(pending), false, true, 0},
        {"other error", Error("no_club"), false, false, 0},
        {"season update false", Ok(running), false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The visit mark is kept outside the slide and outlasts a page change, so each case has to
        // reset it.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_FAN_LEAGUE_FIRST_VISIT);
        auto* slide = Open(c.reply);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Shown(slide->relegatedObj), c.relegated);
        EXPECT_EQ(Shown(slide->suPendingObj), c.seasonNotice);
        if (c.relegated) {
            EXPECT_NE(slide->relegatedLabel->GetText().find("Dev Circuit was relegated"), std::string::npos);
        }
        EXPECT_EQ(slide->scroller->listOfCellData.size(), static_cast<std::size_t>(c.rows));
        // The screen counts as built when it has rows; the greeting and the visit mark below must
        // both follow this.
        const bool built = c.rows > 0;
        // After a notice or an error the visit stays unmarked, so the greeting is still due when
        // the league can be shown.
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FAN_LEAGUE_FIRST_VISIT), built);
        EXPECT_EQ(FeedbackModal::Instance()->staffModalObject->ActiveSelf(), built);
        if (built) {
            // Fewer than two rows make the holder smaller than placed.
            EXPECT_FLOAT_EQ(slide->holder->SizeDelta().y, kHolderBase + 75 - 150);
            // The greeting is closed so that it does not stay open past its case.
            FeedbackModal::Instance()->Hide();
            Settle();
        }
    }
}

TEST_F(FanLeagueTest, TheGoalsShowTheirStateAndAMissingPersonalGoalStaysHidden) {
    struct Case {
        const char* name;
        Json personal;
        Json team;
        bool personalClaim;
        bool seasonClaim;
        float personalAlpha;
    };
    // The null personal goal stands for a player without one: its holder stays fully transparent
    // while the season goal still shows.
    const Case cases[] = {
        {"open goals", {{"claimable", false}, {"gift_rarity", 4}}, {{"claimable", false}}, false, false, 1},
        {"claimable",
         {{"claimable", true}, {"gift_rarity", 4}},
         {{"claimable", true}, {"gift_rarity", 5}},
         true,
         true,
         1},
        {"no personal goal", nullptr, {{"claimable", false}}, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slide = Open(Ok(League(2, c.personal, c.team)));
        ASSERT_NE(slide, nullptr);
        // The alphas below are read after a further second, so that a fade has time to finish.
        world.Advance(1);
        EXPECT_EQ(Shown(slide->personalClaimButton), c.personalClaim);
        EXPECT_EQ(Shown(slide->seasonClaimButton), c.seasonClaim);
        EXPECT_FLOAT_EQ(slide->personalGoalHolderObj->Alpha(), c.personalAlpha);
        EXPECT_FLOAT_EQ(slide->seasonGoalHolderObj->Alpha(), 1);
        // The club logo and the season chest exclude each other: the chest replaces the logo while
        // the reward can be claimed.
        EXPECT_EQ(Shown(slide->clubLogo), !c.seasonClaim);
        EXPECT_EQ(Shown(slide->seasonChest), c.seasonClaim);
        // A missing personal goal has no text or scores worth checking, so the case ends here.
        if (c.personal.is_null())
            continue;
        // The personal claim button takes the place of the goal's text, so the two are not shown
        // together.
        EXPECT_EQ(Shown(slide->personalTextHolder), !c.personalClaim);
        if (!c.personalClaim) {
            EXPECT_EQ(slide->personalGoalYouScore->GetText(), "1250");
            EXPECT_EQ(slide->personalGoalAvgScore->GetText(), "980.5");
            EXPECT_NE(slide->personalGoalDescription->GetText().find("Dev Circuit"), std::string::npos);
        }
    }
}

TEST_F(FanLeagueTest, ClaimsOpenTheRewardModalWithTheirChestOrBringTheButtonBack) {
    const Json rewards = Json::array({{{"type", "credits"}, {"amount", 500}}});
    struct Case {
        const char* name;
        bool season;
        Json reply;
        bool opens;
    };
    // The two claims differ on a reply without rewards: the personal one treats a missing or empty
    // list as a failure, while the season one opens the modal all the same.
    const Case cases[] = {
        {"personal error", false, Error("already_claimed"), false},
        {"personal without rewards", false, Ok(Json::object()), false},
        {"personal empty rewards", false, Ok({{"rewards", Json::array()}}), false},
        {"personal", false, Ok({{"rewards", rewards}}), true},
        {"season error", true, Error("already_claimed"), false},
        {"season without rewards", true, Ok(Json::object()), true},
        {"season", true, Ok({{"rewards", rewards}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is static and would otherwise carry over the modals of the case before.
        RecordingRewardModal::created = 0;
        auto* slide = Open(Ok(
            League(2, {{"claimable", true}, {"gift_rarity", 4}}, {{"claimable", true}, {"gift_rarity", 5}})));
        ASSERT_NE(slide, nullptr);
        Answer(kLeagueClaim, c.reply);
        auto* button = c.season ? slide->seasonClaimButton : slide->personalClaimButton;
        Click(button);
        // The button is gone right after the click, before the reply is handled, so a second tap
        // cannot send the claim again.
        EXPECT_FALSE(Shown(button));
        ShowModal();
        // The season claim goes out as "team", the name the server knows it by.
        EXPECT_EQ(LastField(kLeagueClaim, "reward_type"), c.season ? "team" : "personal");
        // When no modal opens the button has to return, or the reward could not be claimed again
        // from this screen.
        EXPECT_EQ(Shown(button), !c.opens);
        EXPECT_EQ(RecordingRewardModal::created, c.opens ? 2 : 0);
        if (!c.opens)
            continue;
        EXPECT_EQ(RecordingRewardModal::chests, 3);
        // The chest follows "gift_rarity" from the league's reply: 4 is SUPER_RARE for the
        // personal goal and 5 is EPIC for the season.
        EXPECT_EQ(RecordingRewardModal::rarity,
                  c.season ? RarityConfig::Rarity::EPIC : RarityConfig::Rarity::SUPER_RARE);
        // The season case without rewards falls back to an empty array, which is what the modal
        // must then be given.
        EXPECT_EQ(RecordingRewardModal::rewards, c.reply["data"].value("rewards", Json::array()));
        if (c.season) {
            EXPECT_TRUE(Shown(slide->headerSeasonGoalLabel));
        }
        // The modal must be gone before the next case opens the page and counts anew.
        ModalManager::Instance()->ForceHide();
        Settle();
    }
}

TEST_F(FanLeagueTest, AClaimWhoseReplyIsLostShowsTheGoalsAsTheServerHoldsThemAndLeavesTheTable) {
    // The failure handler's part: it calls the caller's failure callback, after which the reload runs.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            // This hands the lost reply back to the slide; without it the claim would end without
            // the callback that leads to the reload.
            request->CallOnFail(request->error);
        });
    auto* slide = Open(Ok(League(20, {{"claimable", true}, {"gift_rarity", 4}})));
    ASSERT_NE(slide, nullptr);
    // Height of the holder after the first layout, kept to show that the reload leaves the table
    // alone.
    const float height = slide->holder->SizeDelta().y;
    http->Route(platform::HttpMethod::Post, Path(kLeagueClaim),
                platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated));
    // The claim went through: the server no longer offers it.
    Answer(kLeague, Ok(League(20)));
    Click(slide->personalClaimButton);
    Settle();
    // One request came from opening the page and one from the reload after the lost claim.
    EXPECT_EQ(Sent(kLeague).size(), 2u) << "the goals are asked for again";
    EXPECT_FALSE(Shown(slide->personalClaimButton));
    // The reloaded goal text must have its placeholder filled in again, just as on the first
    // build.
    EXPECT_EQ(slide->personalGoalDescription->GetText().find("[franchise]"), std::string::npos);
    EXPECT_FLOAT_EQ(slide->holder->SizeDelta().y, height) << "the table is not laid out again";
    APICallManager::OnApiError.Remove(handler);
}

TEST_F(FanLeagueTest, TheSeasonCountdownStopsAtZero) {
    auto* slide = Open(Ok(League(1)));
    ASSERT_NE(slide, nullptr);
    EXPECT_NE(slide->timerText->GetText().find("Ends in"), std::string::npos);
    world.Advance(10);
    // Ten seconds run past the end of the season; the value must stop at zero and not turn
    // negative.
    EXPECT_EQ(slide->timerValue, 0);
    const std::string atZero = slide->timerText->GetText();
    // Three more seconds at zero must leave the text unchanged, which would fail if the countdown
    // went on running.
    world.Advance(3);
    EXPECT_EQ(slide->timerText->GetText(), atZero);
}

} // namespace
} // namespace Quorvela::testing_overlays
