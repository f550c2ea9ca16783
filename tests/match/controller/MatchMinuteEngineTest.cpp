// The minute engine: phases, wear, minute events, pacing, live messages, the end and skip.
#include "tests/match/MatchTestSupport.h"

#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

namespace {

using platform::Json;
using Quorvela::MatchController;
using Quorvela::MatchIcon;
using RunType = Quorvela::MatchControllerData::MatchRunningType;
using State = Quorvela::MatchControllerData::MatchState;
using Effect = Quorvela::MatchControllerData::MatchEffect;
using Skip = Quorvela::MatchControllerData::MatchSkip;

using match_test::Event;
using match_test::Goal;
using match_test::Period;
using match_test::Prepare;

// --- Phases ---

TEST(MatchPhases, FortySevenEntryHalvesOfAReplay) {
    // Each half here has 47 entries, two beyond the regular 45, so minutes 46 and 47 occur in both
    // halves. The minute number alone cannot settle the phase, and the controller has to remember
    // whether the first half is over.
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    Prepare(c, RunType::RELIVE, Json{{"half1", Period(1, 47)}, {"half2", Period(46, 47)}});
    struct Row {
        int min;
        State state;
        float clock; // -1: left where it stands
        int lastMinute;
    };
    // The rows run in order on one controller, and each builds on the state left by the one
    // before. Minute 46 is the first half until minute 47 closes it, and then the same 46 is the
    // second half. Closing sets the clock to 45 * 60 = 2700 seconds. Minute 93 lies past the last
    // entry, 46 + 47 - 1 = 92, so it ends the match with the clock at 91 * 60 = 5460.
    const Row rows[] = {
        {.min = 46, .state = State::FIRSTHALF, .clock = -1, .lastMinute = -1},
        {.min = 47, .state = State::FIRSTHALF, .clock = 2700, .lastMinute = 45},
        {.min = 46, .state = State::SECONDHALF, .clock = -1, .lastMinute = 45},
        {.min = 91, .state = State::INJURYTIME, .clock = -1, .lastMinute = 45},
        {.min = 92, .state = State::INJURYTIME, .clock = -1, .lastMinute = 45},
        {.min = 93, .state = State::ENDGAME, .clock = 5460, .lastMinute = 90},
    };
    for (const auto& row : rows) {
        // The clock goes back to 1 before each row, a value no jump produces, so a row with clock
        // -1 proves that the phase change left it alone.
        c._timeGoneBy = 1;
        c.SetMatchStateForMin(row.min);
        EXPECT_EQ(c.matchState, row.state) << "minute " << row.min;
        EXPECT_FLOAT_EQ(c._timeGoneBy, row.clock < 0 ? 1 : row.clock) << "minute " << row.min;
        EXPECT_EQ(c.lastMinute, row.lastMinute) << "minute " << row.min;
    }
}

// Covers the cases where a live match treats the clock differently from a replay: a half closing
// during a catch-up, the single jump into extra time, and the shoot-out signal, which must come
// with its own minute and not earlier.
TEST(MatchPhases, ALiveMinute45InACatchUpKeepsTheClockAndExtraTimeJumpsOnce) {
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    Prepare(c, RunType::LIVEMATCH, Json{{"half1", Period(1, 45)}});
    c.catchup = true;
    c._timeGoneBy = 10;
    // Minute 45 is the last entry of half1, so the half closes. The clock stays at 10 and is not
    // pulled to 2700, as the last minute of a replay's first half does.
    c.SetMatchStateForMin(45);
    EXPECT_TRUE(c._firstHalfOver);
    EXPECT_FLOAT_EQ(c._timeGoneBy, 10);

    // Preparing the same controller again starts a new report with an extra_half1 of minutes 91
    // and 92. Entering 91 moves the clock to 91 * 60 = 5460; entering 92 stays in the same phase
    // and must not move it again.
    Prepare(c, RunType::LIVEMATCH,
            Json{{"half1", Period(1, 45)}, {"half2", Period(46, 45)}, {"extra_half1", Period(91, 2)}});
    c._timeGoneBy = 10;
    c.SetMatchStateForMin(91);
    EXPECT_FLOAT_EQ(c._timeGoneBy, 5460);
    EXPECT_EQ(c.matchState, State::FIRSTEXTRATIME);
    c._timeGoneBy = 10;
    c.SetMatchStateForMin(92);
    EXPECT_FLOAT_EQ(c._timeGoneBy, 10) << "the jump happens once";

    // The shoot-out is announced when its minute comes.
    Prepare(c, RunType::LIVEMATCH,
            Json{{"half1", Period(1, 45)},
                 {"half2", Period(46, 45)},
                 {"extra_half1", Period(91, 15)},
                 {"extra_half2", Period(106, 15)},
                 {"penalties", Period(121, 1)}});
    int shootOuts = 0;
    c.OnPenaltiesStarted.Add([&] { ++shootOuts; });
    // Minute 110 falls in extra_half2, which runs from 106 to 120. The report already holds
    // penalties at this point, yet their presence alone must not raise the signal.
    c.SetMatchStateForMin(110);
    EXPECT_EQ(c.matchState, State::SECONDEXTRATIME);
    EXPECT_EQ(shootOuts, 0);
    c.SetMatchStateForMin(121);
    EXPECT_EQ(c.matchState, State::PENALTIES);
    EXPECT_EQ(shootOuts, 1);
}

TEST(MatchPhases, AReplayRunsToItsEndAndAnnouncesItOnce) {
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    Prepare(c, RunType::RELIVE, Json{{"half1", Period(1, 3)}});
    int ends = 0;
    c.OnEndMatch.Add([&] { ++ends; });
    // The clock counts seconds, so 60 puts the replay one minute in before it is started.
    c._timeGoneBy = 60;
    c.Play();
    // The screen confirms every text at once.
    for (int frame = 0; frame < 2000 && !c.RunMatchEndCalled; ++frame) {
        // The flag is set anew before each frame because nothing else in this test confirms a
        // text, and the replay's progress depends on that confirmation.
        c.textShown = true;
        w.world.Step();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(c.matchState, State::ENDGAME);
    EXPECT_FALSE(c.matchActive);
    // Five more frames after the end show that a finished match does not announce itself again
    // while the world goes on updating.
    w.world.Step(5);
    EXPECT_EQ(ends, 1);
}

// --- Wear ---

TEST(MatchWear, ResistanceSetsTheConditionLostPerMinute) {
    // Wear falls as resistance rises, but not below 0.05: resistance 70 and 95 give the same
    // value, so even the toughest player tires a little each minute.
    const struct {
        int resistance;
        double wear;
    } rows[] = {{0, 0.78}, {20, 0.3341}, {50, 0.0682}, {70, 0.05}, {95, 0.05}};
    for (const auto& row : rows)
        EXPECT_NEAR(MatchController::ConditionWear(row.resistance), row.wear, 1e-3) << row.resistance;
}

// The same minute is applied twice on purpose. A starter must lose one minute's wear, not two, and
// a player on the bench must stay at 100.
TEST(MatchWear, AMinuteWearsThePlayersOnThePitchOnlyAndOnlyOnce) {
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    Prepare(c, RunType::RELIVE, Json{{"half1", Period(1, 3)}});
    c.SetMatchStateForMin(2);
    c.UpdateMatchMinuteData(2);
    c.UpdateMatchMinuteData(2);
    const auto home = c.HomeClub();
    // The club's player list is relied on for its order here: the first entry is on the pitch and
    // the last is on the bench.
    const auto& starter = *home->players.front();
    const auto& bench = *home->players.back();
    EXPECT_NEAR(starter.status->condition, 100 - MatchController::ConditionWear(starter.skills->Resistance),
                1e-9);
    EXPECT_DOUBLE_EQ(bench.status->condition, 100);
}

// --- Minute events ---

class MinuteEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(c, RunType::RELIVE, Json{{"half1", Period(1, 3)}}); }
    // Runs one minute's events through both steps, statistics first and then actions, as each
    // event is read. The action list and queue are fresh on each call, so their sizes describe
    // this call alone. matchStats and matchEvents are not reset and add up over several calls in
    // one test.
    void Build(const Json& events, int minute) {
        c.matchActionsListForMin = std::make_shared<MatchController::ActionLists>();
        c._actionQue.clear();
        for (const auto& event : Quorvela::MatchReport::MakeMinuteEventList(events)) {
            c.UpdateMatchMinStats(*event, minute);
            c.UpdateMatchMinActions(*event, minute);
        }
    }
    // The world must be declared before the reference below: members are initialised in
    // declaration order, and c is bound through w.controller.
    match_test::ControllerWorld w;
    MatchController& c = *w.controller;
};

