// The world-tour page as the client builds it: the reply read into the screen, the order of what
// follows, the match row and its kick-off, the points-gain banner, travel and the tickets modal.
#include "client/AppManager.h"
#include "client/services/OffersManager.h"
#include "competitions/worldtour/WorldTourNewData.h"
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourNew_Slide.h"
#include "competitions/worldtour/WorldTourTickets_Modal.h"
#include "core/Config.h"
#include "core/PlayerPrefsHelper.h"
#include "model/LiveMatch.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/labels/Countdown.h"

#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;

// All played matches share one id, so tests tell them apart by result, outcome and points. Next
// leaves those three keys out.
Json Played(const char* result, const char* outcome, int points) {
    return {{"match_id", 700101},
            {"result", result},
            {"result_text", outcome},
            {"points", points},
            {"club", {{"franchise_id", 2}, {"name", "Volt City"}, {"manager_name", "Volt"}}}};
}

// Without an id the key is absent, not null; this is the match that the kick-off first has to
// create on the server.
Json Next(std::optional<std::int64_t> id = std::nullopt) {
    Json match{{"club", {{"franchise_id", 4}, {"name", "Harbour Rovers"}, {"manager_name", "Harbour"}}}};
    if (id)
        match["match_id"] = *id;
    return match;
}

// The expectations are worked out from these figures: total 130, season 45, tickets 3 of 5 and the
// next ticket in 600 seconds. The tour number defaults to 2 so that first-tour behaviour, the
// league intro and the talk after a loss, stays out unless a test asks for it.
Json Data(Json matches, int tourNumber = 2) {
    // A braced list of one match is that match, not a list.
    if (!matches.is_array())
        matches = Json::array({std::move(matches)});
    return {{"tickets", 3},
            {"tickets_max", 5},
            {"ticket_cost_credits", 20},
            {"tickets_buy_credits_max_per_day", 10},
            {"tickets_buy_credits_today", 3},
            {"video_ticket_available", true},
            {"points_total", 130},
            {"points_season", 45},
            {"next_ticket_in", 600},
            {"tour", {{"number", tourNumber}, {"region", "seu"}, {"matches", std::move(matches)}}}};
}

// Holds the scripted server and the helpers shared by the page tests and, through
// WorldTourTicketsTest, the modal tests. A test usually sets the stored state, routes any further
// replies and then calls Open, since the page reads all of these while it opens.
class WorldTourNewTest : public OverlayScene {
protected:
    static constexpr char kGet[] = "/api/v1/world-tour/get-world-tour";
    static constexpr char kCreate[] = "/api/v1/world-tour/create-match";
    static constexpr char kEnd[] = "/api/v1/world-tour/end-tour";
    static constexpr char kBuy[] = "/api/v1/world-tour/buy-tickets";
    static constexpr char kClaim[] = "/api/v1/delta-dna/claim-engagement";

