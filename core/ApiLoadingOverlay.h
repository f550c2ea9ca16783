#pragma once
#include "core/InstalledHook.h"

namespace Quorvela {

// The loading overlay as the game-API client reaches it: a reply whose caller is gone must not leave the
// overlay up. The page manager, which owns the overlay, installs the real one; without it there is no
// overlay to hide.
class ApiLoadingOverlay : public InstalledHook<ApiLoadingOverlay> {
public:
    virtual ~ApiLoadingOverlay() = default;
    virtual void Hide() {}
};

} // namespace Quorvela
