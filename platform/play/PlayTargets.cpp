/*
 * Finds the scene objects a play step names and works out whether, and at which pixel, a finger
 * would reach them. FindAll turns a target into matching objects, and Locate passes each to
 * Problem, which checks that it is visible and enabled, asks ScreenPoint for a pixel and raycasts
 * there to see what is really hit. Objects on a world canvas have no pixel of their own, so
 * ScreenPoint sends them through ThroughPictures. Reasons are strings, and an empty one means
 * there is no problem. Nothing is cached: the scene is walked anew for each question, so an answer
 * holds just for the scene as it was at that moment.
 */
#include "platform/play/PlayTargets.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace platform {
namespace {

std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    while (true) {
        auto slash = path.find('/');
        out.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos)
            return out;
        path.remove_prefix(slash + 1);
    }
}

// Visits the parent before its children, in child order, and this order decides which match comes
// first. A return inside the callback ends the visit of that one object, not the walk.
void ForEach(SceneObject& o, const std::function<void(SceneObject&)>& f) {
    f(o);
    for (auto& child : o.Children())
        ForEach(*child, f);
}

void ForEachObject(const std::function<void(SceneObject&)>& f) {
    for (auto* root : SceneManager::Instance().Roots())
        ForEach(*root, f);
}

void MatchPath(SceneObject& o, const std::vector<std::string_view>& segments, std::size_t at,
               std::vector<SceneObject*>& out) {
    if (segments[at] != "*" && segments[at] != o.Name())
        return;
    if (at + 1 == segments.size()) {
        out.push_back(&o);
        return;
    }
    for (auto& child : o.Children())
        MatchPath(*child, segments, at + 1, out);
}

// A text as a player reads it on one line: each run of spaces and line breaks is one space.
std::string Trimmed(const std::string& s) {
    std::string out;
    bool space = false;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // The space is only remembered here and written before the next visible character.
            // That drops leading and trailing blanks: "  Play \n now " becomes "Play now".
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += c;
    }
    return out;
}

// Faded away by a fade group above it: shown to nobody.
bool FadedOut(const SceneObject& object) {
    // Alphas multiply on the way up, starting with the object's own groups: two groups at 0.03
    // give 0.0009, which counts as faded out although neither does alone. A group that ignores its
    // parents ends the climb, so a faded ancestor above it has no effect.
    float alpha = 1;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (auto* g : o->GetComponents<FadeGroup>()) {
            if (!g->Enabled())
                continue;
            alpha *= g->Alpha();
            if (g->IgnoreParentGroups())
                return alpha <= 0.001f;
        }
    }
    return alpha <= 0.001f;
}

// The screen point of a point of a picture given in fractions from its lower-left corner.
Vec2 OnPicture(const RectTransform& rect, Vec2 f) {
    auto c = rect.WorldCorners(); // bottom-left, top-left, top-right, bottom-right
    // Walks from the bottom-left corner along the bottom edge and the left edge, so a turned or
    // skewed rect works too. Fractions (0.5, 0.5) give the middle.
    Vec3 p = c[0] + (c[3] - c[0]) * f.x + (c[1] - c[0]) * f.y;
    return {p.x, p.y};
}

bool InUnitSquare(Vec2 f) {
    return f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
}

