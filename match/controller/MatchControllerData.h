#pragma once
#include "match/page/MatchBarTeam.h"
#include "model/Club.h"
#include "model/Match.h"
#include "model/MatchCardType.h"
#include "model/MatchClub.h"
#include "model/MatchIcon.h"
#include "model/MatchPlayer.h"
#include "model/MatchReport.h"
#include "model/PostMatch.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchEffectsPresenter;
class MatchTutorialOverlay;
class PPMainButton;
class Slide;
namespace VornicConnection {
class LiveMatchConnection;
}

// The vocabulary of a match on the client and the whole state of the match controller: its records,
// flags, clocks, tallies and every event it raises. It is one movable value, so the tutorial match
// controller takes over a controller's state, attached handlers included, with one move.
struct MatchControllerData {
    enum class MatchRunningType : int { LIVEMATCH = 0, RELIVE = 1, POSTMATCH = 2, TUTORIALMATCH = 3 };
    enum class MatchState : int {
        PREMATCH = 0,
        FIRSTHALF = 1,
        SECONDHALF = 2,
        INJURYTIME = 3,
        FIRSTEXTRATIME = 4,
        SECONDEXTRATIME = 5,
        PENALTIES = 6,
        ENDGAME = 7,
    };
    enum class MatchEffect : int {
        NONE = 0,
        GOAL = 1,
        SUBSTITUTION = 2,
        PENALTYGIVEN = 3,
        PENALTYMISS = 4,
        INJURY = 5,
        YELLOW = 6,
        YELLOWRED = 7,
        RED = 8,
        REFBLOW = 9,
        ADDEDMINUTES = 10,
        LIVEORDER = 11,
        BOOSTER = 12,
        SHOTON = 13,
        SHOTOFF = 14,
        TACTICSCHANGE = 15,
        HALFTIME = 16,
        BRUT = 17,
    };
    using MatchIcon = Quorvela::MatchIcon;
    // Why a skip or live order was refused.
    enum class MatchSkip : int { BOTHONLINE = 0, BOOSTERORSUB = 1, NOTSTARTER = 2, ORDERINPROGRESS = 3 };

    // One displayable moment of a minute.
    struct MatchAction {
        std::string fieldhl; // pitch zone to highlight
        MatchEffect effect = MatchEffect::NONE;
        std::string text; // unformatted commentary (see FormatMatchText)
        std::int64_t team = 0;
        int min = 0; // a match card's duration in minutes
        bool matchcard = false;
        int matchcardAnimation = 0; // milliseconds, 0 = none
        MatchCardType boosterType = MatchCardType::NONE;
        int amount = 0; // condition change of a BRUT moment
        std::shared_ptr<MatchPlayer> p1;
        std::shared_ptr<MatchPlayer> p2;
        bool refText = false;
        std::shared_ptr<MatchReport::MatchVideo> vid = std::make_shared<MatchReport::MatchVideo>();
        std::string actionType; // "a" attacking club, "d" defending club, or other
        std::int64_t actionClub = 0;
        int indexer = 0; // free for the screens
    };
    using ActionLists = std::vector<std::vector<MatchAction>>;

    // The running statistics of one club.
    struct MatchStats {
        int goals = 0;
        int penalty = 0;
        int shots = 0;
        int shotsOnTarget = 0;
        int setPieces = 0;
        int penalties = 0;
        int yellowCards = 0;
        int redCards = 0;
        // Minute to the goal's shot; minute to the last name of the player sent off.
        std::map<int, std::vector<std::shared_ptr<MatchReport::Shot>>> scoredPlayers;
        std::map<int, std::vector<std::string>> redCardPlayers;
    };

    // One row of the match report per minute event.
    struct MatchEvent {
        std::int64_t club = 0;
        int min = 0;
        std::string teamColor;
        MatchIcon eventIcon1 = MatchIcon::NONE;
        MatchIcon eventIcon2 = MatchIcon::NONE;
        std::string playerName1;
        std::string playerName2;
        std::vector<std::shared_ptr<MatchReport::MinuteContent>> text;
        std::string ToString() const;
    };

