// The match report: which minutes are rendered and when, one minute and one row per frame, the rows'
// titles, minute texts, importance and texts.
#include "MatchPageFixture.h"

#include "match/page/ExpandPanel.h"
#include "match/page/MatchEventTitleRow.h"
#include "match/page/Match_Report_Slide.h"

#include "platform/text/RichText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Quorvela::match_page_test {
namespace {

using Event = MatchControllerData::MatchEvent;
using Icon = MatchIcon;
using State = MatchControllerData::MatchState;

// Fills the controller's matchEvents, keyed by minute, and checks the report that the slide builds
// from them. Row makes an event with one icon, one name and one text, which is enough for a single
// report row. ActivateReportElements starts the rendering, but the work is spread over frames, so
// tests step the world generously before they collect rows. What is rendered depends on
// currentMinute and forceMatchEnd, so both must be set before that call. The last two tests skip
// the report and call SetTitle on title rows directly.
Event Row(std::int64_t club, Icon icon, const std::string& name, const std::string& text) {
    Event event;
    event.club = club;
    event.eventIcon1 = icon;
    event.playerName1 = name;
    auto content = std::make_shared<MatchReport::MinuteContent>();
    auto line = std::make_shared<MatchReport::MatchText>();
    line->text = text;
    content->texts.push_back(line);
    event.text.push_back(content);
    return event;
}

class MatchReportSlideTest : public MatchPageScene {
protected:
    void SetUp() override {
        MatchPageScene::SetUp();
        // The icon table is shared by the whole page class and not held by the slide, so it is set
        // before anything that shows an icon is built.
        Match_Page::iconsConfigPublic = IconsConfig::BuiltIn();
        page = platform::SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, RunType::LIVEMATCH, Json{{"half1", match_test::Period(1, 45)}});
        // Events carry a club id, and these two ids tell which side it is: 5001 in a Row call
        // means home and 5002 means away.
        controller->homeTeamId = 5001;
        controller->awayTeamId = 5002;
        slide = Match_Report_Slide::Build(page);
        world.Step();
        slide->OnData(controller);
    }
    // The page laid out as on screen, with one wide shot in each of the first `count` minutes, rendered.
    std::vector<ExpandPanel*> RenderShots(int count) {
        page->AddComponent<platform::Canvas>();
        for (int minute = 1; minute <= count; ++minute)
            controller->matchEvents[minute].push_back(Row(5001, Icon::SHOTOFF, "Vale", "Wide"));
        // A normal report stops one minute short of the current one, so the current minute must be
        // count + 1 for the last shot to appear: with 40 shots it is 41.
        controller->currentMinute = count + 1;
        slide->ActivateReportElements();
        // Minutes and rows each take frames, so five per minute leaves a margin: 200 frames for 40
        // minutes with one row each.
        world.Step(5 * count);
        return Rows();
    }
    // The rows in child order, which is the order of the report. Rows waiting to be destroyed are
    // still children and are skipped, or a rebuilt report would count twice. Inactive rows are
    // kept, so a row hidden by the importance filter still counts here.
    std::vector<ExpandPanel*> Rows() const {
        std::vector<ExpandPanel*> rows;
        for (auto& child : slide->content->Children())
            if (!child->DestroyPending())
                if (auto* row = child->GetComponent<ExpandPanel>())
                    rows.push_back(row);
        return rows;
    }
    static MatchEventTitleRow* Title(ExpandPanel* row) {
        return row->GetSceneObject().GetComponentInChildren<MatchEventTitleRow>(true);
    }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    Match_Report_Slide* slide = nullptr;
};

