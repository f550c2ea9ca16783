#include "ui/navigation/SlideSwipeInput.h"

#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quorvela {

void SlideSwipeInput::GoToSlide(int index, bool animate, std::function<void()> onFinish) {
    auto* manager = PageManager::Instance();
    if (!manager || blockSlideMovement)
        return;
    PageInfo& info = manager->MutableCurrentPageInfo();
    if (index < 0 || index >= info.NumberOfSlides)
        return;
    auto* container = info.SlideContainer.Get();
    if (!container || index >= static_cast<int>(container->ChildCount()))
        return;
    int from = info.SlideIndex;
    for (int i = std::min(from, index); i <= std::max(from, index); ++i)
        if (i < static_cast<int>(info.SlideScripts.size()))
            if (auto* slide = info.SlideScripts[i].Get())
                slide->ShowSlide();
    info.SlideIndex = index;
    float targetX = -container->Child(index)->GetTransform().LocalPosition().x;
    auto finish = [this, onFinish = std::move(onFinish)] {
        UpdateSlideUIData();
        if (onFinish)
            onFinish();
    };
    if (!animate) {
        auto position = container->GetTransform().LocalPosition();
        container->GetTransform().SetLocalPosition({targetX, position.y, position.z});
        finish();
        return;
    }
    platform::Tweens::MoveLocalX(container, targetX, JUMP_SECONDS)
        .SetEase(platform::Ease::OutExpo)
        .SetOwner(platform::Weak<void>(WeakThis<SlideSwipeInput>()))
        .OnComplete(std::move(finish));
}

void SlideSwipeInput::UpdateSlideUIData() {
    auto* manager = PageManager::Instance();
    if (!manager)
        return;
    PageInfo& info = manager->MutableCurrentPageInfo();
    if (info.SlideScripts.empty())
        return;
    if (info.SlideIndex >= 0 && info.SlideIndex < static_cast<int>(info.SlideScripts.size())) {
        info.Slide = info.SlideScripts[info.SlideIndex];
        if (auto* slide = info.Slide.Get())
            info.SlideName = slide->GetSlideName();
    }
    manager->UpdateOptionsSlideIndex(info.SlideIndex);
    PageManager::OnPageDataUpdated().Invoke();
}

} // namespace Quorvela