    using Clubs = std::shared_ptr<MatchClub>;

    // --- Mode ---
    MatchRunningType matchRunningType = MatchRunningType::LIVEMATCH;
    MatchState matchState = MatchState::FIRSTHALF;
    std::shared_ptr<Match> match;
    std::int64_t matchId = 0;
    std::string matchType;
    std::string matchTypeAndDescription;
    bool isTut = false;
    bool isLive = false;
    bool canSkip = false;
    bool blockSkipOnAction = false;
    bool SkipIntroAnimation = false;
    bool forfeit = false;
    std::int64_t forfeitWinner = 0;
    std::int64_t homeForfeitScore = 0;
    std::int64_t awayForfeitScore = 0;
    std::int64_t homeTeamId = 0;
    std::int64_t awayTeamId = 0;
    std::shared_ptr<PostMatch> postMatchData;

    // --- Clock (one match minute is 60 units of _timeGoneBy) ---
    int currentMinute = 1;
    int lastMinute = -1;
    float _timeGoneBy = 0;
    float _timer = -1;
    float _actionTime = 0;
    float _actionSpeed1x = 1.5f;
    float _actionSpeed2x = 0.5f;
    float _actionSpeed3x = 0.2f;
    int actionSpeedSetting = 0;
    int minTotal = 0;
    float MinMilliseconds = 0;
    bool MinMillisecondsStart = false;
    bool _resetFullTimeMins = false;
    bool _firstHalfOver = false;
    bool _secondHalfOver = false;
    int _secondHalfExtraMin = 0;
    bool matchActive = false;
    bool _running = false;
    bool _matchEnded = false;
    bool RunMatchEndCalled = false;
    bool forceMatchEnd = false;
    bool _playNow = false;
    std::int64_t _playIn = 0;
    platform::Json _matchData;

    // --- Tallies ---
    std::map<std::int64_t, MatchStats> matchStats;
    std::map<int, std::vector<MatchEvent>> matchEvents;
    int _lastUpdatedStatsMin = -1;
    bool _runningMinUpdate = false;
    int matchCardUsed = 0;
    bool playerEventChange = false;
    bool tacticalChange = false;
    // Minutes whose statistics, marks and wear are counted, by period (0 half1 ... 4 penalties) and
    // minute: a minute sent again or swept again by a catch-up is shown but not counted twice.
    std::set<std::pair<int, int>> _talliedMinutes;

    // --- The user's club's changes during the match ---
    int subs = 3;
    int tempSubs = 3;
    int movesLeft = 5;
    bool subClicked = false;
    bool movesDepleted = false;
    bool subsDisabled = false;
    bool tacticsModalOpen = false;
    bool TutorialSubsDisabled = false;
    // The scripted first match's hint layer; none outside it.
    platform::Weak<MatchTutorialOverlay> tutorialOverlay;
    bool waitingForChanges = false;
    std::int64_t waitingForChangesClub = 0;

    // --- Actions ---
    std::deque<MatchAction> _actionQue;
    std::shared_ptr<ActionLists> matchActionsListForMin;
    bool _mainActionsPlayed = false;
    bool textShown = false;
    bool clipsActive = false;
    bool runningListActions = false;
    bool sequenceActive = false;
    bool minuteSequenceStarted = false;
    bool useMatchSequence = false;
    bool introStarted = false;
    bool settingMatchSpeed = false;
    bool newLiveMatchMinUpdated = false;
    bool forceQuitAndCleanLiveMin = false;
    bool liveClipsOnFromServer = false;

