#pragma once
#include "ui/navigation/SlideState.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>

namespace platform {
class FadeGroup;
}

namespace Quorvela {

// The base behaviour of every slide of a page. A feature slide sets up its static parts in OnEnable
// (after calling the base), loads its data in OnShow, which runs each time page data is published while
// it is the current slide (so it must bear repeated calls), and names itself for the top bar.
class Slide : public platform::Component {
public:
    SlideState slideState = SlideState::EMPTY_IGNORE;

    virtual void OnShow() {}
    // The top-bar title; the base gives the slide object's name.
    virtual std::string GetSlideName();

    void CheckOnShow();
    bool IsCurrentSlide() const;
    void UnsubscribePageUpdate();
    bool IsSubscribed() const { return subscription_.Active(); }
    void ShowSlide();
    void HideSlide();
    SlideState GetSlideState() const { return slideState; }
    platform::FadeGroup* CanvasGroup() const { return canvasGroup_; }

    // The bracket around a server call.
    static void ShowLoadingOverlay();
    static void HideLoadingOverlay();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::FadeGroup* canvasGroup_ = nullptr;
    platform::ScopedSubscription subscription_;
};

} // namespace Quorvela
