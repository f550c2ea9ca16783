#pragma once
#include <string>

namespace platform {

// What the game may ask about the device it runs on.
class DeviceInfo {
public:
    enum class Reachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

    static std::string RuntimePlatformName() { return "LinuxPlayer"; }
    static std::string DeviceModel();
    static std::string DeviceType() { return "Desktop"; }
    static std::string OperatingSystem();
    // Made once and kept in the data folder ("device_id").
    static std::string DeviceUniqueIdentifier();
    static std::string TimeZoneName();
    // Fed by the network layer (or a setting); the local area network until told otherwise.
    static Reachability InternetReachability();
    static void SetInternetReachability(Reachability value);
    // The device's language name as the localisation package names it ("English").
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string language);
    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenDpi();
    static void SetScreen(int width, int height, float dpi);
    static void Vibrate() {}
    // While set the screen never dims or locks (a running match); otherwise the system's own sleep
    // setting holds. A window applies it on its next frame.
    static bool ScreenNeverSleeps();
    static void SetScreenNeverSleeps(bool value);
    static void Reset();
};

} // namespace platform
