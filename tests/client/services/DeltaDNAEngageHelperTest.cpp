/*
 * Checks when the engagement helper asks the server for an engagement, how it carries one out, and
 * how claims and the rating prompt behave. A test sets the server's reply, sends the request and
 * lets it settle before reading results, because the reply arrives later. CheckEngagement,
 * ClaimEngagement and PopAppRating are also called directly to reach one step alone. Results come
 * from recorded requests, opened modals and rewards, which pile up until something clears them.
 */
#include "client/services/DeltaDNAEngageHelper.h"
#include "client/services/OffersManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singletons.h"
#include "session/TutorialManager.h"
#include "shop/offers/GameOffers_Modal.h"
#include "tests/client/ScreensTestSupport.h"
#include "tests/core/DebugSwitch.h"
#include "tests/shop/ShopTestSupport.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/GameCardManager.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::HttpMethod;
using platform::Json;
using Helper = DeltaDNAEngageHelper;
using OfferType = DeltaDNAEngageHelper::OfferType;
using core_test::Screens;

namespace {

constexpr char kRequest[] = "delta-dna/request-engagement";
constexpr char kClaim[] = "delta-dna/claim-engagement";

struct DeltaDNAEngageHelperTest : core_test::ScreensTest {
    // The 30-day account is older than the longest limit tested below, 14 days for BUILD_CHAMBER,
    // so age blocks no request unless a test lowers it. The default reply holds no engagement, so
    // an Ask that goes through opens nothing by itself.
    DeltaDNAEngageHelperTest() {
        shop_test::UseBonusOfferModal(*screens);
        LogIn();
        AccountAge(30 * DateAndTimeHelper::DAY_IN_SECONDS);
        AnswerPost(kRequest, 200, R"({"data": {}, "error": null})");
    }

    void AccountAge(std::int64_t seconds) {
        Session().SetCreatedDate(DateAndTimeHelper::CurrentDateTimeInSeconds() - seconds);
    }
    void AnswerEngagement(const Json& engagement) {
        AnswerPost(kRequest, 200, Json{{"data", {{"engagement", engagement}}}, {"error", nullptr}}.dump());
    }
    // Asks without parameters and waits for the reply.
    void Ask(const std::string& point) {
        Helper::Engage(point, nullptr);
        Settle();
    }
    std::vector<std::string> AskedPoints() const {
        std::vector<std::string> points;
        for (const auto& sent : Sent(kRequest))
            points.push_back(FieldOf(sent, "decision_point"));
        return points;
    }
    // Busy moments, on the real screens.
    void ShowOverlay(bool shown) {
        if (shown)
            screens->layers.feedback->ShowError("busy", false);
        else
            screens->CloseOverlay(world);
    }
    // A type opens that modal and gives its fade half a second; nullopt closes whatever is open.
    // Either way the record of opened modals is emptied at the end, so the setup is not counted.
    // Earlier records are lost too, so a test must read Opened before calling this.
    void ShowModal(std::optional<ModalType> type) {
        if (type) {
            ModalManager::Instance()->SetModalAndShow(*type);
            world.Advance(0.5);
        } else {
            world.Advance(0.5); // a modal still fading in finishes first
            ModalManager::Instance()->ForceHide();
            world.Advance(0.5);
        }
        Screens::Opened().clear();
    }
    // The header term and the seconds of the bonus-offer modal shown now (0 without a countdown).
    static std::optional<std::pair<std::string, float>> ShownOffer() {
        // The cast gives null both when no modal is open and when another kind is, so nullopt
        // means that no bonus offer is up.
        auto* modal = dynamic_cast<GameOffers_Modal*>(ModalManager::Instance()->CurrentModal());
        if (!modal)
            return std::nullopt;
        const bool counting = modal->countdown->GetSceneObject().ActiveSelf();
        return std::make_pair(modal->headerLabel->GetText(), counting ? modal->countdown->seconds : 0.f);
    }

