/*
 * Checks the league table from single cells up to the whole page: the look of a row, the request
 * for each set of page options, the panels for each league status, the scroll position and what a
 * visit leaves in the settings. Page tests go through OpenTable, which sets the reply and then
 * opens the page, and they read the result from the slide, the recorded requests and the stored
 * values. Several tests open the page repeatedly, so settings, completed events and recorded
 * requests carry over from one opening to the next unless a test resets them.
 */
#include "tests/competitions/LeagueScene.h"

#include "competitions/league/LeagueTableCellView.h"
#include "competitions/league/LeagueTableScrollerController.h"
#include "competitions/league/LeagueTable_Slide.h"

#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Settings.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <chrono>

namespace Quorvela::testing_overlays {
namespace {

using platform::Settings;
using Marker = LeagueTableCellView::Marker;

constexpr char kGetLeague[] = "tournament/get-league";

class LeagueTableTest : public LeagueScene {
protected:
    // The reply has to be set first, since the page asks for its table while it opens. An earlier
    // reply is replaced, which lets a test go through many replies in a loop.
    LeagueTable_Slide* OpenTable(const Json& reply, PageOptionsPtr options = nullptr) {
        Answer(kGetLeague, reply);
        return OpenPage<LeagueTable_Slide>(PageState::TOURNAMENTS_LEAGUE, options);
    }
    // Compares red, green and blue with a small tolerance for rounding; alpha is left out.
    static bool Near(platform::Color a, ColorPresets preset) {
        const auto b = UIColorPresets::GetColorF(preset);
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    }
    std::string VisitedText() const { return Settings::GetString(LeagueTable_Slide::LEAGUE_VISITED_KEY); }
    // Seconds since the stored time; a page opens within a couple of seconds.
    std::int64_t VisitedSecondsAgo() const {
        // Text that can't be read as a time gives -1, which the check for at least 0 turns down.
        const auto visited = DateAndTimeHelper::UtcTimeFromText(VisitedText());
        return visited ? DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(*visited) : -1;
    }
};

TEST_F(LeagueTableTest, ZonesMarkersAndTextsOfARow) {
    auto* row = LeagueTableCellView::Create(pageHolder);
    // Places on both sides of each zone's edge. Place 1 has gold, 2 to 4 silver, 5 to 7 an arrow
    // up, 8 to 12 a dash, and 13 an arrow down. In division 1 place 13 is neutral instead, as the
    // last entry shows.
    const struct {
        int place;
        int division;
        ColorPresets strip;
        Marker marker;
    } zones[] = {
        {1, 3, ColorPresets::GREEN, Marker::GoldTrophy},
        {2, 3, ColorPresets::GREEN, Marker::SilverTrophy},
        {4, 3, ColorPresets::GREEN, Marker::SilverTrophy},
        {5, 3, ColorPresets::GREEN, Marker::ArrowUp},
        {7, 3, ColorPresets::GREEN, Marker::ArrowUp},
        {8, 3, ColorPresets::DARK_GREY, Marker::NeutralDash},
        {12, 3, ColorPresets::DARK_GREY, Marker::NeutralDash},
        {13, 3, ColorPresets::RED, Marker::ArrowDown},
        {13, 2, ColorPresets::RED, Marker::ArrowDown},
        {13, 1, ColorPresets::DARK_GREY, Marker::NeutralDash},
    };
    const std::pair<Marker, platform::SceneObject*> markers[] = {{Marker::GoldTrophy, row->goldTrophy},
                                                                 {Marker::SilverTrophy, row->silverTrophy},
                                                                 {Marker::ArrowUp, row->arrowUp},
                                                                 {Marker::NeutralDash, row->neutralDash},
                                                                 {Marker::ArrowDown, row->arrowDown}};
    for (const auto& zone : zones) {
        SCOPED_TRACE("place " + std::to_string(zone.place) + " division " + std::to_string(zone.division));
        // The row's data holds just the place; the division comes from the signed-in club, so it
        // has to be set before SetData.
        SignIn(zone.division);
        LeagueTableCellData data;
        data.position = zone.place;
        row->SetData(data);
        EXPECT_TRUE(Near(row->leftSideBackground->GetColor(), zone.strip));
        // Each marker is compared with the expected one, so a marker left on from the zone before
        // would fail as well.
        for (const auto& [marker, object] : markers)
            EXPECT_EQ(object->ActiveSelf(), marker == zone.marker);
    }

    // A positive difference gets a plus sign, zero has no sign, and a negative one keeps its
    // minus.
    const struct {
        int goals, against;
        const char* goalsText;
        const char* difference;
    } results[] = {{12, 7, "12-7", "+5"}, {5, 5, "5-5", "0"}, {3, 5, "3-5", "-2"}};
    for (const auto& result : results) {
        SCOPED_TRACE(result.goalsText);
        const auto club = Club::ClubFromToken(
            Json{{"id", 7},
                 {"user_id", 8},
                 {"name", "A <b>bold</b> club"},
                 {"club_form", {3, 1, 0}},
                 {"league_info", {{"goals", result.goals}, {"goals_against", result.against}}}});
        // Goes through the controller's RowOf, so the step from the server's club to the cell's
        // data is covered too, not only the drawing.
        row->SetData(LeagueTableScrollerController::RowOf(*club, 9));
        EXPECT_EQ(row->goalsForGoalsAgainstLabel->GetText(), result.goalsText);
        EXPECT_EQ(row->goalDifferenceLabel->GetText(), result.difference);
    }
    // Server names are shown as written, never as markup.
    EXPECT_EQ(row->clubNameLabel->PlainText(), "A <b>bold</b> club");
    // Three results: the squares of the missing two are dark grey.
    const ColorPresets form[] = {ColorPresets::GREEN, ColorPresets::YELLOW, ColorPresets::RED,
                                 ColorPresets::DARK_GREY, ColorPresets::DARK_GREY};
    // The row still shows the last club of the loop, whose form 3, 1, 0 reads as win, draw and
    // loss: green, yellow and red.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Near(row->FormSquares()[i]->GetColor(), form[i])) << "square " << i + 1;
}

TEST_F(LeagueTableTest, TheRequestNamesTheClubAndOnlyAGivenLeague) {
    // A number together with a type is sent joined, 3 and "ll" as "ll3".
    auto redirect = PageOptions::GetInstance("division_num", 3);
    redirect->Add("division_type", "ll").Add("group", 2);
    // A missing club or club 0 falls back to the own club. Pushed values arrive as text and are
    // taken as well: "77" is sent as the club, and a division without a type goes out as the bare
    // "4" with group 0. A group without a division names no league and is not sent.
    const struct {
        const char* name;
        PageOptionsPtr options;
        const char* form;
    } cases[] = {
        {"no options", nullptr, "club_id=5001"},
        {"club 0", PageOptions::GetInstance("club_id", std::int64_t{0}), "club_id=5001"},
        {"pushed club", PageOptions::GetInstance("club_id", std::string("77")), "club_id=77"},
        {"redirect", redirect, "club_id=5001 division=ll3 group=2"},
        {"pushed division", PageOptions::GetInstance("division_num", std::string("4")),
         "club_id=5001 division=4 group=0"},
        {"group alone", PageOptions::GetInstance("group", 2), "club_id=5001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must see its own request alone, or the count of one below would fail from the
        // second case on.
        http->ClearRequests();
        OpenTable(Table(3, 2), c.options);
        const auto sent = Sent(kGetLeague);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(FormOf(sent[0]), c.form);
    }
}

TEST_F(LeagueTableTest, AStatusOtherThanEnteredShowsAPanelAndBlocksSwiping) {
    // Table(3, 2) holds three clubs in each of these replies, so 0 rows means that the slide held
    // them back because of the status. An unknown or null status is treated like an entered
    // league. The error reply has no rows either, but shows no panel and leaves swiping free.
    const struct {
        const char* name;
        Json reply;
        bool panel;
        std::string panelText;
        bool seasonUpdate;
        bool blocked;
        std::size_t rows;
    } cases[] = {
        {"pending", Table(3, 2, {{"league_status", "pending"}}), true,
         LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"), false, true, 0},
        {"not entered, no amount", Table(3, 2, {{"league_status", "not_entered"}}), true,
         "Your club enters a league in 0 days", false, true, 0},
        {"not entered in 5", Table(3, 2, {{"league_status", "not_entered"}, {"wt_amount", 5}}), true,
         "Your club enters a league in 5 days", false, true, 0},
        {"season update", Table(3, 2, {{"season_update", true}}), false, "", true, true, 0},
        {"other text", Table(3, 2, {{"league_status", "qualified"}}), false, "", false, false, 3},
        {"no status", Table(3, 2, {{"league_status", nullptr}}), false, "", false, false, 3},
        {"error", Json{{"data", nullptr}, {"error", "league_not_found"}}, false, "", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slide = OpenTable(c.reply);
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->objNoLeague->ActiveSelf(), c.panel);
        if (c.panel) {
            // The text matters only while the panel shows. Without wt_amount the days read 0.
            EXPECT_EQ(slide->labelNoLeague->GetText(), c.panelText);
        }
        EXPECT_EQ(slide->suPendingObj->ActiveSelf(), c.seasonUpdate);
        // A season update hides the whole list, whereas the panels leave the list object active
        // and empty.
        EXPECT_EQ(slide->scroller->GetSceneObject().ActiveSelf(), !c.seasonUpdate);
        EXPECT_EQ(swipe->GetBlockSliding(), c.blocked);
        EXPECT_EQ(slide->leagueTableScrollerController->listData.size(), c.rows);
        // The list is faded in only when it has rows, so an empty table stays invisible.
        EXPECT_EQ(slide->scrollerCanvasGroup->Alpha(), c.rows ? 1.0f : 0.0f);
        // The spinner has to stop on every path, the error reply included.
        EXPECT_FALSE(LoadingSpinner::IsActive());
    }
}

TEST_F(LeagueTableTest, TheOwnClubBelowFourthPlaceShowsAsTheFourthRow) {
    const struct {
        const char* name;
        int ownPlace;
        bool atEnd;
    } cases[] = {{"fourth", 4, false}, {"fifth", 5, false}, {"last", 16, true}, {"absent", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* slide = OpenTable(Table(16, c.ownPlace));
        ASSERT_NE(slide, nullptr);
        auto* list = slide->scroller;
        // The last place can't be brought up to the fourth row, because the list ends first; it
        // stops at the full scroll size.
        if (c.atEnd) {
            EXPECT_GT(list->ScrollSize(), 0);
            EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
        } else if (c.ownPlace > 4) {
            // Three rows above the own club's, the header scrolled away.
            const float ownTop = list->GetPadding().top + LeagueTableCellView::ROW_HEIGHT * (c.ownPlace - 1);
            EXPECT_FLOAT_EQ(ownTop - list->ScrollPosition(), 3 * LeagueTableCellView::ROW_HEIGHT);
        } else {
            // The fourth place already is the fourth row, and without an own club there is nothing
            // to scroll to.
            EXPECT_EQ(list->ScrollPosition(), 0);
        }
        // Place 0 means that the own club is not in the table, so there is no row whose colour
        // could be checked.
        auto* own = c.ownPlace
                        ? dynamic_cast<LeagueTableCellView*>(list->GetCellViewAtDataIndex(c.ownPlace - 1))
                        : nullptr;
        if (own) {
            EXPECT_EQ(own->rowButton->buttonGraphics->GetColor(), MainButtonDefinitions::colorBlue);
        }
    }
}

TEST_F(LeagueTableTest, ATappedRowOpensThatClub) {
    // The club page needs a template here, as the scene's SetUp registers none for that state.
    RegisterPageTemplate("TestClub", PageState::CLUB);
    auto* slide = OpenTable(Table(3, 2));
    ASSERT_NE(slide, nullptr);
    // The own club is second, so index 0 is another club, the one with id 6001.
    auto* row = dynamic_cast<LeagueTableCellView*>(slide->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    Click(row->rowButton);
    world.Advance(0.5);
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->GetPageOptions()->GetLong("club_id"), 6001);
}

TEST_F(LeagueTableTest, FirstVisitsAndTheSuperLeagueReminderClock) {
    using Event = PlayerPrefsEvent;
    // Set before the page opens, so that the check below shows the visit clearing it.
    Alerts::ForcedAlertAdd(Alerts::AlertType::LEAGUE);
    // The first visit in division 3 marks the flag and starts the clock, and nothing else.
    auto* slide = OpenTable(Table(3, 2));
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(Alerts::ForcedAlertExist(Alerts::AlertType::LEAGUE));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT));
    EXPECT_LE(VisitedSecondsAgo(), 2);
    EXPECT_GE(VisitedSecondsAgo(), 0);
    // The first visit asks for no engagement; each of the later visits below asks once.
    EXPECT_TRUE(Sent("delta-dna/request-engagement").empty());
    EXPECT_FALSE(feedback->ModalIsVisible());

    // Each case has a step that prepares the stored time and says whether the visit writes it
    // anew. Ten seconds are too short for that and five hours are long enough, and text that can't
    // be read is replaced. Once the super league has been visited, even an old time is left alone.
    // That case must stay last, because its completed event would hold for any case after it.
    const struct {
        const char* name;
        std::function<void()> before;
        bool rewritten;
    } visits[] = {
        {"next visit", [] {}, false},
        {"five hours later",
         [this] {
             Settings::SetString(
                 LeagueTable_Slide::LEAGUE_VISITED_KEY,
                 DateAndTimeHelper::UtcTimeToText(world.Clock().UtcNow() - std::chrono::hours(5)));
         },
         true},
        {"unreadable time",
         [] { Settings::SetString(LeagueTable_Slide::LEAGUE_VISITED_KEY, "27/12/2026 10:00"); }, true},
        {"super league visited",
         [this] {
             PlayerPrefsHelper::MarkAsComplete(Event::SUPER_LEAGUE_FIRST_VISIT);
             Settings::SetString(
                 LeagueTable_Slide::LEAGUE_VISITED_KEY,
                 DateAndTimeHelper::UtcTimeToText(world.Clock().UtcNow() - std::chrono::hours(5)));
         },
         false},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.name);
        http->ClearRequests();
        // Moves the clock on from the previous visit, so that a time written anew differs from the
        // one stored before.
        world.Advance(10);
        visit.before();
        // Read after the preparing step, so that the comparison is with the time this case stored
        // and not with the one left by the case before.
        const std::string before = VisitedText();
        OpenTable(Table(3, 2));
        if (visit.rewritten)
            EXPECT_LE(VisitedSecondsAgo(), 2) << VisitedText();
        else
            EXPECT_EQ(VisitedText(), before);
        const auto asked = Sent("delta-dna/request-engagement");
        // Exactly one engagement per visit, whatever happens to the stored time.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(platform::FakeHttpClient::Field(asked[0].request, "decision_point"), "league");
    }
}

TEST_F(LeagueTableTest, TheWelcomeNeedsDivisionTwoOrLowerAndAnEnteredLeague) {
    // Pending on the first visit: the flag is taken, so the welcome never comes.
    SignIn(2);
    OpenTable(Table(3, 2, {{"league_status", "pending"}}));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT));
    EXPECT_FALSE(feedback->ModalIsVisible());
    // The league is entered by now, but the pending visit has used up the flag.
    OpenTable(Table(3, 2));
    EXPECT_FALSE(feedback->ModalIsVisible());

