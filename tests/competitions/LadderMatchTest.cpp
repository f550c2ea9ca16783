// The ladder page as the client builds it: the panels a reply chooses, the points just won or lost
// counted in the header, challenges, claims and the season countdown.
#include "client/AppManager.h"
#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderMatch_Slide.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/widgets/UIColorPresets.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;

// The gains are doubles, so whole numbers reach the page as floating point and must still print
// without a fraction. The medium name carries markup on purpose, to show that it is escaped.
Json Opponent(std::int64_t id, double win, double draw, double loss) {
    return {{"club",
             {{"id", id},
              {"name", "Opponent " + std::to_string(id)},
              {"name_medium", "Opp <b>" + std::to_string(id) + "</b>"},
              {"manager_name", "Boss"},
              {"franchise_id", 2},
              {"league_type", "ll"},
              {"division", 0},
              {"team_strength", {{"g", 40}, {"d", 50}, {"m", 60}, {"a", 70}, {"s", 30}}}}},
            {"win", win},
            {"draw", draw},
            {"loss", loss}};
}

// The base reply holds one more opponent than there are cards, a rank, a rank of zero and no third
// rank at all, so one opening covers these edge cases. The short countdown lets a test run past
// its end.
Json Main() {
    return {{"rating", 120},
            {"ends_in", 3},
            {"opponents",
             {Opponent(801, 12, 4, -8), Opponent(802, 7.5, 0, -4), Opponent(803, 15, 5, -3),
              Opponent(804, 1, 1, -1)}},
            {"global_rank", 57},
            {"region_rank", 0}};
}

// Tests set routes on the shared fake client, open the page and advance the fake clock; replies
// and animations only take effect as that clock moves.
class LadderMatchTest : public OverlayScene {
protected:
    static constexpr char kMain[] = "/api/v1/tournament/get-ladder-main";
    static constexpr char kCreate[] = "/api/v1/tournament/create-ladder-match";
    static constexpr char kClaim[] = "/api/v1/tournament/claim-ladder-reward";

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        LadderMatch_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_LADDER, LadderMatch_Page::LOAD_PATH, true);
        for (auto [state, name] : {std::pair{PageState::MATCHES_REDIRECT, "Redirect"},
                                   std::pair{PageState::MATCHES_NEXTMATCH_LADDER_RANKS, "Ranks"}}) {
            RegisterPageTemplate(name, state);
            ServePage(state, name, true);
        }
    }
    // The route must be in place before the page is shown, because the slide asks for its data on
    // opening. Calling this again replaces the reply, which is how one test goes through several.
    // The result may be null if no ladder slide is shown, so tests assert it before use.
    LadderMatch_Slide* Open(const Json& data, PageOptionsPtr options = nullptr) {
        http->Route(HttpMethod::Post, kMain,
                    FakeHttpClient::Reply::With(200, Json{{"data", data}, {"error", nullptr}}.dump()));
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER, options ? options : PageOptions::GetInstance(),
                        false);
        world.Advance(0.1);
        return ShownSlide<LadderMatch_Slide>();
    }
    // The button exists only once its placer has created it; until then the label reads as empty
    // instead of crashing the test.
    static std::string Label(PPMainButton* placer) {
        auto* button = placer ? placer->PlacedPrefab() : nullptr;
        return button && button->buttonLabel ? button->buttonLabel->GetText() : "";
    }
    // This reads the object's own flag, not that of its parents, so it tells which panel the slide
    // switched on.
    static bool Active(platform::SceneObject* object) { return object && object->ActiveSelf(); }

    // Created with the fixture, so it already exists when SetUp() hands it to the fake game
    // server.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(LadderMatchTest, OpponentsRanksAndCountdownShowFromOneReply) {
    auto* slide = Open(Main());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(1u, http->RequestsTo(kMain).size());
    EXPECT_EQ(slide->ladderHeader->GetText(), "Ladder points: 120");
    EXPECT_TRUE(Active(slide->challengeHolder));
    EXPECT_TRUE(Active(slide->statsHolder));
    EXPECT_FALSE(Active(slide->claimHolder));
    // Three cards: the fourth opponent has no place.
    EXPECT_EQ(slide->numberOfChallenges, 4);
    EXPECT_EQ(slide->opponentID, (std::vector<std::int64_t>{801, 802, 803}));
    EXPECT_EQ(slide->cards[0].winGain->GetText(), "+12pts");
    // A fraction is kept and zero carries a plus sign; the loss brings its own minus.
    EXPECT_EQ(slide->cards[1].winGain->GetText(), "+7.5pts");
    EXPECT_EQ(slide->cards[1].drawGain->GetText(), "+0pts");
    EXPECT_EQ(slide->cards[1].lossGain->GetText(), "-4pts");
    // Names are other players' text.
    EXPECT_EQ(slide->cards[0].clubName->GetText(), "Opp <noparse><</noparse>b>801<noparse><</noparse>/b>");
    // Ranks: a number, 0 as "-", a missing key keeps the set-up's "-".
    EXPECT_EQ(slide->rankValues[0]->GetText(), "57");
    EXPECT_EQ(slide->rankValues[1]->GetText(), "-");
    EXPECT_EQ(slide->rankValues[2]->GetText(), "-");
    EXPECT_NE(slide->timerText->GetText().find("<color=orange>03</color=orange>"), std::string::npos)
        << slide->timerText->GetText();
    // The countdown is the slide's own: it sends nothing, and stops at zero.
    http->ClearRequests();
    // Ten seconds against a countdown of three: the remaining seven show that the value stays at
    // zero and does not turn negative.
    world.Advance(10);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_EQ(slide->timerValue, 0);
    EXPECT_NE(slide->timerText->GetText().find("<color=orange>00</color=orange>"), std::string::npos);
}

