#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/scene3d/AnimationCurve.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class ClubLogoConfig;
class MatchController;
class MatchField;
class PPLeagueLevelBadge;
class PPReputationIcon;
class PPSkillCircle;

// The intro overlay of the match page while a match is prepared and its intro clips play: the two club
// logos fly in, the managers' names, reputation icons and league badges appear, a versus sign grows
// between the logos and the match type shows in a header. With intro clips a longer flow follows: the
// logos go to the lower corners and manager and tactics panels slide in and out. At the end the logos
// rest at their layout positions at three quarters' size. The logos are called shirts in a few names.
class MatchPreAnimation : public platform::Component {
public:
    static constexpr float DELAY_BEFORE_ENTERING = 1.0f;
    static constexpr float LOGO_SCALE_SMALL = 1.2f;
    static constexpr float LOGO_SCALE_LARGE = 4.0f;
    static constexpr char PREFAB[] = "Prefabs/MatchPreAnimation";

    // Template parts.
    const ClubLogoConfig* logoConfig = nullptr;
    platform::SceneObject* versus = nullptr;
    platform::AnimationCurve shirtAnimationCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
    platform::FadeGroup* labelCanvasGroup = nullptr;
    platform::SceneObject* matchTypeHolder = nullptr;
    platform::Text* homeManagerLabel = nullptr;
    platform::Text* awayManagerLabel = nullptr;
    platform::Text* matchTypeLabel = nullptr;
    platform::SceneObject* blueTintHolder = nullptr;
    PPLeagueLevelBadge* homeLevelObj = nullptr;
    PPLeagueLevelBadge* awayLevelObj = nullptr;
    platform::Vec3 leagueLevelSize{0.35f, 0.35f, 0.35f};
    PPReputationIcon* homeReputationIcon = nullptr;
    PPReputationIcon* awayReputationIcon = nullptr;
    PPReputationIcon* homeReputationIconUnderLogo = nullptr;
    PPReputationIcon* awayReputationIconUnderLogo = nullptr;
    platform::SceneObject* logoHome = nullptr;
    platform::SceneObject* logoAway = nullptr;
    platform::Image* imageLogoHome = nullptr;
    platform::Image* imageLogoAway = nullptr;
    platform::Vec3 logoToPositionHome{};
    platform::Vec3 logoToPositionAway{};
    platform::FadeGroup* canvasGroupPrepareMatch = nullptr;
    platform::Text* labelPrepareMatch = nullptr;
    platform::Text* labelPrepareMatchDots = nullptr;
    platform::SceneObject* objTacticsHome = nullptr;
    platform::SceneObject* objTacticsAway = nullptr;
    std::array<PPSkillCircle*, 4> skillCirclesHome{};
    std::array<PPSkillCircle*, 4> skillCirclesAway{};
    platform::SceneObject* fieldHolderHome = nullptr;
    platform::SceneObject* fieldHolderAway = nullptr;
    std::function<MatchField*(platform::SceneObject*)> matchfieldPrefab;
    platform::SceneObject* objManagerInfoHome = nullptr;
    platform::SceneObject* objManagerInfoAway = nullptr;
    platform::Text* labelClubNameHome = nullptr;
    platform::Text* labelClubNameAway = nullptr;
    platform::Text* labelClubRankHome = nullptr;
    platform::Text* labelClubRankAway = nullptr;

    // State.
    MatchController* _matchController = nullptr;
    platform::TweenId playSoundTweenID = 0;
    bool MATCH_INTRO_MODE = false;
    std::shared_ptr<Club> homeClubInfo;
    std::shared_ptr<Club> awayClubInfo;

    // The overlay with all its parts, inactive, under the parent.
    static MatchPreAnimation* Build(platform::SceneObject* parent);

    void Setup(const std::shared_ptr<Club>& homeTeam, const std::shared_ptr<Club>& awayTeam,
               MatchController* controller, bool matchIntroClipPresent);
    void PreparingMatchText(bool toggle);
    void StartIntroAnimationFlow();
    // Ends the intro; outside intro mode OnComplete runs when the logos are back and sliding unblocks.
    void EndAnimation(std::function<void()> OnComplete = {});
    void EndAnimationWithDelay(float delay, std::function<void()> OnComplete = {});
    void SetLogosInstantly(const std::shared_ptr<Club>& homeTeam, const std::shared_ptr<Club>& awayTeam);
    void ShowShirtsInFinalPositionWithoutAnimation(const std::shared_ptr<Club>& homeTeam,
                                                   const std::shared_ptr<Club>& awayTeam);
    bool IntroMode() const { return MATCH_INTRO_MODE; }
    // The two formation pitches of the intro-clip flow; empty before it.
    const std::vector<MatchField*>& Fields() const { return fields_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupTactics();
    void AnimateVersusScale(float toScale);
    void AnimateLogosPosition(int distance, bool introMode);
    void PlaySound();
    platform::Task AnimateDots(float interval);
    void SetLogoSprites(const Club* home, const Club* away);
    void HideBadges();
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<MatchPreAnimation>()); }

    std::vector<MatchField*> fields_;
    platform::TaskHandle dots_{};
};

// Swings a shirt of the intro about the vertical axis, back and forth without end.
class MatchPreAnimation_ShirtRotate : public platform::Component {
public:
    bool rightShirt = false;
    void RotateToCenter();

protected:
    void Start() override;
};

} // namespace Quorvela
