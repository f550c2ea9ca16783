/*
 * Slides the page holder sideways in steps of one page width and keeps the current index, its
 * listener and the two swipe hints in agreement. SetupScrollSnap has to run first, since the page
 * count it stores bounds GoToSectionNeighbour, whose accepted moves go through
 * JumpToSectionAnchor. Page moves and hint swings keep their tween ids, which lets OnDisable stop
 * both.
 */
#include "shop/modal/SnapScroll.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void SnapScroll::SetupScrollSnap(const std::vector<platform::RectTransform*>& pages) {
    sections = pages;
    sectionsCount = static_cast<int>(pages.size());
    if (scrollSection)
        scrollSection->SetAnchoredPosition({static_cast<float>((startSection - 1) * SECTION_WIDTH), 0});
    SetSwipeArrows();
}

// The index counts from 0 and is not clamped here, so callers must pass an existing page. Index 2
// moves the holder to x = -2560, which brings the third page into view.
void SnapScroll::JumpToSectionAnchor(int index) {
    platform::Tweens::Cancel(pageTween_);
    if (scrollSection) {
        auto* holder = scrollSection;
        const float from = holder->AnchoredPosition().x;
        const float y = holder->AnchoredPosition().y;
        pageTween_ = platform::Tweens::Value(from, -static_cast<float>(SECTION_WIDTH) * index, 0.2f,
                                             [holder, y](float x) {
                                                 holder->SetAnchoredPosition({x, y});
                                             })
                         .SetEase(platform::Ease::InOutQuad)
                         .SetOwner(platform::Weak<void>(WeakThis<SnapScroll>()))
                         .Id();
    }
    // The index changes before the listener runs and before the slide has finished, so a listener
    // that reads it already sees the new page.
    currentSectionIndex = index;
    if (OnNewIndex)
        OnNewIndex(index);
    SetSwipeArrows();
}

void SnapScroll::GoToSectionNeighbour(SwipeDirection direction) {
    if (sectionsCount <= 1)
        return;
    if (direction == SwipeDirection::LEFT && currentSectionIndex > 0)
        JumpToSectionAnchor(currentSectionIndex - 1);
    else if (direction == SwipeDirection::RIGHT && currentSectionIndex < sectionsCount - 1)
        JumpToSectionAnchor(currentSectionIndex + 1);
}

void SnapScroll::ToggleSwipeArrowsVisibility(bool visible) {
    arrowsVisible_ = visible;
    SetSwipeArrows();
}

void SnapScroll::SetSwipeArrows() {
    if (swipeArrowLeft)
        swipeArrowLeft->GetSceneObject().SetActive(arrowsVisible_ && currentSectionIndex > 0);
    if (swipeArrowRight)
        swipeArrowRight->GetSceneObject().SetActive(arrowsVisible_ &&
                                                    currentSectionIndex < sectionsCount - 1);
}

void SnapScroll::OnEnable() {
    Swing(swipeArrowRight, 632);
    Swing(swipeArrowLeft, -632);
}

// The swing ids are cleared as well as cancelled, because OnEnable appends fresh ones on each
// activation.
void SnapScroll::OnDisable() {
    for (auto id : swings_)
        platform::Tweens::Cancel(id);
    swings_.clear();
    platform::Tweens::Cancel(pageTween_);
}

void SnapScroll::Swing(platform::Image* arrow, float toX) {
    if (!arrow)
        return;
    swings_.push_back(platform::Tweens::MoveLocalX(&arrow->GetSceneObject(), toX, 0.75f)
                          .SetEase(platform::Ease::InQuad)
                          .SetLoops(-1, platform::LoopType::PingPong)
                          .SetOwner(platform::Weak<void>(WeakThis<SnapScroll>()))
                          .Id());
}

} // namespace Quorvela