    // Extra entries land beside action, inside parameters. A transactionID belongs one level
    // higher, next to parameters, so tests that need one build the JSON themselves.
    static Json Action(const std::string& action, Json extra = Json::object()) {
        Json parameters{{"action", action}};
        for (auto& [key, value] : extra.items())
            parameters[key] = value;
        return Json{{"parameters", parameters}};
    }
};

TEST_F(DeltaDNAEngageHelperTest, CountsRequestsPerDecisionPointInThisRun) {
    Ask(Helper::DecisionPoints::SQUAD);
    Ask(Helper::DecisionPoints::LEAGUE);
    Ask(Helper::DecisionPoints::SQUAD);
    Ask(Helper::DecisionPoints::SQUAD);
    const auto sent = Sent(kRequest);
    ASSERT_EQ(sent.size(), 4u);
    // SQUAD is asked first, third and fourth, so its counts run 1, 2, 3 and the last request
    // carries 3. LEAGUE, asked in between, has its own count and starts at 1.
    EXPECT_EQ(FieldOf(sent[0], "dp_count"), "1");
    EXPECT_EQ(FieldOf(sent[1], "dp_count"), "1");
    EXPECT_EQ(FieldOf(sent[3], "dp_count"), "3");
    EXPECT_EQ(FieldOf(sent[0], "params"), "<absent>");
    EXPECT_EQ(FieldOf(sent[0], "use_dev_key"), "<absent>");
    // Login token and common fields come from the client; the engagement adds nothing else.
    EXPECT_EQ(FieldNames(sent[0]), (std::vector<std::string>{"decision_point", "dp_count", "token",
                                                             "APP_VERSION", "DEVICE_PLATFORM"}));

    // A new run starts counting again.
    platform::Singletons::ResetAll();
    EXPECT_TRUE(Helper::EngageCounts().empty());
}

TEST_F(DeltaDNAEngageHelperTest, ParametersTravelAsJsonTextAndDebugBuildsAskForTheDevelopmentKey) {
    ConfigOverrides overrides;
    overrides.api = core_test::kApi;
    overrides.debug = true;
    Config::LoadSettings(overrides);
    Helper::Engage(Helper::DecisionPoints::POSTMATCH, Json{{"matchResult", "win"}}, nullptr);
    Settle();
    const auto sent = Sent(kRequest);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FieldOf(sent[0], "params"), R"({"matchResult":"win"})");
    EXPECT_EQ(FieldOf(sent[0], "use_dev_key"), "1");
    EXPECT_EQ(FieldOf(sent[0], "return_params"), "1");
}

TEST_F(DeltaDNAEngageHelperTest, NewPlayersAreNotAskedAtSomePoints) {
    const std::int64_t hour = DateAndTimeHelper::HOUR_IN_SECONDS;
    const struct {
        const char* point;
        std::int64_t limit;
    } rows[] = {
        {Helper::DecisionPoints::DNA_MARKET, 48 * hour},
        {Helper::DecisionPoints::BUILD_CHAMBER, 14 * 24 * hour},
        {Helper::DecisionPoints::POSTMATCH, hour},
        {Helper::DecisionPoints::TACTICS, 90 * hour},
        {Helper::DecisionPoints::NEXT_MATCH, hour / 2},
    };
    for (const auto& row : rows) {
        http->ClearRequests();
        // An account exactly at the limit is still too young: DNA_MARKET at 48 hours sends
        // nothing, and one second more sends the request. Requests are cleared for each row, so
        // AskedPoints sees that row alone.
        AccountAge(row.limit);
        Ask(row.point);
        EXPECT_TRUE(AskedPoints().empty()) << row.point << " asked at exactly the limit";
        AccountAge(row.limit + 1);
        Ask(row.point);
        EXPECT_EQ(AskedPoints(), std::vector<std::string>{row.point}) << row.point;
        // The request that was skipped is not counted.
        EXPECT_EQ(FieldOf(Sent(kRequest).back(), "dp_count"), "1") << row.point;
    }
    // Points without a limit are asked even on the first day.
    http->ClearRequests();
    AccountAge(60);
    Ask(Helper::DecisionPoints::MANAGER_HUB);
    EXPECT_EQ(AskedPoints(), std::vector<std::string>{"manager_hub"});
}

// Ten minutes is below the half-hour limit for NEXT_MATCH, so the first ask is refused. Completing
// the pull lifts the limit while the account age stays the same.
TEST_F(DeltaDNAEngageHelperTest, NextMatchIsAskedOfAYoungAccountOnceTheFirstDnaPullIsDone) {
    AccountAge(10 * 60);
    Ask(Helper::DecisionPoints::NEXT_MATCH);
    EXPECT_TRUE(AskedPoints().empty());
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_DNA_PULL);
    Ask(Helper::DecisionPoints::NEXT_MATCH);
    EXPECT_EQ(AskedPoints(), std::vector<std::string>{"next_match"});
}

// The two blocks are raised one after the other, never together, so each has to stop its request
// alone. The empty counts show that a refused request leaves no entry behind.
TEST_F(DeltaDNAEngageHelperTest, NothingIsAskedWhileTheOverlayShowsOrATutorialRuns) {
    ShowOverlay(true);
    Ask(Helper::DecisionPoints::SQUAD);
    ShowOverlay(false);
    TutorialManager::TutorialInProgress = true;
    Ask(Helper::DecisionPoints::SQUAD);
    TutorialManager::TutorialInProgress = false;
    EXPECT_TRUE(AskedPoints().empty());
    EXPECT_TRUE(Helper::EngageCounts().empty());
}

