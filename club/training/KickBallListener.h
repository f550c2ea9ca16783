#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Quorvela {

// Sits on the dribble runner's model and turns the "KickLeft" and "KickRight" events of its run clip
// into the ball's touches.
class KickBallListener : public platform::Component {
public:
    void KickLeft();
    void KickRight();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ScopedSubscription events_;
};

} // namespace Quorvela
