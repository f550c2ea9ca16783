#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/KeptChildren.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiSystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Graphic;
class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(Padding, Padding) = default;
};

// Places the active children of its object one after the other along one axis, inside the padding and
// with spacing between them; it can also size them (child control) and share out spare room (force
// expand or flexible sizes). The layout phase of each frame applies it when something it depends on
// changed (its rect, its settings, its children and their sizes), so children can be animated between
// changes; LayoutNow applies it at once. Children with a layout element that ignores layout are left alone.
// The children's components are kept at hand between frames (an object gaining or losing one lets its
// parent's group know), each child's sizes are kept while nothing within it changed, and a pass lays out
// from the first child that changed on, so a row added to a long list costs what that row costs.
class LayoutGroup : public Component, public LayoutController {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { Set(padding_, padding); }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Set(spacing_, spacing); }
    // Where children sit when they do not fill the rect (the text alignment names serve here).
    TextAlignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAlignment alignment) { Set(alignment_, alignment); }
    bool ChildControlWidth() const { return controlWidth_; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlWidth(bool on) { Set(controlWidth_, on); }
    void SetChildControlHeight(bool on) { Set(controlHeight_, on); }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandWidth(bool on) { Set(expandWidth_, on); }
    void SetChildForceExpandHeight(bool on) { Set(expandHeight_, on); }
    bool Vertical() const { return vertical_; }
    // The group's own length along its axis follows what its children need, never below `least` (content
    // under a scroll view, which scrolls only as far as its content's rect reaches).
    void SetGrowToChildren(float least) { Set(growLeast_, std::optional<float>(least)); }

    void LayoutNow();
    // The group's own sizes along an axis, from its children (for a group inside a group).
    LayoutSizes Sizes(int axis);

    void OnLayoutPass() override;

    // The child's components changed: what is kept of them goes (the component set watcher).
    void ForgetComponentsOf(const SceneObject& child) { children_.Forget(child); }

protected:
    explicit LayoutGroup(bool vertical);
    void OnEnable() override {
        seen_ = false;
        known_ = false;
    }

private:
    // One child's components, and where the layout last left it.
    struct Child {
        RectTransform* rect = nullptr;
        LayoutElement* element = nullptr;
        LayoutGroup* group = nullptr;
        std::vector<Graphic*> graphics;
        bool placed = false;
        // In the layout this pass, and at the last layout.
        bool inLayout = false, laid = false;
        // The child's changes within when the last layout left it: a child whose count moved on since is
        // looked at again, the others are where they were put, with the sizes they had.
        std::uint64_t settled = 0;
        // The sizes the child asked for along each axis, kept while nothing in it changed (its changes
        // within, the text measures, and this object's size where the child's anchors span it).
        LayoutSizes asked[2];
        bool askedKept[2] = {};
        std::uint64_t askedChanges = 0, askedMetrics = 0;
        Vec2 askedIn;
        // What the last layout took from it along each axis, and from the children laid out before it (their
        // sums along the group's axis, their largest across it): a layout from this child on needs no other.
        LayoutSizes used[2], before[2];
        float position[2] = {}, length[2] = {};
        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        Vec3 local;
    };
    // Where the children go along the group's axis, worked out from their sizes and the room there is.
    struct Spread {
        float start = 0, perFlexible = 0, t = 0;
        friend bool operator==(Spread, Spread) = default;
    };
    // The children laid out this pass, their kept components brought up to date.
    const std::vector<Child*>& LaidOut();
    LayoutSizes SizesOf(const std::vector<Child*>& children, int axis);
    // The same from the child `from` on, the ones before it as the last layout took them.
    LayoutSizes SizesFrom(const std::vector<Child*>& children, std::size_t from, int axis);
    LayoutSizes ChildSizes(Child& child, int axis, bool control, Vec2 ownSize);
    LayoutSizes Expanded(Child& child, int axis, Vec2 ownSize);
    Spread SpreadOf(const LayoutSizes& total, float extent, int axis) const;
    // Lays out the children from `from` on (0: all of them).
    void LayOutFrom(const std::vector<Child*>& children, std::size_t from);
    // The first child a layout of this pass has to place again (the count of children when none has), or
    // nothing when no layout is needed (no child's sizes, place in the order or part in the layout changed,
    // nor this object's size): found from the children that changed.
    std::optional<std::size_t> FirstToLayOut(const std::vector<Child*>& children);
    // A setting changed: this group looks at everything again, and so does a group it sits in.
    template <class T> void Set(T& setting, T value) {
        if (setting == value)
            return;
        setting = value;
        seen_ = false;
        known_ = false;
        NoteChange();
    }

    KeptChildren<Child> children_;
    std::vector<Child*> laidOut_;
    Rect placedIn_{};

    bool vertical_;
    Padding padding_;
    float spacing_ = 0;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    bool controlWidth_ = true, controlHeight_ = true;
    bool expandWidth_ = true, expandHeight_ = true;
    std::optional<float> growLeast_;
    // What the last pass looked at: while the object's changes below, its own size and the text measures
    // are as they were, no child's size can have changed and the pass is spared.
    bool seen_ = false;
    std::uint64_t seenChanges_ = 0, seenMetrics_ = 0;
    Vec2 seenSize_;
    // What the last layout left (each child's part in its entry): while it holds, a pass looks again only at
    // the children that changed, and lays out from the first of them on.
    bool known_ = false;
    std::size_t laidCount_ = 0;
    std::uint64_t laidMetrics_ = 0;
    Vec2 laidSize_;
    Spread laidSpread_;
};

} // namespace platform
