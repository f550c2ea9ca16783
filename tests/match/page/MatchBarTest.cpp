// The match bar, the effect overlay it opens and the sound cues of the highlight clips.
#include "tests/match/MatchTestSupport.h"

#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "match/page/MatchBar.h"
#include "match/page/MatchClock.h"
#include "match/page/MinuteHand.h"
#include "model/User.h"
#include "presentation/clips/ClipAction.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/ui/modals/OverlayScene.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/audio/AudioFileInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/Settings.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>

namespace Quorvela {
namespace {

using platform::Json;
using platform::SceneObject;
using Action = MatchControllerData::MatchAction;
using Effect = MatchControllerData::MatchEffect;
using RunType = MatchControllerData::MatchRunningType;
using State = MatchControllerData::MatchState;
using Skip = MatchControllerData::MatchSkip;

// Builds a page with a real controller and bar, without any feed: tests set the controller's
// fields and invoke its events by hand, then read the bar's labels, colours and objects. The
// fields have to be set before the event, because the bar's handlers read them while they run.
class MatchBarTest : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        // Comes first, as it prepares the scene that the page is created in.
        OverlayScene::SetUp();
        // Templates must be known before anything is instantiated from them: the bar in Start, the
        // skip question and the effect overlay.
        WidgetTemplates::RegisterAll();
        Confirm_Modal::RegisterTemplate();
        MatchEffectsPresenter::RegisterTemplate();
        // The overlay's cards carry player models, as in a real start.
        PlayerModelTemplate::Register();
        auto club = std::make_shared<Club>();
        // Club 5001 is the home side in these tests and 5002 the away side. Together with user
        // 100001 this makes the home club the own one.
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
        auto user = std::make_shared<User>();
        user->id = 100001;
        DataManager::Instance().SetUser(user);
        page = SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        // The live slide: the first child of its holder is the page's current slide.
        auto* slides = SceneObject::Create("Slides", page);
        slides->AddComponent<platform::RectTransform>();
        auto* live = SceneObject::Create("Match_Slide", slides);
        live->AddComponent<platform::RectTransform>();
        // A weak handle, so the controller does not keep the slide alive. The effect overlay opens
        // only while this slide is the current one.
        controller->_matchSlide = live->AddComponent<Slide>()->WeakThis<Slide>();
        controller->presenterContainer = page;
    }

    // Prepares the match, builds the bar, gives it one frame and then binds it to the controller.
    // Anything the binding reads, such as canSkip, has to be set before this call; afterwards
    // SetMatchBar must be called again to pick it up.
    MatchBar* Start(RunType type, Json report = Json{{"half1", match_test::Period(1, 45)}}) {
        match_test::Prepare(*controller, type, std::move(report));
        bar = MatchBar::Build(page);
        world.Step();
        bar->SetMatchBar(controller);
        return bar;
    }

    // A missing label reads as empty text, so where some text is expected the test fails with a
    // message and does not crash.
    std::string Text(platform::Text* label) const { return label ? label->GetText() : ""; }
    // Needs a built bar, so it can be used only after Start or a direct Build.
    platform::Color Background() const { return bar->matchTextBackground->GetColor(); }

    // Fills the sound slots with clips named after them, so a play tells which slot and clip it was.
    void NameSoundSlots() {
        auto named = [](const std::string& name) {
            auto clip =
                std::make_shared<platform::AudioClip>(name, "", platform::AudioFileInfo{8000, 1, 8000});
            return clip;
        };
        // A reference into the live configuration: the tests replace the clips that the controller
        // will look up.
        auto& s = sound->soundConfig;
        auto array = [&](AudioContainerSoundArray& slot, const std::string& name, int count) {
            // The old clips go first, so the numbers match the positions. With a count of 3,
            // matchBooing holds "matchBooing#0" to "matchBooing#2", and an expectation like "#2"
            // names one exact clip.
            slot.clips.clear();
            for (int i = 0; i < count; ++i)
                slot.clips.push_back(named(name + "#" + std::to_string(i)));
        };
        s.matchGoalCheering.clip = named("matchGoalCheering");
        s.matchSubstitutionsClappingForInjuries.clip = named("matchSubstitutionsClappingForInjuries");
        s.matchPenaltyGiven.clip = named("matchPenaltyGiven");
        s.matchFullTimeWhistle.clip = named("matchFullTimeWhistle");
        s.matchKickOffWhistle.clip = named("matchKickOffWhistle");
        s.matchHalfTimeWhistle.clip = named("matchHalfTimeWhistle");
        s.matchFrozen.clip = named("matchFrozen");
        array(s.matchBooing, "matchBooing", 3);
        array(s.matchMissedChance, "matchMissedChance", 3);
        array(s.matchSavedChance, "matchSavedChance", 3);
        array(s.matchSavedChance2, "matchSavedChance2", 3);
        array(s.matchStadiumAnnouncer, "matchStadiumAnnouncer", 3);
        array(s.matchNoChanceAtmosphere, "matchNoChanceAtmosphere", 4);
    }