TEST_F(MinuteEventsTest, TwoGoalsOfOneMinuteBothCountAndBothScorersKeepTheirEntry) {
    // This condition change travels in the first goal's content. It must not add a queue entry of
    // its own, so two events still give two actions.
    const Json condition = Json{{"condition", Json{{"player", 9010}, {"amount", -5}}}};
    Build(Json::array({Event(5001, "goal", "goal", Json::array({Goal(5001, 9010), condition})),
                       Event(5001, "again", "goal", Json::array({Goal(5001, 9011)}))}),
          12);
    const auto& stats = c.matchStats[5001];
    EXPECT_EQ(stats.goals, 2);
    // The events name no shots, so each goal has to count as a shot on target by itself.
    EXPECT_EQ(stats.shotsOnTarget, 2);
    // Both scorers share the key 12, so the minute has to hold a list; a single value per minute
    // would lose the first scorer.
    ASSERT_EQ(stats.scoredPlayers.at(12).size(), 2u);
    ASSERT_EQ(c.matchEvents.at(12).size(), 2u) << "a row per event of the minute";
    EXPECT_EQ(c.matchEvents.at(12)[0].eventIcon1, MatchIcon::GOAL);
    ASSERT_EQ(c._actionQue.size(), 2u);
    EXPECT_EQ(c._actionQue[0].effect, Effect::GOAL);
    ASSERT_TRUE(c._actionQue[0].p1);
    EXPECT_EQ(c._actionQue[0].p1->id, 9010);
    EXPECT_EQ(c._actionQue[0].team, 5001);
}