TEST_F(MatchReportSlideTest, ANormalEndRendersUpToTheMinuteBeforeTheCurrentOneOnceAMinuteAFrame) {
    controller->matchEvents[1].push_back(Row(5001, Icon::GOAL, "Vale", "Goal!"));
    controller->matchEvents[30].push_back(Row(5002, Icon::YELLOW, "Orr", "Booked"));
    controller->matchEvents[45].push_back(Row(5001, Icon::SHOTOFF, "Vale", "Wide"));
    controller->matchEvents[46].push_back(Row(5002, Icon::GOAL, "Orr", "Too late for the report"));
    // The minute in play is left out: with 46 as the current minute, the goal of minute 46 must
    // not appear while the shot of minute 45 must.
    controller->currentMinute = 46;
    slide->ActivateReportElements();
    EXPECT_TRUE(slide->content->ActiveSelf());
    EXPECT_FALSE(slide->reportComingSign->ActiveSelf());
    world.Step(10);
    EXPECT_LT(slide->MinutesRendered(), 46) << "a frame for every minute";
    // Ten frames are enough to pass minute 1 but not to reach minute 30, so just the first goal
    // has its row.
    EXPECT_EQ(Rows().size(), 1u);
    // With the ten before, 90 frames have run, more than the 46 minutes and three rows need at one
    // a frame.
    world.Step(80);
    EXPECT_EQ(slide->MinutesRendered(), 46) << "minutes 0 to 45";
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Title(rows[0])->text_Min->GetText(), "1'");
    EXPECT_EQ(Title(rows[1])->text_Min->GetText(), "30'");
    EXPECT_EQ(Title(rows[2])->text_Min->GetText(), "45'");
    EXPECT_EQ(Title(rows[0])->text_Name1->GetText(), "Vale");

    // Opening the report again must not render it again; otherwise the three rows would become
    // six.
    slide->ActivateReportElements();
    world.Step(80);
    EXPECT_EQ(slide->MinutesRendered(), 46) << "rendered once";
    EXPECT_EQ(Rows().size(), 3u);
}

// A report longer than its view grows with its rows, so the last one can be scrolled to.
TEST_F(MatchReportSlideTest, ALongReportScrollsToItsLastRow) {
    const auto rows = RenderShots(40);
    ASSERT_EQ(rows.size(), 40u);
    auto* content = slide->content->GetComponent<platform::RectTransform>();
    auto* view = slide->content->Parent()->GetComponent<platform::ScrollView>();
    ASSERT_NE(view, nullptr);
    const float viewHeight = slide->content->Parent()->GetComponent<platform::RectTransform>()->Height();
    // The content holds every row, down to the last one's bottom edge.
    auto* last = rows.back()->GetSceneObject().GetComponent<platform::RectTransform>();
    // Turns the pivot's position into the distance from the content's top down to the row's top
    // edge. Anchored y falls as rows go down, so at y -150, height 100 and pivot 0.5 the top is
    // 150 - 50 = 100 and the bottom edge 200.
    const float lastTop = -last->AnchoredPosition().y - last->Height() * (1 - last->Pivot().y);
    EXPECT_GE(content->Height() + 0.5f, lastTop + last->Height());
    // Without this the scroll check would prove nothing, since content that fits its view has
    // nowhere to go.
    ASSERT_GT(content->Height(), viewHeight);
    // Scrolled to its end, the content has moved up by all it holds past the view.
    view->SetVerticalNormalizedPosition(1);
    world.Step(2);
    // The position at the top is measured instead of taken as zero, so the check holds for the
    // distance moved: content 4000 high in a view of 1500 must move 2500.
    const float top = content->AnchoredPosition().y;
    view->SetVerticalNormalizedPosition(0);
    world.Step(2);
    EXPECT_NEAR(std::abs(content->AnchoredPosition().y - top), content->Height() - viewHeight, 1.0f);
}

