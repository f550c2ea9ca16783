#pragma once
#include "platform/engine/Event.h"

namespace Quorvela {

// An item of a highlight group (HighlighterBehaviour): it raises its tap action when tapped, and the
// group decides whether that highlights it or runs its own action.
class IHighlighter {
public:
    virtual ~IHighlighter() = default;
    // The item's tap action, read and written by the group.
    virtual platform::Event<>& InteractAction() = 0;
    virtual bool CanBeHighlighted() = 0;
    virtual void Highlight() = 0;
    virtual void UnHighlight() = 0;
    // The item's own action.
    virtual void EntityBehaviour() = 0;
};

} // namespace Quorvela