    // GoogleTest does not call the base version of an overridden SetUp, so it is called
    // explicitly. Server, templates and pages are then set up before a test shows anything.
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        WorldTourNew_Page::RegisterTemplate();
        WorldTourTickets_Modal::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, WorldTourNew_Page::LOAD_PATH, true);
        // Gives the kick-off a page to land on, so tests can read the match id from that page's
        // options.
        RegisterPageTemplate("Redirect", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "Redirect", true);
        http->Route(HttpMethod::Post, "/api/v1/delta-dna/request-engagement",
                    FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"));
        // Equals points_total in Data, so a plain Open finds a difference of 0 and shows no gain.
        // Tests about a gain store a lower total first.
        DataManager::Instance().SetWorldTourPoints(130);
        DataManager::Instance().Credits = 250;
        // With the ticket modal marked as visited, an empty stock does not block the kick-off
        // through the tutorial. The refusal test takes the mark away again.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::WORLD_TOUR_TICKET_MODAL_HAS_BEEN_VISITED);
    }
    // Routing a path again replaces its earlier answer, which lets one test go through several
    // replies. The JSON is turned into text here, so later changes to the object do not reach the
    // server.
    void Reply(const char* path, const Json& reply) {
        http->Route(HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The reply is routed before the page is shown because showing it sends the request; the short
    // advance then lets the reply be read. Missing options become an empty set. The result can be
    // null, so check it before use where a failure to open is possible.
    WorldTourNew_Slide* Open(const Json& data, PageOptionsPtr options = nullptr) {
        Reply(kGet, Json{{"data", data}, {"error", nullptr}});
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR,
                        options ? options : PageOptions::GetInstance(), false);
        world.Advance(0.1);
        return ShownSlide<WorldTourNew_Slide>();
    }
    // A missing placer, button or label gives empty text, so the comparison in the test fails with
    // a message and nothing is dereferenced.
    static std::string Label(PPMainButton* placer) {
        auto* button = placer ? placer->PlacedPrefab() : nullptr;
        return button && button->buttonLabel ? button->buttonLabel->GetText() : "";
    }
    // The assertion ends this helper alone; the calling test carries on after a failure here.
    static void Tap(PPMainButtonDivided* placer) {
        auto* placed = placer->PlacedPrefab();
        ASSERT_NE(placed, nullptr);
        Click(placed->GetSceneObject().GetComponentInChildren<ButtonClickBehaviour>(true));
    }
    // Asks for the state in the hierarchy, so an object that is active itself but sits under a
    // hidden parent counts as hidden, as does a null pointer.
    static bool Shown(platform::SceneObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(PPMainButton* placer) { return placer && Shown(&placer->GetSceneObject()); }
    // Keeps three situations apart: no request at all, a request without the field, and a field
    // sent empty. The last is what an ordinary opening is expected to send. The newest request
    // counts.
    std::string SentStart() const {
        const auto sent = http->RequestsTo(kGet);
        return sent.empty() ? "<none>"
                            : FakeHttpClient::Field(sent.back().request, "start").value_or("<unset>");
    }

    // Created together with the fixture, so it already exists when SetUp hands it to the game
    // server.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(WorldTourNewTest, TheReplyIsReadByThePageOptionsAndTheStoredTotal) {
    struct Case {
        const char* name;
        PageOptionsPtr options;
        int stored;
        const char* start;
        int lastVisit;
    };
    // With 100 stored and 130 in the reply, an ordinary opening has a difference of 30 and leads
    // to the gain. With the tour-started option the new total itself becomes the base, so the
    // difference is 0 in spite of the stored 100.
    const Case cases[] = {
        {"no option", nullptr, 100, "", 100},
        {"tour started", PageOptions::GetInstance(WorldTourNew_Page::OPTS_NEW_WORLD_TOUR, true), 100, "1",
         130},
        {"a pushed text sets no option",
         PageOptions::GetInstance(WorldTourNew_Page::OPTS_NEW_WORLD_TOUR, std::string("true")), 130, "", 130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        http->ClearRequests();
        // Has to be set again in each round and before Open, because reading the reply raises the
        // stored total to 130.
        DataManager::Instance().SetWorldTourPoints(c.stored);
        auto* slide = Open(Data({Played("2-1", "win", 10), Next()}), c.options);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(SentStart(), c.start);
        EXPECT_EQ(slide->intWorldTourPointsAtLastVisit, c.lastVisit);
        EXPECT_EQ(slide->worldtourPointDifference, 130 - c.lastVisit);
        EXPECT_EQ(DataManager::Instance().WorldTourPoints(), 130);
        EXPECT_EQ(slide->buttonGetTickets->PlacedPrefab()->buttonLabelLeft->GetText(), "Tickets 3/5");
        EXPECT_EQ(slide->shownNext, c.lastVisit == 130 ? WorldTourNext::SHOW_TOTAL : WorldTourNext::GAIN);
    }
    // 100 stored, 130 now: the label starts at 100, the season at 45 - 30, and both count up.
    DataManager::Instance().SetWorldTourPoints(100);
    auto* slide = Open(Data({Played("2-1", "win", 30), Next()}));
    EXPECT_EQ(slide->labelSeasonPoints->GetText(), "100 points");
    EXPECT_EQ(Label(slide->buttonSeasonScore), "Season score:<br>15");
    // Long enough for both labels to finish counting and for the gain banner to disappear again.
    world.Advance(2.5);
    EXPECT_EQ(slide->labelSeasonPoints->GetText(), "130 points");
    EXPECT_EQ(Label(slide->buttonSeasonScore), "Season score:<br>45");
    EXPECT_FALSE(Shown(slide->goodwillHolder));

    // The start screen loads nothing until its button; its total is stored before the difference.
    http->ClearRequests();
    DataManager::Instance().SetWorldTourPoints(0);
    slide = Open(Data({Next()}), PageOptions::GetInstance(WorldTourNew_Page::OPTS_FIRST_WORLD_TOUR, true));
    EXPECT_TRUE(http->RequestsTo(kGet).empty());
    EXPECT_TRUE(Shown(slide->holderStartWorldTour));
    Click(slide->buttonStartWorldTour);
    world.Advance(0.1);
    EXPECT_EQ(SentStart(), "1");
    // Zero was stored and the reply says 130, so 0 here instead of 130 shows that the new total
    // served as the base.
    EXPECT_EQ(slide->worldtourPointDifference, 0);
    EXPECT_FALSE(Shown(slide->holderStartWorldTour));
    EXPECT_TRUE(Shown(slide->objTicketButtonHolder));
}

TEST_F(WorldTourNewTest, OnlyBothTicketKeysAreReadAndTheCountdownRunsBelowTheMaximum) {
    Json data = Data({Next()});
    // The stock of 3 is still sent, but without a maximum it is not used: the label loses its
    // numbers and no countdown starts.
    data.erase("tickets_max");
    auto* slide = Open(data);
    EXPECT_EQ(slide->buttonGetTickets->PlacedPrefab()->buttonLabelLeft->GetText(), "Tickets");
    EXPECT_FALSE(Shown(&slide->countdownTickets->GetSceneObject()));
    // Built afresh because the maximum was erased above. The stock is then set to the maximum of
    // 5, where there is no further ticket to wait for.
    data = Data({Next()});
    data["tickets"] = 5;
    slide = Open(data);
    EXPECT_FALSE(Shown(&slide->countdownTickets->GetSceneObject()));
    data["tickets"] = 0;
    slide = Open(data);
    EXPECT_TRUE(Shown(&slide->countdownTickets->GetSceneObject()));
    // One second past the 600 of next_ticket_in. The tickets button then gives way to the refresh
    // button, since the shown stock is out of date.
    world.Advance(601);
    EXPECT_FALSE(Shown(&slide->buttonGetTickets->GetSceneObject()));
    EXPECT_EQ(Label(slide->buttonRefreshPage), "Refresh");
}

TEST_F(WorldTourNewTest, TheReplyRecordKeepsDefaultsForWhatIsMissing) {
    // The error and the data come together here: the error text sets noMatches, and the tour below
    // it is read all the same.
    auto read = WorldTourNewData::Read(
        {{"error", "no_matches"},
         {"data",
          {{"league_status", "pending"},
           {"tour", {{"start_in", 30}, {"next_region", "ceu"}, {"bonus_points", 9}}}}}});
    EXPECT_TRUE(read.noMatches);
    EXPECT_EQ(read.leagueStatus, WorldTourNewData::LeagueStatus::PENDING);
    // "start_in" alone completes the tour; the bonus counts only with "is_complete".
    EXPECT_TRUE(read.tourIsComplete);
    EXPECT_FALSE(read.isComplete);
    EXPECT_EQ(read.bonusPoints, 0);
    EXPECT_EQ(read.region, "ceu");
    // The total is optional, so a reply without it can be told from a reply with 0 points.
    EXPECT_FALSE(read.pointsTotal);
    // Any other status text counts as entered; an unreadable value is logged and left at its default.
    world.ExpectLog("world tour:", platform::LogLevel::Warning);
    read = WorldTourNewData::Read({{"data", {{"league_status", "late"}, {"points_season", "many"}}}});
    EXPECT_EQ(read.leagueStatus, WorldTourNewData::LeagueStatus::ENTERED);
    EXPECT_EQ(read.pointsSeason, 0);
    // A reply with no data key is reported through hasData and not by throwing.
    EXPECT_FALSE(WorldTourNewData::Read({{"error", nullptr}}).hasData);
}

TEST_F(WorldTourNewTest, TheNoMatchesDumpMasksAnEchoedToken) {
    ConfigOverrides overrides;
    overrides.api = "https://game.test";
    overrides.debug = true;
    Config::LoadSettings(overrides);
    // Differs from the token echoed in the reply, so hiding occurrences of the client's own stored
    // token would not be enough to pass.
    DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
    Reply(kGet, {{"error", "no_matches"}, {"data", nullptr}, {"session_token", "s3cr3t-echo"}});
    pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, false);
    world.Advance(0.1);
    // Proves that the dump was written at all; without this the next check would also pass on an
    // empty log.
    EXPECT_TRUE(world.Logged("NO MATCHES:", platform::LogLevel::Info));
    EXPECT_FALSE(world.Logged("s3cr3t-echo", platform::LogLevel::Info));
}

TEST_F(WorldTourNewTest, TheLeagueEntryIntroShowsOnTheFirstTourUntilTheClubHasEntered) {
    const struct {
        const char* status;
        bool intro;
    } cases[] = {{"pending", true}, {"not_entered", true}, {"entered", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The intro belongs to the first tour, so the number is 1 here. The status is then the one
        // thing that varies between the cases.
        Json data = Data({Played("2-1", "win", 10), Next()}, 1);
        data["league_status"] = c.status;
        data["wt_amount"] = 5;
        auto* slide = Open(data);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(Shown(slide->objectIntroLayout), c.intro);
        if (c.intro) {
            EXPECT_EQ(slide->labelIntroProgressBar->GetText(), "1 / 5");
        }
    }
}

TEST_F(WorldTourNewTest, WhatTheReplyLeadsToFirstMatchWins) {
    struct Case {
        int difference, bonus;
        bool complete;
        WorldTourNext next;
    };
    // Fixes the precedence. A difference of 30 wins even over a finished tour; without one, a
    // finished tour travels even with a bonus of 15; a bonus leads to the gain only while the tour
    // is unfinished; with none of these the total is simply shown.
    const Case cases[] = {{30, 0, true, WorldTourNext::GAIN},   {30, 15, true, WorldTourNext::GAIN},
                          {0, 15, true, WorldTourNext::TRAVEL}, {0, 15, false, WorldTourNext::GAIN},
                          {0, 0, true, WorldTourNext::TRAVEL},  {0, 0, false, WorldTourNext::SHOW_TOTAL}};
    for (const auto& c : cases)
        EXPECT_EQ(WorldTourNextState(c.difference, c.bonus, c.complete), c.next)
            << c.difference << " " << c.bonus << " " << c.complete;
}

TEST_F(WorldTourNewTest, TheRowShowsPlayedMatchesAndTheNextMatchKicksOff) {
    auto* slide = Open(Data({Played("2-1", "win", 10), Played("0-1", "loss", 0), Next(), Next()}));
    ASSERT_NE(slide, nullptr);
    // Two of the four matches are played, so this number is also the index of the next match, slot
    // 2, which the checks below rely on.
    EXPECT_EQ(slide->intWorldTourMatchesPlayed, 2);
    EXPECT_EQ(slide->stringLastMatchOutcome, "loss");
    EXPECT_EQ(slide->slots[0].score->GetText(), "2-1");
    EXPECT_EQ(slide->slots[0].points->GetText(), "10pts");
    // Colours are red, green, blue and alpha: a loss is pure red, and the draw further down is
    // pure blue.
    EXPECT_EQ(slide->slots[1].status->GetColor(), (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(slide->slots[3].score->GetText(), "x-x");
    EXPECT_FALSE(Shown(&slide->slots[3].points->GetSceneObject()));
    EXPECT_EQ(slide->slots[2].managerName->GetText(), "<sprite=10> Harbour");
    // The slot of the next match is widened to 500 while a played one stays at 100.
    EXPECT_EQ(slide->slots[2].layout->MinWidth(), 500);
    EXPECT_EQ(slide->slots[0].layout->MinWidth(), 100);
    // The row has more slots than this tour has matches, so the fifth is hidden.
    EXPECT_FALSE(Shown(slide->slots[4].object));
    EXPECT_EQ(Label(slide->slots[2].kickOff), "Go to match");
    // Without an id the match is made first; a second tap goes straight to it.
    Reply(kCreate, {{"data", {{"match_id", 700008}}}, {"error", nullptr}});
    Click(slide->slots[2].kickOff);
    world.Advance(0.1);
    ASSERT_EQ(http->RequestsTo(kCreate).size(), 1u);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    // The id comes from the create reply, as the match in the row had none; it must be passed on
    // to the page that opens.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700008);

    // Every match played: no kick-off anywhere.
    slide = Open(Data({Played("2-1", "win", 10), Played("1-1", "draw", 5)}));
    // Reads 0 and not 2 once no match is left to play, so do not use this field as the length of a
    // finished row.
    EXPECT_EQ(slide->intWorldTourMatchesPlayed, 0);
    EXPECT_FALSE(Shown(slide->slots[0].kickOff));
    EXPECT_FALSE(Shown(slide->slots[1].kickOff));
    EXPECT_EQ(slide->slots[1].status->GetColor(), (platform::Color{0, 0, 1, 1}));

    // A live next match is watched.
    DataManager::Instance().LiveMatches =
        LiveMatch::LiveMatchesFromToken(Json::array({{{"match_id", 700008}}}));
    // The next match carries the id that was just put among the live matches, and that agreement
    // turns the label from going to the match into watching it.
    slide = Open(Data({Played("2-1", "win", 10), Next(700008)}));
    EXPECT_EQ(Label(slide->slots[1].kickOff), "Watch");
    // Forgets the create request from the first part, so that the empty list below speaks for this
    // click alone.
    http->ClearRequests();
    Click(slide->slots[1].kickOff);
    world.Advance(0.1);
    EXPECT_TRUE(http->RequestsTo(kCreate).empty());
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId"), 700008);
}

TEST_F(WorldTourNewTest, WithoutTicketsTheKickOffIsRefusedUnlessTheBalanceIsZero) {
    struct Case {
        std::int64_t credits;
        bool refused;
    };
    for (const auto& c : {Case{250, true}, Case{0, false}}) {
        SCOPED_TRACE(c.credits);
        // The refusal depends on the modal not having been visited, so the mark that SetUp placed
        // is removed for each case.
        PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::WORLD_TOUR_TICKET_MODAL_HAS_BEEN_VISITED);
        DataManager::Instance().Credits = c.credits;
        http->ClearRequests();
        Json data = Data({Next()});
        data["tickets"] = 0;
        auto* slide = Open(data);
        EXPECT_EQ(slide->slots[0].refused, c.refused);
        EXPECT_EQ(slide->slots[0].kickOff->PlacedPrefab()->IsInteractable(), !c.refused);
        EXPECT_EQ(slide->arrowShown(), c.refused);
        // With a balance of 0 the client lets the click through and the server turns it down, so
        // one request is sent and the page stays where it is. With 250 credits the click sends
        // nothing.
        Reply(kCreate, {{"data", nullptr}, {"error", "no_tickets"}});
        Click(slide->slots[0].kickOff);
        world.Advance(0.1);
        EXPECT_EQ(http->RequestsTo(kCreate).size(), c.refused ? 0u : 1u);
        EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
    }
    // A claimable lifetime reward refuses too, without the arrow.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::WORLD_TOUR_TICKET_MODAL_HAS_BEEN_VISITED);
    // Data supplies 3 tickets and the loop left the credits at 0, so neither the empty stock nor
    // the balance can cause this refusal.
    Json data = Data({Next()});
    data["lifetime_rewards"] = Json::array({{{"points", 150}, {"claimable", true}}});
    data["campaign"] = {{"expires_in", 100}, {"multiplier", 2}};
    auto* slide = Open(data);
    EXPECT_TRUE(slide->slots[0].refused);
    EXPECT_FALSE(slide->arrowShown());
    EXPECT_FALSE(Shown(slide->campaignObject));
}

TEST_F(WorldTourNewTest, TheFirstLossTalksOnceOnTheFirstTourOnly) {
    // The same row serves both openings, which leaves the tour number as the one difference.
    const Json row = Json::array({Played("0-1", "loss", 0), Next()});
    // The second tour has to come first: the first tour sets the mark, and the check that it is
    // still open would then fail.
    Open(Data(row, 2));
    EXPECT_TRUE(PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::WORLD_TOUR_FIRST_LOSS__STAFF_SHOWN));
    EXPECT_FALSE(FeedbackModal::Instance()->ModalIsVisible());
    Open(Data(row, 1));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::WORLD_TOUR_FIRST_LOSS__STAFF_SHOWN));
    EXPECT_TRUE(FeedbackModal::Instance()->ModalIsVisible());
}