TEST_F(MinuteEventsTest, PriorityRefereeTextsAndTheWhistle) {
    // With the level at 2, the first row's event of priority 3 has its text held back, while the
    // events given a 1 are shown.
    c.match->settings->priorityLevel = 2;
    Json quiet = Event(5001, "too minor", "", Json::array(), 3);
    // The quiet event carries a highlight with an empty text list. It is still expected to queue
    // one action, but with no effect and team 0.
    quiet["content"].push_back(Json{{"texts", Json::array()}, {"highlight", "box"}});
    struct Row {
        Json event;
        int minute;
        std::size_t actions;
        Effect effect;
        std::int64_t team;
    };
    // The two whistle rows differ only in their minute: 50 gives no effect and 51 gives REFBLOW.
    // In the last two rows the action's team is not simply the event's: a referee text belongs to
    // nobody, so 0, and a defending text of 5001 is credited to the opponent, 5002.
    const Row rows[] = {
        {.event = quiet, .minute = 10, .actions = 1, .effect = Effect::NONE, .team = 0},
        {.event = Event(5001, "whistle", "whistle"),
         .minute = 50,
         .actions = 1,
         .effect = Effect::NONE,
         .team = 5001},
        {.event = Event(5001, "whistle", "whistle"),
         .minute = 51,
         .actions = 1,
         .effect = Effect::REFBLOW,
         .team = 5001},
        {.event = Event(5002, "referee", "", Json::array(), 1, "a", true),
         .minute = 20,
         .actions = 1,
         .effect = Effect::NONE,
         .team = 0},
        {.event = Event(5001, "defending", "", Json::array(), 1, "d"),
         .minute = 20,
         .actions = 1,
         .effect = Effect::NONE,
         .team = 5002},
    };
    for (const auto& row : rows) {
        Build(Json::array({row.event}), row.minute);
        // The size is asserted, not just expected, because back() on an empty queue in the next
        // checks would be undefined.
        ASSERT_EQ(c._actionQue.size(), row.actions) << row.event.dump();
        EXPECT_EQ(c._actionQue.back().effect, row.effect) << row.event.dump();
        EXPECT_EQ(c._actionQue.back().team, row.team) << row.event.dump();
    }
    EXPECT_TRUE(c.matchEvents.count(10)) << "a quiet event still has its row";
}

