/*
 * Turns a conversation into sorted lines and feeds them to a recycling list whose row heights are
 * known only once a row has been bound. GetCellView notes when a measured height differs from the
 * one laid out, and LateUpdate then reloads the list, at most once a frame, until the heights
 * agree. During that time the view follows the newest line if a conversation was just filled in,
 * and otherwise keeps its position.
 */
#include "social/inbox/InboxChatScrollerController.h"

#include "social/inbox/InboxChatCellView.h"

#include "core/JsonRead.h"

#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>

namespace Quorvela {

void InboxChatScrollerController::FillData(const platform::Json& conversation) {
    if (chatScroller && chatScroller->ScrollPosition() != 0)
        chatScroller->SetScrollPosition(0);
    listOfCellData.clear();
    if (chatScroller)
        chatScroller->ClearAll();
    if (conversation.is_array()) {
        for (const auto& element : conversation) {
            try {
                // The line is built aside and added only when all three fields have been read, so
                // a missing or mistyped field costs that line alone.
                InboxChatScrollerData line;
                line.timestamp = JsonRead::As<std::int64_t>(element.at("time"), "time");
                line.ownMessage = JsonRead::As<bool>(element.at("from_self"), "from_self");
                line.message = JsonRead::As<std::string>(element.at("message"), "message");
                listOfCellData.push_back(std::move(line));
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("a chat line was left out: ") + failure.what());
            }
        }
    }
    // Lines with equal times keep the order they had in the conversation.
    std::stable_sort(listOfCellData.begin(), listOfCellData.end(),
                     [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
    if (!chatScroller)
        return;
    chatScroller->SetDataSource(this);
    ResizeScroller();
    // The jump below uses heights that may still be estimates, so the flag lets LateUpdate repeat
    // it after each relayout.
    keepNewestInSight_ = !listOfCellData.empty();
    if (keepNewestInSight_)
        chatScroller->SetScrollPosition(chatScroller->ScrollSize());
}

void InboxChatScrollerController::LateUpdate() {
    if (!chatScroller)
        return;
    // The first frame without a pending relayout ends the following, so later reloads keep the
    // position the reader scrolled to.
    if (!relayout_) {
        keepNewestInSight_ = false;
        return;
    }
    // Cleared before the reload, because binding rows there can set it again and so ask for
    // another pass in the next frame.
    relayout_ = false;
    const float position = chatScroller->ScrollPosition();
    chatScroller->ReloadData();
    chatScroller->SetScrollPosition(keepNewestInSight_ ? chatScroller->ScrollSize() : position);
}

void InboxChatScrollerController::ResizeScroller() {
    // The first reload makes and measures the lines that fit; the second lays the list out with their
    // heights.
    auto* rect = platform::RectTransform::Of(&chatScroller->GetSceneObject());
    // The rectangle's size is put back after the first reload, so the second one lays out with the
    // size the list had before.
    const auto size = rect ? rect->SizeDelta() : platform::Vec2{};
    chatScroller->ReloadData();
    if (rect)
        rect->SetSizeDelta(size);
    chatScroller->ReloadData();
}

float InboxChatScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listOfCellData.size()))
        return 0;
    const float height = listOfCellData[dataIndex].cellHeight;
    return height > 0 ? height : InboxChatCellView::MIN_HEIGHT;
}

platform::RecyclingCellView* InboxChatScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                      int dataIndex, int) {
    auto* view = list.GetCellView<InboxChatCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &InboxChatCellView::Create(parent)->GetSceneObject();
    });
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size())) {
        // Taken before SetData overwrites the height. An unmeasured line counts as 200; if its
        // text is 240 high it measures 303, and the difference asks for a relayout.
        const float laidOut = GetCellViewSize(list, dataIndex);
        view->SetData(listOfCellData[dataIndex]);
        relayout_ = relayout_ || listOfCellData[dataIndex].cellHeight != laidOut;
    }
    return view;
}

} // namespace Quorvela
