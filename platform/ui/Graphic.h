#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

// Something drawn in the rect of its object: the base of images, raw images and texts. A graphic that is a
// raycast target receives pointer input over its whole rect, whatever it shows (even nothing).
// What a graphic's material makes of it where no shader runs (the flat renderer of screen canvases).
enum class FlatLook { Plain, Greyscale };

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

    // How the flat renderer draws it: the material on its object, told by the 3D layer (which owns
    // materials and installs the query); plain without one.
    FlatLook Look() const;
    using FlatLookQuery = FlatLook (*)(const Graphic& graphic);
    static void SetFlatLookQuery(FlatLookQuery query);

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
