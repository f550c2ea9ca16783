#pragma once
#include "match/controller/MatchControllerData.h"
#include "match/page/IconsConfig.h"
#include "ui/navigation/GamePage.h"

#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/tween/Tweens.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchBar;
class MatchController;
class MatchPreAnimation;
class MatchInfo_Slide;
class Match_Players_Slide;
class Match_Report_Slide;
class Match_Stats_Slide;
class Match_Slide;
namespace Dravonel::Animation {
struct ClipAction;
}

// The match page (MATCHES_NEXTMATCH_MATCH_CENTER): one match, live, replayed, already played or the
// tutorial match. It owns the match controller on its own object, starts it from the page options
// ("matchId", "isTutorial") or from the reply the redirect page attached, runs the pre-match animation
// and the intro clips, watches a live start for stalls (reopening through the redirect page), and
// hands the controller to the bar and the live slide once the match starts. From then on those follow
// the controller's events. Short error and skip messages show on a strip for 5 s.
class Match_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "Match_Page";
    static constexpr char OPTS_MATCH_ID_LONG[] = "matchId";
    static constexpr char OPTS_MATCH_IS_TUT[] = "isTutorial";
    static constexpr float kMessageSeconds = 5;
    static constexpr float kFeedGraceSeconds = 8;

    // Makes the tutorial's controller on the page object from the replaced one, whose state it takes
    // over; installed by the tutorial match. Without it a tutorial option is logged and nothing loads.
    using TutorialControllerFactory =
        std::function<MatchController*(platform::SceneObject& page, MatchController& replaced)>;
    static inline TutorialControllerFactory createTutorialController;

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);

    // --- Template parts ---
    Match_Slide* matchSlide = nullptr;
    MatchInfo_Slide* matchInfoSlide = nullptr;
    Match_Players_Slide* playersSlide = nullptr;
    Match_Stats_Slide* statsSlide = nullptr;
    Match_Report_Slide* reportSlide = nullptr;
    IconsConfig iconsConfigEditor;
    // The icon table of the page made last, read by the report's rows.
    static inline IconsConfig iconsConfigPublic;
    MatchBar* bar = nullptr;
    MatchPreAnimation* preAnimation = nullptr;
    platform::SceneObject* FinalePrepared = nullptr;
    platform::SceneObject* errorMessageHolder = nullptr;
    platform::Text* labelErrorMessage = nullptr;
    platform::TweenId errorMessageTimerTweenID = 0;

    MatchController* Controller() const { return _matchController; }

    void ShowErrorMessage(const std::string& message);
    // Moves the match bar and the logos resting on it down out from under the top bar, which a
    // finished match shows for its main menu.
    void MakeRoomForTopBar();
    // The live slide ended the match: the report gets the controller and is rendered.
    void ActivateReport();
    void ShowReportSlideAgain();
    void CheckOnSwipe();

    // Whether a match of this type opens with the intro: not world-tour, ladder or friendly ones.
    static bool ShowIntro(const std::string& matchType);
    // Whether the intro clips may play for these squads and this type (more than 10 players each).
    static bool IntroClipsAllowed(const MatchClub* home, const MatchClub* away, const std::string& matchType);
    // The text of a stall report.
    static std::string StallReportText(bool apiReturned, const std::string& socketState,
                                       const std::string& subscribe,
                                       MatchControllerData::MatchRunningType type, std::int64_t matchId);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Before the controller beside it goes: the report subscription is let go while its event exists.
    void OnDestroy() override;

private:
    bool roomMadeForTopBar_ = false;
    using Clubs = MatchControllerData::Clubs;

    platform::Task BeginMatch();
    void AttachHandlers();
    // The clubs of a match reply ("home_team", "away_team"), else those of the controller's match.
    std::pair<std::shared_ptr<Club>, std::shared_ptr<Club>> ClubsOf(const platform::Json& reply) const;
    void PrepareTutorialAnimations(const platform::Json& reply);
    void PrepareAnimations(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                           bool showIntro);
    void MatchAvailable(const Clubs& home, const Clubs& away);
    void StartNoIntroClip();
    platform::Task IntroAnim(Clubs home, Clubs away);
    void OnClipText(const Dravonel::Animation::ClipAction& clip);
    void OnClipComplete(const std::string& name);
    void OnIntroSequenceEnd();
    void DetachIntroHandlers();
    void StartStallCheck();
    platform::Task StartStallCheckTimer();
    void SkipAnim(const Clubs& home, const Clubs& away);
    void SetPages();
    // Half a second after the start: the information, players and statistics slides join and are fed.
    platform::Task GiveMatchSlideSomeTime();
    void MatchFinalePrepared(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                             std::int64_t timeToStart);
    void OnSkipError(MatchControllerData::MatchSkip reason);

    MatchController* _matchController = nullptr;
    platform::ScopedSubscription swipeCheck_;
    platform::ScopedSubscription reportAgain_;
    std::vector<std::function<void()>> introHandlers_;
    bool isTutorial_ = false;
};

} // namespace Quorvela
