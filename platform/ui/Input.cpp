/*
 * Queues input events and turns them into one steady view per frame of touches, mouse, keys,
 * scroll and text. The event methods only append to the queue; BeginFrame applies them, so it must
 * run before the getters show anything new. A finger or a key takes one event a frame, and the
 * mouse one press, release or leave; what is left over waits for the next frame, so a quick press
 * and release are both seen. From the settled state BeginFrame then rebuilds the touch list and
 * the pointer list, and the mouse can appear in both.
 */
#include "platform/ui/Input.h"

#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <deque>
#include <set>

namespace platform {
namespace {

// Which fields count depends on the type: finger for touches, key for keys, delta for scrolling
// and text for typing.
struct Queued {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        MouseLeave,
        Scroll,
        KeyDown,
        KeyUp,
        Text
    };
    Type type = Type::Text;
    Vec2 position{};
    Vec2 delta{};
    int finger = 0;
    Key key = Key::None;
    std::string text;
};

// The time of the last change is kept beside the touch, as its delta time is measured from there.
struct TouchState {
    Touch touch;
    double lastChange = 0;
};

// The held flag lasts across frames, while pressed and released are true for a single one. The
// pointer's delta is the position less frameStart.
struct MouseState {
    bool present = false;
    bool held = false;
    Vec2 position;
    Vec2 frameStart;
    bool pressed = false, released = false;
    double lastChange = 0;
};

// The queue, touches, mouse and held keys carry over between frames; the other fields are emptied
// and refilled by BeginFrame.
struct State {
    std::deque<Queued> queue;
    std::vector<TouchState> touches;
    MouseState mouse;
    std::set<Key> held, down, up;
    Vec2 scroll;
    std::string text;
    std::vector<Touch> frameTouches;
    std::vector<PointerFrame> pointers;
};

State& S() {
    return Singleton<State>([](State&) { Input::Reset(); });
}

Queued Make(Queued::Type type, Vec2 position = {}, int finger = 0) {
    Queued q;
    q.type = type;
    q.position = position;
    q.finger = finger;
    return q;
}

void Enqueue(Queued q) {
    UiSystem::EnsureInstalled();
    S().queue.push_back(std::move(q));
}

// The result points into the vector, so it holds only until a touch is added or erased.
TouchState* FindTouch(int finger) {
    for (auto& t : S().touches)
        if (t.touch.fingerId == finger)
            return &t;
    return nullptr;
}

bool IsFingerEvent(Queued::Type t) {
    return t == Queued::Type::TouchDown || t == Queued::Type::TouchMove || t == Queued::Type::TouchUp ||
           t == Queued::Type::TouchCancel;
}

bool IsMouseEvent(Queued::Type t) {
    return t == Queued::Type::MouseMove || t == Queued::Type::MouseDown || t == Queued::Type::MouseUp ||
           t == Queued::Type::MouseLeave;
}

// Applies one event to its finger's touch. A move, release or cancel for a finger that is not down
// is dropped.
void ApplyFinger(const Queued& q, double now) {
    auto& s = S();
    TouchState* t = FindTouch(q.finger);
    switch (q.type) {
    case Queued::Type::TouchDown:
        if (t) {
            // A second press of a finger that is down: take it as a move there.
            t->touch.deltaPosition = q.position - t->touch.position;
            t->touch.position = q.position;
            t->touch.phase = TouchPhase::Moved;
            t->touch.deltaTime = static_cast<float>(now - t->lastChange);
            t->lastChange = now;
            return;
        }
        s.touches.push_back({Touch{q.finger, q.position, {}, 0, TouchPhase::Began, 1}, now});
        return;
    case Queued::Type::TouchMove:
    case Queued::Type::TouchUp:
        if (!t)
            return;
        t->touch.deltaPosition = q.position - t->touch.position;
        t->touch.position = q.position;
        t->touch.deltaTime = static_cast<float>(now - t->lastChange);
        t->lastChange = now;
        if (q.type == Queued::Type::TouchUp)
            t->touch.phase = TouchPhase::Ended;
        else if (t->touch.phase != TouchPhase::Began)
            t->touch.phase = TouchPhase::Moved;
        return;
    // A cancel carries no position, so the touch stays where it last was.
    case Queued::Type::TouchCancel:
        if (t)
            t->touch.phase = TouchPhase::Canceled;
        return;
    default:
        return;
    }
}

} // namespace

