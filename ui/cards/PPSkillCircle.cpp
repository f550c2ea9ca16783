/*
 * Places a skill circle in its slot, sizes it by the slot's preset, fills it with a value and
 * activates it last.
 */
#include "ui/cards/PPSkillCircle.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

platform::SceneObject* PPSkillCircle::Setup(SkillCircleType type, int value, bool showAsLarge) {
    return Setup(type, value, showAsLarge, false);
}

platform::SceneObject* PPSkillCircle::Setup(SkillCircleType type, int value, bool showAsLarge,
                                            bool animateFill) {
    // Read before PrepareWidget can fill placed_. The preset multiplies the current scale, so it
    // may run just once per circle: at a factor of 0.5 a second pass would give 0.25.
    bool fresh = !placed_.Alive();
    auto* circle = PrepareWidget(placed_);
    if (!circle)
        return nullptr;
    if (fresh && sizePreset != SkillCircleSizePreset::FREE) {
        float factor = SkillCircleDefinitions::GetPresetSize(sizePreset);
        auto scale = circle->GetTransform().LocalScale();
        circle->GetTransform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
    }
    circle->Setup(type, value, showAsLarge, animateFill);
    circle->Activate();
    return &circle->GetSceneObject();
}

} // namespace Quorvela
