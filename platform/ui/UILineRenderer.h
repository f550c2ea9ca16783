#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <vector>

namespace platform {

class Texture;

// A polyline through points in its object's local space, drawn as one band per segment of the given
// thickness in the graphic's colour. A texture spans the band across its thickness and repeats along
// it, one copy for every length of thickness times the texture's width over its height; without a
// texture the band is plain. Not a raycast target unless made one. Disabled, it is not drawn.
class UILineRenderer : public Graphic {
public:
    UILineRenderer() { SetRaycastTarget(false); }

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    float LineThickness() const { return thickness_; }
    void SetLineThickness(float thickness) { thickness_ = thickness; }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

    // The length along a segment that one copy of the texture covers; 0 without a texture.
    float RepeatLength() const;

private:
    std::vector<Vec2> points_;
    float thickness_ = 2;
    std::shared_ptr<const Texture> texture_;
};

} // namespace platform