TEST_F(MinuteEventsTest, SubstitutionsCardsAndMatchCards) {
    // One substitution is left, so the first event uses the last one and must also disable further
    // changes.
    c.subs = 1;
    const Json sub = Json{{"sub", Json{{"player_in", 9012}, {"player_out", 9007}, {"injury", 0}}}};
    // A player_in of 0 means that nobody replaces the injured player. He still leaves the pitch as
    // SUBOUT, and subs stays at 0 and does not drop below it.
    const Json injury = Json{{"sub", Json{{"player_in", 0}, {"player_out", 9008}, {"injury", 9008}}}};
    const Json card = Json{{"matchcard", Json{{"team", 5002}, {"min", 5}, {"id", 1}, {"anim", 2500}}}};
    int boosts = 0;
    c.OnBoostUsed.Add([&](int, auto, bool) { ++boosts; });
    Build(Json::array({Event(5001, "sub", "sub", Json::array({sub})),
                       Event(5001, "hurt", "malfunction", Json::array({injury})),
                       Event(5002, "card", "boost", Json::array({card})),
                       Event(5002, "red", "red", Json::array({Json{{"red", 9105}}}))}),
          30);
    const auto home = c.HomeClub();
    const auto in = c.match->clubs->FindPlayer(9012);
    const auto out = c.match->clubs->FindPlayer(9007);
    EXPECT_EQ(in->matchPositionEnum, Quorvela::MatchPlayer::FieldPositions::MCL);
    EXPECT_TRUE(out->subbedOut);
    EXPECT_EQ(c.subs, 0);
    EXPECT_TRUE(c.subsDisabled);
    EXPECT_EQ(c.match->clubs->FindPlayer(9008)->matchPositionEnum,
              Quorvela::MatchPlayer::FieldPositions::SUBOUT);
    // The opponent's card is still announced once to listeners, though it leaves the home side's
    // own count of used cards untouched.
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(c.matchCardUsed, 0) << "the opponent's card";
    EXPECT_EQ(c.matchStats[5002].redCards, 1);
    EXPECT_EQ(c.matchStats[5002].redCardPlayers.at(30).size(), 1u);

    // A second yellow is a yellow card and a red one, and sends the player off.
    const int yellows = c.matchStats[5002].yellowCards;
    // Build keeps the statistics, so this minute adds to the straight red of minute 30: reds go
    // from 1 to 2. The yellows are compared with the count read just before, as only the
    // difference matters.
    Build(Json::array({Event(5002, "second", "red", Json::array({Json{{"yellow_red", 9106}}}))}), 31);
    EXPECT_EQ(c.matchStats[5002].yellowCards, yellows + 1);
    EXPECT_EQ(c.matchStats[5002].redCards, 2);
    EXPECT_EQ(c.match->clubs->FindPlayer(9106)->matchPositionEnum,
              Quorvela::MatchPlayer::FieldPositions::NONE);
}

// --- Pacing and speed ---

