/*
 * Holds typed settings in memory and saves them as one JSON document. The first access opens the
 * default file unless Open was called; getters read the map, setters change it and mark it dirty,
 * and changes reach the disk only through Save or SaveChanges. Save writes on the calling thread,
 * while SaveChanges can hand finished text to a writer thread, which works on that copy alone.
 * Open, Close and Save first wait for the writer, so their work does not overlap a write still
 * under way.
 */
#include "platform/engine/Settings.h"

#include "platform/engine/Clock.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Singleton.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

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

// Writes the store's file on a thread of its own, so a slow disk (the flush to it can take a quarter of
// a second on a busy machine) holds up no frame. Only the newest text waiting is written.
class Writer {
public:
    // Run looks at waiting_ before it gives up, so text still waiting at exit is written before
    // the join returns.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    void Write(fs::path file, std::string text) {
        {
            std::lock_guard lock(mutex_);
            // Replaces a text not yet picked up: with A being written, B and then C, B is dropped
            // and C follows A.
            waiting_.emplace(std::move(file), std::move(text));
            if (!thread_.joinable())
                thread_ = std::thread([this] { Run(); });
        }
        changed_.notify_all();
    }
    // Waits until nothing is waiting or being written; answers whether a write failed since last asked.
    bool WaitAndTakeFailure() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_ && !writing_; });
        return std::exchange(failed_, false);
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return waiting_ || stop_; });
            if (!waiting_)
                return;
            auto [file, text] = std::move(*waiting_);
            waiting_.reset();
            // Set before unlocking, or WaitAndTakeFailure could see neither flag and return while
            // the file is still being written. The lock is released so that Write need not wait
            // for the disk.
            writing_ = true;
            lock.unlock();
            const bool written = WriteFileAtomic(file, text);
            lock.lock();
            writing_ = false;
            // One failure stays recorded through later successes until WaitAndTakeFailure takes
            // it.
            failed_ = failed_ || !written;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::pair<fs::path, std::string>> waiting_;
    bool writing_ = false;
    bool failed_ = false;
    bool stop_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

// Ends the writes under way; a change that failed to be written is pending again.
void Settle(Store& store) {
    if (TheWriter().WaitAndTakeFailure())
        store.dirty = true;
}

bool saveInBackground = false;
[[maybe_unused]] const bool kModeReset = ResetBetweenTests([] { saveInBackground = false; });

// A file that cannot be read back is moved aside with a time stamp and reported.
void SetAside(const fs::path& file, const std::string& why) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::Current().UtcNow().time_since_epoch());
    fs::path aside = file;
    // += appends to the name itself: settings.json with a stamp of 1700000000 becomes
    // settings.json.damaged-1700000000.
    aside += ".damaged-" + std::to_string(stamp.count());
    std::error_code ec;
    fs::rename(file, aside, ec);
    Log::Error("settings store: " + file.string() + " is damaged (" + why + "); kept as " + aside.string() +
               " and starting empty");
}

// A missing file gives an empty store that may be saved. A file that cannot be examined or read
// gives an empty store that Save refuses to write, and a readable but malformed one goes to
// SetAside and leaves an empty store that may be saved.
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
            // One bad entry discards those already taken in, so the store does not go on with half
            // a document.
            store.values.clear();
            SetAside(store.file, "bad entry \"" + key + "\"");
            return;
        }
        const auto& type = entry["type"].get_ref<const std::string&>();
        const auto& v = entry["value"];
        if (type == "int" && v.is_number_integer()) {
            store.values[key] = v.get<int>();
        } else if (type == "float" && v.is_number()) {
            // A float also accepts a whole number such as 2, while an int entry of 2.5 counts as
            // bad.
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

// The type has to match as well as the key: after SetInt("volume", 5), GetFloat("volume", 1) finds
// no float and gives 1.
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

// Changes not yet saved are dropped, so call Save first to keep them. Settling comes before the
// path changes, since the writer holds one waiting text and a later one for the new file would
// replace it.
void Settings::Open(const fs::path& file) {
    auto& store = S();
    Settle(store);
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

// Does not save. The next get, set or File call opens the default file again, even if another one
// was open before.
void Settings::Close() {
    auto& store = S();
    Settle(store);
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
    // Raised after the clearing, so handlers find an empty store and can put values back.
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
    // A failed background write makes the store dirty here, so this call tries again instead of
    // answering true.
    Settle(store);
    if (!store.open || !store.dirty)
        return true;
    if (store.unreadable)
        return false;
    // On failure dirty stays set, and a later save tries again.
    if (!WriteFileAtomic(store.file, ToJson(store).dump(1)))
        return false;
    store.dirty = false;
    return true;
}

void Settings::SaveInBackground(bool background) {
    saveInBackground = background;
}

void Settings::SaveChanges() {
    auto& store = S();
    if (!saveInBackground) {
        Save();
        return;
    }
    if (!store.open || !store.dirty || store.unreadable)
        return;
    // Cleared before the write has ended; a failure sets it again at the next Settle. Dirty can
    // therefore answer false while the disk still has the old file.
    store.dirty = false;
    TheWriter().Write(store.file, ToJson(store).dump(1));
}

} // namespace platform
