#pragma once

namespace Quorvela {

// An item of a lock chain (UnlockDependingOnTheOneBefore).
class ILockedBehavior {
public:
    virtual ~ILockedBehavior() = default;
    // True when the item counts as locked for the item after it.
    virtual bool LockStateCheck() = 0;
    virtual void LockBehavior(bool shouldLock) = 0;
};

} // namespace Quorvela
