#pragma once
#include "home/assistant/PageAssistantContent.h"
#include "home/assistant/PageAssistantPlaceholders.h"

#include "ui/overlays/PageAssistantPanel.h"

#include <array>
#include <memory>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PageAssistantTopBarAccess;

// The page assistant's advice viewer inside the staff overlay: the staff member slides in, a topic list is
// offered (a single topic opens at once) and each topic is read advice by advice, wrapping at both ends.
// Opening it records the page under the overlay as visited. Server placeholders are fetched once they are
// needed and kept for the run. One for the run, built into the overlay by Install.
class PageAssistant : public PageAssistantPanel {
public:
    static constexpr int TOPIC_ROWS = 4;
    static constexpr char GET_PAGE_ASSISTANT_CALL[] = "user/get-page-assistant";

    // Builds the viewer into the staff overlay and the advice button into the top bar (the advice table
    // and visited record are the top bar's page-assistant hook, installed at start-up).
    static void Install(platform::SceneObject* feedbackOverlay, platform::SceneObject* topBar);
    // Builds the viewer's layout under parent (inactive).
    static PageAssistant* Create(platform::SceneObject* parent);

    platform::Image* imageStaff = nullptr;
    platform::Text* labelStaffTitle = nullptr;
    platform::SceneObject* staffTextObject = nullptr;
    CustomButton* buttonClose = nullptr;
    platform::SceneObject* holderTopicView = nullptr;
    platform::Text* labelTopicViewHeader = nullptr;
    std::array<platform::SceneObject*, TOPIC_ROWS> holderTopicElements{};
    std::array<CustomButton*, TOPIC_ROWS> buttonsTopic{};
    platform::SceneObject* holderInfoView = nullptr;
    platform::Text* labelTextBody = nullptr;
    platform::FadeGroup* canvasGroupTextBody = nullptr;
    platform::Text* labelCounter = nullptr;
    CustomButton* buttonTextNext = nullptr;
    CustomButton* buttonTextPrevious = nullptr;
    CustomButton* buttonHome = nullptr;

    std::shared_ptr<PageAssistantContent> CurrentContent;
    WordReplacementBackendData backendData;

    void Setup(std::shared_ptr<const PageAssistantContent> content) override;

    int CurrentTopic() const { return topic_; }
    int CurrentAdvice() const { return advice_; }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<PageAssistantTopBarAccess> Access();
    void FillPlaceholders();
    void ShowTopicView();
    void OpenTopic(int topic);
    void ShowAdvice(int advice);
    void StepAdvice(int step);

    int topic_ = 0;
    int advice_ = 0;
};

} // namespace Quorvela
