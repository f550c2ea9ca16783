/*
 * Builds each chat row with both looks at once, the manager's own lines to the right and the other
 * manager's to the left, and switches between them whenever the row is bound to a line. Binding
 * also measures the text and writes the resulting height back into the line, where the list
 * controller compares it with the height it laid the row out with. The row then fades in from
 * transparent.
 */
#include "social/inbox/InboxChatCellView.h"

#include "social/inbox/InboxChatScrollerData.h"

#include "core/DateAndTimeHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::SceneObject;

constexpr float kBubbleWidth = 760;

// One look of a line: a bubble on one side with the text and its time below.
SceneObject* Holder(SceneObject* parent, const std::string& name, float x, platform::Color bubble,
                    platform::Color ink, platform::Text** content, platform::Text** timestamp) {
    auto* holder = platform::RectTransform::Create(name, parent);
    holder->Stretch();
    auto* object = &holder->GetSceneObject();
    auto* back = TemplateBlocks::Child(object, "bubble", {kBubbleWidth, 100}, {x, 0});
    // The bubble is centred across but stretches with the row's height, leaving 30 units below for
    // the time and 8 above. For x = 110 it runs from -270 to 490, and in a row of 200 units it is
    // 162 tall.
    back->SetAnchors({0.5f, 0}, {0.5f, 1});
    back->SetOffsetMin({x - kBubbleWidth / 2, 30});
    back->SetOffsetMax({x + kBubbleWidth / 2, -8});
    auto* image = back->GetSceneObject().AddComponent<platform::Image>();
    image->SetSprite(ShapeSprites::RoundedRect(static_cast<int>(kBubbleWidth), 160, 28));
    image->SetColor(bubble);
    image->SetRaycastTarget(false);
    *content = TemplateBlocks::Caption(&back->GetSceneObject(), "content", {kBubbleWidth - 40, 100}, 30,
                                       {0, 0}, platform::TextAlignment::Left);
    (*content)->GetRectTransform()->Stretch(20, 10, 20, 10);
    (*content)->SetAutoSize(false);
    (*content)->SetFontSize(30);
    (*content)->SetWordWrapping(true);
    (*content)->SetColor(ink);
    *timestamp = TemplateBlocks::Caption(object, "timestamp", {kBubbleWidth, 26}, 20, {x, 0},
                                         platform::TextAlignment::Center);
    auto* stamp = (*timestamp)->GetRectTransform();
    // Anchored to the bottom edge, so the time stays in the strip under the bubble however tall
    // the row grows.
    stamp->SetAnchors({0.5f, 0}, {0.5f, 0});
    stamp->SetAnchoredPosition({x, 15});
    (*timestamp)->SetColor({0.8f, 0.83f, 0.9f, 1});
    return object;
}

} // namespace

InboxChatCellView* InboxChatCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "InboxChatCellView", {1000, MIN_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<InboxChatCellView>();
    view->cellCanvasGroup = object->AddComponent<platform::FadeGroup>();
    view->otherMessageHolder =
        Holder(object, "otherMessageHolder", -110, {0.95f, 0.96f, 0.98f, 1}, {0.1f, 0.12f, 0.2f, 1},
               &view->otherMsgContent, &view->otherMsgTimestamp);
    view->ownMessageHolder = Holder(object, "ownMessageHolder", 110, {0.2f, 0.45f, 0.85f, 1}, {1, 1, 1, 1},
                                    &view->ownMsgContent, &view->ownMsgTimestamp);
    object->SetActive(true);
    return view;
}

// A row starts transparent when it is enabled, so a recycled one does not flash its former text
// before SetData fades it in.
void InboxChatCellView::OnEnable() {
    if (cellCanvasGroup)
        cellCanvasGroup->SetAlpha(0);
}

void InboxChatCellView::SetData(InboxChatScrollerData& line) {
    // This points into the caller's storage and holds only while that line stays in place; the
    // controller's FillData clears its vector.
    cellData = &line;
    isOwnMessage = line.ownMessage;
    const std::string time = DateAndTimeHelper::TimeConverter(
        line.timestamp, DateAndTimeHelper::TimeConvertOptionsEnum::HourMinuteDateMonthYear, false);
    ownMessageHolder->SetActive(isOwnMessage);
    otherMessageHolder->SetActive(!isOwnMessage);
    platform::Text* content = isOwnMessage ? ownMsgContent : otherMsgContent;
    platform::Text* stamp = isOwnMessage ? ownMsgTimestamp : otherMsgTimestamp;
    content->SetText(platform::RichText::Escape(line.message));
    stamp->SetText(time);
    // Layout has to catch up with the new text and the switched holder before the preferred height
    // is read.
    platform::Canvas::ForceUpdateCanvases();
    // A text 180 high gives a row of 200, and one 240 high gives 303.
    line.cellHeight = LineHeight(content->PreferredHeight());
    if (cellCanvasGroup) {
        cellCanvasGroup->SetAlpha(0);
        // The callback holds the group by plain pointer, so the tween is owned by this view.
        platform::Tweens::Value(0, 1, 0.1f, [group = cellCanvasGroup](float alpha) {
            group->SetAlpha(alpha);
        }).SetOwner(WeakThis<InboxChatCellView>());
    }
}

} // namespace Quorvela
