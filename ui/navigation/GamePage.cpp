/*
 * Lays slides out side by side and shows one by moving their shared container the opposite way.
 * Start and the delayed ReplacePages follow the same path: count, place, show, then publish the
 * result to PageManager. The order matters, as the count sizes the slide list the later steps
 * index, and showing reads the positions that placing wrote. Public changes to slides only alter
 * scene objects and leave the new layout to ReplacePages.
 */
#include "ui/navigation/GamePage.h"

#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {
constexpr float kFadeInSeconds = 0.3f;
}

void GamePage::Start() {
    pageCanvasGroup_ = GetSceneObject().GetComponent<platform::FadeGroup>();
    if (!slideContainer)
        slideContainer = GetSceneObject().Child(0);
    CountSlides();
    PlaceSlides();
    // StartSlide searches the list CountSlides has just filled, and its result may be out of
    // range; ShowSlide then falls back to the first slide.
    ShowSlide(StartSlide());
    FadePageIn();
    UpdateUIData();
}

int GamePage::StartSlide() {
    if (!PageManager::Instance())
        return 0;
    const auto options = PageManager::Instance()->GetPageOptions();
    // An explicit index wins over a name, and with neither the result is 0.
    if (options->Has(PageManager::OPTS_START_SLIDE) || !options->Slide())
        return options->GetInt(PageManager::OPTS_START_SLIDE, 0);
    // A slide named by the caller (a push message): the first slide whose object has that name, else the
    // first. The object name, as the shown title is translated.
    for (int i = 0; i < numberOfSlides_; ++i)
        if (auto* slide = slideScripts_[i].Get(); slide && slide->GetSceneObject().Name() == *options->Slide())
            return i;
    platform::Log::Warning("page has no slide named \"" + *options->Slide() + "\"; opening its first");
    return 0;
}

void GamePage::CountSlides() {
    numberOfSlides_ = 0;
    slideScripts_.clear();
    if (!slideContainer)
        return;
    for (auto& child : slideContainer->Children())
        if (child->ActiveSelf() && !child->DestroyPending())
            ++numberOfSlides_;
    slideScripts_.resize(numberOfSlides_);
    for (int i = 0; i < numberOfSlides_; ++i) {
        auto* child = slideContainer->Child(i);
        // A child without a Slide keeps an empty entry, so positions in the list still match child
        // positions.
        if (child->ActiveSelf() && !child->DestroyPending())
            if (auto* slide = child->GetComponent<Slide>())
                slideScripts_[i] = slide->WeakThis<Slide>();
    }
}

void GamePage::PlaceSlides() {
    if (!slideContainer)
        return;
    float width = PageManager::Instance() ? PageManager::Instance()->SlideWidth() : 0;
    for (int i = 0; i < numberOfSlides_; ++i) {
        auto* child = slideContainer->Child(i);
        // With a width of 400, slides 0, 1 and 2 stand at x 0, 400 and 800; showing slide 2 moves
        // the container to -800.
        if (child->ActiveSelf())
            child->GetTransform().SetLocalPosition({static_cast<float>(i) * width, 0, 0});
    }
}

void GamePage::ShowSlide(int index) {
    if (index < 0 || index >= numberOfSlides_)
        index = 0;
    currentSlideIndex_ = index;
    if (!slideContainer || numberOfSlides_ == 0)
        return;
    auto childPosition = slideContainer->Child(index)->GetTransform().LocalPosition();
    slideContainer->GetTransform().SetLocalPosition({-childPosition.x, -childPosition.y, -childPosition.z});
    for (int i = 0; i < numberOfSlides_; ++i) {
        auto* slide = slideScripts_[i].Get();
        if (!slide)
            continue;
        if (i == index)
            slide->ShowSlide();
        else
            slide->HideSlide();
    }
}

void GamePage::FadePageIn() {
    auto* group = pageCanvasGroup_;
    if (!group)
        return;
    group->SetAlpha(0);
    platform::Tweens::Value(0.0f, 1.0f, kFadeInSeconds, [group](float a) { group->SetAlpha(a); })
        .SetEase(platform::Ease::InQuad)
        .SetTarget(&GetSceneObject());
}

void GamePage::UpdateUIData() {
    auto* manager = PageManager::Instance();
    if (!manager)
        return;
    PageInfo info;
    info.Page = WeakThis<GamePage>();
    // With no slides the index is 0 and the list empty, so Slide and SlideName stay unset.
    if (currentSlideIndex_ < static_cast<int>(slideScripts_.size()))
        info.Slide = slideScripts_[currentSlideIndex_];
    if (auto* slide = info.Slide.Get())
        info.SlideName = slide->GetSlideName();
    info.SlideIndex = currentSlideIndex_;
    info.NumberOfSlides = numberOfSlides_;
    if (slideContainer)
        info.SlideContainer = slideContainer->WeakThis();
    info.SlideScripts = slideScripts_;
    info.PageState = pageState;
    info.PageOptions = manager->GetPageOptions();
    manager->UpdatePageInfo(std::move(info));
}

// Unlike the index overload, this activates the slide's object without moving to it; null still
// triggers a new layout.
void GamePage::ShowSlide(Slide* slide) {
    if (slide)
        slide->GetSceneObject().SetActive(true);
    RepositionSlides();
}

void GamePage::HideSlide(Slide* slide) {
    if (slide)
        slide->GetSceneObject().SetActive(false);
    RepositionSlides();
}

void GamePage::RemoveSlide(Slide* slide) {
    if (slide)
        slide->GetSceneObject().Destroy();
    RepositionSlides();
}

void GamePage::RemoveSlides(const std::vector<Slide*>& slides) {
    // One layout pass serves the whole batch.
    for (auto* slide : slides)
        if (slide)
            slide->GetSceneObject().Destroy();
    RepositionSlides();
}

void GamePage::RepositionSlides() {
    StartTask(ReplacePages());
}

platform::Task GamePage::ReplacePages() {
    // One frame, so destroyed slides are gone before the recount.
    co_await platform::NextFrame();
    CountSlides();
    PlaceSlides();
    // Takes the published index, not the page's own. With three slides and index 2 published,
    // removing one leaves a count of 2, so index 2 is out of range and the first slide shows.
    ShowSlide(PageManager::Instance() ? PageManager::Instance()->CurrentPageInfo().SlideIndex : 0);
    UpdateUIData();
}

} // namespace Quorvela