TEST_F(LadderMatchTest, WithoutEndsInNoCountdownRuns) {
    Json data = Main();
    // The key is removed, not set to zero: no end time hides the timer, whereas a countdown that
    // has run out goes on showing zeros.
    data.erase("ends_in");
    auto* slide = Open(data);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->timerText->GetText(), "-");
    EXPECT_FALSE(Active(slide->timerHolder));
}

TEST_F(LadderMatchTest, PointsFromTheMatchJustPlayedAreCountedIntoTheHeader) {
    auto* slide = Open(Main(), PageOptions::GetInstance(LadderMatch_Slide::OPTS_LADDER_POINTS_GAINED, -3));
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->redirectFromMatch);
    // The reply's rating already includes the match, so the header starts from the rating before
    // it: 120 - (-3) = 123. It then counts down to 120.
    EXPECT_EQ(slide->ladderPoints, 123);
    world.Advance(0.3); // the statistics have faded in
    EXPECT_TRUE(slide->ladderGainsLabel->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slide->ladderGainsLabel->GetText(), "-3");
    EXPECT_EQ(slide->ladderGainsLabel->GetColor(), UIColorPresets::GetColorF(ColorPresets::RED));
    // The gain is already visible while the header still holds the old total, which fixes the
    // order: first the label, then the count.
    EXPECT_EQ(slide->ladderHeader->GetText(), "Ladder points: 123");
    world.Advance(1.2);
    EXPECT_EQ(slide->ladderHeader->GetText(), "Ladder points: 120");

    // Opened by its identifier (the quest, a push): nothing to count.
    auto* plain = Open(Main());
    // Longer than the whole animation above, so a count started by mistake would have shown by
    // now.
    world.Advance(2);
    EXPECT_FALSE(plain->redirectFromMatch);
    EXPECT_FALSE(plain->ladderGainsLabel->GetSceneObject().ActiveSelf());
    EXPECT_EQ(plain->ladderHeader->GetText(), "Ladder points: 120");
}

TEST_F(LadderMatchTest, PanelsByReply) {
    struct Case {
        const char* name;
        Json extra;
        bool claim, challenge, block, seasonUpdate;
    };
    // The extras are laid over the full base reply, so opponents are present in all three cases
    // and the panel is chosen in spite of them. At most one of the four flags is true in a row.
    const Case cases[] = {
        {"rewards",
         {{"rewards", {{{"type", "ladder_region"}, {"reward", {{"amount", 250}}}}}}},
         true,
         false,
         false,
         false},
        {"daily maximum", {{"ladder_max_reached", 5}}, false, false, true, false},
        {"season update", {{"season_update", true}}, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json data = Main();
        data.update(c.extra);
        auto* slide = Open(data);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Active(slide->claimHolder), c.claim);
        EXPECT_EQ(Active(slide->challengeHolder), c.challenge);
        EXPECT_EQ(Active(slide->challengeBlockHolder), c.block);
        EXPECT_EQ(Active(slide->seasonUpdateHolder), c.seasonUpdate);
        // Statistics have no column of their own because they follow from two others: they stay
        // beside the daily maximum but give way to claims and to the season update.
        EXPECT_EQ(Active(slide->statsHolder), !c.claim && !c.seasonUpdate);
        if (c.block) {
            EXPECT_EQ(slide->challengeBlockLabel->GetText(),
                      "You have played all 5 ladder matches for today. Come back tomorrow!");
        }
        if (c.claim) {
            // Buttons and amounts share one index per scope. The region's reward lands at 1 in
            // both, and scope 0, which has none in this reply, shows a dash.
            EXPECT_EQ(Label(slide->claimButtons[0]), "-");
            EXPECT_EQ(Label(slide->claimButtons[1]), "Claim");
            EXPECT_EQ(slide->amountLabels[1]->GetText(), "250<sprite=1>");
        }
    }
}

