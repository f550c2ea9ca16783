#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// A shirt of the next-match scene turning to and fro about its upright axis, endlessly.
class RotateShirt : public platform::Component {
public:
    // The right-hand shirt turns to 200 degrees, the other to 160.
    bool rightShirt = false;

protected:
    void Start() override;
};

} // namespace Quorvela
