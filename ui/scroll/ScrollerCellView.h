#pragma once
#include "platform/ui/RecyclingCellView.h"

#include <functional>

namespace Quorvela {

// The base of list rows: fills the row from its data and keeps the press callback.
template <class T> class ScrollerCellView : public platform::RecyclingCellView {
public:
    virtual void SetData(T data, std::function<void()> OnCellPressed) = 0;
};

} // namespace Quorvela