TEST_F(DeltaDNAEngageHelperTest, AnEngagementIsCarriedOutAndThenHandedToTheCaller) {
    AnswerEngagement(Action("show_store", {{"shop_section", "dna"}}));
    std::vector<Json> completed;
    Helper::Engage(Helper::DecisionPoints::SQUAD, [&](const Json& e) { completed.push_back(e); });
    Settle();
    ASSERT_EQ(Screens::Opened().size(), 1u);
    // The shop is recorded as 28 throughout these tests, and the second value follows the section:
    // 12 for dna, 3 for credits, 9 for items.
    EXPECT_EQ(Screens::Opened()[0], (std::pair<int, std::optional<int>>{28, 12}));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["parameters"]["action"], "show_store");
}

// Four replies come with status 200 but no usable engagement: empty data, null data, a null
// engagement and text that is not JSON. The callback stays uncalled for each, so a caller cannot
// use it to learn that a request has ended. The 500 reply raises no error overlay either.
TEST_F(DeltaDNAEngageHelperTest, RepliesWithoutAnEngagementOrFailedCallsChangeNothing) {
    for (const char* body : {R"({"data": {}, "error": null})", R"({"data": null, "error": null})",
                             R"({"data": {"engagement": null}, "error": null})", "not json"}) {
        AnswerPost(kRequest, 200, body);
        int completed = 0;
        Helper::Engage(Helper::DecisionPoints::SQUAD, [&](const Json&) { ++completed; });
        Settle();
        EXPECT_EQ(completed, 0) << body;
    }
    AnswerPost(kRequest, 500, "");
    Ask(Helper::DecisionPoints::SQUAD);
    EXPECT_TRUE(Screens::Opened().empty());
    EXPECT_FALSE(screens->Overlay());
}

TEST_F(DeltaDNAEngageHelperTest, BonusOffersByKind) {
    const struct {
        Json offer;
        std::optional<std::pair<std::string, float>> shown;
    } rows[] = {
        {{{"type", "items_discount"}, {"expires_in", 3600}},
         std::make_pair("Push/offer_itemsdiscount", 3600.f)},
        {{{"type", "dna_discount"}, {"expires_in", 60}},
         std::make_pair("Push/offer_dnamarketdiscount", 60.f)},
        {{{"type", "dna_boost"}}, std::make_pair("Push/offer_dnamarketboosted", 0.f)},
        {{{"type", "matchcards_upgrade"}, {"expires_in", 5.5}},
         std::make_pair("Push/offer_matchcarddiscount", 5.5f)},
        {{{"type", "transfer_discount"}, {"expires_in", 9}},
         std::make_pair("Push/offer_transfermarketdiscount", 9.f)},
        {{{"type", "free_lunch"}, {"expires_in", 9}}, std::nullopt},
        {nullptr, std::nullopt},
    };
    // CheckEngagement shows the offer at once, so no time passes before ShownOffer looks. Closing
    // the modal after each row matters for the last two: the transfer offer, if left open, would
    // be taken for theirs.
    for (const auto& row : rows) {
        Json extra = Json::object();
        // A null row leaves the offer key out altogether, while free_lunch sends an offer of an
        // unknown type. Neither opens a modal.
        if (!row.offer.is_null())
            extra["offer"] = row.offer;
        Helper::CheckEngagement("squad", Action("bonus_offer", extra));
        EXPECT_EQ(ShownOffer(), row.shown) << row.offer.dump();
        ShowModal(std::nullopt);
    }
}

TEST_F(DeltaDNAEngageHelperTest, ABonusOfferReplacesAnOpenModal) {
    ShowModal(ModalType::SHOP);
    Helper::CheckEngagement("squad", Action("bonus_offer", {{"offer", {{"type", "dna_boost"}}}}));
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::GAME_OFFERS);
}

// An unknown section is treated like a missing one: the shop still opens, without a section. Each
// call is recorded although the shop is not closed in between.
TEST_F(DeltaDNAEngageHelperTest, TheShopOpensOnANamedSectionOrWithoutOne) {
    Helper::CheckEngagement("squad", Action("show_store", {{"shop_section", "credits"}}));
    Helper::CheckEngagement("squad", Action("show_store", {{"shop_section", "nowhere"}}));
    Helper::CheckEngagement("squad", Action("show_store"));
    EXPECT_EQ(Screens::Opened(), (std::vector<std::pair<int, std::optional<int>>>{
                                     {28, 3}, {28, std::nullopt}, {28, std::nullopt}}));
}