    // What the sound channels play now ("slot" or "slot#clip" with the volume), then silence.
    std::vector<std::pair<std::string, float>> Heard() {
        // Reading also silences the channels, so each call reports just what began since the
        // previous one. Some tests call it merely to throw away sounds they do not care about.
        std::vector<std::pair<std::string, float>> heard;
        for (auto& source : sound->soundSources)
            if (source->IsPlaying() && source->Clip())
                heard.emplace_back(source->Clip()->Name(), source->Volume());
        sound->StopSoundPlayback();
        return heard;
    }

    SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    // Set by Start; a test that needs special fields between Prepare and SetMatchBar builds the
    // bar itself.
    MatchBar* bar = nullptr;
};

// --- Set-up ---

TEST_F(MatchBarTest, NamesScoresAndTheOwnClubMarkedWhenBothShareAFranchise) {
    Start(RunType::LIVEMATCH);
    EXPECT_EQ(Text(bar->textHomeTeam), "Dev Circuit");
    EXPECT_EQ(Text(bar->textAwayTeam), "Rivet");
    EXPECT_EQ(Text(bar->textHomeTeamManager), "Manager DCF");
    EXPECT_EQ(Text(bar->textHomeScore), "0");
    EXPECT_FALSE(bar->holderManagerHome->ActiveSelf()) << "manager names show only after the match";

    // Same franchise, own club away: only the away name gets the mark.
    DataManager::Instance().User()->id = 100002;
    controller->AwayClub()->FranchiseID = controller->HomeClub()->FranchiseID;
    // Names are written when the bar is bound, so the changed franchise and user show only after a
    // second call.
    bar->SetMatchBar(controller);
    EXPECT_EQ(Text(bar->textHomeTeam), "Dev Circuit");
    EXPECT_EQ(Text(bar->textAwayTeam), "Rivet (You)");
}

// The steps of Start are written out here because the forfeit has to be set after Prepare and
// before the bar is bound. The score comes from the two forfeit fields, not from matchStats.
TEST_F(MatchBarTest, AForfeitShowsItsScoreAndFollowsNoEvent) {
    match_test::Prepare(*controller, RunType::LIVEMATCH, Json{{"half1", match_test::Period(1, 45)}});
    controller->forfeit = true;
    controller->homeForfeitScore = 3;
    controller->awayForfeitScore = 0;
    bar = MatchBar::Build(page);
    world.Step();
    bar->SetMatchBar(controller);
    EXPECT_EQ(Text(bar->textHomeScore), "3");
    EXPECT_TRUE(bar->image_Whistle->ActiveSelf());
    Action goal;
    goal.text = "[goal] scored";
    goal.team = 5001;
    // Both events would normally put a text on the bar. The empty label below shows that a
    // forfeited match has no handlers for them.
    controller->OnMatchAction.Invoke(goal);
    controller->OnMatchTextShow.Invoke("connecting");
    EXPECT_EQ(Text(bar->matchText), "");
}

// --- Clock ---

