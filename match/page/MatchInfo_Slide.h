#pragma once
#include "model/MatchPlayer.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchController;
class PPLeagueLevelBadge;

// The information slide of the match page: the match id, competition and stadium, both clubs' league
// badges and, per club, attacking style, mentality, focus side and team strength, following tactics
// changes during the match.
class MatchInfo_Slide : public Slide {
public:
    static MatchInfo_Slide* Build(platform::SceneObject* parent);

    platform::SceneObject* holderContent = nullptr;
    platform::Text* header = nullptr;
    platform::Text* matchId = nullptr;
    platform::Text* labelHeaderLeagueLevel = nullptr;
    platform::Text *textH_Style = nullptr, *textH_Mentality = nullptr, *textH_FocusSide = nullptr,
                   *textH_TeamStrength = nullptr;
    platform::Text *textA_Style = nullptr, *textA_Mentality = nullptr, *textA_FocusSide = nullptr,
                   *textA_TeamStrength = nullptr;
    PPLeagueLevelBadge* homeLeagueBG = nullptr;
    PPLeagueLevelBadge* awayLeagueBG = nullptr;

    std::string GetSlideName() override;
    void OnData(MatchController* controller);
    void UpdateMatchTacticsText();
    void OnEndMatchAction(int minute);
    void OnEndMatch();
    void MatchEndMovement();
    // The line-up's strength: one skill sum per player on the pitch, by the line of its match position.
    static float GetSquadStrength(const std::vector<std::shared_ptr<MatchPlayer>>& lineup);

protected:
    // Before the page's controller goes: the subscriptions are let go while its events exist.
    void OnDestroy() override;

private:
    platform::Weak<MatchController> _matchController;
    std::vector<platform::ScopedSubscription> subscriptions_;
};

} // namespace Quorvela