TEST_F(LadderMatchTest, AChallengeOpensItsMatchAndTheDailyMaximumBlocksTheCards) {
    auto* slide = Open(Main());
    ASSERT_NE(slide, nullptr);
    http->Route(HttpMethod::Post, kCreate,
                FakeHttpClient::Reply::With(200, R"({"data":{"match_id":700006},"error":null})"));
    Click(slide->cards[1].challengeButton);
    world.Advance(0.2);
    const auto sent = http->RequestsTo(kCreate);
    ASSERT_EQ(1u, sent.size());
    // The second card must send the second id, so a mix-up between card index and opponent would
    // show here.
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "opponent_id"), "802");
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    // The match id comes from the reply to the challenge and travels to the next page in its
    // options.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700006);

    // The first half ended on the redirect page, so the ladder is opened afresh before the refusal
    // is tried.
    slide = Open(Main());
    // The refusal arrives with status 200 and an object as its error. The slide has to read the
    // maximum from there, stay on its page and swap the cards for the block panel.
    http->Route(HttpMethod::Post, kCreate,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":{"ladder_max_reached":5}})"));
    Click(slide->cards[0].challengeButton);
    world.Advance(0.2);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_LADDER);
    EXPECT_TRUE(Active(slide->challengeBlockHolder));
    EXPECT_FALSE(Active(slide->challengeHolder));
}

TEST_F(LadderMatchTest, TheLiveLadderMatchIsWatchedWithoutAChallenge) {
    Json data = Main();
    // A live match has the shape of an opponent plus a match id. The base reply's four opponents
    // are still there, yet only the live one gets a card.
    data["live_match"] = Opponent(805, 3, 1, -2);
    data["live_match"]["match_id"] = 700007;
    auto* slide = Open(data);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->liveMatchActive);
    EXPECT_TRUE(Active(slide->cards[0].card));
    EXPECT_FALSE(Active(slide->cards[1].card));
    EXPECT_EQ(Label(slide->cards[0].challengeButton), "Watch");
    EXPECT_EQ(slide->cards[0].lossGain->GetText(), "-2pts");
    Click(slide->cards[0].challengeButton);
    world.Advance(0.2);
    // The match already exists, so watching must not create another; the id passed on is the live
    // match's own.
    EXPECT_TRUE(http->RequestsTo(kCreate).empty());
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700007);
}

TEST_F(LadderMatchTest, AClaimGreysTheScopeItWasSentForAndTheLastShowsTheOpponents) {
    Json data = Main();
    data["rewards"] = {{{"type", "ladder_global"}, {"reward", {{"amount", 500}}}},
                       {{"type", "ladder_division"}, {"reward", {{"amount", 100}}}}};
    auto* slide = Open(data);
    ASSERT_NE(slide, nullptr);
    // Replies come late and in turn: each greys the scope of its own request.
    http->Route(HttpMethod::Post, kClaim,
                FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})", 3));
    // Both clicks happen before any time passes, so two claims are under way at once. The division
    // goes first although its index is higher, which exposes code that greys by position or by the
    // latest click.
    Click(slide->claimButtons[3]);
    Click(slide->claimButtons[0]);
    world.Advance(0.5);
    const auto sent = http->RequestsTo(kClaim);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "type"), "ladder_division");
    for (int scope : {0, 3}) {
        EXPECT_EQ(Label(slide->claimButtons[scope]), "Claimed") << scope;
        EXPECT_FALSE(slide->claimButtons[scope]->PlacedPrefab()->IsInteractable()) << scope;
    }
    // The region had nothing to claim and was not clicked, so neither reply may touch its button.
    EXPECT_TRUE(slide->claimButtons[1]->PlacedPrefab()->IsInteractable());
    // Two rewards less two successful claims leaves zero, and that is what replaces the claim
    // panel with the statistics and the opponents.
    EXPECT_EQ(slide->numberOfRewards, 0);
    EXPECT_TRUE(Active(slide->statsHolder));
    EXPECT_TRUE(Active(slide->challengeHolder));
    EXPECT_EQ(slide->opponentID.size(), 3u);

    // Coins burst from the claimed buttons.
    EXPECT_GT(EffectManager::Instance()->EffectCount(), 0u);
}

