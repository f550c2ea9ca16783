// The minute engine: the per-frame step, the clock, the phases, the sweeps and the pacing of actions.
#include "match/controller/MatchController.h"

#include "core/DebugLog.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Quorvela {

namespace {

// Clock values in seconds, as the clock counts seconds: 45 * 60 = 2700 and 91 * 60 = 5460.
constexpr float kMinute45 = 2700;
constexpr float kMinute91 = 5460;

// Counts the minutes a phase holds, with a missing phase as 0. The phase checks use this number to
// find the last minute of a half.
int Entries(const std::shared_ptr<MatchReport::Minutes>& minutes) {
    return minutes ? static_cast<int>(minutes->size()) : 0;
}

bool Holds(const std::shared_ptr<MatchReport::Minutes>& minutes, int min) {
    return minutes && minutes->ContainsKey(min);
}

} // namespace

// Condition a player loses per minute played; higher resistance means less. With resistance 0 the
// share is about 0.78, and with 0.05 added it is cut to 0.78. With 50 it is 200 cubed / 4.4e8,
// about 0.018, giving 0.068. From 70 on the base is zero or negative and the result is the lower
// limit, 0.05.
double MatchController::ConditionWear(int resistance) {
    // The cube and the division in single precision, as the server computes them.
    const float base = 700.0f - 10.0f * static_cast<float>(resistance);
    const float cube = base * base * base;
    const float share = cube / 4.4e8f;
    return std::clamp(static_cast<double>(share) + 0.05, 0.05, 0.78);
}

// One frame: advance the clock, let the feed or the replay clock bring in new minutes, then pace
// the actions already built. Tutorial matches get no minutes here; UpdateTUTMatchToMin and
// UpdateMatchStats feed them.
void MatchController::Update() {
    if (!matchActive || !_running)
        return;
    EndEffectUnderModal();
    _timeGoneBy += platform::Time::DeltaTime();
    if (matchRunningType == MatchRunningType::LIVEMATCH) {
        // In live queue mode the pacing does not wait for the text to report that it is shown; the
        // action's time alone decides.
        if (!useMatchSequence)
            textShown = true;
        HandleLiveMessages();
    } else if (matchRunningType == MatchRunningType::RELIVE) {
        // A replay starts no new minute while an action is being timed. The value -1 means that no
        // action is on display.
        if (_timer == -1)
            RunMatchTimerActions(_timeGoneBy);
    }
    // The message may have ended the match.
    if (matchActive && _running)
        PacingStep();
}

void MatchController::RunMatchTimerActions(float newTime) {
    // Whole minutes from seconds: 125 seconds is minute 2. A minute is handled once it lies above
    // lastMinute, so frames within the same minute do nothing.
    currentMinute = static_cast<int>(newTime) / 60;
    if (lastMinute < currentMinute) {
        lastMinute = currentMinute;
        // The state has to be set before the minute is played, because UpdateMatchMinuteData picks
        // the phase's map by matchState.
        SetMatchStateForMin(currentMinute);
        PlayMatchMinute(currentMinute);
    }
}