// A world canvas's point, as seen through the first camera picture on the screen that shows it.
std::optional<Vec2> ThroughPictures(const SceneObject& canvas, Vec3 world) {
    std::vector<const RawImage*> pictures;
    ForEachObject([&](SceneObject& o) {
        // Pictures that lie on a world canvas themselves are left out, because their corners are
        // not screen pixels.
        if (!o.ActiveInHierarchy() || o.GetComponentInParent<WorldCanvas>())
            return;
        for (auto* image : o.GetComponents<RawImage>())
            if (image->Enabled() && image->GetTexture())
                pictures.push_back(image);
    });
    for (Camera* camera : Camera::All()) {
        if (!camera->IsActiveAndEnabled() || !(Layers::Mask(canvas.Layer()) & camera->cullingMask))
            continue;
        Vec3 pixel = camera->WorldToViewportPixel(world);
        // A point behind the camera also projects to some pixel, so depth has to be checked before
        // x and y are used.
        if (pixel.z <= 0)
            continue;
        const float w = static_cast<float>(camera->PixelWidth()),
                    h = static_cast<float>(camera->PixelHeight());
        if (!(w > 0) || !(h > 0))
            continue;
        if (const RawImage* picture = camera->ScreenPicture()) {
            Vec2 f{pixel.x / w, pixel.y / h};
            if (auto* rect = picture->GetSceneObject().GetComponent<RectTransform>(); rect && InUnitSquare(f))
                return OnPicture(*rect, f);
            // This camera has a picture but the point lies outside its view; another camera may
            // still show it.
            continue;
        }
        const auto& target = camera->TargetTexture();
        if (!target)
            continue;
        // The inverse of the routing's picture-to-camera mapping: texture uv measured from the top.
        const float tw = static_cast<float>(target->Width()), th = static_cast<float>(target->Height());
        // Turns the camera's pixel into a position on the whole texture, since the camera may fill
        // just a part of it. With a texture 200 wide, rect.x 0.5 and pixel.x 50, u is (50 + 100) /
        // 200 = 0.75.
        const float u = (pixel.x + camera->rect.x * tw) / tw;
        const float vFromTop = 1 - (pixel.y + camera->rect.y * th) / th;
        for (const RawImage* image : pictures) {
            if (image->GetTexture().get() != target.get())
                continue;
            Rect uv = image->UvRect();
            if (!(uv.width != 0) || !(uv.height != 0))
                continue;
            // Undoes the image's own crop of the texture. With u 0.75 and a uv rect starting at
            // 0.5 with width 0.5, f.x is 0.5, the middle of the image. A negative width, which
            // mirrors the picture, works as well; only zero is ruled out above.
            Vec2 f{(u - uv.x) / uv.width, 1 - (vFromTop - uv.y) / uv.height};
            auto* rect = image->GetSceneObject().GetComponent<RectTransform>();
            if (rect && InUnitSquare(f))
                return OnPicture(*rect, f);
        }
    }
    return std::nullopt;
}

// The result may be another object than the one passed in, such as the button around a label. Taps
// and drags fall back to an object that handles pointer-down; scrolling has no such fallback.
SceneObject* HandlerFor(SceneObject* o, Reach reach) {
    switch (reach) {
    case Reach::Tap:
        if (auto* h = EventSystem::GetEventHandler<PointerClickHandler>(o))
            return h;
        return EventSystem::GetEventHandler<PointerDownHandler>(o);
    case Reach::Drag:
        if (auto* h = EventSystem::GetEventHandler<DragHandler>(o))
            return h;
        return EventSystem::GetEventHandler<PointerDownHandler>(o);
    case Reach::Scroll:
        return EventSystem::GetEventHandler<ScrollHandler>(o);
    }
    return nullptr;
}

// An object counts as within itself, and a null object is within nothing.
bool Within(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor)
            return true;
    return false;
}

std::string Point(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

// Whether the object takes pointer input itself: a graphic of its own that is a raycast target.
bool TakesTaps(const SceneObject& object) {
    for (auto* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled() && graphic->RaycastTarget())
            return true;
    return false;
}

// A label that takes no taps passes them to what lies beneath it; that is its own button when the button
// belongs to the label's widget (lies under the label's parent) and the point is on the button.
bool PassesTo(const SceneObject& label, const SceneObject* handler, Vec2 p) {
    // A label without a parent has no widget to share with a button, so nothing is passed on.
    if (!handler || TakesTaps(label) || !label.Parent() || !Within(handler, label.Parent()))
        return false;
    auto* rect = handler->GetComponent<RectTransform>();
    return rect && rect->ContainsScreenPoint(p);
}

// Why a finger does not reach the object; "" when it does (then `at` holds where).
std::string Problem(SceneObject& object, Reach reach, std::optional<Vec2>& at,
                    std::optional<Vec2> point = std::nullopt) {
    if (!object.ActiveInHierarchy())
        return "not shown (inactive)";
    if (FadedOut(object))
        return "not shown (faded out)";
    // Null for a plain label or picture. That is no problem yet: the raycast below can still find
    // the object itself or a button that PassesTo accepts.
    SceneObject* handler = HandlerFor(&object, reach);
    if (handler)
        for (auto* s : handler->GetComponents<Selectable>())
            if (!s->IsInteractable())
                return "not enabled";
    // From here on `at` may hold a point even when a reason is returned; the checks above leave it
    // untouched.
    at = PlayTargets::ScreenPoint(object, point);
    if (!at)
        return "not on the screen (no picture shows it)";
    const Vec2 p = *at;
    // The left and bottom edges belong to the screen, the right and top ones do not: on a screen
    // 1080 wide, x = 1079.5 is on it and x = 1080 is off.
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(DeviceInfo::ScreenWidth()) ||
        p.y >= static_cast<float>(DeviceInfo::ScreenHeight()))
        return "off screen at " + Point(p);
    SceneObject* hit = EventSystem::Raycast(p);
    if (!hit)
        return "not reached at " + Point(p) + " (clipped, or nothing there takes a tap)";
    SceneObject* hitHandler = HandlerFor(hit, reach);
    // Three ways to count as reached: the hit is the object or something inside it, the hit leads
    // to the same handler (a button's label was named and its background was hit), or the object
    // has no handler and passes the tap to its widget's button.
    if (Within(hit, &object) || (handler && hitHandler == handler) ||
        (!handler && PassesTo(object, hitHandler, p)))
        return "";
    return "covered at " + Point(p) + " by " + hit->Path();
}

} // namespace

