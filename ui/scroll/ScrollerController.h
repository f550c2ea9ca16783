#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/RecyclingListDataSource.h"

namespace platform {
class RecyclingCellView;
class RecyclingListView;
} // namespace platform

namespace Quorvela {

// The base of list controllers: the data source of a recycling list over rows of TData shown by row
// views of type TCell. The base is an empty list; controllers override all three operations.
template <class TData, class TCell>
class ScrollerController : public platform::Component, public platform::RecyclingListDataSource {
public:
    using Data = TData;
    using Cell = TCell;

    int GetNumberOfCells(platform::RecyclingListView&) override { return 0; }
    float GetCellViewSize(platform::RecyclingListView&, int) override { return 0; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView&, int, int) override {
        return nullptr;
    }
};

} // namespace Quorvela
