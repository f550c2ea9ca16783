// The live feed's match messages, the end of a match and the manager's request to skip it.
#include "match/controller/MatchController.h"

#include "core/DebugLog.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "match/feed/FeedMessageSort.h"
#include "match/feed/LiveMatchConnection.h"
#include "model/MatchMinutes.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "ui/navigation/PageManager.h"

#include <algorithm>

namespace Quorvela {

using platform::Json;

namespace {

void ShowPanel(platform::SceneObject* panel, bool show) {
    if (panel)
        panel->SetActive(show);
}

} // namespace

// Holds feed messages until HandleLiveMessages takes them, bounded by both their number and their
// total size. Beyond the bounds just a limited number of messages that end the match still get in,
// because losing the end would leave the match running.
void MatchController::QueueLiveMessage(const std::string& text) {
    if (liveStack.size() >= kMostWaitingMessages || liveStackBytes + text.size() > kMostWaitingBytes) {
        // Sorted only when the queue is full: the end still queues, a few times over at most.
        if (liveEndsBeyond >= VornicConnection::LiveMatchConnection::kMostQueuedEnds ||
            !VornicConnection::FeedMessageSort::Of(text).endsMatch) {
            // The count makes the next HandleLiveMessages reload the match, since a lost message
            // leaves a gap in the report.
            ++liveDropped;
            return;
        }
        ++liveEndsBeyond;
    }
    // liveStackBytes has to match the texts in liveStack; HandleLiveMessage takes the same size
    // off again.
    liveStackBytes += text.size();
    liveStack.push_back(text);
}

void MatchController::CatchUpFromServer() {
    if (catchUpAsked_ || _matchEnded)
        return;
    // Set before the page is opened, so further reports of falling behind do not ask for another
    // reload.
    catchUpAsked_ = true;
    platform::Log::Warning("live match: fell behind the feed; opening the match again on the server's state");
    // A reload, not a step back into the history.
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchId), false);
}

// Works off waiting messages until one moves the match on or the time budget is spent. The budget
// is checked after a message, so at least one is handled per call if the match is running.
void MatchController::HandleLiveMessages() {
    if (liveDropped > 0) {
        platform::Log::Warning("live match: dropped " + std::to_string(liveDropped) +
                               " feed messages beyond the waiting queue");
        liveDropped = 0;
        CatchUpFromServer();
    }
    const double until = platform::Time::RealTimeSinceStart() + kFeedFrameBudget;
    // Checked again for every message because handling one can end the match, which clears both
    // flags.
    while (!liveStack.empty() && matchActive && _running) {
        if (HandleLiveMessage() || platform::Time::RealTimeSinceStart() >= until)
            break;
    }
}

// Takes the front message, so the queue must not be empty. Returns true if the message moves the
// match on, which makes the caller stop for this frame.
bool MatchController::HandleLiveMessage() {
    const std::string text = std::move(liveStack.front());
    liveStack.pop_front();
    // The subtraction is clamped because an unsigned count going below zero would wrap to a huge
    // value and make the queue look full.
    liveStackBytes -= std::min(liveStackBytes, text.size());
    if (liveStack.size() < kMostWaitingMessages)
        liveEndsBeyond = 0;
    catchup = false;
    pasueFromNode = false;
    Json message;
    try {
        // A text that cannot be parsed leaves message null, so the object check below drops it
        // like any other value that is no object.
        message = platform::ParseJson(text);
    } catch (const std::exception&) {
    }
    if (!message.is_object()) {
        platform::Log::Warning("live match: dropped a feed message that is no JSON object");
        return false;
    }
    // Worked out before the handling, so a message that throws halfway still counts as moving the
    // match on.
    bool movesOn = false;
    for (const char* key : {"half", "min", "catchup", "pause", "match_end"})
        movesOn = movesOn || message.contains(key);
    try {
        HandleLiveMessage(message, text);
    } catch (const std::exception& error) {
        // A malformed value ends this message's handling; the next one comes on the next frame.
        platform::Log::Warning(std::string("live match: dropped the rest of a feed message: ") +
                               error.what());
    }
    return movesOn;
}

