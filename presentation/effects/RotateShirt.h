#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// A shirt turning to and fro about its upright axis, endlessly: the two clubs' shirts over the countdown
// of a final that starts later.
class RotateShirt : public platform::Component {
public:
    // The right-hand shirt turns to 200 degrees, the other to 160.
    bool rightShirt = false;

protected:
    void Start() override;
};

} // namespace Quorvela