void Input::BeginFrame() {
    auto& s = S();
    double now = Time::UnscaledTimeSinceStart();
    s.down.clear();
    s.up.clear();
    s.scroll = {};
    s.text.clear();
    // Finished touches stayed for one frame so that it could report them. They must go before new
    // events are applied, or a new press of the same finger would be taken for a move of the old
    // touch.
    std::erase_if(s.touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    // A finger that gets no event this frame is thereby reported as resting.
    for (auto& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
    }
    auto& m = s.mouse;
    // Taken before any event is applied, so the delta spans all the moves of this frame.
    m.frameStart = m.position;
    m.pressed = m.released = false;

    std::set<int> fingersDone;
    std::set<Key> keysDone;
    bool mouseDone = false;
    std::deque<Queued> later;
    for (auto& q : s.queue) {
        if (IsFingerEvent(q.type)) {
            // The finger stays in the set for the whole frame, so its later events all wait and
            // keep their order. After a tap, this frame shows the touch as begun and the next one
            // as ended.
            if (!fingersDone.insert(q.finger).second) {
                later.push_back(std::move(q));
                continue;
            }
            ApplyFinger(q, now);
        } else if (IsMouseEvent(q.type)) {
            // Moves ahead of a button change merge into the last position; whatever follows the
            // change waits, so a frame never holds both a press and a release.
            if (mouseDone) {
                later.push_back(std::move(q));
                continue;
            }
            switch (q.type) {
            case Queued::Type::MouseMove:
                m.position = q.position;
                m.present = true;
                break;
            case Queued::Type::MouseDown:
                m.position = q.position;
                m.present = true;
                // A press while the button is held only moves the mouse and leaves its turn open.
                if (!m.held) {
                    m.held = true;
                    m.pressed = true;
                    mouseDone = true;
                }
                break;
            case Queued::Type::MouseUp:
                m.position = q.position;
                if (m.held) {
                    m.held = false;
                    m.released = true;
                    mouseDone = true;
                }
                break;
            default: // leave
                // Leaving with the button down counts as a release at the last known position, so
                // the button does not stay held.
                if (m.held) {
                    m.held = false;
                    m.released = true;
                }
                m.present = false;
                mouseDone = true;
                break;
            }
        } else if (q.type == Queued::Type::KeyDown || q.type == Queued::Type::KeyUp) {
            if (!keysDone.insert(q.key).second) {
                later.push_back(std::move(q));
                continue;
            }
            if (q.type == Queued::Type::KeyDown) {
                // Repeated key-down events for a held key are no new press, and a key-up counts
                // only for a key that was held.
                if (s.held.insert(q.key).second)
                    s.down.insert(q.key);
            } else if (s.held.erase(q.key)) {
                s.up.insert(q.key);
            }
        } else if (q.type == Queued::Type::Scroll) {
            // Scrolling never waits: two events of 1 and 2 in one frame add up to 3. It also
            // places the mouse, even when mouse events are being put off.
            s.scroll = s.scroll + q.delta;
            m.position = q.position;
            m.present = true;
        } else {
            s.text += q.text;
        }
    }
    // Postponed events come first in the next frame, ahead of anything queued in between.
    s.queue = std::move(later);

    s.frameTouches.clear();
    s.pointers.clear();
    for (auto& t : s.touches) {
        s.frameTouches.push_back(t.touch);
        PointerFrame p;
        p.id = t.touch.fingerId;
        p.kind = PointerKind::Touch;
        p.position = t.touch.position;
        p.delta = t.touch.deltaPosition;
        p.pressed = t.touch.phase == TouchPhase::Began;
        // A cancelled touch counts as released too, so a reader that must not act on it has to
        // check the canceled flag.
        p.released = t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
        p.canceled = t.touch.phase == TouchPhase::Canceled;
        p.held = !p.released;
        s.pointers.push_back(p);
    }
    // The mouse as touch 0 while its button is down (and in the frame it comes up).
    if ((m.held || m.released) && !FindTouch(0)) {
        // Reached only when no real finger 0 is present, as both would carry the same id.
        Touch t;
        t.fingerId = 0;
        t.position = m.position;
        t.deltaPosition = m.position - m.frameStart;
        t.phase = m.pressed    ? TouchPhase::Began
                  : m.released ? TouchPhase::Ended
                               : (t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved);
        // Resting frames leave lastChange alone, so the time adds up: a press at 2.0 seconds and
        // the next move at 2.5 give a delta time of 0.5.
        if (m.pressed || m.released || t.phase == TouchPhase::Moved) {
            t.deltaTime = static_cast<float>(now - m.lastChange);
            m.lastChange = now;
        }
        // A press has no earlier change to measure from, but lastChange was still set above for
        // the move that follows.
        if (m.pressed)
            t.deltaTime = 0;
        s.frameTouches.push_back(t);
    }
    // A leave clears the present flag, so the released flag is what lets the mouse report its
    // release in that last frame.
    if (m.present || m.released) {
        PointerFrame p;
        p.id = -1;
        p.kind = PointerKind::Mouse;
        p.position = m.position;
        p.delta = m.position - m.frameStart;
        p.pressed = m.pressed;
        p.released = m.released;
        p.held = m.held;
        s.pointers.push_back(p);
    }
}

// Held keys, touches and the mouse button are forgotten without a release being reported, and
// waiting events are lost.
void Input::Reset() {
    auto& s = S();
    s.queue.clear();
    s.touches.clear();
    s.mouse = {};
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.scroll = {};
    s.text.clear();
    s.frameTouches.clear();
    s.pointers.clear();
}

int Input::TouchCount() {
    return static_cast<int>(S().frameTouches.size());
}

// An index out of range gives a default touch.
Touch Input::GetTouch(int index) {
    auto& t = S().frameTouches;
    if (index < 0 || static_cast<std::size_t>(index) >= t.size())
        return {};
    return t[static_cast<std::size_t>(index)];
}

// The reference shows the live list, which the next BeginFrame or Reset changes; copy it to keep a
// frame's touches.
const std::vector<Touch>& Input::Touches() {
    return S().frameTouches;
}
bool Input::GetKey(Key key) {
    return S().held.count(key) > 0;
}
bool Input::GetKeyDown(Key key) {
    return S().down.count(key) > 0;
}
bool Input::GetKeyUp(Key key) {
    return S().up.count(key) > 0;
}
Vec2 Input::MousePosition() {
    return S().mouse.position;
}
bool Input::MouseButtonHeld() {
    return S().mouse.held;
}
Vec2 Input::MouseScrollDelta() {
    return S().scroll;
}
const std::string& Input::InputString() {
    return S().text;
}
const std::vector<PointerFrame>& Input::Pointers() {
    return S().pointers;
}
// Can still be true right after BeginFrame, when events were put off to the next frame.
bool Input::HasQueuedInput() {
    return !S().queue.empty();
}

void Input::TouchDown(Vec2 position, int finger) {
    Enqueue(Make(Queued::Type::TouchDown, position, finger));
}
void Input::TouchMove(Vec2 position, int finger) {
    Enqueue(Make(Queued::Type::TouchMove, position, finger));
}
void Input::TouchUp(Vec2 position, int finger) {
    Enqueue(Make(Queued::Type::TouchUp, position, finger));
}
void Input::TouchCancel(int finger) {
    Enqueue(Make(Queued::Type::TouchCancel, {}, finger));
}
void Input::Tap(Vec2 position, int finger) {
    TouchDown(position, finger);
    TouchUp(position, finger);
}
void Input::MouseMove(Vec2 position) {
    Enqueue(Make(Queued::Type::MouseMove, position));
}
void Input::MouseDown(Vec2 position) {
    Enqueue(Make(Queued::Type::MouseDown, position));
}
void Input::MouseUp(Vec2 position) {
    Enqueue(Make(Queued::Type::MouseUp, position));
}
void Input::MouseLeave() {
    Enqueue(Make(Queued::Type::MouseLeave));
}
void Input::Scroll(Vec2 position, Vec2 delta) {
    auto q = Make(Queued::Type::Scroll, position);
    q.delta = delta;
    Enqueue(std::move(q));
}
void Input::KeyDown(Key key) {
    auto q = Make(Queued::Type::KeyDown);
    q.key = key;
    Enqueue(std::move(q));
}
void Input::KeyUp(Key key) {
    auto q = Make(Queued::Type::KeyUp);
    q.key = key;
    Enqueue(std::move(q));
}
// Both events name the same key, so for a key not yet held GetKeyDown answers in one frame and
// GetKeyUp in a later one.
void Input::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}
void Input::TypeText(std::string text) {
    if (text.empty())
        return;
    auto q = Make(Queued::Type::Text);
    q.text = std::move(text);
    Enqueue(std::move(q));
}

} // namespace platform
