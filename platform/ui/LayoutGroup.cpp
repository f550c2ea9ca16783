#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

float AlignFraction(TextAlignment a, int axis) {
    int column = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;
    return (axis == 0 ? column : row) * 0.5f;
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
        child.inLayout = raw->ActiveSelf() && !raw->DestroyPending() && child.rect &&
                         !(child.element && child.element->Enabled() && child.element->IgnoreLayout());
        if (child.inLayout)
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

LayoutSizes LayoutGroup::Expanded(Child& child, int axis, Vec2 ownSize) {
    LayoutSizes c = ChildSizes(child, axis, axis == 0 ? controlWidth_ : controlHeight_, ownSize);
    if (axis == 0 ? expandWidth_ : expandHeight_)
        c.flexible = std::max(c.flexible, 1.0f);
    return c;
}

namespace {

// Adds a child's sizes to those of the children before it: summed along the group's axis, the largest
// across it.
void Add(LayoutSizes& total, const LayoutSizes& c, bool main) {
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

bool Same(const LayoutSizes& a, const LayoutSizes& b) {
    return a.min == b.min && a.preferred == b.preferred && a.flexible == b.flexible;
}

} // namespace

LayoutSizes LayoutGroup::Sizes(int axis) {
    return SizesOf(LaidOut(), axis);
}

LayoutSizes LayoutGroup::SizesOf(const std::vector<Child*>& children, int axis) {
    return SizesFrom(children, 0, axis);
}

LayoutSizes LayoutGroup::SizesFrom(const std::vector<Child*>& children, std::size_t from, int axis) {
    const bool main = (axis == 1) == vertical_;
    const float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    const Vec2 ownSize = own ? own->Size() : Vec2{};
    LayoutSizes total;
    if (from > 0) {
        const Child& last = *children[from - 1];
        total = last.before[axis];
        LayoutSizes c = last.used[axis];
        if (axis == 0 ? expandWidth_ : expandHeight_)
            c.flexible = std::max(c.flexible, 1.0f);
        Add(total, c, main);
    }
    for (std::size_t i = from; i < children.size(); ++i)
        Add(total, Expanded(*children[i], axis, ownSize), main);
    if (main && children.size() > 1) {
        float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

LayoutGroup::Spread LayoutGroup::SpreadOf(const LayoutSizes& total, float extent, int axis) const {
    Spread spread;
    spread.start = axis == 0 ? padding_.left : padding_.top;
    const float surplus = extent - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            spread.start += surplus * AlignFraction(alignment_, axis);
        else
            spread.perFlexible = surplus / total.flexible;
    }
    if (total.min != total.preferred)
        spread.t = std::clamp((extent - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    return spread;
}

void LayoutGroup::LayoutNow() {
    if (!GetSceneObject().GetComponent<RectTransform>())
        return;
    LayOutFrom(LaidOut(), 0);
}

void LayoutGroup::LayOutFrom(const std::vector<Child*>& children, std::size_t from) {
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    if (!known_)
        from = 0;
    const int mainAxis = vertical_ ? 1 : 0, crossAxis = 1 - mainAxis;
    LayoutSizes mainTotal = SizesFrom(children, from, mainAxis);
    if (growLeast_) {
        const float want = std::max(*growLeast_, mainTotal.preferred);
        const float have = Along(own->Size(), mainAxis);
        if (want != have) {
            Vec2 sd = own->SizeDelta();
            (mainAxis == 0 ? sd.x : sd.y) += want - have;
            own->SetSizeDelta(sd);
            // Children whose anchors span this rect ask for other lengths in the grown one.
            mainTotal = SizesFrom(children, from, mainAxis);
        }
    }
    const Vec2 size = own->Size();
    // A child still where the last pass left it, whose anchors' point in this rect has not moved (the rect
    // grew away from it), would be put back where it is: it is left alone.
    const Rect rect = own->GetRect(), before = placedIn_;
    placedIn_ = rect;
    const Spread spread = SpreadOf(mainTotal, Along(size, mainAxis), mainAxis);
    // The children before `from` stay where they are only while the room across, the corner their anchors
    // sit at and the spread along the axis stay as the last layout had them.
    if (from > 0 && (Along(size, crossAxis) != Along(laidSize_, crossAxis) || rect.x != before.x ||
                     rect.YMax() != before.YMax() || !(spread == laidSpread_)))
        from = 0;
    auto unmoved = [&rect, &before](const Child& c) {
        const RectTransform& rt = *c.rect;
        return c.placed && rt.AnchorMin() == c.anchorMin && rt.AnchorMax() == c.anchorMax &&
               rt.Pivot() == c.pivot && rt.SizeDelta() == c.sizeDelta &&
               rt.GetSceneObject().GetTransform().LocalPosition() == c.local &&
               AnchorPointIn(rt, rect) == AnchorPointIn(rt, before);
    };
    for (int axis = 0; axis < 2; ++axis) {
        bool main = axis == mainAxis;
        bool control = axis == 0 ? controlWidth_ : controlHeight_;
        float extent = Along(size, axis);
        float padStart = axis == 0 ? padding_.left : padding_.top;
        float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
        float inner = extent - pad;
        float align = AlignFraction(alignment_, axis);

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
            for (std::size_t i = from; i < children.size(); ++i) {
                Child& c = *children[i];
                LayoutSizes s = Expanded(c, axis, size);
                float length = control ? std::clamp(inner, s.min, s.flexible > 0 ? extent : s.preferred)
                                       : (axis == 0 ? c.rect->Width() : c.rect->Height());
                place(c, padStart + (inner - length) * align, length);
            }
            continue;
        }
        float pos = spread.start;
        if (from > 0) {
            const Child& last = *children[from - 1];
            pos = last.position[axis] + last.length[axis] + spacing_;
        }
        for (std::size_t i = from; i < children.size(); ++i) {
            Child& c = *children[i];
            LayoutSizes s = Expanded(c, axis, size);
            float length = Lerp(s.min, s.preferred, spread.t) + s.flexible * spread.perFlexible;
            place(c, pos, length);
            pos += length + spacing_;
        }
    }
    // What the next pass starts from, for the children from `from` on (taken after they were placed, so
    // their own placing is not seen as a change). An entry that left the layout sits among them.
    std::size_t index = 0;
    LayoutSizes running[2];
    if (from > 0) {
        const Child& last = *children[from - 1];
        for (int axis = 0; axis < 2; ++axis) {
            running[axis] = last.before[axis];
            LayoutSizes c = last.used[axis];
            if (axis == 0 ? expandWidth_ : expandHeight_)
                c.flexible = std::max(c.flexible, 1.0f);
            Add(running[axis], c, axis == mainAxis);
        }
    }
    for (auto& [object, raw, c] : children_.Last()) {
        if (index < from) {
            index += c.inLayout;
            continue;
        }
        c.laid = c.inLayout;
        c.settled = raw->ChangesWithin();
        if (!c.inLayout)
            continue;
        ++index;
        const RectTransform& rt = *c.rect;
        c.anchorMin = rt.AnchorMin();
        c.anchorMax = rt.AnchorMax();
        c.pivot = rt.Pivot();
        c.sizeDelta = rt.SizeDelta();
        c.local = rt.GetSceneObject().GetTransform().LocalPosition();
        c.placed = true;
        for (int axis = 0; axis < 2; ++axis) {
            c.before[axis] = running[axis];
            c.used[axis] = ChildSizes(c, axis, axis == 0 ? controlWidth_ : controlHeight_, size);
            Add(running[axis], Expanded(c, axis, size), axis == mainAxis);
        }
    }
    known_ = true;
    laidCount_ = children.size();
    laidSize_ = size;
    laidMetrics_ = TextMetrics::Generation();
    laidSpread_ = spread;
}

std::optional<std::size_t> LayoutGroup::FirstToLayOut(const std::vector<Child*>& children) {
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    const Vec2 size = own->Size();
    const bool metrics = TextMetrics::Generation() != laidMetrics_;
    bool needed = !(size == laidSize_) || children.size() != laidCount_;
    std::size_t first = children.size(), index = 0;
    for (auto& [object, raw, c] : children_.Last()) {
        const std::size_t at = index;
        index += c.inLayout;
        // Neither in this layout nor in the last: nothing of it counts.
        if (!c.inLayout && !c.laid)
            continue;
        if (c.placed && c.laid == c.inLayout && raw->ChangesWithin() == c.settled && !metrics)
            continue;
        first = std::min(first, at);
        if (needed)
            continue;
        if (!c.placed || c.laid != c.inLayout) {
            needed = true;
            continue;
        }
        // Moved by hand (as a tween would) and the same sizes: not a reason to lay out.
        for (int axis = 0; axis < 2 && !needed; ++axis)
            needed =
                !Same(ChildSizes(c, axis, axis == 0 ? controlWidth_ : controlHeight_, size), c.used[axis]);
    }
    if (!needed) {
        // Every child's sizes were found as they were: the text measures' change moved nothing.
        laidMetrics_ = TextMetrics::Generation();
        return std::nullopt;
    }
    return first;
}

void LayoutGroup::OnLayoutPass() {
    auto& object = GetSceneObject();
    auto* own = object.GetComponent<RectTransform>();
    auto size = [own] { return own ? own->Size() : Vec2{}; };
    if (seen_ && object.ChangesBelow() == seenChanges_ && size() == seenSize_ &&
        TextMetrics::Generation() == seenMetrics_)
        return;
    if (own) {
        const auto& children = LaidOut();
        if (!known_)
            LayOutFrom(children, 0);
        else if (const auto from = FirstToLayOut(children))
            LayOutFrom(children, *from);
    }
    // Taken after the pass: its own placing of the children is already in what it keeps.
    seen_ = true;
    seenChanges_ = object.ChangesBelow();
    seenSize_ = size();
    seenMetrics_ = TextMetrics::Generation();
}

} // namespace platform