TEST(MatchPacing, ActionTimeouts) {
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    Prepare(c, RunType::RELIVE, Json{{"half1", Period(1, 3)}});
    MatchController::MatchAction plain;
    plain.text = "text";
    // This action has only a card animation length and no text, so its 2500 ms are what decides
    // the timeout: 2.5 seconds, fraction kept.
    MatchController::MatchAction card;
    card.matchcardAnimation = 2500;
    struct Row {
        RunType type;
        int setting;
        bool clip;
        Effect effect;
        // Null where the effect alone decides the timeout; the rows without an effect need an
        // action to measure.
        const MatchController::MatchAction* action;
        float seconds;
    };
    // goal 3500 ms, yellow 1800 ms, whistle 1200 ms, timeout 4000 ms; relive 1, 0.5, 0.25.
    const Row rows[] = {
        {RunType::RELIVE, 1, false, Effect::GOAL, nullptr, 3},
        {RunType::RELIVE, 3, false, Effect::GOAL, nullptr, 0.75f},
        {RunType::RELIVE, 4, true, Effect::GOAL, nullptr, 5},
        {RunType::RELIVE, 4, true, Effect::YELLOW, nullptr, 4},
        {RunType::RELIVE, 4, true, Effect::REFBLOW, nullptr, 1},
        {RunType::LIVEMATCH, 0, false, Effect::NONE, &card, 2.5f},
        {RunType::LIVEMATCH, 0, false, Effect::NONE, &plain, 4},
        {RunType::RELIVE, 2, false, Effect::NONE, &plain, 0.5f},
    };
    // A goal's 3500 ms count as 3 whole seconds, then the replay factor applies: 3 * 1 = 3 at
    // setting 1 and 3 * 0.25 = 0.75 at setting 3. With clips on, goal and yellow last 5 and 4
    // seconds instead. The plain replay text at setting 2 lasts 0.5, the factor alone, not half of
    // the 4 second timeout.
    for (const auto& row : rows) {
        c.matchRunningType = row.type;
        c.actionSpeedSetting = row.setting;
        c.useMatchSequence = row.clip;
        EXPECT_FLOAT_EQ(c.GetActionTimeout(row.effect, row.action), row.seconds)
            << static_cast<int>(row.effect) << " at " << row.setting;
    }
    // A live plain text lasts whole seconds of its timeout; the tutorial keeps the fraction.
    c.match->settings->timeout = 1500;
    // The speed setting is still 2 from the last row. Neither result below is halved, so the
    // replay factor does not reach live or tutorial matches.
    c.useMatchSequence = false;
    c.matchRunningType = RunType::LIVEMATCH;
    EXPECT_FLOAT_EQ(c.GetActionTimeout(Effect::NONE, &plain), 1);
    c.matchRunningType = RunType::TUTORIALMATCH;
    EXPECT_FLOAT_EQ(c.GetActionTimeout(Effect::NONE, &plain), 1.5f);
}

TEST(MatchPacing, TheSpeedButtonCyclesAndClipModeWaitsForTheQueue) {
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    Prepare(c, RunType::RELIVE, Json{{"half1", Period(1, 3)}});
    c.actionSpeedSetting = 2;
    // Starting from 2, the button counts down and wraps from 1 to 4. Each press must also store
    // the new value as the player's preference.
    for (int expected : {1, 4, 3, 2}) {
        c._actionQue.clear();
        EXPECT_EQ(c.ChangeMatchSpeed(), expected);
        EXPECT_EQ(platform::Settings::GetInt(MatchController::PREF_ACTION_SPEED), expected);
    }
    c.ChangeMatchSpeed();
    // One waiting action is enough to hold clip mode back. The next press moves the setting from 1
    // to 4 at once, but useMatchSequence follows only in a later frame that finds the queue empty.
    c._actionQue.emplace_back();
    c.ChangeMatchSpeed();
    EXPECT_EQ(c.actionSpeedSetting, 4);
    w.world.Step(3);
    EXPECT_FALSE(c.useMatchSequence) << "actions still queued";
    c._actionQue.clear();
    w.world.Step(2);
    EXPECT_TRUE(c.useMatchSequence);
}

// --- Live messages ---

