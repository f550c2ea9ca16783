#pragma once
#include "ui/navigation/Slide.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class CustomButton;
class EffectTutorialArrow;
class Match;
class Next_Match_EntryAnimation;
class PPMainButton;
class Player;
class PlayerModelForMatch;

// The one slide of the next-match hub: the next match of the league, the cup, the champions league and
// the world tour, one tab each, from one "match/get-next-match" reply (the scripted tutorial match from
// "tutorial/get-fake-match" while the first match's tutorial runs). It loads each time it is enabled and
// never polls: a label countdown that runs out reloads the page. The parts are wired by the page's
// layout; a missing part is skipped.
class NextMatch_Slide : public Slide {
public:
    enum class MatchTypes : int { LEAGUE = 1, CUP = 2, CL = 3, WORLDTOUR = 4 };
    enum class PossibleMatchStates : int {
        READY = 1,
        LIVE = 2,
        WAITING_FOR_AWAY = 3,
        TOMORROW = 4,
        FINALE_PREPARE = 5,
        FINAL_PREPARED = 6,
        WINNER = 7,
        RUNNER_UP = 8,
        NO_MORE_MATCHES = 9,
        NOT_QUALIFIED = 10,
        KNOCKED_OUT = 11,
        WAITING_FOR_DRAW = 12,
        WAITING_CUP = 13,
        WAITING_CL = 14,
        MATCH_CHALLENGES = 15,
        SEASON_UPDATE = 16,
        NO_LEAGUE = 17
    };
    enum class LeagueStatus : int { NOT_AVAILABLE = 0, WAITING = 1, AVAILABLE = 2 };
    enum class WorldTourStatus : int {
        NOT_STARTED = 0,
        NO_OPPONENT = 1,
        READY = 2,
        LIVE = 3,
        WAITING = 4,
        SEASON_UPDATE = 5
    };

    static constexpr char GET_NEXT_MATCH_CALL[] = "match/get-next-match";
    static constexpr char GET_FAKE_MATCH_CALL[] = "tutorial/get-fake-match";
    static constexpr char PREF_TUTORIAL_MATCH_STARTED[] = "TutorialMatchHasBeenStarted";

    // Layout.
    platform::SceneObject* buttomButtonsHolder = nullptr;
    platform::FadeGroup* buttomButtonsFade = nullptr;
    PPMainButton* buttonSelectionLeague = nullptr;
    PPMainButton* buttonSelectionCup = nullptr;
    PPMainButton* buttonSelectionCL = nullptr;
    PPMainButton* buttonSelectionChallenges = nullptr;
    platform::SceneObject* buttomTutorialHolder = nullptr;
    platform::SceneObject* stateObjMatch = nullptr;
    CustomButton* matchReadyButton = nullptr;
    CustomButton* matchPrepareButton = nullptr;
    platform::Text* homeTeamName = nullptr;
    platform::Text* homeTeamManagerName = nullptr;
    platform::Text* awayTeamName = nullptr;
    platform::Text* awayTeamManagerName = nullptr;
    platform::Text* labelOverButtonMatch = nullptr;
    platform::Text* labelInTopMatch = nullptr;
    Countdown* countDownTimer = nullptr;
    Countdown* countDownTimerTop = nullptr;
    platform::SceneObject* isLiveObj = nullptr;
    platform::SceneObject* stateObjOther = nullptr;
    platform::Image* backgroundImageOther = nullptr;
    platform::Text* headerNoMatch = nullptr;
    platform::Text* subHeaderNoMatch = nullptr;
    PPMainButton* matchOtherButton = nullptr;
    platform::SceneObject* seasonUpdateObj = nullptr;
    platform::SceneObject* stateNoLeague = nullptr;
    platform::Text* labelNoLeague = nullptr;
    Next_Match_EntryAnimation* modelIntroScript = nullptr;
    PlayerModelForMatch* playerForMatchSystem = nullptr;
    platform::SpritePtr noMatchesBackgroundSprite, notQualifiedBackgroundSpriteCup,
        notQualifiedBackgroundSpriteCL, knockedOutBackgroundSpriteCup, knockedOutBackgroundSpriteCL,
        winnerBackgroundSpriteLeague, winnerBackgroundSpriteCup, winnerBackgroundSpriteCL,
        runnerUpBackgroundSprite, waitingForDrawBackgroundSprite, waitingCupBackgroundSprite,
        waitingCLBackgroundSprite, seasonUpdateBackgroundSprite;
    // The world-tour tab.
    platform::SceneObject* challengeObj = nullptr;
    PPMainButton* worldTourButton = nullptr;
    platform::SceneObject* worldTourButtonLive = nullptr;
    platform::SceneObject* worldTourPicture = nullptr;
    platform::SceneObject* campaignWTObject = nullptr;
    platform::Text* campaignWTLabel = nullptr;
    Countdown* countdownWTCampaign = nullptr;
    platform::FadeGroup* countdownWTCanvasGroup = nullptr;

