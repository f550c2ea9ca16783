#pragma once
#include "squad/transfer/PlayerTransferAttributesCellView.h"

#include "ui/scroll/ScrollerController.h"
#include "ui/scroll/ScrollerData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorvela {

// The market's attribute results: every loaded player as a row, and after a full batch a show-more row
// whose press asks for the next batch. Each batch is appended without losing the scroll position.
class PlayerTransferAttributesScrollerController
    : public ScrollerController<ScrollerData, PlayerTransferAttributesCellView> {
public:
    static constexpr int resultsPerLoad = 16;

    std::function<void(int)> OnShowMoreButtonPressed;
    std::vector<std::shared_ptr<ScrollerData>> listData;
    platform::RecyclingListView* enhancedScroller = nullptr;
    bool showMoreButtonAdded = false;
    int currentOffset = 0;

    void AddData(const std::vector<std::shared_ptr<Player>>& players);
    void RemoveShowMoreButton();

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return PlayerTransferAttributesCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