// The ordinary video becomes offerable only when the engagement brings a transactionID; without
// one, no availability event fires either. The world-tour video becomes offerable regardless and
// keeps the stored tx-1 when no id comes. A numeric id is stored as text, so 77 becomes "77".
TEST_F(DeltaDNAEngageHelperTest, RewardedVideosNeedATransactionWhileWorldTourVideosDoNot) {
    auto& offers = OffersManager::Instance();
    int changes = 0;
    offers.OnVideoAvailabilityChanged.Add([&] { ++changes; });

    Helper::CheckEngagement("rewarded_videos", Action("rewarded_video"));
    EXPECT_FALSE(offers.VideoOfferable());
    EXPECT_EQ(changes, 0);

    Helper::CheckEngagement("rewarded_videos",
                            Json{{"parameters", {{"action", "rewarded_video"}}}, {"transactionID", "tx-1"}});
    EXPECT_TRUE(offers.VideoOfferable());
    EXPECT_EQ(offers.TransactionId, "tx-1");
    EXPECT_EQ(changes, 1);

    offers.SetVideoOfferable(false);
    Helper::CheckEngagement("rewarded_video_world_tour", Action("rewarded_video_world_tour"));
    EXPECT_TRUE(offers.VideoOfferable());
    EXPECT_EQ(offers.TransactionId, "tx-1");
    Helper::CheckEngagement(
        "rewarded_video_world_tour",
        Json{{"parameters", {{"action", "rewarded_video_world_tour"}}}, {"transactionID", 77}});
    EXPECT_EQ(offers.TransactionId, "77");
}

// The overlay is closed after the first call, so the later engagements are ignored for their
// content: an unknown action, an action that is a number, and an engagement that is an array
// instead of an object.
TEST_F(DeltaDNAEngageHelperTest, NothingIsCarriedOutWhileTheOverlayShowsOrForOtherActions) {
    ShowOverlay(true);
    Helper::CheckEngagement("squad", Action("show_store"));
    ShowOverlay(false);
    Helper::CheckEngagement("squad", Action("dance"));
    Helper::CheckEngagement("squad", Json{{"parameters", {{"action", 5}}}});
    Helper::CheckEngagement("squad", Json::array());
    EXPECT_TRUE(Screens::Opened().empty());
}

TEST_F(DeltaDNAEngageHelperTest, ClaimingShowsTheRewardsOrRefreshesTheWorldTourTickets) {
    OffersManager::Instance().TransactionId = "tx-9";
    AnswerPost(kClaim, 200, R"({"data": {"rewards": [{"credits": 25}], "rarity": 4}, "error": null})");
    Helper::ClaimEngagement();
    Settle();
    world.Advance(0.5); // the rewards reach the modal once it has faded in
    const auto sent = Sent(kClaim);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FieldOf(sent[0], "transaction_id"), "tx-9");
    ASSERT_EQ(Screens::Rewards().size(), 1u);
    EXPECT_EQ(Screens::Rewards()[0].rewards, Json::parse(R"([{"credits": 25}])"));
    EXPECT_EQ(Screens::Rewards()[0].chestAmount, 3);
    EXPECT_EQ(Screens::Rewards()[0].rarity, RarityConfig::Rarity::SUPER_RARE);

    // The open modal decides what a claim does: with the world-tour tickets up, no rewards are
    // shown. The switches are cleared once that modal is open, so the single one counted below
    // belongs to the claim. The rewards record still holds the entry from the first claim.
    ShowModal(ModalType::WORLD_TOUR_TICKETS);
    screens->switches.clear();
    AnswerPost(kClaim, 200, R"({"data": {"rewards": []}, "error": null})");
    Helper::ClaimEngagement();
    Settle();
    world.Advance(0.5);
    EXPECT_EQ(Screens::Rewards().size(), 1u);
    EXPECT_TRUE(Screens::Opened().empty());
    EXPECT_FALSE(screens->CurrentModal()) << "the tickets modal closes";
    EXPECT_EQ(screens->switches.size(), 1u) << "the page is shown again";
}

TEST_F(DeltaDNAEngageHelperTest, ClaimRepliesWithAnErrorOrWithoutRewardsShowNothing) {
    for (const char* body :
         {R"({"data": {"rewards": [{"credits": 1}]}, "error": "no_transaction"})",
          R"({"data": {}, "error": null})", R"({"data": {"rewards": null}, "error": null})"}) {
        AnswerPost(kClaim, 200, body);
        Helper::ClaimEngagement();
        Settle();
    }
    // Rewards reach their modal only after its fade, so without this wait the empty records could
    // be read too early.
    world.Advance(0.5);
    EXPECT_TRUE(Screens::Rewards().empty());
    EXPECT_TRUE(Screens::Opened().empty());
}