TEST_F(WorldTourNewTest, TheBannerNamesTheOutcomeAndTheRegionBonus) {
    using Lines = std::vector<std::pair<std::string, int>>;
    struct Case {
        bool complete;
        const char* outcome;
        int bonus;
        Lines lines;
    };
    // A win or a draw gets a line with its own term, a loss gets none. The bonus adds its line
    // after that, so a loss with a bonus has one line and a loss without one has an empty banner.
    const Case cases[] = {
        {true, "win", 15, {{"Tournaments/Victory points", 20}, {"Tournaments/Country bonus points", 15}}},
        {true, "loss", 15, {{"Tournaments/Country bonus points", 15}}},
        {true, "draw", 0, {{"Tournaments/Draw points", 20}}},
        {false, "win", 0, {{"Tournaments/Victory points", 20}}},
        {false, "loss", 0, {}},
    };
    for (const auto& c : cases) {
        Lines got;
        // Turned into pairs so that the whole list is compared at once, including its order and
        // length.
        for (const auto& line : WorldTourBanner(c.complete, c.outcome, 20, c.bonus))
            got.emplace_back(line.term, line.amount);
        EXPECT_EQ(got, c.lines) << c.outcome << " " << c.bonus;
    }
}

TEST_F(WorldTourNewTest, AFinishedTourCountsItsBonusInAndTravels) {
    // The reply says 130, so 20 points are new; with the bonus of 15 the label climbs from 110 to
    // 145.
    DataManager::Instance().SetWorldTourPoints(110);
    Json data = Data({Played("2-1", "win", 10), Played("3-0", "win", 20)});
    data["tour"]["is_complete"] = true;
    data["tour"]["bonus_points"] = 15;
    data["tour"]["next_region"] = "ceu";
    Reply(kEnd, {{"data", {{"next_region", "ceu"}, {"next_region_in", 5}}}, {"error", nullptr}});
    auto* slide = Open(data);
    EXPECT_EQ(slide->goodwillGainTextLabel->GetText(), "Victory: +20 points<br>Country bonus: +15 points");
    world.Advance(2.2);
    EXPECT_EQ(slide->labelSeasonPoints->GetText(), "145 points");
    // The count has finished but the tour is not ended yet; the request follows within the next
    // 0.6 seconds, which gives the player time to read the banner.
    EXPECT_TRUE(http->RequestsTo(kEnd).empty());
    world.Advance(0.6);
    EXPECT_EQ(http->RequestsTo(kEnd).size(), 1u);
    EXPECT_TRUE(Shown(slide->objectTravelHolder));
    EXPECT_FALSE(Shown(slide->clubHolderCanvas));
    EXPECT_EQ(slide->stringRegion, "ceu");
    // Runs past the 5 seconds of next_region_in, after which the trip counts as over.
    world.Advance(6);
    EXPECT_EQ(slide->labelTravelling->GetText(), "Arrived!");
    Click(slide->buttonArrivedAtDestination);
    world.Advance(0.1);
    // The stored total follows the 130 of the reply and not the 145 on the label, where the bonus
    // had been added on the client.
    EXPECT_EQ(DataManager::Instance().WorldTourPoints(), 130);
    EXPECT_TRUE(pages->GetPageOptions()->GetBool(WorldTourNew_Page::OPTS_NEW_WORLD_TOUR));
}

