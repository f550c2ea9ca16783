// The post-match summary: the result from the score, the count-ups and their coin effects, the XP lines
// on their times, the ladder variant, the staff comment, the first-loss gift and the tutorial variant.
#include "PostMatchFixture.h"

#include "core/PlayerPrefsHelper.h"
#include "session/TutorialManager.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Settings.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

using Result = PostMatch_Modal::Result;

// The coin sign as the summary appends it to an amount, size tag included, so that expected texts
// can be compared whole.
std::string Coin() {
    return "<size=30>" + SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE) + "</size>";
}

std::string Xp() {
    return SpriteHelper::GetSprite(RichTextSpriteType::XP_SYMBOL);
}

class PostMatch_ModalTest : public PostMatchScene {
protected:
    void SetUp() override {
        PostMatchScene::SetUp();
        // The setting outlasts a single test. Cleared here, each test starts as if the club had
        // not lost yet, so the gift's question does not depend on which test ran before.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::MATCH_FIRST_LOSS);
    }
    // The summary of the sample match ended with these data; own = 5001 plays at home.
    PostMatch_Modal* Open(const std::string& type, std::shared_ptr<PostMatch> post) {
        // Gives null when no summary opened, so callers assert before using it. An earlier page is
        // left standing; a test that wants it gone destroys it first.
        Start(type);
        End(std::move(post));
        return Summary();
    }
    std::string CloseLabel(PostMatch_Modal* summary) const {
        auto* placed = summary->buttonClose->PlacedPrefab();
        return placed && placed->buttonLabel ? placed->buttonLabel->GetText() : "<none>";
    }
};

// The score is written home first, so "1-3" is a win for the away side and a defeat for the home
// side. The same score is tried from both sides to prove that the side decides.
TEST_F(PostMatch_ModalTest, TheScoreGivesTheResultFromTheOwnSide) {
    struct Case {
        std::string score;
        bool home;
        Result result;
        std::string heading;
        std::string close;
        bool glow;
    };
    const Case cases[] = {
        {.score = "2-2",
         .home = true,
         .result = Result::DRAW,
         .heading = "Draw",
         .close = "Great",
         .glow = false},
        {.score = "1-3",
         .home = false,
         .result = Result::WIN,
         .heading = "Victory!",
         .close = "Awesome",
         .glow = true},
        {.score = "1-3",
         .home = true,
         .result = Result::LOSE,
         .heading = "Defeat",
         .close = "Proceed",
         .glow = false},
        {.score = "3-1",
         .home = true,
         .result = Result::WIN,
         .heading = "Victory!",
         .close = "Awesome",
         .glow = true},
    };
    // One summary serves for all the scores, as SetScore can be called again on an open one. The
    // opening score 0-0 is a draw, so it starts without a victory.
    auto* summary = Open("l", Post("0-0"));
    ASSERT_NE(summary, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score + (c.home ? " home" : " away"));
        // Switched off before each score, so a glow seen afterwards was lit by this call and not
        // left over from the win before.
        summary->victoryGlow->SetActive(false);
        summary->SetScore(c.score, c.home);
        EXPECT_EQ(summary->resultType, c.result);
        EXPECT_EQ(summary->header->GetText(), c.heading);
        EXPECT_EQ(CloseLabel(summary), c.close);
        EXPECT_EQ(summary->victoryGlow->ActiveSelf(), c.glow);
        if (c.glow) {
            // The heading of a victory starts at four times its size and shrinks to normal, which
            // is finished after 0.6 seconds.
            EXPECT_FLOAT_EQ(summary->header->GetSceneObject().GetTransform().LocalScale().x, 4);
            Run(0.6);
            EXPECT_NEAR(summary->header->GetSceneObject().GetTransform().LocalScale().x, 1, 0.01);
        }
    }
    // The last good score left a win. Setting a defeat by hand gives a value that a broken score
    // must leave alone, while the heading is emptied. The broken ones cover an empty text, a
    // single number, letters, a missing side on the right or the left, and a third part.
    summary->resultType = Result::LOSE;
    for (const char* broken : {"", "2", "a-b", "2-", "-1", "1-2-3"}) {
        SCOPED_TRACE(broken);
        summary->SetScore(broken, true);
        EXPECT_EQ(summary->header->GetText(), "");
        EXPECT_EQ(summary->resultType, Result::LOSE) << "unchanged";
    }
}