class LiveMessagesTest : public ::testing::Test {
protected:
    // The report is removed so that minutes can come only from the messages a test sends. The
    // listeners are added after Play, so whatever starting the match announces is not recorded.
    void SetUp() override {
        Prepare(c, RunType::LIVEMATCH, Json::object());
        c.match->report = nullptr;
        c.Play();
        c.OnNewMinute.Add([this](int m) { minutes.push_back(m); });
        c.OnEndMatch.Add([this] { ++ends; });
        c.OnLiveActionError.Add([this](Skip code) { errors.push_back(code); });
    }
    // Builds a regular minute message. The half follows from the minute, with 45 still in half1
    // and 46 in half2, so this helper cannot express added time of the first half.
    static Json Minute(int min, Json data) {
        return Json{{"half", min <= 45 ? "half1" : "half2"},
                    {"min", min},
                    {"min_total", min},
                    {"data", std::move(data)}};
    }
    // Puts the text straight on the waiting queue and so bypasses the limit that QueueLiveMessage
    // applies.
    void Send(const Json& message) { c.liveStack.push_back(message.dump()); }
    match_test::ControllerWorld w;
    MatchController& c = *w.controller;
    std::vector<int> minutes;
    std::vector<Skip> errors;
    int ends = 0;
};

// Three messages wait at once, yet the first frame shows only minute 1. Two more frames are needed
// for the other two, and their order is kept.
TEST_F(LiveMessagesTest, ABurstIsHandledOneMessageAFrame) {
    for (int m = 1; m <= 3; ++m)
        Send(Minute(m, Json::array({Event(5001, "m")})));
    w.world.Step();
    EXPECT_EQ(minutes, std::vector<int>{1});
    w.world.Step(2);
    EXPECT_EQ(minutes, (std::vector<int>{1, 2, 3}));
}

TEST_F(LiveMessagesTest, AMinuteSentAgainIsShownButNotCountedTwice) {
    const Json goal = Minute(12, Json::array({Event(5001, "goal", "goal", Json::array({Goal(5001, 9010)}))}));
    Send(goal);
    Send(goal);
    // Two frames, one for each copy. The score is checked through the text placeholder as well, so
    // the shown score and the counted goals must agree.
    w.world.Step(2);
    EXPECT_EQ(c.matchStats[5001].goals, 1);
    EXPECT_EQ(c.FormatMatchText("[score]"), "1 - 0");
}

TEST_F(LiveMessagesTest, PausesSkipErrorsAndTheButtonLock) {
    struct Row {
        Json message;
        bool lockedAfter;
        std::vector<Skip> errors;
        std::size_t minutes;
    };
    // Only a real minute releases the button lock. A pause and both kinds of skip error leave it
    // on, and an error must be understood with or without the half and minute fields.
    const Row rows[] = {
        {.message = Json{{"pause", true}, {"club_id", 5002}, {"half", "half1"}, {"min", 3}, {"min_total", 3}},
         .lockedAfter = true,
         .errors = {},
         .minutes = 0},
        {.message =
             Json{{"skip_error", "skip_block_online"}, {"half", "half1"}, {"min", 3}, {"min_total", 3}},
         .lockedAfter = true,
         .errors = {Skip::BOTHONLINE},
         .minutes = 0},
        {.message = Json{{"skip_error", "skip_block_notstarter"}},
         .lockedAfter = true,
         .errors = {Skip::NOTSTARTER},
         .minutes = 0},
        {.message = Minute(3, Json::array({Event(5001, "m")})),
         .lockedAfter = false,
         .errors = {},
         .minutes = 1},
    };
    std::vector<std::int64_t> pauses;
    c.OnPauseMatch.Add([&](std::int64_t club) { pauses.push_back(club); });
    for (const auto& row : rows) {
        // Locking before each row makes lockedAfter tell whether this row's message released the
        // buttons, independent of the rows before.
        c.SetMatchButtonsLocked(true);
        errors.clear();
        minutes.clear();
        Send(row.message);
        w.world.Step();
        EXPECT_EQ(c.MatchButtonsLocked(), row.lockedAfter) << row.message.dump();
        EXPECT_EQ(errors, row.errors) << row.message.dump();
        EXPECT_EQ(minutes.size(), row.minutes) << row.message.dump();
    }
    // The pause is checked only after time has moved on, so it may be announced later than the
    // frame that handled its message, but just once and with the club that asked.
    w.world.Advance(10);
    EXPECT_EQ(pauses, std::vector<std::int64_t>{5002});
}

