#pragma once
#include "platform/engine/Event.h"

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The device's key-value settings store: int, float and string values by key. Missing keys read as
// 0, 0.0 or "" (or the default given). The values live in one file in the data folder, written
// atomically with owner-only permissions; a damaged file is set aside (renamed, reported) and the store
// starts empty, so nothing is silently reused or overwritten. A file that is there but cannot be read is
// reported and left alone: the store starts empty and Save fails until the store is opened again.
class Settings {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes pending changes now (after any written in the background); false when they could not be
    // written. The frame loop also saves changes at the end of each frame and on quit.
    static bool Save();
    static bool Dirty();
    // The frame loop's save: at once, or with SaveInBackground(true) (the program's own choice) on a
    // thread of its own, the newest values only; a change whose write fails is pending again at the next
    // Save, and Save, Open and Close wait for writes under way.
    static void SaveChanges();
    static void SaveInBackground(bool background);

    // Raised after DeleteAll, so caches of stored values can forget them.
    static Event<>& AllDeleted();

    // Opens the store in a file (default: "settings.json" in the data folder). Used at start-up and by tests.
    static void Open(const std::filesystem::path& file);
    static void OpenDefault();
    static const std::filesystem::path& File();
    // Drops the in-memory values without saving (tests).
    static void Close();

private:
    using Value = std::variant<int, float, std::string>;
    static void EnsureOpen();
};

} // namespace platform