TEST_F(PostMatch_ModalTest, CashCountsUpInWholeNumbersAndOnlyAnAmountAboveZeroFliesIntoTheCredits) {
    // The credits are given a known value before the summary opens, since its coin effect counts
    // on them.
    DataManager::Instance().Credits = 5000;
    auto* summary =
        Open("l", Post("2-1", Json{{"revenue", {{"home", 1250}}}, {"prize_money", {{"home", 0}}}}));
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->_showCashFly);
    EXPECT_FALSE(summary->_showBonusCashFly);
    // In the middle of the count-up: the sign is there already, but the text must not yet be the
    // final amount. One second later the count is over.
    Run(0.75);
    const std::string half = summary->matchRevenueAmount->GetText();
    EXPECT_EQ(half.rfind("+", 0), 0u) << half;
    EXPECT_NE(half, "+1,250" + Coin());
    Run(1);
    EXPECT_EQ(summary->matchRevenueAmount->GetText(), "+1,250" + Coin());
    EXPECT_EQ(summary->victoryBonusAmount->GetText(), "0" + Coin()) << "no sign for nothing";
    // The bonus of zero adds nothing to this number: it has no coins to send, so the coin
    // particles come from the match revenue alone.
    EXPECT_EQ(effects->EffectCount(), 3u) << "one credits counter, coin particles, XP particles";
    EXPECT_EQ(PostMatch_Modal::CashText(40, "-"), "-40" + Coin());
    // The amount lies above 4,294,967,295, the largest unsigned 32-bit number, so this fails if
    // the amount is narrowed on its way to the text.
    EXPECT_EQ(PostMatch_Modal::CashText(5200000000, "+"), "+5,200,000,000" + Coin());
}

