#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace platform {

class RecyclingListView;

// The row view of a recycling list: the component on a row's object that the list recycles. The list
// sets which row it shows; RefreshCellView is called by the list's refresh to draw that row again.
class RecyclingCellView : public Component {
public:
    RecyclingCellView() = default;

    int DataIndex() const { return dataIndex_; }
    int CellIndex() const { return cellIndex_; }
    // The kind of row (the template it was made from); rows are reused only for the same kind.
    const std::string& CellIdentifier() const { return identifier_; }
    // Shows a row of the list now (false while it waits to be reused).
    bool Shown() const { return shown_; }

    virtual void RefreshCellView() {}

private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    std::string identifier_;
    bool shown_ = false;
};

} // namespace platform
