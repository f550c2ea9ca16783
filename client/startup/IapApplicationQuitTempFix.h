#pragma once
#include "platform/engine/Component.h"

#include <string>

namespace Quorvela {

// The store library keeps an Android process alive after the app quits; the first instance ends the
// process when it is destroyed at quit. Elsewhere it does nothing. Later instances remove their object.
class IapApplicationQuitTempFix : public platform::Component {
public:
    static constexpr char OBJECT_NAME[] = "AndroidApplicationQuitFixer";

    static IapApplicationQuitTempFix* Instance();
    // Ends the process on this platform when the fix is destroyed.
    static bool EndsProcessOn(const std::string& runtimePlatform) { return runtimePlatform == "Android"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quorvela
