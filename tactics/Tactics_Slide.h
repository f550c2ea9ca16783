#pragma once
#include "model/MatchPlayer.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class EffectTutorialArrow;
class TacticsField;

// The tactics page's slide that hosts the pitch: the squad of the page, the formation and line-up as
// they stand after each change of the pitch, the team-strength feedback and the pitch's placing looks.
class Tactics_Slide : public Slide {
public:
    using FieldPositions = MatchPlayer::FieldPositions;

    std::vector<std::shared_ptr<MatchPlayer>> _playersList;
    // Positions of the starters, ascending.
    std::vector<FieldPositions> currentFormation;
    // Ids of every player on the pitch by ascending position: starters, then SUB1 to SUB5.
    std::vector<std::int64_t> currentPLayerLineUp;
    platform::Weak<EffectTutorialArrow> effect;
    // Layout.
    platform::SceneObject* sidebar = nullptr;
    TacticsField* tacticsField = nullptr;
    platform::SceneObject* autosetImg = nullptr;

    void AutosetImgAnimationIn();
    void AutosetImgAnimationOut();
    // Shows the slots a picked player may go to, with the centre spacing for placing.
    void ShowPositions(bool alreadyOnfield);
    // The resting look once a placement ends.
    void HidePositions();
    void TutorialChangeDone();
    // The pitch's field-change handler: formation, line-up and the strength rise.
    void OnFieldChanged();

    // Each starter's sum of the group of his position (TacticsPlayerBox::GroupSkill), added up.
    static int LineUpStrength(const std::vector<std::shared_ptr<MatchPlayer>>& players);

private:
    // The strength after the last change; none before the first one after loading.
    std::optional<int> lastStrength_;
};

} // namespace Quorvela
