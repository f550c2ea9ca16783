/*
 * Keeps the opener in use in one shared slot, and decides by scheme alone which addresses pass.
 */
#include "platform/services/UrlOpener.h"

#include "platform/engine/Log.h"
#include "platform/services/ServiceSlot.h"

#include <array>
#include <cctype>

namespace platform {

using UrlOpenerSlot = ServiceSlot<UrlOpener, LocalUrlOpener>;

UrlOpener& UrlOpener::Installed() {
    return UrlOpenerSlot::Installed();
}
void UrlOpener::Install(std::shared_ptr<UrlOpener> opener) {
    UrlOpenerSlot::Install(std::move(opener));
}

bool UrlOpener::IsSafeToOpen(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    // Schemes ignore case, so "HTTPS" is lowered before the comparison. The cast matters because
    // tolower is undefined for negative char values.
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::array<std::string_view, 5> allowed{"https", "market", "itms-apps", "amzn",
                                                             "samsungapps"};
    for (auto s : allowed)
        if (scheme == s)
            return url.size() > colon + 1;
    return false;
}

void LocalUrlOpener::OpenUrl(std::string_view url) {
    Log::Info("No browser on this machine; would open " + std::string(url));
}

} // namespace platform
