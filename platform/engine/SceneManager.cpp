/*
 * Swaps scenes by tearing down one list of root objects and running a build function for the next,
 * while a second list of kept roots survives. Both lists own their objects, and SceneObject calls
 * back into AddRoot and RemoveRoot as objects are created, moved and destroyed, so the lists can
 * change in the middle of a tear-down. Asynchronous loads and end-of-frame destruction are only
 * queued at first; ProcessPendingLoads and FlushDestroyed carry them out.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <exception>
#include <span>

namespace platform {

SceneManager& SceneManager::Instance() {
    static SceneManager manager;
    return manager;
}

void SceneManager::RegisterScene(int index, std::function<void()> build) {
    scenes_[index] = std::move(build);
}

bool SceneManager::LoadScene(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        Log::Error("no scene with index " + std::to_string(index));
        return false;
    }
    // Walks a copy, because DestroyImmediate takes each root out of sceneRoots_ through RemoveRoot
    // and would invalidate the loop's iterators.
    auto roots = sceneRoots_;
    for (auto& root : roots)
        root->DestroyImmediate();
    sceneRoots_.clear();
    ++SceneObject::changesAnywhere_;
    activeScene_ = index;
    // A build that throws is logged and the objects it had made stay; the result is still true,
    // since false means only an unknown index. An empty std::function throws
    // std::bad_function_call and lands here as well.
    try {
        it->second();
    } catch (const std::exception& e) {
        Log::Error("building scene " + std::to_string(index) + " failed: " + e.what());
    }
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneIndex = index;
    pendingLoads_.push_back(op);
    return op;
}

void SceneManager::ProcessPendingLoads() {
    // Takes the whole list first, so a load requested by a build function waits for the next call
    // instead of growing the vector being walked. isDone means the request was handled: an
    // unregistered index ends with progress 1 too.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& op : loads) {
        LoadScene(op->sceneIndex);
        op->progress = 1;
        op->isDone = true;
    }
}

std::vector<SceneObject*> SceneManager::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(keptRoots_.size() + sceneRoots_.size());
    for (auto& r : keptRoots_)
        roots.push_back(r.get());
    for (auto& r : sceneRoots_)
        roots.push_back(r.get());
    return roots;
}

// Several roots may share a name, so a failed search below one moves on to the next. For
// "/Canvas/Page" the slash is dropped, the root "Canvas" is matched and "Page" is looked up below
// it; "Canvas/" gives null, as SceneObject::Find answers an empty path with null.
SceneObject* SceneManager::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    auto slash = path.find('/');
    auto name = path.substr(0, slash);
    for (auto* root : Roots()) {
        if (root->Name() != name)
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (auto* found = root->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

namespace {
void Collect(const SceneObject& object, std::vector<std::shared_ptr<Component>>& out, bool withCulled) {
    if (!object.ActiveSelf() || object.DestroyPending() || (object.Culled() && !withCulled))
        return;
    for (auto& c : object.Components())
        if (c->Enabled() && c->Awoken())
            out.push_back(c);
    // Checked here too: a long list's culled rows cost no call, and those out of its shown range no look.
    const std::span<const std::shared_ptr<SceneObject>> children =
        withCulled ? std::span(object.Children()) : object.ShownChildren();
    for (auto& child : children)
        if (withCulled || !child->Culled())
            Collect(*child, out, withCulled);
}
} // namespace

void SceneManager::CollectActiveComponents(std::vector<std::shared_ptr<Component>>& out,
                                           bool withCulled) const {
    for (auto& r : keptRoots_)
        Collect(*r, out, withCulled);
    for (auto& r : sceneRoots_)
        Collect(*r, out, withCulled);
}

void SceneManager::QueueDestroy(SceneObject* object) {
    destroyQueue_.push_back(object->weak_from_this());
}

void SceneManager::QueueComponentDestroy(SceneObject* object) {
    componentDestroyQueue_.push_back(object->weak_from_this());
}

// Each round takes both queues, so what hooks queue meanwhile falls to a later round; after 16
// rounds the rest waits for the next call. An object freed in the meantime, say with its parent,
// fails to lock and is skipped.
void SceneManager::FlushDestroyed() {
    // Hooks run here may destroy more; keep going until nothing is left.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& weak : components)
            if (auto object = weak.lock())
                object->FlushDestroyedComponents();
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& weak : objects)
            if (auto object = weak.lock())
                object->DestroyImmediate();
    }
}

void SceneManager::Clear() {
    auto kept = keptRoots_;
    auto roots = sceneRoots_;
    for (auto& r : roots)
        r->DestroyImmediate();
    for (auto& r : kept)
        r->DestroyImmediate();
    keptRoots_.clear();
    sceneRoots_.clear();
    ++SceneObject::changesAnywhere_;
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    pendingLoads_.clear();
    activeScene_ = -1;
}

// kept_ stays set when a kept object goes under a parent, so it returns to keptRoots_ when it
// becomes a root again.
void SceneManager::AddRoot(std::shared_ptr<SceneObject> object) {
    ++SceneObject::changesAnywhere_;
    if (object->kept_)
        keptRoots_.push_back(std::move(object));
    else
        sceneRoots_.push_back(std::move(object));
}

std::shared_ptr<SceneObject> SceneManager::RemoveRoot(SceneObject* object) {
    ++SceneObject::changesAnywhere_;
    for (auto* list : {&keptRoots_, &sceneRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [object](auto& r) { return r.get() == object; });
        if (it != list->end()) {
            auto found = std::move(*it);
            list->erase(it);
            return found;
        }
    }
    return nullptr;
}

void SceneManager::MarkKept(SceneObject* object) {
    if (object->kept_)
        return;
    // Only the current scene's roots are searched, so a child has to be made a root first, as
    // DontDestroyOnLoad does.
    auto it =
        std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [object](auto& r) { return r.get() == object; });
    if (it == sceneRoots_.end())
        return;
    object->kept_ = true;
    ++SceneObject::changesAnywhere_;
    keptRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
}

bool SceneManager::IsRoot(const SceneObject* object) const {
    for (auto* r : Roots())
        if (r == object)
            return true;
    return false;
}

} // namespace platform
