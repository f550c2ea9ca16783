#pragma once
#include "match/controller/MatchControllerData.h"
#include "match/page/MatchBar.h"
#include "match/page/MatchCardUsedInfo.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

namespace Dravonel::Animation {
class ClipViewer;
struct ClipAction;
} // namespace Dravonel::Animation
class MatchCard;
class TopBar;
class MatchCardEffect;
class MatchController;
class MatchSlideMatchCard;
class PlayerScoredRow;
class PostMatch_Modal;
class PPMainButton;
class EffectTutorialArrow;

// The live view of the match page. The controller decides what happens in a minute; this slide plays
// it: each list of the minute's actions goes out as texts at a fixed pace through the controller's
// OnMatchAction, or to the highlight clip viewer, whose captions become the same events. It lights the
// pitch zone of the current action, darkens the view while an effect plays over clips, keeps the rows of
// scorers and players sent off, offers the live tactics and match cards, and plays the cards of both
// sides as the minutes report them. Main thread only; wired once per match start by OnData.
class Match_Slide : public Slide {
public:
    using MatchAction = MatchControllerData::MatchAction;
    using MatchEffect = MatchControllerData::MatchEffect;
    using ActionLists = MatchControllerData::ActionLists;
    using MatchCardUsedInfo = Quorvela::MatchCardUsedInfo;

    // One side's timed card in play.
    struct ActiveCardInfo {
        int TimerEnd = 0;
        bool OwnCard = false;
        platform::Weak<MatchCardEffect> ActiveEffect;
    };

    // Builds the slide's layout under parent (the page's slide container).
    static Match_Slide* Build(platform::SceneObject* parent);

    // --- Template parts ---
    MatchBar* matchbar = nullptr;
    platform::Text* forfeitText = nullptr;
    platform::Image* H1 = nullptr;
    platform::Image* H2 = nullptr;
    platform::Image* H3 = nullptr;
    platform::Image* H4 = nullptr;
    platform::Image* H5 = nullptr;
    platform::Image* A1 = nullptr;
    platform::Image* A2 = nullptr;
    platform::Image* A3 = nullptr;
    platform::Image* A4 = nullptr;
    platform::Image* A5 = nullptr;
    // Between clips the pitch shows both line-ups where they stand and the ball in the zone of the
    // latest action: one dot per starter of each side (home attacks to the right) and the ball.
    std::vector<platform::Image*> homeDots, awayDots;
    platform::SceneObject* ball = nullptr;
    platform::SceneObject* fieldEffectSpawnPointHome = nullptr;
    platform::SceneObject* fieldEffectSpawnPointMiddle = nullptr;
    platform::SceneObject* fieldEffectSpawnPointAway = nullptr;
    Dravonel::Animation::ClipViewer* clipViewer = nullptr;
    platform::Image* rendertexture = nullptr;
    platform::Image* renderTextureBackground = nullptr;
    platform::FadeGroup* matchClipDarkeningMask = nullptr;
    platform::SceneObject* playerScoredRowHomeHolder = nullptr;
    platform::SceneObject* playerScoredRowAwayHolder = nullptr;
    PPMainButton* tacticsButton = nullptr;
    // Match cards.
    PPMainButton* cardsModalButton = nullptr;
    platform::Image* imageCardsLeft = nullptr;
    platform::Text* labelCardsLeft = nullptr;
    platform::Text* labelCardPending = nullptr;
    MatchSlideMatchCard* matchSlideMatchCardPlayer = nullptr;
    MatchSlideMatchCard* matchSlideMatchCardPlayerRelive = nullptr;
    MatchSlideMatchCard* matchSlideMatchCardOpponent = nullptr;
    // The end-of-match menu.
    platform::SceneObject* endOfMatchButtonHolder = nullptr;
    PPMainButton* fulltimeButton = nullptr;
    PPMainButton* playerListButton = nullptr;
    PPMainButton* teamsInforButton = nullptr;
    PPMainButton* statsButton = nullptr;
    PPMainButton* matchReportButton = nullptr;

    // --- Live view state ---
    std::map<std::string, platform::Image*> _zones;
    bool _onClipComplete = false;
    int _clipsCompleted = 0;
    float _clipsTextSpeed = 1;
    float _clipsEmptyTextSpeed = 0.6f;
    std::vector<MatchAction> actionList;
    std::vector<PlayerScoredRow*> playerScoredHome;
    std::vector<PlayerScoredRow*> playerScoredAway;
    platform::TweenId matchClipDarkeningLayerTweenID = 0;

    // --- Match-card state ---
    bool matchCardIsPending = false;
    std::shared_ptr<MatchCard> pendingMatchCard;
    int amountOfUniqueCardsOwned = 0;
    std::optional<ActiveCardInfo> activeCardInfoHome;
    std::optional<ActiveCardInfo> activeCardInfoAway;
    // The own side's entry while an own timed card is in play.
    ActiveCardInfo* activeCardInfoUser = nullptr;
    bool OwnBoosterActive() const { return ownBoosterActive_; }

