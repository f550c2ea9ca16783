#pragma once
#include "match/controller/MatchControllerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"
#include "platform/engine/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

namespace Dravonel::Animation {
struct ClipAction;
}

// The client's match engine: one per showing of the match page, on the page's object. It loads a match
// from the game server (starting it, or counting down to a final that may start only later), builds
// the match model, chooses the running mode (live from the feed, a replay of the stored report, or the
// scripted tutorial match), subscribes to the live-match feed and starts the match after its intro
// delay. It draws nothing: the match page and its slides follow its events and read its state.
//
// Server errors of the load: "match_live_server_not_available" raises OnNodeError; "another_match_live"
// from the start request shows its message and starts nothing; any other load error shows "match could
// not be found" with a return to the manager hub. A reply without "data" leaves it waiting (the match
// page's stall check reopens the page). Main thread only.
class MatchController : public platform::Component, public MatchControllerData {
public:
    static constexpr char PREF_ACTION_SPEED[] = "match-action-speed";
    static constexpr char PLAYER_PREF_TUT_MATCH_TIME[] = "MATCH_TUTORIAL_TIME";
    // How long the match page waits for a stalled live match before reopening it.
    static constexpr float reloadTime = 20;

    // Built-in records of the non-player figures of the highlight clips (player record format).
    static const char* const refereejson;
    static const char* const referee2json;
    static const char* const referee3json;
    static const char* const medic1json;
    static const char* const medic2json;
    static const char* const physjson;
    static const char* const managerjson;

    // Setting it raises OnMatchButtonsLocked every time, even to the value it holds.
    bool MatchButtonsLocked() const { return matchButtonsLocked_; }
    void SetMatchButtonsLocked(bool value);

    // --- Loading and starting ---
    // Watches the network, keeps the id and loads the match.
    void SetMatchID(std::int64_t thisMatchId);
    // Starts from a "match/get-match" reply the caller already has.
    void SetMatch(const platform::Json& data, std::int64_t thisMatchId);
    // Builds the match kept from the start request, with the intro (the match page calls it when its
    // intro reaches its third clip, or at once without intro).
    void SetMatchData();
    // Builds the match from a match object (read straight from a reply, or held as Json).
    void SetMatch(platform::JsonValue matchToken, bool skipIntro);
    void SetMatch(const platform::Json& matchToken, bool skipIntro) {
        SetMatch(platform::JsonValue(matchToken), skipIntro);
    }
    void Play();
    void Pause() { _running = false; }
    void PauseTimer() { matchActive = false; }
    void StartTimer() { matchActive = true; }
    void SetCurrentMinute(int min) { currentMinute = min; }
    void SetMatchTimeMinutes(int resetToMin);
    void ResetMins(int currentMin, int lastMin);
    void JumpToNextMinute();
    void SetForfeit();
    void SetNoMatch();
    // The four intro clips of the two line-ups, as one list.
    ActionLists GetIntoVid(const MatchClub& home, const MatchClub& away) const;
    // The header of the match: the competition's name, and its stage when the server tells it.
    void SetMatchDescription(const platform::Json* tournamentInfo);

    // --- Utilities ---
    // The commentary line as shown: player placeholders become last names (escaped), the card, goal
    // and song marks become icons and "[score]" the score at this moment.
    std::string FormatMatchText(const std::string& unformattedText) const;
    // Both squads, then the seven clip figures with ids 1 to 7 (three referees, two medics, the
    // manager, the physio).
    static std::vector<std::shared_ptr<MatchPlayer>> GeneratePlayersList(const MatchClub& home,
                                                                         const MatchClub& away);
    bool IsMyTeamPlaying() const;
    bool IsHomeTeam(std::int64_t id) const;
    // "defence - midfield - attack" of the players' match positions; "" without a list.
    static std::string GetFormationString(const std::vector<std::shared_ptr<MatchPlayer>>* players);

    // The two clubs of the match model; null before a match is built.
    std::shared_ptr<MatchClub> HomeClub() const;
    std::shared_ptr<MatchClub> AwayClub() const;

    // --- Minute engine: clock and phases ---
    void RunMatchTimerActions(float newTime);
    void SetMatchStateForMin(int min);
    void PlayMatchMinute(int min);
    void UpdateMatchMinuteData(int minute);
    void GetMatchMinToUpdate(const std::shared_ptr<MatchReport::Minutes>& matchMin, int minute);
    void UpdateMatchMin(const MatchReport::Events& minEvents, int minute);
    void UpdateMatchStats(bool catchup);
    void UpdateTUTMatchToMin(int min);
    // Number of minute entries of all five periods together.
    int GetMatchLastMin() const;
    void EndMainActions(int min);
    // Condition one player loses in a minute, from its Resistance skill.
    static double ConditionWear(int resistance);

