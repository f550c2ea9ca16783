#pragma once

namespace Quorvela {

// What the page framework needs of the top bar: showing or hiding it per page, the credit label after a
// reply and the back arrow after a change of the back overrides.
class TopAppBar {
public:
    virtual ~TopAppBar() = default;
    virtual void ToggleVisibility(bool show, bool animate) = 0;
    virtual void UpdateCredits() {}
    virtual void RunBackButtonCheck() {}
};

} // namespace Quorvela
