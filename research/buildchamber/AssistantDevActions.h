#pragma once

namespace Quorvela {

// The developer test page's way to the build-chamber assistant until the build chamber opens it: the
// answers go to the debug log.
struct AssistantDevActions {
    static void Install();
    static void OpenAssistant();
};

} // namespace Quorvela
