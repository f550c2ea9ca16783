#pragma once
#include "core/InstalledHook.h"

#include <string>

namespace Quorvela {

// The services of the later parts of the client that start-up creates, one per frame. The program
// installs the real one; the default has none of them and says so once per service.
class StartupServices : public InstalledHook<StartupServices> {
public:
    virtual ~StartupServices() = default;
    virtual void ClearPageHolder() {}
    virtual void EnsureSoundManager() { Missing("sound manager"); }
    virtual void EnsurePoolManager() { Missing("widget pool"); }
    // Starts loading the DNA definitions; start-up does not wait for them.
    virtual void LoadAllDNA() { Missing("DNA definitions"); }
    virtual void EnsurePhotoShoot() { Missing("3D render service"); }
    virtual void EnsureShopManager() { Missing("store wrapper"); }
    // The performance monitor of test builds.
    virtual void ShowPerformanceMonitor() { Missing("performance monitor"); }

protected:
    static void Missing(const std::string& what);
};

} // namespace Quorvela
