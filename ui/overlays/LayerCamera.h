#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// The camera of one drawing layer: a depth (higher draws later, on top) and an enabled flag. The canvas
// it draws sits on the same object or is handed to it by the scene.
class LayerCamera : public platform::Component {
public:
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

private:
    int depth_ = 0;
};

} // namespace Quorvela