TEST_F(MatchBarTest, ClockFollowsTheMinuteByPhase) {
    Start(RunType::LIVEMATCH);
    // One minute in one phase. The fill counts from the start of the phase as a share of a 60
    // minute dial: minute 60 of the second half is 60 - 45 = 15, so 15/60, and minute 100 in extra
    // time is 100 - 90 = 10, so 10/60.
    struct Row {
        State state;
        int minute;
        std::string text, added;
        float fill;
        bool overtimeShown;
    };
    // The added time is split off only in INJURYTIME, where 91 becomes "90" and "+1"; minute 47 of
    // the first half stays "47'". The overtime face shows once more than 45 minutes of the phase
    // are played, as with 47 and with 91 - 45 = 46.
    const Row rows[] = {
        {.state = State::FIRSTHALF,
         .minute = 12,
         .text = "12'",
         .added = "",
         .fill = 12 / 60.0f,
         .overtimeShown = false},
        {.state = State::FIRSTHALF,
         .minute = 47,
         .text = "47'",
         .added = "",
         .fill = 47 / 60.0f,
         .overtimeShown = true},
        {.state = State::SECONDHALF,
         .minute = 60,
         .text = "60'",
         .added = "",
         .fill = 15 / 60.0f,
         .overtimeShown = false},
        {.state = State::INJURYTIME,
         .minute = 91,
         .text = "90",
         .added = "+1",
         .fill = 46 / 60.0f,
         .overtimeShown = true},
        {.state = State::FIRSTEXTRATIME,
         .minute = 100,
         .text = "100'",
         .added = "",
         .fill = 10 / 60.0f,
         .overtimeShown = false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.minute);
        // The phase is set before the minute is told, because the same number gives another text
        // and fill in another phase.
        controller->matchState = row.state;
        controller->OnNewMinute.Invoke(row.minute);
        EXPECT_EQ(Text(bar->clock->text_Relive), row.text);
        EXPECT_EQ(Text(bar->clock->text_ReliveInjury), row.added);
        EXPECT_FLOAT_EQ(bar->clock->clockFaceFill->FillAmount(), row.fill);
        EXPECT_EQ(bar->clock->clockFaceFillOvertime->GetSceneObject().ActiveSelf(), row.overtimeShown);
    }
    // The shoot-out hides the clock and shows its own image. The label keeps the minute of the
    // last row, which proves that 121 was not written to the hidden clock.
    controller->matchState = State::PENALTIES;
    controller->OnNewMinute.Invoke(121);
    EXPECT_FALSE(bar->clock->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(bar->image_Penalties->ActiveSelf());
    EXPECT_EQ(Text(bar->clock->text_Relive), "100'") << "the clock stands still in the shoot-out";
}

// Binding the bar clears the handlers already on OnNewMinute. A listener that must survive has to
// be added after SetMatchBar.
TEST_F(MatchBarTest, TheBarsMinuteHandlerReplacesEarlierOnes) {
    int earlier = 0;
    controller->OnNewMinute.Add([&](int) { ++earlier; });
    Start(RunType::LIVEMATCH);
    controller->matchState = State::FIRSTHALF;
    controller->OnNewMinute.Invoke(5);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(Text(bar->clock->text_Relive), "5'");
}

// Each of the twelve ticks stands for five minutes of the phase. Minute 20 lights 20/5 = 4; minute
// 95 of the second half is 95 - 45 = 50 and lights 10; minute 3 lights none.
TEST_F(MatchBarTest, TheDialsTicksLightUpToThePlayedMinuteInTheOvertimeColourBeyondFortyFive) {
    Start(RunType::LIVEMATCH);
    const auto white = UIColorPresets::GetColorF(ColorPresets::WHITE);
    const auto blue = UIColorPresets::GetColorF(ColorPresets::UI_FORMS_BLUE);
    const auto yellow = UIColorPresets::GetColorF(ColorPresets::YELLOW);
    auto& hands = bar->clock->minuteHands;
    ASSERT_EQ(hands.size(), 12u);
    const struct {
        State state;
        int minute;
        int played; // ticks lit
    } rows[] = {{State::FIRSTHALF, 20, 4}, {State::SECONDHALF, 95, 10}, {State::FIRSTHALF, 3, 0}};
    // The last row steps back from ten lit ticks to none, so a tick must also be able to return to
    // white.
    for (const auto& row : rows) {
        controller->matchState = row.state;
        controller->OnNewMinute.Invoke(row.minute);
        for (int i = 0; i < 12; ++i) {
            // Ticks 0 to 8 cover the first 45 minutes and light blue, those from 9 on light
            // yellow. With ten lit, tick 9 alone is yellow, and 10 and 11 stay white.
            const auto expected = i >= row.played ? white : (i >= 9 ? yellow : blue);
            EXPECT_EQ(hands[static_cast<std::size_t>(i)]->minuteIndicator->GetColor(), expected)
                << "minute " << row.minute << ", tick " << i;
            EXPECT_TRUE(hands[static_cast<std::size_t>(i)]->GetSceneObject().ActiveInHierarchy());
        }
    }
}

// --- Texts ---

TEST_F(MatchBarTest, TextsTakeTheActingClubsKitAndTheCardMarksWin) {
    Start(RunType::LIVEMATCH);
    const auto white = UIColorPresets::GetColorF(ColorPresets::WHITE);
    const auto black = UIColorPresets::GetColorF(ColorPresets::BLACK);
    struct Row {
        std::int64_t team;
        std::string text;
        platform::Color bars, text_;
        // The border is mirrored for the home club: -1 flips it towards the home side, 1 leaves it
        // as drawn. An action of no club is not flipped.
        float borderScale;
    };
    const Row rows[] = {
        {.team = 5001,
         .text = "A run down the wing",
         .bars = UtilityFunctions::HexToColor("#1E3A8A"),
         .text_ = UtilityFunctions::HexToColor("#F5F5F5"),
         .borderScale = -1},
        {.team = 5002,
         .text = "A run down the wing",
         .bars = UtilityFunctions::HexToColor("#B91C1C"),
         .text_ = UtilityFunctions::HexToColor("#F5F5F5"),
         .borderScale = 1},
        {.team = 0,
         .text = "The referee looks at his watch",
         .bars = UtilityFunctions::HexToColor("#3C3C3C"),
         .text_ = white,
         .borderScale = 1},
        {.team = 5002,
         .text = "[yellow] for a late tackle",
         .bars = UIColorPresets::GetColorF(ColorPresets::YELLOW),
         .text_ = black,
         .borderScale = 1},
        {.team = 5001,
         .text = "[yellow] then [red] for dissent",
         .bars = UIColorPresets::GetColorF(ColorPresets::RED),
         .text_ = black,
         .borderScale = -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Action action;
        action.team = row.team;
        action.text = row.text;
        // Reset for each row, so the check at the end shows that this very action set it and not
        // the one before.
        controller->textShown = false;
        controller->OnMatchAction.Invoke(action);
        EXPECT_EQ(Background(), row.bars);
        EXPECT_EQ(bar->matchText->GetColor(), row.text_);
        const float border = bar->matchTextBackgroundBorder->GetColor().a;
        EXPECT_FLOAT_EQ(border, 0.5f);
        EXPECT_FLOAT_EQ(bar->matchTextBackgroundBorder->GetSceneObject().GetTransform().LocalScale().x,
                        row.borderScale);
        EXPECT_TRUE(controller->textShown);
    }
}

// The "[fanclub]" mark is replaced by a phrase with the club's name. Names are data and may hold
// markup, so they must be escaped before they enter a rich text, or "<b>" would be taken as
// formatting.
TEST_F(MatchBarTest, FanclubNamesTheActingClubEscapedAndAGoalRewritesTheScore) {
    Start(RunType::LIVEMATCH);
    controller->AwayClub()->SetNameMed("<b>Rivet</b>");
    Action fans;
    fans.team = 5002;
    fans.text = "[fanclub] sing";
    controller->OnMatchAction.Invoke(fans);
    EXPECT_EQ(Text(bar->matchText), "The " + platform::RichText::Escape("<b>Rivet</b>") + " fans sing");

    // The score is read from the match statistics when a goal action arrives; the action itself
    // carries no count. Setting the goals after the invoke would leave the old score on the bar.
    controller->matchStats[5001].goals = 1;
    Action goal;
    goal.team = 5001;
    goal.text = "[goal] what a strike";
    controller->OnMatchAction.Invoke(goal);
    EXPECT_EQ(Text(bar->textHomeScore), "1");
    EXPECT_EQ(Text(bar->textAwayScore), "0");
}

// The order of the rows matters, as the crowd's thresholds are used up along the way. After the
// jump from 10 to 70 the actions at 70, 71 and 72 each play one sound; 73 finds nothing left, and
// 75 reaches the next one.
TEST_F(MatchBarTest, TextlessActionsPlayTheCrowdOncePerThreshold) {
    NameSoundSlots();
    Start(RunType::LIVEMATCH);
    struct Row {
        int minute;
        bool plays;
    };
    for (const Row row : {Row{10, false}, Row{70, true}, Row{71, true}, Row{72, true}, Row{73, false},
                          Row{75, true}, Row{100, false}, Row{110, true}, Row{111, false}}) {
        controller->currentMinute = row.minute;
        // An action without text, which is what triggers the crowd. A text would go to the text
        // bar.
        controller->OnMatchAction.Invoke(Action{});
        // Heard silences the channels as well, so a sound from one minute cannot be counted again
        // in the next.
        EXPECT_EQ(Heard().size(), row.plays ? 1u : 0u) << "minute " << row.minute;
    }
}

TEST_F(MatchBarTest, ConnectingTextPauseAndClear) {
    Start(RunType::LIVEMATCH);
    controller->OnMatchTextShow.Invoke("Connecting to match");
    EXPECT_EQ(Text(bar->matchText), "Connecting to match");
    EXPECT_EQ(Background(), UIColorPresets::GetColorF(ColorPresets::DARK_GREY));

    // The manager's name takes the same route as a club's name and has to arrive escaped.
    controller->AwayClub()->ManagerName = "R<i>v</i>";
    controller->OnPauseMatch.Invoke(5002);
    EXPECT_NE(Text(bar->matchText).find(platform::RichText::Escape("R<i>v</i>")), std::string::npos)
        << Text(bar->matchText);
    // The pausing club gives the colour, here the first kit colour of club 5002.
    EXPECT_EQ(Background(), UtilityFunctions::HexToColor("#B91C1C"));

    // Clearing empties the text and makes the background fully transparent; the dark grey of a
    // neutral text does not come back.
    controller->OnMatchTextClearAction.Invoke();
    EXPECT_EQ(Text(bar->matchText), "");
    EXPECT_EQ(Background(), (platform::Color{0, 0, 0, 0}));
}

TEST_F(MatchBarTest, TheEndShowsTheWhistleManagersAndFinalScore) {
    Start(RunType::LIVEMATCH);
    auto card = std::make_shared<MatchCard>();
    card->Type = static_cast<MatchCardType>(1);
    // A card is put up first, so that the check after the end proves it was taken down and not
    // merely absent.
    bar->EnableActiveMatchCard(MatchBar::Team::AWAY, card);
    EXPECT_TRUE(bar->matchCardHolderAway->ActiveSelf());
    EXPECT_EQ(bar->matchCardAway->thisCard, card);
    // Changed without a goal action: the end has to read the statistics once more, so that a goal
    // it was not told of is still in the final score.
    controller->matchStats[5002].goals = 2;
    controller->OnEndMatch.Invoke();
    EXPECT_EQ(Text(bar->textAwayScore), "2");
    EXPECT_TRUE(bar->image_Whistle->ActiveSelf());
    EXPECT_FALSE(bar->clock->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(bar->matchCardHolderAway->ActiveSelf());
    EXPECT_TRUE(bar->holderManagerHome->ActiveSelf());
    EXPECT_TRUE(bar->holderManagerAway->ActiveSelf());
    EXPECT_FALSE(bar->matchText->GetSceneObject().ActiveSelf()) << "the own club plays";
}

// --- Buttons ---

TEST_F(MatchBarTest, TheFirstSkipAsksOnceAndACancelledAnswerStillCounts) {
    // Set before Start, since binding the bar decides whether the end button is shown.
    controller->canSkip = true;
    Start(RunType::LIVEMATCH);
    ASSERT_TRUE(bar->endButton->GetSceneObject().ActiveSelf());
    std::vector<Skip> refusals;
    controller->OnLiveActionError.Add([&](Skip code) { refusals.push_back(code); });
    // With the buttons locked the controller answers a skip with ORDERINPROGRESS. The refusal is
    // used as a trace: it shows that the request got through to the controller while nothing is
    // really skipped.
    controller->SetMatchButtonsLocked(true); // a refusal shows that SkipdMatch ran
    refusals.clear();

    testing_overlays::Click(bar->endButton);
    // Gives the question time to appear before the current modal is read; the same holds after
    // hiding it.
    world.Advance(0.5);
    auto* confirm = dynamic_cast<Confirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    // Hiding the modal stands for a cancel: no choice is made, and no skip may follow.
    modals->Hide();
    world.Advance(0.5);
    EXPECT_TRUE(refusals.empty()) << "cancelled";
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_FIRST_SKIP_MATCH_CLICK));

    world.Advance(0.3);
    testing_overlays::Click(bar->endButton);
    world.Advance(0.5);
    EXPECT_EQ(refusals, std::vector<Skip>{Skip::ORDERINPROGRESS}) << "skipped at once, without asking";
}

// The other answer: confirming stores the match minute in the settings and passes the skip on to
// the controller.
TEST_F(MatchBarTest, AConfirmedFirstSkipStoresTheMinute) {
    controller->canSkip = true;
    Start(RunType::LIVEMATCH);
    std::vector<Skip> refusals;
    controller->OnLiveActionError.Add([&](Skip code) { refusals.push_back(code); });
    controller->SetMatchButtonsLocked(true);
    controller->currentMinute = 33;
    // Calls the button's action directly, without a click, so the button's own state plays no part
    // here.
    bar->SkipBtnAction();
    world.Advance(0.5);
    auto* confirm = dynamic_cast<Confirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    testing_overlays::Click(confirm->confirmButton);
    world.Advance(0.5);
    EXPECT_EQ(platform::Settings::GetInt(MatchBar::TUTORIAL_MATCH_SKIPPED_AT), 33);
    EXPECT_EQ(refusals, std::vector<Skip>{Skip::ORDERINPROGRESS});
}

// Follows the button through a full cycle, 2 to 1, 4, 3 and back to 2. A tap stores the new
// setting at once, but the match takes it over later, and in between the button is locked.
TEST_F(MatchBarTest, SpeedButtonCyclesShowsArrowsAndWaitsForTheChange) {
    // Both the stored preference and the controller's field start at 2, and the bar is bound again
    // so that its arrows are drawn for that value.
    platform::Settings::SetInt(MatchController::PREF_ACTION_SPEED, 2);
    Start(RunType::RELIVE, Json{{"half1", match_test::Period(1, 45)}});
    controller->actionSpeedSetting = 2;
    bar->SetMatchBar(controller);
    ASSERT_TRUE(bar->speedBtn->GetSceneObject().ActiveSelf());
    // Writes the arrows' visibility as digits: "1110" means the first three are shown and the
    // fourth is hidden, which is what settings 1 to 3 look like. Setting 4 shows the fourth alone.
    auto shown = [this] {
        std::string arrows;
        for (auto* arrow : bar->speedBtnArrows)
            arrows += arrow->GetSceneObject().ActiveSelf() ? "1" : "0";
        return arrows;
    };
    EXPECT_EQ(shown(), "1110");
    // With three arrows visible the speed is told by colour: at setting 2 the second arrow is lit
    // and the third is dimmed.
    EXPECT_EQ(bar->speedBtnArrows[1]->GetColor(), UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));
    EXPECT_EQ(bar->speedBtnArrows[2]->GetColor(), platform::Color::FromBytes(160, 160, 160, 180));

    struct Row {
        int setting;
        std::string arrows;
        // The hint is shown for a change into setting 4 or out of it, 1 to 4 and 4 to 3, which are
        // the changes that switch useMatchSequence.
        bool hint;
    };
    // The change applies only once a minute is running; until then the button stays off.
    controller->currentMinute = 0;
    for (const Row& row :
         {Row{1, "1110", false}, Row{4, "0001", true}, Row{3, "1110", true}, Row{2, "1110", false}}) {
        SCOPED_TRACE(row.setting);
        testing_overlays::Click(bar->speedBtn);
        world.Step();
        EXPECT_EQ(controller->actionSpeedSetting, row.setting);
        EXPECT_EQ(platform::Settings::GetInt(MatchController::PREF_ACTION_SPEED), row.setting);
        EXPECT_EQ(shown(), row.arrows);
        EXPECT_TRUE(controller->settingMatchSpeed);
        EXPECT_FALSE(bar->speedBtn->IsInteractable());
        EXPECT_EQ(bar->textPanel->ActiveSelf(), row.hint);
        // A second tap while the first change is pending must be ignored; otherwise the setting
        // would run ahead of what the match has taken over.
        testing_overlays::Click(bar->speedBtn);
        world.Step();
        EXPECT_EQ(controller->actionSpeedSetting, row.setting) << "a pending change ignores taps";
        // A running minute lets the pending change through. The steps then clear the flag, set
        // useMatchSequence and free the button.
        controller->currentMinute = 1;
        world.Step(2);
        EXPECT_FALSE(controller->settingMatchSpeed);
        EXPECT_EQ(controller->useMatchSequence, row.setting == 4);
        EXPECT_TRUE(bar->speedBtn->IsInteractable());
        EXPECT_FALSE(bar->textPanel->ActiveSelf());
        // Back to no running minute, so the next row's change has to wait as well.
        controller->currentMinute = 0;
        world.Advance(0.2);
    }
}

