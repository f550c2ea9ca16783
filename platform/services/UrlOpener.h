#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The system browser and the app-store links: hands an address to the device to open.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenUrl(std::string_view url) = 0;

    // The opener in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static UrlOpener& Installed();
    static void Install(std::shared_ptr<UrlOpener> opener);

    // Addresses that came from a server or a service callback are opened only when this holds: https, or
    // one of the app stores' own schemes.
    static bool IsSafeToOpen(std::string_view url);
};

// A machine without a browser hand-off: logs the address it would have opened, runs nothing.
class LocalUrlOpener : public UrlOpener {
public:
    void OpenUrl(std::string_view url) override;
};

// Records every address it is asked to open.
class FakeUrlOpener : public UrlOpener {
public:
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
    std::vector<std::string> opened;
};

} // namespace platform
