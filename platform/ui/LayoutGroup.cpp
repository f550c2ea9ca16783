#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

namespace platform {
namespace {

float AlignFraction(TextAlignment a, int axis) {
    int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    return (axis == 0 ? column : row) * 0.5f;
}

void Mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}
void Mix(std::size_t& h, float f) {
    Mix(h, static_cast<std::size_t>(std::bit_cast<std::uint32_t>(f)));
}

float Along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

LayoutGroup::LayoutGroup(bool vertical) : vertical_(vertical) {
    UiSystem::WatchComponentSets();
}

const std::vector<LayoutGroup::Child*>& LayoutGroup::LaidOut() {
    auto& children = children_.Refresh(GetSceneObject(), [](SceneObject& object) {
        Child child;
        child.rect = object.GetComponent<RectTransform>();
        child.element = object.GetComponent<LayoutElement>();
        child.group = object.GetComponent<LayoutGroup>();
        child.graphics = object.GetComponents<Graphic>();
        return child;
    });
    laidOut_.clear();
    for (auto& [object, raw, child] : children) {
        if (!raw->ActiveSelf() || raw->DestroyPending() || !child.rect)
            continue;
        if (child.element && child.element->Enabled() && child.element->IgnoreLayout())
            continue;
        laidOut_.push_back(&child);
    }
    return laidOut_;
}

LayoutSizes LayoutGroup::ChildSizes(Child& child, int axis, bool control, Vec2 ownSize) {
    if (control) {
        // Working them out walks the child's whole subtree: a column that gains a row asks the others
        // again for nothing.
        const RectTransform& rt = *child.rect;
        const std::uint64_t changes = rt.GetSceneObject().ChangesWithin(),
                            metrics = TextMetrics::Generation();
        const bool spans = !(rt.AnchorMin() == rt.AnchorMax());
        if (child.askedChanges != changes || child.askedMetrics != metrics ||
            (spans && !(child.askedIn == ownSize))) {
            child.askedKept[0] = child.askedKept[1] = false;
            child.askedChanges = changes;
            child.askedMetrics = metrics;
            child.askedIn = ownSize;
        }
        if (!child.askedKept[axis]) {
            child.asked[axis] = LayoutSizes::From(child.group, child.graphics, child.element, axis);
            child.askedKept[axis] = true;
        }
        return child.asked[axis];
    }
    // The child's own length, as its rect works it out from this object's size.
    const RectTransform& rt = *child.rect;
    LayoutSizes c;
    c.min = c.preferred = Along(ownSize, axis) * (Along(rt.AnchorMax(), axis) - Along(rt.AnchorMin(), axis)) +
                          Along(rt.SizeDelta(), axis);
    return c;
}

LayoutSizes LayoutGroup::Sizes(int axis) {
    return SizesOf(LaidOut(), axis);
}

LayoutSizes LayoutGroup::SizesOf(const std::vector<Child*>& children, int axis) {
    bool main = (axis == 1) == vertical_;
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    const Vec2 ownSize = own ? own->Size() : Vec2{};
    LayoutSizes total;
    for (auto* child : children) {
        LayoutSizes c = ChildSizes(*child, axis, control, ownSize);
        if (expand)
            c.flexible = std::max(c.flexible, 1.0f);
        if (main) {
            total.min += c.min;
            total.preferred += c.preferred;
            total.flexible += c.flexible;
        } else {
            total.min = std::max(total.min, c.min);
            total.preferred = std::max(total.preferred, c.preferred);
            total.flexible = std::max(total.flexible, c.flexible);
        }
    }
    if (main && children.size() > 1) {
        float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

void LayoutGroup::LayoutNow() {
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    if (!own)
        return;
    const auto& children = LaidOut();
    if (growLeast_) {
        const int axis = vertical_ ? 1 : 0;
        const float want = std::max(*growLeast_, SizesOf(children, axis).preferred);
        const float have = axis == 0 ? own->Width() : own->Height();
        if (want != have) {
            Vec2 sd = own->SizeDelta();
            (axis == 0 ? sd.x : sd.y) += want - have;
            own->SetSizeDelta(sd);
        }
    }
    Vec2 size = own->Size();
    // A child still where the last pass left it, whose anchors' point in this rect has not moved (the rect
    // grew away from it), would be put back where it is: it is left alone.
    const Rect rect = own->GetRect(), before = placedIn_;
    placedIn_ = rect;
    auto unmoved = [&rect, &before](const Child& c) {
        const RectTransform& rt = *c.rect;
        return c.placed && rt.AnchorMin() == c.anchorMin && rt.AnchorMax() == c.anchorMax &&
               rt.Pivot() == c.pivot && rt.SizeDelta() == c.sizeDelta &&
               rt.GetSceneObject().GetTransform().LocalPosition() == c.local &&
               AnchorPointIn(rt, rect) == AnchorPointIn(rt, before);
    };
    for (int axis = 0; axis < 2; ++axis) {
        bool main = (axis == 1) == vertical_;
        bool control = axis == 0 ? controlWidth_ : controlHeight_;
        bool expand = axis == 0 ? expandWidth_ : expandHeight_;
        float extent = axis == 0 ? size.x : size.y;
        float padStart = axis == 0 ? padding_.left : padding_.top;
        float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
        float inner = extent - pad;
        float align = AlignFraction(alignment_, axis);

        auto sizesOf = [&](Child& c) {
            LayoutSizes s = ChildSizes(c, axis, control, size);
            if (expand)
                s.flexible = std::max(s.flexible, 1.0f);
            return s;
        };
        // Puts a child at `pos` from the start edge (left, or top) with that extent.
        auto place = [&](Child& c, float pos, float length) {
            const bool same = c.position[axis] == pos && c.length[axis] == length && unmoved(c);
            c.position[axis] = pos;
            c.length[axis] = length;
            if (same)
                return;
            RectTransform* rt = c.rect;
            Vec2 amin = rt->AnchorMin(), amax = rt->AnchorMax();
            if (axis == 0)
                amin.x = amax.x = 0;
            else
                amin.y = amax.y = 1;
            rt->SetAnchors(amin, amax);
            if (control) {
                Vec2 sd = rt->SizeDelta();
                (axis == 0 ? sd.x : sd.y) = length;
                rt->SetSizeDelta(sd);
            }
            Vec2 p = rt->AnchoredPosition();
            Vec2 pivot = rt->Pivot();
            if (axis == 0)
                p.x = pos + length * pivot.x;
            else
                p.y = -pos - length * (1 - pivot.y);
            rt->SetAnchoredPosition(p);
        };

        if (!main) {
            for (auto* c : children) {
                LayoutSizes s = sizesOf(*c);
                float length = control ? std::clamp(inner, s.min, s.flexible > 0 ? extent : s.preferred)
                                       : (axis == 0 ? c->rect->Width() : c->rect->Height());
                place(*c, padStart + (inner - length) * align, length);
            }
            continue;
        }
        LayoutSizes total = SizesOf(children, axis);
        float pos = padStart;
        float perFlexible = 0;
        float surplus = extent - total.preferred;
        if (surplus > 0) {
            if (total.flexible == 0)
                pos += surplus * align;
            else
                perFlexible = surplus / total.flexible;
        }
        float t = 0;
        if (total.min != total.preferred)
            t = std::clamp((extent - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
        for (auto* c : children) {
            LayoutSizes s = sizesOf(*c);
            float length = Lerp(s.min, s.preferred, t) + s.flexible * perFlexible;
            place(*c, pos, length);
            pos += length + spacing_;
        }
    }
    for (auto* c : children) {
        const RectTransform& rt = *c->rect;
        c->anchorMin = rt.AnchorMin();
        c->anchorMax = rt.AnchorMax();
        c->pivot = rt.Pivot();
        c->sizeDelta = rt.SizeDelta();
        c->local = rt.GetSceneObject().GetTransform().LocalPosition();
        c->placed = true;
    }
    signature_ = Signature();
}

std::size_t LayoutGroup::Signature() {
    std::size_t h = vertical_ ? 1 : 2;
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    Vec2 ownSize{};
    if (own) {
        ownSize = own->Size();
        Mix(h, ownSize.x);
        Mix(h, ownSize.y);
    }
    Mix(h, padding_.left), Mix(h, padding_.right), Mix(h, padding_.top), Mix(h, padding_.bottom);
    Mix(h, spacing_);
    Mix(h, static_cast<std::size_t>(alignment_));
    Mix(h, static_cast<std::size_t>(controlWidth_) | static_cast<std::size_t>(controlHeight_) << 1 |
               static_cast<std::size_t>(expandWidth_) << 2 | static_cast<std::size_t>(expandHeight_) << 3);
    for (auto* c : LaidOut()) {
        Mix(h, std::hash<const void*>{}(c->rect));
        for (int axis = 0; axis < 2; ++axis) {
            bool control = axis == 0 ? controlWidth_ : controlHeight_;
            LayoutSizes s = ChildSizes(*c, axis, control, ownSize);
            if (control)
                Mix(h, s.min), Mix(h, s.preferred), Mix(h, s.flexible);
            else
                Mix(h, s.preferred);
        }
    }
    return h == 0 ? 1 : h;
}

void LayoutGroup::OnLayoutPass() {
    auto& object = GetSceneObject();
    auto* own = object.GetComponent<RectTransform>();
    auto size = [own] { return own ? own->Size() : Vec2{}; };
    if (seen_ && object.ChangesBelow() == seenChanges_ && size() == seenSize_ &&
        TextMetrics::Generation() == seenMetrics_)
        return;
    if (Signature() != signature_)
        LayoutNow();
    // Taken after the pass: its own placing of the children is already in the signature.
    seen_ = true;
    seenChanges_ = object.ChangesBelow();
    seenSize_ = size();
    seenMetrics_ = TextMetrics::Generation();
}

} // namespace platform
