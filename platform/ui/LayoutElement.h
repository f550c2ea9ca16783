#pragma once
#include "platform/engine/Component.h"

#include <vector>

namespace platform {

class Graphic;
class LayoutGroup;
class SceneObject;

// What a layout group may give one child: minimum, preferred and flexible (share of spare room) sizes.
// A value below 0 is unset and falls back to what the child's graphic or layout group says.
class LayoutElement : public Component {
public:
    LayoutElement() = default;

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }
    float MinWidth() const { return minWidth_; }
    float MinHeight() const { return minHeight_; }
    float PreferredWidth() const { return preferredWidth_; }
    float PreferredHeight() const { return preferredHeight_; }
    float FlexibleWidth() const { return flexibleWidth_; }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }

private:
    template <class T> void Set(T& field, T value) {
        field = value;
        NoteChange();
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

// The sizes a layout takes from an object along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;

    // From the object's layout element, else its layout group, else its graphic.
    static LayoutSizes Of(SceneObject& object, int axis);
    // The same from an object's components already at hand (its first group and element, any null,
    // and all its graphics).
    static LayoutSizes From(LayoutGroup* group, const std::vector<Graphic*>& graphics, LayoutElement* element,
                            int axis);
};

} // namespace platform