void MatchController::HandleLiveMessage(const Json& message, const std::string& text) {
    // A minute the match cannot show refuses the whole message, before any of it is acted on.
    int minute = 0;
    // Just the range check matters in this loop; minute is reset afterwards and read again where
    // it is needed.
    for (const char* key : {"min", "min_total"})
        FieldInRange(message, key, minute, MatchMinutes::kEarliest, MatchMinutes::kLatest);
    minute = 0;
    // A refused skip ends the handling here, and an error text other than these two is passed over
    // silently.
    if (JsonRead::Has(message, "skip_error")) {
        std::string error;
        JsonRead::Field(message, "skip_error", error);
        if (error == "skip_block_online")
            OnLiveActionError.Invoke(MatchSkip::BOTHONLINE);
        else if (error == "skip_block_notstarter")
            OnLiveActionError.Invoke(MatchSkip::NOTSTARTER);
        return;
    }
    if (const Json* online = JsonRead::Member(message, "online"); online && online->is_object()) {
        JsonRead::Field(*online, "home", homeTeamOnline);
        JsonRead::Field(*online, "away", awayTeamOnline);
        OnCheckPlayersOnline.Invoke(homeTeamOnline, awayTeamOnline);
    }
    // With the match sequence on, the pause is announced once the running sequence is over;
    // otherwise the club is noted in waitingForChangesClub. The minute itself is not played, as
    // the pause returns further down.
    if (message.contains("pause")) {
        DebugLog::Log("PLAY PAUSED FROM NODE");
        pasueFromNode = true;
        std::int64_t club = 0;
        JsonRead::Field(message, "club_id", club);
        if (useMatchSequence) {
            StartTask(WaitUntilEndOfMin(club));
        } else {
            waitingForChangesClub = club;
            waitingForChanges = true;
        }
    } else {
        SetMatchButtonsLocked(false);
    }
    if (JsonRead::Has(message, "half")) {
        loadMatchRunning = false;
        JsonRead::Field(message, "min", minute);
        JsonRead::Field(message, "min_total", minTotal);
        DebugLog::Log("!!!MIN: " + std::to_string(minute) + " RECEIVED!!!");
        DebugLog::Log("!!!messgeToken: " + text + " !!!");
    }
    // A catch-up replaces the whole report and jumps to its last minute instead of playing the
    // minutes in between. The buttons unlocked above are locked again, and the waiting panel stays
    // up until a later message is played.
    if (const Json* report = JsonRead::Member(message, "catchup"); report && report->is_object()) {
        catchup = true;
        if (match)
            match->report = MatchReport::GetMatchReport(*report);
        const int last = GetMatchLastMin();
        currentMinute = lastMinute = last;
        if (message.contains("match_end")) {
            if (const Json* post = JsonRead::Member(message, "postmatch"); post && post->is_object())
                postMatchData = PostMatch::GetPostMatch(*post);
            // The last minute's actions are closed before EndMatch, which drops the action list
            // and the queue.
            EndMainActions(last);
            EndMatch();
            return;
        }
        UpdateMatchStats(true);
        EndMainActions(last);
        OnMatchSlideCatchup.Invoke(last);
        OnNewMinute.Invoke(last);
        matchActionsListForMin = std::make_shared<ActionLists>();
        ShowPanel(waitingOnBroadcastPanel, true);
        OnMatchTextShow.Invoke(
            platform::Localization::Instance().TranslateOrEmpty("Matches/Connecting to match_header"));
        SetMatchButtonsLocked(true);
        return;
    }
    if (pasueFromNode)
        return;
    ShowPanel(waitingOnBroadcastPanel, false);
    PlayLiveMinActions(minute, message);
    // The listeners are cleared after the call, so the cards are set up once, with the first
    // minute that gets this far.
    if (!OnSetUpMatchCards.Empty()) {
        OnSetUpMatchCards.Invoke();
        OnSetUpMatchCards.Clear();
    }
}

