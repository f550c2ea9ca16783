#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

// Something drawn in the rect of its object: the base of images, raw images and texts. A graphic that is a
// raycast target receives pointer input over its whole rect, whatever it shows (even nothing).
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) {
        Color c = color_;
        c.a = alpha;
        SetColor(c);
    }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* GetRectTransform() const;

    // What a layout group gives this graphic when it controls its size.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }

protected:
    Graphic() = default;
    void Awake() override;

private:
    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;
};

} // namespace platform
