#include "platform/ui/BoxCollider2D.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Physics2D {
    std::uint64_t installedGeneration = 0;
    std::vector<std::weak_ptr<Component>> colliders;
    // Pairs touching after the last step, kept by identity (lower address first).
    std::vector<std::pair<const BoxCollider2D*, const BoxCollider2D*>> touching;
};

Physics2D& P() {
    static Physics2D p;
    return p;
}

std::pair<const BoxCollider2D*, const BoxCollider2D*> Key(const BoxCollider2D* a, const BoxCollider2D* b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

void Step() {
    auto& p = P();
    std::erase_if(p.colliders, [](auto& w) { return w.expired(); });
    std::vector<std::shared_ptr<BoxCollider2D>> live;
    for (auto& w : p.colliders)
        if (auto c = std::static_pointer_cast<BoxCollider2D>(w.lock()); c && c->IsActiveAndEnabled())
            live.push_back(std::move(c));
    std::vector<Rect> boxes;
    boxes.reserve(live.size());
    for (auto& c : live)
        boxes.push_back(c->WorldBox());
    decltype(p.touching) now;
    std::vector<std::pair<std::shared_ptr<BoxCollider2D>, std::shared_ptr<BoxCollider2D>>> started;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            if (!BoxesTouch(boxes[i], boxes[j]))
                continue;
            auto key = Key(live[i].get(), live[j].get());
            now.push_back(key);
            if (std::find(p.touching.begin(), p.touching.end(), key) == p.touching.end())
                started.emplace_back(live[i], live[j]);
        }
    p.touching = std::move(now);
    // Raised after the whole step is known, so a handler that moves or disables a box cannot change
    // what the other pairs of this step saw.
    for (auto& [a, b] : started) {
        if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
            a->ContactStarted(*b);
        if (a->IsActiveAndEnabled() && b->IsActiveAndEnabled())
            b->ContactStarted(*a);
    }
}

void EnsureInstalled() {
    if (!Engine::HasCurrent())
        return;
    auto& engine = Engine::Current();
    auto& p = P();
    if (p.installedGeneration == engine.Generation())
        return;
    p.installedGeneration = engine.Generation();
    p.colliders.clear();
    p.touching.clear();
    engine.AddFrameHook(FramePhase::Physics, [] { Step(); });
}

} // namespace

bool BoxesTouch(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

Rect BoxCollider2D::WorldBox() const {
    auto* rect = GetSceneObject().GetComponent<RectTransform>();
    Rect r = rect ? rect->WorldRect() : Rect{};
    if (!rect) {
        Vec3 p = GetTransform().Position();
        r = {p.x, p.y, 0, 0};
    }
    const float w = r.width * sizeScale_.x, h = r.height * sizeScale_.y;
    const float cx = r.x + r.width / 2 + offset_.x, cy = r.y + r.height / 2 + offset_.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

void BoxCollider2D::OnEnable() {
    EnsureInstalled();
    auto& p = P();
    auto self = weak_from_this();
    if (std::none_of(p.colliders.begin(), p.colliders.end(),
                     [&](auto& w) { return !w.owner_before(self) && !self.owner_before(w); }))
        p.colliders.push_back(self);
}

void BoxCollider2D::OnDisable() {
    auto& p = P();
    std::erase_if(p.touching, [this](auto& k) { return k.first == this || k.second == this; });
    std::erase_if(p.colliders, [this](auto& w) { return w.expired() || w.lock().get() == this; });
}

} // namespace platform
