#include "platform/ui/UiSystem.h"

#include "platform/engine/ComponentSetWatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singletons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ViewCulling.h"

#include <algorithm>
#include <memory>

namespace platform {
namespace {

struct Entry {
    Canvas* canvas;
    std::weak_ptr<Component> alive;
    std::uint64_t order;
};

struct State {
    std::vector<Entry> canvases;
    std::uint64_t lastOrder = 0;
    std::uint64_t installedGeneration = 0;
};

State& S() {
    static State state;
    return state;
}

// The children still to visit of every object on the way down, one vector for the whole walk: each visit
// takes copies of its children here (a pass may change them) and gives its part back when it is done.
std::vector<std::shared_ptr<SceneObject>>& VisitStack() {
    static std::vector<std::shared_ptr<SceneObject>> stack;
    return stack;
}

// `parentRect`: the rect of the object's parent as its rect transform reads it (none: an empty one).
void Visit(SceneObject& object, const Rect& parentRect) {
    if (!object.ActiveInHierarchy() || object.Culled())
        return;
    auto* own = object.GetComponent<RectTransform>();
    // Most objects hold neither a layout nor a culler (the first component of a type is kept at hand by
    // the object): their rect is brought in line and no more is looked at.
    if (!object.GetComponent<LayoutController>() && !object.GetComponent<ChildCuller>()) {
        if (own)
            own->SyncIn(parentRect);
    } else {
        auto components = object.Components();
        for (auto& c : components) {
            if (auto* rt = dynamic_cast<RectTransform*>(c.get()))
                rt->SyncIn(parentRect);
        }
        for (auto& c : components) {
            if (!c->IsActiveAndEnabled())
                continue;
            if (auto* lc = dynamic_cast<LayoutController*>(c.get()))
                lc->OnLayoutPass();
        }
        // Where the children were just placed, so the ones that came into view are laid out below.
        for (auto& c : components)
            if (auto* culler = dynamic_cast<ChildCuller*>(c.get()); culler && c->IsActiveAndEnabled())
                culler->CullChildren();
    }
    // A long list's culled rows are passed by here.
    auto& stack = VisitStack();
    const std::size_t from = stack.size();
    for (auto& child : object.ShownChildren())
        if (!child->Culled())
            stack.push_back(child);
    const std::size_t to = stack.size();
    // Taken after this object's own pass, which may have sized it; from the parent's rect the children
    // were synced in as well, not worked out up to the root again.
    const Rect rect = own ? own->GetRectIn(parentRect) : Rect{};
    // By index: the visits below push past `to` and give it back, so these entries stay (and hold their
    // objects alive) while they are visited.
    for (std::size_t i = from; i < to; ++i)
        Visit(*stack[i], rect);
    stack.resize(from);
}

// The rect a root of the pass reads as its parent's (a canvas under another object has one).
Rect RootParentRect(const SceneObject& root) {
    auto* parent = root.Parent();
    auto* rt = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->GetRect() : Rect{};
}

// A child whose components changed: what its parent keeps of them is looked up again.
void ForgetComponents(SceneObject& object) {
    auto* parent = object.Parent();
    if (!parent)
        return;
    for (auto& c : parent->Components()) {
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()))
            group->ForgetComponentsOf(object);
        else if (auto* culling = dynamic_cast<ViewCulling*>(c.get()))
            culling->ForgetComponentsOf(object);
    }
}

} // namespace

void UiSystem::WatchComponentSets() {
    SetComponentSetWatcher(&ForgetComponents);
}

void UiSystem::EnsureInstalled() {
    if (!Engine::HasCurrent())
        return;
    auto& engine = Engine::Current();
    auto& s = S();
    if (s.installedGeneration == engine.Generation())
        return;
    s.installedGeneration = engine.Generation();
    engine.AddFrameHook(FramePhase::Input, [] {
        Input::BeginFrame();
        EventSystem::Process();
    });
    engine.AddFrameHook(FramePhase::Layout, [] { LayoutPass(); });
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    EnsureInstalled();
    auto& s = S();
    for (auto& e : s.canvases)
        if (e.canvas == canvas && !e.alive.expired())
            return;
    std::erase_if(s.canvases, [canvas](const Entry& e) { return e.canvas == canvas || e.alive.expired(); });
    s.canvases.push_back({canvas, canvas->weak_from_this(), ++s.lastOrder});
}

void UiSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase_if(S().canvases, [canvas](const Entry& e) { return e.canvas == canvas || e.alive.expired(); });
}

std::vector<Canvas*> UiSystem::PassCanvases() {
    auto& s = S();
    std::vector<const Entry*> entries;
    for (auto& e : s.canvases) {
        if (e.alive.expired())
            continue;
        Canvas* c = e.canvas;
        if (!c->IsActiveAndEnabled() || !c->StartsPass())
            continue;
        // A canvas inside a disabled canvas is hidden with it.
        bool hidden = false;
        for (auto* o = c->GetSceneObject().Parent(); o && !hidden; o = o->Parent())
            for (auto* outer : o->GetComponents<Canvas>())
                if (!outer->Enabled())
                    hidden = true;
        if (!hidden)
            entries.push_back(&e);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) {
        if (a->canvas->SortOrder() != b->canvas->SortOrder())
            return a->canvas->SortOrder() < b->canvas->SortOrder();
        return a->order < b->order;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (auto* e : entries)
        out.push_back(e->canvas);
    return out;
}

void UiSystem::LayoutPass() {
    auto& s = S();
    std::vector<std::shared_ptr<Component>> roots;
    for (auto& e : s.canvases) {
        auto alive = e.alive.lock();
        if (!alive || !e.canvas->IsRootCanvas())
            continue;
        e.canvas->UpdateRootRect();
        roots.push_back(std::move(alive));
    }
    for (auto& r : roots)
        if (r->GetSceneObject().ActiveInHierarchy())
            Visit(r->GetSceneObject(), RootParentRect(r->GetSceneObject()));
}

} // namespace platform