// Decides which phase a minute belongs to and moves the clock at phase borders. The order of the
// checks matters: minute 91 can be stoppage time in half2 and also the first minute of extra1, and
// _secondHalfOver settles which one is meant.
void MatchController::SetMatchStateForMin(int min) {
    const auto report = match ? match->report : nullptr;
    if (!report)
        return;
    auto jumpTo91 = [this] {
        // The three clock fields move together. Leaving lastMinute at 90 makes
        // RunMatchTimerActions still see 91 as a new minute.
        _timeGoneBy = kMinute91;
        currentMinute = 91;
        lastMinute = 90;
    };
    // Set when the last minute of the second half was handled, and acted on at the next call.
    // After stoppage time up to 94 the clock is past 91, so it is put back for extra time to count
    // from there.
    if (_resetFullTimeMins) {
        DebugLog::Log("************* RESETIING FULLTIME *************** (" + std::to_string(min) + ")");
        jumpTo91();
        _resetFullTimeMins = false;
    }
    if (min == 0)
        matchState = MatchState::FIRSTHALF;
    const bool live = matchRunningType == MatchRunningType::LIVEMATCH;
    // Only for a minute past the halves: a catch-up that already holds extra time sweeps its halves
    // first, and jumping there would lose every second-half minute.
    if (live && Entries(report->extra1) > 0 && !_secondHalfOver && !Holds(report->half1, min) &&
        !Holds(report->half2, min)) {
        // Done once per match, since _secondHalfOver is set right after and is part of the
        // condition.
        jumpTo91();
        _secondHalfOver = true;
    }
    if (Holds(report->half1, min) && !_firstHalfOver) {
        matchState = MatchState::FIRSTHALF;
        if (live) {
            // A live first half closes at minute 45 exactly; the other minutes just set the state.
            if (min != 45)
                return;
            _firstHalfOver = true;
            // A catch-up keeps the clock where the report left it.
            if (!catchup) {
                // Drops the seconds already run, so the second half counts on from exactly 45:00.
                _timeGoneBy = kMinute45;
                currentMinute = 45;
                lastMinute = 45;
            }
            return;
        }
        // A replay closes the half at its last entry, stoppage included. With 47 entries that is
        // minute 47; the clock then goes back to 45, so the next new minute is 46.
        if (min != Entries(report->half1))
            return;
        _firstHalfOver = true;
        // Tutorial minutes are handed in by loops and not read from the clock, so there is nothing
        // to set back.
        if (matchRunningType == MatchRunningType::TUTORIALMATCH)
            return;
        _timeGoneBy = kMinute45;
        currentMinute = 45;
        lastMinute = 45;
        return;
    }
    if (Holds(report->half2, min) && !_secondHalfOver) {
        matchState = MatchState::SECONDHALF;
        // With 48 entries in the second half this gives 3, and minutes above 90 count as
        // INJURYTIME.
        _secondHalfExtraMin = Entries(report->half2) - 45;
        if (_secondHalfExtraMin > 0 && min > 90)
            matchState = MatchState::INJURYTIME;
        // A live match is closed here just when forceMatchEnd is set; otherwise its second half
        // stays open until extra time shows up in the report.
        const bool closesHalves = matchRunningType == MatchRunningType::RELIVE ||
                                  matchRunningType == MatchRunningType::TUTORIALMATCH || forceMatchEnd;
        // The second half starts after minute 45, so 48 entries end at 48 + 45 = 93. Closing it
        // also asks for the clock to be put back at the next call.
        if (closesHalves && min == Entries(report->half2) + 45) {
            _secondHalfOver = true;
            _resetFullTimeMins = true;
        }
        return;
    }
    if (Holds(report->extra1, min)) {
        // Reached with the second half still open when its closing minute was not handled; the
        // half is closed and the clock set here instead.
        if (!_secondHalfOver) {
            _secondHalfOver = true;
            jumpTo91();
        }
        matchState = MatchState::FIRSTEXTRATIME;
        return;
    }
    if (Holds(report->extra2, min)) {
        matchState = MatchState::SECONDEXTRATIME;
        return;
    }
    if (Holds(report->penalties, min)) {
        matchState = MatchState::PENALTIES;
        // Raised for each penalty minute handled, not just for the first, so listeners must cope
        // with repeats.
        OnPenaltiesStarted.Invoke();
        return;
    }
    // For a replay or tutorial, a minute that no phase claims means the match is over. A live
    // match keeps its state, as more minutes may follow.
    if (!live)
        matchState = MatchState::ENDGAME;
}

void MatchController::PlayMatchMinute(int min) {
    UpdateMatchMinuteData(min);
    OnNewMinute.Invoke(min);
}

