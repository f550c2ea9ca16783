/*
 * Answers questions about the host from three kinds of source: the system itself, a file in the
 * data folder, and values that setters put into process-wide state. The setter-fed values start
 * from desktop-like defaults, so getters work before anything has been set. Reset returns that
 * state to its defaults and leaves the stored identifier alone.
 */
#include "platform/engine/DeviceInfo.h"

#include "platform/engine/Clock.h"
#include "platform/engine/DataFolder.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/utsname.h>

namespace platform {
namespace {
std::atomic<int> reachability{static_cast<int>(DeviceInfo::Reachability::ViaLocalAreaNetwork)};
std::atomic<bool> screenNeverSleeps{false};
std::string& Language() {
    static std::string language;
    return language;
}
struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 320;
};
Screen& TheScreen() {
    static Screen screen;
    return screen;
}

// Each of the 32 digits takes four bits from its own draw, 128 bits in all; 16 divides a 32-bit
// range evenly, so no digit is favoured.
std::string NewIdentifier() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i)
        id += hex[rd() % 16];
    return id;
}

// Upper-case digits pass too, though NewIdentifier writes lower case. The cast matters because
// isxdigit is undefined for negative char values.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 32)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}
} // namespace

std::string DeviceInfo::DeviceModel() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (file && std::getline(file, model) && !model.empty())
        return model;
    return "PC";
}

std::string DeviceInfo::OperatingSystem() {
    utsname info{};
    if (uname(&info) != 0)
        return "Linux";
    return std::string(info.sysname) + " " + info.release;
}

std::string DeviceInfo::DeviceUniqueIdentifier() {
    if (auto stored = DataFolder::ReadText("device_id")) {
        std::string id = *stored;
        // A trailing line ending would make the length 33 or 34 and fail the check, replacing a
        // good identifier with a new one.
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r'))
            id.pop_back();
        if (IsIdentifier(id))
            return id;
    }
    std::string id = NewIdentifier();
    DataFolder::WriteAtomic("device_id", id);
    return id;
}

std::string DeviceInfo::TimeZoneName() {
    return Clock::Current().TimeZoneName();
}

DeviceInfo::Reachability DeviceInfo::InternetReachability() {
    return static_cast<Reachability>(reachability.load());
}

void DeviceInfo::SetInternetReachability(Reachability value) {
    reachability = static_cast<int>(value);
}

// A language that was set wins; setting an empty one goes back to LANG. Only the first two letters
// count: "de_DE.UTF-8" gives "de" and so "German", while "C" or an unlisted code ends as
// "English".
std::string DeviceInfo::SystemLanguage() {
    if (!Language().empty())
        return Language();
    const char* lang = std::getenv("LANG");
    std::string code = lang ? std::string(lang).substr(0, 2) : "en";
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"},    {"de", "German"},   {"fr", "French"},  {"es", "Spanish"}, {"it", "Italian"},
        {"pt", "Portuguese"}, {"nl", "Dutch"},    {"tr", "Turkish"}, {"ru", "Russian"}, {"ar", "Arabic"},
        {"pl", "Polish"},     {"ja", "Japanese"}, {"ko", "Korean"},  {"zh", "Chinese"}};
    for (auto& [c, name] : names)
        if (code == c)
            return name;
    return "English";
}

void DeviceInfo::SetSystemLanguage(std::string language) {
    Language() = std::move(language);
}

int DeviceInfo::ScreenWidth() {
    return TheScreen().width;
}
int DeviceInfo::ScreenHeight() {
    return TheScreen().height;
}
float DeviceInfo::ScreenDpi() {
    return TheScreen().dpi;
}
void DeviceInfo::SetScreen(int width, int height, float dpi) {
    TheScreen() = {width, height, dpi};
}

bool DeviceInfo::ScreenNeverSleeps() {
    return screenNeverSleeps.load();
}

void DeviceInfo::SetScreenNeverSleeps(bool value) {
    screenNeverSleeps = value;
}

void DeviceInfo::Reset() {
    SetInternetReachability(Reachability::ViaLocalAreaNetwork);
    SetScreenNeverSleeps(false);
    Language().clear();
    // Assigning an empty initialiser restores the member defaults, 1080 by 1920 at 320, rather
    // than zeros.
    TheScreen() = {};
}

} // namespace platform