    // State.
    LeagueStatus currentLeagueStatus = LeagueStatus::NOT_AVAILABLE;
    PossibleMatchStates leagueMatchState = PossibleMatchStates::NO_LEAGUE;
    PossibleMatchStates cupMatchState = PossibleMatchStates::NO_LEAGUE;
    PossibleMatchStates clMatchState = PossibleMatchStates::NO_LEAGUE;
    PossibleMatchStates wtMatchState = PossibleMatchStates::NO_LEAGUE;
    PossibleMatchStates currentMatchState = PossibleMatchStates::NO_LEAGUE;
    MatchTypes currentMatchType = MatchTypes::LEAGUE;
    std::int64_t matchID = 0;
    platform::Json matchData;
    platform::Json matchStatusData = platform::Json::object();
    platform::Json leagueMatchData, cupMatchData, championsLeagueMatchData, worldTourMatchData;
    platform::Json currentSelectedMatchData;
    int intSeasonDay = 0;
    int intNoLeagueAmount = 5;
    float timeOfData = 0;
    std::shared_ptr<Match> tutorialMatch;
    int tutorialMatchHasBeenStarted = 0;
    platform::Weak<EffectTutorialArrow> arrowTutorialMatch;
    platform::Weak<EffectTutorialArrow> arrowWorldTour;
    // The world tour.
    WorldTourStatus currentWorldTourStatus = WorldTourStatus::NOT_STARTED;
    bool hasLiveWorldTourMatch = false;
    bool worldTourSeasonUpdate = false;
    std::int64_t liveWorldTourMatchId = 0;
    std::int64_t timeUntilNextWorldTourMatch = 0;
    std::int64_t campaignWTTimer = 0;
    int campaignWTMultiplier = 0;
    bool wtCampaignTimerHasbeenSet = false;

    std::string GetSlideName() override;
    void HideWTArrow();
    void ReloadPage(float);
    void SetState(MatchTypes matchType, PossibleMatchStates state, const platform::Json& data,
                  const platform::Json& additionalData = nullptr);
    PossibleMatchStates FindMatchState(const platform::Json& value) const;
    // The rule of FindMatchState with the league entry and the own club given.
    static PossibleMatchStates FindMatchState(const platform::Json& value, LeagueStatus leagueStatus,
                                              std::int64_t ownClubId);
    static LeagueStatus LeagueStatusFrom(const std::string& text);
    void SetTeamInfo(const platform::Json& value);
    void SetOtherPageState(bool buttonActive, platform::SpritePtr imageForBg, const std::string& headerText,
                           const std::string& buttonText, const std::string& subHeaderText,
                           MainButtonColorPreset buttonColor);
    void SetLabelOverButton(const std::string& text, bool isCountdown, std::int64_t timer);
    void SetLabelTop(const std::string& text, bool isCountdown, std::int64_t timer);
    void Render(bool);
    void ShowButtons();
    void HideGUI();
    bool InTutorialMode() const { return tutorialMode_; }

    // The tab row (one tab button's label, stored state and base colour from its status word).
    struct TabLine {
        std::string label;
        PossibleMatchStates state;
        MainButtonColorPreset colour;
    };
    static TabLine TabRowLine(MatchTypes tab, PossibleMatchStates stored, const platform::Json* status,
                              MatchTypes shownTab, LeagueStatus leagueStatus);
    void SetButtomRowStates(const platform::Json& statusForStatesData);
    void SetButtomRow(PossibleMatchStates setStateIfRelevant, PPMainButton* buttonToUpdate,
                      MatchTypes typeOfMatch, bool seasonUpdate, const platform::Json* buttonStatusData);
    // Whether a tab other than this one (of league, cup and champions league) is live.
    bool OtherTabLive(MatchTypes tab) const;
    void SelectTab(MatchTypes tab);
    void WorldTourAction();
    void KickOff();

    // Reply handlers (public for the tests, which hand them replies directly).
    void OnDataSuccess(const platform::Json& reply);
    void OnDataSuccessTutorial(const platform::Json& reply);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadData();
    void DisableStates();
    void ShowMatchPanel(const platform::Json& data);
    void ShowOtherState();
    void ReadWorldTourBlock(const platform::Json& match);
    void ResetWorldTour();
    void WorldTourSteps(const platform::Json& data);
    void ShowFirstVisitMessage();
    void ShowWorldTourArrow();
    void ShowTutorialMatchArrow();
    void HideTutorialMatchArrow();
    // A modal over the page hides what the arrows point at: an arrow waits until no modal covers the
    // page, and one shown when a modal opens is put away until it is gone.
    static bool Covered();
    void PutArrowsAwayWhileCovered();
    // True (and the arrow marked waiting) while a modal covers the page.
    bool WaitIfCovered(bool& waiting);
    void WaitUntilUncovered();
    platform::Task ShowArrowsOnceUncovered();
    void SetCountdownLabel(platform::Text* label, Countdown* countdown, const std::string& text,
                           bool isCountdown, std::int64_t timer);
    std::vector<std::shared_ptr<Player>> TutorialDraw(bool home) const;
    PossibleMatchStates& StoredState(MatchTypes tab);
    const platform::Json& TabData(MatchTypes tab) const;

    bool tutorialMode_ = false;
    bool wtArrowWaiting_ = false;
    bool tutorialArrowWaiting_ = false;
    platform::TaskHandle uncovered_;
    platform::ScopedSubscription mainMenuSubscription_;
    platform::ScopedSubscription modalShown_;
};

} // namespace Quorvela
