#pragma once
#include "platform/engine/Component.h"

#include <functional>

namespace Quorvela {

// The slide input of the page manager: jumps between the current page's slides and publishes each
// change. While blockSlideMovement is set, no slide change is made.
class SlideSwipeInput : public platform::Component {
public:
    static constexpr float JUMP_SECONDS = 0.5f;

    bool blockSlideMovement = false;

    // Nothing happens (and onFinish is not called) while blocked or for an index outside the page.
    void GoToSlide(int index, bool animate, std::function<void()> onFinish = {});
    // Publishes the slide now current in the page manager's record.
    void UpdateSlideUIData();
};

} // namespace Quorvela
