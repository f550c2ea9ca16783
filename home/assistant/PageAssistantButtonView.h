#pragma once
#include "ui/topbar/TopBarServices.h"

#include "platform/engine/Event.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// The page assistant's button: the advising staff member's small portrait with a read or unread mark,
// hidden for a page without advice, and a hint bubble that the next page change takes away. A tap opens
// the advice in the staff overlay. One on the top bar and one on the 3D player card.
class PageAssistantButtonView : public PageAssistantButton {
public:
    // Builds the button under parent, at the top bar's advice place.
    static PageAssistantButtonView* Create(platform::SceneObject* parent);

    ButtonClickBehaviour* buttonPageAssistant = nullptr;
    platform::Image* imagePageAssistant = nullptr;
    platform::Image* imagePageAssistantIndicator = nullptr;
    platform::SpritePtr pageAssistantIconUnread;
    platform::SpritePtr pageAssistantIconRead;
    platform::SceneObject* needAdviceObject = nullptr;
    platform::Text* labelNeedAdvice = nullptr;
    // Run after the viewer opened, when set.
    std::function<void()> OnClick;

    void Setup(std::shared_ptr<const PageAssistantContent> content, bool shownBefore) override;
    void ActivateAdviceMessage();
    void DeactivateAdviceMessage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();

    std::shared_ptr<const PageAssistantContent> content_;
    platform::ScopedSubscription pageChange_;
};

} // namespace Quorvela