// A row scrolled partly past the top of the view is cut at its edge instead of drawn over the header.
TEST_F(MatchReportSlideTest, RowsAreClippedToTheViewBelowTheHeader) {
    const auto rows = RenderShots(20);
    ASSERT_EQ(rows.size(), 20u);
    auto* content = slide->content->GetComponent<platform::RectTransform>();
    auto* third = rows[2]->GetSceneObject().GetComponent<platform::RectTransform>();
    const platform::Rect view =
        slide->content->Parent()->GetComponent<platform::RectTransform>()->WorldRect();
    // Scrolled so that the third row's top half is above the view.
    const float top = -third->AnchoredPosition().y - third->Height() * (1 - third->Pivot().y);
    // Moving the content up by the row's top plus half its height puts the view's edge through the
    // middle of the row: a row 100 high that starts 200 down needs a move of 250.
    content->SetAnchoredPosition(content->AnchoredPosition() + platform::Vec2{0, top + third->Height() / 2});
    world.Step();
    // Confirms that the row straddles the edge, its top above and its bottom (a Rect's y) below. A
    // row wholly inside or outside the view would not test the cut.
    ASSERT_GT(third->WorldRect().YMax(), view.YMax());
    ASSERT_LT(third->WorldRect().y, view.YMax());
    EXPECT_GE(slide->header->GetComponent<platform::RectTransform>()->WorldRect().y, view.YMax());
    std::vector<platform::DrawItem> items;
    platform::DrawList::Collect(items);
    int drawn = 0;
    for (const auto& item : items) {
        // The draw list holds more than this row, so only graphics on the third row or beneath it
        // are compared.
        auto& object = item.graphic->GetSceneObject();
        if (&object != &third->GetSceneObject() && !object.IsChildOf(&third->GetSceneObject()))
            continue;
        ++drawn;
        EXPECT_TRUE(item.clipped) << object.Path();
        EXPECT_NEAR(item.clip.YMax(), view.YMax(), 0.5f) << object.Path();
    }
    // Guards the loop above: had no graphic of the row been collected, its checks would have
    // passed without running.
    EXPECT_GT(drawn, 0);
}