TEST_F(WorldTourNewTest, TheEndOfTourRepliesSetTheRegionAndTheCountdown) {
    struct Case {
        const char* name;
        Json reply;
        std::string region;
        bool reloads;
        bool arrivedAtOnce;
    };
    // The region of the end reply wins over the page's own, "naf" over "ceu". Without a travel
    // time the club has arrived at once. A tour that had already ended uses the page's region and
    // its 40 seconds, and another error reloads the page.
    const Case cases[] = {
        {"sent on",
         {{"data", {{"next_region", "naf"}, {"next_region_in", 50}}}, {"error", nullptr}},
         "naf",
         false,
         false},
        {"no time", {{"data", {{"next_region", "naf"}}}, {"error", nullptr}}, "naf", false, true},
        {"already ended", {{"data", nullptr}, {"error", "tour_already_ended"}}, "ceu", false, false},
        {"other error", {{"data", nullptr}, {"error", "tour_not_complete"}}, "seu", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json data = Data({Played("2-1", "win", 10)});
        data["tour"]["is_complete"] = true;
        data["tour"]["next_region"] = "ceu";
        data["tour"]["start_in"] = 40;
        Reply(kEnd, c.reply);
        auto* slide = Open(data);
        // The stored total equals the reply's, so there is no gain to show first and the end
        // request goes out without a wait.
        world.Advance(0.2);
        // After a reload the old slide is not looked at again; the options of the new page show
        // what happened.
        if (c.reloads) {
            EXPECT_TRUE(pages->GetPageOptions()->GetBool(WorldTourNew_Page::OPTS_NEW_WORLD_TOUR));
            continue;
        }
        EXPECT_EQ(slide->stringRegion, c.region);
        EXPECT_EQ(slide->labelTravelling->GetText(), c.arrivedAtOnce ? "Arrived!" : "Travelling");
    }
}

class WorldTourTicketsTest : public WorldTourNewTest {
protected:
    // The page opens with the stock from Data, and the route is changed before the tap, so the
    // figures in the modal can only come from a request of its own to the same path. Returns null
    // if no modal, or a different one, is open.
    WorldTourTickets_Modal* OpenModal(Json data) {
        auto* slide = Open(Data({Next()}));
        Reply(kGet, Json{{"data", std::move(data)}, {"error", nullptr}});
        Tap(slide->buttonGetTickets);
        world.Advance(0.6);
        return dynamic_cast<WorldTourTickets_Modal*>(ModalManager::Instance()->CurrentModal());
    }
    // The 90 seconds of pack time are sent in every case, yet only the case with a maximum of 25
    // expects an active pack, so the time alone does not make it active.
    static Json Stock(int tickets, int max, int today) {
        return {{"tickets", tickets},
                {"tickets_max", max},
                {"ticket_cost_credits", 20},
                {"globetrotter_cost", 500},
                {"tickets_buy_credits_max_per_day", 10},
                {"tickets_buy_credits_today", today},
                {"video_ticket_available", true},
                {"globetrotter_expires_in", 90}};
    }
};

TEST_F(WorldTourTicketsTest, TheFillUpOfferIsClampedByStockAndDailyCap) {
    struct Case {
        const char* name;
        Json data;
        int offered;
        bool canBuy;
        bool globetrotter;
        std::string price;
    };
    // The offer is the least of the missing tickets, what is left today and 5. With 2 of 10 and 7
    // bought today, 8 are missing and 3 are left, so 3 are offered for 60. With nothing to buy,
    // the header still shows 1 and its price of 20, but the button is replaced by the inactive
    // one.
    const Case cases[] = {
        {"8 missing, 3 left today", Stock(2, 10, 7), 3, true, false, "60"},
        {"8 missing, 10 left", Stock(2, 10, 0), 5, true, false, "100"},
        {"stock full", Stock(5, 5, 3), 1, false, false, "20"},
        {"cap reached", Stock(2, 5, 10), 1, false, false, "20"},
        {"pack active", Stock(20, 25, 3), 5, true, true, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* modal = OpenModal(c.data);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->ticketsMissing, c.offered);
        EXPECT_EQ(modal->ticketCenterHeader->GetText(), std::to_string(c.offered) + " tickets");
        EXPECT_EQ(modal->ticketCenterButton->PlacedPrefab()->buttonLabelRight->GetText(), c.price);
        EXPECT_EQ(Shown(&modal->ticketCenterButton->GetSceneObject()), c.canBuy);
        EXPECT_EQ(Shown(modal->ticketCenterButtonInactive), !c.canBuy);
        EXPECT_FALSE(modal->ticketLeftButton->PlacedPrefab()->IsInteractable());
        EXPECT_EQ(Shown(&modal->ticketRightButton->GetSceneObject()), !c.globetrotter);
        EXPECT_EQ(Shown(&modal->globetrotterCountdown->GetSceneObject()), c.globetrotter);
        if (c.globetrotter) {
            // The countdown needs a tick before it writes its text; 90 seconds are shown as less
            // than two minutes.
            world.Advance(0.1);
            EXPECT_EQ(
                modal->globetrotterCountdown->GetSceneObject().GetComponent<platform::Text>()->GetText(),
                "<2m");
        }
        // The modal is closed and given time to go before the next round; otherwise the next
        // lookup could find this one still open.
        ModalManager::Instance()->ForceHide();
        world.Advance(0.6);
    }
    auto* modal = OpenModal(Stock(3, 5, 3));
    EXPECT_EQ(modal->modalButtomText->GetText(), "Tickets bought with credits today: 3 / 10");
    // Two tickets are missing and seven may still be bought today, so the price is 2 times 20.
    EXPECT_EQ(modal->ticketCenterButton->PlacedPrefab()->buttonLabelRight->GetText(), "40");
}

TEST_F(WorldTourTicketsTest, APurchaseReloadsThePageAndARefusalLeavesTheModal) {
    auto* modal = OpenModal(Stock(3, 5, 3));
    ASSERT_NE(modal, nullptr);
    Reply(kBuy, {{"data", nullptr}, {"error", "no_tickets_to_buy"}});
    Tap(modal->ticketCenterButton);
    world.Advance(0.6);
    ASSERT_EQ(http->RequestsTo(kBuy).size(), 1u);
    // The centre button asks for the server to fill the stock and sends no number; the left one
    // asks for a single ticket.
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kBuy)[0].request, "amount"), "fill");
    EXPECT_EQ(ModalManager::Instance()->CurrentModal(), modal);
    // Drops the requests made while opening the page and the modal, so that the one page request
    // counted at the end is the reload.
    http->ClearRequests();
    Reply(kBuy, {{"data", Stock(5, 5, 5)}, {"error", nullptr}});
    // Called directly, so the test does not depend on whether the left button can be pressed.
    modal->TicketLeftButtonAction();
    world.Advance(0.8);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kBuy)[0].request, "amount"), "1");
    EXPECT_EQ(ModalManager::Instance()->CurrentModal(), nullptr);
    EXPECT_EQ(http->RequestsTo(kGet).size(), 1u);

    // A lost reply: sent once, and the page loads the tickets the server holds.
    AppManager::Instance(); // hands failures back to their callers
    modal = OpenModal(Stock(3, 5, 3));
    ASSERT_NE(modal, nullptr);
    http->ClearRequests();
    http->Route(HttpMethod::Post, kBuy,
                FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated));
    modal->TicketLeftButtonAction();
    world.Advance(0.8);
    // The server may have carried out the purchase before the reply was lost, so sending it again
    // could buy a second ticket.
    EXPECT_EQ(http->RequestsTo(kBuy).size(), 1u);
    EXPECT_EQ(http->RequestsTo(kGet).size(), 1u);
}

TEST_F(WorldTourTicketsTest, TwoVideoTapsClaimOnce) {
    auto* modal = OpenModal(Stock(3, 5, 3));
    ASSERT_NE(modal, nullptr);
    Reply(kClaim, {{"data", {{"rewards", Json::array()}}}, {"error", nullptr}});
    modal->WatchVideo();
    modal->WatchVideo();
    // One reward is reported after two taps. If each tap had left its own claim waiting, this
    // single report would send two.
    OffersManager::Instance().VideoRewarded("delta", 1);
    world.Advance(0.8);
    EXPECT_EQ(http->RequestsTo(kClaim).size(), 1u);
    EXPECT_EQ(ModalManager::Instance()->CurrentModal(), nullptr);
}

} // namespace
} // namespace Quorvela::testing_overlays
