#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace platform {

// An upright box on an interface object that reports when it starts touching another box. The box is the
// object's rect (screen space), scaled by `SizeScale` about its centre and moved by `Offset` pixels, so a
// picture's collider can be drawn smaller than the picture. Contacts are found after every fixed step
// (the physics phase): `ContactStarted` is raised on both boxes once when they begin to overlap (touching
// edges count), and again only after they have been apart for a step. Disabled or inactive boxes touch
// nothing; a box enabled inside another starts a contact at the next step.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;

    Vec2 SizeScale() const { return sizeScale_; }
    void SetSizeScale(Vec2 scale) { sizeScale_ = scale; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    // The box in world (screen pixel) space now.
    Rect WorldBox() const;

    // The other box of the contact; valid for the call.
    Event<BoxCollider2D&> ContactStarted;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 sizeScale_{1, 1};
    Vec2 offset_{};
};

// Whether two boxes overlap, edges included: the rule the physics phase uses.
bool BoxesTouch(const Rect& a, const Rect& b);

} // namespace platform
