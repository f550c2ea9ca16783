/*
 * Checks what the super-league page asks the server for and what it shows: header, note, row
 * zones, first-visit message, statistics and fixtures. Most tests sign in a club in one league and
 * open the page on another, so that a form or label taken from the wrong one is noticed. Replies
 * are set before the page or slide that requests them is opened, and the form of the sent request
 * is then compared as text.
 */
#include "tests/competitions/SuperLeagueScene.h"

#include "competitions/league/LeagueTableCellView.h"
#include "competitions/league/LeagueTableScrollerController.h"
#include "competitions/league/LeagueTable_Slide.h"
#include "competitions/league/SuperLeagueStats_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_overlays {
namespace {

using Marker = LeagueTableCellView::Marker;

class SuperLeagueTest : public SuperLeagueScene {};

TEST_F(SuperLeagueTest, RequestHeaderAndNoteForEachOpening) {
    const std::string premier = LocalizeHelper::Get("Tournaments/TourneyNames/Premier Division");
    const std::string super = LocalizeHelper::Get("Tournaments/TourneyNames/Super League");
    // These options are completed before the table of cases, which holds only the pointers to
    // them.
    auto forced = League("pd", 1, 1);
    forced->Add(SuperLeague_Page::OPTS_FORCED_PD, true);
    // A push gives texts: "forced_pd" then reads false.
    auto pushed = League("sl", 3, 12);
    pushed->Add(SuperLeague_Page::OPTS_FORCED_PD, std::string("true"));
    // The form follows the options, and the header follows the club type in the reply unless the
    // premier division is forced. So "forced premier" gets an "sl" reply and still shows the
    // premier header. An empty form means the request names no league, and the group label then
    // comes from the club, here 7. The note appears for the normal club coming from the menu, but
    // not for the forced opening.
    const struct {
        const char* name;
        LeaguelLevelType own;
        PageOptionsPtr options;
        const char* replyType;
        std::string form;
        std::string header;
        std::string group;
        bool note;
    } cases[] = {
        {"normal club, menu", LeaguelLevelType::NORMAL, nullptr, "pd", "division=pd1 group=1", premier, "1",
         true},
        {"sl 2 group 7, menu", LeaguelLevelType::SILVER, nullptr, "sl", "", super, "7", false},
        {"picker options", LeaguelLevelType::SILVER, League("sl", 3, 12), "sl", "division=sl3 group=12",
         super, "12", false},
        {"forced premier", LeaguelLevelType::SILVER, forced, "sl", "division=pd1 group=1", premier, "1",
         false},
        {"pushed forced_pd", LeaguelLevelType::SILVER, pushed, "sl", "division=sl3 group=12", super, "12",
         false},
        {"no league type", LeaguelLevelType::SILVER, nullptr, "", "", "ERROR", "7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Signed in anew for each case, because the own league type decides both the request and
        // the note when there are no options.
        SignInLeague(c.own, 2, 7);
        // Each case opens the page again, so earlier requests have to go before exactly one can be
        // expected.
        http->ClearRequests();
        auto* slide = OpenSuperLeague(SuperTable(c.replyType), c.options);
        ASSERT_NE(slide, nullptr);
        const auto sent = Sent(kGetLeague);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FormOf(sent[0]), c.form);
        EXPECT_EQ(slide->labelHeader->PlainText(), c.header);
        EXPECT_EQ(slide->labelSubHeader->PlainText(),
                  LocalizeHelper::Get("Tournaments/Group") + " " + c.group);
        EXPECT_EQ(slide->infoAlertObj->ActiveSelf(), c.note);
        EXPECT_TRUE(slide->changeLeagueBtn->GetSceneObject().ActiveSelf()) << "the reply lists the divisions";
        EXPECT_EQ(slide->superLeagueTableScrollerController->listData.size(), 12u)
            << "the table shows anyway";
    }
}

TEST_F(SuperLeagueTest, ZonesOfTheSuperLeagueRows) {
    // Place 2 appears twice since its strip depends on the flag: blue in the premier division,
    // green in the super league, with the silver trophy in both. Places 4, 10 and 11 sit at the
    // edges of their zones.
    const struct {
        int place;
        bool premier;
        ColorPresets strip;
        Marker marker;
    } zones[] = {
        {1, false, ColorPresets::GREEN, Marker::GoldTrophy},
        {2, true, ColorPresets::BLUE, Marker::SilverTrophy},
        {2, false, ColorPresets::GREEN, Marker::SilverTrophy},
        {4, false, ColorPresets::BLUE, Marker::SilverTrophy},
        {10, false, ColorPresets::DARK_GREY, Marker::NeutralDash},
        {11, true, ColorPresets::RED, Marker::ArrowDown},
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE("place " + std::to_string(zone.place));
        const auto got = LeagueTableCellView::SuperLeagueZoneOf(zone.place, zone.premier);
        EXPECT_EQ(got.strip, zone.strip);
        EXPECT_EQ(got.marker, zone.marker);
    }
    // The rows take the premier flag from each club's league type, or from "forced_pd".
    SignInLeague(LeaguelLevelType::SILVER, 2, 7);
    // The club itself is in the super league while the reply's clubs say "pd", so a premier row
    // can only have got its flag from the reply.
    auto* slide = OpenSuperLeague(SuperTable("pd"));
    ASSERT_NE(slide, nullptr);
    const auto& rows = slide->superLeagueTableScrollerController->listData;
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[1].superLeague && rows[1].premierLeague);
    // Index 1 is place 2, whose strip tells the two leagues apart. If the list had no such cell,
    // the cast would pass the null on to the assertion.
    auto* row = slide->scroller->GetCellViewAtDataIndex(1);
    auto* view = dynamic_cast<LeagueTableCellView*>(row);
    ASSERT_NE(view, nullptr);
    const auto blue = UIColorPresets::GetColorF(ColorPresets::BLUE);
    EXPECT_NEAR(view->leftSideBackground->GetColor().b, blue.b, 0.01f);
    EXPECT_TRUE(view->silverTrophy->ActiveSelf());
}

