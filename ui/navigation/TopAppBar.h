#pragma once

namespace Quorvela {

// What the page manager needs of the top bar: showing or hiding it per page.
class TopAppBar {
public:
    virtual ~TopAppBar() = default;
    virtual void ToggleVisibility(bool show, bool animate) = 0;
};

} // namespace Quorvela
