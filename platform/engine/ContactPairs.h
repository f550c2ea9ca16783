#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The enabled colliders of one kind (2D boxes, 3D volumes) and the pairs of them touching after the
// last physics step. Each engine's first enabled collider installs `step` (run after every fixed step);
// a new engine starts with none.
template <class Collider> class ContactPairs {
public:
    explicit ContactPairs(void (*step)()) : step_(step) {}

    void Add(const std::weak_ptr<Component>& self) {
        EnsureInstalled();
        if (std::none_of(colliders_.begin(), colliders_.end(),
                         [&](auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
            colliders_.push_back(self);
    }

    void Remove(const Collider* collider) {
        std::erase_if(touching_, [collider](auto& k) { return k.first == collider || k.second == collider; });
        std::erase_if(colliders_, [collider](auto& w) { return w.expired() || w.lock().get() == collider; });
    }

    // The colliders active and enabled now.
    std::vector<std::shared_ptr<Collider>> Live() {
        std::erase_if(colliders_, [](auto& w) { return w.expired(); });
        std::vector<std::shared_ptr<Collider>> live;
        for (auto& w : colliders_)
            if (auto c = std::static_pointer_cast<Collider>(w.lock()); c && c->IsActiveAndEnabled())
                live.push_back(std::move(c));
        return live;
    }

    // One step: `shapeOf(c)` gives a collider's shape once per step, `touch(a, sa, b, sb)` whether two
    // touch, and `started(a, b)` is raised for each side of a pair that began to touch (a's side
    // first). Raised once the whole step is known, so a handler that moves, disables or destroys a
    // collider cannot change what the other pairs of this step saw.
    template <class ShapeOf, class Touch, class Started>
    void Step(ShapeOf shapeOf, Touch touch, Started started) {
        auto live = Live();
        std::vector<decltype(shapeOf(*live.front()))> shapes;
        shapes.reserve(live.size());
        for (auto& c : live)
            shapes.push_back(shapeOf(*c));
        std::vector<Key> now;
        std::vector<std::pair<std::shared_ptr<Collider>, std::shared_ptr<Collider>>> begun;
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j) {
                if (!touch(*live[i], shapes[i], *live[j], shapes[j]))
                    continue;
                const Key key = live[i].get() < live[j].get() ? Key{live[i].get(), live[j].get()}
                                                              : Key{live[j].get(), live[i].get()};
                now.push_back(key);
                if (std::find(touching_.begin(), touching_.end(), key) == touching_.end())
                    begun.emplace_back(live[i], live[j]);
            }
        touching_ = std::move(now);
        for (auto& [a, b] : begun) {
            if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
                started(*a, *b);
            if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
                started(*b, *a);
        }
    }

private:
    // A pair kept by identity, lower address first.
    using Key = std::pair<const Collider*, const Collider*>;

    void EnsureInstalled() {
        if (!Engine::HasCurrent())
            return;
        auto& engine = Engine::Current();
        if (installedGeneration_ == engine.Generation())
            return;
        installedGeneration_ = engine.Generation();
        colliders_.clear();
        touching_.clear();
        engine.AddFrameHook(FramePhase::Physics, step_);
    }

    void (*step_)();
    std::uint64_t installedGeneration_ = 0;
    std::vector<std::weak_ptr<Component>> colliders_;
    std::vector<Key> touching_;
};

} // namespace platform
