#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// Turns its object slowly about its own vertical axis.
class GlobeSpin : public platform::Component {
public:
    // Degrees a second.
    float spinRatio = 1;

protected:
    void Update() override;
};

} // namespace Quorvela
