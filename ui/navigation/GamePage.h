#pragma once
#include "core/PageState.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class Slide;

// The base behaviour of every page template. The slides are the direct children of the slide
// container, in order; a page has at least one active slide, and a slide that starts inactive comes
// after every active one. The page lays out its slides and publishes itself when it starts, one frame
// after the page manager created it.
class GamePage : public platform::Component {
public:
    // Set by the template.
    PageState pageState = PageState::EMPTY;
    int background = 0;
    bool showTopAppBar = true;
    platform::SceneObject* slideContainer = nullptr;

    platform::FadeGroup* PageCanvasGroup() const { return pageCanvasGroup_; }
    int NumberOfSlides() const { return numberOfSlides_; }
    int CurrentSlideIndex() const { return currentSlideIndex_; }
    const std::vector<platform::Weak<Slide>>& SlideScripts() const { return slideScripts_; }

    void ShowSlide(Slide* slide);
    void HideSlide(Slide* slide);
    void RemoveSlide(Slide* slide);
    void RemoveSlides(const std::vector<Slide*>& slides);
    void RepositionSlides();
    void FadePageIn();

protected:
    void Start() override;

private:
    void CountSlides();
    // The index of the slide the page opens on: the start-slide option, else the slide whose object the
    // options name, else the first.
    int StartSlide();
    void PlaceSlides();
    void ShowSlide(int index);
    void UpdateUIData();
    platform::Task ReplacePages();

    platform::FadeGroup* pageCanvasGroup_ = nullptr;
    int numberOfSlides_ = 0;
    std::vector<platform::Weak<Slide>> slideScripts_;
    int currentSlideIndex_ = 0;
};

} // namespace Quorvela