// A claim the server may have paid though no reply says so loads the balance again, so the top bar
// never shows the credits of before; a refusal in the server's own words loads nothing.
TEST_F(LadderMatchTest, AClaimOfUnknownOutcomeLoadsTheBalanceAgain) {
    AppManager::Instance(); // hands failures back to their callers
    world.ExpectLog("API CALL ERROR");
    http->Route(HttpMethod::Post, "/api/v1/user/refresh",
                FakeHttpClient::Reply::With(
                    200, R"({"data":{"success":true},"error":null,"user":{"credits":9750}})"));
    // What counts is whether the game server itself answered. A reply cut short or a gateway's
    // HTML page leaves the payment open, so the balance is loaded once. The JSON error with status
    // 500 is a clear answer, so nothing is loaded.
    const struct {
        FakeHttpClient::Reply reply;
        std::size_t reloads;
    } cases[] = {
        {FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated, "cut short"), 1},
        {FakeHttpClient::Reply::With(502, "<html>bad gateway</html>"), 1},
        {FakeHttpClient::Reply::With(500, R"({"error":"broken"})"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.status);
        // Requests are counted per case, so those of the case before must go first.
        http->ClearRequests();
        Json data = Main();
        data["rewards"] = {{{"type", "ladder_global"}, {"reward", {{"amount", 500}}}}};
        auto* slide = Open(data);
        ASSERT_NE(slide, nullptr);
        http->Route(HttpMethod::Post, kClaim, c.reply);
        Click(slide->claimButtons[0]);
        world.Advance(1);
        EXPECT_EQ(http->RequestsTo("/api/v1/user/refresh").size(), c.reloads);
        // Modals outlive the page, so they are closed here to keep one case's failure from
        // covering the next case's buttons.
        modals->ForceHide();
    }
}

TEST_F(LadderMatchTest, AGreyClaimButtonStillPostsAndARefusalChangesNothing) {
    Json data = Main();
    data["rewards"] = {{{"type", "ladder_global"}, {"reward", {{"amount", 500}}}}};
    auto* slide = Open(data);
    ASSERT_NE(slide, nullptr);
    http->Route(HttpMethod::Post, kClaim,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"nothing"})"));
    // The only reward is the global one, yet the region's button is clicked: its grey look does
    // not stop the post, and the server is left to refuse.
    Click(slide->claimButtons[1]);
    world.Advance(0.2);
    const auto sent = http->RequestsTo(kClaim);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(FakeHttpClient::Field(sent[0].request, "type"), "ladder_region");
    EXPECT_EQ(Label(slide->claimButtons[1]), "Claim");
    EXPECT_TRUE(slide->claimButtons[1]->PlacedPrefab()->IsInteractable());
    // Only a success lowers the count. Had the refusal done so, the count would be zero and the
    // real reward's panel would have closed.
    EXPECT_EQ(slide->numberOfRewards, 1);
    EXPECT_TRUE(Active(slide->claimHolder));
}

TEST_F(LadderMatchTest, GainTextsAndHalfWayCounts) {
    struct Case {
        Json opponent;
        // An empty optional stands for a key missing from the reply and differs from zero, which
        // does give a text.
        std::optional<std::string> win, draw, loss;
    };
    const Case cases[] = {
        {{{"win", 12}, {"draw", 0}, {"loss", -4}}, "+12pts", "+0pts", "-4pts"},
        {{{"win", 7.5}, {"draw", -1}}, "+7.5pts", "-1pts", std::nullopt},
        {Json::object(), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The function is static and works on the opponent's Json alone, so no page is opened
        // here. Whole numbers are integers in these cases, while the page tests above pass them as
        // doubles; both must print alike.
        const auto texts = LadderMatch_Slide::GainTextsOf(c.opponent);
        EXPECT_EQ(texts.win, c.win) << c.opponent.dump();
        EXPECT_EQ(texts.draw, c.draw) << c.opponent.dump();
        EXPECT_EQ(texts.loss, c.loss) << c.opponent.dump();
    }
}

} // namespace
} // namespace Quorvela::testing_overlays