TEST_F(PostMatch_ModalTest, XpLinesComeEveryThirdOfASecondAndTheTotalCountsAfterThem) {
    auto* summary = Open("l", Post("2-1"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->_totalXP, 300);
    // Each XP line ends with a line break, the last one included, so the number of breaks is the
    // number of lines shown so far.
    auto lines = [&] {
        const std::string text = summary->xpTexts->GetText();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    // Three entries: lines at 0, 0.3 and 0.6 s; the total counts from 0.9 s for 0.5 s.
    Run(0.1);
    // The checks fall between the steps. At 0.1 s one line is there, at 0.4 s two, at 0.7 s three
    // and still no total. At 1.2 s the total is on its way, and at 1.7 s it has reached 300,
    // having been due at 1.4 s.
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(summary->xpAdded->GetText(), "");
    Run(0.3);
    EXPECT_EQ(lines(), 2);
    Run(0.3);
    EXPECT_EQ(lines(), 3);
    EXPECT_EQ(summary->xpAdded->GetText(), "");
    Run(0.5);
    EXPECT_NE(summary->xpAdded->GetText(), "");
    EXPECT_NE(summary->xpAdded->GetText(), "+300" + Xp());
    Run(0.5);
    EXPECT_EQ(summary->xpAdded->GetText(), "+300" + Xp());
    // The win stands first with 200, then the goals with 60 and the comeback with 40. The keys of
    // the breakdown are turned into readable names.
    EXPECT_EQ(summary->xpTexts->GetText(), "200 Victory \n60 Goals scored \n40 Comeback \n");
}

TEST_F(PostMatch_ModalTest, NoXpIsShownAsNoneAndPostMatchDataWithoutTheOwnSidesXpHideTheArea) {
    // The extra replaces the whole XP entry, so there is a total of zero and no breakdown. The
    // text is there without any run of the clock, as there is nothing to count, and it has no plus
    // sign.
    auto* summary = Open("l", Post("2-1", Json{{"xp", {{"home", {{"total_xp", 0}}}}}}));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->xpAdded->GetText(), "0" + Xp());
    // Null means that the own side has no XP data at all. That differs from a total of zero: the
    // area is hidden instead of showing 0.
    summary->SetXP(nullptr);
    EXPECT_FALSE(summary->xpAdded->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(summary->xpTexts->GetSceneObject().ActiveSelf());
}

TEST_F(PostMatch_ModalTest, ALadderMatchShowsPointsRevenueAndBonusButNoXp) {
    // The own club plays at home, so "0-2" is a defeat, and the eight points are lost. The extra
    // gives only the home side's money, because that is the side the summary reads.
    auto* summary = Open(
        "ld",
        Post("0-2", Json{{"ladder_pts", -8}, {"revenue", {{"home", 400}}}, {"prize_money", {{"home", 50}}}}));
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->wasLadderChallengeMatch);
    EXPECT_TRUE(summary->ChallengePanel->ActiveSelf());
    EXPECT_FALSE(summary->RegPanel->ActiveSelf());
    // The points are passed on to the slide as well, which hands them to the ladder page when the
    // full-time button is clicked.
    EXPECT_EQ(slide->LadderPoints, -8);
    EXPECT_EQ(summary->resultType, Result::LOSE);
    // Red marks a loss of points.
    EXPECT_EQ(summary->challengePointsImage->GetColor(), platform::Color::FromBytes(227, 18, 18));
    EXPECT_FALSE(summary->xpTexts->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(summary->xpAdded->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(summary->xpHeaderEP->GetSceneObject().ActiveSelf());
    Run(2);
    EXPECT_EQ(summary->challengePoints->GetText(), "-8 pts");
    EXPECT_EQ(summary->challengeRevenue->GetText(), "+400" + Coin());
    // The bonus uses the same text field as in a league match, while the revenue has one of its
    // own in the challenge panel.
    EXPECT_EQ(summary->victoryBonusAmount->GetText(), "+50" + Coin());
    // Gained points get an explicit plus sign; lost points already carry their minus.
    summary->SetChallengePoints(12);
    Run(0.1);
    EXPECT_EQ(summary->challengePoints->GetText(), "+12 pts");
}

TEST_F(PostMatch_ModalTest, TheStaffCommentNeedsAKeyOfTwoCharactersOrMore) {
    auto* summary = Open("l", Post("2-1"));
    ASSERT_NE(summary, nullptr);
    // By then the comment for the sample's key "firstwin" stands in full, which also gives the
    // keys below a text to clear.
    Run(3);
    EXPECT_EQ(summary->staffText->GetText(), "What a start! The fans will remember this first win.");
    // A key that is too short removes the old comment and does not leave it standing.
    for (const char* key : {"", "x"}) {
        summary->SetStaffMessage(key);
        EXPECT_EQ(summary->staffText->GetText(), "") << key;
    }
    summary->SetStaffMessage("heavy_defeat");
    EXPECT_EQ(summary->staffText->GetText(),
              "That was a hard one. We will learn from it and come back stronger.");
}

TEST_F(PostMatch_ModalTest, TheFirstLossAsksForTheGiftOnceAndClaimsItWhenOpen) {
    auto* summary = Open("l", Post("0-1"));
    ASSERT_NE(summary, nullptr);
    Run(0.5);
    // The question goes out first, and the claim follows only because the fixture's reply says
    // that the gift is not claimed yet. Both calls name the gift by the same type.
    ASSERT_EQ(Calls("tutorial/is-gift-claimed").size(), 1u);
    EXPECT_EQ(Field(Calls("tutorial/is-gift-claimed")[0], "type"), "match_first_loss");
    ASSERT_EQ(Calls("tutorial/claim-gift").size(), 1u);
    EXPECT_EQ(Field(Calls("tutorial/claim-gift")[0], "type"), "match_first_loss");
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MATCH_FIRST_LOSS));
    EXPECT_TRUE(feedback->ModalIsVisible()) << "the club president's message";

    // A later loss asks nothing; a win never asks.
    page->Destroy();
    world.Step();
    // The first loss has marked the event as complete, which keeps this defeat silent. The count
    // below covers the whole test, so it has to stay at the one call from the beginning.
    Open("l", Post("0-3"));
    Open("l", Post("3-0"));
    Run(0.5);
    EXPECT_EQ(Calls("tutorial/is-gift-claimed").size(), 1u);
}

TEST_F(PostMatch_ModalTest, AGiftReplyWithAnErrorOrWithoutTheFlagKeepsTheQuestionOpen) {
    // The first reply carries an error and no data, the second succeeds but lacks is_claimed.
    // Neither says whether the gift was claimed, so the event stays incomplete and nothing is
    // claimed. A later loss can then ask again, as the next round of the loop and the last match
    // do.
    for (const Json& reply : {Json{{"data", nullptr}, {"error", "tut_unknown"}},
                              Json{{"data", Json::object()}, {"error", nullptr}}}) {
        SCOPED_TRACE(reply.dump());
        Answer("tutorial/is-gift-claimed", reply);
        Open("l", Post("0-1"));
        Run(0.5);
        EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MATCH_FIRST_LOSS));
        EXPECT_TRUE(Calls("tutorial/claim-gift").empty());
        page->Destroy();
        world.Step();
    }
    // Now the server says that the gift was claimed before. That settles the matter: the event is
    // completed without a claim.
    Answer("tutorial/is-gift-claimed", Json{{"data", {{"is_claimed", true}}}, {"error", nullptr}});
    Open("l", Post("0-1"));
    Run(0.5);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::MATCH_FIRST_LOSS));
    EXPECT_TRUE(Calls("tutorial/claim-gift").empty()) << "already claimed";
    // Two questions from the loop and one from the last match.
    EXPECT_EQ(Calls("tutorial/is-gift-claimed").size(), 3u);
}

