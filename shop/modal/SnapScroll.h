#pragma once
#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <vector>

namespace platform {
class Image;
class RectTransform;
} // namespace platform

namespace Quorvela {

// The shop's pager: moves the holder of the side-by-side pages so that one page shows, and swings the
// swipe hints while it is active.
class SnapScroll : public platform::Component {
public:
    static constexpr int SECTION_WIDTH = 1280;
    enum class SwipeDirection { LEFT = 0, RIGHT = 1 };
    using OnNewSectionIndex = std::function<void(int index)>;

    std::vector<platform::RectTransform*> sections;
    int sectionsCount = 0;
    int currentSectionIndex = 0;
    platform::RectTransform* scrollSection = nullptr;
    // Places the holder before the first jump.
    int startSection = 1;
    OnNewSectionIndex OnNewIndex;
    platform::Image* swipeArrowLeft = nullptr;
    platform::Image* swipeArrowRight = nullptr;

    void SetupScrollSnap(const std::vector<platform::RectTransform*>& pages);
    void JumpToSectionAnchor(int index);
    void GoToSectionNeighbour(SwipeDirection direction);
    void ToggleSwipeArrowsVisibility(bool visible);
    void SetSwipeArrows();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Swing(platform::Image* arrow, float toX);

    platform::TweenId pageTween_ = 0;
    std::vector<platform::TweenId> swings_;
    bool arrowsVisible_ = true;
};

} // namespace Quorvela