// Gives the minutes of the current phase and a number for that phase. The report must be set and
// index must not be null. INJURYTIME shares number 1 with SECONDHALF, so a minute counts as the
// same one in either state. The map may be null even when the number is valid.
std::shared_ptr<MatchReport::Minutes> MatchController::PhaseMap(int* index) const {
    const auto& report = *match->report;
    switch (matchState) {
    case MatchState::FIRSTHALF:
        *index = 0;
        return report.half1;
    case MatchState::SECONDHALF:
    case MatchState::INJURYTIME:
        *index = 1;
        return report.half2;
    case MatchState::FIRSTEXTRATIME:
        *index = 2;
        return report.extra1;
    case MatchState::SECONDEXTRATIME:
        *index = 3;
        return report.extra2;
    case MatchState::PENALTIES:
        *index = 4;
        return report.penalties;
    default:
        *index = -1;
        return nullptr;
    }
}

void MatchController::UpdateMatchMinuteData(int minute) {
    if (!match || !match->report)
        return;
    if (matchState == MatchState::ENDGAME) {
        // The flag is set before RunMatchEnd, so the ending runs once, even if something it
        // triggers leads back here.
        if (!_matchEnded) {
            if (auto* sound = SoundManager::Instance())
                sound->StopMusicPlayback();
            _matchEnded = true;
            RunMatchEnd();
        }
        return;
    }
    int index = -1;
    if (const auto map = PhaseMap(&index))
        GetMatchMinToUpdate(map, minute);
}

void MatchController::GetMatchMinToUpdate(const std::shared_ptr<MatchReport::Minutes>& matchMin, int minute) {
    // A minute missing from the map is just logged. For a found one the action timer is released
    // afterwards, so queue mode can show the new actions without waiting out the old one.
    if (const auto* events = matchMin->Find(minute)) {
        UpdateMatchMin(*events, minute);
        _timer = -1;
        return;
    }
    DebugLog::Log("PLAY GetMatchMinToUpdate !!!!!!!!!!!!!!! NO MINUTE " + std::to_string(minute));
    DebugLog::Log("matchMin array:" + std::to_string(matchMin->size()));
}

void MatchController::UpdateMatchMin(const MatchReport::Events& minEvents, int minute) {
    // An empty minute is not recorded as counted and costs no condition, so it can still be
    // counted in full if its events arrive later.
    if (minEvents.empty())
        return;
    // Lets QueueModePacing raise the end of the main actions once more, for this minute.
    _mainActionsPlayed = false;
    int index = -1;
    PhaseMap(&index);
    // True for the first visit of this minute in this phase. The phase is part of the key because
    // minute 91 can occur both in stoppage time and in extra time. Wear, statistics and rows
    // depend on this result.
    const bool count = _talliedMinutes.insert({index, minute}).second;
    if (count) {
        for (const auto& club : {HomeClub(), AwayClub()}) {
            if (!club)
                continue;
            for (const auto& player : club->players) {
                if (!player || player->IsSub(true))
                    continue;
                if (!player->status)
                    player->status = std::make_shared<Player::Status>();
                // Missing skills count as resistance 0, which gives the greatest wear, 0.78.
                player->status->condition -= ConditionWear(player->skills ? player->skills->Resistance : 0);
            }
        }
        OnPlayerConditionsUpdated.Invoke();
    }
    if (matchRunningType == MatchRunningType::LIVEMATCH && !catchup) {
        // Actions of the previous live minute that were not shown yet are dropped in favour of the
        // new minute. The other modes append to the queue instead.
        _actionQue.clear();
        StartTask(LiveNewMinCleanLastMin(minEvents, minute, count));
        return;
    }
    matchActionsListForMin = std::make_shared<ActionLists>();
    BuildMinute(minEvents, minute, count);
}

