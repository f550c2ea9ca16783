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
// parent's group know), and a child already where the layout puts it is not placed again, so a long list
// costs little more a frame than its rows' sizes.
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
        signature_ = 0;
        seen_ = false;
    }

private:
    // One child's components, and where the layout last left it.
    struct Child {
        RectTransform* rect = nullptr;
        LayoutElement* element = nullptr;
        LayoutGroup* group = nullptr;
        std::vector<Graphic*> graphics;
        bool placed = false;
        // The sizes the child asked for along each axis, kept while nothing in it changed (its changes
        // within, the text measures, and this object's size where the child's anchors span it).
        LayoutSizes asked[2];
        bool askedKept[2] = {};
        std::uint64_t askedChanges = 0, askedMetrics = 0;
        Vec2 askedIn;
        float position[2] = {}, length[2] = {};
        Vec2 anchorMin, anchorMax, pivot, sizeDelta;
        Vec3 local;
    };
    // The children laid out this pass, their kept components brought up to date.
    const std::vector<Child*>& LaidOut();
    LayoutSizes SizesOf(const std::vector<Child*>& children, int axis);
    LayoutSizes ChildSizes(Child& child, int axis, bool control, Vec2 ownSize);
    std::size_t Signature();
    // A setting changed: this group looks at everything again, and so does a group it sits in.
    template <class T> void Set(T& setting, T value) {
        setting = value;
        seen_ = false;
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
    std::size_t signature_ = 0;
    // What the signature was last checked against: while the object's changes below, its own size and the
    // text measures are as they were, no child's size can have changed and the check is spared.
    bool seen_ = false;
    std::uint64_t seenChanges_ = 0, seenMetrics_ = 0;
    Vec2 seenSize_;
};

} // namespace platform
