#pragma once
#include "platform/engine/Math.h"

namespace platform {
class SceneObject;
}

namespace Quorvela {

class DNAFilter;

// The layout of the DNA filter panel, shared by the modals that hold one: the main view (headings, the
// seven choice buttons, Reset and, when asked, Okay) and its four menus, hidden until opened.
struct DNAFilterLayout {
    static constexpr platform::Vec2 SIZE{820, 560};

    static DNAFilter* Build(platform::SceneObject* parent, platform::Vec2 position, bool withOkay);
};

} // namespace Quorvela