TEST_F(LiveMessagesTest, ACatchUpSweepsLocksAndWaitsAndWithTheEndEndsAtOnce) {
    const Json report = Json{
        {"half1", Json{{"1", Json::array({Event(5001, "g", "goal", Json::array({Goal(5001, 9010)}))})},
                       {"2", Json::array({Event(5002, "g", "goal", Json::array({Goal(5002, 9110)}))})}}}};
    int catchups = 0;
    c.OnMatchSlideCatchup.Add([&](int) { ++catchups; });
    Send(Json{{"catchup", report}});
    // A single frame must work through the whole report: both goals counted, the minute at 2, and
    // the buttons locked although this test never locks them itself.
    w.world.Step();
    EXPECT_EQ(catchups, 1);
    EXPECT_EQ(c.FormatMatchText("[score]"), "1 - 1");
    EXPECT_TRUE(c.MatchButtonsLocked());
    EXPECT_EQ(c.currentMinute, 2);
    // Reconnected again: the same minutes are not counted twice.
    Send(Json{{"catchup", report}});
    Send(
        Json{{"catchup", report}, {"match_end", true}, {"postmatch", match_test::Fixture("postmatch.json")}});
    // One frame for each of the two waiting messages. The second carries the end and the data
    // shown after the match, and must finish the match in that same frame, not play on to it.
    w.world.Step(2);
    EXPECT_EQ(c.FormatMatchText("[score]"), "1 - 1");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(c.postMatchData);
    EXPECT_EQ(c.matchState, State::ENDGAME);
}

TEST_F(LiveMessagesTest, ACatchUpIntoExtraTimeTalliesBothHalvesToo) {
    Json half2 = match_test::Period(46, 45);
    // Minute 80 already exists in the period, so this replaces its entry and the number of minutes
    // stays 45.
    half2["80"] = Json::array({Event(5002, "g", "goal", Json::array({Goal(5002, 9110)}))});
    Json extra = match_test::Period(91, 15);
    extra["100"] = Json::array({Event(5001, "g", "goal", Json::array({Goal(5001, 9010)}))});
    Send(Json{
        {"catchup", Json{{"half1", match_test::Period(1, 45)}, {"half2", half2}, {"extra_half1", extra}}}});
    w.world.Step();
    // 45 + 45 + 15 = 105 minutes. Tallying only the period being played would give 15 and miss the
    // goal of minute 80.
    EXPECT_EQ(c._talliedMinutes.size(), 105u);
    EXPECT_EQ(c.FormatMatchText("[score]"), "1 - 1");
    EXPECT_EQ(c.matchState, State::FIRSTEXTRATIME);
}

TEST_F(LiveMessagesTest, AMessageThatIsNoObjectIsDroppedAndTheNextOneHandled) {
    c.liveStack.push_back("[1,2]");
    c.liveStack.push_back("not json");
    Send(Minute(1, Json::array({Event(5001, "m")})));
    // Three frames for three messages: each of the two dropped texts may use up a frame of its
    // own, and the minute behind them must still arrive.
    w.world.Step(3);
    EXPECT_EQ(minutes, std::vector<int>{1});
    EXPECT_TRUE(w.world.Logged("no JSON object", platform::LogLevel::Warning));
}

// --- End and skip ---

TEST_F(LiveMessagesTest, TheEndBuildsTheMissingMinutesAndIsAnnouncedOnce) {
    // The report is null after SetUp, and a minute is added through match->report->half1 below.
    // One message has to be handled first so that both exist.
    Send(Minute(1, Json::array({Event(5001, "m")})));
    w.world.Step();
    // Minutes the feed never played still reach the statistics before the end.
    c.match->report->half1->Add(2, Quorvela::MatchReport::MakeMinuteEventList(Json::array(
                                       {Event(5001, "g", "goal", Json::array({Goal(5001, 9010)}))})));
    c.EndMatch();
    // The second call must change nothing: the end is announced once and the goal of minute 2 is
    // not counted again.
    c.EndMatch();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(c.matchStats[5001].goals, 1);
    EXPECT_FALSE(c._running);
}