TEST_F(DeltaDNAEngageHelperTest, TheRateAppPromptReturnsAfterItsWaitingTime) {
    const std::int64_t day = DateAndTimeHelper::DAY_IN_SECONDS;
    // Answer 1 is refused one second short of 28 days and 2 accepted at exactly 28. Answer 3 is
    // refused an hour short of 14 days and 4 accepted at 14. Answer 6 is refused a second short of
    // 4 days and accepted at 4. Answer 0 opens without a time stamp, while 5 and 9 are refused
    // even after 400 days.
    const struct {
        int lastAnswer;
        std::optional<std::int64_t> age;
        bool opens;
    } rows[] = {
        {0, std::nullopt, true},
        {1, std::nullopt, true}, // no time stamp: the days count from 1970
        {1, 27 * day + day - 1, false},
        {2, 28 * day, true},
        {3, 13 * day + 23 * 3600, false},
        {4, 14 * day, true},
        {6, 3 * day + day - 1, false},
        {6, 4 * day, true},
        {5, 400 * day, false},
        {9, 400 * day, false},
    };
    for (const auto& row : rows) {
        // Closes a prompt left by the row before, which would hold this one back, and empties the
        // record so that the size below counts this row alone.
        ShowModal(std::nullopt);
        const std::int64_t now = DateAndTimeHelper::CurrentDateTimeInSeconds();
        platform::Settings::SetInt(Helper::RATE_APP_LAST_VALUE_KEY, row.lastAnswer);
        // Settings last from row to row, so a row without an age deletes the key; otherwise it
        // would read the stamp of an earlier row.
        if (row.age)
            platform::Settings::SetString(Helper::RATE_APP_TIMESTAMP_KEY, std::to_string(now - *row.age));
        else
            platform::Settings::DeleteKey(Helper::RATE_APP_TIMESTAMP_KEY);
        Helper::PopAppRating();
        EXPECT_EQ(Screens::Opened().size(), row.opens ? 1u : 0u)
            << "answer " << row.lastAnswer << " age " << row.age.value_or(-1);
        if (row.opens && !Screens::Opened().empty()) {
            EXPECT_EQ(Screens::Opened()[0], (std::pair<int, std::optional<int>>{47, std::nullopt}));
        }
    }
}

TEST_F(DeltaDNAEngageHelperTest, TheRateAppPromptWaitsForAQuietScreen) {
    platform::Settings::SetString(Helper::RATE_APP_TIMESTAMP_KEY, "not a number");
    // Answer 6 waits four days, and the unreadable stamp puts the last answer far beyond that.
    // Time therefore does not hold the prompt back in this test; only what is on the screen can.
    platform::Settings::SetInt(Helper::RATE_APP_LAST_VALUE_KEY, 6);
    ShowModal(ModalType::SHOP);
    Helper::PopAppRating();
    ShowModal(std::nullopt);
    ShowOverlay(true);
    Helper::PopAppRating();
    ShowOverlay(false);
    GameCardManager::ShowMatchCard(nullptr);
    ASSERT_TRUE(GameCardManager::MatchCardIsActive());
    Helper::PopAppRating();
    EXPECT_TRUE(Screens::Opened().empty());
    GameCardManager::Hide();
    // A damaged time stamp counts from 1970.
    AnswerEngagement(Action("app_rating"));
    Ask(Helper::DecisionPoints::MANAGER_HUB);
    EXPECT_EQ(Screens::Opened().size(), 1u);
}

TEST_F(DeltaDNAEngageHelperTest, TheOpenShopHoldsThePromptBackAndAnOfferReplacesIt) {
    Helper::CheckEngagement("squad", Action("show_store", {{"shop_section", "items"}}));
    // A prompt held back by the shop is not queued: once the shop is closed, it takes a second
    // call to open it.
    Helper::PopAppRating();
    EXPECT_EQ(Screens::Opened(), (std::vector<std::pair<int, std::optional<int>>>{{28, 9}}));
    // The shop is open now, so the prompt waited.
    ShowModal(std::nullopt);
    Helper::PopAppRating();
    EXPECT_EQ(Screens::Opened(), (std::vector<std::pair<int, std::optional<int>>>{{47, std::nullopt}}));
    Helper::CheckEngagement("squad", Action("bonus_offer", {{"offer", {{"type", "dna_boost"}}}}));
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::GAME_OFFERS);
}

} // namespace