// --- Effect overlay ---

TEST_F(MatchBarTest, EffectsOpenTheOverlayOnlyOnTheLiveSlideWithoutAModal) {
    // Covers the life of the overlay: opened by an effect, replaced by the next, ended by its own
    // clock, and kept closed when a modal is up.
    Start(RunType::LIVEMATCH);
    std::vector<std::string> seen;
    // Records the effect's number, so GOAL appears as "start 1" in the expectations.
    controller->OnMatchEffectStart.Add([&](Effect e) { seen.push_back("start " + std::to_string(int(e))); });
    controller->OnMatchEffectWithMatchClipStart.Add([&](Effect) { seen.push_back("clip"); });
    controller->OnMatchEffectEnd.Add([&] { seen.push_back("end"); });
    Action goal;
    goal.effect = Effect::GOAL;
    goal.team = 5001;
    goal.text = "[goal]";
    // A goal effect without its player would not be shown by the presenter.
    goal.p1 = controller->HomeClub()->players.front();

    controller->OnMatchAction.Invoke(goal);
    auto* first = controller->effectsPresenter.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"start 1"});
    EXPECT_FLOAT_EQ(first->totalAnimationLength, 3) << "whole seconds of 3500 ms";

    // A second effect replaces the first; the first's callbacks are gone, so only one end is told.
    seen.clear();
    // With the match sequence on, the same goal is told as a clip too and lasts 5 seconds in place
    // of 3.
    controller->useMatchSequence = true;
    controller->OnMatchAction.Invoke(goal);
    auto* second = controller->effectsPresenter.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The order is part of the contract: the old overlay's end is told before the new one's start,
    // so a listener never has two open at a time.
    EXPECT_EQ(seen, (std::vector<std::string>{"end", "start 1", "clip"}));
    EXPECT_FLOAT_EQ(second->totalAnimationLength, 5);

    // The overlay ends itself after its time.
    seen.clear();
    // Advances by exactly the second overlay's length. Had the first one kept its callbacks, a
    // further "end" would turn up here.
    world.Advance(5);
    EXPECT_EQ(seen, std::vector<std::string>{"end"});

    // A shot plays a sound only; with the slide away or a modal up nothing opens.
    controller->HideMatchEffectPresenter();
    Action shot;
    shot.effect = Effect::SHOTON;
    controller->OnMatchAction.Invoke(shot);
    EXPECT_EQ(controller->effectsPresenter.Get(), nullptr);
    // The same goal opened an overlay above; the one thing changed now is the modal on the screen.
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.5);
    controller->OnMatchAction.Invoke(goal);
    EXPECT_EQ(controller->effectsPresenter.Get(), nullptr);
}