    // --- Live feed ---
    // Match messages waiting for their frame, at most kMostWaitingMessages of them in kMostWaitingBytes.
    std::deque<std::string> liveStack;
    static constexpr std::size_t kMostWaitingMessages = 1024;
    static constexpr std::size_t kMostWaitingBytes = std::size_t{32} << 20;
    // Real time a frame may spend on messages that do not move the match on (the rest wait).
    static constexpr double kFeedFrameBudget = 0.004;
    std::size_t liveStackBytes = 0;
    std::size_t liveDropped = 0;
    // Ends of a match queued beyond the bounds: the end is never dropped.
    std::size_t liveEndsBeyond = 0;
    std::string appId;
    platform::Weak<VornicConnection::LiveMatchConnection> _con;
    bool webSocketConnectedAndSubscribed = false;
    std::string loadWSSubscribeReceied;
    bool loadMatchRunning = false;
    bool loadAPICallReturned = false;
    bool nodeErrorPopped = false;
    bool catchup = false;
    bool pasueFromNode = false;
    bool homeTeamOnline = false;
    bool awayTeamOnline = false;

    // --- Screen parts the match page wires in (all inside the page's own tree) ---
    platform::SceneObject* reconnectPanel = nullptr;
    PPMainButton* reconnectButton = nullptr;
    platform::Text* reconnectText = nullptr;
    platform::SceneObject* waitingOnBroadcastPanel = nullptr;
    platform::Text* waitingOnBroadcastText = nullptr;
    // The effect overlay's template, its parent, and the overlay on screen (at most one).
    std::string presenterPrefab = "Presentation/MatchEffectsPresenter";
    platform::SceneObject* presenterContainer = nullptr;
    platform::Weak<MatchEffectsPresenter> effectsPresenter;
    // The live slide: the overlay shows only while it is the current slide.
    platform::Weak<Slide> _matchSlide;

    // --- Events ("unguarded" ones do nothing without a handler, as every event here) ---
    platform::Event<Clubs, Clubs> OnMatchAvailable;
    platform::Event<std::shared_ptr<Club>, std::shared_ptr<Club>, std::int64_t> OnFinaleWait;
    platform::Event<Clubs, Clubs> OnMatchLoadSkipAnim;
    platform::Event<> OnMatchStart;
    platform::Event<> OnRelive;
    platform::Event<> OnNodeError;
    platform::Event<MatchSkip> OnLiveActionError;
    platform::Event<const MatchAction&> OnMatchAction;
    platform::Event<const ActionLists&, int> OnMatchSequenceMin;
    platform::Event<> OnMatchTextClearAction;
    platform::Event<> OnForceEndLiveMin;
    platform::Event<int> OnEndMatchAction;
    platform::Event<int> OnNewMinute;
    platform::Event<std::int64_t> OnPauseMatch;
    platform::Event<const std::string&> OnMatchTextShow;
    platform::Event<> OnEndMatch;
    platform::Event<int> OnMatchSlideCatchup;
    platform::Event<> OnPenaltiesStarted;
    platform::Event<int, std::shared_ptr<MatchReport::MatchCardParams>, bool> OnBoostUsed;
    platform::Event<> OnSetUpMatchCards;
    platform::Event<bool, bool> OnCheckPlayersOnline;
    platform::Event<> OnPlayerConditionsUpdated;
    platform::Event<> OnMatchButtonsLocked;
    platform::Event<MatchEffect> OnMatchEffectStart;
    platform::Event<MatchEffect> OnMatchEffectWithMatchClipStart;
    platform::Event<> OnMatchEffectEnd;
    // Raised by the match-card field effects when one starts and ends.
    platform::Event<MatchCardType, MatchBarTeam> OnMatchCardEffectStart;
    platform::Event<MatchCardType, MatchBarTeam> OnMatchCardEffectEnd;
    platform::Event<> OnTutStart;
    platform::Event<> OnContinue;
    platform::Event<> OnShowTacticsButtonForTutorial;
    platform::Event<bool> OnHideTutorialOverlay;
    platform::Event<const MatchAction&> OnMatchClipAction; // declared; never raised
    platform::Event<const MatchAction&> OnMatchEffect;     // declared; never raised

protected:
    bool matchButtonsLocked_ = false;
};

} // namespace Quorvela
