#pragma once
#include <memory>

namespace Quorvela {

class Player;

// One row of the training report: a player after the last training with its gains.
struct TrainingReportCellData {
    std::shared_ptr<Player> player;
    // Skill sums after the training: attack, midfield and defence of outfield players, goalkeeping of
    // keepers.
    int attackSkill = 0, midSkill = 0, defenseSkill = 0, keeperSkill = 0;
    bool isAKeeper = false;
    int attackSkillGain = 0, midSkillGain = 0, defenseSkillGain = 0, keeperSkillGain = 0;
    // AI after minus AI before; 0 without a "before".
    float aiGain = 0;
    bool isInfoCell = false;
};

} // namespace Quorvela
