#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The app's persistent data folder. Every relative path handed in is resolved against the root and
// refused (nullopt / false, with an error logged) when it would leave the folder, so a path that came
// from the server or the network can never reach other files.
class DataFolder {
public:
    // The folder in use: set by the program (--data), else $XDG_DATA_HOME/quorvela, else
    // ~/.local/share/quorvela. Created on first use, for its owner only (0700).
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path DefaultRoot();

    // The absolute path for a relative one ("cache/a.png", "/dna.quor"; a leading '/' means the root),
    // or nullopt when it would leave the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);

    static bool Exists(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);
    // Writes through a temporary file, flush and rename, so a crash leaves the old file whole.
    static bool WriteAtomic(std::string_view relative, std::string_view contents);
    static bool Delete(std::string_view relative);
    // Moves a damaged file out of the way, beside itself as "<name>.damaged-<Unix seconds>", so that it
    // is neither reused nor lost. The new name (relative to the root), or nullopt when it could not be
    // moved.
    static std::optional<std::string> SetAside(std::string_view relative);
    static bool MakeFolders(std::string_view relative);
    // Names of the entries directly inside a folder, sorted.
    static std::vector<std::string> List(std::string_view relative);
    // When the file was written, on the program's clock (see WriteAtomic).
    static std::optional<std::chrono::system_clock::time_point> CreationTime(std::string_view relative);
};

// Files of the data folder are readable by their owner only (0600) whatever the umask, and are never
// opened through a symbolic link.
// Writes a file through a temporary sibling, flush and rename.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);
// Adds the text at the end of a file, creating it when missing.
bool AppendFile(const std::filesystem::path& path, std::string_view text);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace platform