// Here the modal comes after the overlay. The overlay has to go, and its end has to be told once,
// so that whoever waits for it can carry on.
TEST_F(MatchBarTest, AModalRemovesTheOverlayOnTheNextStep) {
    Start(RunType::LIVEMATCH);
    int ends = 0;
    controller->OnMatchEffectEnd.Add([&] { ++ends; });
    controller->OnPauseMatch.Invoke(5001);
    ASSERT_NE(controller->effectsPresenter.Get(), nullptr) << "the tactics change opens the overlay";
    // Puts the controller into a running match without starting one, so that its per-frame work is
    // done during the advance.
    controller->matchActive = true;
    controller->_running = true;
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.5);
    EXPECT_EQ(controller->effectsPresenter.Get(), nullptr);
    EXPECT_EQ(ends, 1);
}

// Works on the presenter alone, without the controller. A start is told for each effect, shown or
// not, so the caller cannot take OnEffectStart as a sign that something is visible.
TEST_F(MatchBarTest, TheOverlayShowsOnlyKindsItHasWhatForAndEndsOnce) {
    Start(RunType::LIVEMATCH);
    const auto scorer = controller->HomeClub()->players.front();
    // Whether an effect shows depends on its kind and on what it has to show: a goal needs its
    // player, a given penalty does not, a tactics change is left out when clips are on, and
    // REFBLOW has no picture even with players.
    struct Row {
        Effect effect;
        bool withPlayers;
        bool clips;
        bool shows;
    };
    const Row rows[] = {
        {.effect = Effect::GOAL, .withPlayers = true, .clips = false, .shows = true},
        {.effect = Effect::GOAL, .withPlayers = false, .clips = false, .shows = false},
        {.effect = Effect::SUBSTITUTION, .withPlayers = true, .clips = false, .shows = true},
        {.effect = Effect::PENALTYGIVEN, .withPlayers = false, .clips = false, .shows = true},
        {.effect = Effect::TACTICSCHANGE, .withPlayers = false, .clips = false, .shows = true},
        {.effect = Effect::TACTICSCHANGE, .withPlayers = false, .clips = true, .shows = false},
        {.effect = Effect::REFBLOW, .withPlayers = true, .clips = false, .shows = false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.effect));
        // A new presenter for each row, because the end is told once per presenter and the counts
        // have to start from zero.
        auto* object = platform::Resources::Instantiate(MatchEffectsPresenter::PREFAB, page);
        auto* presenter = object->GetComponent<MatchEffectsPresenter>();
        int starts = 0, ends = 0;
        presenter->OnEffectStart = [&] { ++starts; };
        presenter->OnEffectEnd = [&] { ++ends; };
        Action action;
        action.effect = row.effect;
        // One player fills both places, so a substitution has the two it needs.
        if (row.withPlayers)
            action.p1 = action.p2 = scorer;
        // The 2 is the length in seconds. The last flag says whether the match has ended; it is
        // true only in the final part of this test.
        presenter->ShowMatchEffect(row.clips, action, 2, false);
        // Leaves time for fading in, but stays well inside the two seconds, so a shown effect must
        // be at full alpha now.
        world.Advance(0.3);
        EXPECT_EQ(starts, 1);
        EXPECT_FLOAT_EQ(presenter->effectPanelCanvasGroup->Alpha(), row.shows ? 1.0f : 0.0f);
        world.Advance(2);
        // 2.3 seconds have passed: a shown effect has run out by itself, while one that was not
        // shown is still waiting for someone to end it.
        EXPECT_EQ(ends, row.shows ? 1 : 0) << "a shown effect ends itself once";
        presenter->EndEffect();
        // The sum is 1 on both paths. For a shown effect the end was already told and this call
        // adds nothing; for the others this call is the one that tells it.
        EXPECT_EQ(ends, 1) << "EndEffect runs once";
        presenter->EndEffectInstant();
        // The instant end has no such guard, so a caller that uses it after EndEffect gets a
        // second callback.
        EXPECT_EQ(ends, 2) << "the instant end is told every time";
        object->Destroy();
    }
    // Once the match has ended nothing is shown, but the start is still told.
    auto* object = platform::Resources::Instantiate(MatchEffectsPresenter::PREFAB, page);
    auto* presenter = object->GetComponent<MatchEffectsPresenter>();
    int starts = 0;
    presenter->OnEffectStart = [&] { ++starts; };
    Action goal;
    goal.effect = Effect::GOAL;
    goal.p1 = scorer;
    // The same kind of goal with a player that was shown in the first row; the flag for the ended
    // match is what keeps the alpha at 0.
    presenter->ShowMatchEffect(false, goal, 3, true);
    world.Advance(0.3);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(presenter->effectPanelCanvasGroup->Alpha(), 0.0f);
}