// On the first count the minute's rows are erased and built afresh. On a repeat they stay, because
// UpdateMatchMinStats returns before adding any, and just the actions are built again.
void MatchController::BuildMinute(const MatchReport::Events& minEvents, int minute, bool count) {
    countMinute_ = count;
    // A minute built again replaces its rows.
    if (count)
        matchEvents.erase(minute);
    for (const auto& event : minEvents) {
        if (!event)
            continue;
        // Statistics go first, so lineup changes and card conditions are in place before the
        // actions look up their players.
        UpdateMatchMinStats(*event, minute);
        UpdateMatchMinActions(*event, minute);
    }
    // Restored so that the flag does not outlast this minute.
    countMinute_ = true;
}

// Builds a live minute after stopping the clip sequence of the previous one. The events are taken
// by value because the task can pause, and a reference might not survive until it goes on.
platform::Task MatchController::LiveNewMinCleanLastMin(MatchReport::Events minEvents, int minute,
                                                       bool count) {
    // Remembered at the start, as MatchSpeedChange can switch the mode during the wait and the
    // flag raised below must be taken back by the same run.
    const bool clipMode = useMatchSequence;
    if (clipMode) {
        forceQuitAndCleanLiveMin = true;
        OnForceEndLiveMin.Invoke();
        co_await platform::Seconds(0.1);
        OnMatchTextClearAction.Invoke();
        // ClipModePacing starts no new sequence while this is set, so it is released once the old
        // one has had its 0.1 seconds to stop.
        sequenceActive = false;
    }
    matchActionsListForMin = std::make_shared<ActionLists>();
    BuildMinute(minEvents, minute, count);
    if (clipMode)
        forceQuitAndCleanLiveMin = false;
    // Set last: ClipModePacing takes it as the sign that the new lists are complete.
    newLiveMatchMinUpdated = true;
}

// Plays many minutes in one go without raising OnNewMinute. _runningMinUpdate keeps a second sweep
// from starting inside the first.
void MatchController::UpdateMatchStats(bool catchupSweep) {
    if (!_runningMinUpdate && match && match->report) {
        _runningMinUpdate = true;
        const auto& report = *match->report;
        auto play = [this](int minute) {
            SetMatchStateForMin(minute);
            UpdateMatchMinuteData(minute);
        };
        if (!catchupSweep && isTut) {
            const int last = GetMatchLastMin();
            for (int minute = _lastUpdatedStatsMin + 1; minute <= last; ++minute)
                play(minute);
        } else {
            // A catch-up goes through the phases from their first minute; _talliedMinutes keeps
            // those already counted from counting again. Otherwise the sweep goes on after the
            // last handled minute.
            const int from = catchupSweep ? INT_MIN : _lastUpdatedStatsMin + 1;
            for (const auto& map :
                 {report.half1, report.half2, report.extra1, report.extra2, report.penalties}) {
                if (!map)
                    continue;
                // Keys first: a minute played may end the match, which leaves the report alone but
                // the copy keeps the loop independent of what the handlers do.
                std::vector<int> minutes;
                for (const auto& [minute, events] : *map)
                    if (minute >= from)
                        minutes.push_back(minute);
                for (int minute : minutes)
                    play(minute);
            }
        }
    }
    _runningMinUpdate = false;
    // One-time listeners: told after the sweep, so the statistics are up to date, and then
    // removed. This happens even if no sweep was run.
    if (!OnSetUpMatchCards.Empty()) {
        OnSetUpMatchCards.Invoke();
        OnSetUpMatchCards.Clear();
    }
}

void MatchController::UpdateTUTMatchToMin(int min) {
    if (_runningMinUpdate)
        return;
    // With 10 as the last handled minute and min 12, this plays 11 and 12. If min was already
    // reached, nothing happens.
    for (int minute = _lastUpdatedStatsMin + 1; minute <= min; ++minute) {
        DebugLog::Log("UPDATE MIN" + std::to_string(minute));
        SetMatchStateForMin(minute);
        UpdateMatchMinuteData(minute);
    }
}

int MatchController::GetMatchLastMin() const {
    if (!match || !match->report)
        return 0;
    const auto& report = *match->report;
    // Adds up the entries of the phases and does not look at the highest key: 45 and 48 entries
    // give 93.
    return Entries(report.half1) + Entries(report.half2) + Entries(report.extra1) + Entries(report.extra2) +
           Entries(report.penalties);
}

