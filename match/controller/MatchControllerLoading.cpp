// Loading and starting a match: the two server calls, building the match, the feed and the start delay.
#include "match/controller/MatchController.h"

#include "client/AppManager.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/PageState.h"
#include "match/feed/LiveMatchConnection.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "session/DataManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/sound/SoundManager.h"

namespace Quorvela {

using platform::Json;
using platform::JsonValue;

namespace {

// The result is empty where a term has no translation; SetupPanels relies on that to fall back on
// an English text.
std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// The text of a reply's "error"; a structured value is shown as its JSON text.
std::string ErrorText(JsonValue reply) {
    // Member's result is dereferenced unchecked, so callers must first make sure that the reply
    // has "error".
    const JsonValue error = *JsonRead::Member(reply, "error");
    return error.is_object() || error.is_array() ? error.dump() : JsonRead::As<std::string>(error, "error");
}

// isLive must be read before SetMatch builds the match, since the running type is chosen from it
// there.
void ReadServerFlags(JsonValue data, MatchControllerData& state) {
    JsonRead::Field(data, "is_live", state.isLive);
    JsonRead::Field(data, "can_skip", state.canSkip);
    JsonRead::Field(data, "block_skip_on_action", state.blockSkipOnAction);
}

// Gives 0 where the side is absent or its token yields no club, so an id of 0 stands for an
// unknown club.
std::int64_t ClubId(JsonValue clubs, std::string_view side) {
    if (!JsonRead::Has(clubs, side))
        return 0;
    const auto club = MatchClub::ClubFromToken(*JsonRead::Member(clubs, side));
    return club ? club->ID : 0;
}

// Without "clubs" both ids keep their earlier values; with it both are set, a missing side to 0.
void ReadSideIds(JsonValue matchToken, MatchControllerData& state) {
    if (!JsonRead::Has(matchToken, "clubs"))
        return;
    const JsonValue clubs = *JsonRead::Member(matchToken, "clubs");
    state.homeTeamId = ClubId(clubs, "home");
    state.awayTeamId = ClubId(clubs, "away");
}

} // namespace

// Opens a match by its id alone; the reply goes on to OnGetMatchSuccess. MatchFinalePreparation
// calls this again when its countdown runs out, so it has to work repeatedly on one controller.
void MatchController::SetMatchID(std::int64_t thisMatchId) {
    AppManager::Instance().OnCheckNetworkDisconnected =
        platform::OwnedCallback<>(WeakThis<MatchController>(), [this] { OnDeviceNetworkDisconnect(); });
    matchId = thisMatchId;
    // The connection-lost panel needs its refresh button whichever way the match was opened.
    SetupPanels();
    GetMatch();
}

// Opens a match from a get-match reply that the caller already holds, so the first request is left
// out.
void MatchController::SetMatch(const Json& data, std::int64_t thisMatchId) {
    AppManager::Instance().OnCheckNetworkDisconnected =
        platform::OwnedCallback<>(WeakThis<MatchController>(), [this] { OnDeviceNetworkDisconnect(); });
    // The id has to be in place before the reply is handled, because a match that has not started
    // is posted to play-match-live with it.
    matchId = thisMatchId;
    OnGetMatchSuccess(data);
    SetupPanels();
}

void MatchController::GetMatch() {
    APICallManager::Instance().Post(
        {{"match_id", std::to_string(matchId)}, {"empty_bots", "true"}}, "match/get-match",
        APICallManager::SuccessCallback(WeakThis<MatchController>(),
                                        // The match is read straight from the reply, with no Json document.
                                        [this](JsonValue reply) { OnGetMatchSuccess(reply); }),
        nullptr);
}

// Tells whether the error was the live server being unavailable; false leaves the message to the
// caller. True comes back even when nobody listens to OnNodeError, but nodeErrorPopped is set only
// once listeners were told.
bool MatchController::HandleNodeError(const std::string& error) {
    DebugLog::Log("%%%%% ERROR %%%%% " + error);
    if (error != "match_live_server_not_available")
        return false;
    if (!OnNodeError.Empty()) {
        OnNodeError.Invoke();
        // SetMatch reads this flag and then leaves out OnRelive, so a replay does not announce
        // itself on top of the node error.
        nodeErrorPopped = true;
    }
    return true;
}

// The get-match reply has two outcomes. With "match" the match is built at once without the intro;
// without it the server is asked to start the match, and OnPlayMatchSuccess carries on.
void MatchController::OnGetMatchSuccess(JsonValue reply) {
    // An error does not end the handling, since the same reply may still carry "data" to load.
    if (JsonRead::Has(reply, "error") && !HandleNodeError(ErrorText(reply)))
        AppManager::Instance().PopErrorMessage(Tr("Game/Error/Match could not be found"), true);
    if (!JsonRead::Has(reply, "data"))
        return;
    const JsonValue data = *JsonRead::Member(reply, "data");
    JsonRead::Field(data, "match_type", matchType);
    if (JsonRead::Has(data, "settings"))
        JsonRead::Field(*JsonRead::Member(data, "settings"), "live_clips_on", liveClipsOnFromServer);

    const std::optional<JsonValue> info = JsonRead::Member(data, "tournament_info");
    // SetMatchDescription takes a pointer to a Json document, so the value is turned into a local
    // one that lives through the call. Anything but an object is passed as null.
    const std::optional<Json> infoJson =
        info && info->is_object() ? std::optional<Json>(info->ToJson()) : std::nullopt;
    SetMatchDescription(infoJson ? &*infoJson : nullptr);

    if (!JsonRead::Has(data, "match")) {
        // Not started yet: ask the server to start it.
        JsonRead::Field(data, "play_now", _playNow);
        // Kept in members because the second reply comes later; OnPlayMatchSuccess then chooses by
        // _playNow whether to announce the match or a wait of _playIn.
        JsonRead::Field(data, "play_in", _playIn);
        APICallManager::Instance().Post(
            {{"match_id", std::to_string(matchId)}}, "match/play-match-live",
            APICallManager::SuccessCallback(WeakThis<MatchController>(),
                                            [this](const Json& playReply) { OnPlayMatchSuccess(playReply); }),
            nullptr);
        return;
    }
    const JsonValue matchToken = *JsonRead::Member(data, "match");
    // Side ids and flags go first because SetMatch depends on isLive and calls listeners before it
    // returns.
    ReadSideIds(matchToken, *this);
    ReadServerFlags(data, *this);
    SetMatch(matchToken, true);
}

// Handles the reply to the start request without running the match yet: it stores the match's JSON
// and announces the clubs, and SetMatchData later builds the match to be played from that JSON.
void MatchController::OnPlayMatchSuccess(const Json& reply) {
    const std::string error = JsonRead::Has(reply, "error") ? ErrorText(reply) : std::string();
    DebugLog::Log("%%%%% SHOW ERROR? %%%%% : " + error);
    // HandleNodeError is also called for its announcement, so it has to stand before the
    // comparison: behind it, the node error would never be reported.
    if (JsonRead::Has(reply, "error") && !HandleNodeError(error) && error == "another_match_live") {
        AppManager::Instance().PopErrorMessage(Tr("Matches/livematch_failtostart"), false);
        return;
    }
    if (!JsonRead::Has(reply, "data"))
        return;
    const Json& data = *JsonRead::Member(reply, "data");
    ReadServerFlags(data, *this);
    if (JsonRead::Has(data, "match")) {
        _matchData = *JsonRead::Member(data, "match");
        match = std::make_shared<Match>(_matchData);
        // A match started here is known by its sides as one loaded already running is, so the report
        // marks each event with the club it belongs to.
        ReadSideIds(JsonValue(_matchData), *this);
        const auto home = HomeClub();
        const auto away = AwayClub();
        if (!home || !away) {
            // The page waits for its stall check; handing on a match without its clubs would only move
            // the failure into every screen.
            platform::Log::Error("match " + std::to_string(matchId) +
                                 ": the start reply's match has no clubs");
        } else if (_playNow) {
            OnMatchAvailable.Invoke(home, away);
        } else {
            OnFinaleWait.Invoke(home, away, _playIn);
        }
    }
    if (JsonRead::Has(data, "postmatch"))
        postMatchData = PostMatch::GetPostMatch(*JsonRead::Member(data, "postmatch"));
}

// Second half of the start begun in OnPlayMatchSuccess. Passing false for skipIntro lets
// StartAnimDelay run, except in a tutorial match. Called before a match was stored, it logs an
// error and changes nothing.
void MatchController::SetMatchData() {
    if (_matchData.is_null()) {
        platform::Log::Error("match " + std::to_string(matchId) + ": no started match to build");
        return;
    }
    SetMatch(JsonValue(_matchData), false);
}

// Builds the match and decides how it runs. The running type is settled first because the pace,
// SetData and the closing announcements all depend on it; isLive and isTut must therefore be set
// before the call.
void MatchController::SetMatch(JsonValue matchToken, bool skipIntro) {
    SkipIntroAnimation = skipIntro;
    loadAPICallReturned = true;
    match = std::make_shared<Match>(matchToken);
    liveClipsOnFromServer = match->settings && match->settings->liveClipsOn;

    auto* sound = SoundManager::Instance();
    // isLive is tested first, so a tutorial match that is flagged live runs as a live one.
    if (isLive) {
        DebugLog::Log("IS LIVE MATCH");
        matchRunningType = MatchRunningType::LIVEMATCH;
    } else if (isTut) {
        DebugLog::Log("IS TUT MATCH");
        matchRunningType = MatchRunningType::TUTORIALMATCH;
        if (sound)
            sound->soundConfig.preMatchMusic.Play();
    } else {
        DebugLog::Log("IS RELIVE MATCH");
        if (sound)
            sound->CancelSoundClipIfPlaying(sound->soundConfig.generalMusicIntroLogIn);
        matchRunningType = MatchRunningType::RELIVE;
        if (!nodeErrorPopped)
            OnRelive.Invoke();
    }

    if (matchRunningType == MatchRunningType::RELIVE) {
        if (match->settings && match->settings->reliveTimes) {
            const auto& relive = *match->settings->reliveTimes;
            // The base comes in milliseconds and the speeds are multiples of it: a base of 2000
            // gives 2.0 seconds, and an x2 of 0.5 then makes _actionSpeed2x 1.0.
            const float base = static_cast<float>(relive.baseValue) / 1000.0f;
            _actionSpeed1x = relive.x1 * base;
            _actionSpeed2x = relive.x2 * base;
            _actionSpeed3x = relive.x3 * base;
        }
        // Speed 2 applies until another is stored; speed 4 also turns on the match sequence.
        actionSpeedSetting = platform::Settings::GetInt(PREF_ACTION_SPEED, 2);
        if (actionSpeedSetting == 4)
            useMatchSequence = true;
        // The stored speed's pace applies from the first minute on.
        SetMatchSpeed();
    } else if (match->settings) {
        // Pacing milliseconds become whole seconds.
        _actionTime = static_cast<float>(match->settings->timeout / 1000);
    }

    // "nomatch" in the report marks a forfeit, with the winner and both scores given outright.
    // SetData is skipped for it, so no feed is opened and no stats are prepared.
    const std::optional<JsonValue> report = JsonRead::Member(matchToken, "report");
    if (report && report->is_object() && JsonRead::Has(*report, "nomatch")) {
        JsonRead::Field(*report, "nomatch", forfeitWinner);
        JsonRead::Field(*report, "home_score", homeForfeitScore);
        JsonRead::Field(*report, "away_score", awayForfeitScore);
        forfeit = true;
        OnMatchStart.Invoke();
    } else {
        SetData();
    }

    const auto home = HomeClub();
    const auto away = AwayClub();
    if (matchRunningType != MatchRunningType::TUTORIALMATCH) {
        if (matchRunningType == MatchRunningType::LIVEMATCH && liveClipsOnFromServer)
            useMatchSequence = true;
        // In a live match, a feed message without "pause" lifts this lock in HandleLiveMessage;
        // while it holds, SkipdMatch answers ORDERINPROGRESS.
        SetMatchButtonsLocked(true);
        if (!skipIntro) {
            StartTask(StartAnimDelay());
            return;
        }
    } else if (platform::Settings::GetInt(PLAYER_PREF_TUT_MATCH_TIME, 0) < 3) {
        // While the stored tutorial value is below 3, the tutorial announces its clubs as a
        // freshly started match does; from 3 on it falls through to the event below.
        OnMatchAvailable.Invoke(home, away);
        return;
    }
    OnMatchLoadSkipAnim.Invoke(home, away);
}

// Brings a match that will be played to its state before play: stopped, with empty stats and full
// condition on both sides. Missing clubs and players are skipped.
void MatchController::SetData() {
    if (matchRunningType == MatchRunningType::LIVEMATCH)
        SetConnection();
    _running = false;
    // The clock counts seconds, so a currentMinute of 30 sets it to 1800.
    _timeGoneBy = static_cast<float>(currentMinute) * 60;
    for (const auto& club : {HomeClub(), AwayClub()}) {
        if (!club)
            continue;
        matchStats[club->ID] = MatchStats{};
        for (const auto& player : club->players) {
            if (!player)
                continue;
            // The condition lives in the status, so a player without one gets it first; the write
            // below would otherwise go through a null pointer.
            if (!player->status)
                player->status = std::make_shared<Player::Status>();
            player->status->condition = 100;
        }
    }
}

// Handlers are registered once while _con holds the connection, but Connect runs on every call. A
// second call thus reconnects without queueing each message twice.
void MatchController::SetConnection() {
    if (!_con) {
        auto& connection = VornicConnection::LiveMatchConnection::Instance();
        _con = connection.WeakThis<VornicConnection::LiveMatchConnection>();
        connection.Init(appId);
        const auto owner = WeakThis<MatchController>();
        // Messages are merely queued here; HandleLiveMessages works them off later, within a time
        // budget.
        messageHandle_ = connection.OnMessage.Add(platform::OwnedCallback<const std::string&>(
            owner, [this](const std::string& text) { QueueLiveMessage(text); }));
        subscribeHandle_ = connection.OnSubscribe.Add(
            platform::OwnedCallback<const std::string&>(owner, [this](const std::string& text) {
                loadWSSubscribeReceied = text;
                webSocketConnectedAndSubscribed = true;
            }));
        fellBehindHandle_ =
            connection.OnFellBehind.Add(platform::OwnedCallback<>(owner, [this] { CatchUpFromServer(); }));
        // Every (re)opening subscribes again.
        openHandle_ = connection.OnOpen.Add(platform::OwnedCallback<>(owner, [this] {
            if (auto* feed = _con.Get())
                feed->Subscribe(std::to_string(matchId), std::to_string(DataManager::Instance().CLUBID()),
                                DataManager::Instance().LANGUAGE());
        }));
        // RunMatchEnd closes the feed itself, and that close must not bring up the connection-lost
        // panel, hence both checks.
        connection.OnDisconnected = platform::OwnedCallback<>(owner, [this] {
            if (matchActive && !_matchEnded)
                OnDeviceNetworkDisconnect();
        });
        VornicConnection::LiveMatchConnection::DEBUG = Config::DEBUG();
    }
    if (auto* connection = _con.Get())
        connection->Connect();
}

// Fades the music, waits three seconds and announces the start. A league fade begins after 2
// seconds and lasts 1.5, so it ends 3.5 seconds in, after the start was announced; other fades
// last 3 seconds from the beginning.
platform::Task MatchController::StartAnimDelay() {
    auto* sound = SoundManager::Instance();
    const bool league = matchType == "l";
    if (sound && sound->musicSource) {
        // The audio source can go away during the fade, so both accessors lock a weak reference
        // each time they are called.
        platform::Weak<platform::AudioSource> music(sound->musicSource);
        auto volume = [music] {
            const auto source = music.Lock();
            return source ? source->Volume() : 0.0f;
        };
        auto setVolume = [music](float value) {
            if (const auto source = music.Lock())
                source->SetVolume(value);
        };
        // The tween belongs to this controller: its completion runs only while the controller lives.
        auto fade = platform::Tweens::To(volume, setVolume, 0, league ? 1.5f : 3.0f)
                        .SetOwner(platform::Weak<void>(WeakThis<MatchController>()));
        if (league) {
            // A league match fades later and goes straight into the stadium's atmosphere.
            fade.SetDelay(2).OnComplete([] {
                if (auto* manager = SoundManager::Instance()) {
                    manager->StopMusicPlayback();
                    manager->soundConfig.matchBackgroundAtmosphere.Play();
                }
            });
        } else {
            fade.OnComplete([] {
                if (auto* manager = SoundManager::Instance())
                    manager->StopMusicPlayback();
            });
        }
    }
    co_await platform::Seconds(3);
    // A league match gets its atmosphere from the fade's completion; starting it here as well
    // would play it twice.
    if (!league)
        if (auto* manager = SoundManager::Instance())
            manager->soundConfig.matchBackgroundAtmosphere.Play();
    // A forfeit was announced when it was built; the match starts only once.
    if (!forfeit)
        OnMatchStart.Invoke();
    PageManager::UnblockSliding();
}

// Reached from the app's network check and from the feed's own disconnect. Nothing happens before
// the match is active, after its end or without a panel to show.
void MatchController::OnDeviceNetworkDisconnect() {
    if (!matchActive || _matchEnded || !reconnectPanel)
        return;
    reconnectPanel->SetActive(true);
    if (reconnectButton)
        reconnectButton->GetSceneObject().SetActive(true);
    // The way on is the refresh button, which loads the match afresh, so the old connection is
    // given up and the match buttons stay locked meanwhile.
    if (auto* feed = _con.Get())
        feed->Close();
    SetMatchButtonsLocked(true);
}

void MatchController::SetupPanels() {
    const platform::Color white{1, 1, 1, 1};
    if (reconnectText) {
        reconnectText->SetText(Tr("Matches/Connection to match lost"));
        reconnectText->SetColor(white);
    }
    if (reconnectButton)
        reconnectButton->Setup(Tr("Misc/Refresh"),
                               platform::OwnedCallback<>(WeakThis<MatchController>(), [this] {
                                   // Reopening through the redirect page loads and subscribes afresh;
                                   // a reload, not a step back into the history.
                                   if (auto* pages = PageManager::Instance())
                                       pages->ShowPage(PageState::MATCHES_REDIRECT,
                                                       PageOptions::GetInstance("matchId", matchId), false);
                               }));
    if (waitingOnBroadcastText) {
        std::string text = Tr("Matches/Connecting to match");
        if (text.empty())
            text = "Connecting to the live match broadcast. It can take a few seconds.";
        waitingOnBroadcastText->SetText(text);
        waitingOnBroadcastText->SetColor(white);
    }
    if (reconnectPanel)
        reconnectPanel->SetActive(false);
    if (waitingOnBroadcastPanel)
        waitingOnBroadcastPanel->SetActive(false);
}

} // namespace Quorvela
