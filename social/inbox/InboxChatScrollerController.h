#pragma once
#include "social/inbox/InboxChatScrollerData.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class InboxChatCellView;

// The conversation of an opened user message: its lines oldest first, each as tall as its text needs,
// scrolled to the newest line. Heights are measured once, when a line is first shown.
class InboxChatScrollerController : public ScrollerController<InboxChatScrollerData, InboxChatCellView> {
public:
    static constexpr char ROW_KIND[] = "InboxChatCellView";

    platform::RecyclingListView* chatScroller = nullptr;
    std::vector<InboxChatScrollerData> listOfCellData;

    // Replaces the lines with the conversation (a JSON array of chat lines); a line that does not read is
    // left out.
    void FillData(const platform::Json& conversation);
    void ResizeScroller();

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