void MatchController::EndMainActions(int min) {
    // Set before the event, so QueueModePacing does not raise the end of the same minute again.
    _mainActionsPlayed = true;
    OnEndMatchAction.Invoke(min);
    if (!useMatchSequence && waitingForChanges) {
        // Cleared before the pause is raised, so one request leads to one pause.
        waitingForChanges = false;
        OnPauseMatch.Invoke(waitingForChangesClub);
    }
}

// --- Pacing ---

void MatchController::PacingStep() {
    if (useMatchSequence)
        ClipModePacing();
    else
        QueueModePacing();
}

void MatchController::ClipModePacing() {
    // The queue is not used in clip mode. Emptying it each frame means a switch back to queue mode
    // does not start with stale actions.
    _timer = -1;
    _actionQue.clear();
    static const ActionLists none;
    const ActionLists& lists = matchActionsListForMin ? *matchActionsListForMin : none;
    if (matchRunningType == MatchRunningType::RELIVE) {
        // A replayed minute takes two passes. The first starts the sequence and sets both flags;
        // once sequenceActive has been cleared, the second ends the minute and moves on to the
        // next.
        if (sequenceActive)
            return;
        if (minuteSequenceStarted) {
            EndMainActions(currentMinute);
            JumpToNextMinute();
            minuteSequenceStarted = false;
            return;
        }
        minuteSequenceStarted = true;
        sequenceActive = true;
        if (!_matchEnded)
            OnMatchSequenceMin.Invoke(lists, currentMinute);
        return;
    }
    if (matchRunningType == MatchRunningType::LIVEMATCH && newLiveMatchMinUpdated && !sequenceActive &&
        !catchup) {
        // Taken back at once so that each built minute starts one sequence. OnNewMinute comes
        // before the sequence, so listeners know the minute first.
        newLiveMatchMinUpdated = false;
        sequenceActive = true;
        OnNewMinute.Invoke(currentMinute);
        if (!_matchEnded)
            OnMatchSequenceMin.Invoke(lists, currentMinute);
    }
}

void MatchController::QueueModePacing() {
    // The timer is -1 when idle and otherwise holds the seconds the current action has been on
    // display.
    if (_timer >= 0) {
        _timer += platform::Time::DeltaTime();
        if (_timer >= _actionTime)
            _timer = -1;
    }
    // Both conditions must be met before the next action: the text has been shown and its time is
    // up.
    if (!textShown || _timer >= 0)
        return;
    if (!_actionQue.empty()) {
        _timer = 0;
        ShowNextAction();
        return;
    }
    if (!_mainActionsPlayed)
        EndMainActions(currentMinute);
    // Once the queue is empty a replay moves on by itself; a live match waits for the next minute
    // from the feed.
    if (matchRunningType == MatchRunningType::RELIVE)
        JumpToNextMinute();
}

void MatchController::ShowNextAction() {
    if (_actionQue.empty())
        return;
    MatchAction action = std::move(_actionQue.front());
    _actionQue.pop_front();
    _actionTime = GetActionTimeout(action.effect, &action);
    // Reset before the event is raised, so a listener that shows the text at once and sets the
    // flag is not overruled.
    textShown = false;
    OnMatchAction.Invoke(action);
}