    // Entered: both messages, one after the other.
    PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
    OpenTable(Table(3, 2));
    // Gives the message time to come up; the second one, after the first is confirmed, needs the
    // same wait.
    world.Advance(4);
    ASSERT_TRUE(feedback->ModalIsVisible());
    // The day is the reply's season_day. The space after the 4 keeps a day such as 40 from
    // matching.
    EXPECT_NE(feedback->labelStaffText->PlainText().find("day 4 "), std::string::npos)
        << feedback->labelStaffText->PlainText();
    Click(feedback->buttonStaffConfirm);
    world.Advance(4);
    ASSERT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelStaffText->PlainText(), LocalizeHelper::Get("Staff/Staff_modals/Finish top 7"));
    Click(feedback->buttonStaffConfirm);
    world.Advance(1);
    // Confirming the second message ends the sequence; no third one follows.
    EXPECT_FALSE(feedback->ModalIsVisible());
}

TEST_F(LeagueTableTest, OnlyTheFirstShowingLoads) {
    auto* slide = OpenTable(Table(3, 2));
    ASSERT_NE(slide, nullptr);
    // Shows the slide again in two ways, directly and through the page manager's update. Neither
    // may send a second request, so the count stays at the one from opening.
    slide->OnShow();
    pages->UpdatePageInfo(pages->CurrentPageInfo());
    world.Advance(0.5);
    EXPECT_EQ(Sent(kGetLeague).size(), 1u);
    EXPECT_EQ(slide->GetSlideName(), "League - Table");
}

} // namespace
} // namespace Quorvela::testing_overlays
