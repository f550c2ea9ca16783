#pragma once
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame. Positions are screen pixels from the bottom-left corner;
// deltaTime is the time since the touch last changed.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Keys the program reads. Escape is the device's back button.
enum class Key {
    None,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
};

enum class PointerKind { Touch, Mouse };

// A pointer as the interface's event routing sees it in one frame.
struct PointerFrame {
    int id = 0; // the finger id of a touch; the mouse is -1
    PointerKind kind = PointerKind::Touch;
    Vec2 position;
    Vec2 delta;
    bool pressed = false;  // went down this frame
    bool released = false; // went up (or was cancelled) this frame
    bool held = false;     // down now
    bool canceled = false;
};

// Touches, mouse, keys and typed text, frame by frame. Everything comes in through the injection calls
// (the window feeds them, tests and scripts call them directly); what was injected is taken in at the
// start of the next frame. Per frame each finger takes one event, the mouse one press or release (moves
// before it merge) and each key one change, so a scripted gesture unfolds over frames as a real one
// does. While the mouse button is down the mouse also shows as touch 0, so touch-driven code works with
// a mouse.
class Input {
public:
    static int TouchCount();
    // A touch of this frame by index; a default touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchOrMousePressed() { return TouchCount() > 0; }

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // The back button (Escape) went down this frame.
    static bool BackButtonPressed() { return GetKeyDown(Key::Escape); }

    static Vec2 MousePosition();
    static bool MouseButtonHeld();
    static Vec2 MouseScrollDelta();
    // Text typed this frame (UTF-8).
    static const std::string& InputString();
    static const std::vector<PointerFrame>& Pointers();

    static void TouchDown(Vec2 position, int finger = 0);
    static void TouchMove(Vec2 position, int finger = 0);
    static void TouchUp(Vec2 position, int finger = 0);
    static void TouchCancel(int finger = 0);
    // A press and a release at one place: two frames.
    static void Tap(Vec2 position, int finger = 0);
    static void MouseMove(Vec2 position);
    static void MouseDown(Vec2 position);
    static void MouseUp(Vec2 position);
    // The mouse left the window: it is over nothing any more.
    static void MouseLeave();
    static void Scroll(Vec2 position, Vec2 delta);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    // A key down and up again: two frames.
    static void PressKey(Key key);
    static void TypeText(std::string text);
    static bool HasQueuedInput();

    // Frame-loop use: takes in this frame's share of the queued input.
    static void BeginFrame();
    // Forgets every touch, key and queued event.
    static void Reset();
};

} // namespace platform