    // --- Minute events: statistics and actions ---
    void UpdateMatchMinStats(const MatchReport::MinuteEvent& minEvt, int minute);
    void UpdateMatchMinActions(const MatchReport::MinuteEvent& minEvt, int minute);
    void UpdateConditionsFromMatchEffect(const MatchReport::Condition& con);
    static void UpdateTeamFieldPlayersCondition(const std::vector<std::shared_ptr<MatchPlayer>>& players,
                                                int amount);
    static void SubPlayers(const std::vector<std::shared_ptr<MatchPlayer>>& lineup,
                           const MatchReport::Sub& sub);
    void ChangePlayerPostition(const std::vector<std::shared_ptr<MatchPlayer>>& lineup,
                               const MatchReport::PlayerChange& change);

    // --- Pacing and replay speed ---
    void ShowNextAction();
    // Seconds an action stays; `action` may be null (the overlay's duration ignores card animations).
    float GetActionTimeout(MatchEffect effect, const MatchAction* action) const;
    int ChangeMatchSpeed();
    void SetMatchSpeed();
    // Opens the effect overlay for an action, in place of any overlay on screen; nothing while the live
    // slide is not the current slide or a modal shows.
    void PopMathcEffectPresenter(const MatchAction& matchAction);
    // Removes the effect overlay when one is on screen.
    void HideMatchEffectPresenter();
    // Each frame of a running match: while a modal shows, the overlay's effect ends at once and it goes.
    void EndEffectUnderModal();

    // --- Sound cues of the highlight clips ---
    void PlayMatchClipSound1(const Dravonel::Animation::ClipAction& clipTimingData);
    void PlayMatchClipSound2(const Dravonel::Animation::ClipAction& clipTimingData);
    // The no-chance atmosphere at a random one of its second to fourth clips.
    void PlayRandomAtmoNow(float volume);

    // --- Live feed messages ---
    void PlayLiveMinActions(int min, const platform::Json& messgeToken);

    // --- End and skip ---
    void EndMatch();
    void RunMatchEnd();
    void SkipdMatch();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The program ends with the match page still shown: the feed is closed as when the page goes.
    void OnApplicationQuit() override;
    void Update() override;
    void OnGetMatchSuccess(platform::JsonValue reply);

public:
    // What the feed hands on: a message joins liveStack while it has room; beyond it the end of the match
    // still joins, anything else is dropped (and counted) and the match catches up from the server.
    void QueueLiveMessage(const std::string& text);

private:
    // The frame's messages, oldest first: any number that do not move the match on, within the frame's
    // budget, and then at most one that does (a minute, a catch-up, a pause, the end), so a flood of
    // other messages cannot hold the match back while its minutes keep their pace.
    void HandleLiveMessages();
    // Feed messages were dropped: the match is opened again on the server's own state (its
    // "match/get-match" reply and a fresh subscription), as the connection-lost panel's Refresh does,
    // rather than played on with a gap. Nothing once the match has ended.
    void CatchUpFromServer();
    // One message of liveStack, oldest first; answers whether it moved the match on.
    bool HandleLiveMessage();
    void HandleLiveMessage(const platform::Json& message, const std::string& text);
    void PacingStep();
    void ClipModePacing();
    void QueueModePacing();
    // Statistics then actions of every event; `count` false shows a minute already tallied.
    void BuildMinute(const MatchReport::Events& minEvents, int minute, bool count);
    // The period map that the current phase plays from, with its index (0 half1 ... 4 penalties).
    std::shared_ptr<MatchReport::Minutes> PhaseMap(int* index) const;
    platform::Task LiveNewMinCleanLastMin(MatchReport::Events minEvents, int minute, bool count);
    platform::Task WaitUntilEndOfMin(std::int64_t clubId);
    platform::Task MatchSpeedChange();
    platform::Task PlayRandomAtmo();

    void GetMatch();
    void OnPlayMatchSuccess(const platform::Json& reply);
    // The load's error handling shared by both replies; true when it was "match_live_server_not_available".
    bool HandleNodeError(const std::string& error);
    void SetData();
    void SetConnection();
    void SetupPanels();
    void OnDeviceNetworkDisconnect();
    void DetachFromFeed();
    platform::Task StartAnimDelay();

    // The controller's own handlers on the feed client; not part of the state a tutorial takes over.
    platform::EventHandle messageHandle_ = 0;
    platform::EventHandle subscribeHandle_ = 0;
    platform::EventHandle openHandle_ = 0;
    platform::EventHandle fellBehindHandle_ = 0;
    // Asked once: the page is opened again on the server's state.
    bool catchUpAsked_ = false;
    // Whether the minute being built counts in the statistics (see _talliedMinutes).
    bool countMinute_ = true;
};

} // namespace Quorvela
