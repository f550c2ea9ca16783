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
// scrolled to the newest line. Heights are measured once, when a line is first shown; until then a line
// counts as the least height, and the list is laid out again once a shown line measured otherwise.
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

protected:
    void LateUpdate() override;

private:
    // A shown line measured another height than the list laid it out with.
    bool relayout_ = false;
    // The newest line stays in sight while the heights of a new conversation settle.
    bool keepNewestInSight_ = false;
};

} // namespace Quorvela