// The badge takes its label from the card's type and its frame from the whole card. Showing the
// home badge must leave the away one alone.
TEST_F(MatchBarTest, AnActiveCardBadgeShowsTheCardAndAPlayedCardTurnsFaint) {
    Start(RunType::LIVEMATCH);
    auto card = std::make_shared<MatchCard>();
    card->Type = static_cast<MatchCardType>(2);
    card->Rarity = RarityConfig::Rarity::EPIC;
    bar->EnableActiveMatchCard(MatchBar::Team::HOME, card);
    EXPECT_EQ(Text(bar->labelMatchCardHome), LocalizeHelper::GetMatchCardName(2) + " active");
    EXPECT_EQ(bar->matchCardHome->imageFrame->GetSprite(), MatchCardConfig::Instance().GetFrame(*card));
    EXPECT_FALSE(bar->matchCardHolderAway->ActiveSelf());
    // A value outside the two sides, made by a cast. The call has to do nothing and not fall
    // through to the away badge.
    bar->EnableActiveMatchCard(static_cast<MatchBar::Team>(2), card);
    EXPECT_FALSE(bar->matchCardHolderAway->ActiveSelf()) << "no such side";
    bar->DisableActiveMatchCard(MatchBar::Team::HOME);
    EXPECT_FALSE(bar->matchCardHolderHome->ActiveSelf());

    card->UsedInMatch = true;
    // The card object does not announce the change, so the badge has to be asked to look again. It
    // still holds the card after being disabled, and 0.2 is the alpha of a used one.
    bar->matchCardHome->CheckForAlreadyUsedInMatch();
    EXPECT_FLOAT_EQ(bar->matchCardHome->fadeGroup->Alpha(), 0.2f);
}