// Adds a minute to the live report and plays it if it is new. A minute the report already holds is
// merged and closed at once, so it is not played twice. A message with "match_end" skips both and
// ends the match.
void MatchController::PlayLiveMinActions(int min, const Json& messgeToken) {
    if (JsonRead::Has(messgeToken, "min_length_ms")) {
        JsonRead::Field(messgeToken, "min_length_ms", MinMilliseconds);
        MinMillisecondsStart = true;
    }
    if (JsonRead::Has(messgeToken, "half")) {
        loadMatchRunning = false;
        JsonRead::Field(messgeToken, "min", min);
        JsonRead::Field(messgeToken, "min_total", minTotal);
    }
    if (!match)
        return;
    if (!match->report)
        match->report = std::make_shared<MatchReport>();
    const bool ends = messgeToken.contains("match_end");
    if (!match->report->ContainsKey(min, minTotal)) {
        // A new minute may arrive while the previous one still has main actions open; they are
        // closed first. A lastMinute of -1 means that there is no earlier minute to close.
        if (!_mainActionsPlayed && lastMinute != -1)
            EndMainActions(lastMinute);
        if (!ends) {
            MatchReport::AddToLiveReport(messgeToken, *match->report);
            currentMinute = lastMinute = min;
            SetMatchStateForMin(min);
            PlayMatchMinute(min);
            return;
        }
    } else if (!ends) {
        MatchReport::AddToLiveReport(messgeToken, *match->report);
        UpdateMatchMinuteData(min);
        EndMainActions(min);
        return;
    }
    if (const Json* post = JsonRead::Member(messgeToken, "postmatch"); post && post->is_object())
        postMatchData = PostMatch::GetPostMatch(*post);
    EndMatch();
}

// Waits frame by frame so that the pause does not cut into a running sequence.
platform::Task MatchController::WaitUntilEndOfMin(std::int64_t clubId) {
    while (sequenceActive)
        co_await platform::NextFrame();
    DebugLog::Log(std::string("PAUSED FROM NODE  WaitUntilEndOfMin  sequenceActive:") +
                  (sequenceActive ? "True" : "False"));
    OnPauseMatch.Invoke(clubId);
}

// --- End and skip ---

void MatchController::EndMatch() {
    DebugLog::Log("MC EndMatch called");
    matchActive = false;
    forceMatchEnd = true;
    UpdateMatchStats(false);
    matchState = MatchState::ENDGAME;
    ShowPanel(waitingOnBroadcastPanel, false);
    ShowPanel(reconnectPanel, false);
    // EndMatch can be reached more than once, but _matchEnded lets RunMatchEnd and its OnEndMatch
    // announcement happen a single time.
    if (!_matchEnded) {
        _matchEnded = true;
        RunMatchEnd();
    }
}

void MatchController::RunMatchEnd() {
    DebugLog::Log("RunMatchEnd CALLED");
    matchActionsListForMin = nullptr;
    matchActive = false;
    _running = false;
    // The overlay goes before OnEndMatch, so listeners hear the end of the effect before the end
    // of the match.
    HideMatchEffectPresenter();
    _actionQue.clear();
    RunMatchEndCalled = true;
    if (auto* pages = PageManager::Instance())
        pages->GoToSlide(0, false, nullptr);
    OnEndMatch.Invoke();
    // Closed last, when matchActive is already false and _matchEnded set, so the feed's disconnect
    // handler does not show the connection-lost panel.
    if (auto* feed = _con.Get())
        feed->Close();
}

// Passes the skip request to the feed unless a rule forbids it; a refusal by the server comes back
// as "skip_error" in HandleLiveMessage.
void MatchController::SkipdMatch() {
    DebugLog::Log("SkipMatch called");
    if (MatchButtonsLocked()) {
        OnLiveActionError.Invoke(MatchSkip::ORDERINPROGRESS);
        return;
    }
    bool refused = false;
    // With blockSkipOnAction set, one used match card or a subs value of 1 or less blocks the
    // skip: no cards and subs of 3 pass, no cards and subs of 1 do not.
    if (blockSkipOnAction && (matchCardUsed >= 1 || subs <= 1)) {
        OnLiveActionError.Invoke(MatchSkip::BOOSTERORSUB);
        refused = true;
    }
    // Tested even after the refusal above, so both reasons can be announced by one request.
    if (!canSkip) {
        OnLiveActionError.Invoke(MatchSkip::NOTSTARTER);
        return;
    }
    if (!refused)
        if (auto* feed = _con.Get())
            feed->Skip(std::to_string(matchId));
}

} // namespace Quorvela
