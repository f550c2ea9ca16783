#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class RectTransform;

// How a root canvas chooses its scale factor.
enum class CanvasScaleMode {
    ConstantPixelSize,  // the factor set with SetScaleFactor
    ScaleWithScreenSize // from the reference resolution and the width/height match
};

// The root of a tree of interface objects that is drawn and hit together. A root canvas (no canvas above
// it) covers the screen: its rect is the screen size divided by the scale factor and its world space is
// screen pixels. A nested canvas belongs to its root unless it overrides sorting, in which case it is drawn
// and hit in its own pass by its own sort order. Canvases with a higher sort order are drawn later, on top;
// within a canvas, later siblings are drawn on top of earlier ones.
class Canvas : public Component {
public:
    Canvas() = default;

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }

    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    // The factor in use (for a nested canvas, its root's).
    float ScaleFactor() const;
    // Used in ConstantPixelSize mode; values of 0 or less are refused.
    void SetScaleFactor(float factor);
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    // Switches to ScaleWithScreenSize.
    void SetReferenceResolution(Vec2 size);
    // 0 matches the screen width to the reference width, 1 the height, in between a blend of both.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // A root canvas or one that overrides sorting: it starts a drawing pass of its own.
    bool StartsPass() const;

    // Lays out every canvas now, as the frame's layout phase does: screen sizes, rect positions, layout
    // groups and lists.
    static void ForceUpdateCanvases();

    // Fits a root canvas's rect and transform to the screen; cheap when nothing changed.
    void UpdateRootRect();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float ComputeScale(int width, int height) const;

    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vec2 referenceResolution_{800, 600};
    float match_ = 0;
    RectTransform* rect_ = nullptr;
    // What the root rect was last fitted to, and the factor that gave.
    struct Fit {
        int width = -1, height = -1;
        CanvasScaleMode mode = CanvasScaleMode::ConstantPixelSize;
        float scaleFactor = 0, match = 0;
        Vec2 reference;
        Vec2 pivot;
        bool operator==(const Fit&) const = default;
    } fit_;
    float fittedScale_ = 1;
};

} // namespace platform