// --- Sound cues ---

TEST_F(MatchBarTest, ClipCuesPlayTheSoundOfTheirNameAndSideAtTheCuesVolume) {
    NameSoundSlots();
    Start(RunType::LIVEMATCH);
    struct Row {
        std::string clip;
        int cue;
        std::int64_t club;
        // An empty text means silence, which is checked as strictly as a sound.
        std::string heard; // "" nothing
    };
    // Small differences count. Capital letters do not matter, as "Goal_Lower_Right" shows, but
    // endings do: "defwin7" has a sound and "defwin8" none, and in the second cue "prottackle" has
    // one while "prottackle1" has not.
    const Row rows[] = {
        {"goal_top_right", 1, 5002, "matchGoalCheering"},
        {"Goal_Lower_Right", 1, 0, "matchGoalCheering"},
        {"yellow", 1, 5001, "matchSubstitutionsClappingForInjuries"},
        {"yellow", 1, 5002, "matchBooing#0"},
        {"red2", 1, 5001, "matchGoalCheering"},
        {"red", 1, 5002, "matchBooing#0"},
        {"defwin7", 1, 5001, "matchMissedChance#1"},
        {"defwin3", 1, 5002, "matchPenaltyGiven"},
        {"defwin8", 1, 5001, ""},
        {"prottackle1", 1, 5002, "matchSavedChance#2"},
        {"brutmiss1", 1, 5001, "matchGoalCheering"},
        {"bruttackle1", 1, 5001, "matchSavedChance#2"},
        {"prothit1", 1, 5002, "matchGoalCheering"},
        {"addtime", 1, 0, "matchStadiumAnnouncer#1"},
        {"player_celebrate10", 1, 0, "matchStadiumAnnouncer#2"},
        {"miss10", 1, 0, "matchSavedChance#0"},
        {"protmiss1", 1, 0, "matchMissedChance#0"},
        {"refblow", 1, 0, "matchFullTimeWhistle"},
        {"kickoff", 1, 0, "matchKickOffWhistle"},
        {"penalty_foul2", 1, 0, "matchHalfTimeWhistle"},
        {"no_red_given", 1, 0, "matchBooing#2"},
        {"intro1", 1, 0, ""},
        {"subin", 2, 0, "matchNoChanceAtmosphere#1"},
        {"foulcall1", 2, 0, "matchSavedChance#0"},
        {"prottackle", 2, 0, "matchFrozen"},
        {"prottackle1", 2, 0, ""},
        {"bruttackle1", 2, 0, "matchFrozen"},
        {"goal3", 2, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clip + " cue " + std::to_string(row.cue));
        ClipAction cue;
        cue.clipName = row.clip;
        // The two cues get different volumes, so the volume heard also tells which cue's value was
        // used.
        cue.sound1Volume = 0.3f;
        cue.sound2Volume = 0.6f;
        cue.ClipMatchAction = std::make_shared<Action>();
        cue.ClipMatchAction->actionClub = row.club;
        if (row.cue == 1)
            controller->PlayMatchClipSound1(cue);
        else
            controller->PlayMatchClipSound2(cue);
        const auto heard = Heard();
        if (row.heard.empty()) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        // Stops the test if there is not exactly one sound, since the next lines read the first
        // entry.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, row.heard);
        EXPECT_FLOAT_EQ(heard[0].second, row.cue == 1 ? 0.3f : 0.6f);
    }
    // The cue's volume applies to that one playback. Writing it into the shared slot would change
    // later uses of the same sound.
    EXPECT_FLOAT_EQ(sound->soundConfig.matchGoalCheering.volume, 0.8f) << "the slot keeps its volume";
}

