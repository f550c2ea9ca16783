#pragma once
#include "model/SkillCircleType.h"
#include "ui/widgets/PoolablePrefab.h"

namespace Quorvela {

class SkillCircleLogic;

// The pooled skill circle, placed by PPSkillCircle.
class SkillCircle_Poolable : public PoolablePrefab {
public:
    SkillCircleLogic* skillCircleLogic = nullptr;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::SKILL_CIRCLE; }
    // Tweens cancelled, back at anchored position (0, 0), hidden.
    void OnReset() override;

    void Setup(SkillCircleType type, int value, bool showAsLarge, bool animateFill);

protected:
    void OnDisable() override;
};

} // namespace Quorvela