// Applies no filter for active or visible objects, so callers must check that themselves. The text
// flag is tested before the slash, so a quoted "Win/Lose" is a label and not a path.
std::vector<SceneObject*> PlayTargets::FindAll(const PlayTarget& target) {
    std::vector<SceneObject*> out;
    if (target.text) {
        ForEachObject([&](SceneObject& o) {
            // Only the scene's text is trimmed, not the target's, so a target with two spaces in a
            // row matches nothing. The return below keeps an object with several matching texts
            // from being listed twice.
            for (auto* text : o.GetComponents<Text>())
                if (Trimmed(text->PlainText()) == target.name) {
                    out.push_back(&o);
                    return;
                }
        });
    } else if (target.name.find('/') != std::string::npos) {
        auto segments = Segments(target.name);
        for (auto* root : SceneManager::Instance().Roots())
            MatchPath(*root, segments, 0, out);
    } else {
        ForEachObject([&](SceneObject& o) {
            if (o.Name() == target.name)
                out.push_back(&o);
        });
    }
    return out;
}

// The first reachable match wins, even when earlier matches had problems. Without one, the result
// carries an object and its reason, or no object and "not found".
Located PlayTargets::Locate(const PlayTarget& target, Reach reach, std::optional<Vec2> point) {
    Located first;
    for (SceneObject* object : FindAll(target)) {
        std::optional<Vec2> at;
        std::string problem = Problem(*object, reach, at, point);
        if (problem.empty())
            return {object, at, ""};
        // A shown match's reason says more than an inactive copy's.
        const bool shown = object->ActiveInHierarchy();
        // The first failure is kept, and gives way only when it is an inactive object's and the
        // new one is active. With an inactive copy first and a covered button second, the report
        // says "covered".
        if (!first.object || (shown && !first.object->ActiveInHierarchy()))
            first = {object, at, problem};
    }
    if (!first.object)
        first.problem = "not found";
    return first;
}

// The target's matches that are active and not faded out.
static std::vector<SceneObject*> ShownMatches(const PlayTarget& target) {
    std::vector<SceneObject*> out;
    for (SceneObject* object : PlayTargets::FindAll(target))
        if (object->ActiveInHierarchy() && !FadedOut(*object))
            out.push_back(object);
    return out;
}

// One pointer on one target is enough for success, which is the empty string. Otherwise the reason
// comes from the last pair that could be compared.
std::string PlayTargets::Pointing(const PlayTarget& pointer, const PlayTarget& target) {
    const auto pointers = ShownMatches(pointer);
    const auto targets = ShownMatches(target);
    if (pointers.empty())
        return pointer.Written() + " is not shown";
    if (targets.empty())
        return target.Written() + " is not shown";
    std::string why;
    for (SceneObject* shown : pointers) {
        const SceneObject* tip = nullptr;
        // An active object named "Tip" inside the pointer marks the exact point; without one, the
        // pointer's own centre is used. The first found in walk order counts.
        ForEach(*shown, [&tip](SceneObject& o) {
            if (!tip && o.Name() == "Tip" && o.ActiveInHierarchy())
                tip = &o;
        });
        const auto at = ScreenCentre(tip ? *tip : *shown);
        if (!at)
            continue;
        for (SceneObject* control : targets) {
            // All four corners are needed because a turned control may have any of them outermost.
            // Giving explicit fractions makes ScreenPoint measure the rect and not a text's
            // glyphs.
            const auto low = ScreenPoint(*control, Vec2{0, 0}), high = ScreenPoint(*control, Vec2{1, 1});
            const auto left = ScreenPoint(*control, Vec2{0, 1}), right = ScreenPoint(*control, Vec2{1, 0});
            if (!low || !high || !left || !right)
                continue;
            const float x0 = std::min({low->x, high->x, left->x, right->x});
            const float x1 = std::max({low->x, high->x, left->x, right->x});
            const float y0 = std::min({low->y, high->y, left->y, right->y});
            const float y1 = std::max({low->y, high->y, left->y, right->y});
            if (at->x >= x0 && at->x <= x1 && at->y >= y0 && at->y <= y1)
                return "";
            why = "the point of " + pointer.Written() + " at " + Point(*at) + " lies outside " +
                  target.Written() + " " + Point({x0, y0}) + " to " + Point({x1, y1});
        }
    }
    // The reason is still empty when no pair had all its points on the screen or in a picture, so
    // none was compared.
    return why.empty() ? target.Written() + " is not on the screen" : why;
}

