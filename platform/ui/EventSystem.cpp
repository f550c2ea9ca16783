/*
 * Turns each frame's pointer input into handler calls on scene objects. For every pointer, Process
 * raycasts through the DrawList, then runs hover, press, drag and release in that order, with the
 * pointer's progress kept in a PointerState between frames. Those states, the selected object and
 * a reusable draw list live in one shared State. Objects are remembered through weak references,
 * so one that has died reads as null and is skipped.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr float kDragThresholdInches = 0.03f;
constexpr double kDoubleClickSeconds = 0.3; // presses of one pointer closer than this count up

struct PointerState {
    Vec2 position;
    Vec2 pressPosition;
    // press is the object that took the press, rawPress the one actually hit, and drag the nearest
    // one that handles drags. lastPress outlives the release, so that the next press can be
    // matched with it.
    Weak<SceneObject> press, rawPress, drag, lastPress;
    std::vector<Weak<SceneObject>> hovered; // hit object and its parents, deepest first
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    // The time of the latest press, not of a click.
    double clickTime = -1;
    int clickCount = 0;
};

struct State {
    // Handlers run while a reference to one entry is held; a map keeps that reference valid when
    // other entries are added.
    std::map<int, PointerState> pointers;
    Weak<SceneObject> selected;
    bool changingSelection = false;
    std::vector<DrawItem> items;
};

State& S() {
    return Singleton<State>([](State&) { EventSystem::Reset(); });
}

Weak<SceneObject> WeakOf(SceneObject* o) {
    return o ? o->WeakThis() : Weak<SceneObject>();
}

// Takes a snapshot of the state. What a handler writes into the event is lost, except for
// useDragThreshold, which Press reads back.
PointerEventData MakeEvent(int id, const PointerState& st, Vec2 delta, SceneObject* hit) {
    PointerEventData e;
    e.pointerId = id;
    e.position = st.position;
    e.delta = delta;
    e.pressPosition = st.pressPosition;
    e.clickTime = st.clickTime;
    e.clickCount = st.clickCount;
    e.dragging = st.dragging;
    e.eligibleForClick = st.eligibleForClick;
    e.useDragThreshold = st.useDragThreshold;
    e.hit = hit;
    e.pointerEnter = st.hovered.empty() ? nullptr : st.hovered.front().Get();
    e.pointerPress = st.press.Get();
    e.rawPointerPress = st.rawPress.Get();
    e.pointerDrag = st.drag.Get();
    return e;
}

void UpdateHover(int id, PointerState& st, SceneObject* target, Vec2 delta, SceneObject* hit) {
    std::vector<SceneObject*> now;
    for (SceneObject* o = target; o; o = o->Parent())
        now.push_back(o);
    std::vector<SceneObject*> before;
    for (auto& w : st.hovered)
        if (auto* o = w.Get())
            before.push_back(o);
    if (now == before)
        return;
    auto contains = [](const std::vector<SceneObject*>& v, SceneObject* o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    st.hovered.clear();
    for (auto* o : now)
        st.hovered.push_back(o->WeakThis());
    // Objects in both chains get no event: moving from one button to its neighbour in a panel
    // exits the first and enters the second, while the panel hears nothing.
    for (auto* o : before) {
        if (contains(now, o))
            continue;
        auto e = MakeEvent(id, st, delta, hit);
        EventSystem::Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    }
    for (auto* o : now) {
        if (contains(before, o))
            continue;
        auto e = MakeEvent(id, st, delta, hit);
        EventSystem::Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
}

void Press(int id, PointerState& st, SceneObject* hit) {
    st.pressPosition = st.position;
    st.eligibleForClick = true;
    st.dragging = false;
    // A press where nothing can be selected yields null here and so drops the current selection.
    SceneObject* selectable = EventSystem::GetEventHandler<SelectHandler>(hit);
    if (selectable != EventSystem::Selected())
        EventSystem::SetSelected(selectable);

    // Made before the click count and time are updated, so OnPointerDown sees those of the press
    // before.
    auto e = MakeEvent(id, st, {}, hit);
    SceneObject* pressed = EventSystem::ExecuteHierarchy<PointerDownHandler>(
        hit, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles clicks but not presses must still become the pressed one, or Release
    // would never click it.
    if (!pressed)
        pressed = EventSystem::GetEventHandler<PointerClickHandler>(hit);
    double now = Time::UnscaledTimeSinceStart();
    // Each press is measured from the one before: presses on one object at 1.0, 1.2 and 1.4
    // seconds count 1, 2 and 3.
    if (pressed && pressed == st.lastPress.Get() && now - st.clickTime < kDoubleClickSeconds)
        ++st.clickCount;
    else
        st.clickCount = 1;
    st.clickTime = now;
    st.press = WeakOf(pressed);
    st.lastPress = WeakOf(pressed);
    st.rawPress = WeakOf(hit);
    SceneObject* drag = EventSystem::GetEventHandler<DragHandler>(hit);
    st.drag = WeakOf(drag);
    // Set back before the event is made, because the event copies it and an earlier drag may have
    // turned it off.
    st.useDragThreshold = true;
    if (drag) {
        auto d = MakeEvent(id, st, {}, hit);
        EventSystem::Execute<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        st.useDragThreshold = d.useDragThreshold; // a slider follows the pointer at once
    }
}

void Drag(int id, PointerState& st, Vec2 delta, SceneObject* hit) {
    SceneObject* drag = st.drag.Get();
    if (!drag || (delta.x == 0 && delta.y == 0))
        return;
    if (!st.dragging) {
        float threshold = st.useDragThreshold ? EventSystem::DragThreshold() : 0;
        Vec2 moved = st.position - st.pressPosition;
        // Squared lengths spare a root. With a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag; a threshold of 0 starts it on the first movement.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold)
            return;
        st.dragging = true;
        auto e = MakeEvent(id, st, delta, hit);
        EventSystem::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    // A drag taken by another object than the pressed one ends the press: no click follows.
    SceneObject* press = st.press.Get();
    if (press && press != drag) {
        auto e = MakeEvent(id, st, delta, hit);
        EventSystem::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        st.eligibleForClick = false;
        // For a button in a scrolling list, the button has had its OnPointerUp by now; with the
        // press forgotten, Release will not send a second one.
        st.press.Reset();
        st.rawPress.Reset();
    }
    auto e = MakeEvent(id, st, delta, hit);
    EventSystem::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
}

void Release(int id, PointerState& st, Vec2 delta, SceneObject* hit, bool canceled) {
    SceneObject* press = st.press.Get();
    // Cleared before any event is made, so OnPointerUp can already tell that no click follows.
    if (canceled)
        st.eligibleForClick = false;
    if (press) {
        auto e = MakeEvent(id, st, delta, hit);
        EventSystem::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        // The click needs the release to resolve to the pressed object: let go over another button
        // and only OnPointerUp is sent. Eligibility is read after that handler, which may have
        // withdrawn it through CancelDrags.
        SceneObject* clickHandler = EventSystem::GetEventHandler<PointerClickHandler>(hit);
        if (st.eligibleForClick && press == clickHandler) {
            auto c = MakeEvent(id, st, delta, hit);
            EventSystem::Execute<PointerClickHandler>(press,
                                                      [&](PointerClickHandler& h) { h.OnPointerClick(c); });
        }
    }
    SceneObject* drag = st.drag.Get();
    if (drag && st.dragging) {
        auto e = MakeEvent(id, st, delta, hit);
        EventSystem::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    }
    st.press.Reset();
    st.rawPress.Reset();
    st.drag.Reset();
    st.dragging = false;
    st.eligibleForClick = false;
}

} // namespace

float EventSystem::DragThreshold() {
    float dpi = DeviceInfo::ScreenDpi();
    if (!(dpi > 0))
        return 10;
    // At 400 dpi the threshold is 12 pixels; at 60 dpi the product is 1.8 and the floor of 2
    // applies.
    return std::max(2.0f, dpi * kDragThresholdInches);
}

SceneObject* EventSystem::Raycast(Vec2 screen) {
    auto& items = S().items;
    DrawList::Collect(items);
    return DrawList::Raycast(items, screen);
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<DrawItem> items;
    DrawList::Collect(items);
    return DrawList::RaycastAll(items, screen);
}

SceneObject* EventSystem::RaycastTagged(Vec2 screen, std::initializer_list<std::string_view> tags) {
    // The nearest tagged ancestor of the topmost hit wins; a hit without one lets the search go on
    // to what lies beneath.
    for (SceneObject* hit : RaycastAll(screen))
        for (SceneObject* object = hit; object; object = object->Parent())
            if (!object->Tag().empty() && std::find(tags.begin(), tags.end(), object->Tag()) != tags.end())
                return object;
    return nullptr;
}

bool EventSystem::IsPointerOverObject(int pointerId) {
    for (auto& [id, st] : S().pointers) {
        // An id of -2 matches any pointer. The answer comes from the hover chains that Process
        // keeps, not from a new raycast.
        if (pointerId != -2 && id != pointerId)
            continue;
        if (!st.hovered.empty() && st.hovered.front().Alive())
            return true;
    }
    return false;
}

SceneObject* EventSystem::Selected() {
    return S().selected.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    auto& s = S();
    SceneObject* old = s.selected.Get();
    if (old == object)
        return;
    // Stored before the handlers run, so Selected() already names the new object inside
    // OnDeselect.
    s.selected = WeakOf(object);
    // Restored however the handlers end, so a nested change keeps the outer one marked.
    struct Changing {
        bool& flag;
        bool before;
        ~Changing() { flag = before; }
    } changing{s.changingSelection, s.changingSelection};
    s.changingSelection = true;
    if (old)
        Execute<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
    if (object)
        Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsChangingSelection() {
    return S().changingSelection;
}

void EventSystem::ClearSelection() {
    // Does nothing during a change, so a handler that clears the selection cannot undo the one
    // being made.
    if (!S().changingSelection)
        SetSelected(nullptr);
}

void EventSystem::CancelDrags() {
    for (auto& [id, st] : S().pointers) {
        SceneObject* drag = st.drag.Get();
        if (drag && st.dragging) {
            auto e = MakeEvent(id, st, {}, nullptr);
            Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
        }
        // The press is kept: its object still gets OnPointerUp on release, but no click, and the
        // pointer drags nothing until it is pressed again.
        st.drag.Reset();
        st.dragging = false;
        st.eligibleForClick = false;
    }
}

void EventSystem::Process() {
    auto& s = S();
    std::vector<int> seen;
    for (const PointerFrame& p : Input::Pointers()) {
        seen.push_back(p.id);
        PointerState& st = s.pointers[p.id];
        st.position = p.position;
        SceneObject* hit = Raycast(p.position);
        bool touch = p.kind == PointerKind::Touch;
        if (p.pressed) {
            // Hover comes first so that enter precedes down, also for a tap that is pressed and
            // released within one frame.
            UpdateHover(p.id, st, hit, p.delta, hit);
            Press(p.id, st, hit);
        }
        // A finger is over something only while it touches; the mouse hovers.
        if (!touch || p.held)
            UpdateHover(p.id, st, hit, p.delta, hit);
        if (p.held && !p.pressed)
            Drag(p.id, st, p.delta, hit);
        if (p.released) {
            Release(p.id, st, p.delta, hit, p.canceled);
            if (touch)
                UpdateHover(p.id, st, nullptr, p.delta, hit);
        }
    }
    // Pointers gone without a release (the mouse left, input reset): let go of what they held.
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        // Passed as canceled, so no click follows; the held object gets its up and end-drag calls
        // and the hovered ones their exits before the state is erased.
        Release(it->first, it->second, {}, nullptr, true);
        UpdateHover(it->first, it->second, nullptr, {}, nullptr);
        it = s.pointers.erase(it);
    }

    Vec2 wheel = Input::MouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) {
        Vec2 at = Input::MousePosition();
        SceneObject* hit = Raycast(at);
        PointerEventData e;
        e.pointerId = -1;
        e.position = at;
        e.scrollDelta = wheel;
        e.hit = hit;
        ExecuteHierarchy<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(e); });
    }
}

void EventSystem::Reset() {
    auto& s = S();
    // Forgets everything silently: no exit, up, end-drag or deselect handler is called.
    s.pointers.clear();
    s.selected.Reset();
    s.changingSelection = false;
    s.items.clear();
}

} // namespace platform