TEST_F(PostMatch_ModalTest, ClosingSendsThePostMatchEngagementWithTheResult) {
    // Equal goals give the result that the engagement must report as "draw".
    auto* summary = Open("l", Post("2-2"));
    ASSERT_NE(summary, nullptr);
    Run(0.5);
    testing_overlays::Click(summary->buttonClose);
    Run(1);
    const auto engagements = Calls("delta-dna/request-engagement");
    // The engagement is sent on closing. Exactly one is expected, so opening the summary must not
    // send one of its own.
    ASSERT_EQ(engagements.size(), 1u);
    EXPECT_EQ(Field(engagements[0], "decision_point"), "postmatch");
    // The parameters travel as JSON text inside the field, so they are compared as a string.
    EXPECT_EQ(Field(engagements[0], "params"), R"({"matchResult":"draw"})");
}

TEST_F(PostMatch_ModalTest, TheTutorialVariantCelebratesTheFirstWinAndFinishesItsStep) {
    // The three settings get values first, so their absence after the match proves that the
    // tutorial variant removed them.
    platform::Settings::SetInt(MatchController::PLAYER_PREF_TUT_MATCH_TIME, 40);
    platform::Settings::SetInt("TutorialMatchHasBeenStarted", 1);
    platform::Settings::SetInt(PostMatch_Modal::TUTORIAL_MATCH_SKIPPED_AT, 63);
    // These two are static and not tied to the scene. They must be set before the match ends,
    // since the summary's variant and its step depend on the tutorial's state.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::MATCH_POST_MATCH_SHOWN;
    Start("", RunType::TUTORIALMATCH);
    // Unlike a league match, the tutorial match opens its summary without post-match data; the
    // victory is fixed and not read from a score.
    End(nullptr);
    auto* summary = Summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->TutPanel->ActiveSelf());
    EXPECT_FALSE(summary->RegPanel->ActiveSelf());
    EXPECT_EQ(summary->header->GetText(), "Victory!");
    EXPECT_EQ(summary->tutText->GetText(), "Your first match is won. The season is waiting for you.");
    // The menu stays hidden, as the tutorial leads the player on by itself.
    EXPECT_FALSE(slide->endOfMatchButtonHolder->ActiveSelf());
    for (const char* key : {MatchController::PLAYER_PREF_TUT_MATCH_TIME, "TutorialMatchHasBeenStarted",
                            PostMatch_Modal::TUTORIAL_MATCH_SKIPPED_AT})
        EXPECT_FALSE(platform::Settings::HasKey(key)) << key;
    Run(0.5);
    // The step is finished when the summary is shown, before it is closed. The user refresh of a
    // normal match is left out.
    const auto steps = Calls("tutorial/finish-match-step");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(Field(steps[0], "tut_version"), "2");
    EXPECT_TRUE(Calls("user/refresh").empty());

    // Closing leads to the club president's message; once that closes, the main menu opens again and an
    // arrow points the way.
    TopBar::BlockMainMenuOpen = true;
    testing_overlays::Click(summary->buttonClose);
    Run(1);
    EXPECT_TRUE(feedback->ModalIsVisible());
    // The president's message lies over the page now, so the arrow has to wait for it to close, as
    // it does for the league celebration.
    EXPECT_EQ(slide->tutorialArrowEffect.Get(), nullptr);
    feedback->Hide();
    Run(1);
    // The block was set by hand above, so finding it lifted is the work of the closed message.
    EXPECT_FALSE(TopBar::BlockMainMenuOpen);
    EXPECT_NE(slide->tutorialArrowEffect.Get(), nullptr);
    // The flag is static and would carry the running tutorial into later tests of the same
    // program.
    TutorialManager::TutorialInProgress = false;
}

} // namespace
} // namespace Quorvela::match_page_test
