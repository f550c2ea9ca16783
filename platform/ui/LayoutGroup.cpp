#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
namespace {

std::vector<RectTransform*> LaidOutChildren(SceneObject& object) {
    std::vector<RectTransform*> out;
    for (auto& child : object.Children()) {
        if (!child->ActiveSelf() || child->DestroyPending())
            continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt)
            continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout())
            continue;
        out.push_back(rt);
    }
    return out;
}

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

} // namespace

LayoutSizes LayoutGroup::Sizes(int axis) {
    bool main = (axis == 1) == vertical_;
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    auto children = LaidOutChildren(GetSceneObject());
    LayoutSizes total;
    for (auto* rt : children) {
        LayoutSizes c;
        if (control) {
            c = LayoutSizes::Of(rt->GetSceneObject(), axis);
        } else {
            c.min = c.preferred = axis == 0 ? rt->Width() : rt->Height();
        }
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
    if (growLeast_) {
        const int axis = vertical_ ? 1 : 0;
        const float want = std::max(*growLeast_, Sizes(axis).preferred);
        const float have = axis == 0 ? own->Width() : own->Height();
        if (want != have) {
            Vec2 sd = own->SizeDelta();
            (axis == 0 ? sd.x : sd.y) += want - have;
            own->SetSizeDelta(sd);
        }
    }
    auto children = LaidOutChildren(GetSceneObject());
    Vec2 size = own->Size();
    for (int axis = 0; axis < 2; ++axis) {
        bool main = (axis == 1) == vertical_;
        bool control = axis == 0 ? controlWidth_ : controlHeight_;
        bool expand = axis == 0 ? expandWidth_ : expandHeight_;
        float extent = axis == 0 ? size.x : size.y;
        float padStart = axis == 0 ? padding_.left : padding_.top;
        float pad = axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
        float inner = extent - pad;
        float align = AlignFraction(alignment_, axis);

        auto sizesOf = [&](RectTransform* rt) {
            LayoutSizes c;
            if (control)
                c = LayoutSizes::Of(rt->GetSceneObject(), axis);
            else
                c.min = c.preferred = axis == 0 ? rt->Width() : rt->Height();
            if (expand)
                c.flexible = std::max(c.flexible, 1.0f);
            return c;
        };
        // Puts a child at `pos` from the start edge (left, or top) with that extent.
        auto place = [&](RectTransform* rt, float pos, float length) {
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
            for (auto* rt : children) {
                LayoutSizes c = sizesOf(rt);
                float length = control ? std::clamp(inner, c.min, c.flexible > 0 ? extent : c.preferred)
                                       : (axis == 0 ? rt->Width() : rt->Height());
                place(rt, padStart + (inner - length) * align, length);
            }
            continue;
        }
        LayoutSizes total = Sizes(axis);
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
        for (auto* rt : children) {
            LayoutSizes c = sizesOf(rt);
            float length = Lerp(c.min, c.preferred, t) + c.flexible * perFlexible;
            place(rt, pos, length);
            pos += length + spacing_;
        }
    }
    signature_ = Signature();
}

std::size_t LayoutGroup::Signature() {
    std::size_t h = vertical_ ? 1 : 2;
    auto* own = GetSceneObject().GetComponent<RectTransform>();
    if (own) {
        Vec2 s = own->Size();
        Mix(h, s.x);
        Mix(h, s.y);
    }
    Mix(h, padding_.left), Mix(h, padding_.right), Mix(h, padding_.top), Mix(h, padding_.bottom);
    Mix(h, spacing_);
    Mix(h, static_cast<std::size_t>(alignment_));
    Mix(h, static_cast<std::size_t>(controlWidth_) | static_cast<std::size_t>(controlHeight_) << 1 |
               static_cast<std::size_t>(expandWidth_) << 2 | static_cast<std::size_t>(expandHeight_) << 3);
    for (auto* rt : LaidOutChildren(GetSceneObject())) {
        Mix(h, std::hash<const void*>{}(rt));
        for (int axis = 0; axis < 2; ++axis) {
            bool control = axis == 0 ? controlWidth_ : controlHeight_;
            if (control) {
                LayoutSizes c = LayoutSizes::Of(rt->GetSceneObject(), axis);
                Mix(h, c.min), Mix(h, c.preferred), Mix(h, c.flexible);
            } else {
                Mix(h, axis == 0 ? rt->Width() : rt->Height());
            }
        }
    }
    return h == 0 ? 1 : h;
}

void LayoutGroup::OnLayoutPass() {
    if (Signature() != signature_)
        LayoutNow();
}

} // namespace platform
