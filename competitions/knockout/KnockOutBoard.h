#pragma once
#include "competitions/knockout/KnockOutScroller.h"

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

#include <string>
#include <vector>

namespace platform {

class Text;
} // namespace platform

namespace Quorvela {

class ScrollRectExtended;

// The layout of one bracket: a frame three columns wide holding the header row and the board, each
// column a list on its own scroll view with its fade group. The caller adds each column's controller.
struct KnockOutBoard {
    KnockOutScroller* scroller = nullptr;
    platform::SceneObject* root = nullptr;
    std::vector<platform::SceneObject*> columns;
    std::vector<platform::Text*> headers;

    template <class Scroller = KnockOutScroller>
    static KnockOutBoard Make(platform::SceneObject* parent, const std::string& name, int columnCount,
                              platform::Vec2 cellSize, float height) {
        return Build(
            parent, name, columnCount, cellSize, height,
            [](platform::SceneObject* root) -> KnockOutScroller* { return root->AddComponent<Scroller>(); });
    }

private:
    static KnockOutBoard Build(platform::SceneObject* parent, const std::string& name, int columnCount,
                               platform::Vec2 cellSize, float height,
                               KnockOutScroller* (*addScroller)(platform::SceneObject*));
};

} // namespace Quorvela
