#pragma once
#include "platform/engine/Component.h"

namespace platform {

// Fades, disables or lets input through a whole subtree: the alpha multiplies into everything drawn
// below; with interactable off, controls below do not act; with blocks-input off, graphics below are not
// hit (pointers reach what lies behind them). A group that ignores parent groups starts afresh.
class FadeGroup : public Component {
public:
    FadeGroup() = default;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether the groups above and at an object let its controls act.
    static bool AllowsInteraction(const class SceneObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksInput_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace platform
