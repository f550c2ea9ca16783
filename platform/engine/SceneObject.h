#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Weak.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

// A node of the scene tree: name, active flag, parent, ordered children, transform and components.
// Objects are owned by their parent (or by the scene when they are roots); callers hold raw pointers for
// the current call and Weak handles for anything longer.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    // Creates an object under the parent, or as a root of the current scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Slash-separated names from the root ("Canvas/Page/Title").
    std::string Path() const;

    // A label that pointer look-ups search for (EventSystem::RaycastTagged); empty for none.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // The render layer cameras select objects by (0: the default layer).
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Kept from the last call until this object or an ancestor is switched or the object moves: every
    // frame's walks ask it of every object they pass.
    bool ActiveInHierarchy() const {
        if (activeKnown_ == Known::No)
            return WorkOutActive();
        return activeKnown_ == Known::Active;
    }
    void SetActive(bool active);
    // Out of view: the frame's updates, layout and drawing pass the object and its subtree by, while its
    // active state and hooks stay as they are. The view that shows it decides (a scroll view's content);
    // another parent clears it.
    bool Culled() const { return culled_; }
    void SetCulled(bool culled) {
        if (culled != culled_)
            ++changesAnywhere_;
        culled_ = culled;
        if (!culled && parent_)
            parent_->ShowAllChildren();
    }
    // The children from `from` up to `to` (past the last): every other child is culled, as the view
    // that culls them says, so the frame's walks that pass culled children by look at these only. Any
    // change of the children, or a child taken back in, makes it all of them again.
    std::span<const std::shared_ptr<SceneObject>> ShownChildren() const {
        const std::size_t to = std::min(shownTo_, children_.size()), from = std::min(shownFrom_, to);
        return {children_.data() + from, to - from};
    }
    void SetShownChildren(std::size_t from, std::size_t to) {
        if (from != shownFrom_ || to != shownTo_)
            ++changesAnywhere_;
        shownFrom_ = from;
        shownTo_ = to;
    }
    void ShowAllChildren() { SetShownChildren(0, SIZE_MAX); }

    // Counts the changes below this object that a layout or a view over its children would have to see:
    // a descendant moved, sized, turned, shown or hidden, added, removed or reordered, or one of its
    // components added, removed, enabled or changed in the size it asks for. While it stays the same, what
    // was worked out from the children still holds (changes of this object itself are not counted here).
    std::uint64_t ChangesBelow() const { return changesBelow_; }
    // The same changes of this object itself as well as below it: while it stays the same, what was worked
    // out from the object and its subtree (the sizes a layout takes from it) still holds.
    std::uint64_t ChangesWithin() const { return changesOwn_ + changesBelow_; }
    // This object changed in one of those ways: it and every ancestor count it.
    void NoteChange();
    // Counts every change of any object in the scenes that could change which components a frame's walk
    // finds: those above, an object culled or shown, a root added, removed or kept. While it stays the
    // same, the components collected before are still the ones a walk would collect.
    static std::uint64_t ChangesAnywhere() { return changesAnywhere_; }

    SceneObject* Parent() const { return parent_; }
    // Moves the object under another parent (null: a root of the current scene). With worldPositionStays
    // the world position is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool worldPositionStays = false);
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by relative path ("Header/Title"); null when there is none.
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject* ancestor) const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(component);
        return raw;
    }
    template <class T> T* GetComponent() const {
        if (const Found* found = FoundBefore(typeid(T)))
            return static_cast<T*>(found->first);
        T* first = nullptr;
        for (auto& c : components_)
            if ((first = dynamic_cast<T*>(c.get())) != nullptr)
                break;
        Remember(typeid(T), first);
        return first;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        if (Lacks<T>())
            return found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        if (found.empty())
            Remember(typeid(T), nullptr);
        return found;
    }
    // This object first, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        if (!Lacks<T>())
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        for (auto& child : children_)
            child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
    // Removes a component at the end of the frame (OnDisable and OnDestroy run then).
    void DestroyComponent(Component* component);

    // Removes the object and its descendants at the end of the frame.
    void Destroy();
    // Removes every child and its descendants at the end of the frame; the object itself stays.
    void DestroyChildren();
    // Removes it now; only for scene loads and tear-down, never from inside one of its own hooks.
    void DestroyImmediate();
    bool DestroyPending() const { return destroyPending_; }
    // This object or one of its ancestors waits for destruction at the end of the frame.
    bool BeingDestroyed() const;
    // Keeps the object (moved to the root) when another scene is loaded.
    void DontDestroyOnLoad();
    bool KeptAcrossScenes() const { return kept_; }

    Weak<SceneObject> WeakThis() { return Weak<SceneObject>(shared_from_this()); }

    // Engine use: hooks for a change of the hierarchy's active state, and final tear-down.
    void PropagateActive(bool active);
    void RunDestroyHooks();
    void FlushDestroyedComponents();

private:
    friend class SceneManager;
    explicit SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}
    void Attach(std::shared_ptr<Component> component);
    // A child just added after the others: the shown range reaches it, the others keep their places.
    void ShowLastChild() {
        if (shownTo_ != SIZE_MAX) {
            shownTo_ = children_.size();
            ++changesAnywhere_;
        }
    }
    std::shared_ptr<SceneObject> DetachFromParent();
    bool WorkOutActive() const;
    // The kept answers of this object and its descendants go. An object whose answer is not kept has none
    // kept below it (working one out keeps its ancestors' too), so the walk stops there.
    void ForgetActive();

    // The first component of a type asked for (null for none), kept until the components change: the
    // frame's walks ask every object for the same few types, and a dynamic_cast that fails compares
    // type names.
    struct Found {
        const std::type_info* type;
        void* first;
    };
    static constexpr std::size_t kFoundKept = 8;
    const Found* FoundBefore(const std::type_info& type) const {
        for (const Found& found : found_)
            if (found.type == &type)
                return &found;
        return nullptr;
    }
    // first is the T* found for typeid(T), so it converts back to T* alone.
    void Remember(const std::type_info& type, void* first) const {
        if (found_.size() < kFoundKept)
            found_.push_back(Found{&type, first});
    }
    // Whether the object surely has no T (asked before and none found).
    template <class T> bool Lacks() const {
        const Found* found = FoundBefore(typeid(T));
        return found != nullptr && found->first == nullptr;
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool kept_ = false;
    bool culled_ = false;
    enum class Known : std::uint8_t { No, Active, Inactive };
    mutable Known activeKnown_ = Known::No;
    std::uint64_t changesBelow_ = 0, changesOwn_ = 0;
    inline static std::uint64_t changesAnywhere_ = 0;
    std::size_t shownFrom_ = 0, shownTo_ = SIZE_MAX;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    mutable std::vector<Found> found_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<Component*> componentsToDestroy_;
    Transform transform_;
};

} // namespace platform
