#include "platform/engine/Settings.h"

#include "platform/engine/Clock.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

#include <chrono>

namespace fs = std::filesystem;

namespace platform {
namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    bool open = false;
    bool dirty = false;
    // The file is there but could not be read: it may hold the login token, so it is never written over.
    bool unreadable = false;
    fs::path file;
    std::map<std::string, Value> values;
};

Store& S() {
    static Store store;
    return store;
}

// A file that cannot be read back is moved aside with a time stamp and reported.
void SetAside(const fs::path& file, const std::string& why) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::Current().UtcNow().time_since_epoch());
    fs::path aside = file;
    aside += ".damaged-" + std::to_string(stamp.count());
    std::error_code ec;
    fs::rename(file, aside, ec);
    Log::Error("settings store: " + file.string() + " is damaged (" + why + "); kept as " + aside.string() +
               " and starting empty");
}

void Load(Store& store) {
    store.values.clear();
    store.unreadable = false;
    std::error_code ec;
    const bool present = fs::exists(store.file, ec);
    if (ec) {
        store.unreadable = true;
        Log::Error("settings store: cannot look at " + store.file.string() + " (" + ec.message() +
                   "); nothing is saved over it this run");
        return;
    }
    if (!present)
        return;
    auto text = ReadFile(store.file);
    if (!text) {
        store.unreadable = true;
        Log::Error("settings store: cannot read " + store.file.string() +
                   "; nothing is saved over it this run");
        return;
    }
    Json doc = ParseJson(*text, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) {
        SetAside(store.file, "not a settings document");
        return;
    }
    for (auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
            !entry["type"].is_string()) {
            store.values.clear();
            SetAside(store.file, "bad entry \"" + key + "\"");
            return;
        }
        const auto& type = entry["type"].get_ref<const std::string&>();
        const auto& v = entry["value"];
        if (type == "int" && v.is_number_integer()) {
            store.values[key] = v.get<int>();
        } else if (type == "float" && v.is_number()) {
            store.values[key] = v.get<float>();
        } else if (type == "string" && v.is_string()) {
            store.values[key] = v.get<std::string>();
        } else {
            store.values.clear();
            SetAside(store.file, "bad entry \"" + key + "\"");
            return;
        }
    }
}

Json ToJson(const Store& store) {
    Json values = Json::object();
    for (const auto& [key, value] : store.values) {
        Json entry;
        if (auto* i = std::get_if<int>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = *f;
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        values[key] = std::move(entry);
    }
    return Json{{"version", 1}, {"values", std::move(values)}};
}

template <class T> const T* Find(const std::string& key) {
    auto& store = S();
    auto it = store.values.find(key);
    if (it == store.values.end())
        return nullptr;
    return std::get_if<T>(&it->second);
}

void Put(const std::string& key, Value value) {
    auto& store = S();
    store.values[key] = std::move(value);
    store.dirty = true;
}
} // namespace

void Settings::EnsureOpen() {
    if (!S().open)
        OpenDefault();
}

void Settings::Open(const fs::path& file) {
    auto& store = S();
    store.file = file;
    store.open = true;
    store.dirty = false;
    Load(store);
}

void Settings::OpenDefault() {
    Open(DataFolder::Root() / "settings.json");
}

const fs::path& Settings::File() {
    EnsureOpen();
    return S().file;
}

void Settings::Close() {
    auto& store = S();
    store.open = false;
    store.dirty = false;
    store.values.clear();
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    EnsureOpen();
    auto* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    EnsureOpen();
    auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureOpen();
    auto* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
    MainThread::Check("Settings::SetInt");
    EnsureOpen();
    Put(key, value);
}

void Settings::SetFloat(const std::string& key, float value) {
    MainThread::Check("Settings::SetFloat");
    EnsureOpen();
    Put(key, value);
}

void Settings::SetString(const std::string& key, const std::string& value) {
    MainThread::Check("Settings::SetString");
    EnsureOpen();
    Put(key, value);
}

bool Settings::HasKey(const std::string& key) {
    EnsureOpen();
    return S().values.count(key) > 0;
}

void Settings::DeleteKey(const std::string& key) {
    MainThread::Check("Settings::DeleteKey");
    EnsureOpen();
    if (S().values.erase(key) > 0)
        S().dirty = true;
}

void Settings::DeleteAll() {
    MainThread::Check("Settings::DeleteAll");
    EnsureOpen();
    S().values.clear();
    S().dirty = true;
    AllDeleted().Invoke();
}

Event<>& Settings::AllDeleted() {
    static Event<> event;
    return event;
}

bool Settings::Dirty() {
    return S().open && S().dirty;
}

bool Settings::Save() {
    auto& store = S();
    if (!store.open || !store.dirty)
        return true;
    if (store.unreadable)
        return false;
    if (!WriteFileAtomic(store.file, ToJson(store).dump(1)))
        return false;
    store.dirty = false;
    return true;
}

} // namespace platform
