/*
 * Keeps the scene tree consistent as objects are created, moved, switched and destroyed, and runs
 * component hooks when an object's effective active state changes. Ownership sits in the parent's
 * child list or, for roots, in SceneManager, and passes between them as a shared_ptr during a
 * move. Structural changes go through NoteChange or SceneManager's root methods, so that the
 * counters used by layouts and frame walks show them. Destroy and DestroyComponent only mark and
 * queue; the removal happens when SceneManager flushes its queues.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/ComponentSetWatch.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>

namespace platform {
namespace {

ComponentSetWatcher watcher = nullptr;

} // namespace

void SetComponentSetWatcher(ComponentSetWatcher w) {
    watcher = w;
}

void ComponentSetChanged(SceneObject& object) {
    if (watcher)
        watcher(object);
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
        parent->ShowLastChild();
        raw->NoteChange();
    } else {
        SceneManager::Instance().AddRoot(std::move(object));
    }
    return raw;
}

// For Canvas/Page/Title, a change of Title adds one to its own count and one to changesBelow_ of
// both Page and Canvas. It follows parent_ as it stands, so a move has to call it before leaving
// the old parent and again under the new one.
void SceneObject::NoteChange() {
    ++changesAnywhere_;
    ++changesOwn_;
    for (auto* p = parent_; p; p = p->parent_)
        ++p->changesBelow_;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool SceneObject::WorkOutActive() const {
    // The parent's answer first even for an object switched off itself, so that every kept answer has its
    // ancestors' kept as well.
    const bool above = !parent_ || parent_->ActiveInHierarchy();
    const bool active = activeSelf_ && above;
    activeKnown_ = active ? Known::Active : Known::Inactive;
    return active;
}

void SceneObject::ForgetActive() {
    if (activeKnown_ == Known::No)
        return;
    activeKnown_ = Known::No;
    for (auto& child : children_)
        child->ForgetActive();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // The old answer is read before the flag flips. Hooks run only if the effective state changed:
    // switching a child under an inactive parent runs none.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ForgetActive();
    NoteChange();
    bool now = ActiveInHierarchy();
    if (was != now)
        PropagateActive(now);
}

void SceneObject::PropagateActive(bool active) {
    // Components may add or remove siblings while their hooks run: walk copies.
    auto components = components_;
    for (auto& c : components) {
        if (active) {
            c->RunAwake();
            if (c->Enabled())
                c->RunEnable();
        } else {
            c->RunDisable();
        }
    }
    auto children = children_;
    // A child switched off itself stays inactive either way, and one that a hook moved elsewhere
    // no longer follows this object.
    for (auto& child : children)
        if (child->activeSelf_ && child->parent_ == this)
            child->PropagateActive(active);
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(component);
    // Remembered look-ups may say that this type is absent, so they go before anything can ask
    // again.
    found_.clear();
    NoteChange();
    ComponentSetChanged(*this);
    if (ActiveInHierarchy() && !destroyPending_) {
        component->RunAwake();
        if (component->Enabled())
            component->RunEnable();
    }
}

std::shared_ptr<SceneObject> SceneObject::DetachFromParent() {
    if (!parent_)
        return SceneManager::Instance().RemoveRoot(this);
    // Counted while parent_ still leads to the old ancestors.
    NoteChange();
    parent_->ShowAllChildren();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::shared_ptr<SceneObject> self;
    if (it != siblings.end()) {
        self = std::move(*it);
        siblings.erase(it);
    }
    parent_ = nullptr;
    ForgetActive();
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("cannot move " + Path() + " under its own descendant");
        return;
    }
    Vec3 world = transform_.Position();
    bool was = ActiveInHierarchy();
    auto self = DetachFromParent();
    if (!self)
        return;
    culled_ = false;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        parent->ShowLastChild();
        NoteChange();
    } else {
        SceneManager::Instance().AddRoot(std::move(self));
    }
    // A root leaves DetachFromParent with its answer still kept. Without this, an active root put
    // under an inactive parent would still read as active and its disable hooks would not run.
    ForgetActive();
    if (worldPositionStays)
        transform_.SetPosition(world);
    bool now = ActiveInHierarchy();
    if (was != now)
        PropagateActive(now);
}

int SceneObject::SiblingIndex() const {
    if (!parent_) {
        auto roots = SceneManager::Instance().Roots();
        auto it = std::find(roots.begin(), roots.end(), this);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    if (it == siblings.end())
        return;
    // Already there (a row made last and put last): nothing moves.
    if (std::clamp(index, 0, static_cast<int>(siblings.size()) - 1) == it - siblings.begin())
        return;
    auto self = std::move(*it);
    siblings.erase(it);
    // index counts places after the object is taken out: in A, B, C, D, moving A to 2 leaves B, C,
    // D and gives B, C, A, D. Too large an index, such as the 4 that SetAsLastSibling passes,
    // becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    parent_->ShowAllChildren();
    NoteChange();
}

void SceneObject::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Empty segments are skipped, so "Header//Title" equals "Header/Title". Each step takes the first
// child of that name and does not go back to try a later one with the same name. A path with no
// names leaves current at this, which is answered with null.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty())
            continue;
        const SceneObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

bool SceneObject::BeingDestroyed() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroyPending_)
            return true;
    return false;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (auto* p = parent_; p; p = p->parent_)
        if (p == ancestor)
            return true;
    return false;
}

void SceneObject::DestroyComponent(Component* component) {
    if (!component || &component->GetSceneObject() != this)
        return;
    componentsToDestroy_.push_back(component);
    SceneManager::Instance().QueueComponentDestroy(this);
}

void SceneObject::FlushDestroyedComponents() {
    auto doomed = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    // The raw pointers are only compared, so one queued twice is not found the second time and is
    // passed over.
    for (auto* c : doomed) {
        auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
        if (it == components_.end())
            continue;
        auto keep = *it;
        keep->RunDestroy();
        // Searched again, as RunDestroy may have changed components_ and left the earlier iterator
        // invalid.
        components_.erase(std::find(components_.begin(), components_.end(), keep));
        found_.clear();
        NoteChange();
        ComponentSetChanged(*this);
    }
}

void SceneObject::Destroy() {
    if (destroyPending_)
        return;
    destroyPending_ = true;
    NoteChange();
    SceneManager::Instance().QueueDestroy(this);
}

void SceneObject::DestroyChildren() {
    // The live list can be walked without a copy, as Destroy only marks and queues and leaves
    // children_ alone.
    for (auto& child : children_)
        child->Destroy();
}

void SceneObject::RunDestroyHooks() {
    auto children = children_;
    for (auto& child : children)
        child->RunDestroyHooks();
    auto components = components_;
    for (auto& c : components)
        c->RunDestroy();
}

void SceneObject::DestroyImmediate() {
    // DetachFromParent gives up the owner's reference and its result is dropped here; without this
    // copy the object could be freed while its own method runs.
    auto keepAlive = shared_from_this();
    destroyPending_ = true;
    RunDestroyHooks();
    DetachFromParent();
}

void SceneObject::DontDestroyOnLoad() {
    if (parent_)
        SetParent(nullptr, true);
    SceneManager::Instance().MarkKept(this);
}

} // namespace platform
