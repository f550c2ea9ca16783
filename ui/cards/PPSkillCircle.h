#pragma once
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/cards/SkillCircle_Poolable.h"
#include "ui/widgets/PoolablePrefabPlacer.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The placer of a skill circle. The slot's size preset scales the circle (FREE keeps the layout's
// scale). Setup returns the circle's scene object, or null when none could be made.
class PPSkillCircle : public PoolablePrefabPlacer {
public:
    SkillCircleSizePreset sizePreset = SkillCircleSizePreset::NORMAL;

    PoolablePrefabType GetPrefabType() const override { return PoolablePrefabType::SKILL_CIRCLE; }
    SkillCircle_Poolable* PlacedPrefab() const { return placed_.Get(); }

    platform::SceneObject* Setup(SkillCircleType type, int value, bool showAsLarge);
    platform::SceneObject* Setup(SkillCircleType type, int value, bool showAsLarge, bool animateFill);

private:
    platform::Weak<SkillCircle_Poolable> placed_;
};

} // namespace Quorvela
