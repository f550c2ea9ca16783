// libFuzzer entry point for the settings store's loader: any bytes as the settings file, then the values
// read back and the store saved and loaded again.
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    g_folder = std::filesystem::temp_directory_path() / ("quorvela-settings-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = g_folder / "settings.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::Settings::Open(file);
    const std::string token = platform::Settings::GetString("token");
    const int part = platform::Settings::GetInt("tutorial_part");
    platform::Settings::GetFloat("volume");
    // What was read survives a save and a second load unchanged.
    if (platform::Settings::HasKey("token") || platform::Settings::HasKey("tutorial_part")) {
        platform::Settings::SetString("token", token);
        platform::Settings::SetInt("tutorial_part", part);
        if (platform::Settings::Save()) {
            platform::Settings::Open(file);
            if (platform::Settings::GetString("token") != token || platform::Settings::GetInt("tutorial_part") != part) {
                std::fprintf(stderr, "a saved value read back differently\n");
                std::abort();
            }
        }
    }
    platform::Settings::Close();
    return 0;
}
