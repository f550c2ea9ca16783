#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or, without one, a plain colour) tinted by the colour. A filled image shows only part of
// itself: a horizontal or vertical fill from one edge, or a radial fill sweeping around the centre.
class Image : public Graphic {
public:
    Image() = default;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        NoteChange(); // the size a layout gives it
    }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0 to 1; values outside are held within.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Keeps the sprite's width-to-height ratio, centred in the rect.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // The rect in local space that the picture covers, after preserving the aspect.
    Rect DrawRect() const;
    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    float PreferredWidth() override { return sprite_ ? sprite_->Width() : 0; }
    float PreferredHeight() override { return sprite_ ? sprite_->Height() : 0; }

private:
    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace platform