TEST_F(MatchReportSlideTest, ASkippedMatchRendersTheWholeReportAndThenOnlyImportantRowsShow) {
    controller->matchEvents[1].push_back(Row(5001, Icon::SHOTON, "Vale", "Saved"));
    controller->matchEvents[100].push_back(Row(5001, Icon::SHOTON, "Vale", "Saved again"));
    controller->matchEvents[100].push_back(Row(5002, Icon::PENALTY, "Orr", "Penalty scored"));
    controller->matchEvents[120].push_back(Row(5002, Icon::RED, "Orr", "Sent off"));
    controller->currentMinute = 30;
    // A forced end overrides the current minute: although the match stands at 30, events at 100
    // and 120 are rendered too.
    controller->forceMatchEnd = true;
    slide->ActivateReportElements();
    // Both flags are read before a frame is stepped, so they must be set within the call and not
    // by the rendering that follows.
    EXPECT_TRUE(slide->MatchEndRendered);
    EXPECT_TRUE(slide->_important);
    world.Step(200);
    // A skipped match counts from minute 1, so 120 minutes are rendered, whereas the normal report
    // above starts at 0 and reaches 46 for minutes 0 to 45.
    EXPECT_EQ(slide->MinutesRendered(), 120) << "minutes 1 to 120";
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // This row is a shot like the hidden one after it, and differs only in having been rendered
    // before the filter was on. The filter acts on rows as they are made and does not go back over
    // earlier ones.
    EXPECT_TRUE(rows[0]->GetSceneObject().ActiveSelf()) << "rendered before the overview was chosen";
    EXPECT_FALSE(rows[1]->GetSceneObject().ActiveSelf()) << "a shot is not important";
    EXPECT_TRUE(rows[2]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(rows[3]->GetSceneObject().ActiveSelf());

    slide->ActivateReportElements();
    world.Step(200);
    EXPECT_EQ(Rows().size(), 4u) << "the skipped match keeps its one report";

    // Unimportant rows are hidden, not dropped, so turning the filter off brings the same four
    // rows back.
    slide->ToggleImportant(false);
    for (auto* row : Rows())
        EXPECT_TRUE(row->GetSceneObject().ActiveSelf());
    slide->ToggleAllEvents(true);
    for (auto* row : Rows())
        EXPECT_TRUE(row->expanded);
}

TEST_F(MatchReportSlideTest, AnEventWithoutAFirstTextGivesNoRowAndFansReadTheirClubsName) {
    // The icon and name do not save this event: a goal with an empty text is left out. Both events
    // share minute 3, so the one row found also shows that an empty event does not stop the rest
    // of its minute.
    controller->matchEvents[3].push_back(Row(5001, Icon::GOAL, "Vale", ""));
    controller->matchEvents[3].push_back(Row(5002, Icon::NONE, "", "[fanclub] sing"));
    // The tags in the name are there to be escaped. Left raw, they would be read as formatting in
    // the rich text instead of shown as part of the name.
    controller->AwayClub()->SetNameMed("Bolt <b>Town</b>");
    controller->currentMinute = 5;
    slide->ActivateReportElements();
    world.Step(20);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    auto* text = rows[0]->dataBox->GetComponentInChildren<platform::Text>(true);
    ASSERT_NE(text, nullptr);
    // The placeholder becomes "The", the name of the event's own club and "fans"; 5002 is the away
    // side, so the away club's name is used.
    EXPECT_EQ(text->GetText(), "\n The " + platform::RichText::Escape("Bolt <b>Town</b>") + " fans sing");
    EXPECT_FALSE(Title(rows[0])->t_icon2->ActiveSelf());
    EXPECT_TRUE(Title(rows[0])->t_icon1->Children().empty()) << "no icon for NONE";
}

TEST_F(MatchReportSlideTest, MinutesPastNinetyReadByTheMatchState) {
    struct Case {
        int min;
        State state;
        RunType run;
        std::string text;
        bool penalties;
    };
    // The text "old" stands for a minute text that SetTitle leaves untouched. Minute 93 takes four
    // forms here: "90'+3" in injury time, "93'" in a live second half, unchanged in a relived one,
    // and the penalties sign once the game has ended. Minute 90 in injury time stays "90'", with
    // no "+0".
    const Case cases[] = {
        {.min = 45, .state = State::ENDGAME, .run = RunType::RELIVE, .text = "45'", .penalties = false},
        {.min = 90, .state = State::INJURYTIME, .run = RunType::LIVEMATCH, .text = "90'", .penalties = false},
        {.min = 93,
         .state = State::INJURYTIME,
         .run = RunType::LIVEMATCH,
         .text = "90'+3",
         .penalties = false},
        {.min = 104,
         .state = State::FIRSTEXTRATIME,
         .run = RunType::LIVEMATCH,
         .text = "104'",
         .penalties = false},
        {.min = 118,
         .state = State::SECONDEXTRATIME,
         .run = RunType::RELIVE,
         .text = "118'",
         .penalties = false},
        {.min = 93, .state = State::ENDGAME, .run = RunType::LIVEMATCH, .text = "old", .penalties = true},
        {.min = 121, .state = State::PENALTIES, .run = RunType::LIVEMATCH, .text = "old", .penalties = true},
        {.min = 93, .state = State::SECONDHALF, .run = RunType::LIVEMATCH, .text = "93'", .penalties = false},
        {.min = 93, .state = State::SECONDHALF, .run = RunType::RELIVE, .text = "old", .penalties = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " " + std::to_string(static_cast<int>(c.state)));
        controller->matchState = c.state;
        controller->matchRunningType = c.run;
        auto* title = slide->titleRow(page);
        // Written first so that a case in which SetTitle sets no text can be told from one in
        // which it sets some.
        title->text_Min->SetText("old");
        title->SetTitle(c.min, "", Icon::GOAL, "Vale", Icon::NONE, "", controller, 5001);
        EXPECT_EQ(title->text_Min->GetText(), c.text);
        EXPECT_EQ(title->penalties->ActiveSelf(), c.penalties);
        // The penalties sign takes the place of the minute, so exactly one of the two is active.
        EXPECT_EQ(title->text_Min->GetSceneObject().ActiveSelf(), !c.penalties);
    }
}

TEST_F(MatchReportSlideTest, GoalsCardsAndPenaltiesAreImportantByTheirFirstIcon) {
    // Runs through the icon values 0 to 12 by number, so icons outside the important six are
    // checked as well.
    for (int value = 0; value <= 12; ++value) {
        const auto icon = static_cast<Icon>(value);
        auto* title = slide->titleRow(page);
        // The second icon is GOAL throughout. If it counted, each title would be important, so a
        // first icon such as SHOTON must still give false.
        title->SetTitle(10, "", icon, "A", Icon::GOAL, "B", controller, 5002);
        const bool important = icon == Icon::GOAL || icon == Icon::RED || icon == Icon::YELLOW ||
                               icon == Icon::YELLOWRED || icon == Icon::PENALTY || icon == Icon::PENALTYMISS;
        EXPECT_EQ(title->importantEvent, important) << value;
        EXPECT_TRUE(title->t_icon2->ActiveSelf());
        EXPECT_EQ(title->t_icon1->Children().size(), icon == Icon::NONE ? 0u : 1u) << value;
    }
}

} // namespace
} // namespace Quorvela::match_page_test