// Asks for less than Locate: the centre must be on the screen, but no raycast is made, so an
// object covered by another still counts as shown.
bool PlayTargets::Shown(const PlayTarget& target) {
    for (SceneObject* object : FindAll(target)) {
        if (!object->ActiveInHierarchy() || FadedOut(*object))
            continue;
        auto at = ScreenCentre(*object);
        if (at && at->x >= 0 && at->y >= 0 && at->x < static_cast<float>(DeviceInfo::ScreenWidth()) &&
            at->y < static_cast<float>(DeviceInfo::ScreenHeight()))
            return true;
    }
    return false;
}

std::string PlayTargets::TextOf(const SceneObject& object) {
    std::vector<Text*> texts;
    // The first text that is not blank stands for the object, so an empty label placed before the
    // real one is passed over.
    object.GetComponentsInChildren(texts);
    for (auto* text : texts)
        if (auto plain = Trimmed(text->PlainText()); !plain.empty())
            return plain;
    return "";
}

std::optional<Vec2> PlayTargets::ScreenCentre(const SceneObject& object) {
    return ScreenPoint(object, std::nullopt);
}

std::optional<Vec2> PlayTargets::ScreenPoint(const SceneObject& object, std::optional<Vec2> fraction) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return std::nullopt;
    const Rect r = rect->GetRect();
    // An empty rect has no point to give, and the divisions by width and height below rely on this
    // check.
    if (!(r.width > 0) || !(r.height > 0))
        return std::nullopt;
    Vec2 f = fraction.value_or(Vec2{0.5f, 0.5f});
    // A text is drawn where its glyphs are, which its alignment puts to a side of its rect; a centred
    // text's glyphs are about the rect's middle, which stays inside a button that pops up from nothing.
    if (auto* text = object.GetComponent<Text>(); !fraction && text && !text->GetText().empty()) {
        const Rect b = text->TextBounds();
        // The remainder by 3 is the column and the quotient the row, with 1 as the middle of each.
        // Value 3 is column 0, row 1, so only x moves to the glyphs and y stays at half.
        const int alignment = static_cast<int>(text->Alignment());
        if (b.width > 0 && b.height > 0) {
            // Both rects share the object's local frame. For a rect from x -100 with width 200 and
            // glyphs from -100 with width 40, f.x is (-100 + 20 + 100) / 200 = 0.1.
            if (alignment % 3 != 1)
                f.x = (b.x + b.width / 2 - r.x) / r.width;
            if (alignment / 3 != 1)
                f.y = (b.y + b.height / 2 - r.y) / r.height;
        }
    }
    // Must come before the code below, which takes the rect's corners as screen pixels. Here the
    // point is placed in the 3D world and then looked up in the pictures, and there is no result
    // when none shows it.
    if (auto* canvas = object.GetComponentInParent<WorldCanvas>()) {
        Vec3 local{r.x + r.width * f.x, r.y + r.height * f.y, 0};
        Vec3 world = Transform3D(const_cast<SceneObject&>(object)).LocalToWorld().MultiplyPoint(local);
        return ThroughPictures(canvas->GetSceneObject(), world);
    }
    // Squashed to nothing (a button still popping up from scale 0) shows nowhere.
    if (const Rect world = rect->WorldRect(); !(world.width > 0) || !(world.height > 0))
        return std::nullopt;
    // Through the rect's corners, so that every scale, turn and offset of the frames above counts.
    return OnPicture(*rect, f);
}

std::vector<std::string> PlayTargets::TappableInView() {
    std::vector<std::string> out;
    ForEachObject([&](SceneObject& o) {
        // Keeps just the objects that handle the tap themselves. A button's label leads to the
        // button as its handler, so it does not appear as an entry of its own.
        if (!o.ActiveInHierarchy() || HandlerFor(&o, Reach::Tap) != &o)
            return;
        std::optional<Vec2> at;
        if (!Problem(o, Reach::Tap, at).empty())
            return;
        std::string entry = o.Name();
        // The label is quoted the way a script writes it, so an entry reads Kickoff_Button "Play"
        // and either part can be copied into a step as its target.
        if (auto text = TextOf(o); !text.empty())
            entry += " " + PlayScript::Quote(text);
        out.push_back(std::move(entry));
    });
    return out;
}

std::string PlayTargets::PathOf(const SceneObject& object) {
    return object.Path();
}

} // namespace platform
