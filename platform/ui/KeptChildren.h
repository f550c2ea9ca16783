#pragma once
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

// A parent's children as last seen, each with what was looked up about it (its components), kept for as
// long as the children are the same objects in the same order and their components stay as they were
// (the interface layer's component set watcher forgets a child whose set changed). From the first child
// that differs, the rest is looked up again.
template <class Entry> class KeptChildren {
public:
    struct Kept {
        std::weak_ptr<SceneObject> object; // only to know it again: never locked
        SceneObject* raw = nullptr;
        Entry entry;
    };

    // `make(SceneObject&)` gives the entry of a child not kept.
    template <class Make> std::vector<Kept>& Refresh(const SceneObject& parent, Make&& make) {
        if (!forgotten_.empty()) {
            for (auto& kept : kept_)
                if (std::find(forgotten_.begin(), forgotten_.end(), kept.raw) != forgotten_.end())
                    kept = Kept{};
            forgotten_.clear();
        }
        const auto& objects = parent.Children();
        std::size_t same = 0;
        while (same < objects.size() && same < kept_.size() &&
               !kept_[same].object.owner_before(objects[same]) &&
               !objects[same].owner_before(kept_[same].object))
            ++same;
        kept_.resize(same);
        for (std::size_t i = same; i < objects.size(); ++i)
            kept_.push_back({objects[i], objects[i].get(), make(*objects[i])});
        return kept_;
    }
    // As last refreshed, for a caller that knows nothing changed since.
    std::vector<Kept>& Last() { return kept_; }
    void Forget(const SceneObject& child) {
        if (!forgotten_.empty() && forgotten_.back() == &child)
            return;
        // More than there are children: all of them are looked up again.
        if (forgotten_.size() > kept_.size()) {
            Clear();
            return;
        }
        forgotten_.push_back(&child);
    }
    void Clear() {
        kept_.clear();
        forgotten_.clear();
    }

private:
    std::vector<Kept> kept_;
    std::vector<const SceneObject*> forgotten_;
};

// Where a child's anchors put its pivot in a parent rect (as its rect transform works it out): a child left
// alone while its parent's rect changed sits where it should as long as this point stayed.
inline Vec2 AnchorPointIn(const RectTransform& child, const Rect& parent) {
    const Vec2 amin = child.AnchorMin(), amax = child.AnchorMax(), pivot = child.Pivot();
    return {parent.x + parent.width * Lerp(amin.x, amax.x, pivot.x),
            parent.y + parent.height * Lerp(amin.y, amax.y, pivot.y)};
}

} // namespace platform