TEST_F(MatchBarTest, CrowdAtmosphereClipsAreDrawnFromTheirRanges) {
    NameSoundSlots();
    Start(RunType::LIVEMATCH);
    // A fixed seed makes the draws repeatable, so the set collected below is the same in each run.
    platform::Random::InitState(7);
    std::set<std::string> now, later;
    // Sixty draws from three clips, enough for each of them to come up. The slot holds four, and
    // "#0" must not be among those drawn for immediate play.
    for (int i = 0; i < 60; ++i) {
        controller->PlayRandomAtmoNow(0.4f);
        for (const auto& [name, volume] : Heard())
            now.insert(name);
    }
    EXPECT_EQ(now, (std::set<std::string>{"matchNoChanceAtmosphere#1", "matchNoChanceAtmosphere#2",
                                          "matchNoChanceAtmosphere#3"}));
    // A celebration's atmosphere follows five seconds later.
    ClipAction celebrate;
    celebrate.clipName = "player_celebrate1";
    controller->PlayMatchClipSound1(celebrate);
    // Drops what the celebration plays at once, so that only the delayed atmosphere can be heard
    // later.
    Heard();
    // 4.9 s is just before the five seconds and has to be silent; the next 0.2 s brings the total
    // to 5.1 s and the sound.
    world.Advance(4.9);
    EXPECT_TRUE(Heard().empty());
    world.Advance(0.2);
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    // The delayed draw has another range than the immediate one: "#3", which may come up at once,
    // is not allowed here.
    EXPECT_NE(heard[0].first, "matchNoChanceAtmosphere#3");
}

// The same cue is played twice, with nothing changed in between but the running type. The first
// pass shows that an ordinary live match leaves the music channel as it was.
TEST_F(MatchBarTest, KickoffFadesTheMusicOnlyInTheTutorial) {
    NameSoundSlots();
    Start(RunType::LIVEMATCH);
    auto music = std::make_shared<platform::AudioClip>("music", "", platform::AudioFileInfo{8000, 1, 800000});
    sound->soundConfig.matchBackgroundAtmosphere.clip = music;
    ClipAction kickoff;
    kickoff.clipName = "kickoff";
    controller->PlayMatchClipSound1(kickoff);
    world.Advance(2.5);
    EXPECT_NE(sound->musicSource->Clip(), music);
    controller->matchRunningType = RunType::TUTORIALMATCH;
    controller->PlayMatchClipSound1(kickoff);
    // The change of music is a fade, so the new clip is looked for only after it has had 2.5
    // seconds, the same time the live match was given.
    world.Advance(2.5);
    EXPECT_EQ(sound->musicSource->Clip(), music);
}

} // namespace
} // namespace Quorvela
