#pragma once
#include "match/controller/MatchControllerData.h"
#include "match/page/MatchBarTeam.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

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

class CustomButton;
class MatchCard;
class MatchCard2D;
class MatchClock;
class MatchController;
class PhotoShootRequester;

// The header strip of the match page: club and manager names, shirts, score, clock, competition, the
// text of the current moment on a bar in the acting club's kit colours, the end or skip button, the
// replay-speed button and a badge per side for a match card in play. Set up once per match with
// SetMatchBar; from then on it follows the controller's events. The scores always come from the
// controller's statistics.
class MatchBar : public platform::Component {
public:
    // The side that owns a played match card.
    using Team = MatchBarTeam;
    static constexpr char TUTORIAL_MATCH_SKIPPED_AT[] = "TUTORIAL_MATCH_SKIPPED_AT";

    // Builds the bar's layout under parent.
    static MatchBar* Build(platform::SceneObject* parent);

    // Template parts.
    platform::Text* textHomeTeam = nullptr;
    platform::Text* textAwayTeam = nullptr;
    platform::Text* textHomeScore = nullptr;
    platform::Text* textAwayScore = nullptr;
    PhotoShootRequester* homeShirt = nullptr;
    PhotoShootRequester* awayShirt = nullptr;
    platform::SceneObject* shirtHomeGB = nullptr;
    platform::SceneObject* shirtAwayGB = nullptr;
    platform::SceneObject* holderManagerHome = nullptr;
    platform::SceneObject* holderManagerAway = nullptr;
    platform::Text* textHomeTeamManager = nullptr;
    platform::Text* textAwayTeamManager = nullptr;
    platform::SceneObject* homeManagerIcon = nullptr;
    platform::SceneObject* awayManagerIcon = nullptr;
    platform::SceneObject* matchCardHolderHome = nullptr;
    platform::SceneObject* matchCardHolderAway = nullptr;
    MatchCard2D* matchCardHome = nullptr;
    MatchCard2D* matchCardAway = nullptr;
    platform::Text* labelMatchCardHome = nullptr;
    platform::Text* labelMatchCardAway = nullptr;
    MatchClock* clock = nullptr;
    platform::SceneObject* image_Whistle = nullptr;
    platform::SceneObject* image_Penalties = nullptr;
    platform::SceneObject* image_WaterBoy = nullptr;
    platform::Text* labelMatchType = nullptr;
    CustomButton* endButton = nullptr;
    CustomButton* speedBtn = nullptr;
    std::vector<platform::Image*> speedBtnArrows;
    platform::SceneObject* textPanel = nullptr;
    platform::Text* speedText = nullptr;
    platform::Text* matchText = nullptr;
    platform::FadeGroup* canvasGroupMatchText = nullptr;
    platform::Image* matchTextBackground = nullptr;
    platform::Image* matchTextBackgroundBorder = nullptr;
    platform::SceneObject* textArea = nullptr;
    platform::Image* matchBG = nullptr;

    // Whether the no-chance crowd sound of each minute threshold has played.
    bool min15NoChance = false;
    bool min30NoChance = false;
    bool min60NoChance = false;
    bool min75NoChance = false;
    bool min110NoChance = false;
    platform::Color colorFromHex;

    void SetMatchBar(MatchController* controller);
    void OnMatchAction(const MatchControllerData::MatchAction& action);
    void OnMatchTextClearAction();
    void OnSetMatchBarText(const std::string& text);
    void OnPauseMatch(std::int64_t clubId);
    void OnEndMatchAction(int minute);
    void OnMatchEnd();
    void EnableActiveMatchCard(Team team, const std::shared_ptr<MatchCard>& card);
    void DisableActiveMatchCard(Team team);
    void SkipBtnAction();
    void ColorBars(float r, float g, float b, float a);
    void SetSpeedBtnArrows(int setting);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetMatchTypeLabel(MatchControllerData::MatchRunningType runningType);
    void SetClock(int minute);
    void OnNewMinute(int minute);
    void SetScores();
    void SetSpeedBtn();
    void SpeedBtnClicked();
    // Bars in the club's first kit colour, text in its second; the border faces the club's side.
    void ColorBarsForClub(std::int64_t clubId);
    void CancelTextTweens();
    void PlayNoChanceAtmosphere(int minute);
    std::shared_ptr<MatchClub> ClubOf(std::int64_t clubId) const;
    void Unsubscribe();

    platform::Weak<MatchController> controller_;
    // Handles on the controller's events, removed while the controller lives.
    std::vector<std::pair<platform::Event<>*, platform::EventHandle>> plainHandles_;
    platform::EventHandle actionHandle_ = 0, endActionHandle_ = 0, pauseHandle_ = 0, textHandle_ = 0,
                          minuteHandle_ = 0;
    bool watchSpeedHint_ = false;
    int speedBtnState_ = -1; // -1 unknown, 0 ready, 1 change pending
};

} // namespace Quorvela
