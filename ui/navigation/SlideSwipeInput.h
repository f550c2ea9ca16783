#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/ui/Input.h"

#include <functional>

namespace platform {
class SceneObject;
}

namespace Quorvela {

struct PageInfo;

// Turns horizontal drags of the first finger into movement between the current page's slides: the slide
// container follows the finger, a flick or a long drag picks the neighbouring slide, and on release the
// container springs there and the new slide is published. Also hands the back key on and jumps to a
// slide on request. Works on the page manager's current page record. One per run: the first instance
// registers itself and is kept across scene loads; a later one removes itself.
class SlideSwipeInput : public platform::Component {
public:
    static constexpr float FLICK_TIME = 0.2f;
    static constexpr float SWIPE_TIME = 0.5f;
    static constexpr float LERP_SPEED = 5;
    static constexpr float SCROLL_SENSITIVITY = 30;
    static constexpr float SCROLL_DIRECTION_ASSIGNMENT_WEIGHT = 2;
    static constexpr float FLICK_SENSITIVITY_MULTIPLIER = 0.1f;
    static constexpr float SWIPE_LOCKING_SENSITIVITY_MULTIPLIER = 0.02f;
    // Read by the carousel swipe widget.
    static constexpr float CUSTOM_SWIPE_CANCEL_TIMER = 0.5f;
    static constexpr float CUSTOM_SWIPE_DISTANCE_MULTIPLIER = 0.05f;

    static float SwipeTime() { return SWIPE_TIME; }
    static float ScrollSensitivity() { return SCROLL_SENSITIVITY; }

    static SlideSwipeInput* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }

    // Measures taken when the input starts.
    float slideWidth = 0;              // interface units
    float canvasScale = 1;             // scale factor of the main canvas
    float flickSensitivity = 0;        // screen pixels
    float swipeLockingSensitivity = 0; // screen pixels

    // Swipe state.
    bool blockSlideMovement = false;
    bool swipeRegistered = false; // a drag has started and page input is off
    bool scrollDirectionAssigned = false;
    bool sliderAnimating = false; // the container springs to a slide
    int previousSlideIndex = 0;
    float slideContainerMaxValueX = 0;
    float slideContainerIncrement = 0;
    float endSliderPosition = 0;

    // The current touch, in real seconds since start-up and screen pixels.
    double startTouchTime = 0;
    platform::Vec2 startTouchPosition;
    double endTouchTime = 0;
    platform::Vec2 endTouchPosition;
    platform::Vec2 touchDelta; // movement of this frame
    bool mouseBegan = false;

    bool IsScrollingHorizontally() const { return isScrollingHorizontally_; }

    // Nothing happens (and onFinish is not called) while blocked or for an index outside the page.
    void GoToSlide(int index, bool animate);
    void GoToSlide(int index, bool animate, std::function<void()> onFinish);

    bool GetBlockSliding() const { return blockSlideMovement; }
    void BlockSliding() { blockSlideMovement = true; }
    void UnblockSliding() { blockSlideMovement = false; }
    void SetBlockSliding(bool block) { blockSlideMovement = block; }

    static bool BackButtonIsPressed() { return platform::Input::BackButtonPressed(); }
    static bool TouchOrMousePressed() { return platform::Input::TouchOrMousePressed(); }

    // The per-frame steps, public so that input relays can drive them with a touch of their own.
    // Swiping is off on a one-slide page, while blocked, and while a modal, the staff or error overlay
    // or a 3D card is open.
    bool SlidingAllowed() const;
    // One swipe step with the first touch of this frame (or none).
    void SlidingController();
    void SlidingController(const platform::Touch* touch);
    void EnqueueTouchDelta(const platform::Touch& touch);
    void RegisterStartTouch(const platform::Touch& touch);
    static bool TouchOrMouseMoved(const platform::Touch& touch);
    static bool TouchOrMouseEnded(const platform::Touch& touch);
    void RegisterEndTouchTime(const platform::Touch& touch);
    // Marks a drag as started or over; page input is off while one is.
    void SetSwipeInProgress(bool inProgress);
    // Takes the newly published page record: the direction of a drag is found afresh.
    void UpdatePageInfo();
    // Publishes the slide now current in the page manager's record.
    void UpdateSlideUIData();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PageInfo* CurrentInfo() const;
    platform::SceneObject* Container() const;
    void MoveWithTouch(const platform::Touch& touch);
    void EndTouch(const platform::Touch& touch);
    void SpringToSlide();
    void CancelDrag();
    void Subscribe();
    void Unsubscribe();

    bool isScrollingHorizontally_ = false;
    platform::ScopedSubscription pageDataSubscription_;
};

// The name the rest of the interface knows the swipe input by.
using InputManager = SlideSwipeInput;

} // namespace Quorvela
