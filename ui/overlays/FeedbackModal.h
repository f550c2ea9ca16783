#pragma once
#include "core/PageState.h"
#include "core/StaffType.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Component.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Canvas;
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class LayerCamera;
class PageAssistantContent;
class PageAssistantPanel;
class TextRevealer;

// The overlay above pages and modals through which the game speaks to the user: a staff member's message
// revealed letter by letter with one button (optionally opening a page when closed), an error with an
// "Okay" button, and the page assistant. The first instance registers itself, a later one destroys
// itself.
class FeedbackModal : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr float FADE_TIME = 0.2f;
    static constexpr float TEXT_REVEAL_DELAY = 0.5f;
    static constexpr float TUTORIAL_FALLBACK_DELAY = 1.0f;

    static FeedbackModal* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }

    // Scene wiring.
    platform::Canvas* feedbackCanvas = nullptr;
    LayerCamera* feedbackCamera = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    platform::SceneObject* staffModalObject = nullptr;
    CustomButton* buttonStaffConfirm = nullptr;
    platform::Text* labelStaffText = nullptr;
    platform::Text* labelStaffTitle = nullptr;
    platform::Image* staffImage = nullptr;
    platform::SceneObject* staffTextHolder = nullptr;
    TextRevealer* staffTextRevealer = nullptr;
    platform::SceneObject* errorModalObject = nullptr;
    CustomButton* buttonErrorConfirm = nullptr;
    platform::Text* labelErrorText = nullptr;
    PageAssistantPanel* pageAssistant = nullptr;

    // Callers may set these after a show; both are cleared after every close.
    Action OnShow;
    Action OnHide;

    bool ModalIsVisible() const { return modalIsVisible; }
    PageState RedirectPageState() const { return redirectPageState; }
    const PageOptionsPtr& RedirectOpts() const { return redirectOpts; }

    void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staff,
                   bool useFallbackSystem);
    void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staff,
                   PageState redirectPage, bool useFallbackSystem);
    void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staff,
                   PageState redirectPage, PageOptionsPtr opts, bool useFallbackSystem);
    void ShowError(const std::string& errorMessage, bool redirectToHome);
    void ShowError(const std::string& errorMessage, PageState redirectPage);
    void ShowPageAssistant(std::shared_ptr<const PageAssistantContent> content);
    void OpenPageAssistant(std::shared_ptr<const PageAssistantContent> content);

    // Closes the overlay with its fade, then opens the redirect page.
    void Hide();
    void ToggleStaffButton(bool toggle);
    void ToggleErrorButton(bool toggle);
    void SetButtonLabel(const std::string& text);
    void UpdateStaffTitleLabel(const std::string& text);
    // Reveals a new text in the open staff panel and relabels its button.
    void UpdateButtonAndText(const std::string& buttonText, const std::string& text);
    void ToggleAllHolder(bool toggle);
    void ToggleCanvas(bool toggle);

    // What the two buttons do.
    void StaffButtonClicked();
    void ErrorButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AnimateStaffInAndShow(const std::string& text);
    void SetTextLabel(const std::string& text);
    void ShowStaffButtonAfterReveal(bool shown);
    void Show();
    void Close();
    void Closed();

    bool modalIsVisible = false;
    bool closing = false;
    bool staffButtonAllowed = true;
    int showCount = 0;
    PageState redirectPageState = PageState::EMPTY;
    PageOptionsPtr redirectOpts;
    platform::TweenId fadeTweenId = 0;
};

} // namespace Quorvela
