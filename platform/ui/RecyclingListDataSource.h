#pragma once

namespace platform {

class RecyclingCellView;
class RecyclingListView;

// What a recycling list asks of the screen that fills it.
class RecyclingListDataSource {
public:
    virtual ~RecyclingListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingListView& list) = 0;
    // The row's height (or width, in a horizontal list) in interface units.
    virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
    // A row view filled for that row, normally taken from list.GetCellView; null shows nothing there.
    virtual RecyclingCellView* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

} // namespace platform