// Seconds an action stays on display. The order of precedence is card animation, then effect, then
// the general timeout of the match type.
float MatchController::GetActionTimeout(MatchEffect effect, const MatchAction* action) const {
    const bool replay = matchRunningType == MatchRunningType::RELIVE;
    float factor = 1;
    const auto* settings = match ? match->settings.get() : nullptr;
    const auto* relive = settings ? settings->reliveTimes.get() : nullptr;
    // Scales the effect durations of a replay by the chosen speed; settings other than 2 and 3 use
    // x1.
    if (replay && relive)
        factor = actionSpeedSetting == 3 ? relive->x3 : actionSpeedSetting == 2 ? relive->x2 : relive->x1;
    if (action && action->matchcardAnimation > 0)
        return static_cast<float>(action->matchcardAnimation) / 1000.0f;

    const auto* effects = settings ? settings->effects.get() : nullptr;
    // Whole seconds of a millisecond value.
    auto seconds = [&](int Match::EffectsTimeings::*field) {
        // The division is done on integers: 2500 gives 2 seconds, which the factor then scales.
        // Without effect settings the result is 0.
        return factor * static_cast<float>(effects ? (effects->*field) / 1000 : 0);
    };
    const bool clip = useMatchSequence;
    switch (effect) {
    case MatchEffect::GOAL:
        return clip ? 5.0f : seconds(&Match::EffectsTimeings::goal);
    case MatchEffect::SUBSTITUTION:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::sub);
    case MatchEffect::PENALTYGIVEN:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::pen_given);
    case MatchEffect::PENALTYMISS:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::pen_miss);
    case MatchEffect::INJURY:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::injury);
    case MatchEffect::YELLOW:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::yellow);
    case MatchEffect::RED:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::red);
    case MatchEffect::BRUT:
        return clip ? 4.0f : seconds(&Match::EffectsTimeings::brut);
    case MatchEffect::REFBLOW:
        return seconds(&Match::EffectsTimeings::whistle);
    case MatchEffect::HALFTIME:
        return seconds(&Match::EffectsTimeings::halftime);
    default:
        break;
    }
    const float timeout = settings ? static_cast<float>(settings->timeout) / 1000.0f : 0;
    if (matchRunningType == MatchRunningType::TUTORIALMATCH) {
        // Actions without text get their own duration in tutorials. Here fractions are kept: 1500
        // gives 1.5 seconds.
        if (!action || action->text.empty())
            return settings ? static_cast<float>(settings->timeout_empty) / 1000.0f : 0;
        return timeout;
    }
    // Live, whole seconds, as every other duration of the match settings.
    if (matchRunningType == MatchRunningType::LIVEMATCH)
        return settings ? static_cast<float>(settings->timeout / 1000) : 0;
    return actionSpeedSetting == 2   ? _actionSpeed2x
           : actionSpeedSetting == 3 ? _actionSpeed3x
                                     : _actionSpeed1x;
}

int MatchController::ChangeMatchSpeed() {
    DebugLog::Log(" SPEED CHANGGE CLICKED");
    // Steps down and wraps around: 4, 3, 2, 1, then 4 again. The new value is saved at once, but
    // the mode changes later, when MatchSpeedChange has finished waiting.
    actionSpeedSetting = actionSpeedSetting - 1 < 1 ? 4 : actionSpeedSetting - 1;
    SetMatchSpeed();
    platform::Settings::SetInt(PREF_ACTION_SPEED, actionSpeedSetting);
    return actionSpeedSetting;
}

void MatchController::SetMatchSpeed() {
    StartTask(MatchSpeedChange());
}

platform::Task MatchController::MatchSpeedChange() {
    // No switch before the first minute has begun.
    while (currentMinute == 0)
        co_await platform::NextFrame();
    // Clip mode empties the queue, so the actions still waiting are shown before switching to it.
    if (actionSpeedSetting == 4)
        while (!_actionQue.empty())
            co_await platform::NextFrame();
    while (sequenceActive)
        co_await platform::NextFrame();
    DebugLog::Log("SPEED CHANGE CLICKED");
    // Reads the setting after the waits, so a further change made in the meantime is the one that
    // takes effect.
    _actionTime = actionSpeedSetting == 2   ? _actionSpeed2x
                  : actionSpeedSetting == 3 ? _actionSpeed3x
                                            : _actionSpeed1x;
    settingMatchSpeed = false;
    // Setting 4 is the clip mode; the others use the queue. It is changed last, when no sequence
    // is running.
    useMatchSequence = actionSpeedSetting == 4;
}

} // namespace Quorvela
