#pragma once
#include "platform/engine/Math.h"

namespace Quorvela {

// What a caller tells the 3D match card: how it opens and where it flies in from and back to.
struct MatchCardAdditionalData {
    bool AutoSwipe = false;
    bool ShowUpgradeEffect = false;
    bool ActivateMatchEffectOnOpen = false;
    platform::Vec3 StartPosition;
    platform::Vec3 StartScale;
};

} // namespace Quorvela
