#pragma once
#include "core/PageState.h"
#include "ui/navigation/PageOptions.h"

#include <utility>

namespace Quorvela {

// One page to return to: its identifier and the options it was shown with (may be absent).
class HistoryElement {
public:
    HistoryElement(PageState pageState, PageOptionsPtr options)
        : pageState_(pageState), options_(std::move(options)) {}
    PageState GetPageState() const { return pageState_; }
    const PageOptionsPtr& GetOptions() const { return options_; }

private:
    PageState pageState_;
    PageOptionsPtr options_;
};

} // namespace Quorvela