// A burst beyond the waiting queue keeps the end behind it and has the match catch up from the server.
TEST_F(LiveMessagesTest, ABurstBeyondTheQueueKeepsTheEndAndCatchesUp) {
    w.world.ExpectLog("feed messages beyond the waiting queue", platform::LogLevel::Warning);
    w.world.ExpectLog("fell behind the feed", platform::LogLevel::Warning);
    const std::size_t most = MatchController::kMostWaitingMessages;
    // Fills the queue and sends 10 more, which are dropped. The end message is let in beyond the
    // limit, giving most + 1 entries with the end last.
    for (std::size_t i = 0; i < most + 10; ++i)
        c.QueueLiveMessage(Minute(1, Json::array()).dump());
    const std::string end = R"({"match_end":true})";
    c.QueueLiveMessage(end);
    ASSERT_EQ(c.liveStack.size(), most + 1);
    EXPECT_EQ(c.liveStack.back(), end);
    w.world.Step();
    EXPECT_TRUE(
        w.world.Logged("dropped 10 feed messages beyond the waiting queue", platform::LogLevel::Warning));
    EXPECT_TRUE(w.world.Logged("fell behind the feed", platform::LogLevel::Warning));
}

TEST_F(LiveMessagesTest, SkipRefusalsComeInOrder) {
    struct Row {
        bool locked, canSkip, block;
        int subs, cards;
        std::vector<Skip> errors;
    };
    // A lock stops the check at once: the first row reports only ORDERINPROGRESS although a used
    // substitution and card would refuse too. Otherwise the refusals add up in a fixed order, as
    // in the last row. A used substitution or card counts only while block is set, and three
    // substitutions left means that none was used.
    const Row rows[] = {
        {.locked = true,
         .canSkip = true,
         .block = true,
         .subs = 1,
         .cards = 1,
         .errors = {Skip::ORDERINPROGRESS}},
        {.locked = false, .canSkip = true, .block = true, .subs = 3, .cards = 0, .errors = {}},
        {.locked = false,
         .canSkip = true,
         .block = true,
         .subs = 1,
         .cards = 0,
         .errors = {Skip::BOOSTERORSUB}},
        {.locked = false,
         .canSkip = false,
         .block = false,
         .subs = 3,
         .cards = 0,
         .errors = {Skip::NOTSTARTER}},
        {.locked = false,
         .canSkip = false,
         .block = true,
         .subs = 3,
         .cards = 1,
         .errors = {Skip::BOOSTERORSUB, Skip::NOTSTARTER}},
    };
    // The feed, to see which rows send the skip: only the one without a refusal.
    auto& feed = Quorvela::VornicConnection::LiveMatchConnection::Instance();
    feed.Init("app").Connect();
    // The controller gets the feed by hand here and holds it weakly, so the connection has to be
    // kept alive elsewhere.
    c._con = feed.WeakThis<Quorvela::VornicConnection::LiveMatchConnection>();
    ASSERT_EQ(w.sockets.size(), 1u);
    w.sockets[0]->RaiseOpen();
    w.world.Step();
    for (const auto& row : rows) {
        errors.clear();
        // Opening the connection may already have sent something, so each row compares against the
        // count before its own skip.
        const std::size_t sentBefore = w.sockets[0]->Sent().size();
        c.SetMatchButtonsLocked(row.locked);
        c.canSkip = row.canSkip;
        c.blockSkipOnAction = row.block;
        c.subs = row.subs;
        c.matchCardUsed = row.cards;
        c.SkipdMatch();
        EXPECT_EQ(errors, row.errors);
        const auto sent = w.sockets[0]->Sent();
        EXPECT_EQ(sent.size() - sentBefore, row.errors.empty() ? 1u : 0u);
        if (row.errors.empty() && !sent.empty()) {
            EXPECT_NE(sent.back().find("skip_match"), std::string::npos);
        }
    }
}

} // namespace
