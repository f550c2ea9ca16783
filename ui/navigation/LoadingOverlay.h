#pragma once

namespace Quorvela {

// What the page manager needs of the loading overlay; the loading spinner implements it.
class LoadingOverlay {
public:
    virtual ~LoadingOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool LoadingSpinnerIsActive() const = 0;
};

} // namespace Quorvela