    // --- Full time ---
    // What the full-time button leads to, by the match type.
    enum FullTimeTarget : int {
        NO_BUTTON = 0,
        LEAGUE = 1,
        CUP = 2,
        CHAMPIONS_LEAGUE = 3,
        FAN_LEAGUE = 4,
        WORLD_TOUR = 5,
        LADDER = 6,
    };
    static int FullTimeButtonType(const std::string& typeOfMatch);
    int chosenButtonType = NO_BUTTON;
    platform::Weak<PostMatch_Modal> modalContentPostMatch;
    // The ladder points of the finished ladder match, set by the summary.
    int LadderPoints = 0;
    platform::Weak<EffectTutorialArrow> tutorialArrowEffect;

    // --- Called by the match page ---
    void OnData(MatchController* controller);
    std::string GetSlideName() override;
    MatchController* Controller() const;

    // --- Playback of a minute ---
    platform::Task RunMatchActionsFromHere(ActionLists lists);
    platform::Task RunMatchTextActionsFromHere(std::vector<MatchAction> list);
    platform::Task RunMatchTextActionsUntilClip(std::vector<MatchAction> list);
    platform::Task SequenceEndDelay();
    // Hands actionList to the clip viewer; what it does not prepare is shown as texts from `from` on.
    void PrepareClips(std::size_t from = 0);
    // Seconds a text action stays, by the running type, its text and whether it shows a match card.
    float TextActionWait(const MatchAction& action) const;
    void OnForceEndLiveMin();
    void OnMatchAction(const MatchAction& action);
    void OnClipTextStart(const Dravonel::Animation::ClipAction& clip);
    void DoEffects(const std::string& zone);
    void HideFieldMarkers();
    // Puts each side's starters on their spots of the pitch (substitutes and players sent off have none).
    void DrawLineUps();
    void OnHalfTime() { HideFieldMarkers(); }
    void ToggleMatchClipDarkeningMask(bool toggle, MatchEffect effectType);
    void UpdatePlayerScored(int min);
    void OnCatchUp(int min);
    void SetupTacticsButton();
    void UpdatetacticsButton();
    void OnShowTacticsButtonForTutorial();
    void ToggleSlideLock(bool toggle);

    // --- Match cards ---
    void SetupMatchCards();
    void UpdateMatchCardsButton();
    void UpdateHelpMessageCardsLeft();
    void UpdateMatchButtons();
    void OnMatchCardActivation(MatchCard& card);
    void OnMatchCardAnimationDone(MatchCard& card);
    void PostSubmitChanges(int card, int min);
    void OnLiveChangeSuccess(const platform::Json& reply);
    // A failed order withdraws the pending card as a refused one does.
    void OnLiveChangeFailed(const std::string& error);
    void OnBoostUsed(int startMin, std::shared_ptr<MatchReport::MatchCardParams> params, bool catchup);
    void SetActiveMatchCardEffect(MatchBar::Team team, MatchCardEffect* effect);
    void CheckCardTimers(int min);
    void HideFieldEffect();
    void OnPenaltiesStarted();

    // --- Full time and the summary ---
    void OnMatchEnd();
    void SetFullTimeButton(const std::string& typeOfMatch);
    void ClickFullTimeButton();
    void PopPostMatchModal();
    void UpdateCashPostgame();
    void OnUpdateCashPostgameSuccess(const platform::Json& reply);
    // Ends the running effect and removes the tutorial arrow, when there is one.
    void DisableTutorialArrow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::TweenId ballTween_ = 0;
    bool Quit() const;
    bool MatchOver() const;
    std::shared_ptr<MatchClub> OwnClub() const;
    std::optional<ActiveCardInfo>& SideInfo(MatchBar::Team team) {
        return team == MatchBar::Team::HOME ? activeCardInfoHome : activeCardInfoAway;
    }
    platform::Task SetupSlideElements();
    // Opens the live tactics editor; reset shows its notice.
    void OpenLiveTactics(bool reset);
    void WithdrawPendingCard();
    std::shared_ptr<MatchCard> CardFace(const MatchReport::MatchCardParams& params, bool own) const;
    void Unsubscribe();
    // The pitch at full time: no zone, card, clip or in-match button left on it.
    void ClearPitchAtFullTime();
    TopBar* ShowTopBarOverFinishedMatch();
    void OnPostMatchClosed();
    // A modal over the page hides what the arrow points at: the arrow is placed by `place` once no modal
    // covers the page, and put away while one opens over it, until it is removed.
    void ShowArrowUncovered(std::function<void()> place);
    void PutArrowAwayWhileCovered();
    platform::Task PlaceArrowOnceUncovered();

    platform::Weak<MatchController> _matchController;
    bool ownBoosterActive_ = false;
    // The slide's handlers on the controller and the clip viewer, removed when the slide goes.
    std::vector<std::function<void()>> unsubscribe_;
    platform::ScopedSubscription mainMenuOpen_;
    platform::ScopedSubscription modalShown_;
    std::function<void()> placeArrow_;
    platform::TaskHandle arrowUncovered_;
};

} // namespace Quorvela
