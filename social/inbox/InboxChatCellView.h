#pragma once
#include "platform/ui/RecyclingCellView.h"

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

struct InboxChatScrollerData;

// One line of a conversation: the manager's own lines and the other manager's in two looks. The text
// is the other manager's words and is escaped before it is shown.
class InboxChatCellView : public platform::RecyclingCellView {
public:
    // A line 200 units tall holds a short text; longer texts get their height plus this margin.
    static constexpr float MIN_HEIGHT = 200;
    static constexpr float TEXT_MARGIN = 63;

    platform::SceneObject* ownMessageHolder = nullptr;
    platform::SceneObject* otherMessageHolder = nullptr;
    platform::FadeGroup* cellCanvasGroup = nullptr;
    platform::Text* otherMsgContent = nullptr;
    platform::Text* otherMsgTimestamp = nullptr;
    platform::Text* ownMsgContent = nullptr;
    platform::Text* ownMsgTimestamp = nullptr;
    bool isOwnMessage = false;
    InboxChatScrollerData* cellData = nullptr;

    static InboxChatCellView* Create(platform::SceneObject* parent);
    // The height a line takes for a text of that height.
    static float LineHeight(float textHeight) {
        return textHeight >= MIN_HEIGHT ? textHeight + TEXT_MARGIN : MIN_HEIGHT;
    }

    // Shows the line and measures its height into it.
    void SetData(InboxChatScrollerData& line);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