TEST_F(SuperLeagueTest, FirstVisitFlagsAndThePresidentsMessage) {
    SignInLeague(LeaguelLevelType::SILVER, 2, 7);
    // A manager who never opened the league table: no message, both flags taken.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::SUPER_LEAGUE_FIRST_VISIT);
    OpenSuperLeague(SuperTable("sl"));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SUPER_LEAGUE_FIRST_VISIT));
    EXPECT_FALSE(feedback->ModalIsVisible());

    // After the league table: the president's message once.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::SUPER_LEAGUE_FIRST_VISIT);
    OpenSuperLeague(SuperTable("sl"));
    // The message does not have to be there at once; the same two seconds are given to the later
    // visit, where it must stay away.
    world.Advance(2);
    ASSERT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelStaffText->PlainText(), LocalizeHelper::Get("Staff/Staff_modals/Super League"));
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    // No flag is cleared this time, so the visit counts as a later one.
    OpenSuperLeague(SuperTable("sl"));
    world.Advance(2);
    EXPECT_FALSE(feedback->ModalIsVisible());
    // Visiting the super league must leave the ordinary league table's own key unwritten.
    EXPECT_FALSE(platform::Settings::HasKey(LeagueTable_Slide::LEAGUE_VISITED_KEY));
    // Requests are not cleared in this test, so the three are the silent first visit, the one with
    // the message and the last one.
    EXPECT_EQ(Sent("delta-dna/request-engagement").size(), 3u) << "each visit asks";
}

TEST_F(SuperLeagueTest, StatisticsFormShowMoreAndTheFilteredRanking) {
    SignInLeague(LeaguelLevelType::SILVER, 2, 7);
    Json stats = WorldReply("tournament/get-league-stats.json");
    Json players = stats["data"]["players"];
    // Two scorers, one assister and no list of performers at all: one case each for a full, a
    // short and a missing list.
    Json reply = {{"data", {{"stats", {{"goals", {players[0], players[1]}}, {"assists", {players[2]}}}}}},
                  {"error", nullptr}};
    Answer("tournament/get-league-stats", reply);
    // The shown league, sl 3 group 12, differs from the club's own sl 2 group 7; the form and the
    // ranking's options must carry the shown one.
    OpenSuperLeague(SuperTable("sl"), League("sl", 3, 12));
    GoToSlide(League_Page::Slides::Stats);
    auto* slide = ShownSlide<SuperLeagueStats_Slide>();
    ASSERT_NE(slide, nullptr);
    const auto sent = Sent("tournament/get-league-stats");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FormOf(sent[0]), "division=sl3 group=12 limit=2");
    // The request asks for 2 players per list, so two scorers fill it and there may be more to
    // show, while a single assister or none leaves the button hidden.
    EXPECT_TRUE(slide->buttonShowMoreTopScorer->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->buttonShowMoreTopAssister->GetSceneObject().ActiveSelf()) << "one player only";
    EXPECT_FALSE(slide->noAssistsLabel->ActiveSelf());
    EXPECT_FALSE(slide->buttonShowMoreTopPerformer->GetSceneObject().ActiveSelf()) << "no players";

    Click(slide->buttonShowMoreTopScorer);
    world.Advance(0.5);
    const auto& opened = pages->CurrentPageInfo();
    ASSERT_EQ(opened.PageState, PageState::TOURNAMENTS_TOP_PLAYERS);
    // Read after the page state is asserted, so these are the options of the ranking and not those
    // of the league page. They carry the league as separate type, division and group values,
    // unlike the joined "sl3" of the request.
    const auto& options = *opened.PageOptions;
    EXPECT_EQ(options.GetString("PageType"), "goals");
    EXPECT_TRUE(options.GetBool("top_league_type"));
    EXPECT_TRUE(options.GetBool("stat_has_filter"));
    EXPECT_EQ(options.GetString("stat_division_type"), "sl");
    EXPECT_EQ(options.GetInt("stat_division_league"), 3);
    EXPECT_EQ(options.GetInt("stat_group"), 12);
}

TEST_F(SuperLeagueTest, FixturesOfTheShownGroup) {
    SignInLeague(LeaguelLevelType::SILVER, 2, 7);
    Answer("tournament/get-league-fixtures", WorldReply("tournament/get-league-fixtures.json"));
    // The division equals the club's own, so group 17 against the own group 7 is what shows that
    // the fixtures follow the page.
    OpenSuperLeague(SuperTable("sl"), League("sl", 2, 17));
    GoToSlide(League_Page::Slides::Fixtures);
    const auto sent = Sent("tournament/get-league-fixtures");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(FormOf(sent[0]), "division=sl2 group=17");
}

} // namespace
} // namespace Quorvela::testing_overlays
